#pragma once

#include <cstdint>

#include "platform/kit/back_end.h"
#include "platform/kit/base_object.h"

class CDrawContext;

class CBitmap : public CBaseObject {
 public:
  // Has no width or height if the resource is missing or is no image.
  explicit CBitmap(const CResourceDescription& resource) : image_(DecodeResource(resource)) {}
  explicit CBitmap(CImage image) : image_(std::move(image)) {}

  double getWidth() const { return image_.width; }
  double getHeight() const { return image_.height; }

  // These two are only stored; they play no part in drawing.
  CColor getTransparentColor() const { return transparentColor_; }
  void setTransparentColor(CColor color) { transparentColor_ = color; }
  bool getNoAlpha() const { return noAlpha_; }
  void setNoAlpha(bool on) { noAlpha_ = on; }

  // Each fills the rectangle, unscaled, with the part of the bitmap that starts at the source
  // point.
  void draw(CDrawContext& context, const CRect& rect, CPoint source) const;
  void drawTransparent(CDrawContext& context, const CRect& rect, CPoint source) const;
  void drawAlphaBlend(CDrawContext& context, const CRect& rect, CPoint source, uint8_t alpha) const;

 private:
  const TLease graphics_ = LeaseGraphics();  // Before the image, whose decoding needs it.
  const CImage image_;
  CColor transparentColor_{255, 255, 255, 0};
  bool noAlpha_ = true;
};
