/*
 * Turns the view's draws, mouse events and keys into calls on the callback table. During a draw it
 * also lends the context to the wrapper, where WhileDrawing looks for it.
 */
#include "editor/vest_view.h"

#include "bridge/vest.h"

namespace {

// The context ends with the draw, so not even an exception may leave it parked.
class CParkedContext {
 public:
  CParkedContext(CVeST& wrapper, CDrawContext& context) : Wrapper(wrapper) {
    Wrapper.DrawContext = &context;
  }
  // Resets to null rather than to an earlier context, so draws on one wrapper must not nest.
  ~CParkedContext() { Wrapper.DrawContext = nullptr; }

 private:
  CVeST& Wrapper;
};

}  // namespace

void CVeSTView::draw(CDrawContext& context) {
  // OnDraw is called directly rather than through Call, so an empty slot has to be caught here.
  if (!VeST->Callbacks.OnDraw) return;
  // Needs its name: an unnamed temporary would end with this statement, before OnDraw runs.
  const CParkedContext parked(*VeST, context);
  VeST->Callbacks.OnDraw(VeST, ViewRect.width(), ViewRect.height());
}

int32_t CVeSTView::onMouseDown(CPoint where, int32_t buttons) {
  VeST->Call(VeST->Callbacks.OnMouseDown, where.x, where.y, buttons);
  return kEventHandled;
}

int32_t CVeSTView::onMouseUp(CPoint where, int32_t buttons) {
  VeST->Call(VeST->Callbacks.OnMouseUp, where.x, where.y, buttons);
  return kEventHandled;
}

int32_t CVeSTView::onMouseMoved(CPoint where, int32_t buttons) {
  VeST->Call(VeST->Callbacks.OnMouseMove, where.x, where.y, buttons);
  return kEventHandled;
}

int32_t CVeSTView::onKeyDown(const VstKeyCode& key) {
  // The modifier goes before the virtual key, and onKeyUp keeps the same order.
  VeST->Call(VeST->Callbacks.OnKeyDown, key.character, key.modifier, key.virt);
  return kEventHandled;
}

int32_t CVeSTView::onKeyUp(const VstKeyCode& key) {
  VeST->Call(VeST->Callbacks.OnKeyUp, key.character, key.modifier, key.virt);
  return kEventHandled;
}
