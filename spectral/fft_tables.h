#pragma once

// The process-wide tables that every FFT reads. They hold zeros until EnsureFftTables has returned,
// and never change afterwards.

#include <array>
#include <cstdint>

#include "spectral/complex.h"

inline constexpr uint32_t kMaxFftBits = 15;
inline constexpr uint32_t kMaxFftSize = 1u << kMaxFftBits;
inline constexpr uint32_t kSmallestTwiddleSize = 16;
inline constexpr uint32_t kSmallestLargeSize = 1024;

// A size's table spans a quarter of the circle, but a large size's only an eighth.
constexpr uint32_t FftTwiddleCount(uint32_t n) {
  return (n < kSmallestLargeSize ? n / 4 : n / 8) - 1;
}

constexpr uint32_t FftTwiddleOffset(uint32_t n) {
  return n <= kSmallestTwiddleSize ? 0 : FftTwiddleOffset(n / 2) + FftTwiddleCount(n / 2);
}

// The tables of the sizes from 16 up, end to end. Entry k - 1 of size n is e^(2 pi i k / n).
extern std::array<TComplex, FftTwiddleOffset(2 * kMaxFftSize)> FftTwiddleTables;

// The tables of the sizes from 2 up, end to end, so that size n starts at n - 2. Its entry j is the
// position at which the forward transform leaves DFT coefficient j.
extern std::array<int32_t, 2 * kMaxFftSize - 2> FftPermutationTable;

// By size exponent: the smallest position of each cycle of the permutation, then a 0. Fixed points
// are left out. The longest list has 19 leaders.
extern std::array<std::array<int32_t, 20>, kMaxFftBits + 1> FftCycleLeaders;

extern int32_t FftTablesReady;

// Builds the tables on the first call. Any thread; a caller that comes during the build waits.
void EnsureFftTables();
// For EnsureFftTables, which holds the lock.
void BuildFftTables();

// The frequency f whose sum of x[j] e^(+2 pi i j f / n) the forward transform leaves at position i.
// This scrambled order follows the split-radix recursion; it is not bit reversal.
uint32_t FftFrequencyOfPosition(uint32_t i, uint32_t n);

inline const int32_t* FftPermutationOf(int32_t n) { return FftPermutationTable.data() + (n - 2); }

inline int32_t FftPermutationIndex(uint32_t n, uint32_t i) {
  return FftPermutationTable[n + i - 2];
}
