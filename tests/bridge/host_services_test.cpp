#include "bridge/host_services.h"

#include <gmock/gmock.h>

#include "tests/support/fake_host.h"

using testing::ElementsAre;

TEST(HostServices, AskTheHostOneQuestionEach) {
  static char text[64];
  const struct {
    std::function<double(CVeST*)> service;
    THostCall question;
    double answered, unanswered;
  } cases[] = {
      {VeST_GetTempo, {7, 0, 0x400}, 120.5, 0},
      {VeST_GetPpqPos, {7, 0, 0x200}, 17.25, 0},
      {VeST_GetBarStartPos, {7, 0, 0x800}, 16, 0},
      {VeST_IsPlaying, {7, 0, 2}, 0, 0},
      {VeST_IsRecording, {7, 0, 8}, 1, 0},
      {[](CVeST* w) { return VeST_GetTimeSignature(w, nullptr, nullptr, nullptr); },
       {7, 0, 0x2400},
       1,
       0},
      {VeST_UpdateDisplay, {42}, 1, 0},
      {VeST_GetHostLanguage, {38}, 77, 0},
      {VeST_GetHostVendorVersion, {34}, 77, 0},
      {VeST_GetMasterVersion, {1}, 77, 1},
      {VeST_GetCurrentUniqueId, {2}, 77, 0},
      {VeST_MasterIdle, {3}, 1, 1},
      {[](CVeST* w) { return VeST_GetHostVendorString(w, text); }, {32, 0, 0, text}, 1, 0},
      {[](CVeST* w) { return VeST_GetHostProductString(w, text); }, {33, 0, 0, text}, 1, 0},
      {[](CVeST* w) { return VeST_SetParameterAutomated(w, 1, 0.1); },
       {0, 1, 0, nullptr, 0.1f},
       1,
       1}};
  CFakeHost helpful, silent;
  helpful.Answer = [](const THostCall&) { return 77; };
  helpful.Time = VstTimeInfo{0, 0, 0, 17.25, 120.5, 16, 0, 0, 7, 8, 0, 0, 0, 0x8};
  CVeST hostless(nullptr, {}, nullptr, 1, 0);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    EXPECT_THAT(helpful.CallsDuring([&] { EXPECT_EQ(c.service(helpful.Wrapper()), c.answered); }),
                ElementsAre(c.question));
    EXPECT_EQ(c.service(silent.Wrapper()), c.unanswered);
    EXPECT_EQ(c.service(&hostless), c.unanswered);
    EXPECT_EQ(c.service(nullptr), 0.0);
  }
}

TEST(HostServices, WriteTheTimeSignatureOnlyWhenThereIsOne) {
  CFakeHost host;
  double got[] = {-1, -1, -1};
  EXPECT_FALSE(VeST_GetTimeSignature(host.Wrapper(), &got[0], &got[1], &got[2]));
  EXPECT_THAT(got, ElementsAre(-1, -1, -1));
  host.Time = VstTimeInfo{0, 0, 0, 0, 120.5, 0, 0, 0, 7, 8, 0, 0, 0, 0};
  EXPECT_TRUE(VeST_GetTimeSignature(host.Wrapper(), &got[0], &got[1], &got[2]));
  EXPECT_THAT(got, ElementsAre(120.5, 7, 8));
}

TEST(HostServices, SetAParameterBeforeTellingTheHost) {
  CFakeHost host;
  float seenByHost = 0.0f;
  host.Answer = [&](const THostCall&) {
    seenByHost = host.Get(1);
    return 0;
  };
  VeST_SetParameterAutomated(host.Wrapper(), 1, 0.75);
  EXPECT_EQ(seenByHost, 0.75f);
}

TEST(HostServices, ChangeTheRecordWithoutTellingTheHost) {
  CFakeHost host;
  const auto setAll = [](CVeST* w) {
    return VeST_SetNumInputs(w, 3) + VeST_SetNumOutputs(w, 4) + VeST_SetUniqueId(w, 5) +
           VeST_SetInitialDelay(w, 6) + VeST_SetIsSynth(w, true) + VeST_ProgramsAreChunks(w, false);
  };
  EXPECT_EQ(setAll(nullptr), 0);
  EXPECT_TRUE(host.CallsDuring([&] { EXPECT_EQ(setAll(host.Wrapper()), 6); }).empty());
  EXPECT_EQ(VeST_GetNumInputs(host.Wrapper()), 3);
  EXPECT_EQ(VeST_GetNumOutputs(host.Wrapper()), 4);
  EXPECT_EQ(host.Record->uniqueID, 5);
  EXPECT_EQ(host.Record->initialDelay, 6);
  EXPECT_EQ(host.Record->flags, 0x1110);
}

TEST(HostServices, RememberTheRateAndBlockSize) {
  CFakeHost host;
  const auto both = [](CVeST* w) { return std::pair(VeST_GetSampleRate(w), VeST_GetBlockSize(w)); };
  EXPECT_EQ(both(nullptr), std::pair(0.0f, 0));
  EXPECT_EQ(both(host.Wrapper()), std::pair(44100.0f, 1024));
  host.Resume(96000.0f);
  EXPECT_EQ(both(host.Wrapper()), std::pair(96000.0f, 512));
}
