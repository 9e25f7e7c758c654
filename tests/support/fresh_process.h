#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// Runs checks in a new process, for what happens only once in each.
inline void InFreshProcess(void (*checks)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto runAndReport = [&] {
    checks();
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    std::exit(result.Failed());
  };
  EXPECT_EXIT(runAndReport(), testing::ExitedWithCode(0), "");
}
