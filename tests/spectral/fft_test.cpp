/*
 * Checks the FFT against its defining sums, and its tables and complex products against fixed
 * values. FftOperation works in place on pairs of real and imaginary parts: the forward transform
 * leaves its output in a scrambled order that the permute mode sorts out, and the inverse takes
 * that scrambled order, so its permutation goes first. The tables must be built before the
 * transforms run, which the fixture sees to.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "spectral/complex_multiply.h"
#include "spectral/fft_complex.h"
#include "spectral/fft_operation.h"
#include "spectral/fft_tables.h"
#include "tests/spectral/defining_sums.h"
#include "tests/support/fresh_process.h"
#include "tests/support/start_line.h"

using testing::ElementsAre;

namespace {

struct Fft : testing::Test {
  Fft() { EnsureFftTables(); }
};

// Works on a copy that is aligned to a double only, and ends where its allocation does.
TValues After(std::initializer_list<FftMode> modes, uint32_t bits, const TValues& input) {
  TValues shifted(input.size() + 1);
  std::ranges::copy(input, &shifted[1]);
  // The modes run in the order listed, each on the result of the one before.
  for (const FftMode mode : modes) FftOperation(bits, &shifted[1], mode);
  return {shifted.begin() + 1, shifted.end()};
}

// Summing for every index of a large size takes too long, so these are spread over all its parts.
std::vector<size_t> IndicesToCheck(size_t n) {
  // The default seed repeats the same choice from run to run, and sizes up to 1024 are checked
  // whole.
  std::vector<size_t> indices(n);
  std::iota(indices.begin(), indices.end(), 0);
  std::ranges::shuffle(indices, std::mt19937());
  indices.resize(std::min<size_t>(n, 1024));
  return indices;
}

TValues At(const TValues& array, const std::vector<size_t>& indices) {
  TValues picked;
  for (const size_t k : indices) picked.insert(picked.end(), {array[2 * k], array[2 * k + 1]});
  return picked;
}

}  // namespace

TEST_F(Fft, MatchesTheDefiningSumsAtEverySize) {
  for (uint32_t bits = 1; bits <= 15; ++bits) {
    SCOPED_TRACE(bits);
    const size_t n = size_t{1} << bits;
    const TValues x = Noise(2 * n);
    const std::vector<size_t> indices = IndicesToCheck(n);

    const TValues spectrum = After({kFftForward, kFftPermute}, bits, x);
    EXPECT_LT(RelativeError(At(spectrum, indices), DftSums(x, -1, indices)), 1e-14);
    const TValues signal = After({kFftInversePermute, kFftInverse}, bits, x);
    EXPECT_LT(RelativeError(At(signal, indices), DftSums(x, +1, indices)), 1e-14);

    // The round trip covers the indices that the sums leave out.
    TValues back = After({kFftInversePermute, kFftInverse}, bits, spectrum);
    // Neither direction scales, so a round trip multiplies by n.
    for (double& value : back) value /= static_cast<double>(n);
    EXPECT_LT(RelativeError(back, x), 1e-14);
    // Permutations only move values, so this must be exact.
    EXPECT_EQ(After({kFftPermute, kFftInversePermute}, bits, x), x);
  }
}

TEST_F(Fft, LeavesItsScrambledOrder) {
  // The listed frequencies carry a positive sign, the opposite of the forward check above: 7 of 8
  // here is frequency 1 there. It is in position 6 of the first row, and the permutation table for
  // 8 accordingly has 6 at index 1.
  const std::vector<size_t> order[] = {
      {0, 4, 2, 6, 1, 5, 7, 3},
      {0, 8, 4, 12, 2, 10, 14, 6, 1, 9, 5, 13, 15, 7, 3, 11},
      {0, 16, 8, 24, 4, 20, 28, 12, 2,  18, 10, 26, 30, 14, 6,  22,
       1, 17, 9, 25, 5, 21, 29, 13, 31, 15, 7,  23, 3,  19, 27, 11}};
  for (uint32_t bits = 3; const std::vector<size_t>& frequencies : order) {
    const TValues x = Noise(2 * frequencies.size());
    EXPECT_LT(RelativeError(After({kFftForward}, bits++, x), DftSums(x, +1, frequencies)), 1e-14);
  }
  // The table for 16 starts where the one for 8 ends.
  EXPECT_THAT(std::vector(FftPermutationOf(8), FftPermutationOf(16)),
              ElementsAre(0, 6, 3, 5, 1, 7, 2, 4));
  EXPECT_EQ(FftPermutationIndex(4, 3), 2);
}

TEST_F(Fft, IsExactlyTheCompositionOfItsBuildingBlocks) {
  const TComplex* const table = &FftTwiddleTables[3];
  TValues composed = Noise(64), whole = composed;
  // Splits 32 points into 16 at the start and two groups of 8, which begin at doubles 32 and 48.
  // The inverse runs the small transforms first and its pass last.
  FftForwardPass(&composed[0], table, 4);
  FftForward8(&composed[32]);
  FftForward8(&composed[48]);
  FftForward16(&composed[0]);
  FftComplex(whole.data(), 32, 0);
  EXPECT_EQ(whole, composed);

  FftInverse16(&composed[0]);
  FftInverse8(&composed[32]);
  FftInverse8(&composed[48]);
  FftInversePass(&composed[0], table, 4);
  FftComplex(whole.data(), 32, -2);
  EXPECT_EQ(whole, composed);
}

TEST_F(Fft, IgnoresOtherSizesAndModes) {
  const TValues x = Noise(128);
  // A shift by 36 can act as one by 4, so without a range check it could pass for size 16.
  for (const uint32_t bits : {0u, 16u, 31u, 32u, 36u, UINT32_MAX}) {
    for (const FftMode mode : {kFftForward, kFftInverse, kFftPermute, kFftInversePermute}) {
      EXPECT_EQ(After({mode}, bits, x), x) << bits << " bits in mode " << mode;
    }
  }
  for (const uint32_t mode : {2u, 3u, 6u, 7u, 8u, 12u}) EXPECT_EQ(After({FftMode{mode}}, 6, x), x);
  for (const int32_t n : {0, 1, 3, 48, -32, 65536}) {
    TValues data = x;
    FftComplex(data.data(), n, 0);
    EXPECT_EQ(data, x) << n;
  }
}

TEST_F(Fft, HasItsCycleLeadersAndConstants) {
  std::vector<ptrdiff_t> counts;
  // A list ends at its first 0, so the position of that is the number of leaders.
  for (const auto& list : FftCycleLeaders)
    counts.push_back(std::ranges::find(list, 0) - list.begin());
  EXPECT_THAT(counts, ElementsAre(0, 0, 1, 1, 2, 1, 3, 5, 7, 7, 7, 8, 9, 19, 5, 18));
  EXPECT_EQ(FftCycleLeaders[9], (std::array<int32_t, 20>{1, 4, 7, 9, 18, 50, 115}));
  EXPECT_EQ(FftCycleLeaders[15][17], 19175);
  EXPECT_EQ(FftTwiddleTables[1][0], 0.70710678118654757);
}

TEST(FftTables, AreWholeForEveryCallerThatRacesToBuildThem) {
  // The tables are built once in a process, so the race needs one where they do not exist yet.
  InFreshProcess([] {
    std::array<int32_t, 8> lastLeaders{};
    CStartLine start(lastLeaders.size());
    std::vector<std::jthread> threads;
    for (int32_t& seen : lastLeaders) {
      threads.emplace_back([&] {
        start.Arrive();
        EnsureFftTables();
        seen = FftCycleLeaders[15][17];
      });
    }
    // Destroying a jthread joins it, so the results are complete before they are read.
    threads.clear();
    EXPECT_THAT(lastLeaders, testing::Each(19175));

    FftCycleLeaders[15][17] = -1;
    EnsureFftTables();
    EXPECT_EQ(FftCycleLeaders[15][17], -1) << "built twice";
  });
}

TEST(ComplexProducts, AreMadeForEvenCountsOnly) {
  const TValues a{1, 2, 3, -4, 0, 1, 5, 5}, b{5, 6, 1, 1, 0, 1, 2, 0};
  TValues dest(8, 1.0);
  for (const int32_t n : {-2, 0, 1, 3}) {
    ComplexMultiply(dest.data(), a.data(), b.data(), n);
    ComplexMultiplyAdd(dest.data(), a.data(), b.data(), n);
    ComplexMultiplyInPlace(dest.data(), b.data(), n);
  }
  EXPECT_THAT(dest, testing::Each(1.0));

  // (1+2i)(5+6i) is -7+16i, and adding it to 1+i gives -6+17i.
  ComplexMultiplyAdd(dest.data(), a.data(), b.data(), 2);
  EXPECT_THAT(dest, ElementsAre(-6, 17, 8, 0, 1, 1, 1, 1));
  ComplexMultiply(dest.data(), a.data(), b.data(), 4);
  EXPECT_THAT(dest, ElementsAre(-7, 16, 7, -1, -1, 0, 10, 10));

  // One value apart: the second product must use the factor that the first one overwrites.
  dest = a;
  // (0+i)(3-4i) is 4+3i; with 11+2i, which the first product leaves in place of that factor, it
  // would be -2+11i.
  ComplexMultiplyInPlace(&dest[2], &dest[0], 2);
  EXPECT_THAT(dest, ElementsAre(1, 2, 11, 2, 4, 3, 5, 5));
}
