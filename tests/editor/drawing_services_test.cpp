#include "editor/drawing_services.h"

#include <gmock/gmock.h>

#include "editor/bitmap_services.h"
#include "tests/support/fake_host.h"
#include "tests/support/recording_surface.h"

using testing::ElementsAre;

namespace {

struct Drawing : testing::Test {
  std::vector<std::string> StrokesOf(const std::function<void()>& action) {
    return CRecordingSurface::StrokesOf(W, action);
  }

  CFakeHost Host;
  CVeST* const W = Host.Wrapper();
};

}  // namespace

TEST_F(Drawing, AnswersTrueOnlyDuringADraw) {
  int32_t r = -1, g = -1, b = -1, a = -1;
  const auto callAll = [&](CVeST* w) {
    return std::vector<bool>{VeST_SetDrawMode(w, 3),
                             VeST_SetFontColor(w, 1, 2, 3, 4),
                             VeST_SetFillColor(w, 1, 2, 3, 4),
                             VeST_SetFrameColor(w, 1, 2, 3, 4),
                             VeST_MoveTo(w, 1, 2),
                             VeST_LineTo(w, 1, 2),
                             VeST_DrawPoint(w, 1, 2, 3, 4, 5, 6),
                             VeST_GetPoint(w, 1, 2, &r, &g, &b, &a),
                             VeST_DrawRect(w, 1, 2, 3, 4, 0),
                             VeST_DrawEllipse(w, 1, 2, 3, 4, 0),
                             VeST_DrawArc(w, 1, 2, 3, 4, 5, 6, 0),
                             VeST_SetFont(w, "A", 9, 0),
                             VeST_GetFontSize(w) != 0,
                             VeST_GetStringWidth(w, nullptr) != 0.0,
                             VeST_DrawStringAtPoint(w, nullptr, 1, 2, true),
                             VeST_DrawStringInRect(w, nullptr, 1, 2, 3, 4, 0, true),
                             VeST_DrawString(w, nullptr, 1, 2, 3, 4, true, 0)};
  };
  EXPECT_THAT(callAll(nullptr), testing::Each(false));
  EXPECT_THAT(callAll(W), testing::Each(false));
  EXPECT_EQ(std::tuple(r, g, b, a, W->FontCache.size()), std::tuple(-1, -1, -1, -1, 0u));

  StrokesOf([&] { EXPECT_THAT(callAll(W), testing::Each(true)); });
  EXPECT_EQ(std::tuple(r, g, b, a), std::tuple(0, 0, 0, 255));
}

TEST_F(Drawing, FillsAndOutlinesAsTheStyleSays) {
  const auto strokes = StrokesOf([&] {
    VeST_SetFillColor(W, 511, 128, -1, 256);
    VeST_SetFrameColor(W, 1, 2, 3, 4);
    for (const int32_t mode : {3, 1, 7}) VeST_SetDrawMode(W, mode);
    VeST_DrawRect(W, 1, 2, 3, 4, 2);
    VeST_DrawRect(W, 1, 2, 3, 4, 3);
    VeST_DrawEllipse(W, 5, 6, 7, 8, 0);
    VeST_DrawArc(W, 0, 0, 9, 9, 90, 0, 1);
    VeST_DrawArc(W, 0, 0, 9, 9, 10, 90, 0);
  });
  EXPECT_THAT(strokes, ElementsAre("smooth", "sharp", "sharp", "fill rect 1,2,3,4 255/128/255/0",
                                   "stroke rect 1,2,3,4 1/2/3/4", "stroke ellipse 5,6,7,8 1/2/3/4",
                                   "fill arc 0,0,9,9 90 270 255/128/255/0",
                                   "stroke arc 0,0,9,9 10 80 1/2/3/4"));
}

TEST_F(Drawing, KeepsThePenAndItsColour) {
  const auto strokes = StrokesOf([&] {
    VeST_SetFrameColor(W, 1, 2, 3, 4);
    VeST_MoveTo(W, 1, 2);
    VeST_LineTo(W, 3, 4);
    VeST_LineTo(W, 5, 6);
    VeST_DrawPoint(W, 7, 8, 9, 9, 9, 9);
    VeST_LineTo(W, 0, 0);
  });
  EXPECT_THAT(strokes, ElementsAre("line 1,2 3,4 1/2/3/4", "line 3,4 5,6 1/2/3/4",
                                   "fill rect 7,8,8,9 9/9/9/9", "line 8,8 0,0 1/2/3/4"));
}

