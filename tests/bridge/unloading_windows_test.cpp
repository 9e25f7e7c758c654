#include <gtest/gtest.h>
#include <windows.h>

#include <span>

#include "tests/support/fake_host.h"

namespace {

size_t HeapBytesInUse() {
  HANDLE heaps[64];
  size_t bytes = 0;
  for (const HANDLE heap : std::span(heaps, GetProcessHeaps(64, heaps))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes;
}

}  // namespace

TEST(Unloading, GivesTheHostItsMemoryBack) {
  const auto bytesAfterTenLoads = [] {
    for (int load = 0; load < 10; ++load) {
      const CLibrary library;
      CFakeHost(library.Entry()).Start();
    }
    return HeapBytesInUse();
  };
  const size_t settled = bytesAfterTenLoads();
  EXPECT_LT(bytesAfterTenLoads(), settled + 10'000);
}
