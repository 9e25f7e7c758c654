#pragma once

#include <cstdint>
#include <string>

// Both '\' and '/' count as delimiters; one that has to be added is a '\'.

bool HasTrailingDelimiter(const std::string& text);
bool HasLeadingDelimiter(const std::string& text);
std::string PathWithTrailingDelimiter(const std::string& path);
std::string PathWithLeadingDelimiter(const std::string& path);
// Drops one delimiter at most.
std::string PathWithoutLeadingDelimiter(const std::string& path);

// -1 when there is none.
int32_t LastDelimiterIndex(const std::string& path);
// Up to and including the last delimiter.
std::string FolderOfPath(const std::string& path);
// All that follows the last delimiter.
std::string NameOfPath(const std::string& path);
// From the name's last dot on, the dot included; "" when the name has none.
std::string ExtensionOfPath(const std::string& path);

// The folder that holds the plug-in's own file, ending in its delimiter.
std::string ModuleFolder();
// The full path of a name in that folder, whether it exists or not.
std::string ModuleRelativePath(const std::string& name);
