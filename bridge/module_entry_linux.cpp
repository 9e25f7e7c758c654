/*
 * Sets ModuleInstance to its own address while the library is being loaded.
 */
#include "platform/os/module.h"

namespace {

[[gnu::constructor]] void RecordModule() { ModuleInstance = &ModuleInstance; }

}  // namespace
