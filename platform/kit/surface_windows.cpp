/*
 * Draws shapes, images and text on a device context through GDI+. The drawing and measuring calls
 * get their graphics object from prepared, by way of forLines, forAreas or forText, which sets the
 * pixel offset and the clip afresh so that neither carries over from the call before. Brushes,
 * pens, fonts and bitmaps are made for one call and freed with it. The surface holds a graphics
 * lease, so the session lasts as long as the surface does.
 */
#include <cstring>
#include <utility>
#include <vector>

#include "platform/kit/gdiplus_windows.h"

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// The deleter is a plain function pointer, so even an empty owner has to be given one.
template <class Object>
using TOwned = std::unique_ptr<Object, GpStatus (*)(Object*)>;

REAL ToReal(double value) { return static_cast<REAL>(value); }

RectF ToRect(const CRect& r) {
  return {ToReal(r.left), ToReal(r.top), ToReal(r.width()), ToReal(r.height())};
}

ARGB ToArgb(CColor c) { return Color::MakeARGB(c.alpha, c.red, c.green, c.blue); }

auto BrushOf(CColor color) {
  return MakeOwned<GpSolidFill>(GdipDeleteBrush, GdipCreateSolidFill, ToArgb(color));
}

auto PenOf(CColor color) {
  return MakeOwned<GpPen>(GdipDeletePen, GdipCreatePen1, ToArgb(color), 1.0f, UnitPixel);
}

// Works on its own copy, so the caller's image keeps its alpha. The colour bits stay as they are
// because this pixel format is not premultiplied. With alpha 128, 0x80FF0000 becomes 0x40FF0000,
// since 128 * 128 / 255 is 64.
std::vector<uint32_t> Faded(std::vector<uint32_t> pixels, uint8_t alpha) {
  for (uint32_t& pixel : pixels) pixel = (pixel >> 24) * alpha / 255 << 24 | (pixel & 0xFFFFFF);
  return pixels;
}

// The count stays 0 if the collection cannot be read, and the list is then empty.
std::vector<GpFontFamily*> InstalledFamilies() {
  GpFontCollection* installed = nullptr;
  INT count = 0;
  GdipNewInstalledFontCollection(&installed);
  GdipGetFontCollectionFamilyCount(installed, &count);
  std::vector<GpFontFamily*> families(static_cast<size_t>(count));
  GdipGetFontCollectionFamilyList(installed, count, families.data(), &count);
  return families;
}

// OpenFont hands our style bits to GDI+ unchanged, which works only while the two sets of numbers
// agree.
static_assert(int{kBoldFace} == FontStyleBold && int{kItalicFace} == FontStyleItalic &&
              int{kUnderlineFace} == FontStyleUnderline);

// The face asked for, or else the default one, or else any that is installed.
TOwned<GpFont> OpenFont(const CFontDesc& description) {
  const auto open = [&](GpFontFamily* family) {
    const INT style = description.style & (kBoldFace | kItalicFace | kUnderlineFace);
    return MakeOwned<GpFont>(GdipDeleteFont, GdipCreateFont, family, ToReal(description.size),
                             style, UnitPixel);
  };
  // A size of zero or less skips the search and gives no font.
  if (description.size > 0.0) {
    for (const char* const face : {description.name.c_str(), kDefaultFace}) {
      const auto family =
          MakeOwned<GpFontFamily>(GdipDeleteFontFamily, GdipCreateFontFamilyFromName,
                                  Widen(face, CP_UTF8).c_str(), nullptr);
      // A null family, or one that lacks the style, makes the creation fail, and the search moves
      // on to the next candidate.
      if (auto font = open(family.get())) return font;
    }
    for (GpFontFamily* const family : InstalledFamilies()) {
      if (auto font = open(family)) return font;
    }
  }
  return {nullptr, GdipDeleteFont};
}

