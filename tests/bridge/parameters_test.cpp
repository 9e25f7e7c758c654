#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/fake_host.h"
#include "tests/support/numbers.h"
#include "tests/support/probe_effect.h"

namespace {

enum : int32_t { kOffset, kChoice, kNoRange, kStepless };

// Its slider numbers differ from its parameter indices.
struct TOddSliders : TProbeEffect {
  TOddSliders() {
    AddSlider(9, 2, 1, 5, 2, "offset", "dB", "");
    AddSlider(5, 0, 0, 2, 0.5, "choice", "", "");
    AddSlider(2, 4, 3, 3, 1, "no range", "", "");
    AddSlider(7, 0, 0, 10, 0, "stepless", "", "");
    Sliders[kOffset].BoundValue = &Bound;
    Sliders[kChoice].Options = {"low", "middle", "high"};
  }
  TShared<double> Bound;
};

}  // namespace

TEST(Parameters, SnapToTheNearestStep) {
  const struct {
    int32_t index;
    float sent, readBack;
    std::string display;
  } cases[] = {{0, 0.123f, 0.125f, "-0.75"}, {0, 0.5f, 0.5f, "0.00"},    {1, 0.07f, 0.125f, "2.00"},
               {1, 1.5f, 1.5f, "13.00"},     {1, -1.0f, -1.0f, "-7.00"}, {2, 0.5f, 1.0f, "1.00"},
               {2, 0.4999f, 0.0f, "0.00"}};
  CFakeHost host;
  for (const auto& [index, sent, readBack, display] : cases) {
    host.Set(index, sent);
    EXPECT_EQ(host.Get(index), readBack) << sent;
    EXPECT_EQ(host.Text(kParamDisplay, index), display);
  }
}

TEST(Parameters, RunTheSliderSectionOnlyOnAChange) {
  CFakeHost host(EntryFor<TOddSliders>);
  auto& effect = host.Effect<TOddSliders>();
  host.Set(kOffset, 0.3f);  // 2.2, and steps count from 0: still 2.
  EXPECT_EQ(TProbeEffect::TakeNotes(), "");

  EXPECT_TRUE(host.CallsDuring([&] { host.Set(kOffset, 0.5f); }).empty());
  EXPECT_EQ(TProbeEffect::TakeNotes(), "slider");
  EXPECT_EQ(effect.SliderValues[9], 4.0);
  EXPECT_EQ(effect.Bound, 4.0);

  host.Set(kOffset, kNan);
  EXPECT_TRUE(std::isnan(host.Get(kOffset)));
  host.Set(kOffset, 0.5f);
  EXPECT_EQ(host.Get(kOffset), 0.75f);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "slider slider");
}

TEST(Parameters, ShowAnOptionForAnyValue) {
  const std::pair<double, std::string> cases[] = {{0.99, "low"}, {1.0, "middle"}, {1.5, "middle"},
                                                  {2.0, "high"}, {1e30, "high"},  {-1e30, "low"},
                                                  {kNan, "low"}};
  CFakeHost host(EntryFor<TOddSliders>);
  for (const auto& [value, option] : cases) {
    host.Effect<TTarn>().SliderValues[5] = value;
    EXPECT_EQ(host.Text(kParamDisplay, kChoice), option) << value;
  }
}

TEST(Parameters, CopeWithoutARangeOrAStep) {
  CFakeHost host(EntryFor<TOddSliders>);
  EXPECT_EQ(host.Get(kNoRange), 0.0f);
  host.Set(kStepless, 0.125f);
  EXPECT_EQ(host.Text(kParamDisplay, kStepless), "1.25");
}

TEST(Parameters, DoNotExistOutOfRange) {
  CFakeHost host(EntryFor<TOddSliders>);
  for (const int32_t index : {-1, 4, INT32_MIN, INT32_MAX}) {
    host.Set(index, 1.0f);
    EXPECT_EQ(host.Get(index), 0.0f);
    for (const TOp opcode : {kParamName, kParamLabel, kParamDisplay}) {
      EXPECT_EQ(host.Text(opcode, index), "");
    }
  }
  EXPECT_EQ(TProbeEffect::TakeNotes(), "");
}
