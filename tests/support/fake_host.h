#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/instance.h"
#include "effect/tarn_effect.h"
#include "tests/support/library.h"

// The host's own copy of the opcodes, so that it cannot share a mistake with the plug-in.
enum TOp : int32_t {
  kOpen = 0,
  kClose = 1,
  kSetProgram = 2,
  kGetProgram = 3,
  kSetProgramName = 4,
  kGetProgramName = 5,
  kParamLabel = 6,
  kParamDisplay = 7,
  kParamName = 8,
  kSetSampleRate = 10,
  kSetBlockSize = 11,
  kMains = 12,
  kEditorRect = 13,
  kEditorOpen = 14,
  kEditorClose = 15,
  kEditorIdle = 19,
  kGetChunk = 23,
  kSetChunk = 24,
  kEvents = 25,
  kProgramNameIndexed = 29,
  kEffectName = 45,
  kVendor = 47,
  kProduct = 48,
  kVendorVersion = 49,
  kCanDo = 51,
  kKeyDown = 59,
  kKeyUp = 60,
};

struct THostCall {
  int32_t Opcode = 0;
  int32_t Index = 0;
  intptr_t Value = 0;
  void* Ptr = nullptr;
  float Opt = 0.0f;

  bool operator==(const THostCall&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const THostCall& call);

template <class Sample>
using TStereoClip = std::array<std::vector<Sample>, 2>;

// An entry point that puts any effect behind the bridge, within the test's own program.
template <class Effect>
AEffect* EntryFor(audioMasterCallback host) {
  TVeSTCallbacks table;
  FillVeSTCallbacks(&table);
  return VeST_GetAeffect(CreateInstance<Effect>(table, host));
}

// A host with one instance of a plug-in. Its callback allocates nothing and writes nothing unless
// it is told to record.
class CFakeHost {
 public:
  explicit CFakeHost(
      const std::function<AEffect*(audioMasterCallback)>& entry = EntryFor<TTarnEffect>);
  CFakeHost(const CFakeHost&) = delete;
  ~CFakeHost() { Close(); }

  intptr_t Dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                    float opt = 0.0f) {
    return Record->dispatcher(Record, opcode, index, value, ptr, opt);
  }

  // Opens, then resumes.
  void Start(float sampleRate = 44100.0f);
  void Resume(float sampleRate);
  void Close();

  // Fails the test if the plug-in writes anything after the terminator.
  std::string Text(TOp opcode, int32_t index = 0);

  void Set(int32_t index, float value) { Record->setParameter(Record, index, value); }
  float Get(int32_t index) { return Record->getParameter(Record, index); }

  std::vector<float> Save();
  intptr_t Restore(std::vector<float> chunk);

  // As one list, in which a null stays a null.
  intptr_t Deliver(const std::vector<void*>& events);

  void Process(float** inputs, float** outputs, int32_t frames) {
    Record->processReplacing(Record, inputs, outputs, frames);
  }
  void Process(double** inputs, double** outputs, int32_t frames) {
    Record->processDoubleReplacing(Record, inputs, outputs, frames);
  }
  // As one block.
  template <class Sample>
  TStereoClip<Sample> Process(TStereoClip<Sample> clip, bool inPlace = true) {
    TStereoClip<Sample> separate;
    separate.fill(std::vector<Sample>(clip[0].size()));
    TStereoClip<Sample>& result = inPlace ? clip : separate;
    Sample* inputs[] = {clip[0].data(), clip[1].data()};
    Sample* outputs[] = {result[0].data(), result[1].data()};
    Process(inputs, outputs, static_cast<int32_t>(clip[0].size()));
    return result;
  }
  void ProcessEmptyBlock() { Process(static_cast<float**>(nullptr), nullptr, 0); }

  // The calls that the plug-in makes to the host during an action.
  std::vector<THostCall> CallsDuring(const std::function<void()>& action);

  // A look inside, for a plug-in within the test's own program.
  CVeST* Wrapper() { return static_cast<CVeST*>(static_cast<AudioEffect*>(Record->object)); }
  template <class Kind = TTarnEffect>
  Kind& Effect() {
    return static_cast<Kind&>(*Wrapper()->Effect);
  }

  AEffect* Record = nullptr;
  std::optional<VstTimeInfo> Time;
  std::function<intptr_t(const THostCall&)> Answer;  // To all but the time; unset answers 0.

 private:
  static intptr_t Callback(AEffect* record, int32_t opcode, int32_t index, intptr_t value,
                           void* ptr, float opt);

  std::optional<std::vector<THostCall>> Recorded;
};

VstMidiEvent MidiEvent(int32_t deltaFrames, uint8_t status = 0x90, uint8_t data1 = 60,
                       uint8_t data2 = 100);