TEST_F(Drawing, AlignsTextInItsRectangle) {
  const auto strokes = StrokesOf([&] {
    VeST_SetFont(W, "A", 10, 1);
    VeST_SetFontColor(W, 1, 2, 3, 4);
    for (const int32_t align : {0, 9})
      VeST_DrawStringInRect(W, "ab", 100, 0, 200, 50, align, false);
    VeST_DrawString(W, "ab", 100, 0, 200, 50, true, 2);
    VeST_DrawStringAtPoint(W, "ab", 3, 4, false);
    EXPECT_EQ(VeST_GetStringWidth(W, nullptr), -1.0);
  });
  EXPECT_THAT(strokes, ElementsAre("ab A:10:1 1/2/3/4 100,30 in 100,0,200,50 sharp",
                                   "ab A:10:1 1/2/3/4 140,30 in 100,0,200,50 sharp",
                                   "ab A:10:1 1/2/3/4 180,30 in 100,0,200,50 smooth",
                                   "ab A:10:1 1/2/3/4 3,4 unclipped sharp"));
}

TEST_F(Drawing, CachesOneUnchangedFontForEachFace) {
  StrokesOf([&] { VeST_SetFont(W, "Courier New", 11, 0); });
  StrokesOf([&] {
    EXPECT_FALSE(VeST_SetFont(W, nullptr, 11, 0));
    VeST_SetFont(W, "Other", 0, -1);
    EXPECT_EQ(&W->DrawContext->getFont(), W->FontCache.back().get());
    VeST_SetFont(W, "COURIER NEW", 14, 1);
    EXPECT_EQ(VeST_GetFontSize(W), 14);

    W->DrawContext->setFont(TCounted<CFontDesc>::make("Odd", 11.9, 2).get(), -3, -1);
    EXPECT_EQ(VeST_GetFontSize(W), 11);
    EXPECT_EQ(W->DrawContext->getFont().style, 2);
  });
  ASSERT_EQ(W->FontCache.size(), 2u);
  const CFontDesc& first = *W->FontCache[0].get();
  EXPECT_EQ(std::tuple(first.name, first.size, first.style), std::tuple("Courier New", 0.0, 0));
}

TEST_F(Drawing, DoesNothingWithANullOrEmptyBitmap) {
  TVeSTBitmap* const empty = VeST_NewBitmap();
  int32_t c = -1;
  const auto strokes = StrokesOf([&] {
    for (TVeSTBitmap* const b : {empty, static_cast<TVeSTBitmap*>(nullptr)}) {
      EXPECT_FALSE(VeST_LoadBitmapFile(b, nullptr) || VeST_LoadBitmapResourceName(b, nullptr) ||
                   VeST_LoadBitmapResourceId(b, 99));
      EXPECT_EQ(VeST_GetBitmapWidth(b) + VeST_GetBitmapHeight(b), 0.0);
      EXPECT_FALSE(VeST_SetBitmapNoAlpha(b, true) || VeST_GetBitmapNoAlpha(b) ||
                   VeST_SetBitmapTransparentColor(b, 1, 2, 3, 4) ||
                   VeST_GetBitmapTransparentColor(b, &c, &c, &c, &c));
      EXPECT_FALSE(VeST_DrawBitmap(b, W, 0, 0, 9, 9, 0, 0) ||
                   VeST_DrawBitmapAlpha(b, W, 0, 0, 9, 9, 0, 0, 9) ||
                   VeST_DrawBitmapTransparent(b, W, 0, 0, 9, 9, 0, 0));
    }
  });
  EXPECT_TRUE(strokes.empty());
  EXPECT_EQ(c, -1);
  EXPECT_EQ(VeST_FreeBitmap(empty), 1);
  EXPECT_EQ(VeST_FreeBitmap(nullptr), 0);
}
