/*
 * Checks that a log line is appended and followed by a beep, or neither if the file cannot be
 * opened, with a SystemBeep defined here that records its calls.
 */
#include "runtime/debug_log.h"

#include <gtest/gtest.h>

#include "platform/os/beep.h"
#include "tests/support/files.h"

namespace {

std::string Beeps;

}  // namespace

// The linker takes this in place of the platform's.
int32_t SystemBeep(uint32_t hertz, uint32_t milliseconds) {
  Beeps += std::to_string(hertz) + " Hz for " + std::to_string(milliseconds) + " ms; ";
  // An arbitrary number that shows DebugLog handing back the beep's result.
  return 7;
}

TEST(DebugLog, AppendsALineAndBeepsOrDoesNeither) {
  const CScratchLog log;
  std::filesystem::create_directory(CScratchLog::kPath);
  EXPECT_EQ(DebugLog("blocked by a folder"), 0);
  EXPECT_EQ(Beeps, "");

  std::filesystem::remove(CScratchLog::kPath);
  EXPECT_EQ(DebugLog("one"), 7);
  EXPECT_EQ(DebugLog("100%s %n"), 7);
  EXPECT_EQ(log.Text(), "one\n100%s %n\n");
  EXPECT_EQ(Beeps, "2000 Hz for 200 ms; 2000 Hz for 200 ms; ");
}
