/*
 * Takes paths apart and joins them as plain text, without looking at the disk, and builds full
 * paths from the folder of the plug-in's own module.
 */
#include "runtime/paths.h"

#include "platform/os/module.h"

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

size_t FolderLength(const std::string& path) {
  // The index -1 for no delimiter becomes length 0, so a bare name has an empty folder. For
  // "ab/c.txt" the index is 2 and the length 3, which splits it into "ab/" and "c.txt".
  return static_cast<size_t>(LastDelimiterIndex(path) + 1);
}

}  // namespace

bool HasTrailingDelimiter(const std::string& text) {
  return !text.empty() && IsDelimiter(text.back());
}

bool HasLeadingDelimiter(const std::string& text) {
  return !text.empty() && IsDelimiter(text.front());
}

std::string PathWithTrailingDelimiter(const std::string& path) {
  return HasTrailingDelimiter(path) ? path : path + '\\';
}

std::string PathWithLeadingDelimiter(const std::string& path) {
  return HasLeadingDelimiter(path) ? path : '\\' + path;
}

std::string PathWithoutLeadingDelimiter(const std::string& path) {
  return HasLeadingDelimiter(path) ? path.substr(1) : path;
}

int32_t LastDelimiterIndex(const std::string& path) {
  const size_t index = path.find_last_of("\\/");
  return index == std::string::npos ? -1 : static_cast<int32_t>(index);
}

std::string FolderOfPath(const std::string& path) { return path.substr(0, FolderLength(path)); }

std::string NameOfPath(const std::string& path) { return path.substr(FolderLength(path)); }

std::string ExtensionOfPath(const std::string& path) {
  // Searching the name alone keeps a dot in a folder from counting: "a.b/c" has no extension.
  const std::string name = NameOfPath(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot);
}

std::string ModuleFolder() { return FolderOfPath(ModuleFileName(ModuleInstance)); }

std::string ModuleRelativePath(const std::string& name) {
  // The folder already ends in a delimiter, so one at the front of the name would double it.
  return ModuleFolder() + PathWithoutLeadingDelimiter(name);
}
