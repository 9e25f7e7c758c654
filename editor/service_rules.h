#pragma once

// What the drawing services and the bitmap services share.

#include <cstdint>

#include "bridge/if_present.h"
#include "bridge/vest.h"
#include "platform/kit/draw_context.h"

// Runs the action on the context of the draw in progress, if there is one.
template <class Action>
auto WhileDrawing(CVeST* wrapper, Action action) {
  return IfPresent(wrapper ? wrapper->DrawContext : nullptr, action);
}

// Takes the low byte of each.
inline CColor PackColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue),
          static_cast<uint8_t>(alpha)};
}

inline void UnpackColor(CColor color, int32_t* red, int32_t* green, int32_t* blue, int32_t* alpha) {
  *red = color.red;
  *green = color.green;
  *blue = color.blue;
  *alpha = color.alpha;
}
