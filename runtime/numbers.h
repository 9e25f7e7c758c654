#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr double kEqualEpsilon = 1e-5;
inline constexpr double kTruncTolerance = 1e-4;

// NaN equals nothing.
inline bool NearlyEqual(double a, double b) { return std::abs(a - b) < kEqualEpsilon; }

inline bool IsNonZero(double value) { return !NearlyEqual(value, 0.0); }

// The guard on every computed store of an effect's sections. Subnormal values pass.
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

// Toward zero, for any value: beyond the integer's range gives the nearer end, NaN gives 0.
template <class Integer>
Integer Truncate(double value) {
  using Range = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Range::min())) return Range::min();
  if (value >= static_cast<double>(Range::max())) return Range::max();
  return static_cast<Integer>(value);
}

// Truncates, but lets a value that rounding left just short of a whole number reach it.
inline int32_t TolerantTrunc(double value) {
  return Truncate<int32_t>(value < 0.0 ? value - kTruncTolerance : value + kTruncTolerance);
}
