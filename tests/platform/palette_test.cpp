// Palette files, uploads, the playfield fades, the single fade steps and the
// palette flash, observed as DAC uploads on the ports and in the DAC itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "draw_fixture.h"
#include "engine/level_fade.h"
#include "machine/types.h"
#include "machine/vga.h"
#include "platform/modex.h"
#include "platform/palette.h"

using namespace drawtest;

namespace {

using PaletteTest = DrawingGlobalsTest;

// A palette whose components run 0..63 over and over; its largest is 63.
void FillRamp(std::uint8_t* palette) {
  for (int i = 0; i < kPaletteBytes; ++i) palette[i] = std::uint8_t(i % 64);
}

// Copies all 768 bytes so whole palettes compare as vectors.
std::vector<std::uint8_t> Palette(const std::uint8_t* p) { return {p, p + kPaletteBytes}; }

// Each step takes 3 off every component, never going below 0. Largest 63 needs 21 steps, plus the
// first unchanged upload, which makes 22. Every upload is preceded by a wait, hence the trace's
// "wait dac wait" start.
TEST_F(PaletteTest, FadeOutOfAPaletteUpTo63Takes22UploadsEndingBlack) {
  PortRecorder ports;
  FillRamp(MasterPalette);
  vpc::Nanos t0 = vpc::Now();
  FadeOut();
  auto uploads = ports.Uploads();
  ASSERT_EQ(uploads.size(), 22u);
  EXPECT_EQ(uploads.front(), Palette(MasterPalette));
  for (std::size_t k = 1; k < uploads.size(); ++k)
    for (int i = 0; i < kPaletteBytes; ++i)
      ASSERT_EQ(uploads[k][i], std::max(0, uploads[k - 1][i] - 3)) << "upload " << k << " byte " << i;
  EXPECT_EQ(uploads.back(), std::vector<std::uint8_t>(kPaletteBytes, 0));
  EXPECT_GE(vpc::Now() - t0, 22 * 13 * vpc::kMilli) << "each upload waits a retrace and 13 ms";
  std::string tokens = ports.Tokens();
  EXPECT_EQ(tokens.substr(0, 13), "wait dac wait");
}

// An all-black palette is uploaded once and the fade stops there.
TEST_F(PaletteTest, FadeOutOfABlackPaletteUploadsOnce) {
  PortRecorder ports;
  FadeOut();
  EXPECT_EQ(ports.Uploads().size(), 1u);
}

// PaletteChoice 1 fades MasterPalette, while 2 and 0 both fade AltPalette. FadeInLevel ends on the
// same chosen palette.
TEST_F(PaletteTest, PlayfieldFadesUseTheChosenPalette) {
  struct Case {
    int choice;
    std::uint8_t expected_first;
  };
  const Case cases[] = {{1, 60}, {2, 9}, {0, 9}};
  for (const Case& c : cases) {
    ResetDrawingGlobals();
    PortRecorder ports;
    std::memset(MasterPalette, 60, kPaletteBytes);
    std::memset(AltPalette, 9, kPaletteBytes);
    PaletteChoice = c.choice;
    FadeOut();
    EXPECT_EQ(ports.Uploads().front()[0], c.expected_first) << "PaletteChoice " << c.choice;
    FadeInLevel();
    EXPECT_EQ(ports.Uploads().back()[100], c.expected_first) << "PaletteChoice " << c.choice;
  }
}

// Components rise by 3 from black but stop at their targets. A target of 2 is reached in the first
// step; a target of 5 goes 3, then 5. WorkPalette ends as a copy of the master.
TEST_F(PaletteTest, FadeInLevelRisesFromBlackIn22Uploads) {
  PortRecorder ports;
  FillRamp(MasterPalette);
  FadeInLevel();
  auto uploads = ports.Uploads();
  ASSERT_EQ(uploads.size(), 22u);
  EXPECT_EQ(uploads.front(), std::vector<std::uint8_t>(kPaletteBytes, 0));
  EXPECT_EQ(uploads.back(), Palette(MasterPalette));
  EXPECT_EQ(uploads[1][2], 2) << "a component with target 2 reaches it in the first step";
  EXPECT_EQ(uploads[1][5], 3);
  EXPECT_EQ(uploads[2][5], 5);
  EXPECT_EQ(Palette(WorkPalette), Palette(MasterPalette));
}

// The only BIOS call is 0x1200 with 0x36, and exactly one upload comes before it. The black
// palette is sent twice, followed by the 22 fade steps.
TEST_F(PaletteTest, FadeInFirstSwitchesTheRefreshOnAfterTheFirstBlackUpload) {
  PortRecorder ports;
  InstallRecordingVideoBios();
  std::memset(MasterPalette, 63, kPaletteBytes);
  FadeInFirst();
  ASSERT_EQ(BiosCalls().size(), 1u);
  EXPECT_EQ(BiosCalls()[0], (BiosCall{0x1200, 0x36}));
  auto uploads = ports.Uploads();
  ASSERT_EQ(uploads.size(), 23u) << "black once before the refresh is on, then the 22 steps";
  EXPECT_EQ(ports.Uploads(BiosCalls()[0].serial).size(), 1u);
  EXPECT_EQ(uploads[0], uploads[1]);
  EXPECT_EQ(uploads.back(), Palette(MasterPalette));
}

// Each step takes FadeStep off every component, stopping at 0. For example, step 2 from 3 gives 1,
// and step 5 from 5 gives 0. Uploads here read no status port, so they do not wait.
TEST_F(PaletteTest, FadeOutStepTakesFadeStepOffEveryComponent) {
  struct Case {
    int step;
    std::uint8_t before, after;
  };
  const Case cases[] = {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 1}, {2, 63, 61}, {5, 5, 0}, {5, 6, 1}};
  for (const Case& c : cases) {
    ResetDrawingGlobals();
    PortRecorder ports;
    FadeStep = c.step;
    std::memset(CurrentPalette, c.before, kPaletteBytes);
    FadeOutStep();
    EXPECT_EQ(CurrentPalette[0], c.after) << "step " << c.step << " from " << int(c.before);
    EXPECT_EQ(CurrentPalette[767], c.after);
    EXPECT_EQ(ports.Uploads().size(), 1u);
    EXPECT_EQ(ports.StatusReads(), 0u) << "uploaded without a wait";
  }
}

