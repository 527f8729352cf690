// Real-mode services: peeks and pokes, the text-screen BIOS calls, the screen
// blanking, the free-memory query, port access and the line input.
#include "platform/realmode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console_capture.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "machine/vga.h"
#include "test_util.h"

namespace {

using testutil::ConsoleCapture;

class RealModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRealModeState();
    vpc::SetHostSink(&console);
  }
  void TearDown() override { vpc::SetHostSink(nullptr); }

  // Queues key presses (make and break) of set 1 make codes.
  static void Type(const std::vector<std::uint16_t>& keys) {
    for (std::uint16_t k : keys) {
      vpc::KeyEvent(k, true);
      vpc::KeyEvent(k, false);
    }
  }

  testutil::MachineFixture pc;
  ConsoleCapture console;
};

constexpr std::uint16_t kA = 0x1E, kB = 0x30, kC = 0x2E, kD = 0x20, kE = 0x12, kF = 0x21, kG = 0x22, kH = 0x23,
                        kI = 0x17, kX = 0x2D, k1 = 0x02, kDot = 0x34, kComma = 0x33, kBackspace = 0x0E, kEnter = 0x1C,
                        kCtrl = 0x1D, kSpace = 0x39, kUp = 0xE048;

TEST_F(RealModeTest, PeeksAndPokesUseSegmentTimesSixteenPlusOffset) {
  EXPECT_EQ(PeekWord(0, 0x463), 0x3D4);  // the CRTC port word of the BIOS data area
  EXPECT_EQ(PeekWord(0x40, 0x63), 0x3D4);
  PokeByte(0x1234, 0x10, 0xAB);
  EXPECT_EQ(PeekByte(0x1235, 0x00), 0xAB);
  PokeWord(0x2000, 0x0, 0xBEEF);
  EXPECT_EQ(PeekByte(0x2000, 0), 0xEF);
  EXPECT_EQ(PeekByte(0x2000, 1), 0xBE);
  PokeByte(0xB800, 0, 'Q');
  EXPECT_EQ(vpc::TextCell(0, 0) & 0xFF, 'Q');
}

TEST_F(RealModeTest, ClearTextScreenBlanksWithGreenAndHomesTheCursor) {
  vpc::DosPrint("\n\r\n\rsome text");
  ClearTextScreen();
  for (int row : {0, 2, 24})
    for (int col : {0, 5, 79}) EXPECT_EQ(vpc::TextCell(row, col), 0x0220) << row << "," << col;
  EXPECT_EQ(vpc::TextCursorRow(), 0);
  EXPECT_EQ(vpc::TextCursorColumn(), 0);
}

TEST_F(RealModeTest, ScreenOffAndOnSwitchTheRefresh) {
  ScreenOff();
  EXPECT_TRUE(vpc::VgaSequencer(1) & 0x20);
  ScreenOn();
  EXPECT_FALSE(vpc::VgaSequencer(1) & 0x20);
}

TEST_F(RealModeTest, FreeMemoryComesFromTheDpmiInformation) {
  int largest = 0, pages = 0;
  GetFreeMemory(&largest, &pages);
  EXPECT_EQ(largest, 64 * 1024 * 1024);
  EXPECT_EQ(pages, 64 * 1024 * 1024 / 4096);
}

TEST_F(RealModeTest, PortAccessRemembersTheLastPortAndValue) {
  PortWrite(0x201, 0x1FF);
  EXPECT_EQ(LastPort, 0x201);
  EXPECT_EQ(LastPortValue, 0xFF);
  const int v = PortRead(0x201);
  EXPECT_EQ(LastPortValue, v);
  ResetRealModeState();
  EXPECT_EQ(LastPort, 0);
}

