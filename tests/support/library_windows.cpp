/*
 * Loads, frees and searches a plug-in through the Windows module functions.
 */
#include "tests/support/library.h"

#include <windows.h>

#include <stdexcept>

CLibrary::CLibrary(const std::filesystem::path& path) : Handle(LoadLibraryW(path.c_str())) {
  if (!Handle) throw std::runtime_error("cannot load " + path.string());
}

CLibrary::~CLibrary() { FreeLibrary(static_cast<HMODULE>(Handle)); }

bool CLibrary::IsLoaded(const std::filesystem::path& path) {
  // Looks by file name alone, whatever the folder. The handle adds no reference, so there is
  // nothing to free.
  return GetModuleHandleW(path.filename().c_str()) != nullptr;
}

TEntryPoint CLibrary::Entry(const char* name) const {
  const FARPROC entry = GetProcAddress(static_cast<HMODULE>(Handle), name);
  return reinterpret_cast<TEntryPoint>(reinterpret_cast<void*>(entry));
}
