#pragma once

#include <cstdint>

#include "platform/kit/base_object.h"
#include "platform/kit/types.h"
#include "platform/vst/abi.h"

class CDrawContext;
class CFrame;

// What a view answers to an event that it has used.
inline constexpr int32_t kEventHandled = 1;

// A rectangle of a frame that draws itself and takes input.
class CView : public CBaseObject {
 public:
  explicit CView(const CRect& rect) : rect_(rect) {}

  virtual void draw(CDrawContext& context) = 0;
  // A view that handles a press gets its moves and its release, wherever they happen.
  virtual int32_t onMouseDown(CPoint where, int32_t buttons) = 0;
  virtual int32_t onMouseUp(CPoint where, int32_t buttons) = 0;
  virtual int32_t onMouseMoved(CPoint where, int32_t buttons) = 0;
  // Only while the view has the frame's keyboard focus.
  virtual int32_t onKeyDown(const VstKeyCode& key) = 0;
  virtual int32_t onKeyUp(const VstKeyCode& key) = 0;

  // Has the rectangle repainted; does nothing while the view is in no frame.
  void invalidRect(const CRect& rect);

 private:
  friend class CFrame;

  const CRect rect_;
  CFrame* frame_ = nullptr;
};
