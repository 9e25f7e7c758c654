#pragma once

#include <cstdint>

#include "platform/vst/audio_effect.h"

// The later half of the interface: events, names, capabilities and the host's time.
class AudioEffectX : public AudioEffect {
 public:
  using AudioEffect::AudioEffect;

  intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) override;

  // Asks the host for MIDI events if the plug-in is a synth or says that it receives them.
  void resume() override;

  // What the host asks of a plug-in.
  virtual bool getProgramNameIndexed(int32_t category, int32_t index, char* text) = 0;
  virtual int32_t processEvents(VstEvents* events) = 0;
  virtual bool getEffectName(char* name) = 0;
  virtual bool getVendorString(char* text) = 0;
  virtual bool getProductString(char* text) = 0;
  virtual int32_t getVendorVersion() = 0;
  virtual int32_t canDo(const char* text) = 0;

  virtual void isSynth(bool on) { setFlag(effFlagsIsSynth, on); }

  // What a plug-in asks of its host.
  virtual void wantEvents(int32_t filter);
  // The host's own record, to be read at once; null when it has none.
  virtual const VstTimeInfo* getTimeInfo(int32_t filter);
  virtual bool sendVstEventsToHost(VstEvents* events);
  virtual bool updateDisplay();
  virtual bool getHostVendorString(char* text);
  virtual bool getHostProductString(char* text);
  virtual int32_t getHostVendorVersion();
  virtual int32_t getHostLanguage();
};
