#pragma once

// Each runs the effect's block section once, then its per-sample section once a frame. Inputs and
// outputs may be the same buffers. Audio thread; nothing is allocated and nothing blocks.
//
// Each takes its channel count from the first instance that it serves, for the whole process.

#include <cstdint>

class CVeST;

void BridgeProcessReplacing(CVeST* wrapper, float** inputs, float** outputs, int32_t frames);
void BridgeProcessDoubleReplacing(CVeST* wrapper, double** inputs, double** outputs,
                                  int32_t frames);
