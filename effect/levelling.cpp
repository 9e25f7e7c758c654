// The signal path: block DC, follow the peaks, apply the gain.
//
// No branch depends on the waveform, so noise costs what a tone does. Each frame waits for the
// state of the one before, so the guards on that state sit behind branches that real audio never
// takes.

#include "effect/stereo.h"
#include "effect/tarn_effect.h"
#include "runtime/numbers.h"

namespace {

constexpr double kDcPole = 0.9999;
constexpr double kPeakFloor = 0.04;
constexpr double kTargetPeak = 0.5;

struct TDcBlocker {
  TStereo Input;
  TStereo Output;
};

struct TPeaks {
  TStereo Positive;
  TStereo Negative;
};

// An input that is not finite spoils the output too, so one test serves both.
TDcBlocker BlockDc(TDcBlocker previous, TStereo input) {
  const TStereo output = previous.Output * kDcPole + input - previous.Input;
  if (BothFinite(output)) [[likely]] {
    return {input, output};
  }
  return {FiniteOrZero(input), FiniteOrZero(output)};
}

// The louder channel's sample in both lanes; on a tie, the right one's.
TStereo Louder(TStereo signal) {
  const TStereo left = Both(signal[0]), right = Both(signal[1]);
  return Magnitude(left) > Magnitude(right) ? left : right;
}

// Peaks hold through silence. Only wild slider values can make one overflow.
TPeaks Decay(TPeaks peaks, TStereo control, double decay) {
  const TStereo fall = Magnitude(control) < kEqualEpsilon ? 0.0 : Both(decay);
  const TStereo positive = peaks.Positive - fall, negative = peaks.Negative + fall;
  if (BothFinite(positive - negative)) [[likely]] {
    return {positive, negative};
  }
  return {FiniteOrZero(positive), FiniteOrZero(negative)};
}

// A peak falls back slowly, never below the floor, and rises with the signal at once.
TPeaks FollowPeaks(TPeaks peaks, TStereo control, double decay) {
  const TPeaks fallen = Decay(peaks, control, decay);
  return {Max(fallen.Positive, Max(control, Both(kPeakFloor))),
          Min(fallen.Negative, Min(control, Both(-kPeakFloor)))};
}

// Each half-wave has its own gain. This needs no guard: no sample exceeds its peak, and no peak is
// below the floor.
TStereo ApplyGain(TStereo signal, TStereo control, TPeaks peaks) {
  const TStereo peak = control > 0.0 ? peaks.Positive : -peaks.Negative;
  return kTargetPeak / peak * signal;
}

}  // namespace

void TTarnEffect::RunSample() {
  CopyHostValues();

  const TDcBlocker blocker =
      BlockDc({TStereo{DcPrevInputL, DcPrevInputR}, TStereo{DcStateL, DcStateR}},
              TStereo{Samples[0], Samples[1]});
  Split(blocker.Input, DcPrevInputL, DcPrevInputR);
  Split(blocker.Output, DcStateL, DcStateR);
  const TStereo signal = blocker.Output;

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
    Split(peaks.Positive, PeakPosL, PeakPosR);
    Split(peaks.Negative, PeakNegL, PeakNegR);
  }

  const TStereo output = ApplyGain(signal, control, peaks);
  Split(output, OutL, OutR);
  Split(output, Samples[0], Samples[1]);
}
