#pragma once

#include <string>

// These compare zero-terminated texts: bytes after an embedded zero take no part.

// Folds the ASCII letters only, whatever locale the host has set.
bool TextEqualsIgnoreCase(const std::string& a, const std::string& b);
bool TextEquals(const std::string& a, const std::string& b);
bool TextEndsWith(const std::string& suffix, const std::string& text);
bool TextStartsWith(const std::string& prefix, const std::string& text);
