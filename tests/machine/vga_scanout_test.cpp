// The scan-out of the 256-colour modes: Mode X with start address, offset,
// split screen and pel panning; mode 13h; double scan; screen off; and the
// picture version that tells a viewer when a new scan-out is worth it.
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

// A palette in which every index has its own colour: red = index & 63,
// green = index >> 6.
void UploadDistinctPalette() {
  outp(0x3C8, 0);
  for (int i = 0; i < 256; ++i) {
    outp(0x3C9, u8(i & 63));
    outp(0x3C9, u8(i >> 6));
    outp(0x3C9, 0);
  }
}
u32 Expand(int v) { return u32((v << 2) | (v >> 4)); }
u32 Colour(u8 index) { return Expand(index & 63) << 16 | Expand(index >> 6) << 8; }

// Plane p, byte o holds this value all over video memory.
u8 Pattern(u32 o, int p) { return u8((o * 4 + u32(p)) % 251); }

// The game's playfield screen: Mode X, 108-byte lines, start 53485, split
// at scan line 319 with pel panning off below it.
void BuildModeXScreen() {
  SetMode(0x13);
  Regs r;
  r.eax = 0x1201;
  r.ebx = 0x36;
  Int86(0x10, r);  // screen off while building
  UnchainModeX();
  for (int p = 0; p < 4; ++p) {
    Seq(2, u8(1 << p));
    for (u32 o = 0; o < 0x10000; ++o) PokeByte(0xA000, o, Pattern(o, p));
  }
  Seq(2, 0x0F);
  UploadDistinctPalette();
  Crtc(0x13, 54);
  Crtc(0x0C, u8(53485 >> 8));
  Crtc(0x0D, u8(53485 & 0xFF));
  const int line = 319;
  Crtc(0x18, u8(line));
  Crtc(0x07, u8((ReadCrtc(0x07) & ~0x10) | ((line >> 4) & 0x10)));
  Crtc(0x09, u8((ReadCrtc(0x09) & ~0x40) | ((line >> 3) & 0x40)));
  WaitRetraceEnd();
  outp(0x3C0, 0x10);
  outp(0x3C0, u8(inp(0x3C1) | 0x20));
  outp(0x3C0, 0x20);
  r = Regs();
  r.eax = 0x1200;
  r.ebx = 0x36;
  Int86(0x10, r);
}

void SetPelPanning(u8 value) {
  inp(0x3DA);
  outp(0x3C0, 0x13);
  outp(0x3C0, value);
  outp(0x3C0, 0x20);
}

// What the screen must show at (x, y): rows 0..159 from the start address
// with the pel shift, rows 160..199 (scan lines 320..399) from address 0.
u32 Expected(int x, int y, int shift) {
  u32 base = y < 160 ? 53485u + 108u * u32(y) : 108u * u32(y - 160);
  int q = x + (y < 160 ? shift : 0);
  u32 addr = (base + u32(q / 4)) & 0xFFFF;
  return Colour(Pattern(addr, q & 3));
}

struct VgaScanOutTest : ::testing::Test {
  testutil::MachineFixture fx;
};

TEST_F(VgaScanOutTest, ModeXPlayfieldWithSplitAndPanning) {
  BuildModeXScreen();
  for (int pel = 0; pel < 8; ++pel) {
    SCOPED_TRACE(pel);
    SetPelPanning(u8(pel));
    WaitRetraceStart();  // start address and panning take effect here
    Frame f = VgaScanOut();
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 200);
    int shift = pel / 2;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) ASSERT_EQ(f.rgb[y * 320 + x], Expected(x, y, shift)) << "x " << x << " y " << y;
  }
}

TEST_F(VgaScanOutTest, SplitRowsShowAddressZeroAndIgnorePanning) {
  BuildModeXScreen();
  SetPelPanning(6);
  WaitRetraceStart();
  Frame f = VgaScanOut();
  // Row 159 is the last of the playfield, row 160 the first of the bar.
  EXPECT_EQ(f.rgb[159 * 320 + 0], Colour(Pattern((53485 + 108 * 159) & 0xFFFF, 3)));
  EXPECT_EQ(f.rgb[160 * 320 + 0], Colour(Pattern(0, 0)));
  EXPECT_EQ(f.rgb[161 * 320 + 5], Colour(Pattern(108 + 1, 1)));
  EXPECT_EQ(f.rgb[199 * 320 + 319], Colour(Pattern(39 * 108 + 79, 3)));
}

