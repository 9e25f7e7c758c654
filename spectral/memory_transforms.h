#pragma once

// The transforms, in place on an effect's memory. Each gives the blocks that it addresses their
// full size, creating them if need be. Nothing is reported: a size that is not supported does
// nothing, and an operation that would run past the end of its block changes no value.
//
// No two of these calls may overlap in time anywhere in the process, since all effects share the
// MDCT lookups and their scratch; nor may one run while a section of that effect uses its memory.

#include <cstdint>

#include "runtime/memory.h"
#include "spectral/fft_operation.h"

// On size complex values, taken down to a power of two, which must be from 16 to 32768.
void MemoryFft(CTarnMemory& memory, int32_t index, int32_t size, FftMode mode);

// Multiplies size complex values at dest by those at src; an odd size leaves the last one out.
void MemoryConvolve(CTarnMemory& memory, int32_t dest, int32_t src, int32_t size);

// The windowed MDCT of size values, taken down to a power of two, which must be from 32 to 4096.
// The coefficients take the place of the first half of the values.
void MemoryMdct(CTarnMemory& memory, int32_t index, int32_t size, bool inverse);
