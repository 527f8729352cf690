// The video BIOS: text services, the VESA extension through DPMI, the text
// screen's scan-out and font, and the retrace timing of each mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "machine/clock.h"
#include "machine/dpmi.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "machine/text_font.h"
#include "machine/vga.h"
#include "test_util.h"
#include "vga_test_helpers.h"

using namespace vpc;
using vgatest::WaitRetraceStart;

namespace {

// Loads AX, BX, CX and DX from the arguments, runs real-mode INT 10h through Int86 and returns the
// registers as the handler left them, so callers read results such as AL, AH or DH/DL from the
// returned copy.
Regs Video(u16 ax, u16 bx = 0, u16 cx = 0, u16 dx = 0) {
  Regs r;
  r.eax = ax;
  r.ebx = bx;
  r.ecx = cx;
  r.edx = dx;
  Int86(0x10, r);
  return r;
}

// Goes through the DPMI real-mode interrupt call rather than Int86 so that ES:DI can point at a
// conventional-memory buffer; rm{} zeroes every field not set here, and a refused call records a
// test failure but still returns the registers.
RealModeRegs Vesa(u16 ax, u16 bx = 0, u16 cx = 0, u16 dx = 0, u16 es = 0, u16 di = 0) {
  RealModeRegs rm{};
  rm.eax = ax;
  rm.ebx = bx;
  rm.ecx = cx;
  rm.edx = dx;
  rm.es = es;
  rm.edi = di;
  EXPECT_TRUE(DpmiRealModeInt(0x10, rm));
  return rm;
}

void PutString(const char* s) {
  // Each character goes out as AH = 0Eh (teletype) with the character in AL and BX zero, so the
  // BIOS advances the cursor, wraps and scrolls by itself.
  for (; *s; ++s) Video(u16(0x0E00 | u8(*s)));
}

struct VgaBiosTest : ::testing::Test {
  testutil::MachineFixture fx;
};

// ---- text services ----

TEST_F(VgaBiosTest, WriteCharacterRepeatsFromTheCursorWithoutMovingIt) {
  Video(0x0200, 0, 0, 0x034E);  // row 3, column 78
  Video(0x095A, 0x004E, 5);     // 'Z' in yellow on red, 5 times
  // The five 'Z' cells run from column 78 to column 79, then wrap to row 4 columns 0 to 2; the
  // cells just before and after stay as the blank 0720h (attribute 07h, space).
  EXPECT_EQ(TextCell(3, 77), 0x0720);
  EXPECT_EQ(TextCell(3, 78), 0x4E5A);
  EXPECT_EQ(TextCell(3, 79), 0x4E5A);
  EXPECT_EQ(TextCell(4, 0), 0x4E5A);
  EXPECT_EQ(TextCell(4, 2), 0x4E5A);
  EXPECT_EQ(TextCell(4, 3), 0x0720);
  // AH = 03h reads the cursor back: function 09h wrote five cells but left the cursor at row 3,
  // column 78.
  Regs r = Video(0x0300);
  EXPECT_EQ(r.dh(), 3);
  EXPECT_EQ(r.dl(), 78);
  EXPECT_EQ(TextCursorRow(), 3);
  EXPECT_EQ(TextCursorColumn(), 78);
  // CRTC 0Eh and 0Fh hold the high and low bytes of the cursor's cell index, here 3 * 80 + 78 =
  // 318.
  EXPECT_EQ(VgaCrtc(0x0E) << 8 | VgaCrtc(0x0F), 3 * 80 + 78) << "hardware cursor follows";
}

TEST_F(VgaBiosTest, ScrollUpMovesTheWindowAndFillsWithTheAttribute) {
  // Gives every cell a different character from 33 to 232 with attribute 07h, so a cell that moved
  // or was blanked can be told apart.
  auto original = [](int row, int col) { return u16(0x0700 | ((row * 3 + col) % 200 + 33)); };
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col) PokeWord(0xB800, u32(row * 160 + col * 2), original(row, col));
  // BH = 1Fh is the attribute the two freed lines are filled with.
  Video(0x0602, 0x1F00, 0x050A, 0x0A14);  // rows 5..10, columns 10..20, two lines
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col) {
      bool inside = row >= 5 && row <= 10 && col >= 10 && col <= 20;
      // Rows 5 to 8 of the window now hold what was two rows lower; rows 9 and 10 are the new
      // blank lines in 1Fh.
      u16 want = !inside ? original(row, col) : row <= 8 ? original(row + 2, col) : u16(0x1F20);
      ASSERT_EQ(TextCell(row, col), want) << row << "," << col;
    }
  // AL = 0 clears the whole window; the screen clear of the launcher.
  Video(0x0600, 0x0200, 0x0000, 0x184F);
  // With BH = 02h and the window from (0, 0) to (24, 79), every cell must become a space in
  // attribute 02h.
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col) ASSERT_EQ(TextCell(row, col), 0x0220);
}

