#pragma once

// What the kit needs of the system. The build chooses who provides it: the files that end in
// _windows, or back_end_linux.cpp, which opens no window and decodes no image.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/kit/font_desc.h"
#include "platform/kit/types.h"

// Keeps a system library started for as long as it is held. Null if the library did not start.
using TLease = std::shared_ptr<void>;

// For the calling thread. A lease that ends on another thread leaves OLE started.
TLease LeaseOle();
// Every frame and every bitmap holds one. Not from a library's entry or a static object.
TLease LeaseGraphics();

// Empty when nothing could be decoded.
struct CImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // ARGB, row by row from the top.
};

// A "DATA" resource of the plug-in's module, by number or by name.
using CResourceDescription = std::variant<uint16_t, const char*>;

// Both give an empty image unless somebody holds a graphics lease.
CImage DecodeResource(const CResourceDescription& resource);
// The path is in the system's 8-bit code page.
CImage DecodeFile(const char* path);

struct CShape {
  enum Kind { kRect, kEllipse, kArc };

  Kind kind;
  CRect bounds;
  // An arc's, in degrees, clockwise from the right.
  float startAngle = 0.0f;
  float sweepAngle = 0.0f;
};

// Where a draw context's strokes land. Lines are one pixel wide, and texts are UTF-8.
class CSurface {
 public:
  virtual ~CSurface() = default;

  virtual void setSmoothing(bool on) = 0;
  virtual void drawLine(CPoint from, CPoint to, CColor color) = 0;
  virtual void fill(const CShape& shape, CColor color) = 0;
  // Along the inside of the shape's bounds.
  virtual void stroke(const CShape& shape, CColor color) = 0;
  // Puts the image's source point at the target's top-left corner, unscaled.
  virtual void drawImage(const CImage& image, const CRect& target, CPoint source,
                         uint8_t alpha) = 0;

  // -1 when there is no usable font.
  virtual double textWidth(const char* text, const CFontDesc& font) = 0;
  // The line is as high as the font's size. The clip may be null.
  virtual void drawText(const char* text, const CFontDesc& font, CColor color, CPoint lowerLeft,
                        const CRect* clip, bool antialias) = 0;
};

// What a window reports. Any of these calls may destroy the window.
class CWindowListener {
 public:
  virtual void onPaint(CSurface& surface) = 0;
  virtual void onPress(CPoint where, int32_t buttons) = 0;
  virtual void onRelease(CPoint where, int32_t buttons) = 0;
  virtual void onMove(CPoint where, int32_t buttons) = 0;

 protected:
  ~CWindowListener() = default;
};

// A child window. It captures the mouse for the length of a press, and reports nothing more once
// its destruction has begun.
class CWindow {
 public:
  virtual ~CWindow() = default;

  virtual void invalidate(const CRect& rect) = 0;
  // Paints what is invalid now, without waiting for the host's message loop.
  virtual void update() = 0;
};

// Null when the system refuses.
std::unique_ptr<CWindow> OpenChildWindow(void* parent, const CRect& rect,
                                         CWindowListener& listener);
