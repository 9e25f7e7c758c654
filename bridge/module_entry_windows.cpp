#include <windows.h>

#include "platform/os/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD /*reason*/, LPVOID /*reserved*/) {
  ModuleInstance = instance;
  return TRUE;
}
