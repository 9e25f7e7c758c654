#pragma once

#include "bridge/instance.h"
#include "editor/editor_callbacks.h"
#include "editor/editor_services.h"

// An entry point that does what the product's does not: it connects the view to the effect, and
// offers the host an editor of 300 by 200.
template <class Effect>
AEffect* EntryWithEditor(audioMasterCallback host) {
  TVeSTCallbacks table;
  FillVeSTCallbacks(&table);
  table.OnDraw = BridgeOnDraw;
  table.OnMouseDown = BridgeOnMouseDown;
  table.OnMouseUp = BridgeOnMouseUp;
  table.OnMouseMove = BridgeOnMouseMove;
  CVeST* const wrapper = CreateInstance<Effect>(table, host);
  VeST_CreateEditor(wrapper, 300, 200);
  return VeST_GetAeffect(wrapper);
}
