#pragma once

// Images for a graphics section. A handle is empty or holds one bitmap. With a null handle each of
// these does nothing and answers 0 or false, and so do the queries, settings and draws with an
// empty one.

#include <cstdint>

class CVeST;
struct TVeSTBitmap;

// An empty handle, which the caller must free.
TVeSTBitmap* VeST_NewBitmap();
int32_t VeST_FreeBitmap(TVeSTBitmap* bitmap);

// Each answers 1 when the handle holds the new image; otherwise it is left empty.
// A file, named in the system's code page, loads only while an editor is open or a bitmap exists.
int32_t VeST_LoadBitmapFile(TVeSTBitmap* bitmap, const char* path);
// A "DATA" resource of the plug-in's own module. Of a number, the low 16 bits count.
int32_t VeST_LoadBitmapResourceName(TVeSTBitmap* bitmap, const char* name);
int32_t VeST_LoadBitmapResourceId(TVeSTBitmap* bitmap, int32_t id);

double VeST_GetBitmapWidth(TVeSTBitmap* bitmap);
double VeST_GetBitmapHeight(TVeSTBitmap* bitmap);

// These are kept until the next load, and play no part in drawing.
int32_t VeST_GetBitmapTransparentColor(TVeSTBitmap* bitmap, int32_t* red, int32_t* green,
                                       int32_t* blue, int32_t* alpha);
int32_t VeST_SetBitmapTransparentColor(TVeSTBitmap* bitmap, int32_t red, int32_t green,
                                       int32_t blue, int32_t alpha);
int32_t VeST_GetBitmapNoAlpha(TVeSTBitmap* bitmap);
int32_t VeST_SetBitmapNoAlpha(TVeSTBitmap* bitmap, bool flag);

// Each fills the rectangle, unscaled, with the part of the bitmap that starts at the source point.
// False outside a draw of the editor's view.
bool VeST_DrawBitmap(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top, double right,
                     double bottom, double srcX, double srcY);
bool VeST_DrawBitmapTransparent(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top,
                                double right, double bottom, double srcX, double srcY);
// The low byte of alpha scales the opacity.
bool VeST_DrawBitmapAlpha(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top,
                          double right, double bottom, double srcX, double srcY, int32_t alpha);

// The deleter for a std::unique_ptr that owns a handle.
struct TFreeBitmap {
  void operator()(TVeSTBitmap* bitmap) const { VeST_FreeBitmap(bitmap); }
};
