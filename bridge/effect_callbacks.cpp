/*
 * Turns the wrapper's calls about an instance's life, names and state into calls on its effect.
 * Nothing is kept here: a callback that needs the effect looks it up through the wrapper, and
 * texts go out through CopyToHost, which cuts them to the size a host provides.
 */
#include "bridge/effect_callbacks.h"

#include "bridge/host_services.h"
#include "bridge/host_text.h"
#include "runtime/tarn.h"

void BridgeOnCreate(CVeST* wrapper) {
  const TTarn& effect = *VeST_GetEffect(wrapper);
  VeST_SetNumInputs(wrapper, effect.ChannelCount);
  VeST_SetNumOutputs(wrapper, effect.ChannelCount);
  VeST_SetUniqueId(wrapper, effect.UniqueId);
  VeST_ProgramsAreChunks(wrapper, true);
}

// WrapEffect gave up its unique_ptr once the wrapper existed, so the effect is freed here. The
// wrapper must not be asked for it afterwards.
void BridgeOnDestroy(CVeST* wrapper) { delete VeST_GetEffect(wrapper); }

void BridgeOnOpen(CVeST* wrapper) { VeST_GetEffect(wrapper)->Reset(); }

void BridgeOnSuspend(CVeST* wrapper) { VeST_GetEffect(wrapper)->Suspend(); }

void BridgeOnResume(CVeST* wrapper) { VeST_GetEffect(wrapper)->Resume(); }

void BridgeOnClose(CVeST* wrapper) { VeST_GetEffect(wrapper)->Close(); }

int32_t BridgeGetVendorVersion(CVeST* wrapper) { return VeST_GetEffect(wrapper)->VendorVersion; }

bool BridgeGetVendorString(CVeST* wrapper, char* text) {
  CopyToHost(VeST_GetEffect(wrapper)->VendorString.c_str(), text, kVstMaxVendorStrLen);
  return true;
}

bool BridgeGetProductString(CVeST* wrapper, char* text) {
  CopyToHost(VeST_GetEffect(wrapper)->ProductString.c_str(), text, kVstMaxProductStrLen);
  return true;
}

bool BridgeGetEffectName(CVeST* wrapper, char* name) {
  CopyToHost(VeST_GetEffect(wrapper)->EffectName.c_str(), name, kVstMaxEffectNameLen);
  return true;
}

void BridgeGetProgramName(CVeST* wrapper, char* name) {
  CopyToHost(VeST_GetEffect(wrapper)->ProgramName.c_str(), name, kVstMaxProgNameLen);
}

// Not cut here: a name of 30 characters is handed to the effect whole, and BridgeGetProgramName
// gives back the first 23.
void BridgeSetProgramName(CVeST* wrapper, const char* name) {
  VeST_GetEffect(wrapper)->ProgramName = name;
}

bool BridgeGetProgramNameIndexed(CVeST*, int32_t, int32_t, char*) { return false; }

int32_t BridgeGetChunk(CVeST* wrapper, void** data, bool isPreset) {
  return VeST_GetEffect(wrapper)->GetChunk(data, isPreset);
}

int32_t BridgeSetChunk(CVeST* wrapper, void* data, int32_t bytes, bool isPreset) {
  return VeST_GetEffect(wrapper)->SetChunk(data, bytes, isPreset);
}
