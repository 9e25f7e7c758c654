/*
 * Carries MIDI between an effect and its host: incoming events are taken from the ring that
 * processEvents fills, outgoing ones are built on the stack and sent at once, one to a list.
 */
#include "bridge/midi_services.h"

#include "bridge/vest.h"

namespace {

template <class Event>
Event BlankEvent(TEventType type, int32_t deltaFrames) {
  Event event{};
  event.type = type;
  event.byteSize = sizeof(Event);
  event.deltaFrames = deltaFrames;
  return event;
}

bool Send(CVeST* wrapper, void* event) {
  // The list, like the callers' events, is on the stack and is gone once the service returns.
  VstEvents list{.numEvents = 1, .reserved = 0, .events = {event, nullptr}};
  return wrapper && wrapper->sendVstEventsToHost(&list);
}

}  // namespace

int32_t VeST_ReceiveMidi(CVeST* wrapper, int32_t* deltaFrames, int32_t* status, int32_t* data1,
                         int32_t* data2) {
  // Leaves the outputs as they were, whereas an empty ring zeroes them.
  if (!wrapper) return 0;
  const std::optional<TVeSTMidiEvent> waiting = wrapper->TakeMidi();
  const TVeSTMidiEvent event = waiting.value_or(TVeSTMidiEvent{});
  *deltaFrames = event.deltaFrames;
  *status = event.midiData[0];
  *data1 = event.midiData[1];
  *data2 = event.midiData[2];
  return waiting.has_value();
}

bool VeST_SendMidi(CVeST* wrapper, int32_t deltaFrames, int32_t status, int32_t data1,
                   int32_t data2) {
  auto event = BlankEvent<VstMidiEvent>(kVstMidiType, deltaFrames);
  // The cast keeps the low eight bits: 400 becomes 144.
  event.midiData[0] = static_cast<uint8_t>(status);
  event.midiData[1] = static_cast<uint8_t>(data1);
  event.midiData[2] = static_cast<uint8_t>(data2);
  return Send(wrapper, &event);
}

bool VeST_SendSysex(CVeST* wrapper, int32_t deltaFrames, char* data, int32_t size) {
  auto event = BlankEvent<VstMidiSysexEvent>(kVstSysExType, deltaFrames);
  event.dumpBytes = size;
  event.sysexDump = data;
  return Send(wrapper, &event);
}
