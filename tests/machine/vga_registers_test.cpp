// The VGA at the port and memory level: planes, latches, write and read
// modes, register files, the attribute flip-flop and the DAC.
#include <gtest/gtest.h>

#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/vga.h"
#include "test_util.h"
#include "vga_test_helpers.h"

using namespace vpc;
using namespace vgatest;

namespace {

// Unchained 256-colour mode as the game sets it up from mode 13h.
void InitModeX() {
  // The map mask of 0Fh lets the first write reach all four planes.
  SetMode(0x13);
  UnchainModeX();
  Seq(2, 0x0F);
}

struct VgaRegisterTest : ::testing::Test {
  testutil::MachineFixture fx;
  // Every test here starts unchained with all planes enabled.
  void SetUp() override { InitModeX(); }
};

TEST_F(VgaRegisterTest, WriteMode0StoresIntoThePlanesOfTheMapMask) {
  struct Case {
    u8 mask;
    bool planes[4];
  };
  const Case cases[] = {
      {0x01, {true, false, false, false}},  {0x02, {false, true, false, false}}, {0x04, {false, false, true, false}},
      {0x08, {false, false, false, true}},  {0x0F, {true, true, true, true}},    {0x05, {true, false, true, false}},
      {0x00, {false, false, false, false}},
  };
  // Each case uses its own offset so that earlier cases leave nothing behind.
  u32 offset = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mask));
    Seq(2, 0x0F);
    // All planes get 11h first, then only the planes in the mask receive C3h; mask 0 writes
    // nothing.
    PokeByte(0xA000, offset, 0x11);
    Seq(2, c.mask);
    PokeByte(0xA000, offset, 0xC3);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(VgaPlaneByte(p, offset), c.planes[p] ? 0xC3 : 0x11) << "plane " << p;
    ++offset;
  }
}

TEST_F(VgaRegisterTest, ReadMapSelectPicksThePlaneAndAReadLoadsAllFourLatches) {
  for (int p = 0; p < 4; ++p) {
    // One plane per write, each holding A0h plus its number.
    Seq(2, u8(1 << p));
    PokeByte(0xA000, 5000, u8(0xA0 + p));
  }
  for (int p = 0; p < 4; ++p) {
    Gc(4, u8(p));
    EXPECT_EQ(PeekByte(0xA000, 5000), 0xA0 + p) << "read map " << p;
    // Whatever plane is read, the read loads all four latches, plane 0 in the low byte.
    EXPECT_EQ(VgaLatches(), 0xA3A2A1A0u);
  }
}

// A background restore: a rectangle copied from a clean copy to the page
// through the latches, one byte carrying four pixels.
TEST_F(VgaRegisterTest, WriteMode1CopiesTheLatchesAndReproducesARectangle) {
  // The source lies in memory past the shown page (35208 plus 10 lines of 108 bytes plus 7), the
  // target at the same place in the page at 0; each byte stands for four pixels, one per plane.
  const u32 src = 35208 + 108 * 10 + 7, dst = 108 * 10 + 7;
  const int width = 6, height = 9;
  // Each value depends on plane, row and column, so a wrong plane or position shows up.
  auto pixel = [](int p, int row, int col) { return u8(p * 64 + row * 7 + col); };
  for (int p = 0; p < 4; ++p) {
    Seq(2, u8(1 << p));
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col) PokeByte(0xA000, src + 108 * row + col, pixel(p, row, col));
    // Something to be overwritten, and a frame around it that must stay.
    for (int row = -1; row <= height; ++row)
      for (int col = -1; col <= width; ++col) PokeByte(0xA000, dst + 108 * row + col, 0xEE);
  }
  // 41h selects write mode 1 while keeping the 40h the mode set leaves in the register; 40h
  // afterwards returns to write mode 0.
  Gc(5, 0x41);
  Seq(2, 0x0F);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      // The read loads the latches from all four planes of the source byte, and the following
      // write stores them to the target.
      u8 ignored = PeekByte(0xA000, src + 108 * row + col);
      PokeByte(0xA000, dst + 108 * row + col, u8(~ignored));  // the CPU byte does not matter
    }
  Gc(5, 0x40);
  for (int p = 0; p < 4; ++p)
    for (int row = -1; row <= height; ++row)
      for (int col = -1; col <= width; ++col) {
        // The frame of EEh around the target must stay untouched.
        bool inside = row >= 0 && row < height && col >= 0 && col < width;
        ASSERT_EQ(VgaPlaneByte(p, dst + 108 * row + col), inside ? pixel(p, row, col) : 0xEE)
            << "plane " << p << " row " << row << " col " << col;
      }
}

