#pragma once

// Host parameter i is the effect's i-th slider, with 0 to 1 spanning its range; neither side's
// value is clamped. An index that names no slider reads 0, sets nothing and gives empty texts.

#include <cstdint>

class CVeST;

double BridgeGetParameter(CVeST* wrapper, int32_t index);
// Snaps to the slider's step, and runs the slider section if that changes the value.
// Any thread; never blocks.
void BridgeSetParameter(CVeST* wrapper, int32_t index, double value);
void BridgeGetParameterName(CVeST* wrapper, int32_t index, char* text);
void BridgeGetParameterLabel(CVeST* wrapper, int32_t index, char* label);
// The chosen option, or else the value in the slider's own units.
void BridgeGetParameterDisplay(CVeST* wrapper, int32_t index, char* text);
