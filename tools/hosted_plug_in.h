#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/vst/abi.h"

// One instance of a stereo plug-in, loaded, opened and resumed by the least that a host can be.
class CHostedPlugIn {
 public:
  // Throws when the library is not a plug-in that will run.
  CHostedPlugIn(const std::string& path, float sampleRate, int32_t blockSize) {
    SetErrorMode(SEM_FAILCRITICALERRORS);  // An error, not a dialogue box.
    const HMODULE library = LoadLibraryA(path.c_str());
    const auto entry = library ? GetProcAddress(library, "VSTPluginMain") : nullptr;
    if (entry) Record = reinterpret_cast<TEntry>(reinterpret_cast<void*>(entry))(AnswerPlugIn);
    if (!Record) throw std::runtime_error("cannot load the plug-in " + path);

    Dispatch(effOpen);
    Dispatch(effSetSampleRate, 0, sampleRate);
    Dispatch(effSetBlockSize, blockSize);
    Dispatch(effMainsChanged, 1);
  }
  CHostedPlugIn(const CHostedPlugIn&) = delete;
  ~CHostedPlugIn() {
    Dispatch(effMainsChanged, 0);
    Dispatch(effClose);
  }

  void SetParameter(int32_t index, float value) { Record->setParameter(Record, index, value); }
  void Process(float** inputs, float** outputs, int32_t frames) {
    Record->processReplacing(Record, inputs, outputs, frames);
  }
  void Process(double** inputs, double** outputs, int32_t frames) {
    Record->processDoubleReplacing(Record, inputs, outputs, frames);
  }

 private:
  using TEntry = AEffect* (*)(audioMasterCallback);

  static intptr_t AnswerPlugIn(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == audioMasterVersion ? kVstVersion : 0;
  }
  void Dispatch(TEffectOpcode opcode, intptr_t value = 0, float opt = 0.0f) {
    Record->dispatcher(Record, opcode, 0, value, nullptr, opt);
  }

  AEffect* Record = nullptr;
};
