/*
 * Draws through the drawing services in a real editor and compares the pixels that reach the
 * display. A test hands its calls to ScreenshotOf, which returns a capture once the paint has
 * arrived, and then asks for the bounds of a colour or for single pixels. Straight shapes must
 * match exactly; curves and text get a tolerance, since smoothing blurs their edges.
 */
#include <gtest/gtest.h>

#include "editor/drawing_services.h"
#include "tests/editor/screen_windows.h"

namespace {

void ExpectNear(const CRect& actual, const CRect& expected, double pixels) {
  EXPECT_NEAR(actual.left, expected.left, pixels);
  EXPECT_NEAR(actual.top, expected.top, pixels);
  EXPECT_NEAR(actual.right, expected.right, pixels);
  EXPECT_NEAR(actual.bottom, expected.bottom, pixels);
}

}  // namespace

TEST(Pixels, OfRectanglesLinesAndPointsAreExact) {
  const TScreenshot shot = ScreenshotOf([](CVeST* w) {
    VeST_SetFillColor(w, 255, 0, 0, 255);
    VeST_SetFrameColor(w, 0, 255, 0, 255);
    VeST_DrawRect(w, 10, 20, 60, 50, kVeSTFilledAndOutlined);
    VeST_SetFrameColor(w, 0, 0, 255, 255);
    VeST_MoveTo(w, 100, 10);
    VeST_LineTo(w, 140, 10);
    VeST_LineTo(w, 140, 30);
    VeST_LineTo(w, 120, 30);
    VeST_DrawPoint(w, 200, 100, 10, 20, 30, 255);
    VeST_SetFillColor(w, 200, 100, 0, 128);
    VeST_DrawRect(w, 0, 100, 7, 103, kVeSTFilled);
  });
  // The frame is one pixel wide and lies inside the rectangle, so the red that is left starts at
  // 11,21 and ends at 59,49.
  EXPECT_EQ(shot.BoundsOf(kGreen), (CRect{10, 20, 60, 50}));
  EXPECT_EQ(shot.BoundsOf(kRed), (CRect{11, 21, 59, 49}));
  // A line includes its end pixel, and bounds exclude their right and bottom edge: ending at x 140
  // gives 141.
  EXPECT_EQ(shot.BoundsOf(kBlue), (CRect{100, 10, 141, 31}));
  EXPECT_EQ(shot.BoundsOf(0x0A141E), (CRect{200, 100, 201, 101}));
  // Alpha 128 over black halves the colour: 200 * 128 / 255 is 100 (0x64), and 100 becomes 50
  // (0x32).
  EXPECT_EQ(shot.BoundsOf(0x643200), (CRect{0, 100, 7, 103}));
}

TEST(Pixels, OfEllipsesAndArcsLieInTheirRectangles) {
  const TScreenshot shot = ScreenshotOf([](CVeST* w) {
    VeST_SetFillColor(w, 255, 0, 0, 255);
    VeST_SetFrameColor(w, 255, 255, 0, 255);
    VeST_DrawEllipse(w, 10, 10, 110, 70, kVeSTFilledAndOutlined);
    VeST_SetFillColor(w, 0, 255, 0, 255);
    // Angles run clockwise from the right, so 90 to 0 goes the long way round and leaves out the
    // lower right quarter, where 205,65 stays black.
    VeST_DrawArc(w, 150, 10, 230, 90, 90, 0, kVeSTFilled);
    VeST_SetFrameColor(w, 0, 0, 255, 255);
    VeST_DrawArc(w, 10, 100, 90, 180, 0, 90, kVeSTOutlined);
  });
  ExpectNear(shot.BoundsOf(0xFFFF00), {10, 10, 110, 70}, 1);
  EXPECT_EQ(std::pair(shot.At(60, 40), shot.At(14, 14)), std::pair(kRed, kBlack));
  ExpectNear(shot.BoundsOf(kGreen), {150, 10, 230, 90}, 1);
  EXPECT_EQ(std::pair(shot.At(205, 35), shot.At(205, 65)), std::pair(kGreen, kBlack));
  ExpectNear(shot.BoundsOf(kBlue), {50, 140, 90, 180}, 1);
}

TEST(Pixels, OfTextLandWhereAsked) {
  const TScreenshot shot = ScreenshotOf([](CVeST* w) {
    VeST_SetFont(w, "Liberation Mono", 40, 1);
    // Every character of this face is 0.6 sizes wide; the second one here takes two bytes.
    EXPECT_NEAR(VeST_GetStringWidth(w, "H\xC3\x89 "), 72, 2);
    VeST_SetFontColor(w, 255, 0, 0, 255);
    VeST_DrawStringAtPoint(w, "HH", 20, 60, false);
    VeST_SetFontColor(w, 0, 255, 0, 255);
    VeST_DrawString(w, "HH", 100, 100, 280, 180, true, kVeSTRight);
    VeST_SetFontColor(w, 0, 0, 255, 255);
    // Nine characters of 24 pixels make 216, far more than the 60 there are, so the text has to be
    // cut off at the rectangle.
    VeST_DrawStringInRect(w, "HHHHHHHHH", 30, 130, 90, 140, kVeSTCentred, false);
  });
  // Its capitals are 0.66 sizes high, on a baseline 0.27 sizes above the bottom of the line.
  ExpectNear(shot.BoundsOf(kRed), {22, 23, 66, 49}, 2);
  // Two characters take 48 pixels, so right-aligned text starts at 280 - 48 = 232, and the first
  // stem 2 pixels later.
  ExpectNear(shot.BoundsOf(kGreen), {234, 123, 278, 149}, 2);
  EXPECT_EQ(shot.BoundsOf(kBlue), (CRect{30, 130, 90, 140}));
}

TEST(Pixels, OfTextShowInAFaceThatIsNotInstalled) {
  const TScreenshot shot = ScreenshotOf([](CVeST* w) {
    VeST_SetFont(w, "No Such Face", 30, 0);
    VeST_SetFontColor(w, 255, 0, 0, 255);
    VeST_DrawString(w, "ERROR", 0, 0, 300, 200, false, kVeSTCentred);

    VeST_SetFont(w, "No Such Face", 0, 0);
    EXPECT_EQ(VeST_GetStringWidth(w, "no size"), -1.0);
  });
  // The tolerance is wide because the face that stands in depends on the machine.
  ExpectNear(shot.BoundsOf(kRed), {100, 88, 200, 110}, 15);
}
