#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "bridge/callback_table.h"
#include "platform/kit/font_desc.h"
#include "platform/vst/audio_effect_x.h"

class CDrawContext;
class TTarn;

inline constexpr int32_t kMidiRingSize = 1000;

using TVeSTMidiEvent = VstMidiEvent;

// One instance of the plug-in, as the host meets it. It queues MIDI events itself, and passes
// every other request to a slot of its callback table.
class CVeST : public AudioEffectX {
 public:
  CVeST(TTarn* effect, const TVeSTCallbacks& table, audioMasterCallback host, int32_t numPrograms,
        int32_t numParams);
  ~CVeST() override;

  void open() override;
  void close() override;
  void suspend() override;
  void resume() override;
  void processReplacing(float** inputs, float** outputs, int32_t frames) override;
  void processDoubleReplacing(double** inputs, double** outputs, int32_t frames) override;
  void setParameter(int32_t index, float value) override;
  float getParameter(int32_t index) override;
  void setProgramName(char* name) override;
  void getProgramName(char* name) override;
  void getParameterLabel(int32_t index, char* label) override;
  void getParameterDisplay(int32_t index, char* text) override;
  void getParameterName(int32_t index, char* text) override;
  int32_t getChunk(void** data, bool isPreset) override;
  int32_t setChunk(void* data, int32_t bytes, bool isPreset) override;
  bool getProgramNameIndexed(int32_t category, int32_t index, char* text) override;
  int32_t processEvents(VstEvents* events) override;
  bool getEffectName(char* name) override;
  bool getVendorString(char* text) override;
  bool getProductString(char* text) override;
  int32_t getVendorVersion() override;
  int32_t canDo(const char* text) override;

  // Calls a slot of Callbacks. An empty slot does nothing and answers 0 or false.
  template <class Result, class... Params>
  Result Call(Result (*slot)(CVeST*, Params...), std::type_identity_t<Params>... args) {
    return slot ? slot(this, args...) : Result();
  }

  // The two ends of the MIDI ring, each for one thread at a time; neither blocks.
  // A full ring keeps what it has and drops the newcomer.
  void QueueMidi(const TVeSTMidiEvent& event);
  std::optional<TVeSTMidiEvent> TakeMidi();

  TTarn* const Effect;                  // Owned, and deleted through OnDestroy.
  CDrawContext* DrawContext = nullptr;  // Set only while the editor's view draws.
  std::atomic<int32_t> MidiWriteIndex = 0;
  std::atomic<int32_t> MidiReadIndex = 0;  // Equal to the write index while no event waits.
  std::vector<TCounted<CFontDesc>> FontCache;
  std::array<TVeSTMidiEvent, kMidiRingSize> MidiRing{};
  const TVeSTCallbacks Callbacks;
};

// Builds the wrapper, which copies the table and takes over the effect. Null, with the effect still
// the caller's, when there is no host, the host answers 0 for its version, or memory runs out.
CVeST* VeST_Create(TTarn* effect, const TVeSTCallbacks* table, audioMasterCallback host,
                   int32_t numPrograms, int32_t numParams);

// The record for the host; null for a null wrapper.
AEffect* VeST_GetAeffect(CVeST* wrapper);
