#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/fake_host.h"
#include "tests/support/probe_effect.h"

namespace {

template <class Field>
Field FieldAt(const AEffect* record, size_t offset) {
  Field field;
  std::memcpy(&field, reinterpret_cast<const char*>(record) + offset, sizeof(field));
  return field;
}

intptr_t RefusingHost(AEffect*, int32_t, int32_t, intptr_t, void*, float) { return 0; }

}  // namespace

TEST(EntryPoint, HandsOverTheRecordThatHostsExpect) {
  const CLibrary library;
  CFakeHost host(library.Entry());
  const std::pair<size_t, int32_t> numbers[] = {{0, 0x56737450}, {40, 1},      {44, 3}, {48, 2},
                                                {52, 2},         {56, 0x1030}, {80, 0}, {84, 0},
                                                {88, 0},         {112, 2},     {116, 1}};
  for (const auto& [offset, number] : numbers) {
    EXPECT_EQ(FieldAt<int32_t>(host.Record, offset), number) << "at " << offset;
  }
  EXPECT_EQ(FieldAt<float>(host.Record, 92), 1.0f);
  EXPECT_EQ((FieldAt<std::array<char, 56>>(host.Record, 136)), (std::array<char, 56>{}));
  FieldAt<TProcessCall<float>>(host.Record, 16)(host.Record, nullptr, nullptr, 64);
}

TEST(EntryPoint, MakesASeparateInstanceUnderEachName) {
  const CLibrary library;
  CFakeHost first(library.Entry("VSTPluginMain"));
  CFakeHost second(library.Entry("main"));
  CFakeHost third(library.Entry("MAIN"));
  first.Set(0, 0.0f);
  second.Set(0, 1.0f);
  EXPECT_EQ(first.Get(0), 0.0f);
  EXPECT_EQ(second.Get(0), 1.0f);
  EXPECT_EQ(third.Get(0), 0.5f);
}

TEST(EntryPoint, LeavesNothingBehindWithoutAWillingHost) {
  EXPECT_EQ(EntryFor<TProbeEffect>(RefusingHost), nullptr);
  EXPECT_EQ(EntryFor<TProbeEffect>(nullptr), nullptr);
  EXPECT_EQ(TProbeEffect::Alive, 0);
}
