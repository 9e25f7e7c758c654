/*
 * Feeds chunks to a probe effect and reads from its notes which sections ran, in which order.
 */
#include <gtest/gtest.h>

#include "tests/support/numbers.h"
#include "tests/support/probe_effect.h"

TEST(StateChunk, IsNotOfferedByAnEffectWithoutState) {
  TProbeEffect effect;
  void* data = &effect;
  // The serialize section still runs, since it is what shows that there is nothing to save.
  EXPECT_EQ(effect.GetChunk(&data, false), 0);
  EXPECT_EQ(data, &effect);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "serialize");
}

TEST(StateChunk, RunsSectionsOnlyWithTheMarkerAndInitialisesOnce) {
  const struct {
    float first;
    int32_t bytes, accepted;
    std::string sections;
  } steps[] = {{-1000.0f, 0, 0, ""},
               {-1000.0f, 3, 3, ""},
               {-1000.0f, -8, 0, ""},
               {-1000.0001f, 8, 8, ""},
               {kNan, 8, 8, ""},
               {-1000.0f, 6, 6, "init serialize slider"},
               {-1000.0f, 8, 8, "serialize slider"}};
  // One effect takes all the steps, so init shows up only at the first marker accepted. Six bytes
  // hold the marker and half a value, which is enough.
  TProbeEffect effect;
  for (const auto& [first, bytes, accepted, sections] : steps) {
    const float chunk[] = {first, 1.0f};
    EXPECT_EQ(effect.SetChunk(chunk, bytes, false), accepted);
    EXPECT_EQ(TProbeEffect::TakeNotes(), sections) << first << " in " << bytes << " bytes";
  }
}
