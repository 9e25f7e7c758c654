#pragma once

#include <cstdint>

#include "editor/vest_view.h"
#include "platform/kit/gui_editor.h"

// While open, a frame inside the host's window, which one view fills.
class CVeSTEditor : public AEffGUIEditor {
 public:
  CVeSTEditor(CVeST* wrapper, int16_t width, int16_t height);

  // Replaces a frame that is still open. False when the system gives us no window.
  bool open(void* parentWindow) override;
  void close() override;
  void idle() override;

  CVeST* const VeST;
  CVeSTView* View = nullptr;  // The frame's; null while there is none.
  const int32_t Width;
  const int32_t Height;
};
