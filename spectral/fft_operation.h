#pragma once

#include <cstdint>

enum FftMode : uint32_t {
  kFftForward = 0,         // Natural order in, scrambled order out.
  kFftInverse = 1,         // Scrambled order in, natural order out.
  kFftPermute = 4,         // Reorders from scrambled to natural.
  kFftInversePermute = 5,  // Reorders from natural to scrambled.
};

// Works in place on 2^bits complex values, and scales nothing. Any other mode, and any size outside
// 2 to 32768, does nothing. The tables must be built. Allocates nothing.
void FftOperation(uint32_t bits, double* data, FftMode mode);