TEST_F(VgaBiosTest, TeletypeKeepsAttributesAndHandlesControlCharacters) {
  // Clearing in 1Fh first matters because teletype output keeps the attribute already in the cell
  // it writes.
  Video(0x0600, 0x1F00, 0x0000, 0x184F);
  // 'C' lands over 'B' after the backspace, CR and LF start row 1, and the bell is only a control
  // code.
  PutString("AB\bC\r\nxy\a");
  EXPECT_EQ(TextCell(0, 0), 0x1F41);
  EXPECT_EQ(TextCell(0, 1), 0x1F43) << "backspace moved back without erasing";
  EXPECT_EQ(TextCell(1, 0), 0x1F78);
  EXPECT_EQ(TextCell(1, 1), 0x1F79);
  EXPECT_EQ(TextCell(1, 2), 0x1F20) << "the bell prints nothing";
  EXPECT_EQ(TextCursorRow(), 1);
  EXPECT_EQ(TextCursorColumn(), 2);
}

TEST_F(VgaBiosTest, TeletypeScrollsAtTheBottom) {
  // "top" on row 0 is there to show that the wrap at the bottom scrolls the whole screen.
  Video(0x0200, 0, 0, 0x0000);
  PutString("top");
  Video(0x0200, 0, 0, 0x184E);  // row 24, column 78
  // 'X' and 'Y' fill the last two cells of row 24, so 'Z' wraps past the bottom: the screen
  // scrolls up one line and 'Z' lands at row 24, column 0, which moves X and Y up to row 23.
  PutString("XYZ");
  EXPECT_EQ(TextCell(23, 78), 0x0758);
  EXPECT_EQ(TextCell(23, 79), 0x0759);
  EXPECT_EQ(TextCell(24, 0), 0x075A);
  EXPECT_EQ(TextCell(24, 1), 0x0720);
  EXPECT_EQ(TextCell(0, 0), 0x0720) << "the first line scrolled away";
  // A line feed on the bottom row scrolls once more and keeps the cursor on row 24, column 1.
  PutString("\n");
  EXPECT_EQ(TextCell(22, 78), 0x0758);
  EXPECT_EQ(TextCursorRow(), 24);
  EXPECT_EQ(TextCursorColumn(), 1);
}

TEST_F(VgaBiosTest, GetModeReportsTheCurrentMode) {
  // AH = 0Fh reports the mode in AL and the column count in AH; the machine starts in mode 03h
  // with 80 columns.
  EXPECT_EQ(Video(0x0F00).al(), 0x03);
  EXPECT_EQ(Video(0x0F00).ah(), 80);
  Video(0x0013);
  EXPECT_EQ(Video(0x0F00).al(), 0x13);
}

// ---- text screen picture ----

TEST_F(VgaBiosTest, TextScreenShowsGlyphsOfTheFont) {
  TextFont font;
  std::string error;
  // The test is skipped, not failed, when the default font file cannot be loaded.
  if (!LoadTextFont(DefaultTextFontPath(), &font, &error)) GTEST_SKIP() << error;
  Video(0x0200, 0, 0, 0x0203);  // row 2, column 3
  Video(0x0941, 0x001F, 1);     // white 'A' on blue
  Video(0x0200, 0, 0, 0x0000);
  Frame f = VgaScanOut();
  // 720 x 400 is 80 columns of 9 pixels by 25 rows of 16 lines.
  ASSERT_EQ(f.width, 720);
  ASSERT_EQ(f.height, 400);
  const u32 white = 0xFFFFFF, blue = 0x0000AA;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 9; ++x) {
      // Bit 7 of each glyph row is the leftmost pixel; for 'A' the ninth column stays background
      // because only line-drawing codes repeat their eighth column.
      bool on = x < 8 && (font.glyphs[0x41][y] & (0x80 >> x));
      ASSERT_EQ(f.rgb[(2 * 16 + y) * 720 + 3 * 9 + x], on ? white : blue) << x << "," << y;
    }
  // The cursor at (0, 0) in the visible half of its blink: lines 13 and 14.
  ASSERT_EQ(RetraceCount(), 0u);
  EXPECT_EQ(f.rgb[13 * 720 + 4], 0xAAAAAAu);
  EXPECT_EQ(f.rgb[14 * 720 + 8], 0xAAAAAAu);
  EXPECT_EQ(f.rgb[15 * 720 + 4], 0u);
}

