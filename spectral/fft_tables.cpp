/*
 * Fills the shared tables size by size: twiddle factors first, then for each size the permutation
 * and the starting points of its cycles. Positions come from the recursive FftFrequencyOfPosition,
 * which follows the same split into a half and two quarters as the transform.
 */
#include "spectral/fft_tables.h"

#include <bitset>
#include <cmath>
#include <mutex>
#include <numbers>

decltype(FftTwiddleTables) FftTwiddleTables;
decltype(FftPermutationTable) FftPermutationTable;
decltype(FftCycleLeaders) FftCycleLeaders;
int32_t FftTablesReady;

namespace {

std::mutex BuildLock;

void FillTwiddles(uint32_t n) {
  const double step = std::numbers::pi * (2.0 / n);
  for (uint32_t k = 1; k <= FftTwiddleCount(n); ++k) {
    FftTwiddleTables[FftTwiddleOffset(n) + k - 1] =
        TComplex{std::cos(k * step), std::sin(k * step)};
  }
}

// Frequency f, with its positive exponent, is DFT coefficient n - f.
void FillPermutation(uint32_t n) {
  int32_t* const table = &FftPermutationTable[n - 2];
  // Position 0 holds frequency 0, and n - 0 would fall outside this size's table, so entry 0 keeps
  // its zero. For n = 4, positions 1, 2 and 3 hold frequencies 2, 1 and 3, so entries 2, 3 and 1
  // receive them.
  for (uint32_t k = 1; k < n; ++k)
    table[n - FftFrequencyOfPosition(k, n)] = static_cast<int32_t>(k);
}

void FindCycleLeaders(uint32_t bits) {
  const uint32_t n = 1u << bits;
  const auto next = [n](uint32_t i) { return static_cast<uint32_t>(FftPermutationIndex(n, i)); };
  std::bitset<kMaxFftSize> visited;
  size_t found = 0;
  for (uint32_t leader = 1; leader < n; ++leader) {
    // Going upward meets each cycle first at its smallest position; marking the rest keeps it from
    // being listed twice. For n = 4 the cycle 1, 3, 2 gives the leader 1.
    if (visited[leader] || next(leader) == leader) continue;
    FftCycleLeaders[bits][found++] = static_cast<int32_t>(leader);
    for (uint32_t i = leader; !visited[i]; i = next(i)) visited[i] = true;
  }
}

}  // namespace

void EnsureFftTables() {
  const std::scoped_lock lock(BuildLock);
  if (FftTablesReady == 0) BuildFftTables();
}

void BuildFftTables() {
  FftTablesReady = 1;
  for (uint32_t n = kSmallestTwiddleSize; n <= kMaxFftSize; n *= 2) FillTwiddles(n);
  for (uint32_t bits = 1; bits <= kMaxFftBits; ++bits) {
    FillPermutation(1u << bits);
    // Walks the permutation, which must be filled by now.
    FindCycleLeaders(bits);
  }
}

uint32_t FftFrequencyOfPosition(uint32_t i, uint32_t n) {
  if (n <= 2) return i;
  const uint32_t half = n / 2, quarter = n / 4;
  if (i < half) return 2 * FftFrequencyOfPosition(i, half);
  if (i < half + quarter) return 4 * FftFrequencyOfPosition(i - half, quarter) + 1;
  // Frequency -1 wraps to n - 1: for n = 8, position 6 gives 7.
  return (4 * FftFrequencyOfPosition(i - half - quarter, quarter) - 1) & (n - 1);
}
