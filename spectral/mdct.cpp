#include "spectral/mdct.h"

#include <cmath>
#include <numbers>

#include "spectral/complex.h"
#include "spectral/mdct_stages.h"

namespace {

// The direct path: the defining sums.

// The weight of value j in coefficient k, and of coefficient k in value j.
double Basis(double n, size_t j, size_t k) {
  const double phase = (static_cast<double>(2 * j + 1) + n * 0.5) * (std::numbers::pi / 2 / n);
  return std::cos(phase * static_cast<double>(2 * k + 1));
}

void DirectForward(const MdctLookup& lookup, const double* in, double* out) {
  for (size_t k = 0; k < lookup.Size() / 2; ++k) {
    double sum = 0.0;
    for (size_t j = 0; j < lookup.Size(); ++j) sum += Basis(lookup.N, j, k) * in[j];
    out[k] = sum;
  }
}

void DirectInverse(const MdctLookup& lookup, const double* in, double* out) {
  for (size_t j = 0; j < lookup.Size(); ++j) {
    double sum = 0.0;
    for (size_t k = 0; k < lookup.Size() / 2; ++k) sum += Basis(lookup.N, j, k) * in[k];
    out[j] = sum * (4.0 / lookup.N);
  }
}

// The fast path. Both directions rotate their input into the upper half of a work area of N
// doubles, transform that into the lower half, and rotate it from there into their output.

void FoldAndPreRotate(const MdctLookup& lookup, const double* in, double* work) {
  const ptrdiff_t n = lookup.N;
  // Beyond either end the block repeats with its sign turned.
  const auto at = [&](ptrdiff_t i) { return i < 0 ? -in[i + n] : i < n ? in[i] : -in[i - n]; };
  const size_t quarter = lookup.Size() / 4;
  ptrdiff_t down = n / 4 * 3, up = down;
  for (size_t p = 0; p < quarter; ++p, down -= 4, up += 4) {
    const TComplex folded{at(down - 2) + at(up + 1), at(down - 4) + at(up + 3)};
    const TComplex w = Load(lookup.ButterflyTwiddles(), quarter - 1 - p);
    Store(work, quarter + p, TimesConjugate(folded, w));
  }
}

// From the middle of the upper half outward: odd coefficients go down, even ones up.
void PreRotateCoefficients(const MdctLookup& lookup, const double* in, double* work) {
  const size_t eighth = lookup.Size() / 8;
  for (size_t m = 0; m < eighth; ++m) {
    const double* const four = in + 4 * (eighth - 1 - m);
    const TComplex oddTurn = Load(lookup.ButterflyTwiddles(), eighth + m);
    const TComplex evenTurn = Load(lookup.ButterflyTwiddles(), eighth - 1 - m);
    Store(work, 3 * eighth - 1 - m, -TimesConjugate(TComplex{four[1], four[3]}, oddTurn));
    Store(work, 3 * eighth + m, TimesConjugate(TComplex{four[2], four[0]}, evenTurn));
  }
}

void TransformUpperHalf(const MdctLookup& lookup, double* work) {
  MdctButterflies(lookup.Log2N, lookup.Trig.get(), work + lookup.N / 2, lookup.N / 2);
  MdctBitReverse(&lookup, work);
}

TComplex PostRotated(const MdctLookup& lookup, const double* work, size_t i) {
  return ConjugateTimes(Load(work, i), Load(lookup.RotationTwiddles(), i));
}

void PostRotateAndScale(const MdctLookup& lookup, const double* work, double* out) {
  const size_t half = lookup.Size() / 2;
  for (size_t i = 0; i < half / 2; ++i) {
    const TComplex pair = PostRotated(lookup, work, i) * lookup.Scale;
    out[i] = pair[0];
    out[half - 1 - i] = pair[1];
  }
}

// The output's first half is odd about its middle, and its second half even. The third quarter
// holds the first half's values until the work area, in the same place, has all been read.
void PostRotateAndUnfold(const MdctLookup& lookup, double* out) {
  const size_t quarter = lookup.Size() / 4;
  for (size_t m = 0; m < quarter; ++m) {
    const TComplex pair = PostRotated(lookup, out, m);
    out[3 * quarter - 1 - m] = pair[1];
    out[3 * quarter + m] = -pair[0];
  }
  for (size_t m = 0; m < quarter; ++m) {
    double& held = out[3 * quarter - 1 - m];
    out[quarter - 1 - m] = held;
    out[quarter + m] = -held;
    held = out[3 * quarter + m];
  }
}

}  // namespace

void MdctForward(MdctLookup* lookup, const double* in, double* out) {
  if (!lookup) return;
  if (!lookup->HasFastPath()) return DirectForward(*lookup, in, out);
  double* const work = lookup->Work.get();
  FoldAndPreRotate(*lookup, in, work);
  TransformUpperHalf(*lookup, work);
  PostRotateAndScale(*lookup, work, out);
}

void MdctInverse(const MdctLookup* lookup, const double* in, double* out) {
  if (!lookup) return;
  if (!lookup->HasFastPath()) return DirectInverse(*lookup, in, out);
  PreRotateCoefficients(*lookup, in, out);
  TransformUpperHalf(*lookup, out);
  PostRotateAndUnfold(*lookup, out);
}

void ApplyMdctWindow(const MdctLookup* lookup, const double* in, double* out) {
  if (!lookup || !lookup->Window) return;
  const size_t half = lookup->Size() / 2;
  for (size_t i = 0; i < half; ++i) {
    out[i] = in[i] * lookup->Window[i];
    out[half + i] = in[half + i] * lookup->Window[half - 1 - i];
  }
}
