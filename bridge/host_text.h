#pragma once

#include <cstddef>
#include <string_view>

// A host passes no size with a text buffer. These are the sizes, terminator included, that hosts
// can be trusted to provide.
inline constexpr size_t kVstMaxEffectNameLen = 32;
inline constexpr size_t kVstMaxVendorStrLen = 64;
inline constexpr size_t kVstMaxProductStrLen = 64;
inline constexpr size_t kVstMaxProgNameLen = 24;  // Hosts have crashed on more.
// Nominally 8, but hosts allow more, and the names are all the interface that this plug-in has.
inline constexpr size_t kParameterNameBytes = 32;
inline constexpr size_t kParameterLabelBytes = 24;
inline constexpr size_t kParameterDisplayBytes = 24;

// Cuts the text to fit, terminates it, and writes nothing after the terminator.
inline void CopyToHost(const char* text, char* buffer, size_t bufferBytes) {
  buffer[std::string_view(text).copy(buffer, bufferBytes - 1)] = '\0';
}