TEST_F(VgaBiosTest, LineDrawingCharactersFillTheNinthColumn) {
  TextFont font;
  std::string error;
  if (!LoadTextFont(DefaultTextFontPath(), &font, &error)) GTEST_SKIP() << error;
  // Each text row is 160 bytes, two per cell, so this is row 5, column 10, in attribute 07h.
  PokeWord(0xB800, 160 * 5 + 2 * 10, 0x07C4);  // horizontal line
  PokeWord(0xB800, 160 * 5 + 2 * 11, 0x07B3);  // vertical line: not repeated
  Frame f = VgaScanOut();
  for (int y = 0; y < 16; ++y) {
    // The ninth pixel of the horizontal line copies bit 0 of the glyph row; the vertical line's
    // ninth column must stay black on every line.
    bool right = font.glyphs[0xC4][y] & 1;
    EXPECT_EQ(f.rgb[(5 * 16 + y) * 720 + 10 * 9 + 8], right ? 0xAAAAAAu : 0u) << y;
    EXPECT_EQ(f.rgb[(5 * 16 + y) * 720 + 11 * 9 + 8], 0u) << y;
  }
}

// ---- fonts ----

std::string Psf2(u32 width, u32 height, u32 count, const std::string& glyphs, const std::string& table) {
  // Builds a PSF2 file as a 32-byte little-endian header, then the glyph bytes, then the optional
  // Unicode table.
  std::string h(32, '\0');
  auto put = [&h](int at, u32 v) {
    for (int i = 0; i < 4; ++i) h[at + i] = char(v >> (8 * i));
  };
  // The four signature bytes that open a PSF2 header.
  h[0] = char(0x72), h[1] = char(0xB5), h[2] = char(0x4A), h[3] = char(0x86);
  // Header size is 32, flags are 1 only when a Unicode table follows, then glyph count, bytes per
  // glyph (one byte a row, so equal to the height for widths up to 8), height and width.
  put(8, 32);
  put(12, table.empty() ? 0 : 1);
  put(16, count);
  put(20, height);
  put(24, height);
  put(28, width);
  return h + glyphs + table;
}

TEST(TextFontTest, GlyphsAreChosenThroughTheUnicodeTable) {
  testutil::TempDir dir;
  // Glyph 0 is the full block (U+2588, code 219), glyph 1 the letter A.
  std::string glyphs = std::string(8, char(0xFF)) + std::string(8, char(0x18));
  // Each table entry is a UTF-8 sequence ended by FFh, in glyph order: glyph 0 stands for U+2588,
  // glyph 1 for 'A'.
  std::string table =
      "\xE2\x96\x88\xFF"
      "A\xFF";
  testutil::WriteFile(dir / "f.psf", Psf2(8, 8, 2, glyphs, table));
  TextFont font;
  std::string error;
  ASSERT_TRUE(LoadTextFont((dir / "f.psf").string(), &font, &error)) << error;
  EXPECT_EQ(font.height, 8);
  // The loader places glyphs by their Unicode point, so the full block shows up at code 219 and
  // the letter at 'A'.
  EXPECT_EQ(font.glyphs[219][0], 0xFF);
  EXPECT_EQ(font.glyphs['A'][3], 0x18);
  // A code no table entry reaches gets an empty glyph.
  EXPECT_EQ(font.glyphs['B'][3], 0x00) << "no glyph: blank";
}

