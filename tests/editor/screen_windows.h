#pragma once

// Real pixels, read back from the display.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/kit/types.h"
#include "tests/support/fake_host.h"
#include "tests/support/parent_window.h"

// As 0xRRGGBB.
using TRgb = uint32_t;
inline constexpr TRgb kBlack = 0, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00,
                      kBlue = 0x0000FF;

struct TScreenshot {
  TRgb At(int x, int y) const {
    return Pixels.at(static_cast<size_t>(y * CParentWindow::kWidth + x)) & kWhite;
  }
  // The smallest rectangle around the pixels of a colour; empty if there are none.
  CRect BoundsOf(TRgb color) const;

  std::vector<uint32_t> Pixels;
};

void PrintTo(const CRect& rect, std::ostream* stream);

// Runs the message loop until the pixel has the colour, and fails the test if it never does.
TScreenshot AwaitPixel(
    const CParentWindow& window, int x, int y, TRgb color,
    const std::function<void()>& meanwhile = [] {});

// Returns the editor's own window.
HWND OpenEditor(CFakeHost& host, const CParentWindow& parent);

// What appears in an editor, on black, when an effect's graphics section is this function.
TScreenshot ScreenshotOf(const std::function<void(CVeST*)>& draw);
