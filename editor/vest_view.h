#pragma once

#include "platform/kit/view.h"

class CVeST;

// The editor's one view. It passes everything to the view slots of the wrapper's callback table,
// and answers every event as handled, whether the slot is set or not.
class CVeSTView : public CView {
 public:
  CVeSTView(CVeST* wrapper, const CRect& rect) : CView(rect), VeST(wrapper), ViewRect(rect) {}

  // Parks the context in the wrapper while OnDraw runs, for the drawing services to find.
  void draw(CDrawContext& context) override;
  int32_t onMouseDown(CPoint where, int32_t buttons) override;
  int32_t onMouseUp(CPoint where, int32_t buttons) override;
  int32_t onMouseMoved(CPoint where, int32_t buttons) override;
  int32_t onKeyDown(const VstKeyCode& key) override;
  int32_t onKeyUp(const VstKeyCode& key) override;

  CVeST* const VeST;
  const CRect ViewRect;
};
