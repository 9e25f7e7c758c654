/*
 * Gives the effect its identity and three sliders once, at construction, and returns the sections'
 * variables to zero at each Reset. After a Reset, RunInit has to set the decay step and RunBlock
 * the slider values before the levelling follows them. The logo's file name and the font face
 * stored here are what the graphics section loads.
 */
#include "effect/tarn_effect.h"
#include "platform/os/wall_clock.h"

TTarnEffect::TTarnEffect() {
  EffectName = "FRONDAVEL_Varlo_(20160214-demo)";
  ProductString = EffectName;
  ProgramName = EffectName;
  VendorString = "FRONDAVEL";
  VendorVersion = 1;
  UniqueId = 2;
  ChannelCount = 2;

  // Number, default, minimum, maximum, step, name, label, folder.
  AddSlider(kTempoBiasSlider, 0, -1, 1, 0.01, "Tempo Bias / slower <-> faster", "", "");
  // The exponent on 1 + bias: at a bias of 1, a range of 5 makes peaks fall 2^5 = 32 times as
  // fast; at a bias of 0 it changes nothing.
  AddSlider(kBiasRangeSlider, 5, 1, 9, 1, "Bias Range / smaller <-> larger", "", "");
  AddSlider(kStereoLinkSlider, 0, 0, 1, 1, "Stereo Link / OFF <-> ON", "", "");

  // The first reading can block, so it must not be left to the audio thread.
  WallClockSeconds();
}

void TTarnEffect::Reset() {
  TTarn::Reset();

  GfxRed = GfxGreen = GfxBlue = GfxAlpha = GfxClearColor = 0.0;
  UpdateDisplayFlag = LastDisplayCheck = Latency = ReportedLatency = 0.0;
  SampleRate = HostSampleRate = NumChannels = HostNumChannels = BlockSize = HostBlockSize = 0.0;
  Tempo = HostTempo = PlayState = PlayPosition = 0.0;
  TimeSigNumerator = HostTimeSigNumerator = TimeSigDenominator = HostTimeSigDenominator = 0.0;
  DecayStep = BiasRange = DecayMultiplier = StereoLink = 0.0;
  DcPrevInputL = DcPrevInputR = DcStateL = DcStateR = 0.0;
  // FollowPeaks lifts a zero peak to the floor before ApplyGain divides by it.
  PeakPosL = PeakNegL = PeakPosR = PeakNegR = OutL = OutR = LinkControl = 0.0;
  GfxWidth = GfxHeight = MouseCapCopy = MouseXCopy = MouseYCopy = 0.0;
  SerializeIndex = 0.0;

  FileNames[kLogoImage] = "FRONDAVEL-triangle_logo_2012.PNG";
  Literals[kFontFaceLiteral] = "Courier New";
}
