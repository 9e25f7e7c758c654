#include "spectral/fft_operation.h"

#include "spectral/complex.h"
#include "spectral/fft_complex.h"
#include "spectral/fft_tables.h"

namespace {

// Around one cycle, each position j takes the value at position P[j].
void Gather(double* data, const int32_t* permutation, size_t leader) {
  const TComplex first = Load(data, leader);
  size_t j = leader;
  for (size_t next; (next = static_cast<size_t>(permutation[j])) != leader; j = next) {
    Store(data, j, Load(data, next));
  }
  Store(data, j, first);
}

// Around one cycle, the value at each position j goes to position P[j].
void Scatter(double* data, const int32_t* permutation, size_t leader) {
  TComplex carried = Load(data, leader);
  size_t j = leader;
  do {
    j = static_cast<size_t>(permutation[j]);
    const TComplex displaced = Load(data, j);
    Store(data, j, carried);
    carried = displaced;
  } while (j != leader);
}

}  // namespace

void FftOperation(uint32_t bits, double* data, FftMode mode) {
  if (bits > kMaxFftBits) return;
  const int32_t n = 1 << bits;
  if (mode == kFftForward || mode == kFftInverse) {
    FftComplex(data, n, mode == kFftInverse);
  } else if (mode == kFftPermute || mode == kFftInversePermute) {
    const auto walkCycle = mode == kFftPermute ? Gather : Scatter;
    for (const int32_t* leader = FftCycleLeaders[bits].data(); *leader != 0; ++leader) {
      walkCycle(data, FftPermutationOf(n), static_cast<size_t>(*leader));
    }
  }
}