// GDI+ places text by the top of a cell that is taller than the font's size. Our line is as high as
// the size, with the same share of it below the baseline as the cell has. This is the distance from
// the top of the cell to the bottom of the line, in sizes.
double LineBottomInCell(GpFont* font) {
  const auto family = MakeOwned<GpFontFamily>(GdipDeleteFontFamily, GdipGetFamily, font);
  INT style = 0;
  // These values stand if a query fails. They keep the divisions below away from zero and give a
  // result of 1.
  UINT16 ascent = 1, descent = 0, size = 1;
  GdipGetFontStyle(font, &style);
  GdipGetCellAscent(family.get(), style, &ascent);
  GdipGetCellDescent(family.get(), style, &descent);
  GdipGetEmHeight(family.get(), style, &size);
  // With an ascent of 900, a descent of 300 and a size of 1000 this is 0.9 + 300 / 1200 = 1.15.
  // The factor 1.0 keeps the divisions from being done in integers.
  return 1.0 * ascent / size + 1.0 * descent / (ascent + descent);
}

// One line, with all of its spaces and no margin around it.
TOwned<GpStringFormat> LineFormat() {
  // The generic format is shared within GDI+, so the flags are set on a clone of it.
  GpStringFormat* typographic = nullptr;
  GdipStringFormatGetGenericTypographic(&typographic);
  auto format =
      MakeOwned<GpStringFormat>(GdipDeleteStringFormat, GdipCloneStringFormat, typographic);
  GdipSetStringFormatFlags(format.get(), StringFormatFlagsNoWrap | StringFormatFlagsNoClip |
                                             StringFormatFlagsMeasureTrailingSpaces);
  return format;
}

// A GDI+ function that is handed a null object fails and does nothing, which is all that we would.
class CGdiplusSurface : public CSurface {
 public:
  CGdiplusSurface(TLease lease, HDC deviceContext)
      : lease_(std::move(lease)),
        graphics_(MakeOwned<GpGraphics>(GdipDeleteGraphics, GdipCreateFromHDC, deviceContext)) {
    GdipSetPageUnit(graphics_.get(), UnitPixel);
    // Images are drawn at their own size, and this keeps their pixels from being blended with
    // their neighbours.
    GdipSetInterpolationMode(graphics_.get(), InterpolationModeNearestNeighbor);
  }

  void setSmoothing(bool on) override {
    GdipSetSmoothingMode(graphics_.get(), on ? SmoothingModeAntiAlias : SmoothingModeNone);
  }

  void drawLine(CPoint from, CPoint to, CColor color) override {
    GdipDrawLine(forLines(), PenOf(color).get(), ToReal(from.x), ToReal(from.y), ToReal(to.x),
                 ToReal(to.y));
  }

  void fill(const CShape& shape, CColor color) override {
    const auto brush = BrushOf(color);
    const auto [x, y, width, height] = ToRect(shape.bounds);
    switch (shape.kind) {
      case CShape::kRect:
        GdipFillRectangle(forAreas(), brush.get(), x, y, width, height);
        break;
      case CShape::kEllipse:
        GdipFillEllipse(forAreas(), brush.get(), x, y, width, height);
        break;
      case CShape::kArc:
        GdipFillPie(forAreas(), brush.get(), x, y, width, height, shape.startAngle,
                    shape.sweepAngle);
        break;
    }
  }

  void stroke(const CShape& shape, CColor color) override {
    const auto pen = PenOf(color);
    const auto [left, top, right, bottom] = shape.bounds;
    // A one-pixel pen runs along the centres of pixels, so the far edges move in by one to stay
    // inside the bounds. A rectangle from 0 to 10 is outlined on pixels 0 and 9.
    const auto [x, y, width, height] = ToRect({left, top, right - 1, bottom - 1});
    // Bounds less than a pixel wide or high have no room for an outline.
    if (width < 0 || height < 0) return;
    switch (shape.kind) {
      case CShape::kRect:
        GdipDrawRectangle(forLines(), pen.get(), x, y, width, height);
        break;
      case CShape::kEllipse:
        GdipDrawEllipse(forLines(), pen.get(), x, y, width, height);
        break;
      case CShape::kArc:
        GdipDrawArc(forLines(), pen.get(), x, y, width, height, shape.startAngle, shape.sweepAngle);
        break;
    }
  }

