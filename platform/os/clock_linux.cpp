#include "platform/os/clock.h"

#include <chrono>

// std::clock counts processor time here, which stands still while the process waits.
int32_t MillisecondClock() {
  static const auto start = std::chrono::steady_clock::now();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<int32_t>(elapsed / std::chrono::milliseconds(1));
}
