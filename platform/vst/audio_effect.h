#pragma once

#include <cstdint>
#include <memory>

#include "platform/os/shared.h"
#include "platform/vst/abi.h"
#include "platform/vst/effect_editor.h"

// Owns the record that the host holds, and turns the host's calls on it into virtual calls.
// No exception gets back to the host, and no override is handed a null text.
// The host's effClose deletes the object.
class AudioEffect {
 public:
  AudioEffect(audioMasterCallback host, int32_t numPrograms, int32_t numParams);
  AudioEffect(const AudioEffect&) = delete;
  AudioEffect& operator=(const AudioEffect&) = delete;
  virtual ~AudioEffect();

  virtual intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);

  // What the host asks of a plug-in.
  virtual void open() = 0;
  virtual void close() = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  virtual void processReplacing(float** inputs, float** outputs, int32_t frames) = 0;
  virtual void processDoubleReplacing(double** inputs, double** outputs, int32_t frames) = 0;
  virtual void setParameter(int32_t index, float value) = 0;
  virtual float getParameter(int32_t index) = 0;
  virtual void setProgramName(char* name) = 0;
  virtual void getProgramName(char* name) = 0;
  virtual void getParameterLabel(int32_t index, char* label) = 0;
  virtual void getParameterDisplay(int32_t index, char* text) = 0;
  virtual void getParameterName(int32_t index, char* text) = 0;
  virtual int32_t getChunk(void** data, bool isPreset) = 0;
  virtual int32_t setChunk(void* data, int32_t bytes, bool isPreset) = 0;

  // What a plug-in declares in its record. The host is not told; it sees it when it next looks.
  virtual AEffect* getAeffect() { return &record_; }
  virtual void setNumInputs(int32_t count) { record_.numInputs = count; }
  virtual void setNumOutputs(int32_t count) { record_.numOutputs = count; }
  virtual void setUniqueID(int32_t id) { record_.uniqueID = id; }
  virtual void setInitialDelay(int32_t samples) { record_.initialDelay = samples; }
  virtual void programsAreChunks(bool on) { setFlag(effFlagsProgramChunks, on); }
  void canProcessReplacing(bool on) { setFlag(effFlagsCanReplacing, on); }
  void canDoubleReplacing(bool on) { setFlag(effFlagsCanDoubleReplacing, on); }
  void setEditor(std::unique_ptr<AEffEditor> editor);
  AEffEditor* getEditor() { return editor_.get(); }

  // What the host has said.
  virtual float getSampleRate() { return sampleRate_; }
  virtual int32_t getBlockSize() { return blockSize_; }

  // What a plug-in asks of its host.
  virtual void setParameterAutomated(int32_t index, float value);
  virtual int32_t getMasterVersion();
  virtual int32_t getCurrentUniqueId();
  virtual void masterIdle();

 protected:
  void setFlag(TEffectFlag flag, bool on);
  bool hasFlag(TEffectFlag flag) const { return (record_.flags & flag) != 0; }

  // Answers 0 when there is no host callback.
  intptr_t askHost(THostOpcode opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                   float opt = 0.0f);

 private:
  intptr_t dispatchToEditor(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);

  AEffect record_{};
  audioMasterCallback host_;
  std::unique_ptr<AEffEditor> editor_;
  TShared<float> sampleRate_ = 44100.0f;
  TShared<int32_t> blockSize_ = 1024;
  TShared<int32_t> program_;
};
