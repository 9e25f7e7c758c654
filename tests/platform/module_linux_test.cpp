/*
 * Asks for module names by an address inside a library, by null for the running program and by a
 * stack address, which belongs to no module.
 */
#include <gmock/gmock.h>

#include "platform/os/module.h"
#include "tests/support/library.h"

TEST(Module, IsNamedByItsFile) {
  const CLibrary library;
  EXPECT_EQ(ModuleFileName(reinterpret_cast<void*>(library.Entry())),
            std::filesystem::path(VARLO_LIBRARY));
  EXPECT_THAT(ModuleFileName(nullptr), testing::EndsWith("/platform_tests"));
  int notInAnyModule = 0;
  EXPECT_EQ(ModuleFileName(&notInAnyModule), "");
}
