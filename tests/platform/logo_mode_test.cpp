// The logo's mode, pixel writer and frame drawer, the beep and the
// out-of-memory stop.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "machine/pit.h"
#include "machine/types.h"
#include "machine/vga.h"
#include "platform/fatal.h"
#include "platform/logo_mode.h"

using namespace drawtest;

namespace {

// Fill value for every plane byte, so any byte a routine writes shows up as a value other than
// this one.
constexpr std::uint8_t kSentinel = 0xFF;

// Each test starts in the logo's mode with all four planes filled with kSentinel over offsets
// 0..0xFFFF, so an untouched byte reads as kSentinel.
struct LogoTest : DrawingGlobalsTest {
  void SetUp() override {
    DrawingGlobalsTest::SetUp();
    InitModeXNoClear();
    FillPlanes(kSentinel, 0, 0xFFFF);
  }
};

// Builds a frame stream by hand. It starts with three 16-bit little-endian words of 1, then the
// count of entries for the first plane. Each entry is a skip byte, a length byte and that many
// pixels. Skip and length are cut to one byte, so callers keep both at 255 or below.
formats::Bytes Handmade(const std::vector<std::pair<int, std::vector<std::uint8_t>>>& first_plane) {
  formats::Bytes out;
  formats::PutLe16(out, 1);
  formats::PutLe16(out, 1);
  formats::PutLe16(out, 1);
  formats::PutLe16(out, unsigned(first_plane.size()));
  for (const auto& [skip, pixels] : first_plane) {
    out.push_back(std::uint8_t(skip));
    out.push_back(std::uint8_t(pixels.size()));
    out.insert(out.end(), pixels.begin(), pixels.end());
  }
  // Each of the three other planes gets two zero bytes, which is a zero 16-bit entry count in the
  // same layout.
  for (int i = 0; i < 3; ++i) {
    out.push_back(0);
    out.push_back(0);
  }
  return out;
}

// Checks the VGA state: mode 13h with chain 4 off and memory mode bit 2 set, doubleword mode off,
// byte mode on, and a CRTC offset of 40.
TEST_F(LogoTest, InitModeXNoClearKeepsMemoryLineWidthAndPalette) {
  EXPECT_EQ(vpc::VgaMode(), 0x13);
  EXPECT_EQ(vpc::VgaSequencer(4) & 0x0C, 0x04);
  EXPECT_EQ(vpc::VgaCrtc(0x14) & 0x40, 0);
  EXPECT_EQ(vpc::VgaCrtc(0x17) & 0x40, 0x40);
  EXPECT_EQ(vpc::VgaCrtc(0x13), 40) << "the BIOS mode's 80-byte lines";

  // Again with a BIOS that leaves memory alone: the set-up itself clears nothing.
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, 0x03);
  vpc::outp(0x3C8, 5);
  vpc::outp(0x3C9, 11);
  vpc::outp(0x3C9, 12);
  vpc::outp(0x3C9, 13);
  // The recording BIOS does not clear video memory, so any clearing would have to come from the
  // set-up code itself.
  InstallRecordingVideoBios();
  InitModeXNoClear();
  // Exactly two BIOS calls are made: the mode set, then 0x1201 with 0x36.
  EXPECT_EQ(BiosCalls(), (std::vector<BiosCall>{{0x0013, 0}, {0x1201, 0x36}}));
  EXPECT_EQ(vpc::VgaPlaneByte(2, 12345), kSentinel);
  EXPECT_EQ(vpc::VgaSequencer(2), 0x03) << "no map mask change";
  EXPECT_EQ(vpc::VgaDacEntry(5).g, 12);
}

// The pixel goes to plane x & 3 at offset y * 80 + x / 4, cut to 16 bits. For (6, 200) that is
// plane 2 at 16000 + 1 = 16001. For (1, 820), 65600 wraps to 64.
TEST_F(LogoTest, PutPixelX80) {
  struct Case {
    int x, y, plane;
    std::uint32_t offset;
  };
  const Case cases[] = {
      {319, 199, 3, 199 * 80 + 79}, {0, 0, 0, 0}, {6, 200, 2, 16001}, {1, 820, 1, (820 * 80) & 0xFFFF}};
  for (const Case& c : cases) {
    PutPixelX80(c.x, c.y, 42);
    EXPECT_EQ(vpc::VgaPlaneByte(c.plane, c.offset), 42) << c.x << "," << c.y;
    // After each write the map mask selects only that pixel's plane.
    EXPECT_EQ(vpc::VgaSequencer(2), 1 << c.plane);
  }
}

// The frame encodes the change from a blank image to `next`. Only pixels that differ are written,
// so zero pixels of `next` must keep kSentinel.
TEST_F(LogoTest, DrawLogoFrameOnEitherPage) {
  formats::Image blank(320, 200);
  formats::Image next(320, 200);
  formats::Paste(next, PatternImage(60, 30, 2), 100, 50);
  formats::Paste(next, PatternImage(7, 3, 9), 300, 190);
  next.At(2, 0) = 99;
  formats::Bytes frame = formats::EncodeLogoFrame(blank, next);
  // Rows 0 and 200 are the two pages. The base offset is row * 80, so page 1 starts at byte 16000.
  for (int row : {0, 200}) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    DrawLogoFrame(row, AsSprite(frame));
    const int base = row * 80;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        std::uint8_t want = next.At(x, y) ? next.At(x, y) : kSentinel;
        ASSERT_EQ(vpc::VgaPlaneByte(x & 3, std::uint32_t(base + 80 * y + x / 4)), want)
            << "row " << row << " pixel " << x << "," << y;
      }
  }
  // The last pass drew at row 200, so pixel (2, 0) of value 99 sits in plane 2 at 16000 + 0 / 4 =
  // 16000.
  EXPECT_EQ(vpc::VgaPlaneByte(2, 16000), 99);
}