  void drawImage(const CImage& image, const CRect& target, CPoint source, uint8_t alpha) override {
    // GDI+ uses this buffer in place instead of copying it. It is declared before the bitmap so
    // that it is destroyed after it.
    std::vector<uint32_t> pixels = Faded(image.pixels, alpha);
    const auto bitmap =
        MakeOwned<GpBitmap>(GdipDisposeImage, GdipCreateBitmapFromScan0, image.width, image.height,
                            image.width * INT{sizeof(uint32_t)}, PixelFormat32bppARGB,
                            reinterpret_cast<BYTE*>(pixels.data()));

    // The whole image goes down, and the clip leaves the part that was asked for.
    const REAL width = ToReal(image.width), height = ToReal(image.height);
    // For a target whose left is 100 and a source x of 30, the image starts at 70, and the clip at
    // 100 hides its first 30 columns.
    GdipDrawImageRectRect(forAreas(&target), bitmap.get(), ToReal(target.left - source.x),
                          ToReal(target.top - source.y), width, height, 0, 0, width, height,
                          UnitPixel, nullptr, nullptr, nullptr);
  }

  double textWidth(const char* text, const CFontDesc& description) override {
    const auto font = OpenFont(description);
    // A negative width tells the caller that no font could be opened, which an empty text's width
    // does not.
    if (!font) return -1.0;
    const RectF unbounded;
    RectF box;
    // A layout box of zero size sets no limit, and a length of -1 makes GDI+ read up to the
    // terminating null.
    GdipMeasureString(forText(true), Widen(text, CP_UTF8).c_str(), -1, font.get(), &unbounded,
                      LineFormat().get(), &box, nullptr, nullptr);
    return box.Width;
  }

  void drawText(const char* text, const CFontDesc& description, CColor color, CPoint lowerLeft,
                const CRect* clip, bool antialias) override {
    const auto font = OpenFont(description);
    if (!font) return;
    // lowerLeft is the bottom of our line, while GDI+ wants the top of its cell. At a size of 20
    // and a factor of 1.15 the cell starts 23 pixels higher.
    const double top = lowerLeft.y - description.size * LineBottomInCell(font.get());
    const RectF origin(ToReal(lowerLeft.x), ToReal(top), 0, 0);
    GdipDrawString(forText(antialias, clip), Widen(text, CP_UTF8).c_str(), -1, font.get(), &origin,
                   LineFormat().get(), BrushOf(color).get());
  }

 private:
  // Whole coordinates are the centres of pixels for a line, but their corners for an area.
  GpGraphics* forLines() { return prepared(PixelOffsetModeNone, nullptr); }
  GpGraphics* forAreas(const CRect* clip = nullptr) { return prepared(PixelOffsetModeHalf, clip); }

  GpGraphics* forText(bool antialias, const CRect* clip = nullptr) {
    GdipSetTextRenderingHint(graphics_.get(), antialias ? TextRenderingHintAntiAlias
                                                        : TextRenderingHintSingleBitPerPixel);
    return forAreas(clip);
  }

  // The clip is reset even when none is asked for, or the one from an earlier image or text would
  // still cut this drawing.
  GpGraphics* prepared(PixelOffsetMode offset, const CRect* clip) {
    GdipSetPixelOffsetMode(graphics_.get(), offset);
    GdipResetClip(graphics_.get());
    if (clip) {
      const auto [x, y, width, height] = ToRect(*clip);
      GdipSetClipRect(graphics_.get(), x, y, width, height, CombineModeReplace);
    }
    return graphics_.get();
  }

  // Declared before graphics_, and so released after it: GDI+ must still be running when the
  // graphics object is deleted.
  const TLease lease_;
  const TOwned<GpGraphics> graphics_;
};

}  // namespace

// The text must not be null. For an empty one the conversion returns 0, and the result is empty
// too. The first size is an upper bound, and the resize cuts it to the units actually written.
std::wstring Widen(const char* text, UINT codePage) {
  // No code page makes more than one 16-bit unit of a byte.
  std::wstring wide(std::strlen(text), L'\0');
  const int bytes = static_cast<int>(wide.size());
  wide.resize(
      static_cast<size_t>(MultiByteToWideChar(codePage, 0, text, bytes, wide.data(), bytes)));
  return wide;
}

std::unique_ptr<CSurface> SurfaceOn(HDC deviceContext) {
  TLease lease = LeaseGraphicsIfStarted();
  return lease ? std::make_unique<CGdiplusSurface>(std::move(lease), deviceContext) : nullptr;
}
