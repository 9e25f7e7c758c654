#pragma once

#include <cstdint>

#include "platform/kit/back_end.h"
#include "platform/kit/base_object.h"
#include "platform/kit/font_desc.h"
#include "platform/kit/types.h"

// The colours, the font and the pen of one draw, and the surface that they go to.
class CDrawContext {
 public:
  static constexpr int32_t kKeepStyle = -1;

  explicit CDrawContext(CSurface& surface) : surface_(surface) {}

  CSurface& getSurface() { return surface_; }

  void setDrawMode(CDrawMode mode) { surface_.setSmoothing(mode == kAntiAliased); }
  void setFontColor(CColor color) { fontColor_ = color; }
  void setFillColor(CColor color) { fillColor_ = color; }
  void setFrameColor(CColor color) { frameColor_ = color; }

  // A positive size and a style other than kKeepStyle take the place of the font's own; the font
  // given is never changed.
  void setFont(CFontDesc* font, int32_t size, int32_t style);
  const CFontDesc& getFont() const { return *font_.get(); }

  void moveTo(CPoint point) { pen_ = point; }
  void lineTo(CPoint point);
  // Leaves the pen just right of the pixel.
  void drawPoint(CPoint point, CColor color);
  // Pixels cannot be read back: this is always opaque black.
  CColor getPoint(CPoint) const { return {}; }

  void drawRect(const CRect& rect, CDrawStyle style);
  void drawEllipse(const CRect& rect, CDrawStyle style);
  // In degrees, clockwise from the right. An end below the start sweeps on through 360.
  void drawArc(const CRect& rect, float startAngle, float endAngle, CDrawStyle style);

  // Texts are UTF-8. A null one draws nothing, and like an unusable font has the width -1.
  double getStringWidth(const char* text);
  void drawString(const char* text, CPoint lowerLeft, bool antialias);
  // Clipped to the rectangle, and centred in its height.
  void drawString(const char* text, const CRect& rect, CTextAlign align, bool antialias);
  // The same, anti-aliased; there is never a background.
  void drawString(const char* text, const CRect& rect, bool opaque, CTextAlign align);

 private:
  void drawShape(const CShape& shape, CDrawStyle style);

  CSurface& surface_;
  CColor fontColor_{255, 255, 255};
  CColor fillColor_{255, 255, 255};
  CColor frameColor_{255, 255, 255};
  TCounted<CFontDesc> font_ =
      TCounted<CFontDesc>::make(kDefaultFace, kDefaultFontSize, kNormalFace);
  CPoint pen_;
};
