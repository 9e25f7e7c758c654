// Each event holds a reference to whatever it still needs after calling a view.

#include "platform/kit/frame.h"

#include "platform/kit/draw_context.h"

void CFrame::close() {
  // The window goes first, so that no event arrives while the views are being let go.
  window_.reset();
  pressedView_.reset();
  focusView_.reset();
  // A view can outlive the frame if somebody else holds it, so it must not keep a pointer back.
  for (const TCounted<CView>& view : views_) view->frame_ = nullptr;
  views_.clear();
}

void CFrame::addView(CView* view) {
  views_.emplace_back(view);
  view->frame_ = this;
  invalidRect(view->rect_);
}

void CFrame::invalidRect(const CRect& rect) {
  if (window_) window_->invalidate(rect);
}

void CFrame::idle() {
  if (window_) window_->update();
}

bool CFrame::onKeyDown(const VstKeyCode& key) {
  const TCounted<CView> view = focusView_;
  return view && view->onKeyDown(key) == kEventHandled;
}

bool CFrame::onKeyUp(const VstKeyCode& key) {
  const TCounted<CView> view = focusView_;
  return view && view->onKeyUp(key) == kEventHandled;
}

void CFrame::onPaint(CSurface& surface) {
  const TCounted self(this);
  CDrawContext context(surface);
  // Goes by index and reads the size anew, because a view that closes the frame while drawing
  // empties the list.
  for (size_t i = 0; i < views_.size(); ++i) TCounted(views_[i])->draw(context);
}

void CFrame::onPress(CPoint where, int32_t buttons) {
  const TCounted self(this);
  const TCounted<CView> view = mouseTarget(where);
  // A view may close the frame while handling the press; storing it then would bring back a
  // reference that close() had dropped.
  if (view && view->onMouseDown(where, buttons) == kEventHandled && isOpen()) pressedView_ = view;
}

void CFrame::onRelease(CPoint where, int32_t buttons) {
  const TCounted<CView> view = mouseTarget(where);
  // Cleared after the target is found, which depends on it, and before the view is called, since
  // the frame may be gone afterwards.
  pressedView_.reset();
  if (view) view->onMouseUp(where, buttons);
}

void CFrame::onMove(CPoint where, int32_t buttons) {
  if (const TCounted<CView> view = mouseTarget(where)) view->onMouseMoved(where, buttons);
}

TCounted<CView> CFrame::mouseTarget(CPoint where) const {
  // A pressed view keeps getting the mouse, even outside its rectangle, until the release.
  if (pressedView_) return pressedView_;
  // Backwards, so that the topmost of overlapping views is found first.
  for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
    if ((*view)->rect_.contains(where)) return *view;
  }
  return {};
}
