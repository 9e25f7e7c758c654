#pragma once

#include <string>
#include <utility>

#include "runtime/tarn.h"

// An effect that does nothing to the sound, and notes which of its operations run.
class TProbeEffect : public TTarn {
 public:
  TProbeEffect() {
    ChannelCount = 2;
    ++Alive;
    Notes.clear();
  }
  ~TProbeEffect() override { --Alive; }

  void RunSlider() override { Note("slider"); }
  void RunBlock() override { Note("block"); }
  void RunSample() override { Note("sample"); }
  void Reset() override { Note("reset"); }
  void Close() override { Note("close"); }
  void Suspend() override { Note("suspend"); }
  void RunInit() override { Note("init"); }
  void RunGraphics() override { Note("graphics"); }
  void RunSerialize() override { Note("serialize"); }

  // What has run, in any probe, since this was last called.
  static std::string TakeNotes() { return std::exchange(Notes, ""); }

  static inline int Alive = 0;

 private:
  static void Note(const std::string& operation) {
    Notes += (Notes.empty() ? "" : " ") + operation;
  }

  static inline std::string Notes;
};