TEST_F(RealModeTest, InputLineWithMaximumEightIgnoresTheNinthButTakesBackspaceAndEnter) {
  // a b c d e f g h i (ignored), Backspace, x, Enter
  Type({kA, kB, kC, kD, kE, kF, kG, kH, kI, kBackspace, kX, kEnter});
  char buffer[9] = {};
  char* end = InputLine(buffer, 8);
  EXPECT_STREQ(buffer, "abcdefgx");
  EXPECT_EQ(end, buffer + 8);
  EXPECT_EQ(*end, '\0');
  EXPECT_EQ(console.Text(), "abcdefgh\nabcdefgx\n");
}

TEST_F(RealModeTest, InputLineShowsAndKeepsThePresetAndFiltersKeys) {
  // digits and "." are taken; ",", blanks and extended keys are not.
  Type({k1, kComma, kSpace, kUp, kDot, kBackspace, kBackspace, kEnter});
  char buffer[16] = "VELD";
  char* end = InputLine(buffer, 15);
  EXPECT_STREQ(buffer, "VELD");
  EXPECT_EQ(end, buffer + 4);
  EXPECT_EQ(console.Text(), "VELD\n");
}

TEST_F(RealModeTest, InputLineBackspaceOnAnEmptyLineDoesNothing) {
  Type({kBackspace, kA, kEnter});
  char buffer[4] = {};
  InputLine(buffer, 3);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(console.Text(), "a\n");
}

TEST_F(RealModeTest, CtrlCEndsTheProgramWithExitCodeZero) {
  vpc::KeyEvent(kCtrl, true);
  Type({kC});
  char buffer[9] = {};
  try {
    InputLine(buffer, 8);
    FAIL() << "InputLine returned";
  } catch (const vpc::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(console.Text(), "*** ^C - Programm beendet ***\n");
}

TEST_F(RealModeTest, DiskSpeedTestReadsTheFileTwice) {
  testutil::WriteFile(pc.root / "BIG.DAT", std::string(600000, 'x'));
  testutil::WriteFile(pc.root / "EXACT.DAT", std::string(500000, 'x'));
  testutil::WriteFile(pc.root / "SHORT.DAT", std::string(499999, 'x'));
  testutil::WriteFile(pc.root / "SMALL.DAT", std::string(1000, 'x'));
  // The virtual disk reads in no time: no timer tick passes.
  const struct {
    const char* name;
    int ticks;
  } cases[] = {{"big.dat", 0}, {"exact.dat", 0}, {"short.dat", -1}, {"small.dat", -1}, {"none.dat", -1}};
  for (const auto& c : cases) EXPECT_EQ(DiskSpeedTest(c.name), c.ticks) << c.name;
  // Ticks are counted from the BIOS's tick count, whatever its value.
  vpc::PokeWord(vpc::kBiosSeg, vpc::kBdaTicks, 0xFFFF);
  vpc::PokeWord(vpc::kBiosSeg, vpc::kBdaTicks + 2, 0x0017);
  EXPECT_EQ(DiskSpeedTest("exact.dat"), 0);
  // Every file it opened is closed again, on the good and the short path.
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(DiskSpeedTest("exact.dat"), 0) << i;
    ASSERT_EQ(DiskSpeedTest("short.dat"), -1) << i;
  }
}

TEST(RealModeWritable, ProbeFileIsCreatedAndDeletedOnlyWhereTheDriveTakesFiles) {
  testutil::TempDir other;
  vpc::MachineConfig cfg;
  cfg.extra_drives['D'] = vpc::DriveSpec{other.str(), 0, true};
  testutil::MachineFixture pc(cfg);
  testutil::WriteFile(other.path() / "data.txt", "x");

  EXPECT_EQ(CurrentDirectoryWritable(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(pc.root.path()));  // the probe is gone again

  vpc::DosSetDrive(3);  // the read-only D:
  ASSERT_EQ(vpc::DosGetDrive(), 3);
  EXPECT_EQ(CurrentDirectoryWritable(), 0);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_FALSE(std::filesystem::exists(other.path() / "092018vc.qwe"));
}

TEST_F(RealModeTest, ResidentDriverRequestWithoutADriverChangesNothing) {
  EXPECT_EQ(ResidentDriverRequest(0xFFFD, 3, 0), 0xFFFDu);
}

}  // namespace
