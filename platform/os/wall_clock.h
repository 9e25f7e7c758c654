#pragma once

#include <sys/time.h>

// Since 1970. On Windows the first reading in a process may wait for the loader's lock.
inline double WallClockSeconds() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<double>(now.tv_usec) * 1e-6 + static_cast<double>(now.tv_sec);
}
