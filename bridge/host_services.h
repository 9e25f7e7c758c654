#pragma once

// What an effect may ask of its wrapper and its host. With a null wrapper each of these does
// nothing and answers 0, false or null. Nothing is cached: every question goes to the host anew.

#include <cstdint>

class CVeST;
class TTarn;

TTarn* VeST_GetEffect(CVeST* wrapper);

// The effect record. The host is not told of a change; it sees it when it next looks.
int32_t VeST_GetNumInputs(CVeST* wrapper);
int32_t VeST_GetNumOutputs(CVeST* wrapper);
bool VeST_SetNumInputs(CVeST* wrapper, int32_t count);
bool VeST_SetNumOutputs(CVeST* wrapper, int32_t count);
bool VeST_SetUniqueId(CVeST* wrapper, int32_t id);
bool VeST_ProgramsAreChunks(CVeST* wrapper, bool on);
bool VeST_SetInitialDelay(CVeST* wrapper, int32_t samples);
bool VeST_SetIsSynth(CVeST* wrapper, bool on);

// 44100 and 1024 until the host says otherwise.
float VeST_GetSampleRate(CVeST* wrapper);
int32_t VeST_GetBlockSize(CVeST* wrapper);

// Time and transport; 0 or false when the host has no time information.
double VeST_GetTempo(CVeST* wrapper);
double VeST_GetPpqPos(CVeST* wrapper);
double VeST_GetBarStartPos(CVeST* wrapper);
bool VeST_IsPlaying(CVeST* wrapper);
bool VeST_IsRecording(CVeST* wrapper);
// Writes the outputs that are not null, and only when it answers true.
bool VeST_GetTimeSignature(CVeST* wrapper, double* tempo, double* numerator, double* denominator);

// Sets the parameter as the host would, then tells the host.
bool VeST_SetParameterAutomated(CVeST* wrapper, int32_t index, double value);
bool VeST_UpdateDisplay(CVeST* wrapper);
bool VeST_MasterIdle(CVeST* wrapper);

// About the host. The texts need 64 bytes.
int32_t VeST_GetHostLanguage(CVeST* wrapper);
bool VeST_GetHostProductString(CVeST* wrapper, char* text);
bool VeST_GetHostVendorString(CVeST* wrapper, char* text);
int32_t VeST_GetHostVendorVersion(CVeST* wrapper);
// 1 for a host that gives no version.
int32_t VeST_GetMasterVersion(CVeST* wrapper);
int32_t VeST_GetCurrentUniqueId(CVeST* wrapper);