TEST(TextFontTest, BadFontFilesAreRefusedWithTheirName) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  // Every case must fail with a message that holds both the file's path and the named fault.
  const Case cases[] = {
      {"empty", "", "not a PSF"},
      {"other file", "GIF89a....", "not a PSF"},
      {"psf1 header only", std::string("\x36\x04\x00\x10", 4), "shorter than its glyphs"},
      {"psf1 cut glyphs", std::string("\x36\x04\x00\x10", 4) + std::string(100, 'x'), "shorter than its glyphs"},
      {"psf2 short header", std::string("\x72\xB5\x4A\x86\x00\x00", 6), "header is cut short"},
      {"psf2 wide glyphs", Psf2(9, 16, 1, std::string(32, 'x'), ""), "8 pixels wide"},
      {"psf2 cut glyphs", Psf2(8, 16, 256, std::string(64, 'x'), ""), "shorter than its glyphs"},
  };
  testutil::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto path = dir / "bad.psf";
    testutil::WriteFile(path, c.bytes);
    TextFont font;
    std::string error;
    EXPECT_FALSE(LoadTextFont(path.string(), &font, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  std::string error;
  TextFont font;
  // A file that does not exist must also be refused with its name in the message.
  EXPECT_FALSE(LoadTextFont((dir / "missing.psf").string(), &font, &error));
  EXPECT_NE(error.find("missing.psf"), std::string::npos);
  // zlib opens a folder as well and fails at the first read.
  std::filesystem::create_directory(dir / "fonts.psf");
  // A folder named like a font file gets its own message rather than a read error.
  EXPECT_FALSE(LoadTextFont((dir / "fonts.psf").string(), &font, &error));
  EXPECT_EQ(error, "text font '" + (dir / "fonts.psf").string() + "': it is a folder, not a font file");
}

// Constructing the machine with a font that fails to load must throw MachineError naming the file.
TEST(TextFontTest, AConfiguredFontThatCannotBeReadStopsTheSwitchOn) {
  testutil::TempDir dir;
  testutil::WriteFile(dir / "bad.psf", "nonsense");
  MachineConfig cfg;
  cfg.data_root = dir.str();
  cfg.text_font = (dir / "bad.psf").string();
  try {
    Machine m(cfg);
    FAIL() << "switched on with a broken font";
  } catch (const MachineError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.psf"), std::string::npos) << e.what();
  }
}

TEST(TextFontTest, TheConfiguredFontIsUsed) {
  testutil::TempDir dir;
  // One 8 x 16 glyph of zero bytes, with no Unicode table.
  testutil::WriteFile(dir / "f.psf", Psf2(8, 16, 1, std::string(16, '\0'), ""));
  MachineConfig cfg;
  cfg.data_root = dir.str();
  cfg.text_font = (dir / "f.psf").string();  // one blank glyph: every character blank
  {
    Machine m(cfg);
    // An 'A' in attribute 07h at the top-left cell; with only a blank glyph available, its pixels
    // must all be black.
    PokeWord(0xB800, 0, 0x0741);
    Frame f = VgaScanOut();
    EXPECT_EQ(f.rgb[8 * 720 + 3], 0u) << "the blank glyph, not the default font's A";
  }
}

// ---- VESA ----

struct VesaTest : ::testing::Test {
  // Real-mode segment of a DOS memory block from SetUp, passed as ES to the VESA calls that fill a
  // buffer.
  testutil::MachineFixture fx;
  u16 buffer = 0;
  void SetUp() override {
    u16 selector;
    ASSERT_TRUE(DpmiAllocDos(16, &buffer, &selector));
  }
};

TEST_F(VesaTest, ControllerInformationCarriesTheSignatureAndVersion) {
  // Planting 'x' first shows that the 'V' read later was written by the call.
  PokeByte(buffer, 0, 'x');
  RealModeRegs rm = Vesa(0x4F00, 0, 0, 0, buffer, 0);
  // AX = 004Fh means the function exists (AL = 4Fh) and succeeded (AH = 0).
  EXPECT_EQ(rm.eax & 0xFFFF, 0x004Fu);
  EXPECT_EQ(PeekByte(buffer, 0), 'V');
  EXPECT_EQ(PeekByte(buffer, 1), 'E');
  EXPECT_EQ(PeekByte(buffer, 2), 'S');
  EXPECT_EQ(PeekByte(buffer, 3), 'A');
  // Offset 4 holds the version word 0102h and offset 18 the memory size in 64 KB blocks.
  EXPECT_EQ(PeekWord(buffer, 4), 0x0102);
  EXPECT_EQ(PeekWord(buffer, 18), 16) << "1 MB in 64 KB blocks";
  // The mode list names mode 101h and ends with FFFFh.
  u16 off = PeekWord(buffer, 14), seg = PeekWord(buffer, 16);
  EXPECT_EQ(PeekWord(seg, off), 0x101);
  EXPECT_EQ(PeekWord(seg, off + 2u), 0xFFFF);
}

TEST_F(VesaTest, ModeInformationOf101h) {
  RealModeRegs rm = Vesa(0x4F01, 0, 0x101, 0, buffer, 0);
  EXPECT_EQ(rm.eax & 0xFFFF, 0x004Fu);
  struct Field {
    u32 offset;
    int size;
    u16 value;
  };
  // Each entry is offset, size in bytes and expected value in the mode information block: window
  // attributes, 64 KB granularity and window size, window A at segment A000h, window B segment 0,
  // 640 bytes a line, 640 x 480, and 8 bits per pixel at offset 25.
  const Field fields[] = {{2, 1, 0x07}, {3, 1, 0x00}, {4, 2, 64},   {6, 2, 64},   {8, 2, 0xA000},
                          {10, 2, 0},   {16, 2, 640}, {18, 2, 640}, {20, 2, 480}, {25, 1, 8}};
  for (const Field& f : fields)
    EXPECT_EQ(f.size == 1 ? PeekByte(buffer, f.offset) : PeekWord(buffer, f.offset), f.value) << "offset " << f.offset;
  // AH = 01h signals failure for any mode other than 101h.
  EXPECT_EQ(Vesa(0x4F01, 0, 0x103, 0, buffer, 0).eax & 0xFFFF, 0x014Fu) << "no other mode";
}

TEST_F(VesaTest, BankedWritesLandAtBankTimes64KPlusOffset) {
  // 4F02h switches to mode 101h, then 4F06h with BL = 0 sets a logical line of CX = 640 pixels.
  EXPECT_EQ(Vesa(0x4F02, 0x101).eax & 0xFFFF, 0x004Fu);
  EXPECT_EQ(VgaMode(), 0x101);
  EXPECT_EQ(Vesa(0x4F06, 0x0000, 640).eax & 0xFFFF, 0x004Fu);
  struct Case {
    u16 bank;
    u32 offset;
    u8 value;
  };
  // A write through A000h:offset lands at bank * 65536 + offset; for example bank 3, offset 1234h
  // is byte 31234h.
  const Case cases[] = {{0, 0, 1}, {0, 0xFFFF, 2}, {3, 0x1234, 3}, {5, 0, 4}, {15, 0xFFFF, 5}};
  for (const Case& c : cases) {
    // 4F05h with BH = 0 selects the bank in DX for window A; BH = 1 reads the current bank back in
    // DX.
    EXPECT_EQ(Vesa(0x4F05, 0x0000, 0, c.bank).eax & 0xFFFF, 0x004Fu);
    EXPECT_EQ(Vesa(0x4F05, 0x0100).edx & 0xFFFF, c.bank);
    PokeByte(0xA000, c.offset, c.value);
    EXPECT_EQ(VesaByte(u32(c.bank) * 65536 + c.offset), c.value);
    EXPECT_EQ(PeekByte(0xA000, c.offset), c.value);
  }
  // Beyond the 1 MB of video memory writes vanish and reads give 0.
  Vesa(0x4F05, 0x0000, 0, 16);
  // Bank 16 starts at 16 * 64 KB, the end of the megabyte.
  PokeByte(0xA000, 0, 0x77);
  EXPECT_EQ(PeekByte(0xA000, 0), 0);
  // Byte 0 still holds 1 from the first case, so the out-of-range write did not wrap round to the
  // start.
  EXPECT_EQ(VesaByte(0), 1);
  // BL = 1 names window B, which the mode information gave no attributes.
  EXPECT_EQ(Vesa(0x4F05, 0x0001, 0, 1).eax & 0xFFFF, 0x014Fu) << "there is no window B";
  // 4F03h returns the current mode in BX.
  EXPECT_EQ(Vesa(0x4F03).ebx & 0xFFFF, 0x101u);
}

TEST_F(VesaTest, DisplayStartOfLine512ShowsPageOne) {
  Vesa(0x4F02, 0x101);
  Vesa(0x4F06, 0x0000, 640);
  // Write index 1; the six writes fill DAC entries 1 and 2.
  outp(0x3C8, 1);
  for (u8 v : {63, 0, 0, 0, 63, 0}) outp(0x3C9, v);  // 1 red, 2 green
  for (u16 bank = 0; bank < 10; ++bank) {
    Vesa(0x4F05, 0, 0, bank);
    for (u32 o = 0; o < 0x10000; o += 97) PokeByte(0xA000, o, bank < 5 ? 1 : 2);
    PokeByte(0xA000, 0, bank < 5 ? 1 : 2);
  }
  WaitRetraceStart();
  Frame f = VgaScanOut();
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 480);
  EXPECT_EQ(f.rgb[0], 0xFF0000u);
  // 4F07h with BL = 0 sets the first pixel from CX and the line from DX; BL = 1 reads both back.
  Vesa(0x4F07, 0x0000, 0, 512);
  RealModeRegs get = Vesa(0x4F07, 0x0001);
  EXPECT_EQ(get.edx & 0xFFFF, 512u);
  EXPECT_EQ(get.ecx & 0xFFFF, 0u);
  // The new start is latched only at the next retrace, so the shown picture still starts at byte
  // 0.
  EXPECT_EQ(VgaScanOut().rgb[0], 0xFF0000u) << "not before the retrace";
  WaitRetraceStart();
  EXPECT_EQ(VesaShownDisplayStart(), 512u * 640u);
  EXPECT_EQ(VgaScanOut().rgb[0], 0x00FF00u);
  // 80h waits for the retrace and takes effect at once.
  std::uint64_t before = RetraceCount();
  // BL = 80h waits for one retrace inside the call, so the count rises by exactly one and the new
  // start shows at once.
  Vesa(0x4F07, 0x0080, 0, 0);
  EXPECT_EQ(RetraceCount(), before + 1);
  EXPECT_EQ(VgaScanOut().rgb[0], 0xFF0000u);
}