TEST_F(VgaRegisterTest, WriteMode0HonoursTheBitMaskAndSetReset) {
  Seq(2, 0x0F);
  PokeByte(0xA000, 300, 0xF0);
  PeekByte(0xA000, 300);  // latches = F0 in every plane
  Gc(8, 0x0F);            // only the low four bits come from the CPU
  PokeByte(0xA000, 300, 0x55);
  // The low four bits come from the CPU byte 55h and the high four from the latches F0h, giving
  // F5h.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(VgaPlaneByte(p, 300), 0xF5);
  Gc(8, 0xFF);
  Gc(1, 0x03);  // planes 0 and 1 from set/reset
  Gc(0, 0x01);  // plane 0 all ones, plane 1 all zeros
  PokeByte(0xA000, 301, 0x55);
  EXPECT_EQ(VgaPlaneByte(0, 301), 0xFF);
  EXPECT_EQ(VgaPlaneByte(1, 301), 0x00);
  // Planes 2 and 3 are outside the set/reset enable, so they take the CPU byte.
  EXPECT_EQ(VgaPlaneByte(2, 301), 0x55);
  EXPECT_EQ(VgaPlaneByte(3, 301), 0x55);
}

TEST_F(VgaRegisterTest, Chain4SpreadsConsecutiveBytesOverThePlanes) {
  // Setting mode 13h brings chain-4 back after the fixture's unchaining.
  SetMode(0x13);
  for (u32 a = 0; a < 8; ++a) PokeByte(0xA000, 320 + a, u8(0x40 + a));
  for (u32 a = 0; a < 8; ++a) {
    // Address a goes to plane a & 3 at a rounded down to a multiple of 4; for example 325 lands in
    // plane 1 at offset 324.
    EXPECT_EQ(VgaPlaneByte(int(a & 3), 320 + (a & ~3u)), 0x40 + a) << a;
    EXPECT_EQ(PeekByte(0xA000, 320 + a), 0x40 + a) << a;
  }
}

TEST_F(VgaRegisterTest, SplitScreenWritesKeepTheOtherBitsOfTheirRegisters) {
  struct Case {
    int line;
    u8 reg18;
    bool overflow_bit4;
    bool max_scan_bit6;
  };
  const Case cases[] = {
      {319, 0x3F, true, false}, {200, 0xC8, false, false}, {0x3FF, 0xFF, true, true}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    outp(0x3D4, 0x18);
    outp(0x3D5, u8(c.line));
    outp(0x3D4, 0x07);
    u8 v = inp(0x3D5);
    // Shifting right by 4 moves bit 8 to bit 4; shifting by 3 moves bit 9 to bit 6.
    outp(0x3D5, u8((v & ~0x10) | ((c.line >> 4) & 0x10)));
    outp(0x3D4, 0x09);
    v = inp(0x3D5);
    outp(0x3D5, u8((v & ~0x40) | ((c.line >> 3) & 0x40)));
    EXPECT_EQ(ReadCrtc(0x18), c.reg18);
    EXPECT_EQ(bool(ReadCrtc(0x07) & 0x10), c.overflow_bit4);
    EXPECT_EQ(bool(ReadCrtc(0x09) & 0x40), c.max_scan_bit6);
    EXPECT_EQ(ReadCrtc(0x07) & ~0x10, 0x1F & ~0x10) << "other overflow bits untouched";
    EXPECT_EQ(ReadCrtc(0x09) & 0x1F, 0x01) << "still two scan lines a row";
  }
}

TEST_F(VgaRegisterTest, ProtectedCrtcRegistersTakeOnlyTheLineCompareBit) {
  // Bit 7 of CRTC 11h write-protects the registers from 00h to 07h.
  ASSERT_TRUE(ReadCrtc(0x11) & 0x80);
  outp(0x3D4, 0x01);
  outp(0x3D5, 0x27);
  EXPECT_EQ(ReadCrtc(0x01), 0x4F);
  outp(0x3D4, 0x07);
  outp(0x3D5, 0x00);
  // Of 07h only bit 4 takes the written 0, so 1Fh becomes 0Fh.
  EXPECT_EQ(ReadCrtc(0x07), 0x0F) << "only bit 4 was written";
}

TEST_F(VgaRegisterTest, ReadingInputStatusResetsTheAttributeFlipFlop) {
  // Reading 3DAh puts the flip-flop in its index state.
  inp(0x3DA);
  outp(0x3C0, 0x13);  // index; the next write would be data
  EXPECT_FALSE(VgaAttributeExpectsIndex());
  inp(0x3DA);
  EXPECT_TRUE(VgaAttributeExpectsIndex());
  outp(0x3C0, 0x10);  // taken as an index again
  // 10h was taken as an index, so register 13h keeps its 00h.
  EXPECT_EQ(VgaAttribute(0x13), 0x00);
  // 3C1h reads the register whose index was written last, here 10h.
  u8 mode = inp(0x3C1);
  EXPECT_EQ(mode, 0x41);
  // This write is data for 10h (41h | 20h = 61h); the following 20h is an index with the
  // palette-address-source bit set.
  outp(0x3C0, u8(mode | 0x20));
  outp(0x3C0, 0x20);
  EXPECT_EQ(VgaAttribute(0x10), 0x61);
  // Reading 3C0h gives back the last index, bit 5 included.
  EXPECT_EQ(inp(0x3C0) & 0x20, 0x20) << "palette address source on: display on";
  inp(0x3DA);
  outp(0x3C0, 0x13);
  outp(0x3C0, 0x05);
  EXPECT_EQ(VgaAttribute(0x13), 0x05);
}

