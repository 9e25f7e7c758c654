// The sections that prepare what the levelling works with.

#include <cmath>

#include "bridge/host_services.h"
#include "effect/tarn_effect.h"
#include "platform/os/wall_clock.h"
#include "runtime/numbers.h"

namespace {

constexpr double kRedrawsPerSecond = 30.0;
constexpr double kDecayPerSecond = 0.05;  // Of full scale, before the multiplier.
constexpr double kSecondsBetweenDisplayChecks = 0.25;
constexpr double kPlaying = 1.0;
constexpr double kRecording = 4.0;

}  // namespace

// The peaks are left alone, so that the level does not jump after a suspend.
void TTarnEffect::RunInit() {
  GfxRate = kRedrawsPerSecond;
  GfxRed = GfxGreen = GfxBlue = GfxClearColor = 0.0;
  GfxAlpha = 1.0;

  const double sampleRate = FiniteOrZero(VeST_GetSampleRate(VeST));
  HostSampleRate = sampleRate;
  HostNumChannels = VeST_GetNumInputs(VeST);
  HostBlockSize = VeST_GetBlockSize(VeST);
  HostTempo = FiniteOrZero(VeST_GetTempo(VeST));
  CopyHostValues();

  // Not from SampleRate: the audio thread may still be copying the old rate into it.
  DecayStep = FiniteOrZero(kDecayPerSecond / sampleRate);
  DcStateL = DcStateR = DcPrevInputL = DcPrevInputR = 0.0;
}

void TTarnEffect::RunBlock() {
  CheckDisplay();
  ReportLatency();
  FollowTransport();
  CopyHostValues();
  ReadSliders();
}

// The levelling hears of a slider change at the next block.
void TTarnEffect::RunSlider() { CopyHostValues(); }

void TTarnEffect::CheckDisplay() {
  if (WallClockSeconds() - LastDisplayCheck <= kSecondsBetweenDisplayChecks) return;
  if (IsNonZero(UpdateDisplayFlag)) {
    UpdateDisplayFlag = 0.0;
    VeST_UpdateDisplay(VeST);
  }
  // Read anew, since the host may have taken its time.
  LastDisplayCheck = WallClockSeconds();
}

void TTarnEffect::ReportLatency() {
  if (NearlyEqual(Latency, ReportedLatency)) return;
  ReportedLatency = FiniteOrZero(Latency);
  VeST_SetInitialDelay(VeST, TolerantTrunc(Latency));
}

void TTarnEffect::FollowTransport() {
  double tempo = 0.0, numerator = 0.0, denominator = 0.0;
  if (VeST_GetTimeSignature(VeST, &tempo, &numerator, &denominator)) {
    HostTempo = FiniteOrZero(tempo);
    HostTimeSigNumerator = FiniteOrZero(numerator);
    HostTimeSigDenominator = FiniteOrZero(denominator);
  }
  const bool playing = VeST_IsPlaying(VeST);
  const bool recording = VeST_IsRecording(VeST);
  PlayState = (playing ? kPlaying : 0.0) + (recording ? kRecording : 0.0);
  PlayPosition = FiniteOrZero(VeST_GetPpqPos(VeST));
}

void TTarnEffect::ReadSliders() {
  BiasRange = FiniteOrZero(SliderValues[kBiasRangeSlider]);
  DecayMultiplier = FiniteOrZero(std::pow(1.0 + SliderValues[kTempoBiasSlider], BiasRange));
  StereoLink = FiniteOrZero(SliderValues[kStereoLinkSlider]);
}
