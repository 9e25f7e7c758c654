/*
 * Answers an effect's questions about its wrapper and host by calling the matching method of
 * CVeST. The services go through IfPresent, directly or by way of WithTimeInfo, so the null check
 * lives in one place. The lambda's return type decides the answer: one that returns nothing makes
 * the service answer true once it has run.
 */
#include "bridge/host_services.h"

#include "bridge/if_present.h"
#include "bridge/vest.h"

namespace {

// Fields are read whether or not the host marked them valid.
template <class Action>
auto WithTimeInfo(CVeST* wrapper, int32_t filter, Action action) {
  // Two things may be missing, the wrapper and the host's time information. Both end as a null
  // pointer here, so the action runs only on a real record.
  return IfPresent(wrapper ? wrapper->getTimeInfo(filter) : nullptr, action);
}

// The flag serves twice, as the filter of the request and as the bit tested in the reply. Other
// bits don't matter: with kVstTransportPlaying and kVstTempoValid set, playing is true and
// recording false.
bool HasTransportFlag(CVeST* wrapper, TTimeFlag flag) {
  return WithTimeInfo(wrapper, flag,
                      [&](const VstTimeInfo& time) { return (time.flags & flag) != 0; });
}

}  // namespace

// The pointer is lent: the effect belongs to the wrapper until BridgeOnDestroy deletes it.
TTarn* VeST_GetEffect(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.Effect; });
}

int32_t VeST_GetNumInputs(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getAeffect()->numInputs; });
}

int32_t VeST_GetNumOutputs(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getAeffect()->numOutputs; });
}

// True means only that there was a wrapper, as the lambda gives no answer of its own. The setters
// down to VeST_SetIsSynth work alike.
bool VeST_SetNumInputs(CVeST* wrapper, int32_t count) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.setNumInputs(count); });
}

bool VeST_SetNumOutputs(CVeST* wrapper, int32_t count) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.setNumOutputs(count); });
}

bool VeST_SetUniqueId(CVeST* wrapper, int32_t id) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.setUniqueID(id); });
}

bool VeST_ProgramsAreChunks(CVeST* wrapper, bool on) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.programsAreChunks(on); });
}

bool VeST_SetInitialDelay(CVeST* wrapper, int32_t samples) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.setInitialDelay(samples); });
}

bool VeST_SetIsSynth(CVeST* wrapper, bool on) {
  return IfPresent(wrapper, [&](CVeST& vest) { vest.isSynth(on); });
}

float VeST_GetSampleRate(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getSampleRate(); });
}

int32_t VeST_GetBlockSize(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getBlockSize(); });
}

double VeST_GetTempo(CVeST* wrapper) {
  return WithTimeInfo(wrapper, kVstTempoValid, [](const VstTimeInfo& time) { return time.tempo; });
}

double VeST_GetPpqPos(CVeST* wrapper) {
  return WithTimeInfo(wrapper, kVstPpqPosValid,
                      [](const VstTimeInfo& time) { return time.ppqPos; });
}

double VeST_GetBarStartPos(CVeST* wrapper) {
  return WithTimeInfo(wrapper, kVstBarsValid,
                      [](const VstTimeInfo& time) { return time.barStartPos; });
}

bool VeST_IsPlaying(CVeST* wrapper) { return HasTransportFlag(wrapper, kVstTransportPlaying); }

bool VeST_IsRecording(CVeST* wrapper) { return HasTransportFlag(wrapper, kVstTransportRecording); }

bool VeST_GetTimeSignature(CVeST* wrapper, double* tempo, double* numerator, double* denominator) {
  // True as soon as the host gives time information, since the lambda returns nothing. The
  // integers of the signature widen to double, so 6/8 comes out as 6.0 and 8.0.
  return WithTimeInfo(wrapper, kVstTempoValid | kVstTimeSigValid, [&](const VstTimeInfo& time) {
    if (tempo) *tempo = time.tempo;
    if (numerator) *numerator = time.timeSigNumerator;
    if (denominator) *denominator = time.timeSigDenominator;
  });
}

// VST parameters are floats, so the value is narrowed on its way: 0.1 becomes about 0.10000000149.
bool VeST_SetParameterAutomated(CVeST* wrapper, int32_t index, double value) {
  return IfPresent(
      wrapper, [&](CVeST& vest) { vest.setParameterAutomated(index, static_cast<float>(value)); });
}

// Passes on the wrapper's own answer, unlike VeST_MasterIdle, which is true whenever there is a
// wrapper.
bool VeST_UpdateDisplay(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.updateDisplay(); });
}

bool VeST_MasterIdle(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { vest.masterIdle(); });
}

int32_t VeST_GetHostLanguage(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getHostLanguage(); });
}

bool VeST_GetHostProductString(CVeST* wrapper, char* text) {
  return IfPresent(wrapper, [&](CVeST& vest) { return vest.getHostProductString(text); });
}

bool VeST_GetHostVendorString(CVeST* wrapper, char* text) {
  return IfPresent(wrapper, [&](CVeST& vest) { return vest.getHostVendorString(text); });
}

int32_t VeST_GetHostVendorVersion(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getHostVendorVersion(); });
}

int32_t VeST_GetMasterVersion(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getMasterVersion(); });
}

int32_t VeST_GetCurrentUniqueId(CVeST* wrapper) {
  return IfPresent(wrapper, [](CVeST& vest) { return vest.getCurrentUniqueId(); });
}
