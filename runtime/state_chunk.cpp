// A state chunk is the state stream's floats: the marker, then whatever RunSerialize transfers.

#include <algorithm>
#include <cstring>
#include <utility>

#include "runtime/tarn.h"

namespace {

// By bytes, since a host's chunk may lie at any address.
std::vector<float> WholeFloatsOf(const void* data, size_t bytes) {
  std::vector<float> values(bytes / sizeof(float));
  if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(float));
  return values;
}

}  // namespace

int32_t TTarn::GetChunk(void** data, bool /*isPreset*/) {
  if (!data) return 0;
  TTarnFile& stream = Files[kStateStream];
  stream.Reset(kFileWrite);
  double marker = kChunkMarker;
  stream.Transfer(marker);
  RunSerialize();

  if (stream.Data.size() <= 1) return 0;
  *data = stream.Data.data();
  return static_cast<int32_t>(stream.Data.size() * sizeof(float));
}

int32_t TTarn::SetChunk(const void* data, int32_t bytes, bool /*isPreset*/) {
  if (!data) return 0;
  bytes = std::max(bytes, 0);
  // Hosts may hand back the very buffer that GetChunk gave them, so copy before clearing.
  std::vector<float> values = WholeFloatsOf(data, static_cast<size_t>(bytes));
  TTarnFile& stream = Files[kStateStream];
  stream.Reset(kFileRead);
  stream.Data = std::move(values);

  double first = 0.0;
  stream.Transfer(first);
  if (first == kChunkMarker) {
    InitOnce();
    RunSerialize();
    RunSlider();
  }
  return bytes;
}