TEST_F(VesaTest, ModeSetClearsTheMegabyte) {
  // Writing bank 9 and then setting the mode again must zero that byte and reset the bank to 0.
  Vesa(0x4F02, 0x101);
  Vesa(0x4F05, 0, 0, 9);
  PokeByte(0xA000, 100, 9);
  Vesa(0x4F02, 0x101);
  EXPECT_EQ(VesaByte(9 * 65536 + 100), 0);
  EXPECT_EQ(VesaBank(), 0u);
}

TEST(VesaAbsentTest, CallsAreNotAnsweredWhenTheBiosIsAbsent) {
  testutil::TempDir root;
  MachineConfig cfg;
  cfg.data_root = root.str();
  cfg.vesa_present = false;
  // A machine of its own with VESA turned off; the VESA calls must leave AX other than 004Fh and
  // the mode at text mode 03h.
  Machine m(cfg);
  u16 seg, sel;
  ASSERT_TRUE(DpmiAllocDos(16, &seg, &sel));
  RealModeRegs rm = Vesa(0x4F00, 0, 0, 0, seg, 0);
  EXPECT_NE(rm.eax & 0xFFFF, 0x004Fu);
  EXPECT_NE(PeekByte(seg, 0), 'V');
  rm = Vesa(0x4F02, 0x101);
  EXPECT_NE(rm.eax & 0xFFFF, 0x004Fu);
  EXPECT_EQ(VgaMode(), 0x03);
}

