/*
 * Plays the host to one plug-in instance. Requests go out through the record's dispatcher, and the
 * plug-in's calls come back to the static Callback, which finds its host through forHost[0].
 * Recorded holds a list only while CallsDuring runs its action, so at other times calls are
 * answered without being noted.
 */
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

std::ostream& operator<<(std::ostream& stream, const THostCall& call) {
  return stream << "opcode " << call.Opcode << " (" << call.Index << ", " << call.Value << ", "
                << call.Ptr << ", " << call.Opt << ")";
}

CFakeHost::CFakeHost(const std::function<AEffect*(audioMasterCallback)>& entry)
    : Record(entry(Callback)) {
  if (!Record) throw std::runtime_error("the plug-in made no instance");
  Record->forHost[0] = reinterpret_cast<intptr_t>(this);
}

intptr_t CFakeHost::Callback(AEffect* record, int32_t opcode, int32_t index, intptr_t value,
                             void* ptr, float opt) {
  constexpr int32_t kVersion = 1, kTime = 7;
  // While the entry point runs there may be no record yet, and so no way to the host object.
  if (!record) return opcode == kVersion ? 2400 : 0;

  CFakeHost& host = *reinterpret_cast<CFakeHost*>(record->forHost[0]);
  const THostCall call{opcode, index, value, ptr, opt};
  if (host.Recorded) host.Recorded->push_back(call);
  if (opcode == kTime) return host.Time ? reinterpret_cast<intptr_t>(&*host.Time) : 0;
  return host.Answer ? host.Answer(call) : 0;
}

void CFakeHost::Start(float sampleRate) {
  Dispatch(kOpen);
  Resume(sampleRate);
}

void CFakeHost::Resume(float sampleRate) {
  Dispatch(kSetSampleRate, 0, 0, nullptr, sampleRate);
  Dispatch(kSetBlockSize, 0, 512);
  Dispatch(kMains, 0, 1);
}

void CFakeHost::Close() {
  if (!Record) return;
  EXPECT_EQ(Dispatch(kClose), 1);
  // A second Close, such as the destructor's after an explicit one, then does nothing.
  Record = nullptr;
}

std::string CFakeHost::Text(TOp opcode, int32_t index) {
  std::string buffer(256, '#');
  Dispatch(opcode, index, 0, buffer.data());
  const size_t length = buffer.find('\0');
  // After "Gain" both searches give 4. If nothing was written both give npos, which also counts as
  // equal.
  EXPECT_EQ(buffer.find_last_not_of('#'), length) << "opcode " << opcode;
  return length == std::string::npos ? "(untouched)" : buffer.substr(0, length);
}

std::vector<float> CFakeHost::Save() {
  void* data = nullptr;
  const intptr_t bytes = Dispatch(kGetChunk, 0, 0, &data);
  const auto* const values = static_cast<const float*>(data);
  // Copies the floats out of the plug-in's memory; 12 bytes make 3.
  return {values, values + bytes / 4};
}

intptr_t CFakeHost::Restore(std::vector<float> chunk) {
  return Dispatch(kSetChunk, 0, std::ssize(chunk) * 4, chunk.data());
}

intptr_t CFakeHost::Deliver(const std::vector<void*>& events) {
  std::vector<intptr_t> list{std::ssize(events), 0};
  for (void* const event : events) list.push_back(reinterpret_cast<intptr_t>(event));
  // The count and a zero come before the pointers, so three events take five slots; shorter lists
  // are padded to four.
  list.resize(std::max<size_t>(list.size(), 4));
  return Dispatch(kEvents, 0, 0, list.data());
}

std::vector<THostCall> CFakeHost::CallsDuring(const std::function<void()>& action) {
  Recorded.emplace();
  action();
  return *std::exchange(Recorded, std::nullopt);
}

VstMidiEvent MidiEvent(int32_t deltaFrames, uint8_t status, uint8_t data1, uint8_t data2) {
  return {1, 32, deltaFrames, 0, 0, 0, {status, data1, data2, 0}, 0, 0, 0, 0};
}
