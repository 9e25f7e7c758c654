/*
 * Checks the transforms that work in place on a layer's memory, a map of blocks of 65536 doubles.
 * An offset picks both the block and the position in it, and the fixture's Blocks gives the tests
 * direct access to fill and inspect them. The tests cover which sizes are refused, how others are
 * rounded, what values come out, and that nothing runs past the end of a block.
 */
#include "spectral/memory_transforms.h"

#include <gmock/gmock.h>

#include <functional>

#include "spectral/fft_tables.h"
#include "tests/spectral/defining_sums.h"

using testing::ElementsAre;

namespace {

struct MemoryTransforms : testing::Test {
  MemoryTransforms() { EnsureFftTables(); }

  CTarnMemory Layer;
  std::map<int32_t, TValues>& Blocks = Layer.Memory;
};

}  // namespace

TEST_F(MemoryTransforms, RefuseSizesOutOfRangeBeforeTouchingABlock) {
  for (const int32_t size : {INT32_MIN, -64, 0, 1, 15, 65536})
    MemoryFft(Layer, 0, size, kFftForward);
  for (const int32_t size : {-64, 0, 31, 8192}) MemoryMdct(Layer, 0, size, false);
  EXPECT_TRUE(Blocks.empty());
}

TEST_F(MemoryTransforms, GiveTheirBlocksTheFullSizeEvenWithNothingToDo) {
  Blocks[1] = {3.0};
  Blocks[2] = TValues(70000, 4.0);
  // Blocks are found by rounding down, so offset -1 lies in block -1.
  MemoryFft(Layer, -1, 16, FftMode{2});
  MemoryConvolve(Layer, 65536, 2 * 65536, 1);
  // A count of 1 rounds down to none, yet its blocks are still made, extended or cut to 65536.
  MemoryConvolve(Layer, 65536, 2 * 65536, INT32_MIN);

  TValues extended(65536);
  extended[0] = 3.0;
  EXPECT_TRUE(Blocks == (decltype(Layer.Memory){
                            {-1, TValues(65536)}, {1, extended}, {2, TValues(65536, 4.0)}}));
}

TEST_F(MemoryTransforms, FftTakesTheSizeDownToAPowerOfTwo) {
  TValues expected = Blocks[-2] = Noise(65536);
  // A size of 100 comes down to 64, which is 2 to the power 6.
  FftOperation(6, &expected[5], kFftInverse);
  MemoryFft(Layer, -2 * 65536 + 5, 100, kFftInverse);
  EXPECT_TRUE(Blocks[-2] == expected);
}

TEST_F(MemoryTransforms, ConvolveMultipliesAnEvenNumberOfValues) {
  Blocks[0] = {9, 1, 2, 3, -4, 7, 7};
  Blocks[1] = {5, 6, 1, 1, 2, 2};
  // The count is of complex values, and 3 becomes 2: (1+2i)(5+6i) = -7+16i and (3-4i)(1+i) = 7-i.
  MemoryConvolve(Layer, 1, 65536, 3);
  EXPECT_THAT(TValues(&Blocks[0][0], &Blocks[0][7]), ElementsAre(9, -7, 16, 7, -1, 7, 7));
  MemoryConvolve(Layer, 65536, 65536, 2);
  EXPECT_THAT(TValues(&Blocks[1][0], &Blocks[1][6]), ElementsAre(-11, 60, 0, 2, 2, 2));
}

TEST_F(MemoryTransforms, MdctReplacesTheFirstHalfByWindowedSums) {
  for (const auto& [n, scale] : {std::pair{32u, 1.0}, {64u, 1.0 / 16}}) {
    const TValues x = Blocks[0] = Noise(n);
    MemoryMdct(Layer, 0, static_cast<int32_t>(n + 9), false);
    EXPECT_LT(RelativeError(Blocks[0], MdctSums(SineWindowed(x), n, scale)), 1e-13);
    EXPECT_TRUE(std::equal(x.begin() + n / 2, x.end(), &Blocks[0][n / 2]));
  }
}

TEST_F(MemoryTransforms, OverlappingMdctBlocksAddUpToTheInput) {
  for (uint32_t n = 32; n <= 4096; n *= 2) {
    const TValues x = Noise(2 * n);
    TValues sum(2 * n);
    for (const uint32_t start : {0u, n / 2, n}) {
      Blocks[0].assign(x.begin() + start, x.begin() + start + n);
      MemoryMdct(Layer, 0, static_cast<int32_t>(n), false);
      MemoryMdct(Layer, 0, static_cast<int32_t>(n), true);
      for (uint32_t i = 0; i < n; ++i) sum[start + i] += Blocks[0][i];
    }
    // Only the middle n values lie under two blocks; for n = 32 these are 16 to 47.
    EXPECT_LT(RelativeError(std::span(sum).subspan(n / 2, n), std::span(x).subspan(n / 2, n)),
              1e-13)
        << n;
  }
}

TEST_F(MemoryTransforms, RunUpToTheEndOfABlockButNotPastIt) {
  const struct {
    // How many doubles the call covers: 16 complex values take 32, and a convolution of 5 is cut
    // to 4 and takes 8.
    int32_t doubles;
    std::function<void(int32_t)> runAt;
  } cases[] = {{32, [&](int32_t at) { MemoryFft(Layer, at, 16, kFftForward); }},
               {65536, [&](int32_t at) { MemoryFft(Layer, at, 32768, kFftPermute); }},
               {8, [&](int32_t at) { MemoryConvolve(Layer, at, 0, 5); }},
               {8, [&](int32_t at) { MemoryConvolve(Layer, 0, at, 5); }},
               {32, [&](int32_t at) { MemoryMdct(Layer, at, 32, false); }},
               {4096, [&](int32_t at) { MemoryMdct(Layer, at, 4096, true); }}};
  const TValues noise = Noise(65536);
  for (const auto& [doubles, runAt] : cases) {
    Blocks[0] = noise;
    // One double too far must leave the whole block unchanged; the start just before it must work.
    runAt(65536 - doubles + 1);
    MemoryConvolve(Layer, 0, 0, INT32_MAX);
    EXPECT_TRUE(Blocks[0] == noise) << doubles;
    runAt(65536 - doubles);
    EXPECT_FALSE(Blocks[0] == noise) << doubles;
  }
}