TEST_F(VgaScanOutTest, RegistersTakeEffectAtTheNextRetrace) {
  BuildModeXScreen();
  WaitRetraceStart();
  Crtc(0x0C, 0);
  Crtc(0x0D, 0);
  SetPelPanning(2);
  EXPECT_EQ(VgaShownStartAddress(), 53485);
  EXPECT_EQ(VgaScanOut().rgb[0], Expected(0, 0, 0));
  WaitRetraceStart();
  EXPECT_EQ(VgaShownStartAddress(), 0);
  EXPECT_EQ(VgaShownPelPanning(), 2);
  EXPECT_EQ(VgaScanOut().rgb[0], Colour(Pattern(0, 1)));
}

TEST_F(VgaScanOutTest, Mode13ShowsChainedPixelsLineByLine) {
  SetMode(0x13);
  UploadDistinctPalette();
  for (int y = 0; y < 200; y += 37)
    for (int x = 0; x < 320; x += 13) PokeByte(0xA000, u32(y * 320 + x), u8(x + y));
  WaitRetraceStart();
  Frame f = VgaScanOut();
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 200);
  for (int y = 0; y < 200; y += 37)
    for (int x = 0; x < 320; x += 13) ASSERT_EQ(f.rgb[y * 320 + x], Colour(u8(x + y))) << x << "," << y;
  EXPECT_EQ(f.rgb[1], Colour(0));
}

TEST_F(VgaScanOutTest, ScanDoublingDecidesThePictureHeight) {
  struct Case {
    u8 max_scan;
    int height;
  };
  const Case cases[] = {{0x41, 200}, {0x40, 400}, {0xC0, 200}, {0x43, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.max_scan));
    SetMode(0x13);
    Crtc(0x09, c.max_scan);
    Frame f = VgaScanOut();
    EXPECT_EQ(f.width, 320);
    EXPECT_EQ(f.height, c.height);
  }
}

TEST_F(VgaScanOutTest, UndoubledModeXShowsEveryScanLine) {
  BuildModeXScreen();
  Crtc(0x09, u8(ReadCrtc(0x09) & ~0x1F));  // one scan line a row: 400 rows
  Crtc(0x18, 0xFF);
  Crtc(0x07, u8(ReadCrtc(0x07) | 0x10));
  Crtc(0x09, u8(ReadCrtc(0x09) | 0x40));  // no split
  WaitRetraceStart();
  Frame f = VgaScanOut();
  ASSERT_EQ(f.height, 400);
  EXPECT_EQ(f.rgb[1 * 320], Colour(Pattern(53485 + 108, 0)));
  EXPECT_EQ(f.rgb[399 * 320], Colour(Pattern((53485 + 108 * 399) & 0xFFFF, 0)));
}

TEST_F(VgaScanOutTest, ScreenOffIsBlack) {
  SetMode(0x13);
  for (u32 o = 0; o < 64000; ++o) PokeByte(0xA000, o, 15);
  Regs r;
  r.eax = 0x1201;
  r.ebx = 0x36;
  Int86(0x10, r);
  Frame f = VgaScanOut();
  ASSERT_EQ(f.rgb.size(), 320u * 200u);
  for (u32 c : f.rgb) ASSERT_EQ(c, 0u);
  r = Regs();
  r.eax = 0x1200;
  r.ebx = 0x36;
  Int86(0x10, r);
  EXPECT_EQ(VgaScanOut().rgb[0], 0xFFFFFFu);
}

TEST_F(VgaScanOutTest, ScanOutIntoAFrameReusesItsStorage) {
  SetMode(0x13);
  Frame f;
  VgaScanOut(f);
  const u32* data = f.rgb.data();
  VgaScanOut(f);
  EXPECT_EQ(f.rgb.data(), data);
}

