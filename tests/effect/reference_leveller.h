#pragma once

#include <array>
#include <cmath>

// The levelling at its plainest: one channel and one step at a time, with every store guarded.
// It shares nothing with the effect, which must match it bit for bit.
struct TReferenceLeveller {
  void Resume(double sampleRate) {
    Step = Guard(0.05 / sampleRate);
    State = Previous = {};
  }

  std::array<double, 2> Run(std::array<double, 2> x) {
    for (const size_t c : {0u, 1u}) {
      State[c] = Guard((State[c] * 0.9999 + x[c]) - Previous[c]);
      Previous[c] = Guard(x[c]);
      x[c] = State[c];
    }
    if (IsZero(Guard(Link) - 1.0)) {
      const double gain = Gain(0, std::abs(x[0]) > std::abs(x[1]) ? x[0] : x[1]);
      return {Guard(gain * x[0]), Guard(gain * x[1])};
    }
    return {Guard(Gain(0, x[0]) * x[0]), Guard(Gain(1, x[1]) * x[1])};
  }

  double Bias = 0.0, Range = 5.0, Link = 0.0;

 private:
  static double Guard(double value) { return std::isnan(value) || std::isinf(value) ? 0.0 : value; }
  static bool IsZero(double value) { return -1e-5 < value && value < 1e-5; }

  double Gain(size_t c, double control) {
    if (!IsZero(control)) {
      const double decay = Guard(std::pow(1.0 + Bias, Guard(Range))) * Step;
      Positive[c] = Guard(Positive[c] - decay);
      Negative[c] = Guard(Negative[c] + decay);
    }
    if (Positive[c] < 0.04) Positive[c] = 0.04;
    if (Negative[c] > -0.04) Negative[c] = -0.04;
    if (control > Positive[c]) Positive[c] = control;
    if (control < Negative[c]) Negative[c] = control;
    return control > 0.0 ? 0.5 / Positive[c] : -0.5 / Negative[c];
  }

  double Step = 0.0;
  std::array<double, 2> State{}, Previous{}, Positive{}, Negative{};
};
