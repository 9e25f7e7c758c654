#pragma once

// The middle of the fast MDCT, which is the same in both directions: an FFT of N/4 complex values.

#include <cstdint>

#include "spectral/complex.h"
#include "spectral/mdct_lookup.h"

// In place on points doubles, which it leaves in bit-reversed order.
void MdctButterflies(int32_t log2n, const double* trig, double* x, int32_t points);
// The last of its stages, in place on 16 doubles.
void MdctButterfly16(double* z);

// Reads the butterflies' output from the upper half of x's N doubles, and fills the lower half.
void MdctBitReverse(const MdctLookup* lookup, double* x);

// The conjugate of a, times w.
inline TComplex ConjugateTimes(TComplex a, TComplex w) { return TimesConjugate(w, a); }
