// Times our FFT against FFTW (double precision, in place, FFTW_MEASURE) and prints the ratios.

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "spectral/fft_complex.h"
#include "spectral/fft_tables.h"

namespace {

constexpr int32_t kSmallestSize = 1024;
constexpr int kRepetitions = 9;

// Unscaled transforms make the values grow, so after this many the noise is laid anew, untimed.
constexpr int kTransformsPerIteration = 32;

template <class Transform>
void Time(benchmark::State& state, double* data, int32_t n, Transform transform) {
  // Seeded by default, so each run gets the same noise for a given n.
  std::mt19937 random;
  std::vector<double> noise(2 * static_cast<size_t>(n));
  for (double& value : noise) value = std::uniform_real_distribution(-1.0, 1.0)(random);

  for (auto _ : state) {
    std::ranges::copy(noise, data);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTransformsPerIteration; ++i) transform();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // In seconds, for the whole batch of transforms. It counts as the iteration's time because
    // main asks for UseManualTime.
    state.SetIterationTime(elapsed.count());
  }
}

// FFTW gets the alignment that it likes best, and ours no more than it may count on.
auto AlignedArray(int32_t n) {
  // The one double to spare lets TimeOurs start one element in and still have 2n doubles: for n =
  // 1024 it uses elements 1 to 2048 of 2049.
  return std::unique_ptr<double, void (*)(void*)>(fftw_alloc_real(2 * static_cast<size_t>(n) + 1),
                                                  fftw_free);
}

void TimeOurs(benchmark::State& state, int32_t n, bool inverse) {
  const auto array = AlignedArray(n);
  double* const data = array.get() + 1;
  Time(state, data, n, [&] { FftComplex(data, n, inverse); });
}

void TimeFftw(benchmark::State& state, int32_t n, bool inverse) {
  const auto array = AlignedArray(n);
  auto* const data = reinterpret_cast<fftw_complex*>(array.get());
  // Planning with FFTW_MEASURE overwrites the array, so the plan must be made before Time lays the
  // noise.
  const fftw_plan plan =
      fftw_plan_dft_1d(n, data, data, inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_MEASURE);
  Time(state, array.get(), n, [&] { fftw_execute(plan); });
  fftw_destroy_plan(plan);
}

// Makes names such as ours/forward/1024. They are both the benchmarks' names and the keys into
// Microseconds, so main and Finalize must build them alike.
std::string NameOf(const char* whose, int32_t n, bool inverse) {
  return whose + std::string(inverse ? "/inverse/" : "/forward/") + std::to_string(n);
}

// Keeps each benchmark's best repetition, which is the one least disturbed.
class CRatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also bring aggregates such as the mean and the standard deviation, which are
      // no single run's time and would spoil the minimum.
      if (run.run_type != Run::RT_Iteration) continue;
      // An iteration is 32 transforms, so 640 us for an iteration gives 20 us for a transform.
      const double time = run.GetAdjustedRealTime() / kTransformsPerIteration;
      // The function name lacks the suffixes for minimum time and repetitions that the full name
      // carries, so it equals what NameOf made. The first run inserts its time; later ones can
      // only lower it.
      double& best = Microseconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  void Finalize() override {
    std::printf("%-8s %6s %10s %10s %6s\n", "FFT", "points", "ours (us)", "FFTW (us)", "ratio");
    for (const bool inverse : {false, true}) {
      for (int32_t n = kSmallestSize; n <= int32_t{kMaxFftSize}; n *= 2) {
        const double ours = Microseconds[NameOf("ours", n, inverse)];
        const double fftw = Microseconds[NameOf("fftw", n, inverse)];
        std::printf("%-8s %6d %10.2f %10.2f %6.2f\n", inverse ? "inverse" : "forward", n, ours,
                    fftw, ours / fftw);
      }
    }
  }

 private:
  std::map<std::string, double> Microseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Done before a benchmark runs, so that its cost stays out of the timings.
  EnsureFftTables();
  for (const bool inverse : {false, true}) {
    for (int32_t n = kSmallestSize; n <= int32_t{kMaxFftSize}; n *= 2) {
      for (const auto& [whose, time] : {std::pair{"ours", &TimeOurs}, {"fftw", &TimeFftw}}) {
        // GetAdjustedRealTime answers in the unit set here, hence the microseconds in the report.
        benchmark::RegisterBenchmark(NameOf(whose, n, inverse).c_str(), time, n, inverse)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.05)
            ->Repetitions(kRepetitions);
      }
    }
  }
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
