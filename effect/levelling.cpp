// The signal path: block DC, follow the peaks, apply the gain.
//
// Left and right travel as the two lanes of one vector. Every operation, ?: included, works lane
// by lane and rounds as it would on a lone double, and no branch depends on the waveform.

#include <limits>

#include "effect/tarn_effect.h"
#include "runtime/numbers.h"

namespace {

using TStereo [[gnu::vector_size(2 * sizeof(double))]] = double;
using TStereoBits [[gnu::vector_size(2 * sizeof(double))]] = int64_t;

constexpr double kDcPole = 0.9999;
constexpr double kPeakFloor = 0.04;
constexpr double kTargetPeak = 0.5;

struct TPeaks {
  TStereo Positive;
  TStereo Negative;
};

TStereo Both(double value) { return TStereo{value, value}; }
TStereo Max(TStereo a, TStereo b) { return a > b ? a : b; }
TStereo Min(TStereo a, TStereo b) { return a < b ? a : b; }
TStereo Magnitude(TStereo value) { return Max(value, -value); }

TStereo FiniteOrZero(TStereo value) {
  return Magnitude(value) <= std::numeric_limits<double>::max() ? value : 0.0;
}

void Store(TStereo value, TShared<double>& left, TShared<double>& right) {
  left = value[0];
  right = value[1];
}

TStereo BlockDc(TStereo input, TStereo previousInput, TStereo previousOutput) {
  return FiniteOrZero(previousOutput * kDcPole + input - previousInput);
}

// The louder channel's sample in both lanes; on a tie, the right one's.
TStereo Louder(TStereo signal) {
  const TStereo left = Both(signal[0]), right = Both(signal[1]);
  return Magnitude(left) > Magnitude(right) ? left : right;
}

// Peaks rise at once, and fall back to their floor only while there is something to hear.
TPeaks FollowPeaks(TPeaks peaks, TStereo control, double decay) {
  const TStereo fall = Magnitude(control) < kEqualEpsilon ? 0.0 : Both(decay);
  return {Max(FiniteOrZero(peaks.Positive - fall), Max(control, Both(kPeakFloor))),
          Min(FiniteOrZero(peaks.Negative + fall), Min(control, Both(-kPeakFloor)))};
}

// Needs no guard: no sample exceeds its peak, and no peak is below the floor.
TStereo ApplyGain(TStereo signal, TStereo control, TPeaks peaks) {
  const TStereo peak = control > 0.0 ? peaks.Positive : -peaks.Negative;
  return kTargetPeak / peak * signal;
}

}  // namespace

void TTarnEffect::RunSample() {
  CopyHostValues();

  const TStereo input{Samples[0], Samples[1]};
  const TStereo signal =
      BlockDc(input, TStereo{DcPrevInputL, DcPrevInputR}, TStereo{DcStateL, DcStateR});
  Store(signal, DcStateL, DcStateR);
  Store(FiniteOrZero(input), DcPrevInputL, DcPrevInputR);

  const double decay = DecayMultiplier * DecayStep;
  TStereo control;
  TPeaks peaks;
  if (NearlyEqual(StereoLink, 1.0)) {
    control = Louder(signal);
    peaks = FollowPeaks({Both(PeakPosL), Both(PeakNegL)}, control, decay);
    LinkControl = control[0];
    PeakPosL = peaks.Positive[0];
    PeakNegL = peaks.Negative[0];
  } else {
    control = signal;
    peaks = FollowPeaks({TStereo{PeakPosL, PeakPosR}, TStereo{PeakNegL, PeakNegR}}, control, decay);
    Store(peaks.Positive, PeakPosL, PeakPosR);
    Store(peaks.Negative, PeakNegL, PeakNegR);
  }

  const TStereo output = ApplyGain(signal, control, peaks);
  Samples[0] = OutL = output[0];
  Samples[1] = OutR = output[1];
}
