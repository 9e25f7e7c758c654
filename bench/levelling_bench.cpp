// Times Varlo.dll, as a host calls it, against a yardstick that no exact leveller can outrun: one
// DC blocker's recurrence in a plain loop. It keeps time by hand because Debian offers Google
// Benchmark for Linux only.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <numbers>
#include <random>
#include <vector>

#include "tools/hosted_plug_in.h"

namespace {

constexpr int32_t kSampleRate = 44100;
// More than a branch predictor can learn by heart.
constexpr int32_t kFrames = 1 << 17;
constexpr int kRounds = 600;
constexpr int32_t kStereoLinkParameter = 2;

enum TSignal { kTone, kNoise, kLongSilence };

struct TCase {
  TSignal Signal;
  bool Linked;
  int32_t BlockSize;
};

template <class Sample>
std::vector<Sample> MakeChannel(TSignal signal, uint32_t hertz) {
  std::mt19937 random(hertz);
  std::vector<Sample> samples(kFrames);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
    const double noise = std::uniform_real_distribution(-1.0, 1.0)(random);
    samples[i] = static_cast<Sample>(0.5 * (signal == kNoise ? noise : std::sin(phase)));
  }
  return samples;
}

template <class Sample>
[[gnu::noipa]] void Yardstick(const Sample* in, Sample* out) {
  double s = 0.0, p = 0.0;
  for (int32_t i = 0; i < kFrames; ++i) {
    const double x = in[i];
    s = s * 0.9999 + x - p;
    p = x;
    out[i] = static_cast<Sample>(s);
  }
}

template <class Action>
double NanosecondsPerFrame(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / kFrames;
}

// One instance of the plug-in with its audio, and the best times so far.
template <class Sample>
class CTrial {
 public:
  CTrial(const char* library, TCase c) : Case(c), PlugIn(library, kSampleRate, c.BlockSize) {
    PlugIn.SetParameter(kStereoLinkParameter, c.Linked);
    Process();
    if (c.Signal == kLongSilence) {
      std::ranges::fill(Left, 0);
      std::ranges::fill(Right, 0);
      for (int32_t frames = 0; frames < 5 * 60 * kSampleRate; frames += kFrames) Process();
    }
  }

  void RunRound() {
    PlugInTime = std::min(PlugInTime, NanosecondsPerFrame([&] { Process(); }));
    YardstickTime = std::min(YardstickTime,
                             NanosecondsPerFrame([&] { Yardstick(Left.data(), OutLeft.data()); }));
  }

  void Print() const {
    const char* const names[] = {"tone", "noise", "5 min silent"};
    std::printf("%-13s %-4s %4zu %6d %10.2f %15.2f %6.2f\n", names[Case.Signal],
                Case.Linked ? "on" : "off", 8 * sizeof(Sample), Case.BlockSize, PlugInTime,
                YardstickTime, PlugInTime / YardstickTime);
  }

 private:
  void Process() {
    for (int32_t at = 0; at < kFrames; at += Case.BlockSize) {
      Sample* inputs[] = {Left.data() + at, Right.data() + at};
      Sample* outputs[] = {OutLeft.data() + at, OutRight.data() + at};
      PlugIn.Process(inputs, outputs, Case.BlockSize);
    }
  }

  const TCase Case;
  CHostedPlugIn PlugIn;
  std::vector<Sample> Left = MakeChannel<Sample>(Case.Signal, 440);
  std::vector<Sample> Right = MakeChannel<Sample>(Case.Signal, 660);
  std::vector<Sample> OutLeft = Left, OutRight = Right;
  double PlugInTime = INFINITY, YardstickTime = INFINITY;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: levelling_bench PLUG_IN");
  std::deque<CTrial<float>> singles;
  std::deque<CTrial<double>> doubles;
  for (const bool linked : {false, true}) {
    singles.emplace_back(argv[1], TCase{kTone, linked, 512});
    singles.emplace_back(argv[1], TCase{kNoise, linked, 512});
    singles.emplace_back(argv[1], TCase{kNoise, linked, 32});
    singles.emplace_back(argv[1], TCase{kLongSilence, linked, 512});
    doubles.emplace_back(argv[1], TCase{kNoise, linked, 512});
  }

  // All take turns, so that a busy spell of the machine touches all alike. Each one's best round is
  // the one least disturbed.
  for (int round = 0; round < kRounds; ++round) {
    for (auto& trial : singles) trial.RunRound();
    for (auto& trial : doubles) trial.RunRound();
  }

  std::printf("%-13s %-4s %4s %6s %10s %15s %6s\n", "Levelling", "link", "bits", "block",
              "frame (ns)", "yardstick (ns)", "ratio");
  for (const auto& trial : singles) trial.Print();
  for (const auto& trial : doubles) trial.Print();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
