#include "platform/os/module.h"

#include <dlfcn.h>

#include <filesystem>

// Here a module's handle is any address inside it.
std::string ModuleFileName(TModuleHandle module) {
  if (!module) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
  }
  Dl_info info{};
  return dladdr(module, &info) ? info.dli_fname : "";
}
