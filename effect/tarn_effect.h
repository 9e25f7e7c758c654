#pragma once

#include <cstdint>

#include "platform/os/shared.h"
#include "runtime/tarn.h"

// The numbers of the effect's sliders.
enum TSliderNumber : int32_t {
  kTempoBiasSlider = 1,
  kBiasRangeSlider = 2,
  kStereoLinkSlider = 3,
};

inline constexpr int32_t kLogoImage = 0;
inline constexpr int32_t kFontFaceLiteral = kFirstLiteralKey;

// The auto-leveller: it blocks DC, follows each half-wave's peak, and scales that peak to 0.5.
class TTarnEffect : public TTarn {
 public:
  TTarnEffect();

  void RunSlider() override;
  void RunBlock() override;
  void RunSample() override;
  void Reset() override;
  void RunInit() override;
  void RunSerialize() override;

  // The sections' variables. A host may run any section while audio runs on another thread, so all
  // are shared values. Each is always finite, and 0 after Reset.
  using TVariable = TShared<double>;

  // The drawing colour, each component from 0 to 1.
  TVariable GfxRed, GfxGreen, GfxBlue, GfxAlpha;
  // Non-zero asks the host to refresh its display.
  TVariable UpdateDisplayFlag;

  // What the host last said, and beside each the twin that the sections read.
  TVariable SampleRate, HostSampleRate;
  TVariable NumChannels, HostNumChannels;
  TVariable BlockSize, HostBlockSize;
  TVariable Tempo, HostTempo;
  TVariable TimeSigNumerator, HostTimeSigNumerator;
  TVariable TimeSigDenominator, HostTimeSigDenominator;

  TVariable GfxClearColor;  // red + green * 256 + blue * 65536; 0 for no background.
  TVariable DecayStep;      // How far a peak falls in one frame, before the multiplier.
  TVariable DcPrevInputL, DcPrevInputR;
  TVariable DcStateL, DcStateR;

  TVariable LastDisplayCheck;  // Wall-clock seconds.
  TVariable Latency, ReportedLatency;
  TVariable PlayState;     // 1 if playing, plus 4 if recording.
  TVariable PlayPosition;  // Quarter notes.

  // The sliders, as of the start of this block.
  TVariable BiasRange, DecayMultiplier, StereoLink;

  TVariable SerializeIndex;

  // While the channels are linked, the left pair serves both and the right pair rests.
  TVariable PeakPosL, PeakNegL, PeakPosR, PeakNegR;
  TVariable OutL, OutR;
  TVariable LinkControl;  // The sample that last steered the linked channels.

  TVariable GfxWidth, GfxHeight;
  TVariable MouseCapCopy, MouseXCopy, MouseYCopy;

 private:
  // The sources were guarded when they were stored, so the copies need no guard.
  void CopyHostValues() {
    SampleRate = HostSampleRate;
    NumChannels = HostNumChannels;
    BlockSize = HostBlockSize;
    Tempo = HostTempo;
    TimeSigNumerator = HostTimeSigNumerator;
    TimeSigDenominator = HostTimeSigDenominator;
  }

  // The steps of RunBlock.
  void CheckDisplay();
  void ReportLatency();
  void FollowTransport();
  void ReadSliders();
};
