#pragma once

#include <cstdint>

#include "runtime/layers.h"

// The first value of every state chunk.
inline constexpr float kChunkMarker = -1000.0f;

// The base of every effect. The Run operations are the effect's sections, which it overrides; for
// the others the bodies here serve. Nothing is locked: each runs on the host thread that caused it.
class TTarn : public CTarnMouse {
 public:
  TTarn();
  virtual ~TTarn() = default;

  void RunBlock() override {}

  // The host opens the plug-in.
  virtual void Reset();
  virtual void Close() {}
  virtual void Suspend() {}
  virtual void Resume();

  virtual void RunInit() {}
  // Runs RunInit on the first call only. Returns the number of calls so far.
  virtual int32_t InitOnce();

  virtual void RunGraphics() {}
  // Asks for a redraw when GfxRate says that one is due.
  virtual void IdleRefresh();

  // Transfers the effect's state to or from the state stream, whichever way that is open.
  virtual void RunSerialize() {}
  // Returns the number of bytes accepted. A chunk without the marker is accepted and ignored;
  // a null one is passed over, and a negative size counts as 0.
  virtual int32_t SetChunk(const void* data, int32_t bytes, bool isPreset);
  // Returns the chunk's size, or 0 for no chunk. The chunk stays ours, and is valid until the next
  // GetChunk or SetChunk.
  virtual int32_t GetChunk(void** data, bool isPreset);

  int32_t LastRedrawTicks = 0;
  int32_t InitCount = 0;
};
