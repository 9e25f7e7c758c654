#pragma once

#include <cstdint>

// Milliseconds since the process's early moments. Wraps around after some weeks.
int32_t MillisecondClock();
