#pragma once

#include "platform/vst/abi.h"

// A plug-in's window, as the host drives it from its user-interface thread.
class AEffEditor {
 public:
  virtual ~AEffEditor() = default;

  // The host may keep the pointer for as long as the editor lives.
  virtual ERect* getRect() = 0;
  virtual bool open(void* parentWindow) = 0;
  virtual void close() = 0;
  virtual void idle() = 0;

  // True when the key was used.
  virtual bool onKeyDown(const VstKeyCode& key) = 0;
  virtual bool onKeyUp(const VstKeyCode& key) = 0;
};
