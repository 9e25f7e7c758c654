/*
 * Opens and closes the log for each line, so the text is handed to the system before the beep
 * begins.
 */
#include "runtime/debug_log.h"

#include <cstdio>

#include "platform/os/beep.h"

namespace {

constexpr char kLogPath[] = "\\dulk.log.txt";
constexpr uint32_t kBeepHertz = 2000;
constexpr uint32_t kBeepMilliseconds = 200;

}  // namespace

int32_t DebugLog(const std::string& text) {
  std::FILE* const log = std::fopen(kLogPath, "a");
  if (!log) return 0;
  std::fprintf(log, "%s\n", text.c_str());
  std::fclose(log);
  return SystemBeep(kBeepHertz, kBeepMilliseconds);
}
