#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum TFileMode : int32_t {
  kFileClosed = 0,
  kFileRead = 1,
  kFileWrite = 2,
};

// A run of 32-bit floats that is written, or read, one value after another.
struct TTarnFile {
  // Closes the record, which flushes one that was written and has a path, and reopens it empty.
  void Reset(TFileMode mode);

  // Writes the file named by Path, one byte for each value. Reports no failure.
  void Flush() const;

  // Writes a double, plain or shared, to the record or reads it from there, as Mode says.
  // Reading past the end leaves the value as it is.
  template <class Value>
  void Transfer(Value& value) {
    if (Mode == kFileWrite) {
      Write(value);
    } else if (Mode == kFileRead && Position < std::ssize(Data)) {
      value = Data[static_cast<size_t>(Position++)];
    }
  }

  std::string Path;  // Relative to the plug-in's folder; empty for a record in memory only.
  int32_t Position = 0;
  std::vector<float> Data;
  TFileMode Mode = kFileClosed;

 private:
  void Write(double value);
};
