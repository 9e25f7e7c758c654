/*
 * Matches the run-time n against the sizes compiled in, then runs a recursion whose sizes are all
 * template arguments. At each level one pass of butterflies links a block to a half-size and two
 * quarter-size transforms. Passes from 32 values up go through the exported pass functions, while
 * smaller ones are written out and take their factors from the table of size 16.
 */
#include "spectral/fft_complex.h"

#include "spectral/fft_tables.h"

namespace {

enum TDirection { kForward, kInverse };

// The table of size 16 also holds the fixed factors.
TComplex SixteenthTurn() { return FftTwiddleTables[0]; }
// Entry 1 is e^(2 pi i 2 / 16), an eighth of the circle. Its two parts are equal but for rounding,
// so the real one will do.
TEighthTurn EighthTurn() { return {FftTwiddleTables[1][0]}; }

// Combines element k of each quarter of a block, w being its twiddle factor.
template <TDirection kDirection, class Factor>
[[gnu::always_inline]] inline void Butterfly(double* data, size_t quarter, size_t k, Factor w) {
  const size_t k1 = k + quarter, k2 = k + 2 * quarter, k3 = k + 3 * quarter;
  const TComplex x0 = Load(data, k), x1 = Load(data, k1), x2 = Load(data, k2), x3 = Load(data, k3);
  // The sums go to the first half, for the even frequencies. For 4f + 1 the quarters weigh 1, i,
  // -1 and -i, which is t + iu; for 4f - 1 the signs of i swap, which is t - iu turned the other
  // way.
  if constexpr (kDirection == kForward) {
    const TComplex t = x0 - x2, iu = TimesI(x1 - x3);
    Store(data, k, x0 + x2);
    Store(data, k1, x1 + x3);
    Store(data, k2, Times(t + iu, w));
    Store(data, k3, TimesConjugate(t - iu, w));
  } else {
    // Each turn is undone by its conjugate. Straight after a forward butterfly p is t + iu and q
    // is t - iu, so s is 2t and id is -2(x1 - x3). That is why id is subtracted for x1 and added
    // for x3.
    const TComplex p = TimesConjugate(x2, w), q = Times(x3, w);
    const TComplex s = p + q, id = TimesI(p - q);
    Store(data, k, x0 + s);
    Store(data, k1, x1 - id);
    Store(data, k2, x0 - s);
    Store(data, k3, x1 + id);
  }
}

// Sizes 4, 8 and 16, without a loop.
template <TDirection kDirection, uint32_t kSize>
void FixedPass(double* data) {
  constexpr size_t kQuarter = kSize / 4;
  Butterfly<kDirection>(data, kQuarter, 0, TNoTurn{});
  // Half a quarter is an eighth of the circle at either size: element 1 of 8, or 2 of 16.
  if constexpr (kSize >= 8) Butterfly<kDirection>(data, kQuarter, kQuarter / 2, EighthTurn());
  if constexpr (kSize == 16) {
    Butterfly<kDirection>(data, kQuarter, 1, SixteenthTurn());
    Butterfly<kDirection>(data, kQuarter, 3, Exchanged(SixteenthTurn()));
  }
}

// Factor 1, for k = 0, is not in the table, so the factor of k sits at k - 1.
template <TDirection kDirection>
void SmallPass(double* data, const TComplex* table, size_t eighth) {
  const size_t quarter = 2 * eighth;
  Butterfly<kDirection>(data, quarter, 0, TNoTurn{});
  for (size_t k = 1; k < quarter; ++k) Butterfly<kDirection>(data, quarter, k, table[k - 1]);
}

// The table ends at an eighth of the circle. The second eighth is its mirror image.
template <TDirection kDirection>
void LargePass(double* data, const TComplex* table, size_t eighth) {
  const size_t quarter = 2 * eighth;
  Butterfly<kDirection>(data, quarter, 0, TNoTurn{});
  for (size_t k = 1; k < eighth; ++k) Butterfly<kDirection>(data, quarter, k, table[k - 1]);
  // The table stops just short of this factor. Beyond it, swapping sine and cosine mirrors an
  // angle about the eighth: at size 1024, k = 129 uses entry 126, which belongs to k = 127.
  Butterfly<kDirection>(data, quarter, eighth, EighthTurn());
  for (size_t k = eighth + 1; k < quarter; ++k) {
    Butterfly<kDirection>(data, quarter, k, Exchanged(table[quarter - k - 1]));
  }
}

template <TDirection kDirection, uint32_t kSize>
void Pass(double* data) {
  constexpr const TComplex* kTable = &FftTwiddleTables[FftTwiddleOffset(kSize)];
  if constexpr (kSize <= kSmallestTwiddleSize) {
    FixedPass<kDirection, kSize>(data);
  } else if constexpr (kSize < kSmallestLargeSize) {
    (kDirection == kForward ? FftForwardPass : FftInversePass)(data, kTable, kSize / 8);
  } else {
    (kDirection == kForward ? FftForwardPassLarge : FftInversePassLarge)(data, kTable, kSize / 8);
  }
}

// The recursion, which the compiler unfolds for each size. A forward pass splits a block into the
// even frequencies (its first half), those of the form 4f + 1, and those of the form 4f - 1.
// An inverse pass joins the three again.
template <TDirection kDirection, uint32_t kSize>
void Transform(double* data) {
  // Size 4 also asks for transforms of size 1, which match neither branch: a single value is its
  // own transform.
  if constexpr (kSize == 2) {
    const TComplex x0 = Load(data, 0), x1 = Load(data, 1);
    Store(data, 0, x0 + x1);
    Store(data, 1, x0 - x1);
  } else if constexpr (kSize > 2) {
    // A quarter is kSize / 4 complex values, hence kSize / 2 doubles. For size 16 the three parts
    // start at doubles 0, 16 and 24.
    constexpr size_t kDoublesPerQuarter = kSize / 2;
    // The smaller transforms work on what the forward pass leaves, so it runs first. The inverse
    // pass needs their results, so it runs last.
    if constexpr (kDirection == kForward) Pass<kDirection, kSize>(data);
    Transform<kDirection, kSize / 2>(data);
    Transform<kDirection, kSize / 4>(data + 2 * kDoublesPerQuarter);
    Transform<kDirection, kSize / 4>(data + 3 * kDoublesPerQuarter);
    if constexpr (kDirection == kInverse) Pass<kDirection, kSize>(data);
  }
}

template <TDirection kDirection, uint32_t kSize = kMaxFftSize>
void TransformOfSize(double* data, int32_t n) {
  // Tries 32768 first and halves down to 2. An n such as 1000 matches none, and the data stays as
  // it was.
  if (n == int32_t{kSize}) {
    Transform<kDirection, kSize>(data);
  } else if constexpr (kSize > 2) {
    TransformOfSize<kDirection, kSize / 2>(data, n);
  }
}

}  // namespace

void FftComplex(double* data, int32_t n, int32_t inverse) {
  inverse == 0 ? TransformOfSize<kForward>(data, n) : TransformOfSize<kInverse>(data, n);
}

void FftForwardPass(double* data, const TComplex* table, uint32_t count) {
  SmallPass<kForward>(data, table, count);
}

// Reads count - 1 table entries, where the small pass reads 2 * count - 1.
void FftForwardPassLarge(double* data, const TComplex* table, uint32_t count) {
  LargePass<kForward>(data, table, count);
}

void FftInversePass(double* data, const TComplex* table, uint32_t count) {
  SmallPass<kInverse>(data, table, count);
}

void FftInversePassLarge(double* data, const TComplex* table, uint32_t count) {
  LargePass<kInverse>(data, table, count);
}

void FftForward8(double* data) { Transform<kForward, 8>(data); }

void FftInverse8(double* data) { Transform<kInverse, 8>(data); }

void FftForward16(double* data) { Transform<kForward, 16>(data); }

void FftInverse16(double* data) { Transform<kInverse, 16>(data); }
