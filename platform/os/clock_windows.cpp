/*
 * Uses std::clock, which counts elapsed time here; the assertion holds its ticks to milliseconds.
 */
#include "platform/os/clock.h"

#include <ctime>

static_assert(CLOCKS_PER_SEC == 1000);

int32_t MillisecondClock() { return std::clock(); }
