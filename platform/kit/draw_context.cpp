/*
 * Turns drawing calls into operations on a surface, adding the context's current colours, font and
 * pen. Rectangles, ellipses and arcs meet in drawShape, while text placed in a rectangle is
 * measured first and then positioned by its lower left corner. The surface is held by reference
 * and must outlive the context.
 */
#include "platform/kit/draw_context.h"

void CDrawContext::setFont(CFontDesc* font, int32_t size, int32_t style) {
  const double newSize = size > 0 ? size : font->size;
  const int32_t newStyle = style != kKeepStyle ? style : font->style;
  // A font that already fits is shared; otherwise a new one is made, as a CFontDesc cannot change.
  // The font given must not be null.
  font_ = newSize == font->size && newStyle == font->style
              ? TCounted(font)
              : TCounted<CFontDesc>::make(font->name, newSize, newStyle);
}

void CDrawContext::lineTo(CPoint point) {
  surface_.drawLine(pen_, point, frameColor_);
  pen_ = point;
}

// Filled, not stroked: systems differ on whether a line one pixel long also takes its end pixel.
void CDrawContext::drawPoint(CPoint point, CColor color) {
  surface_.fill({CShape::kRect, {point.x, point.y, point.x + 1, point.y + 1}}, color);
  pen_ = {point.x + 1, point.y};
}

void CDrawContext::drawRect(const CRect& rect, CDrawStyle style) {
  drawShape({CShape::kRect, rect}, style);
}

void CDrawContext::drawEllipse(const CRect& rect, CDrawStyle style) {
  drawShape({CShape::kEllipse, rect}, style);
}

void CDrawContext::drawArc(const CRect& rect, float startAngle, float endAngle, CDrawStyle style) {
  const float sweep = endAngle - startAngle;
  // From 270 to 90 degrees the difference is -180, which becomes a sweep of 180.
  drawShape({CShape::kArc, rect, startAngle, sweep < 0.0f ? sweep + 360.0f : sweep}, style);
}

void CDrawContext::drawShape(const CShape& shape, CDrawStyle style) {
  // The fill comes first, so that the outline lies on top of it.
  if (style == kDrawFilled || style == kDrawFilledAndStroked) surface_.fill(shape, fillColor_);
  if (style == kDrawStroked || style == kDrawFilledAndStroked) surface_.stroke(shape, frameColor_);
}

double CDrawContext::getStringWidth(const char* text) {
  return text ? surface_.textWidth(text, getFont()) : -1.0;
}

void CDrawContext::drawString(const char* text, CPoint lowerLeft, bool antialias) {
  if (text) surface_.drawText(text, getFont(), fontColor_, lowerLeft, nullptr, antialias);
}

void CDrawContext::drawString(const char* text, const CRect& rect, CTextAlign align,
                              bool antialias) {
  if (!text) return;
  // In a width of 100, a text 40 wide leaves 60: the indent is 30 when centred and 60 at the
  // right. A text that is too wide gets a negative indent and is clipped.
  const double spare = rect.width() - getStringWidth(text);
  const double indent = align == kLeftText ? 0.0 : align == kRightText ? spare : spare / 2;
  // With a top of 10, a height of 20 and a size of 12, the line's bottom is at 26, which leaves 4
  // above and 4 below.
  const CPoint lowerLeft{rect.left + indent, rect.top + (rect.height() + font_->size) / 2};
  surface_.drawText(text, getFont(), fontColor_, lowerLeft, &rect, antialias);
}

void CDrawContext::drawString(const char* text, const CRect& rect, bool /*opaque*/,
                              CTextAlign align) {
  drawString(text, rect, align, true);
}