// ---- timing ----

TEST(VgaTimingTest, RetraceWaitLoopsRunAtTheModesRefreshRate) {
  struct Case {
    u16 mode;
    Nanos period;
  };
  // Modes 03h and 13h run with the 70 Hz frame period, the VESA mode with the 60 Hz one.
  const Case cases[] = {{0x03, kFrame70Hz}, {0x13, kFrame70Hz}, {0x101, kFrame60Hz}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A fresh machine for each case, so every mode starts from switch-on.
    testutil::MachineFixture fx;
    if (c.mode == 0x101) Vesa(0x4F02, 0x101);
    else Video(c.mode);
    WaitRetraceStart();
    Nanos first = Now();
    int frames = 0;
    // Counts retrace starts until one second of machine time has passed since the first, then
    // derives the rate from the measured span.
    while (Now() - first < kSecond) {
      WaitRetraceStart();
      ++frames;
    }
    double hz = frames * double(kSecond) / double(Now() - first);
    EXPECT_NEAR(hz, double(kSecond) / double(c.period), 0.01);
    EXPECT_EQ(frames, c.mode == 0x101 ? 60 : 71);
  }
}

TEST(VgaTimingTest, RetraceBitIsHighForTwoScanLines) {
  testutil::MachineFixture fx;
  WaitRetraceStart();
  Nanos start = Now();
  // Bit 3 of input status 1 stays set during vertical retrace; its length must be within 2000
  // clock units of two scan lines at 70 Hz.
  while (inp(0x3DA) & 8) {}
  Nanos length = Now() - start;
  EXPECT_NEAR(double(length), double(kRetraceTwoLines70), 2000.0);
}

}  // namespace
