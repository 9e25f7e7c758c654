/*
 * Translates between the host's 0-to-1 parameters and the effect's sliders. Every callback first
 * turns the index into a slider and takes its fallback if there is none. Values are kept in the
 * slider's own units in the effect's SliderValues, so a read normalises and a write scales back,
 * snaps, compares and stores before it runs the slider section.
 */
#include "bridge/parameter_callbacks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bridge/host_services.h"
#include "bridge/host_text.h"
#include "runtime/numbers.h"
#include "runtime/tarn.h"

namespace {

const TTarnSlider* FindSlider(CVeST* wrapper, int32_t index) {
  const std::vector<TTarnSlider>& sliders = VeST_GetEffect(wrapper)->Sliders;
  return index >= 0 && index < std::ssize(sliders) ? &sliders[static_cast<size_t>(index)] : nullptr;
}

TShared<double>& ValueOf(CVeST* wrapper, const TTarnSlider& slider) {
  // The slot comes from the slider's ValueIndex, which need not equal the host's index.
  return VeST_GetEffect(wrapper)->SliderValues[static_cast<size_t>(slider.ValueIndex)];
}

double RangeOf(const TTarnSlider& slider) { return slider.Maximum - slider.Minimum; }

// Steps are counted from 0, not from the minimum, and half-way goes up.
double SnapToStep(double value, double step) {
  // With a step of 0.25, 0.6 gives floor(0.725 / 0.25) = 2 steps, so 0.5. A step of 0 or less
  // leaves the value alone.
  return step > 0.0 ? std::floor((value + 0.5 * step) / step) * step : value;
}

const std::string& OptionFor(const TTarnSlider& slider, double value) {
  // Needs at least one option, which BridgeGetParameterDisplay checks before it calls.
  const auto last = static_cast<int32_t>(slider.Options.size() - 1);
  // The first and last options sit at the ends of the range: with three options over 0 to 10, a
  // value of 5 gives 2 * 5 / 10 = 1, the middle one. The clamp catches stored values outside the
  // range.
  const auto option = Truncate<int32_t>(last * (value - slider.Minimum) / RangeOf(slider));
  return slider.Options[static_cast<size_t>(std::clamp(option, 0, last))];
}

}  // namespace

double BridgeGetParameter(CVeST* wrapper, int32_t index) {
  const TTarnSlider* const slider = FindSlider(wrapper, index);
  // A slider whose ends are equal has nothing to divide by, so it reads 0.
  if (!slider || RangeOf(*slider) == 0.0) return 0.0;
  return (ValueOf(wrapper, *slider) - slider->Minimum) / RangeOf(*slider);
}

void BridgeSetParameter(CVeST* wrapper, int32_t index, double value) {
  const TTarnSlider* const slider = FindSlider(wrapper, index);
  if (!slider) return;
  // On a slider from -10 to 10 with a step of 5, 0.3 becomes -4 and snaps to -5.
  const double snapped = SnapToStep(value * RangeOf(*slider) + slider->Minimum, slider->Step);
  TShared<double>& stored = ValueOf(wrapper, *slider);
  // Compared after snapping, so a host move that stays within one step does not run the slider
  // section again.
  if (NearlyEqual(snapped, stored)) return;

  stored = snapped;
  // Both copies are written before RunSlider, so the slider section finds the new value in either.
  if (slider->BoundValue) *slider->BoundValue = snapped;
  VeST_GetEffect(wrapper)->RunSlider();
}

void BridgeGetParameterName(CVeST* wrapper, int32_t index, char* text) {
  const TTarnSlider* const slider = FindSlider(wrapper, index);
  CopyToHost(slider ? slider->Name.c_str() : "", text, kParameterNameBytes);
}

void BridgeGetParameterLabel(CVeST* wrapper, int32_t index, char* label) {
  const TTarnSlider* const slider = FindSlider(wrapper, index);
  CopyToHost(slider ? slider->Label.c_str() : "", label, kParameterLabelBytes);
}

void BridgeGetParameterDisplay(CVeST* wrapper, int32_t index, char* text) {
  const TTarnSlider* const slider = FindSlider(wrapper, index);
  if (!slider) {
    *text = '\0';
    return;
  }
  const double value = ValueOf(wrapper, *slider);
  if (slider->Options.empty()) {
    std::snprintf(text, kParameterDisplayBytes, "%.2f", value);
  } else {
    CopyToHost(OptionFor(*slider, value).c_str(), text, kParameterDisplayBytes);
  }
}
