#include "platform/os/module.h"

#include <windows.h>

std::string ModuleFileName(TModuleHandle module) {
  // The system cuts a name to fit and does not tell its length, so grow until there is room left.
  for (DWORD capacity = MAX_PATH;; capacity *= 2) {
    std::string name(capacity, '\0');
    const DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), name.data(), capacity);
    if (length < capacity - 1) return name.substr(0, length);
  }
}
