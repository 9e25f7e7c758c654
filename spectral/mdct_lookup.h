#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// All that the MDCT of one size needs. Only Work changes after it is built.
struct MdctLookup {
  bool HasFastPath() const { return N > kLargestDirectSize && Trig && BitReverse && Work; }
  size_t Size() const { return N > 0 ? static_cast<size_t>(N) : 0; }

  // The three parts of Trig, each a complex array.
  double* ButterflyTwiddles() const { return Trig.get(); }         // N/4 values.
  double* RotationTwiddles() const { return Trig.get() + N / 2; }  // N/4 values.
  double* ReversalTwiddles() const { return Trig.get() + N; }      // N/8 values.

  static constexpr int32_t kLargestDirectSize = 32;

  int32_t N = 0;  // Time-domain values; there are half as many coefficients.
  int32_t Log2N = 0;
  std::unique_ptr<double[]> Trig;
  std::unique_ptr<int32_t[]> BitReverse;  // Pairs of offsets, counted in doubles.
  std::unique_ptr<double[]> Work;         // The fast forward transform's scratch.
  double Scale = 0.0;
  std::unique_ptr<double[]> Window;  // The rising half of the sine window.
};

// Only a power of two above 32 gets the fast path's tables. When memory runs out the lookup is
// left as far as it got, and still serves the direct path; it is null if there is no room at all.
std::unique_ptr<MdctLookup> CreateMdctLookup(int32_t n);
