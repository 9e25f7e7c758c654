#pragma once

#include <cstdint>
#include <string>

// Appends a line to the log at the root of the current drive, then beeps and gives the beep's
// result. Gives 0, in silence, when the log cannot be opened. Blocks: not for the audio thread.
int32_t DebugLog(const std::string& text);
