/*
 * Hands FillInPairs a callable that computes element k, and lets it do the storing.
 */
#include "spectral/complex_multiply.h"

#include "spectral/complex.h"

namespace {

// Two values are read before either is written, which shows where the arrays partly overlap.
template <class ResultAt>
void FillInPairs(double* dest, int32_t n, ResultAt resultAt) {
  // The loop takes two elements at a time: with n = 3 it would also touch element 3, past the end.
  // A negative n would turn into a huge count.
  if (n < 2 || n % 2 != 0) return;
  for (size_t k = 0; k < static_cast<size_t>(n); k += 2) {
    const TComplex first = resultAt(k), second = resultAt(k + 1);
    Store(dest, k, first);
    Store(dest, k + 1, second);
  }
}

}  // namespace

void ComplexMultiplyInPlace(double* dest, const double* src, int32_t n) {
  ComplexMultiply(dest, dest, src, n);
}

void ComplexMultiply(double* dest, const double* a, const double* b, int32_t n) {
  FillInPairs(dest, n, [&](size_t k) { return Times(Load(a, k), Load(b, k)); });
}

void ComplexMultiplyAdd(double* dest, const double* a, const double* b, int32_t n) {
  // The old dest values are loaded within the callable, before their pair is stored.
  FillInPairs(dest, n, [&](size_t k) { return Load(dest, k) + Times(Load(a, k), Load(b, k)); });
}
