#include <gtest/gtest.h>

#include "editor/bitmap_services.h"
#include "runtime/paths.h"
#include "tests/editor/screen_windows.h"
#include "tests/support/files.h"
#include "tests/support/with_editor.h"

namespace {

struct Bitmaps : testing::Test {
  std::pair<double, double> Size() const {
    return {VeST_GetBitmapWidth(B), VeST_GetBitmapHeight(B)};
  }

  static constexpr std::pair<double, double> kLoaded{8, 6}, kEmpty{0, 0};
  const std::string Png = ReadFile(QUADRANTS_FILE);
  const std::unique_ptr<TVeSTBitmap, TFreeBitmap> Owner{VeST_NewBitmap()};
  TVeSTBitmap* const B = Owner.get();
};

}  // namespace

TEST_F(Bitmaps, LoadFromResourcesOrAreLeftEmpty) {
  for (const int32_t failing : {0, 8, 9}) {
    EXPECT_EQ(VeST_LoadBitmapResourceId(B, 65536 + 7), 1);
    EXPECT_EQ(Size(), kLoaded);
    EXPECT_EQ(VeST_LoadBitmapResourceId(B, failing), 0);
    EXPECT_EQ(Size(), kEmpty);
  }
  EXPECT_EQ(VeST_LoadBitmapResourceName(B, "QUADRANTS"), 1);
  EXPECT_EQ(VeST_LoadBitmapResourceName(B, "OTHER"), 0);
}

TEST_F(Bitmaps, LoadFromFilesOnlyWhileTheKitIsRunning) {
  const CScratchFolder folder;
  // A name that only the active code page widens rightly.
  const char name[] = "\x80\xE9.png";
  WriteFile("plain.png", Png);
  ASSERT_TRUE(MoveFileA("plain.png", name));
  EXPECT_EQ(VeST_LoadBitmapFile(B, name), 0);

  std::unique_ptr<TVeSTBitmap, TFreeBitmap> other(VeST_NewBitmap());
  VeST_LoadBitmapResourceId(other.get(), 7);
  EXPECT_EQ(VeST_LoadBitmapFile(B, name), 1);
  EXPECT_EQ(Size(), kLoaded);

  other.reset();
  EXPECT_EQ(VeST_LoadBitmapFile(B, name), 0) << "releasing the last bitmap comes first";
  EXPECT_TRUE(DeleteFileA(name));
}

TEST_F(Bitmaps, DoNotLoadFromDamagedFiles) {
  const CScratchFolder folder;
  const CParentWindow parent;
  CFakeHost host(EntryWithEditor<TTarn>);
  OpenEditor(host, parent);
  for (const std::string& bytes :
       {std::string(), std::string(500, 'x'), Png.substr(0, 20), Png.substr(0, Png.size() - 30)}) {
    WriteFile("image.png", Png);
    EXPECT_EQ(VeST_LoadBitmapFile(B, "image.png"), 1);
    WriteFile("image.png", bytes);
    EXPECT_EQ(VeST_LoadBitmapFile(B, "image.png"), 0) << bytes.size();
    EXPECT_EQ(Size(), kEmpty);
  }
}

TEST_F(Bitmaps, KeepTheirSettingsUntilTheNextLoad) {
  const auto settings = [&] {
    std::array<int32_t, 5> got{VeST_GetBitmapNoAlpha(B)};
    EXPECT_EQ(VeST_GetBitmapTransparentColor(B, &got[1], &got[2], &got[3], &got[4]), 1);
    return got;
  };
  VeST_LoadBitmapResourceId(B, 7);
  EXPECT_EQ(VeST_SetBitmapNoAlpha(B, false) + VeST_SetBitmapTransparentColor(B, 257, 2, 3, 4), 2);
  EXPECT_EQ(settings(), (std::array{0, 1, 2, 3, 4}));
  VeST_LoadBitmapResourceId(B, 7);
  EXPECT_EQ(settings(), (std::array{1, 255, 255, 255, 0}));
}

TEST_F(Bitmaps, AreDrawnUnscaledFromTheSourcePoint) {
  VeST_LoadBitmapResourceId(B, 7);
  VeST_SetBitmapTransparentColor(B, 0, 255, 0, 255);
  EXPECT_FALSE(VeST_DrawBitmap(B, nullptr, 0, 0, 8, 6, 0, 0));
  const TScreenshot shot = ScreenshotOf([&](CVeST* w) {
    EXPECT_TRUE(VeST_DrawBitmap(B, w, 10, 20, 13, 100, 1, 2));
    EXPECT_TRUE(VeST_DrawBitmapTransparent(B, w, 50, 60, 150, 160, 4, 0));
    EXPECT_TRUE(VeST_DrawBitmapAlpha(B, w, 100, 10, 108, 16, 0, 0, 300));
  });
  EXPECT_EQ(shot.BoundsOf(kRed), (CRect{10, 20, 13, 21}));
  EXPECT_EQ(shot.BoundsOf(kBlue), (CRect{10, 21, 13, 24}));
  EXPECT_EQ(shot.BoundsOf(kGreen), (CRect{50, 60, 54, 63}));
  EXPECT_EQ(shot.At(51, 64), kBlack);
  EXPECT_EQ(shot.BoundsOf(44 << 16), (CRect{100, 10, 104, 13}));
}

// This program has no resource 0.
TEST_F(Bitmaps, ForTheLogoFallBackToAFileAndThenToOneLogLine) {
  const CScratchFolder folder(ModuleFolder());
  WriteFile("logo.png", Png);
  const CScratchLog log;
  const auto show = [&](const std::string& name, TRgb corner) {
    const CParentWindow parent;
    AwaitPixel(parent, 0, 0, kWhite);
    CFakeHost host(EntryWithEditor<TTarnEffect>);
    host.Effect().FileNames[0] = name;
    for (int draw = 0; draw < 2; ++draw) UpdateWindow(OpenEditor(host, parent));
    return AwaitPixel(parent, 0, 0, corner);
  };
  EXPECT_EQ(show(folder.Name + "/logo.png", kRed).BoundsOf(kGreen), (CRect{4, 0, 8, 3}));
  EXPECT_EQ(show("missing.png", kBlack).BoundsOf(kRed), CRect{});
  EXPECT_EQ(log.Text(), "Unable to load: " + ModuleFolder() + "missing.png\n");
}
