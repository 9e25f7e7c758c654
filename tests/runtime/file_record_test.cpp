/*
 * Moves values between a TTarnFile and a variable in each mode, then checks that destroying an
 * effect writes its files to disk only if they were open for writing.
 */
#include "runtime/file_record.h"

#include <gmock/gmock.h>

#include "runtime/paths.h"
#include "runtime/tarn.h"
#include "tests/support/files.h"

using testing::ElementsAre;

TEST(FileRecord, TransfersAsItsModeSays) {
  TTarnFile file;
  double value = 0.01;
  file.Transfer(value);
  EXPECT_TRUE(file.Data.empty());

  file.Reset(kFileWrite);
  // Writing beyond the end fills the gap with 0.
  file.Position = 1;
  file.Transfer(value);
  EXPECT_THAT(file.Data, ElementsAre(0.0f, 0.01f));
  EXPECT_EQ(value, 0.01);

  file.Mode = kFileRead;
  file.Position = 1;
  file.Transfer(value);
  // Data holds floats, so 0.01 comes back as the float nearest to it.
  EXPECT_EQ(value, 0.009999999776482582);
  double pastTheEnd = 7.0;
  file.Transfer(pastTheEnd);
  EXPECT_EQ(pastTheEnd, 7.0);
  EXPECT_EQ(file.Position, 2);
}

TEST(FileRecord, ReachesItsFileOnlyIfItWasOpenForWriting) {
  const CScratchFolder folder(ModuleFolder());
  const auto destroyEffectWith = [&](TFileMode mode, const std::string& name) {
    TTarn effect;
    effect.Files[0].Reset(mode);
    effect.Files[0].Path = folder.Name + "/" + name;
    // Each value is truncated with a tolerance and cut to its low byte: 256 gives 0, -1 gives 255
    // and 2.99995 gives 3.
    effect.Files[0].Data = {1.0f, 255.0f, 256.0f, -1.0f, 2.99995f, 10.0f};
  };
  WriteFile("kept", "old content");
  WriteFile("replaced", "old content");

  destroyEffectWith(kFileRead, "kept");
  destroyEffectWith(kFileWrite, "replaced");
  destroyEffectWith(kFileWrite, "no such folder/file");

  EXPECT_EQ(ReadFile("kept"), "old content");
  EXPECT_EQ(ReadFile("replaced"), std::string("\x01\xFF\x00\xFF\x03\x0A", 6));
}
