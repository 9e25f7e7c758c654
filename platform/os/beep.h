#pragma once

#include <cstdint>

// Returns when the tone has ended; non-zero on success.
int32_t SystemBeep(uint32_t hertz, uint32_t milliseconds);
