/*
 * Compares the forward and inverse transforms with sums taken straight from their definition.
 * ExpectDefiningSums does this for one lookup, and the tests give it powers of two on both paths
 * and other sizes on the direct one. The last test checks that a null lookup, or one made for size
 * 0 or -64, leaves the output alone.
 */
#include "spectral/mdct.h"

#include <gmock/gmock.h>

#include "tests/spectral/defining_sums.h"

namespace {

void ExpectDefiningSums(MdctLookup& lookup, bool fast) {
  SCOPED_TRACE(testing::Message() << lookup.N << (fast ? " fast" : " direct"));
  const auto n = static_cast<size_t>(lookup.N);
  // Both paths apply 4/N once over a round trip, the fast one going forward and the direct one
  // going back; 64 gives 1/16.
  const double scale = 4.0 / lookup.N;
  // The direct path does not reduce its angles, so its error grows with the size.
  const double tolerance = fast ? 1e-13 : 2e-15 * lookup.N;
  const TValues values = Noise(n), coefficients = Noise(n / 2);

  TValues out(n / 2, NAN);
  MdctForward(&lookup, values.data(), out.data());
  EXPECT_LT(RelativeError(out, MdctSums(values, n, fast ? scale : 1.0)), tolerance);

  out.assign(n, NAN);
  MdctInverse(&lookup, coefficients.data(), out.data());
  EXPECT_LT(RelativeError(out, MdctSums(coefficients, n, fast ? 1.0 : scale)), tolerance);
}

}  // namespace

TEST(Mdct, MatchesTheDefiningSumsOnBothPaths) {
  for (int32_t n = 32; n <= 4096; n *= 2) {
    const std::unique_ptr<MdctLookup> lookup = CreateMdctLookup(n);
    if (n > 32) ExpectDefiningSums(*lookup, true);
    // Without Work the same lookup takes the direct path.
    if (n > 32) lookup->Work.reset();
    ExpectDefiningSums(*lookup, false);
  }
}

TEST(Mdct, TakesTheDirectPathForOtherSizes) {
  for (const int32_t n : {4, 48, 96, 100}) ExpectDefiningSums(*CreateMdctLookup(n), false);
}

TEST(Mdct, WritesNothingWithoutALookupOrASize) {
  const auto empty = CreateMdctLookup(0), negative = CreateMdctLookup(-64);
  const TValues in = Noise(64);
  TValues out(64, 7.0);
  for (MdctLookup* lookup : {static_cast<MdctLookup*>(nullptr), empty.get(), negative.get()}) {
    MdctForward(lookup, in.data(), out.data());
    MdctInverse(lookup, in.data(), out.data());
    ApplyMdctWindow(lookup, in.data(), out.data());
  }
  EXPECT_THAT(out, testing::Each(7.0));
}
