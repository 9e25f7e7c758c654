#include <gmock/gmock.h>

#include "tests/support/fake_host.h"
#include "tests/support/fresh_process.h"
#include "tests/support/numbers.h"
#include "tests/support/probe_effect.h"

namespace {

template <int32_t kChannels>
struct TDoubler : TProbeEffect {
  TDoubler() { ChannelCount = kChannels; }
  void RunSample() override {
    TProbeEffect::RunSample();
    for (double& sample : Samples) sample *= 2.0;
  }
};

// Offers a doubler one frame of 100 channels, and counts those that come back doubled.
template <class Sample, int32_t kChannels>
ptrdiff_t ChannelsProcessed() {
  CFakeHost host(EntryFor<TDoubler<kChannels>>);
  std::vector<Sample> frame(100, 1);
  std::vector<Sample*> channels;
  for (Sample& sample : frame) channels.push_back(&sample);
  host.Process(channels.data(), channels.data(), 1);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "block sample");
  return std::ranges::count(frame, 2);
}

}  // namespace

TEST(Audio, RunsTheBlockSectionOnceAndTheSampleSectionEachFrame) {
  CFakeHost host(EntryFor<TProbeEffect>);
  const TStereoClip<float> clip{{{0.1f, -1e-40f, kInfinity}, {-0.2f, 3e38f, 0.0f}}};
  EXPECT_EQ(host.Process(clip, false), clip);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "block sample sample sample");

  host.ProcessEmptyBlock();
  host.Process(static_cast<double**>(nullptr), nullptr, -5);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "block block");
}

TEST(Audio, ReadsAWholeFrameBeforeWritingAnyOfIt) {
  CFakeHost host(EntryFor<TDoubler<2>>);
  float a = 1.0f, b = 3e38f;
  float* inputs[] = {&a, &b};
  float* crossed[] = {&b, &a};
  host.Process(inputs, crossed, 1);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(a, kInfinity);
}

TEST(Audio, KeepsTheFirstChannelCountOfEachPrecision) {
  InFreshProcess([] {
    EXPECT_EQ((ChannelsProcessed<float, 3>()), 3);
    EXPECT_EQ((ChannelsProcessed<double, 100>()), 64);
    EXPECT_EQ((ChannelsProcessed<float, 5>()), 3);
  });
  InFreshProcess([] {
    EXPECT_EQ((ChannelsProcessed<float, -1>()), 0);
    EXPECT_EQ((ChannelsProcessed<float, 2>()), 0);
  });
}