// A one-pixel run at d is followed by a skip, then a second one-pixel run. The second pixel always
// lands at d + 1 + skip. For example, skip 255 lands at d + 256. The skip counts bytes from the
// end of the previous run, with no change at 40 or 80.
TEST_F(LogoTest, FrameSkipsAreExactDistances) {
  struct Case {
    int skip;
    int landing;  // offset of the second run's pixel from the destination
  };
  const Case cases[] = {{0, 1}, {40, 41}, {41, 42}, {79, 80}, {80, 81}, {255, 256}};
  const int d = 3000;
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    formats::Bytes bytes = Handmade({{0, {5}}, {c.skip, {6}}});
    BlitPlanarFrame(AsSprite(bytes), d, 0);
    EXPECT_EQ(vpc::VgaPlaneByte(0, d), 5);
    EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(d + c.landing)), 6) << "skip " << c.skip;
  }
}

// A three-pixel run (5, 6, 7) at various start offsets. 65535 still draws its first pixel. 65536
// draws nothing. With -2, the third pixel lands at offset 0.
TEST_F(LogoTest, FrameDrawerChecksOnlyTheUpperBound) {
  formats::Bytes bytes = Handmade({{0, {5, 6, 7}}});
  struct Case {
    int d;
    bool draws;
  };
  const Case cases[] = {{0, true}, {65535, true}, {65536, false}, {-2, true}};
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    BlitPlanarFrame(AsSprite(bytes), c.d, 0);
    // For a negative start, the probe reads offset 0, where pixel 7 is expected.
    std::uint32_t probe = c.d < 0 ? 0 : std::uint32_t(c.d);
    std::uint8_t want = c.d < 0 ? 7 : 5;
    // The `probe <= 0xFFFF` test keeps the plane read in range. For 65536 it makes the expression
    // false, which is the expected "no draw".
    EXPECT_EQ(probe <= 0xFFFF && vpc::VgaPlaneByte(0, probe) == want, c.draws) << c.d;
  }
}

// The PIT channel 2 divisor is 1193180 / 2000 = 596. The speaker gate bits end cleared. The
// simulated clock advances by at least 1000 ms but under 1010 ms.
TEST_F(LogoTest, BeepSoundsTwoThousandHertzForASecond) {
  vpc::Nanos t0 = vpc::Now();
  Beep(0);
  EXPECT_EQ(vpc::PitDivisor(2), 1193180u / 2000u);
  EXPECT_EQ(vpc::SpeakerControl() & 0x03, 0) << "speaker off afterwards";
  EXPECT_GE(vpc::Now() - t0, 1000 * vpc::kMilli);
  EXPECT_LT(vpc::Now() - t0, 1010 * vpc::kMilli);
}

// Two empty handlers used only as distinct function pointers, so the test can tell which one sits
// in vector 9.
void GameKeyboard(vpc::Regs&) {}
void PreviousKeyboard(vpc::Regs&) {}

// The stop puts OldKeyboardVector back into vector 9 and clears it. It sets text mode 03h, prints
// the message and ends with a 100 Hz tone (divisor 11931) with the speaker off. At least 3000 ms
// pass, then it raises ProgramExit with code 1.
TEST_F(LogoTest, OutOfMemoryStopRestoresPrintsAndEndsWithCodeOne) {
  OldKeyboardVector = PreviousKeyboard;
  vpc::SetVect(9, GameKeyboard);
  ConsoleCapture console;
  vpc::Nanos t0 = vpc::Now();
  // Starts at -1 so that a return without ProgramExit fails the code check.
  int code = -1;
  try {
    OutOfMemoryStop();
  } catch (const vpc::ProgramExit& e) {
    code = e.code;
  }
  EXPECT_EQ(code, 1);
  EXPECT_EQ(vpc::GetVect(9), PreviousKeyboard);
  EXPECT_EQ(OldKeyboardVector, nullptr);
  EXPECT_EQ(vpc::VgaMode(), 0x03);
  EXPECT_EQ(console.Text(), "Not Enough Memory !\n");
  EXPECT_EQ(vpc::PitDivisor(2), 1193180u / 100u) << "the last tone is 100 Hz";
  EXPECT_EQ(vpc::SpeakerControl() & 0x03, 0);
  EXPECT_GE(vpc::Now() - t0, 3000 * vpc::kMilli);
}

// Text mode is set once, before the three tones; the message follows the
// tones without another mode set.
TEST_F(LogoTest, OutOfMemoryStopSetsTextModeOnceBeforeTheTones) {
  // The recording BIOS logs every video BIOS call, including the console's teletype output, so the
  // mode sets must be filtered out.
  InstallRecordingVideoBios();
  ConsoleCapture console;
  // Port access count before the call. It is compared with the mode set's serial below: equal
  // values mean no port access, such as a PIT write for a tone, came before the mode set.
  const std::uint64_t p0 = vpc::PortAccessCount();
  try {
    OutOfMemoryStop();
  } catch (const vpc::ProgramExit&) {}
  std::vector<BiosCall> mode_sets;  // function 00h; the console's teletype calls aside
  for (const BiosCall& call : BiosCalls())
    if ((call.ax >> 8) == 0x00) mode_sets.push_back(call);
  ASSERT_EQ(mode_sets, (std::vector<BiosCall>{{0x0003, 0}}));
  EXPECT_EQ(mode_sets[0].serial, p0) << "no tone before the mode set";
  EXPECT_EQ(console.Text(), "\n\nNot Enough Memory !\n");
}

}  // namespace