// Each step raises by FadeStep without passing the master. For example, 61 toward 62 gives 62. A
// current value above the master (5 over 1) is left alone. FadeCount rises once per step.
TEST_F(PaletteTest, FadeInStepMovesTowardTheMasterPaletteAndCounts) {
  struct Case {
    int step;
    std::uint8_t current, master, after;
  };
  const Case cases[] = {{2, 0, 63, 2}, {2, 10, 11, 11}, {2, 61, 62, 62}, {2, 63, 63, 63},
                        {2, 5, 1, 5},  {2, 60, 62, 62}, {3, 0, 2, 2}};
  for (const Case& c : cases) {
    ResetDrawingGlobals();
    PortRecorder ports;
    FadeStep = c.step;
    CurrentPalette[7] = c.current;
    MasterPalette[7] = c.master;
    FadeInStep();
    EXPECT_EQ(CurrentPalette[7], c.after) << int(c.current) << " toward " << int(c.master);
    EXPECT_EQ(FadeCount, 1);
    EXPECT_EQ(ports.Uploads().size(), 1u);
    EXPECT_EQ(ports.StatusReads(), 0u);
  }
}

// At step 2, 32 steps reach 63 from 0 and 32 steps bring it back to 0, so 35 of each complete both
// fades.
TEST_F(PaletteTest, ThirtyFiveSingleStepsCompleteAFade) {
  std::memset(MasterPalette, 63, kPaletteBytes);
  for (int i = 0; i < 35; ++i) FadeInStep();
  EXPECT_EQ(Palette(CurrentPalette), Palette(MasterPalette));
  EXPECT_EQ(FadeCount, 35);
  for (int i = 0; i < 35; ++i) FadeOutStep();
  EXPECT_EQ(Palette(CurrentPalette), std::vector<std::uint8_t>(kPaletteBytes, 0));
}

