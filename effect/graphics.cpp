// The graphics section: a background if there is one, then the logo, or an error box in its place.

#include <algorithm>
#include <cmath>

#include "editor/bitmap_services.h"
#include "editor/drawing_services.h"
#include "editor/editor_services.h"
#include "effect/tarn_effect.h"
#include "runtime/debug_log.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace {

constexpr int32_t kMainFont = 0;
constexpr double kFontSize = 11.049999999999999;
constexpr char kFallbackFace[] = "verdana";

// Byte 0 is the lowest. The shift binds before the mask, so 65280 (255 * 256) gives 1.0 for byte 1
// and 0.0 for bytes 0 and 2.
double ComponentOf(int64_t packedColor, int byte) {
  return static_cast<double>(packedColor >> 8 * byte & 255) / 255.0;
}

// The clamp keeps a component outside 0 to 1 within a byte: 1.5 comes to 382 and ends as 255.
int32_t ToByte(double component) { return std::clamp(TolerantTrunc(component * 255.0), 0, 255); }

void DrawErrorBox(CVeST* wrapper, double left, double top, double right, double bottom) {
  VeST_SetFillColor(wrapper, 255, 0, 0, 255);
  VeST_DrawRect(wrapper, left, top, right, bottom, kVeSTFilled);
  VeST_SetFontColor(wrapper, 255, 255, 0, 255);
  VeST_DrawString(wrapper, "ERROR", left, top, right, bottom, false, kVeSTCentred);
}

}  // namespace

void TTarnEffect::RunGraphics() {
  // Read before the background, which fills up to this size. If the call fails, the last known
  // size stays.
  if (int32_t width = 0, height = 0; VeST_GetEditorSize(VeST, &width, &height)) {
    GfxWidth = width;
    GfxHeight = height;
  }
  MouseCapCopy = FiniteOrZero(MouseCap);
  MouseXCopy = FiniteOrZero(MouseX);
  MouseYCopy = FiniteOrZero(MouseY);

  if (IsNonZero(GfxClearColor)) DrawBackground();
  // DrawBackground leaves its own colour behind and GfxX and GfxY at the far corner. Without this
  // step the logo, which is placed at GfxX and GfxY, would start there.
  GfxRed = GfxGreen = GfxBlue = GfxX = GfxY = 0.0;
  GfxAlpha = 1.0;
  SelectFont();
  DrawLogo();
}

void TTarnEffect::DrawBackground() {
  const auto packed = Truncate<int64_t>(GfxClearColor);
  GfxRed = ComponentOf(packed, 0);
  GfxGreen = ComponentOf(packed, 1);
  GfxBlue = ComponentOf(packed, 2);
  GfxAlpha = 1.0;
  GfxX = GfxWidth;
  GfxY = GfxHeight;
  VeST_SetFillColor(VeST, ToByte(GfxRed), ToByte(GfxGreen), ToByte(GfxBlue), 255);
  VeST_SetDrawMode(VeST, kVeSTAliased);
  VeST_DrawRect(VeST, 0.0, 0.0, std::floor(GfxX), std::floor(GfxY), kVeSTFilled);
}

void TTarnEffect::SelectFont() {
  TTarnFont& font = Fonts[kMainFont];
  // Built anew at each draw, so a changed literal takes effect at the next one.
  font = {.Name = Literals[kFontFaceLiteral], .Size = kFontSize, .Style = 0};
  // VeST_SetFont is given a whole number, so 11.05 becomes 11.
  const int32_t size = TolerantTrunc(font.Size);
  if (!VeST_SetFont(VeST, font.Name.c_str(), size, font.Style)) {
    VeST_SetFont(VeST, kFallbackFace, size, font.Style);
  }
}

void TTarnEffect::DrawLogo() {
  const TTarnImage& logo = EnsureImage(kLogoImage);
  // The target has the image's own size, so the logo is not scaled.
  const double right = GfxX + FiniteOrZero(logo.Width), bottom = GfxY + FiniteOrZero(logo.Height);
  if (!VeST_DrawBitmap(logo.Bitmap.get(), VeST, GfxX, GfxY, right, bottom, 0.0, 0.0)) {
    DrawErrorBox(VeST, GfxX, GfxY, right, bottom);
  }
}

const TTarnImage& TTarnEffect::EnsureImage(int32_t index) {
  TTarnImage& image = Images[index];
  // A slot without a file name is returned as it is, so its bitmap can be null. A slot with a
  // handle is not loaded again, even if its first load failed.
  if (image.Bitmap || !FileNames.contains(index)) return image;

  // The handle stays even if it remains empty, so that the log gets one line and not one a draw.
  image.Bitmap.reset(VeST_NewBitmap());
  TVeSTBitmap* const bitmap = image.Bitmap.get();
  // The slot's index doubles as the resource number. The file, looked up relative to the module,
  // is tried only if that resource does not load.
  if (!VeST_LoadBitmapResourceId(bitmap, index)) {
    const std::string path = ModuleRelativePath(FileNames[index]);
    if (!VeST_LoadBitmapFile(bitmap, path.c_str())) DebugLog("Unable to load: " + path);
  }
  // Stored once, since later calls return before reaching this.
  image.Width = VeST_GetBitmapWidth(bitmap);
  image.Height = VeST_GetBitmapHeight(bitmap);
  return image;
}
