/*
 * Gives float's quiet NaN and infinity short names.
 */
#pragma once

#include <limits>

inline constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
