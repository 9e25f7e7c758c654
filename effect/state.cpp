#include "effect/tarn_effect.h"
#include "runtime/numbers.h"

namespace {

// Saved songs hold all 64, although only the first three belong to sliders.
constexpr double kFirstSavedSlider = 1.0;
constexpr double kLastSavedSlider = 64.0;

// The counter is a variable that other sections can reach, so neither the length of the loop nor
// the range of the index is left to it alone.
constexpr int32_t kMaxLoopIterations = 1'000'000;
constexpr int32_t kSliderNumberMask = kSliderValueCount - 1;

}  // namespace

void TTarnEffect::RunSerialize() {
  SerializeIndex = kFirstSavedSlider;
  for (int32_t i = 0; i < kMaxLoopIterations && SerializeIndex <= kLastSavedSlider; ++i) {
    const auto number = static_cast<size_t>(TolerantTrunc(SerializeIndex) & kSliderNumberMask);
    Files[kStateStream].Transfer(SliderValues[number]);
    SerializeIndex += 1.0;
  }
}
