/*
 * Runs the effect's initialisation, slider and block code through a fake host, then reads its
 * variables and the calls made to the host. Start and Resume lead to the initialisation, while
 * slider values and transport changes take effect when the next block is processed. Host values
 * that are not finite are fed in as well, and must not reach the variables.
 */
#include <gmock/gmock.h>

#include "tests/support/fake_host.h"
#include "tests/support/numbers.h"

using testing::ElementsAre;

namespace {

std::vector<double> Twins(const TTarnEffect& e) {
  return {e.SampleRate, e.NumChannels,      e.BlockSize,
          e.Tempo,      e.TimeSigNumerator, e.TimeSigDenominator};
}

}  // namespace

TEST(Initialisation, TakesTheHostsValues) {
  CFakeHost host;
  host.Time = VstTimeInfo{0, 0, 0, 0, 90, 0, 0, 0, 7, 8, 0, 0, 0, 0};
  host.Start(48000.0f);
  const TTarnEffect& effect = host.Effect();
  // The tempo of 90 is taken at the start, but the 7/8 is not: the time signature waits for a
  // block.
  EXPECT_THAT(Twins(effect), ElementsAre(48000, 2, 512, 90, 0, 0));
  EXPECT_EQ(effect.DecayStep, 0.05 / 48000);
  EXPECT_EQ(effect.GfxRate, 30.0);
  EXPECT_EQ(effect.GfxAlpha, 1.0);

  host.Time->tempo = kInfinity;
  // A rate that cannot be used reads as 0, and the step is then 0 as well instead of the result of
  // a division by zero.
  for (const float rate : {0.0f, kNan, kInfinity}) {
    host.Resume(rate);
    EXPECT_THAT(Twins(effect), ElementsAre(0, 2, 512, 0, 0, 0));
    EXPECT_EQ(effect.DecayStep, 0.0);
  }
}

TEST(Block, FollowsTheTransport) {
  CFakeHost host;
  host.Start();
  const TTarnEffect& effect = host.Effect();
  host.Time = VstTimeInfo{0, 0, 0, 33.5, 140, 0, 0, 0, 7, 8, 0, 0, 0, 0};
  EXPECT_THAT(host.CallsDuring([&] { host.ProcessEmptyBlock(); }),
              ElementsAre(THostCall{7, 0, 0x2400}, THostCall{7, 0, 2}, THostCall{7, 0, 8},
                          THostCall{7, 0, 0x200}));
  EXPECT_THAT(Twins(effect), ElementsAre(44100, 2, 512, 140, 7, 8));
  EXPECT_EQ(effect.PlayPosition, 33.5);

  // 0x2 adds 1 and 0x8 adds 4, so 0xA gives 5; the bits in 0x5 add nothing.
  for (const auto& [flags, state] : {std::pair{0x5, 0}, {0x2, 1}, {0x8, 4}, {0xA, 5}}) {
    host.Time->flags = flags;
    host.ProcessEmptyBlock();
    EXPECT_EQ(effect.PlayState, state);
  }

  // Without time information the tempo and signature keep their last values, while state and
  // position fall back to 0.
  host.Time.reset();
  host.ProcessEmptyBlock();
  EXPECT_THAT(Twins(effect), ElementsAre(44100, 2, 512, 140, 7, 8));
  EXPECT_EQ(effect.PlayState, 0.0);
  EXPECT_EQ(effect.PlayPosition, 0.0);
}

TEST(Block, TurnsTheSlidersIntoADecayMultiplier) {
  // The plain cases follow (1 + bias) to the power of range: -0.5 and 2 give 0.5 squared, 0.25,
  // and -3 and 3 give -8. Results that are not finite numbers, such as -2 to the power of 0.5 or
  // 1e30 to the power of 20, become 0.
  const struct {
    float bias, range;
    double multiplier;
  } cases[] = {{0, 5, 1},    {-1, 5, 0},    {1, 9, 512},  {-0.5f, 2, 0.25}, {-3, 3, -8},
               {7, kNan, 1}, {-3, 0.5f, 0}, {kNan, 5, 0}, {1e30f, 20, 0}};
  CFakeHost host;
  host.Start();
  for (const auto& [bias, range, multiplier] : cases) {
    const double before = host.Effect().DecayMultiplier;
    host.Restore({-1000.0f, bias, range});
    EXPECT_EQ(host.Effect().DecayMultiplier, before) << "not until the next block";
    host.ProcessEmptyBlock();
    EXPECT_EQ(host.Effect().DecayMultiplier, multiplier) << bias << ", " << range;
  }
}

TEST(Block, PassesOnADisplayRequestAtMostFourTimesASecond) {
  CFakeHost host;
  host.Start();
  TTarnEffect& effect = host.Effect();
  const auto requestsInABlock = [&] {
    return std::ranges::count(host.CallsDuring([&] { host.ProcessEmptyBlock(); }), THostCall{42});
  };
  EXPECT_EQ(requestsInABlock(), 0);
  // The first block has stamped the time, in seconds since 1970.
  const double justNow = effect.LastDisplayCheck;
  EXPECT_NEAR(justNow, static_cast<double>(std::time(nullptr)), 60.0);

  // In the future, so that a slow machine cannot make it due.
  effect.LastDisplayCheck = justNow + 600.0;
  effect.UpdateDisplayFlag = 1.0;
  EXPECT_EQ(requestsInABlock(), 0);

  // Just over a quarter of a second ago, so the waiting request is due. Passing it on clears the
  // flag and stamps the time again.
  effect.LastDisplayCheck = justNow - 0.251;
  EXPECT_EQ(requestsInABlock(), 1);
  EXPECT_EQ(effect.UpdateDisplayFlag, 0.0);
  EXPECT_GE(effect.LastDisplayCheck, justNow);
}

TEST(Block, ReportsALatencyOnceForEachChange) {
  CFakeHost host;
  host.Start();
  host.Effect().Latency = 2.6;
  host.ProcessEmptyBlock();
  EXPECT_EQ(host.Record->initialDelay, 2);

  // A value the effect would not write, so that a second report would show.
  host.Record->initialDelay = -1;
  // A change of 0.000009 counts as none.
  host.Effect().Latency = 2.600009;
  host.ProcessEmptyBlock();
  EXPECT_EQ(host.Record->initialDelay, -1);
}
