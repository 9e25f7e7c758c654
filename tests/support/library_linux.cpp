/*
 * Loads a plug-in with dlopen, where RTLD_NOW makes unresolved symbols fail at once.
 */
#include "tests/support/library.h"

#include <dlfcn.h>

#include <stdexcept>

CLibrary::CLibrary(const std::filesystem::path& path) : Handle(dlopen(path.c_str(), RTLD_NOW)) {
  if (!Handle) throw std::runtime_error(dlerror());
}

CLibrary::~CLibrary() { dlclose(Handle); }

bool CLibrary::IsLoaded(const std::filesystem::path& path) {
  // RTLD_NOLOAD loads nothing, but a handle it finds adds a reference that must be given back.
  void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEntryPoint CLibrary::Entry(const char* name) const {
  return reinterpret_cast<TEntryPoint>(dlsym(Handle, name));
}
