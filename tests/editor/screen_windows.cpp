/*
 * Opens an editor on a real parent window and reads its pixels back from the screen. Painting
 * needs messages, so AwaitPixel dispatches them on the calling thread between captures until the
 * awaited colour shows. ScreenshotOf relies on a marker pixel that is drawn after the caller's
 * function: once it is visible, so is the rest.
 */
#include "tests/editor/screen_windows.h"

#include <gtest/gtest.h>

#include "editor/drawing_services.h"
#include "tests/support/with_editor.h"

namespace {

constexpr int kWidth = CParentWindow::kWidth, kHeight = CParentWindow::kHeight;

TScreenshot Capture(const CParentWindow& window) {
  RECT at{};
  GetWindowRect(static_cast<HWND>(window.Handle), &at);
  const HDC screen = GetDC(nullptr), copy = CreateCompatibleDC(screen);
  // The negative height puts the top row first, as At expects, and 32 bits a pixel leave no
  // padding between rows.
  const BITMAPINFO format{
      {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, kWidth, kHeight, screen, at.left, at.top, SRCCOPY);
  const auto* const pixels = static_cast<const uint32_t*>(bits);
  // The pixels are copied here because deleting the bitmap frees them. The context goes before the
  // bitmap, which cannot be deleted while selected.
  TScreenshot shot{{pixels, pixels + kWidth * kHeight}};
  DeleteDC(copy);
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
  return shot;
}

struct TPainter : TTarn {
  void RunGraphics() override {
    Draw(VeST);
    VeST_DrawPoint(VeST, 299, 199, 1, 2, 3, 255);  // Tells that the paint has arrived.
  }
  std::function<void(CVeST*)> Draw;
};

}  // namespace

CRect TScreenshot::BoundsOf(TRgb color) const {
  RECT bounds{};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const RECT pixel{x, y, x + 1, y + 1};
      // UnionRect ignores an empty rectangle, so the first match replaces the zeros instead of
      // stretching from 0,0.
      if (At(x, y) == color) UnionRect(&bounds, &bounds, &pixel);
    }
  }
  return {1.0 * bounds.left, 1.0 * bounds.top, 1.0 * bounds.right, 1.0 * bounds.bottom};
}

void PrintTo(const CRect& rect, std::ostream* stream) {
  *stream << rect.left << ',' << rect.top << " to " << rect.right << ',' << rect.bottom;
}

TScreenshot AwaitPixel(const CParentWindow& window, int x, int y, TRgb color,
                       const std::function<void()>& meanwhile) {
  TScreenshot shot;
  // A thousand waits of 10 ms give a slow display at least ten seconds.
  for (int tries = 0; tries < 1000; ++tries, Sleep(10)) {
    meanwhile();
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    shot = Capture(window);
    if (shot.At(x, y) == color) return shot;
  }
  ADD_FAILURE() << "pixel " << x << ',' << y << " is " << std::hex << shot.At(x, y) << ", not "
                << color;
  return shot;
}

HWND OpenEditor(CFakeHost& host, const CParentWindow& parent) {
  EXPECT_EQ(host.Dispatch(kEditorOpen, 0, 0, parent.Handle), 1);
  return GetWindow(static_cast<HWND>(parent.Handle), GW_CHILD);
}

TScreenshot ScreenshotOf(const std::function<void(CVeST*)>& draw) {
  const CParentWindow parent;
  AwaitPixel(parent, 299, 199, kWhite);
  CFakeHost host(EntryWithEditor<TPainter>);
  // Has to be set before the editor opens, as painting with an empty function would throw.
  host.Effect<TPainter>().Draw = draw;
  OpenEditor(host, parent);
  return AwaitPixel(parent, 299, 199, 0x010203);
}
