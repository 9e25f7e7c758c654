#pragma once

// With a null wrapper each of these does nothing and answers 0 or false.

#include <cstdint>

class CVeST;

// Takes the oldest waiting event and returns 1. With none waiting, zeroes the outputs and returns
// 0. Audio thread; never blocks.
int32_t VeST_ReceiveMidi(CVeST* wrapper, int32_t* deltaFrames, int32_t* status, int32_t* data1,
                         int32_t* data2);

// Sends the low bytes of status, data1 and data2 at once. True when the host accepts the event.
bool VeST_SendMidi(CVeST* wrapper, int32_t deltaFrames, int32_t status, int32_t data1,
                   int32_t data2);

// Hands the host the caller's own bytes, uncopied. True when the host accepts the event.
bool VeST_SendSysex(CVeST* wrapper, int32_t deltaFrames, char* data, int32_t size);
