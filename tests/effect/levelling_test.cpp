/*
 * Plays random sessions to the effect and to a plain double-precision reference, and asserts that
 * the two outputs agree byte for byte. CComparison draws blocks, slider moves, suspends and
 * restores from one generator and applies them to both sides, which carry filter state and peaks
 * from block to block and so must get the same steps in the same order. The tests after it pin
 * values that follow from the formulas.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "tests/effect/reference_leveller.h"
#include "tests/support/fake_host.h"
#include "tests/support/numbers.h"

namespace {

// The same seeded session, played to the built library and to the reference.
template <class Sample>
class CComparison {
 public:
  explicit CComparison(uint32_t seed) : Random(seed) {
    Host.Start();
    Reference.Resume(Rate);
  }

  void Play() {
    for (int block = 0; block < 400; ++block) {
      if (Below(4) == 0) MoveTheSliders();
      if (Below(16) == 0) SuspendAndResume();
      if (Below(16) == 0) Restore();
      // An ASSERT inside Compare returns from Compare alone, so this wrapper is what stops the
      // session at the first block that differs.
      ASSERT_NO_FATAL_FAILURE(Compare(MakeBlock())) << "in block " << block;
    }
  }

 private:
  using Limits = std::numeric_limits<Sample>;

  size_t Below(size_t limit) { return Random() % limit; }
  template <class T>
  T OneOf(std::initializer_list<T> values) {
    return std::data(values)[Below(values.size())];
  }

  void MoveTheSliders() {
    const auto bias = static_cast<int>(Below(201)), range = static_cast<int>(Below(9));
    const bool link = Below(2);
    // The host sends 0 to 1, while the reference holds slider units: bias 150 goes out as 0.75 and
    // is (150 - 100) * 0.01 = 0.5, range 4 goes out as 0.5 and is 5.
    Host.Set(0, static_cast<float>(bias) / 200);
    Host.Set(1, static_cast<float>(range) / 8);
    Host.Set(2, link);
    Change(Reference.Bias, (bias - 100) * 0.01);
    Change(Reference.Range, range + 1);
    Change(Reference.Link, link);
  }

  static void Change(double& slider, double value) {
    // The negated test also replaces a NaN, which fails any comparison. A slider at 0.999995 stays
    // there when asked for 1, since 5e-6 is below the tolerance.
    if (!(std::abs(value - slider) < 1e-5)) slider = value;
  }

  void SuspendAndResume() {
    Rate = OneOf({44100.0f, 48000.0f, 192000.0f, 100.0f, 0.0f, 1e-40f});
    Host.Dispatch(kMains, 0, 0);
    Host.Resume(Rate);
    Reference.Resume(Rate);
  }

  void Restore() {
    const float bias = OneOf({0.3f, -1.0f, 1.0f, -2.5f, 1e33f, -1e33f, kNan});
    const float range = OneOf({9.0f, 9.0f, 1.0f, 2.5f, 0.0f, kInfinity});
    const float link = OneOf({0.0f, 1.0f, 0.999995f, 0.99998f, 0.5f, kNan});
    Host.Restore({-1000.0f, bias, range, link});
    // The effect's first restore also initialises it, which clears the DC blocker, so the
    // reference is resumed once to match.
    if (!std::exchange(Restored, true)) Reference.Resume(Rate);
    Reference.Bias = bias;
    Reference.Range = range;
    Reference.Link = link;
  }

  TStereoClip<Sample> MakeBlock() {
    const size_t frames = OneOf<size_t>({0, 1, 2, 31, 64, 512, 1500});
    const bool extreme = Below(20) == 0;
    TStereoClip<Sample> block;
    for (std::vector<Sample>& channel : block) {
      const double level = OneOf({0.0, 1e-41, 1e-310, 2e-5, 0.01, 0.3, 1.0, 4.0});
      std::uniform_real_distribution noise(-1.0, OneOf({1.0, 0.3}));
      for (size_t i = 0; i < frames; ++i)
        channel.push_back(static_cast<Sample>(level * noise(Random)));
      if (frames > 0 && Below(4) == 0)
        channel[Below(frames)] = OneOf<Sample>({kNan, kInfinity, -kInfinity});
      if (frames > 1 && extreme && Below(10) == 0) {
        channel[0] = Limits::max();
        channel[1] = Limits::lowest();
      }
    }
    // Opposite channels tie for the louder one.
    if (Below(8) == 0) std::ranges::transform(block[0], block[1].begin(), std::negate());
    return block;
  }

  void Compare(const TStereoClip<Sample>& input) {
    const TStereoClip<Sample> output = Host.Process(input, Below(2));
    for (size_t i = 0; i < input[0].size(); ++i) {
      const std::array<double, 2> frame = Reference.Run({input[0][i], input[1][i]});
      for (const size_t c : {0u, 1u}) {
        const auto expected = static_cast<Sample>(frame[c]);
        // Bytes tell -0.0 from 0.0, which == would take as equal.
        ASSERT_EQ(std::memcmp(&output[c][i], &expected, sizeof(Sample)), 0)
            << std::hexfloat << output[c][i] << " is not " << expected << " in frame " << i;
      }
    }
  }

  std::mt19937 Random;
  // Declared before Host, whose initialiser calls Entry, and so destroyed after it.
  CLibrary Library;
  CFakeHost Host{Library.Entry()};
  TReferenceLeveller Reference;
  float Rate = 44100.0f;
  bool Restored = false;
};

}  // namespace

TEST(Levelling, MatchesTheReferenceBitForBit) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    CComparison<float>(seed).Play();
    CComparison<double>(seed).Play();
  }
}

// From rest, the DC blocker passes the first frame unchanged, so these can be worked out by hand.
TEST(Levelling, ScalesEachHalfWaveByItsPeak) {
  // With a gain of 0.5 over the peak and peaks floored at 0.04, 0.01 is multiplied by 12.5 to
  // 0.125. A NaN or infinity becomes 0, so in the last case 0.25 steers alone with a gain of 2.
  const struct {
    bool linked;
    double left, right, outLeft, outRight;
  } cases[] = {{false, 0.0, 0.0, 0.0, 0.0},       {false, 0.01, -0.01, 0.125, -0.125},
               {false, 2.0, -0.25, 0.5, -0.5},    {false, kNan, 0.25, 0.0, 0.5},
               {true, 0.3, -0.5, 0.3, -0.5},      {true, 2.0, 0.01, 0.5, 0.0025},
               {true, 0.25, -kInfinity, 0.5, 0.0}};
  for (const auto& [linked, left, right, outLeft, outRight] : cases) {
    CFakeHost host;
    host.Start();
    host.Set(2, linked);
    EXPECT_EQ(host.Process<double>({{{left}, {right}}}),
              (TStereoClip<double>{{{outLeft}, {outRight}}}));
  }
}

// The left channel steers only if it is strictly louder, so the control is -0.25. Linked channels
// share the left peaks, and the right ones stay at 0.
TEST(Levelling, LetsTheRightChannelSteerOnATie) {
  CFakeHost host;
  host.Start();
  host.Set(2, 1.0f);
  host.Process<double>({{{0.25}, {-0.25}}});
  const TTarnEffect& e = host.Effect();
  EXPECT_THAT((std::vector<double>{e.LinkControl, e.PeakPosL, e.PeakNegL, e.PeakPosR, e.PeakNegR}),
              testing::ElementsAre(-0.25, 0.04, -0.25, 0.0, 0.0));
}

TEST(Levelling, DecaysByAFortiethOfFullScaleInHalfASecondButNotInSilence) {
  CFakeHost host;
  host.Start();
  host.Process<double>({{{1.0}, {1.0}}});
  // Clears the DC blocker. Otherwise the right channel's first silent frame would come out as
  // 0.9999 - 1 = -0.0001, which is not near zero, and its peak would decay.
  host.Resume(44100.0f);

  TStereoClip<double> halfSecond;
  halfSecond.fill(std::vector<double>(22050));
  for (size_t i = 0; i < 22050; ++i) halfSecond[0][i] = i % 2 ? -0.01 : 0.01;
  host.Process(halfSecond);
  EXPECT_NEAR(host.Effect().PeakPosL, 0.975, 1e-9);
  EXPECT_EQ(host.Effect().PeakPosR, 1.0);
}

TEST(Levelling, RemovesAConstantOffset) {
  CFakeHost host;
  host.Start();
  TStereoClip<double> offset;
  // The first frame passes whole, so 10001 frames give 10000 multiplications by 0.9999, which is
  // close to 1/e.
  offset.fill(std::vector<double>(10001, 0.02));
  // 0.02, raised 12.5 times, after one time constant.
  EXPECT_NEAR(host.Process(offset)[1].back(), 0.25 / std::exp(1.0), 1e-5);
}
