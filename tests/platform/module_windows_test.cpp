/*
 * Asks for module names by null for the running program, by a stack address and by the handle of a
 * library with a very long path.
 */
#include <gmock/gmock.h>
#include <windows.h>

#include "platform/os/module.h"
#include "tests/support/files.h"
#include "tests/support/library.h"

TEST(Module, IsNamedByItsFile) {
  EXPECT_THAT(ModuleFileName(nullptr), testing::EndsWith("\\platform_tests.exe"));
  int notAModule = 0;
  EXPECT_EQ(ModuleFileName(&notAModule), "");
}

TEST(Module, MayHaveAVeryLongPath) {
  const CScratchFolder scratch;
  // The prefix lifts the usual limit of 260 characters; two folders of 200 letters pass it while
  // each name stays within 255.
  const std::string top = "\\\\?\\" + scratch.Path.string() + "\\" + std::string(200, 'a');
  const std::string folder = top + "\\" + std::string(200, 'b');
  const std::filesystem::path file = folder + "\\Varlo.dll";
  ASSERT_TRUE(CreateDirectoryW(std::filesystem::path(top).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(std::filesystem::path(folder).c_str(), nullptr));
  ASSERT_TRUE(CopyFileW(std::filesystem::path(VARLO_LIBRARY).c_str(), file.c_str(), true));

  // The library is a temporary, gone at the end of this statement; Windows will not delete a DLL
  // that is still loaded.
  EXPECT_THAT(ModuleFileName(CLibrary(file).Handle), testing::EndsWith(file.string().substr(4)));

  // The standard library cannot reach this far to tidy up.
  DeleteFileW(file.c_str());
  RemoveDirectoryW(std::filesystem::path(folder).c_str());
  RemoveDirectoryW(std::filesystem::path(top).c_str());
}
