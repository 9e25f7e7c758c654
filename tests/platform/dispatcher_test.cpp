/*
 * Sends opcodes to an effect through a fake host and checks the answers to unhandled opcodes, wild
 * program numbers, null pointers and callbacks that throw. Two of the tests also check that bad
 * input leaves the state as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/fake_host.h"
#include "tests/support/probe_effect.h"

TEST(Dispatcher, GivesTheInterfacesStandardAnswers) {
  CFakeHost host;
  ERect* rect = nullptr;
  EXPECT_EQ(host.Dispatch(22), 0x4E764566);
  EXPECT_EQ(host.Dispatch(26, 1), 1);
  EXPECT_EQ(host.Dispatch(58), 2400);
  // The address of rect goes along to show whether one of these writes through it.
  for (const int32_t opcode : {-1, 9, 13, 14, 15, 19, 35, 59, 60, 77, INT32_MAX}) {
    EXPECT_EQ(host.Dispatch(opcode, 0, 0, &rect), 0) << opcode;
  }
  EXPECT_EQ(rect, nullptr);
}

TEST(Dispatcher, SelectsOnlyProgramsThatExist) {
  CFakeHost host([](audioMasterCallback callback) {
    const TVeSTCallbacks empty{};
    return VeST_GetAeffect(VeST_Create(nullptr, &empty, callback, 3, 0));
  });
  host.Dispatch(kSetProgram, 0, 2);
  // Programs run from 0 to 2. The low 32 bits of 1 << 32 are 0, so a number cut to 32 bits would
  // select program 0.
  for (const intptr_t wild : {intptr_t{-1}, intptr_t{3}, intptr_t{1} << 32}) {
    host.Dispatch(kSetProgram, 0, wild);
    EXPECT_EQ(host.Dispatch(kGetProgram), 2) << wild;
  }
}

TEST(Dispatcher, PassesOverNullPointers) {
  CFakeHost host;
  const std::vector<float> state = host.Save();
  for (const TOp opcode :
       {kSetProgramName, kGetProgramName, kParamLabel, kParamDisplay, kParamName, kEditorRect,
        kGetChunk, kSetChunk, kProgramNameIndexed, kEffectName, kVendor, kProduct, kCanDo}) {
    EXPECT_EQ(host.Dispatch(opcode, 0, 260, nullptr), 0) << opcode;
  }
  EXPECT_EQ(host.Dispatch(kEvents), 1);
  EXPECT_EQ(host.Save(), state);
}

TEST(Dispatcher, LetsNoExceptionReachTheHost) {
  struct TThrower : TProbeEffect {
    TThrower() { AddSlider(1, 0, 0, 1, 1, "", "", ""); }
    void RunSlider() override { throw std::runtime_error("slider"); }
    void RunBlock() override { throw std::runtime_error("block"); }
    void RunSerialize() override { throw std::bad_alloc(); }
    // An int is no std::exception, so a handler for that type alone would let it through.
    void Close() override { throw 1; }
  };
  CFakeHost host(EntryFor<TThrower>);
  host.Set(0, 1.0f);
  host.Process<float>({});
  host.Process<double>({});
  EXPECT_TRUE(host.Save().empty());
  host.Close();
  // The effect must be destroyed even though its Close threw.
  EXPECT_EQ(TProbeEffect::Alive, 0);
}
