#pragma once

#include <atomic>
#include <thread>

// Holds threads back until all have arrived. It spins because MinGW's std::latch can miss its
// wake-up and then waits for ever.
class CStartLine {
 public:
  explicit CStartLine(size_t threads) : Missing(threads) {}

  void Arrive() {
    --Missing;
    while (Missing > 0) std::this_thread::yield();
  }

 private:
  std::atomic<size_t> Missing;
};
