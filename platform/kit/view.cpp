/*
 * Forwards a repaint request to the frame, whose full definition this needs.
 */
#include "platform/kit/view.h"

#include "platform/kit/frame.h"

void CView::invalidRect(const CRect& rect) {
  if (frame_) frame_->invalidRect(rect);
}
