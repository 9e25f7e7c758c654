#include "tests/support/library.h"

#include <windows.h>

#include <filesystem>
#include <stdexcept>

// The build's paths are UTF-8, which a std::filesystem::path widens rightly.
CLibrary::CLibrary(const std::string& path)
    : Handle(LoadLibraryW(std::filesystem::path(path).c_str())) {
  if (!Handle) throw std::runtime_error("cannot load " + path);
}

CLibrary::~CLibrary() { FreeLibrary(static_cast<HMODULE>(Handle)); }

bool CLibrary::IsLoaded(const std::string& path) {
  return GetModuleHandleW(std::filesystem::path(path).filename().c_str()) != nullptr;
}

TEntryPoint CLibrary::Entry(const char* name) const {
  const FARPROC entry = GetProcAddress(static_cast<HMODULE>(Handle), name);
  return reinterpret_cast<TEntryPoint>(reinterpret_cast<void*>(entry));
}
