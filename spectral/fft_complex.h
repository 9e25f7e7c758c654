#pragma once

// The split-radix FFT, in place on a complex array and unscaled. Forward takes natural order to the
// scrambled order of FftFrequencyOfPosition, and inverse takes it back. The tables must be built.

#include <cstdint>

#include "spectral/complex.h"

// Does nothing unless n is a power of two from 2 to 32768.
void FftComplex(double* data, int32_t n, int32_t inverse);

// Its building blocks. A pass is one step of the recursion, on 8 * count values and with the
// twiddle table of that size: 32 to 512 values, or from 1024 on for the large ones.
void FftForwardPass(double* data, const TComplex* table, uint32_t count);
void FftForwardPassLarge(double* data, const TComplex* table, uint32_t count);
void FftInversePass(double* data, const TComplex* table, uint32_t count);
void FftInversePassLarge(double* data, const TComplex* table, uint32_t count);
void FftForward8(double* data);
void FftInverse8(double* data);
void FftForward16(double* data);
void FftInverse16(double* data);
