#pragma once

// With a null wrapper each of these does nothing and answers false. User-interface thread.

#include <cstdint>

class CVeST;

// Gives the wrapper an editor, which the host is offered from then on. False when it has one
// already, or when a side is not from 1 to 32767 pixels.
bool VeST_CreateEditor(CVeST* wrapper, int32_t width, int32_t height);

// False, with the outputs untouched, when there is no editor.
bool VeST_GetEditorSize(CVeST* wrapper, int32_t* width, int32_t* height);

// Has the whole view repainted. False while no editor is open.
bool VeST_Redraw(CVeST* wrapper);
