#include "spectral/mdct_stages.h"

namespace {

constexpr TComplex kSixteenthTurn{0.9238795325112867, 0.3826834323650898};
constexpr TEighthTurn kEighthTurn{0.7071067811865476};

// The doubles in a block that the fixed stages take over.
constexpr int32_t kLog2FixedBlock = 5;
constexpr size_t kFixedBlock = 1 << kLog2FixedBlock;

// Adds the lower value into the upper one, and gives their difference.
TComplex Fold(double* block, size_t lower, size_t upper) {
  const TComplex low = Load(block, lower), high = Load(block, upper);
  Store(block, upper, high + low);
  return high - low;
}

// Folds the halves of a block together. From the top down, each difference is turned a step
// further.
void GenericStage(const double* trig, size_t twiddleStep, double* block, size_t doubles) {
  const size_t half = doubles / 4;
  for (size_t j = 0; j < half; ++j) {
    const size_t k = half - 1 - j;
    Store(block, k, TimesConjugate(Fold(block, k, k + half), Load(trig, j * twiddleStep)));
  }
}

// In a fixed stage: the difference at k is turned by w, and the one a quarter of the block further
// down by a right angle more.
template <size_t kHalf, class Factor>
void FoldTwo(double* block, size_t k, Factor w) {
  const size_t below = k - kHalf / 2;
  Store(block, k, Times(Fold(block, k, k + kHalf), w));
  Store(block, below, TimesI(Times(Fold(block, below, below + kHalf), w)));
}

void Butterfly8(double* e) {
  const TComplex a = Fold(e, 1, 3), ib = TimesI(Fold(e, 0, 2));
  Store(e, 0, a - ib);
  Store(e, 1, a + ib);
  Store(e, 2, Fold(e, 2, 3));
}

void Butterfly32(double* y) {
  FoldTwo<8>(y, 7, TNoTurn{});
  FoldTwo<8>(y, 6, kSixteenthTurn);
  FoldTwo<8>(y, 5, kEighthTurn);
  FoldTwo<8>(y, 4, Exchanged(kSixteenthTurn));
  MdctButterfly16(y);
  MdctButterfly16(y + 16);
}

}  // namespace

void MdctButterfly16(double* z) {
  FoldTwo<4>(z, 3, TNoTurn{});
  FoldTwo<4>(z, 2, kEighthTurn);
  Butterfly8(z);
  Butterfly8(z + 8);
}

void MdctButterflies(int32_t log2n, const double* trig, double* x, int32_t points) {
  const auto total = static_cast<size_t>(points);
  const int32_t genericLevels = log2n - 1 - kLog2FixedBlock;
  for (int32_t level = 0; level < genericLevels; ++level) {
    const size_t doubles = total >> level;
    for (size_t start = 0; start < total; start += doubles) {
      GenericStage(trig, size_t{2} << level, x + start, doubles);
    }
  }
  for (size_t start = 0; start < total; start += kFixedBlock) Butterfly32(x + start);
}

// Fills the lower half from both ends toward the middle.
void MdctBitReverse(const MdctLookup* lookup, double* x) {
  const size_t n = lookup->Size();
  const double* const upper = x + n / 2;
  for (size_t j = 0; j < n / 8; ++j) {
    const TComplex a = Load(upper + lookup->BitReverse[2 * j], 0);
    const TComplex b = Load(upper + lookup->BitReverse[2 * j + 1], 0);
    const TComplex even = TComplex{a[1] + b[1], a[0] - b[0]} * 0.5;
    const TComplex odd =
        ConjugateTimes(TComplex{a[0] + b[0], a[1] - b[1]}, Load(lookup->ReversalTwiddles(), j));
    Store(x, j, even + odd);
    Store(x, n / 4 - 1 - j, TComplex{even[0] - odd[0], odd[1] - even[1]});
  }
}
