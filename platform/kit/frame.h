#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/kit/back_end.h"
#include "platform/kit/base_object.h"
#include "platform/kit/view.h"

// A child window inside the host's, and the views in it. A view may close the frame, and drop the
// last reference to it, from inside any of its own events.
class CFrame : public CBaseObject, public CWindowListener {
 public:
  CFrame(const CRect& rect, void* parentWindow)
      : window_(OpenChildWindow(parentWindow, rect, *this)) {}
  ~CFrame() override { close(); }

  bool isOpen() const { return window_ != nullptr; }
  // Takes the window down and lets go of the views, whoever still holds the frame.
  void close();

  // The frame takes a reference of its own. Later views lie on top.
  void addView(CView* view);
  void setFocusView(CView* view) { focusView_ = TCounted(view); }

  void invalidRect(const CRect& rect);
  // Paints whatever is waiting to be painted.
  void idle();

  // True when a view used the key.
  bool onKeyDown(const VstKeyCode& key);
  bool onKeyUp(const VstKeyCode& key);

 private:
  void onPaint(CSurface& surface) override;
  void onPress(CPoint where, int32_t buttons) override;
  void onRelease(CPoint where, int32_t buttons) override;
  void onMove(CPoint where, int32_t buttons) override;

  TCounted<CView> mouseTarget(CPoint where) const;

  const TLease graphics_ = LeaseGraphics();
  std::vector<TCounted<CView>> views_;
  TCounted<CView> pressedView_;
  TCounted<CView> focusView_;
  std::unique_ptr<CWindow> window_;  // Last, because a window reports from the moment it exists.
};
