#include <gtest/gtest.h>

#include "tests/support/allocation_spy.h"
#include "tests/support/fake_host.h"
#include "tests/support/fresh_process.h"

TEST(Allocation, FailingAnywhereInCreationGivesNull) {
  // The first instance and the first exception of a process set up more than their own.
  const CFakeHost first;
  EXPECT_ANY_THROW(throw 0);

  int refusals = 0;
  const CFakeHost host([&](audioMasterCallback callback) {
    for (;; ++refusals) {
      const CAllocationSpy spy(refusals + 1);
      if (AEffect* const record = EntryFor<TTarnEffect>(callback)) {
        EXPECT_EQ(+spy.Count, refusals) << "an instance was made in spite of a failure";
        return record;
      }
    }
  });
  EXPECT_GT(refusals, 2);
}

TEST(Allocation, NeverHappensForAudioParametersOrEvents) {
  InFreshProcess([] {
    CFakeHost host;
    host.Time = VstTimeInfo{};
    host.Start();
    float floats[64] = {0.5f};
    double doubles[64] = {0.5};
    float* floatChannels[] = {floats, floats + 32};
    double* doubleChannels[] = {doubles, doubles + 32};
    VstMidiEvent event = MidiEvent(0);
    VstEvents events{2, 0, {&event, &event}};

    const CAllocationSpy spy;
    for (int32_t i = 0; i < 1000; ++i) {
      host.Process(floatChannels, floatChannels, 32);
      host.Process(doubleChannels, doubleChannels, 32);
      host.Set(i % 3, static_cast<float>(i % 7) / 6.0f);
      host.Get(i % 3);
      host.Dispatch(kEvents, 0, 0, &events);
    }
    EXPECT_EQ(+spy.Count, 0);
  });
}
