/*
 * Creates the wrapper's editor, reports its size and requests repaints. The editor is made once
 * and then stays with the wrapper, whereas its view exists only while the editor is open, so a
 * redraw has to check for both.
 */
#include "editor/editor_services.h"

#include <memory>

#include "bridge/if_present.h"
#include "bridge/vest.h"
#include "editor/vest_editor.h"

namespace {

// VeST_CreateEditor is the only maker of editors.
CVeSTEditor* EditorOf(CVeST* wrapper) {
  // The cast is unchecked, so setting an editor of another type on the wrapper would break it.
  return wrapper ? static_cast<CVeSTEditor*>(wrapper->getEditor()) : nullptr;
}

// The host's rectangle has 16-bit sides.
bool IsValidSide(int32_t pixels) { return pixels >= 1 && pixels <= INT16_MAX; }

}  // namespace

bool VeST_CreateEditor(CVeST* wrapper, int32_t width, int32_t height) {
  // The side checks also ensure that the casts to int16_t below lose nothing.
  if (!wrapper || wrapper->getEditor() || !IsValidSide(width) || !IsValidSide(height)) return false;
  wrapper->setEditor(std::make_unique<CVeSTEditor>(wrapper, static_cast<int16_t>(width),
                                                   static_cast<int16_t>(height)));
  return true;
}

bool VeST_GetEditorSize(CVeST* wrapper, int32_t* width, int32_t* height) {
  return IfPresent(EditorOf(wrapper), [&](const CVeSTEditor& editor) {
    *width = editor.Width;
    *height = editor.Height;
  });
}

bool VeST_Redraw(CVeST* wrapper) {
  const CVeSTEditor* const editor = EditorOf(wrapper);
  return editor &&
         IfPresent(editor->View, [](CVeSTView& view) { view.invalidRect(view.ViewRect); });
}
