/*
 * Builds the window and, for sizes that qualify, the tables of the fast transform. Each allocation
 * is checked, and a failed one ends the build with its pointer still null, which HasFastPath takes
 * to mean the direct path. The fill functions run only once their arrays exist and Log2N is set.
 */
#include "spectral/mdct_lookup.h"

#include <bit>
#include <cmath>
#include <new>
#include <numbers>

#include "spectral/complex.h"

namespace {

template <class T>
bool AllocateZeroed(std::unique_ptr<T[]>& array, size_t count) {
  array.reset(new (std::nothrow) T[count]());
  return array != nullptr;
}

// e^(i multiple unit)
TComplex Turn(size_t multiple, double unit) {
  const double angle = static_cast<double>(multiple) * unit;
  return TComplex{std::cos(angle), std::sin(angle)};
}

TComplex Conjugate(TComplex a) { return TComplex{a[0], -a[1]}; }

int32_t ReverseBits(size_t value, int32_t width) {
  int32_t reversed = 0;
  for (int32_t bit = 0; bit < width; ++bit) reversed = reversed << 1 | ((value >> bit & 1) != 0);
  return reversed;
}

void FillWindow(MdctLookup& lookup) {
  // Values i and N/2 - 1 - i are the sine and cosine of one angle, so their squares add to 1.
  // Overlapped blocks, windowed twice, rely on that.
  const double unit = std::numbers::pi / lookup.N;
  for (size_t i = 0; i < lookup.Size() / 2; ++i) {
    lookup.Window[i] = std::sin((static_cast<double>(i) + 0.5) * unit);
  }
}

void FillTrig(MdctLookup& lookup) {
  const double unit = std::numbers::pi / lookup.N;
  for (size_t i = 0; i < lookup.Size() / 4; ++i) {
    Store(lookup.ButterflyTwiddles(), i, Conjugate(Turn(4 * i, unit)));
    Store(lookup.RotationTwiddles(), i, Turn(2 * i + 1, unit / 2));
  }
  for (size_t i = 0; i < lookup.Size() / 8; ++i) {
    // The half is folded in here because MdctBitReverse halves only its even part itself.
    Store(lookup.ReversalTwiddles(), i, Conjugate(Turn(4 * i + 2, unit)) * 0.5);
  }
}

void FillBitReverse(MdctLookup& lookup) {
  for (size_t i = 0; i < lookup.Size() / 8; ++i) {
    // Since i has Log2N - 3 bits, reversing Log2N - 1 of them gives a multiple of 4. The partner
    // is even but no multiple of 4, so the pairs reach each complex value of the upper half once.
    // For N = 64, i = 1 gives 16 and the partner 14.
    const int32_t reversed = ReverseBits(i, lookup.Log2N - 1);
    lookup.BitReverse[2 * i] = lookup.N / 2 - 2 - reversed;
    lookup.BitReverse[2 * i + 1] = reversed;
  }
}

void Build(MdctLookup& lookup) {
  const size_t n = lookup.Size();
  if (!AllocateZeroed(lookup.Window, n / 2)) return;
  FillWindow(lookup);

  if (lookup.N <= MdctLookup::kLargestDirectSize || !std::has_single_bit(n)) return;
  if (!AllocateZeroed(lookup.BitReverse, n / 4)) return;
  // Two parts of N/4 complex values take N doubles, and the N/8 reversal factors another N/4.
  if (!AllocateZeroed(lookup.Trig, n + n / 4)) return;
  if (!AllocateZeroed(lookup.Work, n)) return;
  lookup.Log2N = std::countr_zero(n);
  FillTrig(lookup);
  FillBitReverse(lookup);
  lookup.Scale = 4.0 / lookup.N;
}

}  // namespace

std::unique_ptr<MdctLookup> CreateMdctLookup(int32_t n) {
  std::unique_ptr<MdctLookup> lookup(new (std::nothrow) MdctLookup);
  if (lookup) {
    lookup->N = n;
    Build(*lookup);
  }
  return lookup;
}
