/*
 * Builds the frame and its view when the host opens the editor, and lets go of them on close. View
 * is a plain pointer into the frame, so it must never outlast it.
 */
#include "editor/vest_editor.h"

#include "bridge/vest.h"

CVeSTEditor::CVeSTEditor(CVeST* wrapper, int16_t width, int16_t height)
    : AEffGUIEditor({.top = 0, .left = 0, .bottom = height, .right = width}),
      VeST(wrapper),
      Width(width),
      Height(height) {}

bool CVeSTEditor::open(void* parentWindow) {
  close();
  const CRect rect{0.0, 0.0, static_cast<double>(Width), static_cast<double>(Height)};
  const auto frame = TCounted<CFrame>::make(rect, parentWindow);
  // The new frame is still local, so failing here discards it and leaves the editor closed.
  if (!frame->isOpen()) return false;

  const auto view = TCounted<CVeSTView>::make(VeST, rect);
  frame->addView(view.get());
  frame_ = frame;
  View = view.get();
  return true;
}

void CVeSTEditor::close() {
  // Cleared before the base class closes the frame that keeps the view.
  View = nullptr;
  AEffGUIEditor::close();
}

void CVeSTEditor::idle() {
  if (View) VeST->Call(VeST->Callbacks.OnEditorIdle);
  AEffGUIEditor::idle();
}
