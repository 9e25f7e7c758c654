// Hosts at their worst. Most of the checking here is done by the sanitizers.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <thread>

#include "bridge/midi_services.h"
#include "tests/support/fake_host.h"
#include "tests/support/fresh_process.h"
#include "tests/support/numbers.h"
#include "tests/support/start_line.h"

namespace {

// Makes any call at any time. Every buffer is on the heap, and exactly as large as was promised.
class CRandomHost {
 public:
  void MakeACall() {
    const size_t kind = Below(100);
    if (kind < 10) {
      ProcessBlock<float>();
    } else if (kind < 20) {
      ProcessBlock<double>();
    } else if (kind < 30) {
      Host->Set(WildIndex(), WildFloat());
      Host->Get(WildIndex());
    } else if (kind < 33) {
      SaveRestoreSave();
    } else if (kind < 35) {
      ChangeTheTime();
    } else {
      Dispatch(Below(20) == 0 ? WildIndex() : static_cast<int32_t>(Below(Below(2) ? 30 : 80)));
    }
  }

 private:
  size_t Below(size_t limit) { return Random() % limit; }

  int32_t WildIndex() {
    const int32_t values[] = {
        0, 1, 2, 0, 1, 2, 3, -1, INT32_MIN, INT32_MAX, static_cast<int32_t>(Random())};
    return values[Below(std::size(values))];
  }

  float WildFloat() {
    const float ordinary = std::uniform_real_distribution(-1.0f, 1.0f)(Random);
    const float values[] = {ordinary,   ordinary,
                            ordinary,   0.0f,
                            1.0f,       44100.0f,
                            kNan,       kInfinity,
                            -kInfinity, std::bit_cast<float>(static_cast<uint32_t>(Random()))};
    return values[Below(std::size(values))];
  }

  template <class Sample>
  void ProcessBlock() {
    const size_t frames = Below(50) == 0 ? 5000 : Below(40);
    // The largest scale takes doubles beyond the range of floats, and up to the end of their own.
    const Sample scale = Below(20) == 0 ? std::numeric_limits<Sample>::max() : 1;
    TStereoClip<Sample> clip;
    for (std::vector<Sample>& channel : clip) {
      channel.resize(frames);
      for (Sample& sample : channel) sample = WildFloat() * scale;
    }
    for (const std::vector<Sample>& channel : Host->Process(std::move(clip), Below(2))) {
      for (const Sample sample : channel) ASSERT_LE(std::abs(sample), 0.5 + 1e-15);
    }
  }

  void SaveRestoreSave() {
    const std::vector<float> first = Host->Save();
    ASSERT_EQ(Host->Restore(first), 260);
    ASSERT_EQ(std::memcmp(Host->Save().data(), first.data(), 260), 0);
  }

  void ChangeTheTime() {
    Host->Time = VstTimeInfo{0, 0,           0,           WildFloat(), WildFloat(), 0, 0,
                             0, WildIndex(), WildIndex(), 0,           0,           0, WildIndex()};
    if (Below(3) == 0) Host->Time.reset();
  }

  void RestoreGarbage() {
    std::vector<float> values(Below(200) + 1);
    for (float& value : values) value = WildFloat();
    if (Below(4) != 0) values[0] = -1000.0f;
    const size_t bytes = Below(values.size() * 4 + 1), misalignment = Below(4) + 1;
    std::vector<char> chunk(misalignment + bytes);
    std::memcpy(chunk.data() + misalignment, values.data(), bytes);
    const intptr_t claimed =
        Below(10) == 0 ? -static_cast<intptr_t>(Random()) * 1000 : static_cast<intptr_t>(bytes);
    Host->Dispatch(kSetChunk, WildIndex(), claimed, chunk.data() + misalignment);
  }

  void FloodWithEvents() {
    VstMidiEvent midi = MidiEvent(WildIndex());
    int32_t otherType = 6;
    void* const kinds[] = {&midi, &midi, &otherType, nullptr};
    std::vector<void*> events(Below(10) == 0 ? 3000 : Below(5));
    for (void*& event : events) event = kinds[Below(std::size(kinds))];
    ASSERT_EQ(Host->Deliver(events), 1);
  }

