/*
 * Connects the editor's events to the effect. The mouse handlers only record position, buttons and
 * refresh rate in it, and run none of its code; that is left to the draw and idle callbacks.
 */
#include "editor/editor_callbacks.h"

#include <utility>

#include "bridge/host_services.h"
#include "platform/kit/types.h"
#include "runtime/tarn.h"

namespace {

// Other bits are dropped, so a double click counts as a plain press.
int32_t MouseCapOf(int32_t buttons) {
  // Pairs each toolkit flag with its bit in the effect's mask. Left button with Shift gives 1 + 8
  // = 9.
  constexpr std::pair<CButton, int32_t> kBits[] = {{kLeftButton, 1}, {kRightButton, 2},
                                                   {kControlKey, 4}, {kShiftKey, 8},
                                                   {kAltKey, 16},    {kMiddleButton, 64}};
  int32_t cap = 0;
  for (const auto& [button, bit] : kBits) cap |= buttons & button ? bit : 0;
  return cap;
}

void FollowMouse(TTarn& effect, double x, double y) {
  effect.MouseX = x;
  effect.MouseY = y;
  // Only ever raises the rate: 10 becomes 30, while 60 stays.
  if (kMouseGfxRate > effect.GfxRate) effect.GfxRate = kMouseGfxRate;
}

}  // namespace

void BridgeOnEditorIdle(CVeST* wrapper) { VeST_GetEffect(wrapper)->IdleRefresh(); }

void BridgeOnDraw(CVeST* wrapper, double /*width*/, double /*height*/) {
  // Runs while the view has its context parked, which is what lets the drawing services work from
  // the graphics section.
  VeST_GetEffect(wrapper)->RunGraphics();
}

void BridgeOnMouseDown(CVeST* wrapper, double x, double y, int32_t buttons) {
  TTarn& effect = *VeST_GetEffect(wrapper);
  // Modifier keys are sampled at the press only, since moves leave the mask alone.
  effect.MouseCap = MouseCapOf(buttons);
  FollowMouse(effect, x, y);
}

void BridgeOnMouseUp(CVeST* wrapper, double x, double y, int32_t /*buttons*/) {
  TTarn& effect = *VeST_GetEffect(wrapper);
  // Any release clears the whole mask, modifiers included.
  effect.MouseCap = 0.0;
  FollowMouse(effect, x, y);
}

void BridgeOnMouseMove(CVeST* wrapper, double x, double y, int32_t /*buttons*/) {
  FollowMouse(*VeST_GetEffect(wrapper), x, y);
}
