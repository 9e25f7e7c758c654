/*
 * Paints a decoded image onto the surface behind a draw context: all three calls end in
 * drawAlphaBlend, the first two with an alpha of 255.
 */
#include "platform/kit/bitmap.h"

#include "platform/kit/draw_context.h"

void CBitmap::draw(CDrawContext& context, const CRect& rect, CPoint source) const {
  drawAlphaBlend(context, rect, source, UINT8_MAX);
}

void CBitmap::drawTransparent(CDrawContext& context, const CRect& rect, CPoint source) const {
  draw(context, rect, source);
}

void CBitmap::drawAlphaBlend(CDrawContext& context, const CRect& rect, CPoint source,
                             uint8_t alpha) const {
  context.getSurface().drawImage(image_, rect, source, alpha);
}
