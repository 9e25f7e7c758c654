/*
 * Keeps a record's floats in memory, and saves them as bytes when a written record with a path is
 * reset.
 */
#include "runtime/file_record.h"

#include <cstdio>

#include "runtime/numbers.h"
#include "runtime/paths.h"

void TTarnFile::Reset(TFileMode mode) {
  // Has to precede the clearing below, because Flush reads Path and Data.
  if (Mode == kFileWrite && !Path.empty()) Flush();
  Path.clear();
  Position = 0;
  Data.clear();
  Mode = mode;
}

void TTarnFile::Flush() const {
  std::FILE* const file = std::fopen(ModuleRelativePath(Path).c_str(), "wb");
  if (!file) return;
  // Only the low 8 bits are kept, so 258 is written as 2 and -1 as 255.
  for (const float value : Data) std::fputc(TolerantTrunc(value) & 0xFF, file);
  std::fclose(file);
}

void TTarnFile::Write(double value) {
  const auto index = static_cast<size_t>(Position);
  if (Data.size() <= index) Data.resize(index + 1);
  Data[index] = static_cast<float>(value);
  ++Position;
}
