#pragma once

// Element-wise products of complex arrays of n values; dest may be one of the sources.
// A count that is odd, or less than 2, does nothing at all.

#include <cstdint>

// dest *= src
void ComplexMultiplyInPlace(double* dest, const double* src, int32_t n);
// dest = a * b
void ComplexMultiply(double* dest, const double* a, const double* b, int32_t n);
// dest += a * b
void ComplexMultiplyAdd(double* dest, const double* a, const double* b, int32_t n);
