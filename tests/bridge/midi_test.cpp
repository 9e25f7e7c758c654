#include <gmock/gmock.h>

#include <cstring>

#include "bridge/midi_services.h"
#include "tests/support/fake_host.h"

namespace {

// The answer, then the four outputs, which start at -1.
std::array<int32_t, 5> Receive(CVeST* wrapper) {
  std::array<int32_t, 5> got{-1, -1, -1, -1, -1};
  got[0] = VeST_ReceiveMidi(wrapper, &got[1], &got[2], &got[3], &got[4]);
  return got;
}

// Makes the host copy the one event that it is sent, as 32-bit words, and accept it.
void CaptureEvent(CFakeHost& host, std::vector<uint32_t>& words) {
  host.Answer = [&words](const THostCall& call) {
    const auto& list = *static_cast<const VstEvents*>(call.Ptr);
    EXPECT_EQ(call.Opcode, 8);
    EXPECT_EQ(std::tuple(list.numEvents, list.reserved, list.events[1]), std::tuple(1, 0, nullptr));
    std::memcpy(words.data(), list.events[0], words.size() * 4);
    return 1;
  };
}

}  // namespace

using testing::ElementsAre;

TEST(Midi, EventsComeOutInOrderAndOtherKindsAreSkipped) {
  CFakeHost host;
  VstMidiEvent on = MidiEvent(3, 0x90, 60, 100), off = MidiEvent(9, 0x80, 255, 0);
  int32_t sysexType = 6;
  EXPECT_EQ(host.Deliver({&on, &sysexType, nullptr, &off}), 1);
  host.Start();

  EXPECT_THAT(Receive(host.Wrapper()), ElementsAre(1, 3, 144, 60, 100));
  EXPECT_THAT(Receive(host.Wrapper()), ElementsAre(1, 9, 128, 255, 0));
  EXPECT_THAT(Receive(host.Wrapper()), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(Receive(nullptr), ElementsAre(0, -1, -1, -1, -1));
}

TEST(Midi, AFullRingKeepsItsEventsAndDropsNewcomers) {
  CFakeHost host;
  for (const int32_t sent : {1000, 1001, 2500}) {
    for (int32_t i = 0; i < sent; ++i) {
      VstMidiEvent event = MidiEvent(i);
      ASSERT_EQ(host.Deliver({&event}), 1);
    }
    for (int32_t i = 0; i < 999; ++i) {
      ASSERT_THAT(Receive(host.Wrapper()), ElementsAre(1, i, 144, 60, 100));
    }
    EXPECT_EQ(Receive(host.Wrapper())[0], 0);
  }
}

TEST(Midi, IsTheOnlyCapability) {
  CFakeHost host;
  const auto canDo = [&](std::string text) { return host.Dispatch(kCanDo, 0, 0, text.data()); };
  EXPECT_EQ(canDo("receiveVstMidiEvent"), 1);
  for (const char* other : {"", "receiveVstMidiEvents", "receiveVstMidi", "ReceiveVstMidiEvent"}) {
    EXPECT_EQ(canDo(other), -1) << other;
  }
}

TEST(Midi, GoesToTheHostAsOneEvent) {
  CFakeHost host;
  std::vector<uint32_t> words(8);
  CaptureEvent(host, words);
  EXPECT_TRUE(VeST_SendMidi(host.Wrapper(), 17, 0x190, 0x23C, -1));
  EXPECT_THAT(words, ElementsAre(1, 32, 17, 0, 0, 0, 0x00FF3C90, 0));

  char dump[] = "\xF0\x01\xF7";
  const auto address = reinterpret_cast<uintptr_t>(dump);
  words.resize(12);
  EXPECT_TRUE(VeST_SendSysex(host.Wrapper(), 5, dump, 3));
  words[5] = 0;  // Padding.
  EXPECT_THAT(words,
              ElementsAre(6, 48, 5, 0, 3, 0, 0, 0, address & UINT32_MAX, address >> 32, 0, 0));

  host.Answer = [](const THostCall&) { return 2; };
  for (CVeST* const wrapper : {host.Wrapper(), static_cast<CVeST*>(nullptr)}) {
    EXPECT_FALSE(VeST_SendMidi(wrapper, 0, 0x90, 60, 100));
    EXPECT_FALSE(VeST_SendSysex(wrapper, 0, dump, 3));
  }
}
