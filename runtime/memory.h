#pragma once

#include <cstdint>
#include <map>
#include <vector>

inline constexpr int32_t kMemoryBlockSize = 65536;

// The first layer of an effect object.
class CTarnMemory {
 public:
  // By block number. Memory index i lies in block i >> 16, at offset i & 0xFFFF.
  std::map<int32_t, std::vector<double>> Memory;
};
