/*
 * Runs the effect's graphics code against a recording surface and compares the strokes as text.
 * Since the logo cannot be found here, a draw ends in an error box of two strokes, and clearing
 * the background puts two more in front of them.
 */
#include <gmock/gmock.h>

#include "runtime/paths.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"
#include "tests/support/recording_surface.h"
#include "tests/support/with_editor.h"

using testing::ElementsAre;

namespace {

// This program has no logo, as a resource or as a file.
struct Graphics : testing::Test {
  std::vector<std::string> Draw() {
    return CRecordingSurface::StrokesOf(Host.Wrapper(), [&] { Effect.RunGraphics(); });
  }

  // Declared first, so that the log is in place before the host creates the effect; Effect in turn
  // needs Host.
  CScratchLog Log;
  CFakeHost Host{EntryWithEditor<TTarnEffect>};
  TTarnEffect& Effect = Host.Effect();
};

}  // namespace

TEST_F(Graphics, LogsAMissingLogoOnceAndDrawsAnErrorBoxEachTime) {
  Draw();
  EXPECT_EQ(Log.Text(), "") << "there is no file name before the host opens the plug-in";

  Host.Start();
  // Two draws give two error boxes but a single line in the log.
  for (int draw = 0; draw < 2; ++draw) {
    EXPECT_THAT(Draw(),
                ElementsAre("fill rect 0,0,0,0 255/0/0/255",
                            "ERROR Courier New:11:0 255/255/0/255 -27.5,5.5 in 0,0,0,0 smooth"));
  }
  EXPECT_EQ(Log.Text(), "Unable to load: " + ModuleFolder() + "FRONDAVEL-triangle_logo_2012.PNG\n");
  // Compared by bits, because this is one step below the double nearest to 11.05.
  EXPECT_EQ(std::bit_cast<uint64_t>(Effect.Fonts[0].Size), 0x4026199999999999u);
}

TEST_F(Graphics, FillsTheEditorWithTheClearColour) {
  // Red is the lowest byte, then green, then blue. Fractions are dropped, so 2.9 is red 2, and -1
  // has every bit set and gives white.
  const std::pair<double, std::string> cases[] = {
      {86 + 52 * 256 + 18 * 65536, "86/52/18/255"}, {-1, "255/255/255/255"}, {2.9, "2/0/0/255"}};
  for (const auto& [packed, color] : cases) {
    Effect.GfxClearColor = packed;
    EXPECT_THAT(Draw(),
                ElementsAre("sharp", "fill rect 0,0,300,200 " + color, testing::_, testing::_));
    EXPECT_THAT((std::vector<double>{Effect.GfxRed, Effect.GfxGreen, Effect.GfxBlue,
                                     Effect.GfxAlpha, Effect.GfxX, Effect.GfxY}),
                ElementsAre(0, 0, 0, 1, 0, 0));
  }
  // So close to 0 that it counts as 0, which leaves out the clearing and its two strokes.
  Effect.GfxClearColor = 0.000005;
  EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(Graphics, TakesItsCopiesEvenOutsideADraw) {
  Effect.MouseCap = 1;
  Effect.MouseX = 2;
  Effect.MouseY = INFINITY;
  // Called directly, with no surface to draw on; the infinite MouseY must be copied as 0.
  Effect.RunGraphics();
  EXPECT_THAT((std::vector{Effect.MouseCapCopy, Effect.MouseXCopy, Effect.MouseYCopy,
                           Effect.GfxWidth, Effect.GfxHeight}),
              ElementsAre(1, 2, 0, 300, 200));
}