// The window scans out only when the picture version has moved, so every
// change that alters the picture must move it; drawing into a page that is
// not shown and steering the CPU's writes must not.
TEST_F(VgaScanOutTest, PictureVersionMovesWhenThePictureCan) {
  struct Case {
    const char* what;
    void (*change)();
    bool moves;
  };
  const Case cases[] = {
      {"a byte of the shown page", [] { PokeByte(0xA000, 53485 + 5, 0x77); }, true},
      {"a byte of the bar below the split", [] { PokeByte(0xA000, 3, 0x11); }, true},
      {"a byte of a page not shown", [] { PokeByte(0xA000, 30000, 0x11); }, false},
      {"a colour in use",
       [] {
         outp(0x3C8, 5);
         for (u8 c : {1, 2, 3}) outp(0x3C9, c);
       },
       true},
      {"the same colour again",
       [] {
         outp(0x3C8, 5);
         for (u8 c : {5, 0, 0}) outp(0x3C9, c);
       },
       false},
      {"the pel mask", [] { outp(0x3C6, 0x0F); }, true},
      {"map mask and graphics controller",
       [] {
         Seq(2, 0x03);
         Gc(5, 0x41);
         Gc(8, 0x0F);
       },
       false},
      {"the line offset", [] { Crtc(0x13, 40); }, true},
      {"a new start address, at the retrace",
       [] {
         Crtc(0x0C, 0);
         Crtc(0x0D, 0);
         WaitRetraceStart();
       },
       true},
      {"the same start address again, at the retrace",
       [] {
         Crtc(0x0C, u8(53485 >> 8));
         Crtc(0x0D, u8(53485 & 0xFF));
         WaitRetraceStart();
       },
       false},
      {"the pel panning, at the retrace",
       [] {
         SetPelPanning(4);
         WaitRetraceStart();
       },
       true},
      {"the screen switched off",
       [] {
         Regs r;
         r.eax = 0x1201;
         r.ebx = 0x36;
         Int86(0x10, r);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildModeXScreen();
    WaitRetraceStart();
    const Frame before = VgaScanOut();
    const std::uint64_t version = VgaPictureVersion();
    EXPECT_EQ(VgaPictureVersion(), version) << "nothing happened";
    c.change();
    const bool moved = VgaPictureVersion() != version;
    EXPECT_EQ(moved, c.moves);
    if (!moved) {
      EXPECT_EQ(VgaScanOut().rgb, before.rgb) << "the picture changed under the same version";
    }
  }
}

TEST_F(VgaScanOutTest, PictureVersionOfTheVesaAndTextScreens) {
  // VESA: memory past the 640 x 480 picture is not shown.
  Regs r;
  r.eax = 0x4F02;
  r.ebx = 0x101;
  Int86(0x10, r);
  auto bank = [](u16 b) {
    Regs w;
    w.eax = 0x4F05;
    w.ebx = 0;
    w.edx = b;
    Int86(0x10, w);
  };
  VgaScanOut();
  bank(8);
  std::uint64_t version = VgaPictureVersion();
  PokeByte(0xA000, 100, 9);
  EXPECT_EQ(VgaPictureVersion(), version) << "half a megabyte in";
  bank(0);
  version = VgaPictureVersion();
  PokeByte(0xA000, 100, 9);
  EXPECT_NE(VgaPictureVersion(), version) << "the first line";

  // Text: the screen lies in ordinary memory, and the cursor blinks.
  SetMode(0x03);
  VgaScanOut();
  version = VgaPictureVersion();
  EXPECT_EQ(VgaPictureVersion(), version);
  PokeWord(0xB800, 2 * 81, 0x1F41);
  EXPECT_NE(VgaPictureVersion(), version) << "a character";
  version = VgaPictureVersion();
  for (int i = 0; i < 8; ++i) WaitRetraceStart();
  EXPECT_NE(VgaPictureVersion(), version) << "the cursor's blink";
}

}  // namespace
