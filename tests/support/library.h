#pragma once

#include <filesystem>

#include "platform/vst/abi.h"

using TEntryPoint = AEffect* (*)(audioMasterCallback host);

// A plug-in's library, loaded as a host loads it for as long as this lives.
class CLibrary {
 public:
  // Throws when it will not load.
  explicit CLibrary(const std::filesystem::path& path = VARLO_LIBRARY);
  CLibrary(const CLibrary&) = delete;
  ~CLibrary();

  static bool IsLoaded(const std::filesystem::path& path = VARLO_LIBRARY);

  // Null when the library has no such export.
  TEntryPoint Entry(const char* name = "VSTPluginMain") const;

  void* const Handle;
};
