// Each end moves its index on only when it is done with the entry, and so hands that entry over.

#include "bridge/vest.h"

namespace {

int32_t NextIndex(int32_t index) { return (index + 1) % kMidiRingSize; }

// Reads no further than the type, since other kinds of event may be shorter than a MIDI event.
bool IsMidiEvent(const void* event) {
  return event && *static_cast<const int32_t*>(event) == kVstMidiType;
}

}  // namespace

int32_t CVeST::processEvents(VstEvents* events) {
  if (!events) return 1;
  void* const* const list = events->events;
  for (int32_t k = 0; k < events->numEvents; ++k) {
    if (IsMidiEvent(list[k])) QueueMidi(*static_cast<const VstMidiEvent*>(list[k]));
  }
  return 1;
}

void CVeST::QueueMidi(const TVeSTMidiEvent& event) {
  const int32_t index = MidiWriteIndex.load(std::memory_order_relaxed);
  // One entry stays unused, or a full ring could not be told from an empty one.
  if (NextIndex(index) == MidiReadIndex.load(std::memory_order_acquire)) return;
  MidiRing[static_cast<size_t>(index)] = event;
  MidiWriteIndex.store(NextIndex(index), std::memory_order_release);
}

std::optional<TVeSTMidiEvent> CVeST::TakeMidi() {
  const int32_t index = MidiReadIndex.load(std::memory_order_relaxed);
  if (index == MidiWriteIndex.load(std::memory_order_acquire)) return std::nullopt;
  const TVeSTMidiEvent event = MidiRing[static_cast<size_t>(index)];
  MidiReadIndex.store(NextIndex(index), std::memory_order_release);
  return event;
}
