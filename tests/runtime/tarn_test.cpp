/*
 * Checks the base effect's own bookkeeping: what construction builds, what Reset clears, how often
 * init runs and when a redraw is due. The redraw test sets the time by hand through the
 * MillisecondClock defined here.
 */
#include "runtime/tarn.h"

#include <gtest/gtest.h>

#include "platform/os/clock.h"
#include "spectral/fft_tables.h"
#include "tests/support/numbers.h"
#include "tests/support/probe_effect.h"

namespace {

int32_t Now = 0;

}  // namespace

// The linker takes this in place of the platform's.
int32_t MillisecondClock() { return Now; }

TEST(Tarn, ComesWithTheFftTablesBuilt) {
  const TTarn effect;
  EXPECT_EQ(FftPermutationIndex(8, 1), 6);
}

TEST(Tarn, ResetEmptiesOnlyMemoryAndLiterals) {
  TTarn effect;
  effect.Memory[-1].resize(4);
  effect.Literals[kFirstLiteralKey] = effect.FileNames[0] = effect.Fonts[0].Name = "text";
  effect.Images[0].Width = effect.SliderValues[1] = 2.0;
  effect.Files[0].Data = {1.0f};
  effect.LastRedrawTicks = effect.InitCount = 5;

  effect.Reset();

  EXPECT_TRUE(effect.Memory.empty() && effect.Literals.empty());
  EXPECT_EQ(effect.LastRedrawTicks, 0);
  EXPECT_EQ(effect.FileNames[0] + effect.Fonts[0].Name, "texttext");
  EXPECT_EQ(effect.Images[0].Width + effect.SliderValues[1], 4.0);
  EXPECT_EQ(effect.Files[0].Data.size(), 1u);
  EXPECT_EQ(effect.InitCount, 5);
}

TEST(Tarn, ResumingDoesNotCountAsTheFirstInitialisation) {
  TProbeEffect effect;
  effect.Resume();
  EXPECT_EQ(effect.InitOnce(), 1);
  EXPECT_EQ(effect.InitOnce(), 2);
  effect.Resume();
  // Each Resume runs init and slider without counting. The first InitOnce runs init, and the
  // second only raises the count.
  EXPECT_EQ(TProbeEffect::TakeNotes(), "init slider init init slider");
}

TEST(Tarn, RefreshesOnceMoreThanAPeriodHasPassed) {
  // The period at 30 a second is 33.3 ms, so 33 is too early and 34 is due; at 25 it is 40, and
  // exactly 40 is too early. In the last two rows the clock wraps: 9 ticks to INT32_MAX, 1 over
  // and 23 more make 33.
  const struct {
    double rate;
    int32_t last, now;
    bool due;
  } cases[] = {{30, 100, 133, false},
               {30, 100, 134, true},
               {25, 100, 140, false},
               {25, 100, 141, true},
               {0, 0, 99999, false},
               {-30, 0, 99999, false},
               {kNan, 0, 99999, false},
               {30, INT32_MAX - 9, INT32_MIN + 23, false},
               {30, INT32_MAX - 9, INT32_MIN + 24, true}};
  for (const auto& [rate, last, now, due] : cases) {
    TTarn effect;
    effect.GfxRate = rate;
    effect.LastRedrawTicks = last;
    Now = now;
    effect.IdleRefresh();
    EXPECT_EQ(effect.LastRedrawTicks, due ? now : last) << rate << " a second, at " << now;
  }
}
