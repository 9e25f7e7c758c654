/*
 * Checks the names, texts and slider values that a host reads from the loaded library, and that
 * opening the plug-in resets the effect's variables and strings but not its sliders.
 */
#include <gmock/gmock.h>

#include <span>

#include "tests/support/fake_host.h"

TEST(Description, ReachesTheHost) {
  const CLibrary library;
  CFakeHost host(library.Entry());
  EXPECT_EQ(host.Text(kEffectName), "FRONDAVEL_Varlo_(20160214-demo)");
  EXPECT_EQ(host.Text(kProduct), "FRONDAVEL_Varlo_(20160214-demo)");
  // Cut to 23 characters, which with the closing zero fill 24 bytes.
  EXPECT_EQ(host.Text(kGetProgramName), "FRONDAVEL_Varlo_(201602");
  EXPECT_EQ(host.Text(kVendor), "FRONDAVEL");
  EXPECT_EQ(host.Dispatch(kVendorVersion), 1);

  const struct {
    int32_t index;
    std::string name, display;
    // What the host sees runs from 0 to 1, unlike the display: 0.5 shows as 0.00 for the bias and
    // as 5.00 for its range.
    float value;
  } sliders[] = {{0, "Tempo Bias / slower <-> faster", "0.00", 0.5f},
                 {1, "Bias Range / smaller <-> larger", "5.00", 0.5f},
                 {2, "Stereo Link / OFF <-> ON", "0.00", 0.0f}};
  for (const auto& [index, name, display, value] : sliders) {
    EXPECT_EQ(host.Text(kParamName, index), name);
    EXPECT_EQ(host.Text(kParamLabel, index), "");
    EXPECT_EQ(host.Text(kParamDisplay, index), display);
    EXPECT_EQ(host.Get(index), value);
  }
}

TEST(Opening, ZeroesEveryVariableAndKeepsTheSliders) {
  CFakeHost host;
  TTarnEffect& effect = host.Effect();
  // By their bytes, so that a variable which Reset forgets cannot be forgotten here too.
  const std::span variables(reinterpret_cast<char*>(&effect.GfxRed),
                            reinterpret_cast<char*>(&effect.MouseYCopy + 1));
  // The span relies on the variables lying side by side as doubles; the count fails when one is
  // added, so that this test is looked at again.
  ASSERT_EQ(variables.size(), 44 * sizeof(double));
  std::ranges::fill(variables, 0x40);
  effect.Literals[10001] = "left over";
  host.Set(1, 1.0f);

  host.Dispatch(kOpen);

  // A double of 0.0 has only zero bytes, so counting bytes covers the variables in full.
  EXPECT_EQ(std::ranges::count(variables, 0), std::ssize(variables));
  using testing::ElementsAre, testing::Pair;
  EXPECT_THAT(effect.Literals, ElementsAre(Pair(10000, "Courier New")));
  EXPECT_THAT(effect.FileNames, ElementsAre(Pair(0, "FRONDAVEL-triangle_logo_2012.PNG")));
  EXPECT_EQ(host.Get(1), 1.0f);
}