// At FadeCount 255 both in-steps do nothing: no port event, no change and no simulated time.
TEST_F(PaletteTest, FadeInStepsStopAtCount255) {
  PortRecorder ports;
  std::memset(MasterPalette, 63, kPaletteBytes);
  FadeCount = 255;
  vpc::Nanos t0 = vpc::Now();
  FadeInStep();
  FadeInStepSync();
  EXPECT_EQ(CurrentPalette[0], 0);
  EXPECT_EQ(FadeCount, 255);
  EXPECT_TRUE(ports.events.empty());
  EXPECT_EQ(vpc::Now(), t0);
}

// The sync variant uploads first, then waits for a retrace's start. Here 0 + 2 gives 2.
TEST_F(PaletteTest, FadeInStepSyncEndsAtTheStartOfARetrace) {
  PortRecorder ports;
  std::memset(MasterPalette, 40, kPaletteBytes);
  std::uint64_t count = vpc::RetraceCount();
  FadeInStepSync();
  EXPECT_EQ(CurrentPalette[100], 2);
  EXPECT_EQ(FadeCount, 1);
  EXPECT_TRUE(vpc::InVerticalRetrace());
  EXPECT_EQ(vpc::RetraceCount(), count + 1);
  EXPECT_EQ(ports.Tokens(), "dac wait");
}

// Each show function uploads its own palette, told apart by byte 0. With NoPaletteWait set, there
// is no wait and the time is only the port accesses. Otherwise a wait comes first and at least 13
// ms pass.
TEST_F(PaletteTest, UploadsWaitUnlessNoPaletteWaitIsSet) {
  void (*const shows[])() = {ShowMasterPalette, ShowAltPalette, ShowCurrentPalette, ShowWorkPalette};
  MasterPalette[0] = 1;
  AltPalette[0] = 2;
  CurrentPalette[0] = 3;
  WorkPalette[0] = 4;
  for (int wait_off = 0; wait_off < 2; ++wait_off) {
    for (int i = 0; i < 4; ++i) {
      PortRecorder ports;
      NoPaletteWait = std::uint8_t(wait_off);
      vpc::Nanos t0 = vpc::Now();
      std::uint64_t p0 = vpc::PortAccessCount();
      shows[i]();
      vpc::Nanos spent = vpc::Now() - t0;
      ASSERT_EQ(ports.Uploads().size(), 1u);
      EXPECT_EQ(ports.Uploads()[0][0], i + 1);
      if (wait_off) {
        EXPECT_EQ(ports.Tokens(), "dac");
        EXPECT_EQ(spent, vpc::Nanos(vpc::PortAccessCount() - p0) * vpc::kMicro);
      } else {
        EXPECT_EQ(ports.Tokens(), "wait dac");
        EXPECT_GE(spent, 13 * vpc::kMilli);
      }
    }
  }
}

// The DAC keeps the low 6 bits, so 64 shows as 0 and 65 as 1.
TEST_F(PaletteTest, UploadKeepsSixBitsInTheDac) {
  InitModeX();
  std::uint8_t palette[kPaletteBytes] = {};
  palette[0] = 64;
  palette[1] = 63;
  palette[767] = 65;
  SetDacPalette(palette);
  EXPECT_EQ(vpc::VgaDacEntry(0).r, 0);
  EXPECT_EQ(vpc::VgaDacEntry(0).g, 63);
  EXPECT_EQ(vpc::VgaDacEntry(255).b, 1);
}

// The flash starts every component at 64. It falls by 1 to 61, by 2 to 49, then by 7 to 0, ending
// after the 18th update. DAC blue shows each value & 63, so 64 appears as 0. The limit of 30 stops
// the loop if the flash never ends.
TEST_F(PaletteTest, FlashRunsFrom64To0In18Updates) {
  InitModeX();
  StartFlash();
  EXPECT_EQ(FlashState, 1);
  const int expected_current[] = {64, 63, 62, 61, 59, 57, 55, 53, 51, 49, 42, 35, 28, 21, 14, 7, 0, 0};
  int updates = 0;
  while (FlashState != -1 && updates < 30) {
    FlashFadeStep();
    ASSERT_LT(updates, 18);
    EXPECT_EQ(CurrentPalette[0], expected_current[updates]) << "update " << updates;
    EXPECT_EQ(vpc::VgaDacEntry(255).b, expected_current[updates] & 63) << "update " << updates;
    ++updates;
  }
  EXPECT_EQ(updates, 18);
}