TEST_F(VgaRegisterTest, DacAutoIncrementsAndKeepsSixBits) {
  outp(0x3C8, 10);
  // Nine writes fill entries 10, 11 and 12, three components each, keeping only the low six bits:
  // 64 becomes 0, FFh 63, 80h 0 and 41h 1.
  const u8 written[] = {1, 2, 3, 64, 0xFF, 63, 0x80, 0x41, 0};
  for (u8 v : written) outp(0x3C9, v);
  const DacColour want[] = {{1, 2, 3}, {0, 63, 63}, {0, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    DacColour c = VgaDacEntry(10 + i);
    EXPECT_EQ(c.r, want[i].r) << i;
    EXPECT_EQ(c.g, want[i].g) << i;
    EXPECT_EQ(c.b, want[i].b) << i;
  }
  // Three whole entries moved the write index from 10 to 13.
  EXPECT_EQ(inp(0x3C8), 13) << "write index moved past the three entries";
  // Reading from entry 11 gives its three components, then moves on to entry 12.
  outp(0x3C7, 11);
  EXPECT_EQ(inp(0x3C9), 0);
  EXPECT_EQ(inp(0x3C9), 63);
  EXPECT_EQ(inp(0x3C9), 63);
  EXPECT_EQ(inp(0x3C9), 0) << "the read index moved on to entry 12";
  EXPECT_EQ(inp(0x3C9), 1);
}

TEST_F(VgaRegisterTest, ModeSetLoadsTheStandardRegistersTheGameStartsFrom) {
  SetMode(0x13);
  EXPECT_EQ(VgaMode(), 0x13);
  EXPECT_EQ(VgaSequencer(4), 0x0E);
  EXPECT_EQ(VgaGraphics(5), 0x40);
  EXPECT_EQ(VgaGraphics(6), 0x05);
  EXPECT_EQ(VgaGraphics(8), 0xFF);
  const std::pair<int, u8> crtc[] = {{0x07, 0x1F}, {0x09, 0x41}, {0x13, 0x28},
                                     {0x14, 0x40}, {0x17, 0xA3}, {0x18, 0xFF}};
  for (auto [i, v] : crtc) EXPECT_EQ(VgaCrtc(i), v) << "CRTC " << i;
  EXPECT_EQ(VgaAttribute(0x10), 0x41);
  EXPECT_EQ(VgaAttribute(0x13), 0x00);
  // The BIOS data area word at 40h:63h holds the CRTC port base.
  EXPECT_EQ(PeekWord(0x40, 0x63), 0x3D4);
  // Memory cleared, default palette loaded (colour 1 is blue, 15 white).
  EXPECT_EQ(VgaPlaneByte(0, 1000), 0);
  EXPECT_EQ(VgaDacEntry(1).b, 42);
  EXPECT_EQ(VgaDacEntry(15).r, 63);
  SetMode(0x03);
  EXPECT_EQ(VgaMode(), 0x03);
  EXPECT_EQ(VgaAttribute(0x10), 0x0C);
  // The low five bits of 4Fh give 16 scan lines a text row.
  EXPECT_EQ(VgaCrtc(0x09), 0x4F);
  // The text screen is cleared to spaces in attribute 07h.
  EXPECT_EQ(TextCell(0, 0), 0x0720);
  EXPECT_EQ(TextCell(24, 79), 0x0720);
}

TEST_F(VgaRegisterTest, RefreshOffAndOnThroughTheBios) {
  Regs r;
  // AH = 12h, BL = 36h: AL = 01h turns the screen off and AL = 00h on again; a handler that
  // supports it returns 12h in AL.
  r.eax = 0x1201;
  r.ebx = 0x36;
  Int86(0x10, r);
  EXPECT_EQ(r.al(), 0x12);
  EXPECT_TRUE(VgaSequencer(1) & 0x20);
  r = Regs();
  r.eax = 0x1200;
  r.ebx = 0x36;
  Int86(0x10, r);
  EXPECT_FALSE(VgaSequencer(1) & 0x20);
}

TEST_F(VgaRegisterTest, DisplayCombinationReportsAVga) {
  Regs r;
  // AX = 1A00h reads the display combination: AL = 1Ah means supported, BL the active display
  // code.
  r.eax = 0x1A00;
  Int86(0x10, r);
  EXPECT_EQ(r.al(), 0x1A);
  EXPECT_EQ(r.bl(), 0x08);
}

}  // namespace
