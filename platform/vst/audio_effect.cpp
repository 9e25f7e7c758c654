/*
 * Lets a C-style host drive a C++ object through the function pointers of one record. Serve finds
 * the object through the record's object field and calls the chosen virtual method;
 * processAccumulating alone skips it. Opcodes enter at Dispatch, pass through Serve to dispatcher,
 * and go on to dispatchToEditor when dispatcher has no case for them and an editor exists.
 * Requests the other way leave through askHost with the same record. effClose has to be the host's
 * last call, because the record goes away with the object that contains it.
 */
#include "platform/vst/audio_effect.h"

#include <algorithm>
#include <type_traits>

namespace {

// The host cannot catch our exceptions, so one that gets this far ends the call with 0.
template <auto kMethod, class... Args>
auto Serve(AEffect* record, Args... args) noexcept {
  using Result = std::invoke_result_t<decltype(kMethod), AudioEffect*, Args...>;
  try {
    // A call through a pointer to member is still virtual, so this reaches the derived class's
    // override.
    return (static_cast<AudioEffect*>(record->object)->*kMethod)(args...);
  } catch (...) {
    return Result();
  }
}

intptr_t Dispatch(AEffect* record, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                  float opt) noexcept {
  const intptr_t answer = Serve<&AudioEffect::dispatcher>(record, opcode, index, value, ptr, opt);
  if (opcode != effClose) return answer;
  // Runs even if close() threw, since Serve has already turned that into 0. The record is a member
  // of the object, so neither may be touched after this line.
  delete static_cast<AudioEffect*>(record->object);
  return 1;
}

// Saturates, so that a wild number cannot wrap into a plausible one.
int32_t ToCount(intptr_t value) {
  // With a 64-bit intptr_t, 4294967297 becomes 2147483647, where a bare cast would give 1.
  return static_cast<int32_t>(std::clamp<intptr_t>(value, INT32_MIN, INT32_MAX));
}

VstKeyCode ToKeyCode(int32_t character, intptr_t virt, float modifier) {
  // NaN fails both comparisons and ends up as 0, as do -1 and 256; converting such floats straight
  // to a byte would be undefined.
  const bool fitsByte = modifier >= 0.0f && modifier <= UINT8_MAX;
  return {.character = character,
          .virt = static_cast<uint8_t>(virt),
          .modifier = static_cast<uint8_t>(fitsByte ? modifier : 0.0f)};
}

}  // namespace

AudioEffect::AudioEffect(audioMasterCallback host, int32_t numPrograms, int32_t numParams)
    : host_(host) {
  record_.magic = kEffectMagic;
  record_.dispatcher = Dispatch;
  // Obsolete, but old hosts call it without looking.
  record_.processAccumulating = [](AEffect*, float**, float**, int32_t) {};
  record_.setParameter = Serve<&AudioEffect::setParameter, int32_t, float>;
  record_.getParameter = Serve<&AudioEffect::getParameter, int32_t>;
  record_.numPrograms = numPrograms;
  record_.numParams = numParams;
  record_.numInputs = 1;
  record_.numOutputs = 2;
  record_.ioRatio = 1.0f;
  // Serve casts this pointer back to AudioEffect*, so it has to be stored as that type, and the
  // object must stay at this address.
  record_.object = this;
  record_.version = 1;
  record_.processReplacing = Serve<&AudioEffect::processReplacing, float**, float**, int32_t>;
  record_.processDoubleReplacing =
      Serve<&AudioEffect::processDoubleReplacing, double**, double**, int32_t>;
}

// Taking a window down can set the host calling; by then it must find no editor to call.
AudioEffect::~AudioEffect() { editor_.reset(); }

intptr_t AudioEffect::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                 float opt) {
  char* const text = static_cast<char*>(ptr);
  switch (opcode) {
    case effOpen:
      open();
      return 0;
    case effClose:
      close();
      return 0;
    case effSetProgram:
      // A number outside 0 to numPrograms - 1 is ignored, and the current program stays.
      if (value >= 0 && value < record_.numPrograms) program_ = ToCount(value);
      return 0;
    case effGetProgram:
      return program_;
    case effSetProgramName:
      if (text) setProgramName(text);
      return 0;
    case effGetProgramName:
      if (text) getProgramName(text);
      return 0;
    case effGetParamLabel:
      if (text) getParameterLabel(index, text);
      return 0;
    case effGetParamDisplay:
      if (text) getParameterDisplay(index, text);
      return 0;
    case effGetParamName:
      if (text) getParameterName(index, text);
      return 0;
    case effSetSampleRate:
      sampleRate_ = opt;
      return 0;
    case effSetBlockSize:
      blockSize_ = ToCount(value);
      return 0;
    case effMainsChanged:
      value == 0 ? suspend() : resume();
      return 0;
    case effIdentify:
      return kEffectIdentity;
    case effGetChunk:
      return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
      return setChunk(ptr, ToCount(value), index != 0);
    default:
      // This check is what lets dispatchToEditor use editor_ without testing it.
      return editor_ ? dispatchToEditor(opcode, index, value, ptr, opt) : 0;
  }
}

intptr_t AudioEffect::dispatchToEditor(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                       float opt) {
  switch (opcode) {
    case effEditGetRect:
      // The host passes the address of its own ERect pointer, to be filled in here.
      if (ptr) *static_cast<ERect**>(ptr) = editor_->getRect();
      return ptr != nullptr;
    case effEditOpen:
      return editor_->open(ptr);
    case effEditClose:
      editor_->close();
      return 0;
    case effEditIdle:
      editor_->idle();
      return 0;
    case effEditKeyDown:
      // A key arrives spread over the general arguments: character in index, virtual key in value,
      // modifiers in opt.
      return editor_->onKeyDown(ToKeyCode(index, value, opt));
    case effEditKeyUp:
      return editor_->onKeyUp(ToKeyCode(index, value, opt));
    default:
      return 0;
  }
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> editor) {
  editor_ = std::move(editor);
  setFlag(effFlagsHasEditor, editor_ != nullptr);
}

void AudioEffect::setParameterAutomated(int32_t index, float value) {
  setParameter(index, value);
  // Comes after setParameter, so a host that calls back for the parameter during this request
  // finds the change already applied.
  askHost(audioMasterAutomate, index, 0, nullptr, value);
}

int32_t AudioEffect::getMasterVersion() {
  const auto version = static_cast<int32_t>(askHost(audioMasterVersion));
  // 0 comes from a missing callback or a host that does not answer, and either counts as version
  // 1.
  return version != 0 ? version : 1;
}

int32_t AudioEffect::getCurrentUniqueId() {
  return static_cast<int32_t>(askHost(audioMasterCurrentId));
}

void AudioEffect::masterIdle() { askHost(audioMasterIdle); }

void AudioEffect::setFlag(TEffectFlag flag, bool on) {
  record_.flags = on ? record_.flags | flag : record_.flags & ~flag;
}

intptr_t AudioEffect::askHost(THostOpcode opcode, int32_t index, intptr_t value, void* ptr,
                              float opt) {
  return host_ ? host_(&record_, opcode, index, value, ptr, opt) : 0;
}
