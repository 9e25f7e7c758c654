#pragma once

// The kit's plain values. Coordinates are pixels from the frame's top-left corner.

#include <cstdint>

struct CPoint {
  double x = 0.0;
  double y = 0.0;

  bool operator==(const CPoint&) const = default;
};

// The right and bottom edges lie just outside.
struct CRect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const CRect&) const = default;
};

struct CColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 255;  // Opaque.
};

enum CDrawMode : int32_t {
  kAliased = 0,
  kAntiAliased = 3,  // No other value smooths.
};

enum CDrawStyle : int32_t {
  kDrawStroked = 0,
  kDrawFilled = 1,
  kDrawFilledAndStroked = 2,
};

enum CTextAlign : int32_t {
  kLeftText = 0,
  kCenterText = 1,  // So does any value not named here.
  kRightText = 2,
};

// The bits of a mouse event's buttons.
enum CButton : int32_t {
  kLeftButton = 0x02,
  kMiddleButton = 0x04,
  kRightButton = 0x08,
  kShiftKey = 0x10,
  kControlKey = 0x20,
  kAltKey = 0x40,
  kDoubleClick = 0x400,
};
