#pragma once

// The callbacks for an instance's life, its names and its state.

#include <cstdint>

class CVeST;

// Declares the effect's channels, identifier and chunks in the effect record.
void BridgeOnCreate(CVeST* wrapper);
void BridgeOnDestroy(CVeST* wrapper);
void BridgeOnOpen(CVeST* wrapper);
void BridgeOnSuspend(CVeST* wrapper);
void BridgeOnResume(CVeST* wrapper);
void BridgeOnClose(CVeST* wrapper);

int32_t BridgeGetVendorVersion(CVeST* wrapper);
bool BridgeGetVendorString(CVeST* wrapper, char* text);
bool BridgeGetProductString(CVeST* wrapper, char* text);
bool BridgeGetEffectName(CVeST* wrapper, char* name);
void BridgeGetProgramName(CVeST* wrapper, char* name);
void BridgeSetProgramName(CVeST* wrapper, const char* name);
// Names by index are not offered: answers false and leaves the text alone.
bool BridgeGetProgramNameIndexed(CVeST* wrapper, int32_t category, int32_t index, char* text);

int32_t BridgeGetChunk(CVeST* wrapper, void** data, bool isPreset);
int32_t BridgeSetChunk(CVeST* wrapper, void* data, int32_t bytes, bool isPreset);
