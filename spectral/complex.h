#pragma once

// Complex arithmetic for the transforms. A complex array is a run of doubles, real and imaginary
// parts interleaved, and need be aligned to a double only.

#include <cstddef>
#include <cstring>

// Real part, then imaginary part. + and - are those of complex numbers, but * works lane by lane.
using TComplex [[gnu::vector_size(2 * sizeof(double))]] = double;

inline TComplex Load(const double* array, size_t k) {
  TComplex value;
  std::memcpy(&value, array + 2 * k, sizeof(value));
  return value;
}

inline void Store(double* array, size_t k, TComplex value) {
  std::memcpy(array + 2 * k, &value, sizeof(value));
}

inline TComplex Exchanged(TComplex a) { return TComplex{a[1], a[0]}; }

inline TComplex TimesI(TComplex a) { return Exchanged(a) * TComplex{-1.0, 1.0}; }

inline TComplex Times(TComplex a, TComplex w) {
  return a * w[0] + Exchanged(a) * (TComplex{-1.0, 1.0} * w[1]);
}

inline TComplex TimesConjugate(TComplex a, TComplex w) {
  return a * w[0] - Exchanged(a) * (TComplex{-1.0, 1.0} * w[1]);
}

// Two factors that cost less than the general one: 1, and (r, r) with r the square root of 1/2.
struct TNoTurn {};
struct TEighthTurn {
  double R;
};

inline TComplex Times(TComplex a, TNoTurn) { return a; }
inline TComplex TimesConjugate(TComplex a, TNoTurn) { return a; }
inline TComplex Times(TComplex a, TEighthTurn w) { return (a + TimesI(a)) * w.R; }
inline TComplex TimesConjugate(TComplex a, TEighthTurn w) { return (a - TimesI(a)) * w.R; }
