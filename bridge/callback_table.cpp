/*
 * Connects the wrapper's operations to the bridge's functions: whatever the wrapper is asked
 * through a slot ends in the function stored here.
 */
#include "bridge/callback_table.h"

#include "bridge/audio_callbacks.h"
#include "bridge/effect_callbacks.h"
#include "bridge/parameter_callbacks.h"
#include "editor/editor_callbacks.h"

// VSTPluginMain passes a table with indeterminate contents, so the reset to null pointers has to
// come first. A slot without a line below then reads as unsupported and not as a stray address.
void FillVeSTCallbacks(TVeSTCallbacks* table) {
  *table = {};
  table->OnCreate = BridgeOnCreate;
  table->OnDestroy = BridgeOnDestroy;
  table->OnOpen = BridgeOnOpen;
  table->OnSuspend = BridgeOnSuspend;
  table->OnResume = BridgeOnResume;
  table->OnEditorIdle = BridgeOnEditorIdle;
  table->OnClose = BridgeOnClose;
  table->GetVendorVersion = BridgeGetVendorVersion;
  table->GetVendorString = BridgeGetVendorString;
  table->GetProductString = BridgeGetProductString;
  table->GetEffectName = BridgeGetEffectName;
  table->GetProgramName = BridgeGetProgramName;
  table->SetProgramName = BridgeSetProgramName;
  table->GetProgramNameIndexed = BridgeGetProgramNameIndexed;
  table->GetParameter = BridgeGetParameter;
  table->SetParameter = BridgeSetParameter;
  table->GetParameterName = BridgeGetParameterName;
  table->GetParameterLabel = BridgeGetParameterLabel;
  table->GetParameterDisplay = BridgeGetParameterDisplay;
  table->ProcessReplacing = BridgeProcessReplacing;
  table->ProcessDoubleReplacing = BridgeProcessDoubleReplacing;
  table->GetChunk = BridgeGetChunk;
  table->SetChunk = BridgeSetChunk;
}
