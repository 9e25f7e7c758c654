#include "bridge/audio_callbacks.h"

#include <algorithm>
#include <atomic>

#include "bridge/host_services.h"
#include "runtime/tarn.h"

namespace {

// One count for each precision. A static with an initialiser would take the compiler's lock, and
// allocate it, on the audio thread; here the first thread to store a count wins and nobody waits.
template <class Sample>
size_t ChannelCountFor(const TTarn& effect) {
  constexpr int32_t kUnknown = -1;
  static constinit std::atomic<int32_t> count = kUnknown;
  if (int32_t seen = count; seen == kUnknown) {
    const int32_t inputs = VeST_GetNumInputs(effect.VeST);
    count.compare_exchange_strong(seen, std::clamp(inputs, 0, kSampleSlotCount));
  }
  return static_cast<size_t>(count);
}

template <class Sample>
void RunStereoFrames(TTarn& effect, Sample** inputs, Sample** outputs, int32_t frames) {
  const Sample* const inLeft = inputs[0];
  const Sample* const inRight = inputs[1];
  Sample* const outLeft = outputs[0];
  Sample* const outRight = outputs[1];
  for (int32_t i = 0; i < frames; ++i) {
    // Both are read first so that they can be stored as one. A section that loads them as one
    // would otherwise stall on every frame.
    const double left = inLeft[i], right = inRight[i];
    effect.Samples[0] = left;
    effect.Samples[1] = right;
    effect.RunSample();
    outLeft[i] = static_cast<Sample>(effect.Samples[0]);
    outRight[i] = static_cast<Sample>(effect.Samples[1]);
  }
}

template <class Sample>
void RunFrames(TTarn& effect, size_t channels, Sample** inputs, Sample** outputs, int32_t frames) {
  for (int32_t i = 0; i < frames; ++i) {
    for (size_t k = 0; k < channels; ++k) effect.Samples[k] = inputs[k][i];
    effect.RunSample();
    for (size_t k = 0; k < channels; ++k) outputs[k][i] = static_cast<Sample>(effect.Samples[k]);
  }
}

template <class Sample>
void Process(CVeST* wrapper, Sample** inputs, Sample** outputs, int32_t frames) {
  TTarn& effect = *VeST_GetEffect(wrapper);
  const size_t channels = ChannelCountFor<Sample>(effect);
  effect.RunBlock();
  // An empty block may come without any buffers.
  if (frames <= 0) return;
  if (channels == 2) {
    RunStereoFrames(effect, inputs, outputs, frames);
  } else {
    RunFrames(effect, channels, inputs, outputs, frames);
  }
}

}  // namespace

void BridgeProcessReplacing(CVeST* wrapper, float** inputs, float** outputs, int32_t frames) {
  Process(wrapper, inputs, outputs, frames);
}

void BridgeProcessDoubleReplacing(CVeST* wrapper, double** inputs, double** outputs,
                                  int32_t frames) {
  Process(wrapper, inputs, outputs, frames);
}