// Run through the display update, the flash ends exactly at the master palette, on the 18th update
// and not the 17th.
TEST_F(PaletteTest, FlashStopsAtTheMasterPaletteAndLasts18DisplayUpdates) {
  InitModeX();
  MasterPalette[3] = 63;
  MasterPalette[6] = 30;
  StartFlash();
  for (int i = 0; i < 17; ++i) SetScrollPosition(8 * 1000);
  EXPECT_NE(FlashState, -1);
  SetScrollPosition(8 * 1000);
  EXPECT_EQ(FlashState, -1);
  EXPECT_EQ(Palette(CurrentPalette), Palette(MasterPalette));
  EXPECT_EQ(vpc::VgaDacEntry(1).r, 63);
  EXPECT_EQ(vpc::VgaDacEntry(2).r, 30);
  EXPECT_EQ(vpc::VgaDacEntry(0).r, 0);
}

// FlashState is one more than the steps taken: 12 steps give 13. Starting again returns it to 1
// with every component back at 64.
TEST_F(PaletteTest, FlashStartedAgainStartsOver) {
  InitModeX();
  StartFlash();
  for (int i = 0; i < 12; ++i) FlashFadeStep();
  EXPECT_EQ(FlashState, 13);
  StartFlash();
  EXPECT_EQ(FlashState, 1);
  EXPECT_EQ(Palette(CurrentPalette), std::vector<std::uint8_t>(kPaletteBytes, 64));
}

// With FlashState -1 a flash step touches no port.
TEST_F(PaletteTest, NoFlashNoUpload) {
  PortRecorder ports;
  FlashFadeStep();
  EXPECT_TRUE(ports.events.empty());
  EXPECT_EQ(FlashState, -1);
}

// The files are written in other letter cases than the names the loader is expected to find, and
// are still loaded. A missing second file leaves AltPalette as it was.
TEST_F(PaletteTest, LoadPalettesReadsBothFilesAndSkipsMissingOnes) {
  std::string pal(kPaletteBytes, '\0');
  for (int i = 0; i < kPaletteBytes; ++i) pal[i] = char(i % 61);
  testutil::WriteFile(fx.root / "PAL.DTA", pal);
  std::memset(AltPalette, 9, kPaletteBytes);
  LoadPalettes();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(MasterPalette), kPaletteBytes), pal);
  EXPECT_EQ(AltPalette[0], 9) << "a missing Pal2.dta leaves the palette alone";

  std::string pal2(kPaletteBytes, char(17));
  testutil::WriteFile(fx.root / "pal2.dta", pal2);
  LoadPalettes();
  EXPECT_EQ(AltPalette[767], 17);
}

// A 100-byte file ends the program with code 1. The message contains the file name and 768, and
// MasterPalette is not partly overwritten.
TEST_F(PaletteTest, ShortPaletteFileStopsWithItsName) {
  testutil::WriteFile(fx.root / "Pal.dta", std::string(100, '\x05'));
  MasterPalette[0] = 44;
  ConsoleCapture console;
  try {
    LoadPalettes();
    FAIL() << "a short palette file must stop the program";
  } catch (const vpc::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
  }
  EXPECT_NE(console.Text().find("Pal.dta"), std::string::npos) << console.Text();
  EXPECT_NE(console.Text().find("768"), std::string::npos) << console.Text();
  EXPECT_EQ(MasterPalette[0], 44);
}

TEST_F(PaletteTest, ResetPutsTheLoadTimeValuesBack) {
  MasterPalette[3] = 1;
  CurrentPalette[5] = 2;
  PaletteChoice = 2;
  NoPaletteWait = 1;
  FadeStep = 7;
  FadeCount = 100;
  FlashState = 4;
  // The reset clears the palettes and restores PaletteChoice 1, NoPaletteWait 0, FadeStep 2,
  // FadeCount 0 and FlashState -1.
  ResetPaletteState();
  EXPECT_EQ(MasterPalette[3], 0);
  EXPECT_EQ(CurrentPalette[5], 0);
  EXPECT_EQ(PaletteChoice, 1);
  EXPECT_EQ(NoPaletteWait, 0);
  EXPECT_EQ(FadeStep, 2);
  EXPECT_EQ(FadeCount, 0);
  EXPECT_EQ(FlashState, -1);
}

}  // namespace
