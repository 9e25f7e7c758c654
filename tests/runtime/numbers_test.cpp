/*
 * Pins the edges of two numeric helpers, a truncation that forgives small shortfalls and an
 * equality with a tolerance, including NaN, infinities and values too big for 32 bits.
 */
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include "tests/support/numbers.h"

TEST(Numbers, TolerantTruncIsDefinedForEveryValue) {
  // 2.99995 is 5e-5 short of 3 and counts as 3; 2.9998 is 2e-4 short and does not.
  const struct {
    double value;
    int32_t whole;
  } cases[] = {{2.6, 2},
               {2.99995, 3},
               {2.9998, 2},
               {-2.99995, -3},
               {-2.9998, -2},
               {kNan, 0},
               {3e9, INT32_MAX},
               {-3e9, INT32_MIN},
               {2147483646.5, INT32_MAX - 1},
               {kInfinity, INT32_MAX},
               {-kInfinity, INT32_MIN}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(TolerantTrunc(value), whole) << value;
}

TEST(Numbers, EqualityHasStrictBounds) {
  EXPECT_TRUE(NearlyEqual(-0.99e-5, 0.0));
  EXPECT_FALSE(NearlyEqual(1e-5, 0.0));
  EXPECT_FALSE(NearlyEqual(-1e-5, 0.0));
  EXPECT_FALSE(NearlyEqual(kNan, kNan));
}
