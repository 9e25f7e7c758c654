/*
 * Adds sliders to a bare TTarn and checks which numbers are accepted and how a slider that names a
 * folder offers its files as options.
 */
#include <gmock/gmock.h>

#include "runtime/paths.h"
#include "runtime/tarn.h"
#include "tests/support/files.h"

TEST(Sliders, NeedANumberWithinTheValues) {
  TTarn effect;
  // 127 and 0 are the ends of the range; -1 and 128 add nothing.
  for (const int32_t number : {-1, 127, 128, 0}) effect.AddSlider(number, 3, 0, 9, 1, "", "", "");
  ASSERT_EQ(effect.Sliders.size(), 2u);
  EXPECT_EQ(effect.Sliders[0].ValueIndex, 127);
  EXPECT_EQ(effect.Sliders[1].ValueIndex, 0);
  EXPECT_EQ(effect.SliderValues[127], 3.0);
}

TEST(Sliders, OfferAFoldersFilesHoweverItIsNamed) {
  const CScratchFolder folder(ModuleFolder());
  for (const char* name : {"one.wav", "two.wav", ".hidden"}) WriteFile(name, "");
  std::filesystem::create_directory("inner");

  for (const std::string& name : {folder.Name, folder.Name + "/", "\\" + folder.Name}) {
    TTarn effect;
    effect.AddSlider(4, 7, -5, 50, 2, "", "", name);
    const TTarnSlider& slider = effect.Sliders.at(0);
    EXPECT_THAT(slider.Options, testing::UnorderedElementsAre("one.wav", "two.wav")) << name;
    // The limits asked for, -5 to 50 by 2, give way to the option indices, but the default of 7 is
    // kept though it lies outside them.
    EXPECT_EQ(std::tuple(slider.Minimum, slider.Maximum, slider.Step), std::tuple(0, 1, 0.5));
    EXPECT_EQ(effect.SliderValues[4], 7.0);
  }
}

TEST(Sliders, SaySoWhenThereAreNoFiles) {
  const CScratchFolder empty(ModuleFolder());
  // An empty folder and a missing one give the same single placeholder option.
  for (const std::string& name : {empty.Name, empty.Name + "/missing"}) {
    TTarn effect;
    effect.AddSlider(1, 0, 0, 9, 1, "", "", name);
    EXPECT_THAT(effect.Sliders.at(0).Options, testing::ElementsAre("(No Data Files)"));
    EXPECT_EQ(effect.Sliders.at(0).Maximum, 0.0);
  }
}
