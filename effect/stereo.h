#pragma once

// Left and right as the two lanes of one vector, which every x86-64 processor has. Each operation,
// ?: included, works lane by lane, rounds as it would on a lone double, and does not branch.

#include <emmintrin.h>

using TStereo [[gnu::vector_size(2 * sizeof(double))]] = double;

inline TStereo Both(double value) { return TStereo{value, value}; }

template <class Variable>
void Split(TStereo value, Variable& left, Variable& right) {
  left = value[0];
  right = value[1];
}

inline TStereo Max(TStereo a, TStereo b) { return _mm_max_pd(a, b); }
inline TStereo Min(TStereo a, TStereo b) { return _mm_min_pd(a, b); }
inline TStereo Magnitude(TStereo value) { return _mm_andnot_pd(Both(-0.0), value); }

// A value less itself is NaN unless the value is finite.
inline TStereo FiniteMask(TStereo value) { return _mm_cmpord_pd(value - value, value - value); }
inline bool BothFinite(TStereo value) { return _mm_movemask_pd(FiniteMask(value)) == 0b11; }
inline TStereo FiniteOrZero(TStereo value) { return _mm_and_pd(FiniteMask(value), value); }
