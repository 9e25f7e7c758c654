/*
 * Lists the operations that the wrapper can pass on to the effect, as a plain record of function
 * pointers. Each takes the wrapper first, and the bridge's functions find the effect through it,
 * so the table holds nothing that belongs to one instance. VSTPluginMain fills a table and hands
 * it to CreateInstance, which passes it on to VeST_Create by way of WrapEffect.
 */
#pragma once

#include <cstdint>

class CVeST;

// The only way from the wrapper to the effect. An empty slot is an operation that isn't supported.
struct TVeSTCallbacks {
  void (*OnCreate)(CVeST* wrapper);
  void (*OnDestroy)(CVeST* wrapper);
  void (*OnOpen)(CVeST* wrapper);
  void (*OnSuspend)(CVeST* wrapper);
  void (*OnResume)(CVeST* wrapper);
  void (*OnEditorIdle)(CVeST* wrapper);
  void (*OnClose)(CVeST* wrapper);

  void (*OnDraw)(CVeST* wrapper, double width, double height);
  void (*OnMouseDown)(CVeST* wrapper, double x, double y, int32_t buttons);
  void (*OnMouseUp)(CVeST* wrapper, double x, double y, int32_t buttons);
  void (*OnMouseMove)(CVeST* wrapper, double x, double y, int32_t buttons);
  void (*OnKeyDown)(CVeST* wrapper, int32_t character, uint8_t modifier, uint8_t virt);
  void (*OnKeyUp)(CVeST* wrapper, int32_t character, uint8_t modifier, uint8_t virt);

  int32_t (*GetVendorVersion)(CVeST* wrapper);
  // No size comes with the text buffers here and below, so an implementation has to keep to the
  // limits in host_text.h.
  bool (*GetVendorString)(CVeST* wrapper, char* text);
  bool (*GetProductString)(CVeST* wrapper, char* text);
  bool (*GetEffectName)(CVeST* wrapper, char* name);
  void (*GetProgramName)(CVeST* wrapper, char* name);
  void (*SetProgramName)(CVeST* wrapper, const char* name);
  bool (*GetProgramNameIndexed)(CVeST* wrapper, int32_t category, int32_t index, char* text);

  double (*GetParameter)(CVeST* wrapper, int32_t index);
  void (*SetParameter)(CVeST* wrapper, int32_t index, double value);
  void (*GetParameterName)(CVeST* wrapper, int32_t index, char* text);
  void (*GetParameterLabel)(CVeST* wrapper, int32_t index, char* label);
  void (*GetParameterDisplay)(CVeST* wrapper, int32_t index, char* text);

  // Buffers are indexed by channel, then by frame: inputs[1][0] is the second channel's first
  // sample.
  void (*ProcessReplacing)(CVeST* wrapper, float** inputs, float** outputs, int32_t frames);
  void (*ProcessDoubleReplacing)(CVeST* wrapper, double** inputs, double** outputs, int32_t frames);

  int32_t (*GetChunk)(CVeST* wrapper, void** data, bool isPreset);
  int32_t (*SetChunk)(CVeST* wrapper, void* data, int32_t bytes, bool isPreset);
};

// Installs the bridge's callbacks, and leaves the six slots of the editor's view empty.
void FillVeSTCallbacks(TVeSTCallbacks* table);
