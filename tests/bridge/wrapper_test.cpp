#include <gmock/gmock.h>

#include "tests/support/fake_host.h"
#include "tests/support/probe_effect.h"

TEST(Wrapper, LeadsTheEffectThroughItsLife) {
  CFakeHost host(EntryFor<TProbeEffect>);
  EXPECT_EQ(host.Effect<TTarn>().VeST, host.Wrapper());
  host.Answer = [](const THostCall& call) {
    EXPECT_EQ(TProbeEffect::TakeNotes(), "reset") << call << " must come before the effect resumes";
    return 1;
  };
  EXPECT_THAT(host.CallsDuring([&] { host.Start(); }), testing::ElementsAre(THostCall{6, 0, 1}));
  host.Dispatch(kMains, 0, 0);
  host.Close();
  EXPECT_EQ(TProbeEffect::TakeNotes(), "init slider suspend close");
  EXPECT_EQ(TProbeEffect::Alive, 0);
}

TEST(Wrapper, TakesAnEmptySlotAsNotSupported) {
  CFakeHost host([](audioMasterCallback callback) {
    const TVeSTCallbacks empty{};
    return VeST_GetAeffect(VeST_Create(nullptr, &empty, callback, 1, 1));
  });
  host.Start();
  for (const TOp opcode :
       {kSetProgramName, kGetProgramName, kParamLabel, kParamDisplay, kParamName, kGetChunk,
        kSetChunk, kProgramNameIndexed, kEffectName, kVendor, kProduct, kVendorVersion}) {
    char text[] = "untouched";
    EXPECT_EQ(host.Dispatch(opcode, 0, 8, text), 0) << opcode;
    EXPECT_STREQ(text, "untouched") << opcode;
  }
  host.Set(0, 1.0f);
  EXPECT_EQ(host.Get(0), 0.0f);
  const TStereoClip<float> clip{{{0.25f}, {0.5f}}};
  EXPECT_EQ(host.Process(clip), clip);
}

TEST(Wrapper, CutsEachTextToItsBuffer) {
  struct TWordy : TTarn {
    TWordy() {
      EffectName = std::string(99, 'e');
      VendorString = std::string(99, 'v');
      ProductString = std::string(99, 'p');
      AddSlider(1, 1e30, 0, 1, 1, std::string(99, 'n'), std::string(99, 'l'), "");
      AddSlider(2, 0, 0, 1, 1, "", "", "");
      Sliders[1].Options = {std::string(99, 'o')};
    }
  };
  CFakeHost host(EntryFor<TWordy>);
  std::string programName(99, 'g');
  host.Dispatch(kSetProgramName, 0, 0, programName.data());

  EXPECT_EQ(host.Text(kEffectName), std::string(31, 'e'));
  EXPECT_EQ(host.Text(kVendor), std::string(63, 'v'));
  EXPECT_EQ(host.Text(kProduct), std::string(63, 'p'));
  EXPECT_EQ(host.Text(kGetProgramName), std::string(23, 'g'));
  EXPECT_EQ(host.Text(kParamName), std::string(31, 'n'));
  EXPECT_EQ(host.Text(kParamLabel), std::string(23, 'l'));
  EXPECT_THAT(host.Text(kParamDisplay),
              testing::AllOf(testing::StartsWith("1000000000000000"), testing::SizeIs(23)));
  EXPECT_EQ(host.Text(kParamDisplay, 1), std::string(23, 'o'));
  EXPECT_EQ(host.Effect<TTarn>().ProgramName, programName);
}

TEST(Wrapper, SaysWhichNamesItGives) {
  CFakeHost host;
  char text[64];
  for (const TOp opcode : {kEffectName, kVendor, kProduct}) {
    EXPECT_EQ(host.Dispatch(opcode, 0, 0, text), 1) << opcode;
  }
  EXPECT_EQ(host.Dispatch(kProgramNameIndexed, 0, 0, text), 0);
  EXPECT_EQ(host.Text(kProgramNameIndexed), "(untouched)");
}
