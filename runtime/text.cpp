/*
 * Cuts both arguments at their first zero byte, then leaves the comparison to the standard
 * library's views and ranges.
 */
#include "runtime/text.h"

#include <algorithm>
#include <string_view>

namespace {

// Only a pointer is handed over, so the view's length is measured afresh. It borrows text's bytes
// and must not outlive it.
std::string_view UpToZero(const std::string& text) { return text.c_str(); }

int FoldCase(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

bool TextEqualsIgnoreCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(UpToZero(a), UpToZero(b), {}, FoldCase, FoldCase);
}

bool TextEquals(const std::string& a, const std::string& b) { return UpToZero(a) == UpToZero(b); }

bool TextEndsWith(const std::string& suffix, const std::string& text) {
  return UpToZero(text).ends_with(UpToZero(suffix));
}

bool TextStartsWith(const std::string& prefix, const std::string& text) {
  return UpToZero(text).starts_with(UpToZero(prefix));
}
