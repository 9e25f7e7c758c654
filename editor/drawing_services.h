#pragma once

// How a graphics section draws. These work only during a draw of the editor's view, on its thread;
// at any other time, or with a null wrapper, they do nothing and answer 0 or false.
//
// Coordinates are pixels from the editor's top-left corner. Of each colour component the low byte
// counts, and alpha 255 is opaque. Texts are UTF-8.

#include <cstdint>

class CVeST;

enum TVeSTDrawMode : int32_t { kVeSTAliased = 0, kVeSTAntiAliased = 3 };
enum TVeSTDrawStyle : int32_t { kVeSTOutlined = 0, kVeSTFilled = 1, kVeSTFilledAndOutlined = 2 };
enum TVeSTAlign : int32_t { kVeSTLeft = 0, kVeSTCentred = 1, kVeSTRight = 2 };

bool VeST_SetDrawMode(CVeST* wrapper, int32_t mode);

// The colours of text, of filled shapes, and of lines and outlines.
bool VeST_SetFontColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha);
bool VeST_SetFillColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha);
bool VeST_SetFrameColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha);

// Lines, and the pen position that they start from.
bool VeST_MoveTo(CVeST* wrapper, double x, double y);
bool VeST_LineTo(CVeST* wrapper, double x, double y);
// One pixel; leaves the pen just right of it.
bool VeST_DrawPoint(CVeST* wrapper, double x, double y, int32_t red, int32_t green, int32_t blue,
                    int32_t alpha);
// Pixels cannot be read back: the answer is always opaque black.
bool VeST_GetPoint(CVeST* wrapper, double x, double y, int32_t* red, int32_t* green, int32_t* blue,
                   int32_t* alpha);

bool VeST_DrawRect(CVeST* wrapper, double left, double top, double right, double bottom,
                   int32_t style);
bool VeST_DrawEllipse(CVeST* wrapper, double left, double top, double right, double bottom,
                      int32_t style);
// In degrees, clockwise from the right. An end below the start sweeps on through 360.
bool VeST_DrawArc(CVeST* wrapper, double left, double top, double right, double bottom,
                  double startAngle, double endAngle, int32_t style);

// For the rest of this draw. The size is in pixels; the style's bits are 1 bold, 2 italic and
// 4 underlined. A face that is not installed falls back to one that is. False for a null name.
bool VeST_SetFont(CVeST* wrapper, const char* name, int32_t size, int32_t style);
int32_t VeST_GetFontSize(CVeST* wrapper);
// -1 for a null text or an unusable font.
double VeST_GetStringWidth(CVeST* wrapper, const char* text);
// The point is the line's lower-left corner.
bool VeST_DrawStringAtPoint(CVeST* wrapper, const char* text, double x, double y, bool antialias);
// Clipped to the rectangle, and centred in its height.
bool VeST_DrawStringInRect(CVeST* wrapper, const char* text, double left, double top, double right,
                           double bottom, int32_t align, bool antialias);
// The same, anti-aliased; opaque makes no difference.
bool VeST_DrawString(CVeST* wrapper, const char* text, double left, double top, double right,
                     double bottom, bool opaque, int32_t align);
