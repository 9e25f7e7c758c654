#include <windows.h>

#include "platform/os/module.h"

// The C++ runtime inside this library sets some 70 kB aside for exceptions when it is loaded.
// Unless asked, it never gives them back, and the host would lose them at every unload.
namespace __gnu_cxx {
void __freeres();
}

namespace {

[[gnu::destructor]] void ReleaseRuntimeReserve() { __gnu_cxx::__freeres(); }

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD /*reason*/, LPVOID /*reserved*/) {
  ModuleInstance = instance;
  return TRUE;
}
