/*
 * Receives the host's virtual calls and forwards nearly all of them through Call to the matching
 * slot of the callback table, with the wrapper as the first argument. The slots' lifetime is
 * framed by VeST_Create, which runs OnCreate once construction is complete, and by the destructor,
 * which ends with OnDestroy.
 */
#include "bridge/vest.h"

#include <new>
#include <string_view>

CVeST* VeST_Create(TTarn* effect, const TVeSTCallbacks* table, audioMasterCallback host,
                   int32_t numPrograms, int32_t numParams) {
  // The host is asked before anything is allocated, and with a null record because no plug-in
  // exists yet.
  if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0) return nullptr;
  // On failure nothing is constructed, so no destructor runs OnDestroy and the effect is not
  // deleted.
  CVeST* const wrapper = new (std::nothrow) CVeST(effect, *table, host, numPrograms, numParams);
  if (!wrapper) return nullptr;
  wrapper->canProcessReplacing(true);
  wrapper->canDoubleReplacing(true);
  // Comes last, so the slot meets a complete wrapper with both processing flags set.
  wrapper->Call(wrapper->Callbacks.OnCreate);
  return wrapper;
}

AEffect* VeST_GetAeffect(CVeST* wrapper) { return wrapper ? wrapper->getAeffect() : nullptr; }

CVeST::CVeST(TTarn* effect, const TVeSTCallbacks& table, audioMasterCallback host,
             int32_t numPrograms, int32_t numParams)
    : AudioEffectX(host, numPrograms, numParams), Effect(effect), Callbacks(table) {}

CVeST::~CVeST() {
  // Members are destroyed only after this body, so without this line the fonts would outlast
  // OnDestroy. That slot deletes the effect, so nothing after it may use Effect.
  FontCache.clear();
  Call(Callbacks.OnDestroy);
}

void CVeST::open() { Call(Callbacks.OnOpen); }

void CVeST::close() { Call(Callbacks.OnClose); }

void CVeST::suspend() { Call(Callbacks.OnSuspend); }

void CVeST::resume() {
  // The base class resumes before the slot runs. Open, close and suspend go to their slots alone.
  AudioEffectX::resume();
  Call(Callbacks.OnResume);
}

void CVeST::processReplacing(float** inputs, float** outputs, int32_t frames) {
  Call(Callbacks.ProcessReplacing, inputs, outputs, frames);
}

void CVeST::processDoubleReplacing(double** inputs, double** outputs, int32_t frames) {
  Call(Callbacks.ProcessDoubleReplacing, inputs, outputs, frames);
}

// Call deduces the parameter types from the slot alone, so the arguments convert to whatever types
// the slot declares.
void CVeST::setParameter(int32_t index, float value) { Call(Callbacks.SetParameter, index, value); }

float CVeST::getParameter(int32_t index) {
  return static_cast<float>(Call(Callbacks.GetParameter, index));
}

void CVeST::setProgramName(char* name) { Call(Callbacks.SetProgramName, name); }

void CVeST::getProgramName(char* name) { Call(Callbacks.GetProgramName, name); }

void CVeST::getParameterLabel(int32_t index, char* label) {
  Call(Callbacks.GetParameterLabel, index, label);
}

void CVeST::getParameterDisplay(int32_t index, char* text) {
  Call(Callbacks.GetParameterDisplay, index, text);
}

void CVeST::getParameterName(int32_t index, char* text) {
  Call(Callbacks.GetParameterName, index, text);
}

int32_t CVeST::getChunk(void** data, bool isPreset) {
  // With an empty slot the host is told 0 bytes, and data is not written.
  return Call(Callbacks.GetChunk, data, isPreset);
}

int32_t CVeST::setChunk(void* data, int32_t bytes, bool isPreset) {
  return Call(Callbacks.SetChunk, data, bytes, isPreset);
}

bool CVeST::getProgramNameIndexed(int32_t category, int32_t index, char* text) {
  return Call(Callbacks.GetProgramNameIndexed, category, index, text);
}

bool CVeST::getEffectName(char* name) { return Call(Callbacks.GetEffectName, name); }

bool CVeST::getVendorString(char* text) { return Call(Callbacks.GetVendorString, text); }

bool CVeST::getProductString(char* text) { return Call(Callbacks.GetProductString, text); }

int32_t CVeST::getVendorVersion() { return Call(Callbacks.GetVendorVersion); }

int32_t CVeST::canDo(const char* text) {
  // Compares the characters, not the pointers. In VST, 1 means yes and -1 means no, so every other
  // question gets a definite no rather than the 0 of "don't know".
  return std::string_view(text) == kCanReceiveMidi ? 1 : -1;
}
