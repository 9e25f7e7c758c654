/*
 * Counts or fails allocations with a spy while transforms run, to show that they stop allocating
 * once warmed up and what they still do when an allocation fails.
 */
#include <gtest/gtest.h>

#include "spectral/fft_tables.h"
#include "spectral/mdct.h"
#include "spectral/memory_transforms.h"
#include "tests/spectral/defining_sums.h"
#include "tests/support/allocation_spy.h"
#include "tests/support/fresh_process.h"

TEST(TransformAllocation, EndsOnceTablesLookupAndBlockExist) {
  CTarnMemory memory;
  EnsureFftTables();
  // Creates the memory block and the lookup for 4096 before the spy starts counting.
  MemoryMdct(memory, 0, 4096, false);

  const CAllocationSpy spy;
  for (const FftMode mode : {kFftForward, kFftPermute, kFftInversePermute, kFftInverse}) {
    MemoryFft(memory, 0, 32768, mode);
  }
  MemoryConvolve(memory, 0, 1024, 512);
  MemoryMdct(memory, 0, 4096, false);
  MemoryMdct(memory, 0, 4096, true);
  EXPECT_EQ(+spy.Count, 0);
}

TEST(TransformAllocation, ThatFailsLeavesALookupForTheDirectPath) {
  const auto createFailing = [](int allocation) {
    const CAllocationSpy spy(allocation);
    return CreateMdctLookup(64);
  };
  // Without the first allocation there is no lookup at all. Failures 2 to 5 leave one that still
  // gives results within 1e-13, and of these only the second leaves it without a window.
  EXPECT_EQ(createFailing(1), nullptr);
  for (int allocation = 2; allocation <= 5; ++allocation) {
    const std::unique_ptr<MdctLookup> lookup = createFailing(allocation);
    const TValues x = Noise(64);
    TValues out(32);
    MdctForward(lookup.get(), x.data(), out.data());
    EXPECT_LT(RelativeError(out, MdctSums(x, 64, 1.0)), 1e-13) << allocation;
    EXPECT_EQ(lookup->Window != nullptr, allocation > 2);
  }
}

TEST(TransformAllocation, ThatFailsChangesNoValueInMemory) {
  // Lookups outlast a call, so the order of the calls below matters and no earlier test may have
  // made these sizes.
  InFreshProcess([] {
    CTarnMemory memory;
    const TValues noise = memory.Memory[0] = Noise(65536);
    const auto changesMemory = [&](int32_t size, int failing) {
      const CAllocationSpy spy(failing);
      MemoryMdct(memory, 0, size, false);
      return memory.Memory[0] != noise;
    };
    EXPECT_FALSE(changesMemory(128, 2)) << "no window";
    EXPECT_FALSE(changesMemory(128, 0)) << "and that lookup is kept";
    EXPECT_FALSE(changesMemory(64, 1)) << "no lookup";
    EXPECT_TRUE(changesMemory(64, 0)) << "but that is tried again";
  });
}