  void Dispatch(int32_t opcode) {
    static const std::map<int32_t, size_t> kBufferBytes = {
        {kGetProgramName, 24}, {kParamLabel, 24}, {kParamDisplay, 24},       {kParamName, 32},
        {kEditorRect, 8},      {kGetChunk, 8},    {kProgramNameIndexed, 24}, {kEffectName, 32},
        {kVendor, 64},         {kProduct, 64}};
    if (opcode == kClose) {
      if (Below(10) == 0) Host.emplace(Library.Entry());
      return;
    }
    const bool withNull = Below(10) == 0;
    if (opcode == kSetChunk && !withNull) return RestoreGarbage();
    if (opcode == kEvents && !withNull) return FloodWithEvents();

    std::vector<char> buffer(
        kBufferBytes.contains(opcode) ? kBufferBytes.at(opcode) : Below(300) + 1, 'x');
    buffer.back() = '\0';
    Host->Dispatch(opcode, WildIndex(), WildIndex(), withNull ? nullptr : buffer.data(),
                   WildFloat());
  }

  std::mt19937 Random{20160214};
  CLibrary Library;
  std::optional<CFakeHost> Host{std::in_place, Library.Entry()};
};

TStereoClip<float> Ramp() {
  TStereoClip<float> clip;
  for (int i = -32; i < 32; ++i) {
    for (std::vector<float>& channel : clip) channel.push_back(static_cast<float>(i) / 32);
  }
  return clip;
}

// One thread processes and takes the events, as an effect would; another does all else meanwhile.
void ProcessWhileBeingControlled(CFakeHost& host) {
  CStartLine bothRunning(2);
  // Relaxed, so that the test itself orders nothing between the two.
  TShared<bool> done = false;
  std::jthread audio([&] {
    bothRunning.Arrive();
    int32_t lastEvent = -1;
    do {
      ASSERT_LE(std::abs(host.Process(Ramp())[0].back()), 0.5f);
      host.Process<double>({{{0.5}, {-0.5}}});
      for (int32_t event, status, data1, data2;
           VeST_ReceiveMidi(host.Wrapper(), &event, &status, &data1, &data2);) {
        ASSERT_GT(event, std::exchange(lastEvent, event));
        ASSERT_EQ(data1, event % 128);
      }
    } while (!done);
  });

  bothRunning.Arrive();
  for (int32_t i = 0; i < 3000; ++i) {
    host.Set(i % 3, static_cast<float>(i % 5) / 4);
    host.Get(i % 3);
    host.Text(kParamDisplay, i % 3);
    VstMidiEvent event = MidiEvent(i, 0x90, static_cast<uint8_t>(i % 128));
    host.Deliver({&event});
    if (i % 100 == 99) host.Restore(host.Save());
  }
  done = true;
}

}  // namespace

TEST(RoughHost, MakesAHundredThousandCallsInAnyOrder) {
  CRandomHost host;
  for (int call = 0; call < 100'000; ++call) ASSERT_NO_FATAL_FAILURE(host.MakeACall()) << call;
}

TEST(RoughHost, CreatesAndControlsInstancesOnManyThreads) {
  InFreshProcess([] {
    CStartLine start(4);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        start.Arrive();
        CFakeHost host;
        host.Time = VstTimeInfo{};
        host.Start();
        ProcessWhileBeingControlled(host);
      });
    }
  });
}

TEST(RoughHost, LoadsUsesAndUnloadsTheLibraryAgainAndAgain) {
  for (int load = 0; load < 50; ++load) {
    {
      const CLibrary library;
      CFakeHost host(library.Entry());
      host.Start();
      host.Restore(host.Save());
      EXPECT_EQ(host.Text(kParamDisplay, 1), "5.00");
      std::jthread([&] { EXPECT_EQ(host.Process(Ramp())[1][0], -0.5f); });
    }
    ASSERT_FALSE(CLibrary::IsLoaded());
  }
}
