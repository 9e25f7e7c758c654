#pragma once

// The callbacks for the editor's slots. User-interface thread.

#include <cstdint>

class CVeST;

// Any mouse event raises the effect's refresh rate to this, if it is lower.
inline constexpr double kMouseGfxRate = 30.0;

void BridgeOnEditorIdle(CVeST* wrapper);
void BridgeOnDraw(CVeST* wrapper, double width, double height);
void BridgeOnMouseDown(CVeST* wrapper, double x, double y, int32_t buttons);
void BridgeOnMouseUp(CVeST* wrapper, double x, double y, int32_t buttons);
void BridgeOnMouseMove(CVeST* wrapper, double x, double y, int32_t buttons);
