/*
 * Checks how paths are split and joined, with both slashes as delimiters, and how texts compare.
 * The tables go through edge cases such as empty input, mixed slashes and embedded terminators.
 */
#include "runtime/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/text.h"

TEST(Paths, ComeApartAtTheLastDelimiter) {
  // Folder and name together give back the path, since the folder keeps its delimiter. A dot
  // counts for the extension only within the name, so v1.2\readme has none.
  const struct {
    std::string path;
    int32_t index;
    std::string folder, name, extension;
  } cases[] = {{"", -1, "", "", ""},
               {"a.tar.gz", -1, "", "a.tar.gz", ".gz"},
               {"C:\\x/y.png", 4, "C:\\x/", "y.png", ".png"},
               {"x/y\\", 3, "x/y\\", "", ""},
               {"v1.2\\readme", 4, "v1.2\\", "readme", ""}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.path);
    EXPECT_EQ(LastDelimiterIndex(expected.path), expected.index);
    EXPECT_EQ(FolderOfPath(expected.path), expected.folder);
    EXPECT_EQ(NameOfPath(expected.path), expected.name);
    EXPECT_EQ(ExtensionOfPath(expected.path), expected.extension);
  }
}

TEST(Paths, GainOrLoseOneDelimiter) {
  const struct {
    std::string path, withTrailing, withLeading, withoutLeading;
  } cases[] = {{"", "\\", "\\", ""},
               {"a", "a\\", "\\a", "a"},
               {"/a/", "/a/", "/a/", "a/"},
               {"\\/a\\", "\\/a\\", "\\/a\\", "/a\\"}};
  for (const auto& expected : cases) {
    EXPECT_EQ(PathWithTrailingDelimiter(expected.path), expected.withTrailing);
    EXPECT_EQ(PathWithLeadingDelimiter(expected.path), expected.withLeading);
    EXPECT_EQ(PathWithoutLeadingDelimiter(expected.path), expected.withoutLeading);
  }
}

TEST(Paths, AreRelativeToTheModulesFolder) {
  const std::string folder = ModuleFolder();
  // The name is appended as it is, so the folder must end in a delimiter.
  EXPECT_TRUE(std::ifstream(folder + "runtime_tests") ||
              std::ifstream(folder + "runtime_tests.exe"));
  EXPECT_EQ(ModuleRelativePath("a"), folder + "a");
  EXPECT_EQ(ModuleRelativePath("/a"), folder + "a");
  EXPECT_EQ(ModuleRelativePath("\\/a"), folder + "/a");
}

TEST(Texts, CompareUpToTheirTerminators) {
  // The first text is sought at the start or end of the second. [ and { differ by the same bit as
  // the two cases of a letter, yet must not match. The last two texts differ only after a
  // terminator, so they are equal.
  const struct {
    std::string a, b;
    bool equal, equalIgnoringCase, prefix, suffix;
  } cases[] = {{"abc", "abc", true, true, true, true},
               {"aZ", "Az", false, true, false, false},
               {"[", "{", false, false, false, false},
               {"", "ab", false, false, true, true},
               {"a", "ab", false, false, true, false},
               {"b", "ab", false, false, false, true},
               {"aaa", "aa", false, false, false, false},
               {{"a\0b", 3}, {"a\0c", 3}, true, true, true, true}};
  for (const auto& [a, b, equal, equalIgnoringCase, prefix, suffix] : cases) {
    SCOPED_TRACE(a + " and " + b);
    EXPECT_EQ(TextEquals(a, b), equal);
    EXPECT_EQ(TextEqualsIgnoreCase(a, b), equalIgnoringCase);
    EXPECT_EQ(TextStartsWith(a, b), prefix);
    EXPECT_EQ(TextEndsWith(a, b), suffix);
  }
}
