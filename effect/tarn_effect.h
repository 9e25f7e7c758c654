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
  void RunGraphics() override;
  void RunSerialize() override;

  // The sections' variables, each always finite, and 0 after Reset. Those that the initialisation
  // and slider sections touch are shared, since a host may run these while audio runs.

  // The drawing colour, each component from 0 to 1.
  TShared<double> GfxRed, GfxGreen, GfxBlue, GfxAlpha;
  // Non-zero asks the host to refresh its display.
  double UpdateDisplayFlag = 0.0;

  // What the host last said, and beside each the twin that the sections read.
  TShared<double> SampleRate, HostSampleRate;
  TShared<double> NumChannels, HostNumChannels;
  TShared<double> BlockSize, HostBlockSize;
  TShared<double> Tempo, HostTempo;
  TShared<double> TimeSigNumerator, HostTimeSigNumerator;
  TShared<double> TimeSigDenominator, HostTimeSigDenominator;

  TShared<double> GfxClearColor;  // red + green * 256 + blue * 65536; 0 for no background.
  TShared<double> DecayStep;      // How far a peak falls in one frame, before the multiplier.
  TShared<double> DcPrevInputL, DcPrevInputR;
  TShared<double> DcStateL, DcStateR;

  double LastDisplayCheck = 0.0;  // Wall-clock seconds.
  double Latency = 0.0, ReportedLatency = 0.0;
  double PlayState = 0.0;     // 1 if playing, plus 4 if recording.
  double PlayPosition = 0.0;  // Quarter notes.

  // The sliders, as of the start of this block.
  double BiasRange = 0.0, DecayMultiplier = 0.0, StereoLink = 0.0;

  double SerializeIndex = 0.0;

  // While the channels are linked, the left pair serves both and the right pair rests.
  double PeakPosL = 0.0, PeakNegL = 0.0, PeakPosR = 0.0, PeakNegR = 0.0;
  double OutL = 0.0, OutR = 0.0;
  double LinkControl = 0.0;  // The sample that last steered the linked channels.

  double GfxWidth = 0.0, GfxHeight = 0.0;
  double MouseCapCopy = 0.0, MouseXCopy = 0.0, MouseYCopy = 0.0;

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

  // The steps of RunGraphics.
  void DrawBackground();
  void SelectFont();
  void DrawLogo();
  // Tries once to load a slot that has a file name: from the resource of its number, else the file.
  const TTarnImage& EnsureImage(int32_t index);
};
