#include "platform/kit/gui_editor.h"

#include <utility>

void AEffGUIEditor::close() {
  if (const TCounted<CFrame> frame = std::move(frame_)) frame->close();
}

// A draw may call the host, and the host may answer with another idle.
void AEffGUIEditor::idle() {
  if (!frame_ || idling_) return;
  idling_ = true;
  frame_->idle();
  idling_ = false;
}
