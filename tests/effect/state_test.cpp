/*
 * Saves and restores the effect's state as raw chunks of floats: a marker of -1000 and then 64
 * slider values, 260 bytes in all. A saved chunk has this full length however few values were
 * restored before it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "tests/support/fake_host.h"
#include "tests/support/numbers.h"

namespace {

std::vector<float> FullChunk(std::vector<float> start) {
  start.resize(65);
  return start;
}

}  // namespace

TEST(State, IsTheMarkerAndSixtyFourSliderValues) {
  const CLibrary library;
  CFakeHost host(library.Entry());
  void* data = nullptr;
  ASSERT_EQ(host.Dispatch(kGetChunk, 1, 0, &data), 260);
  EXPECT_EQ(std::string(static_cast<char*>(data), 260),
            std::string("\0\0\x7A\xC4\0\0\0\0\0\0\xA0\x40", 12) + std::string(248, '\0'));

  // Slider 1 runs from -1 to 1, so 0.65 of the way is 0.3.
  host.Set(0, 0.65f);
  host.Set(2, 1.0f);
  EXPECT_EQ(host.Save(), FullChunk({-1000.0f, 0.3f, 5.0f, 1.0f}));
}

TEST(State, RestoresAsManyValuesAsThereAreUpToSixtyFour) {
  CFakeHost host;
  std::vector<float> chunk(100, 20.0f);
  chunk[0] = -1000.0f;
  EXPECT_EQ(host.Restore(chunk), 400);
  EXPECT_EQ(host.Effect().SliderValues[65], 0.0);
  EXPECT_EQ(host.Effect().SerializeIndex, 65.0);

  // Three floats reach only the first two sliders; the rest must keep the 20 from before, as the
  // save below shows.
  EXPECT_EQ(host.Restore({-1000.0f, 0.3f, -kInfinity}), 12);
  EXPECT_EQ(host.Effect().SliderValues[1], 0.30000001192092896);
  chunk.resize(65);
  chunk[1] = 0.3f;
  chunk[2] = -kInfinity;
  EXPECT_EQ(host.Save(), chunk);
}

TEST(State, RestoresFromAnUnalignedChunk) {
  CFakeHost host;
  const std::vector<float> chunk = FullChunk({-1000.0f, -0.5f, 9.0f, 1.0f});
  // One byte more than the chunk, so that its floats start at an odd address.
  std::vector<char> bytes(261);
  std::memcpy(&bytes[1], chunk.data(), 260);
  EXPECT_EQ(host.Dispatch(kSetChunk, 0, 260, &bytes[1]), 260);
  EXPECT_EQ(host.Save(), chunk);
}

TEST(State, RestoresFromTheVeryBufferThatItHandedOut) {
  CFakeHost host;
  host.Set(1, 1.0f);
  void* data = nullptr;
  const intptr_t bytes = host.Dispatch(kGetChunk, 0, 0, &data);
  host.Set(1, 0.0f);
  EXPECT_EQ(host.Dispatch(kSetChunk, 0, bytes, data), 260);
  EXPECT_EQ(host.Get(1), 1.0f);
}
