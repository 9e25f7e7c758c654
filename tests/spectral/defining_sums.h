#pragma once

// The transforms by their definitions, in extended precision and with every angle reduced exactly.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>
#include <vector>

using TValues = std::vector<double>;
using TExact = std::complex<long double>;

inline TValues Noise(size_t count) {
  std::mt19937 random(static_cast<uint32_t>(count));
  TValues values(count);
  for (double& value : values) value = std::uniform_real_distribution(-1.0, 1.0)(random);
  return values;
}

// The largest difference, as a part of the largest value expected. A NaN comes through.
inline double RelativeError(std::span<const double> actual, std::span<const double> expected) {
  double error = 0.0, largest = 0.0;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (std::isnan(actual[i])) return actual[i];
    error = std::max(error, std::abs(actual[i] - expected[i]));
    largest = std::max(largest, std::abs(expected[i]));
  }
  return error / largest;
}

// e^(2 pi i k / n) for each k below n.
inline std::vector<TExact> RootsOfUnity(size_t n) {
  std::vector<TExact> roots;
  for (size_t k = 0; k < n; ++k) {
    roots.push_back(std::polar(1.0L, 2 * std::numbers::pi_v<long double> * k / n));
  }
  return roots;
}

// The sum of x[m] e^(sign 2 pi i m j / n) over m, for each of the indices j. n is a power of two.
inline TValues DftSums(const TValues& x, int sign, const std::vector<size_t>& indices) {
  const size_t n = x.size() / 2;
  const std::vector<TExact> roots = RootsOfUnity(n);
  TValues sums;
  for (const size_t j : indices) {
    const size_t step = sign > 0 ? j : n - j;
    long double re = 0, im = 0;
    for (size_t m = 0; m < n; ++m) {
      const TExact w = roots[m * step & (n - 1)];
      re += x[2 * m] * w.real() - x[2 * m + 1] * w.imag();
      im += x[2 * m] * w.imag() + x[2 * m + 1] * w.real();
    }
    sums.insert(sums.end(), {static_cast<double>(re), static_cast<double>(im)});
  }
  return sums;
}

// From n values to n/2 coefficients, or from n/2 coefficients to n values, as the input's size
// says.
inline TValues MdctSums(const TValues& in, size_t n, double scale) {
  const bool forward = in.size() == n;
  const std::vector<TExact> roots = RootsOfUnity(4 * n);
  TValues out(forward ? n / 2 : n);
  for (size_t o = 0; o < out.size(); ++o) {
    long double sum = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      const size_t j = forward ? i : o, k = forward ? o : i;
      sum += in[i] * roots[(2 * j + 1 + n / 2) * (2 * k + 1) % (4 * n)].real();
    }
    out[o] = static_cast<double>(sum * scale);
  }
  return out;
}

inline TValues SineWindowed(TValues values) {
  const auto n = static_cast<double>(values.size());
  for (double i = 0.5; double& value : values) value *= std::sin(i++ * std::numbers::pi / n);
  return values;
}
