/*
 * Answers the opcodes for events, names and capabilities, and passes what it does not know to
 * AudioEffect::dispatcher, so a case added here hides the base's case for the same opcode. Its
 * queries to the host go through askHost, whose 0 in the absence of a callback becomes false, null
 * or 0.
 */
#include "platform/vst/audio_effect_x.h"

intptr_t AudioEffectX::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                  float opt) {
  char* const text = static_cast<char*>(ptr);
  switch (opcode) {
    case effProcessEvents:
      return processEvents(static_cast<VstEvents*>(ptr));
    case effCanBeAutomated:
      return 1;
    case effGetProgramNameIndexed:
      // The category travels in value and the program number in index.
      return text && getProgramNameIndexed(static_cast<int32_t>(value), index, text);
    case effGetEffectName:
      return text && getEffectName(text);
    case effGetVendorString:
      return text && getVendorString(text);
    case effGetProductString:
      return text && getProductString(text);
    case effGetVendorVersion:
      return getVendorVersion();
    case effCanDo:
      return text ? canDo(text) : 0;
    case effGetVstVersion:
      return kVstVersion;
    default:
      return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
  }
}

void AudioEffectX::resume() {
  // Only an exact 1 counts as yes; -1 would pass a plain truth test.
  if (hasFlag(effFlagsIsSynth) || canDo(kCanReceiveMidi) == 1) wantEvents(1);
}

void AudioEffectX::wantEvents(int32_t filter) { askHost(audioMasterWantMidi, 0, filter); }

const VstTimeInfo* AudioEffectX::getTimeInfo(int32_t filter) {
  return reinterpret_cast<const VstTimeInfo*>(askHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::sendVstEventsToHost(VstEvents* events) {
  return askHost(audioMasterProcessEvents, 0, 0, events) == 1;
}

bool AudioEffectX::updateDisplay() { return askHost(audioMasterUpdateDisplay) != 0; }

bool AudioEffectX::getHostVendorString(char* text) {
  return askHost(audioMasterGetVendorString, 0, 0, text) != 0;
}

bool AudioEffectX::getHostProductString(char* text) {
  return askHost(audioMasterGetProductString, 0, 0, text) != 0;
}

int32_t AudioEffectX::getHostVendorVersion() {
  return static_cast<int32_t>(askHost(audioMasterGetVendorVersion));
}

int32_t AudioEffectX::getHostLanguage() {
  return static_cast<int32_t>(askHost(audioMasterGetLanguage));
}
