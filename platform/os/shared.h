#pragma once

#include <atomic>

// A single value that one host thread may write while another reads it. It is used like the plain
// value. No access tears or blocks, and none orders any other access.
template <class T>
class TShared {
 public:
  constexpr TShared(T value = T{}) : value_(value) {}
  TShared(const TShared& other) : value_(T{other}) {}

  // Gives the plain value, so that a = b = x cannot pick up another thread's write to b.
  T operator=(T value) {
    value_.store(value, std::memory_order_relaxed);
    return value;
  }
  T operator=(const TShared& other) { return *this = T{other}; }

  operator T() const { return value_.load(std::memory_order_relaxed); }

 private:
  static_assert(std::atomic<T>::is_always_lock_free);
  std::atomic<T> value_;
};
