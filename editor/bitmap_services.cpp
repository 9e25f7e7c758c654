/*
 * Keeps reference-counted bitmaps behind plain handles that the caller creates and frees. The
 * three loaders differ only in how they make a bitmap, and share Load for replacing the old one
 * and judging the new one. Queries and settings go through WithBitmap, and draws through
 * WhileDrawingBitmap, which also needs a draw in progress. These helpers do the null and empty
 * checks, so the functions built on them have none.
 */
#include "editor/bitmap_services.h"

#include <utility>

#include "editor/service_rules.h"
#include "platform/kit/bitmap.h"

// The handle keeps its address while the bitmap inside it changes, so a caller's pointer survives
// any number of loads.
struct TVeSTBitmap {
  TCounted<CBitmap> Bitmap;
};

namespace {

template <class Action>
auto WithBitmap(TVeSTBitmap* handle, Action action) {
  // A null handle and an empty one both become a null pointer here, so the action can rely on a
  // real bitmap.
  return IfPresent(handle ? handle->Bitmap.get() : nullptr, action);
}

template <class Action>
bool WhileDrawingBitmap(TVeSTBitmap* handle, CVeST* wrapper, Action action) {
  // Looks for the draw first and the bitmap second. If either is missing, the action does not run
  // and the answer is false.
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    return WithBitmap(handle, [&](const CBitmap& held) { action(held, context); });
  });
}

// Releases the old bitmap before the new one is looked for.
template <class MakeBitmap>
int32_t Load(TVeSTBitmap* handle, MakeBitmap makeBitmap) {
  if (!handle) return 0;
  // A bitmap with no other holder is gone before makeBitmap runs, so it cannot serve as the
  // existing bitmap that a file load may depend on.
  handle->Bitmap.reset();
  const TCounted<CBitmap> loaded = makeBitmap();
  // Having an object is not enough: one without a positive width and height counts as a failed
  // load, and is released on return.
  if (!loaded || loaded->getWidth() <= 0.0 || loaded->getHeight() <= 0.0) return 0;
  // The handle takes its own reference here, and the local one goes on return.
  handle->Bitmap = loaded;
  return 1;
}

}  // namespace

TVeSTBitmap* VeST_NewBitmap() { return new TVeSTBitmap; }

int32_t VeST_FreeBitmap(TVeSTBitmap* bitmap) {
  // Deleting null would do no harm; the test is there to answer 0.
  if (!bitmap) return 0;
  // Drops the handle's reference, and the bitmap goes too unless something else still holds it.
  delete bitmap;
  return 1;
}

int32_t VeST_LoadBitmapFile(TVeSTBitmap* bitmap, const char* path) {
  return Load(bitmap, [&] {
    CImage image = DecodeFile(path);
    // An image without pixels yields an empty pointer, which Load answers with 0. Otherwise the
    // pixels are moved, not copied, into the bitmap.
    return image.pixels.empty() ? TCounted<CBitmap>() : TCounted<CBitmap>::make(std::move(image));
  });
}

int32_t VeST_LoadBitmapResourceName(TVeSTBitmap* bitmap, const char* name) {
  return Load(bitmap, [&] { return TCounted<CBitmap>::make(name); });
}

int32_t VeST_LoadBitmapResourceId(TVeSTBitmap* bitmap, int32_t id) {
  // The cast keeps the low 16 bits, so 65537 asks for resource 1.
  return Load(bitmap, [&] { return TCounted<CBitmap>::make(static_cast<uint16_t>(id)); });
}

double VeST_GetBitmapWidth(TVeSTBitmap* bitmap) {
  // Load keeps no bitmap of zero width, so 0 here means that the handle is null or empty.
  return WithBitmap(bitmap, [](const CBitmap& held) { return held.getWidth(); });
}

double VeST_GetBitmapHeight(TVeSTBitmap* bitmap) {
  return WithBitmap(bitmap, [](const CBitmap& held) { return held.getHeight(); });
}

int32_t VeST_GetBitmapTransparentColor(TVeSTBitmap* bitmap, int32_t* red, int32_t* green,
                                       int32_t* blue, int32_t* alpha) {
  // The outputs are written only when there is a bitmap, so callers should set them beforehand or
  // check the answer.
  return WithBitmap(bitmap, [&](const CBitmap& held) {
    UnpackColor(held.getTransparentColor(), red, green, blue, alpha);
  });
}

int32_t VeST_SetBitmapTransparentColor(TVeSTBitmap* bitmap, int32_t red, int32_t green,
                                       int32_t blue, int32_t alpha) {
  // Components wrap rather than saturate: 256 becomes 0 and -1 becomes 255.
  return WithBitmap(
      bitmap, [&](CBitmap& held) { held.setTransparentColor(PackColor(red, green, blue, alpha)); });
}

int32_t VeST_GetBitmapNoAlpha(TVeSTBitmap* bitmap) {
  return WithBitmap(bitmap, [](const CBitmap& held) { return held.getNoAlpha(); });
}

int32_t VeST_SetBitmapNoAlpha(TVeSTBitmap* bitmap, bool flag) {
  return WithBitmap(bitmap, [&](CBitmap& held) { held.setNoAlpha(flag); });
}

bool VeST_DrawBitmap(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top, double right,
                     double bottom, double srcX, double srcY) {
  return WhileDrawingBitmap(bitmap, wrapper, [&](const CBitmap& held, CDrawContext& context) {
    held.draw(context, {left, top, right, bottom}, {srcX, srcY});
  });
}

bool VeST_DrawBitmapTransparent(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top,
                                double right, double bottom, double srcX, double srcY) {
  return WhileDrawingBitmap(bitmap, wrapper, [&](const CBitmap& held, CDrawContext& context) {
    held.drawTransparent(context, {left, top, right, bottom}, {srcX, srcY});
  });
}

bool VeST_DrawBitmapAlpha(TVeSTBitmap* bitmap, CVeST* wrapper, double left, double top,
                          double right, double bottom, double srcX, double srcY, int32_t alpha) {
  return WhileDrawingBitmap(bitmap, wrapper, [&](const CBitmap& held, CDrawContext& context) {
    // 256 wraps to 0 here, not to full opacity; 255 is the highest useful value.
    held.drawAlphaBlend(context, {left, top, right, bottom}, {srcX, srcY},
                        static_cast<uint8_t>(alpha));
  });
}
