#pragma once

#include <string>

#include "platform/os/shared.h"

// A loaded library; null stands for the running program.
using TModuleHandle = void*;

// The plug-in's own library, stored by the module entry.
inline constinit TShared<TModuleHandle> ModuleInstance;

// The module's full file name, however long; "" when the system cannot tell.
std::string ModuleFileName(TModuleHandle module);
