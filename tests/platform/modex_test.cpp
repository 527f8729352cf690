// Mode X set-up, display start and pel panning, shake, split screen and the
// retrace waits, observed in the VGA's registers and as port traces.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "host/snapshot.h"
#include "machine/vga.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/realmode.h"
#include "platform/sprite_draw.h"
#include "platform/status_blit.h"
#include "platform/tiles.h"

using namespace drawtest;

namespace {

using ModeXTest = DrawingGlobalsTest;

// InitModeX programs the same unchained registers as the logo set-up, plus a map mask of all four
// planes and sequencer index 1 bit 5 set.
TEST_F(ModeXTest, InitModeXSetsUpUnchainedByteModeAndClearsFortyThousandBytes) {
  InitModeX();
  EXPECT_EQ(vpc::VgaMode(), 0x13);
  EXPECT_EQ(vpc::VgaSequencer(4) & 0x0C, 0x04);  // chain 4 off, bit 2 set
  EXPECT_EQ(vpc::VgaCrtc(0x14) & 0x40, 0);       // doubleword off
  EXPECT_EQ(vpc::VgaCrtc(0x17) & 0x40, 0x40);    // byte mode
  EXPECT_EQ(vpc::VgaSequencer(2), 0x0F);
  EXPECT_EQ(vpc::VgaSequencer(1) & 0x20, 0x20) << "the screen is left switched off";

  // Again over filled memory, with a BIOS that does not clear it itself.
  FillPlanes(0xAB, 0, 0xFFFF);
  InstallRecordingVideoBios();
  InitModeX();
  // The mode set, then 0x1201 with 0x36. No other BIOS call is made.
  EXPECT_EQ(BiosCalls(), (std::vector<BiosCall>{{0x0013, 0}, {0x1201, 0x36}}));
  for (int plane = 0; plane < 4; ++plane) {
    for (std::uint32_t o : {0u, 1u, 20000u, 39999u}) EXPECT_EQ(vpc::VgaPlaneByte(plane, o), 0) << o;
    for (std::uint32_t o : {40000u, 40001u, 65535u}) EXPECT_EQ(vpc::VgaPlaneByte(plane, o), 0xAB) << o;
  }
}

// All 256 DAC entries are written black, while the 768-byte MasterPalette stays at 33 from first
// to last byte.
TEST_F(ModeXTest, InitModeXBlackUploadsBlackAndKeepsTheMasterPalette) {
  std::fill(std::begin(MasterPalette), std::end(MasterPalette), 33);
  InitModeXBlack();
  for (int i = 0; i < 256; ++i) {
    vpc::DacColour c = vpc::VgaDacEntry(i);
    ASSERT_EQ(c.r | c.g | c.b, 0) << "entry " << i;
  }
  EXPECT_EQ(MasterPalette[0], 33);
  EXPECT_EQ(MasterPalette[767], 33);
  EXPECT_EQ(vpc::VgaSequencer(1) & 0x20, 0x20);
}

// InitModeXWide sets a CRTC offset of 0x80 with chain 4 off. InitModeXFullReset clears graphics
// mode bit 4 and misc bit 1. It zeroes set/reset, enable set/reset, data rotate and colour don't
// care, sets the bit mask to 0xFF, zeroes the start address and blackens DAC entry 15's red.
TEST_F(ModeXTest, OlderSetUps) {
  InitModeXWide();
  EXPECT_EQ(vpc::VgaCrtc(0x13), 0x80);
  EXPECT_EQ(vpc::VgaSequencer(4) & 0x08, 0);

  InitModeXFullReset();
  EXPECT_EQ(vpc::VgaGraphics(5) & 0x10, 0);
  EXPECT_EQ(vpc::VgaGraphics(6) & 0x02, 0);
  for (int i : {0, 1, 3, 7}) EXPECT_EQ(vpc::VgaGraphics(i), 0) << i;
  EXPECT_EQ(vpc::VgaGraphics(8), 0xFF);
  EXPECT_EQ(vpc::VgaCrtc(0x0C), 0);
  EXPECT_EQ(vpc::VgaCrtc(0x0D), 0);
  EXPECT_EQ(vpc::VgaDacEntry(15).r, 0);
}

// A line width of 108 bytes gives a CRTC offset of 54, half the byte count. The start address
// 53485 is split into its high byte (CRTC 0x0C) and low byte (0x0D). Pel panning goes to attribute
// 0x13.
TEST_F(ModeXTest, LineWidthStartAddressAndPelPanning) {
  InitModeX();
  SetLineWidth(108);
  EXPECT_EQ(vpc::VgaCrtc(0x13), 54);
  SetStartAddress(53485);
  EXPECT_EQ(vpc::VgaCrtc(0x0C), 53485 >> 8);
  EXPECT_EQ(vpc::VgaCrtc(0x0D), 53485 & 0xFF);
  SetPelPanning(5);
  EXPECT_EQ(vpc::VgaAttribute(0x13), 5);
}

// The split line's low 8 bits go to CRTC 0x18, bit 8 to overflow bit 4 (0x07), and bit 9 to CRTC
// 0x09 bit 6. For example, 319 = 0x13F gives 0x3F with bit 8 set, and 512 sets only bit 9. Each
// call also sets attribute mode bit 5, which turns pel panning off below the split.
TEST_F(ModeXTest, SplitScreenLineBitsAndPanningOffBelowIt) {
  struct Case {
    int line;
    int crtc18;
    bool bit8;
    bool bit9;
  };
  const Case cases[] = {
      {319, 0x3F, true, false}, {200, 200, false, false}, {512, 0x00, false, true}, {0x3FF, 0xFF, true, true}};
  InitModeX();
  for (const Case& c : cases) {
    SetSplitScreen(c.line);
    EXPECT_EQ(vpc::VgaCrtc(0x18), c.crtc18) << c.line;
    EXPECT_EQ((vpc::VgaCrtc(0x07) & 0x10) != 0, c.bit8) << c.line;
    EXPECT_EQ((vpc::VgaCrtc(0x09) & 0x40) != 0, c.bit9) << c.line;
    EXPECT_EQ(vpc::VgaAttribute(0x10) & 0x20, 0x20) << c.line;
  }
}

// On return the display is out of retrace and at least one retrace has been counted, so the call
// waited through a whole retrace.
TEST_F(ModeXTest, SplitScreenWaitsForTheEndOfARetrace) {
  InitModeX();
  std::uint64_t before = vpc::RetraceCount();
  SetSplitScreen(319);
  EXPECT_FALSE(vpc::InVerticalRetrace());
  EXPECT_GE(vpc::RetraceCount(), before + 1);
}

TEST_F(ModeXTest, ScrollPositionGivesStartAddressAndPanning) {
  struct Case {
    int position, byte_offset, fine_step, shift_div;
    int start, pel;
  };
  const Case cases[] = {
      {8 * 1000 + 6, 0, 0, 1, 1000, 6},
      {8 * 1000 + 7, 0, 0, 2, 1000, 3},   // HorShiftDiv 2 halves the panning
      {8 * 1000 + 7, 12, 7, 1, 1013, 7},  // + HorByteOffset + HorFineStep / 4
      {8 * 4000 + 14, 0, 15, 1, 4004, 6},
  };
  // The cases give start = position / 8 + HorByteOffset + HorFineStep / 4 and pel = (position & 7)
  // / HorShiftDiv. For example, 8 * 4000 + 14 gives 4001 + 0 + 15 / 4 = 4004 and pel 14 & 7 = 6.
  InitModeX();
  for (const Case& c : cases) {
    HorByteOffset = c.byte_offset;
    HorFineStep = c.fine_step;
    HorShiftDiv = std::uint8_t(c.shift_div);
    SetScrollPosition(c.position);
    EXPECT_EQ(vpc::VgaCrtc(0x0C) * 256 + vpc::VgaCrtc(0x0D), c.start) << c.position;
    EXPECT_EQ(vpc::VgaAttribute(0x13), c.pel) << c.position;
  }
}

// 216 bytes is two 108-byte lines. Each update takes one from ShakeCounter. With the counter at 3,
// 2 and 1 before the update, the start moves -216, -216, +216. At 0 it stays put and the counter
// stays 0.
TEST_F(ModeXTest, ShakeMovesTwoLinesBackBackOnThenStops) {
  InitModeX();
  ShakeCounter = 3;
  const int start = 20000;
  const int expected[] = {start - 216, start - 216, start + 216, start};
  const int counter_after[] = {2, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    SetScrollPosition(8 * start);
    EXPECT_EQ(vpc::VgaCrtc(0x0C) * 256 + vpc::VgaCrtc(0x0D), expected[i]) << "update " << i;
    EXPECT_EQ(ShakeCounter, counter_after[i]);
  }
}

// The offset follows the counter before the update, modulo 4. Values 3 and 2 give -216; values 1
// and 0 give +216, except that 0 itself means no shake. Counter 8 gives +216 and leaves 7. The
// loop covers counters 7..1, so offsets[7] is never read.
TEST_F(ModeXTest, ShakePhaseFollowsTheCounterModuloFour) {
  InitModeX();
  const int offsets[] = {-216, -216, 216, 216, -216, -216, 216, 216};  // counter 7 .. 0
  ShakeCounter = 8;
  SetScrollPosition(8 * 20000);  // counter 8: +216
  EXPECT_EQ(vpc::VgaCrtc(0x0C) * 256 + vpc::VgaCrtc(0x0D), 20216);
  for (int i = 0; i < 7; ++i) {
    SetScrollPosition(8 * 20000);
    EXPECT_EQ(vpc::VgaCrtc(0x0C) * 256 + vpc::VgaCrtc(0x0D), 20000 + offsets[i]) << i;
  }
}

// The write orders of the display update, as port traces.
TEST_F(ModeXTest, ScrollPositionWriteOrders) {
  struct Case {
    int hor_art, scroll_art, retrace_wait_on;
    const char* trace;
  };
  // In a trace, "wait" is a retrace wait and brackets enclose the interrupt-free span. hi=3 lo=232
  // is start 1000 = 0x3E8, and pel=6 is 8006 & 7. HorArt 1 and 3 wait first, HorArt 2 and 4 wait
  // after. ScrollArt 2 writes panning first; ScrollArt 1 writes it last, after the wait for HorArt
  // 2 and 4. With RetraceWaitOn 0, HorArt 2 gives the same trace as HorArt 1.
  const Case cases[] = {
      {1, 2, 1, "wait [ pel=6 hi=3 lo=232 ]"}, {1, 1, 1, "wait [ hi=3 lo=232 pel=6 ]"},
      {3, 2, 1, "wait [ pel=6 hi=3 lo=232 ]"}, {3, 1, 1, "wait [ hi=3 lo=232 pel=6 ]"},
      {2, 2, 1, "[ hi=3 lo=232 pel=6 ] wait"}, {2, 1, 1, "[ hi=3 lo=232 ] wait [ pel=6 ]"},
      {4, 2, 1, "[ hi=3 lo=232 pel=6 ] wait"}, {4, 1, 1, "[ hi=3 lo=232 ] wait [ pel=6 ]"},
      {1, 3, 1, "wait [ hi=3 lo=232 ]"},                                            // any other ScrollArt: no panning
      {2, 3, 1, "[ hi=3 lo=232 ] wait"},       {1, 1, 0, "[ hi=3 lo=232 pel=6 ]"},  // no retrace wait at all
      {2, 1, 0, "[ hi=3 lo=232 pel=6 ]"},                                           // two spans with nothing between
  };
  for (const Case& c : cases) {
    // Resets before each case so the previous case's mode globals do not carry over.
    ResetDrawingGlobals();
    PortRecorder ports;
    HorArt = std::uint8_t(c.hor_art);
    ScrollArt = c.scroll_art;
    RetraceWaitOn = c.retrace_wait_on;
    SetScrollPosition(8 * 1000 + 6);
    EXPECT_EQ(ports.Tokens(), c.trace) << "HorArt " << c.hor_art << " ScrollArt " << c.scroll_art << " RetraceWaitOn "
                                       << c.retrace_wait_on;
  }
}

// While a flash runs, the DAC upload happens inside the span, after a second wait between the
// start address and the panning, and FlashState moves from 1 to 2.
TEST_F(ModeXTest, RunningFlashUploadsInsideTheInterruptFreeSpan) {
  PortRecorder ports;
  StartFlash();
  SetScrollPosition(8 * 1000 + 6);
  EXPECT_EQ(ports.Tokens(), "wait [ hi=3 lo=232 wait dac pel=6 ]");
  EXPECT_EQ(FlashState, 2);
}

// With no retrace wait, the simulated clock advances exactly 1 µs per port access.
TEST_F(ModeXTest, WithoutRetraceWaitTheUpdateCostsOnlyItsPortAccesses) {
  PortRecorder ports;
  RetraceWaitOn = 0;
  vpc::Nanos t0 = vpc::Now();
  std::uint64_t p0 = vpc::PortAccessCount();
  SetScrollPosition(8 * 1000 + 6);
  EXPECT_EQ(vpc::Now() - t0, vpc::Nanos(vpc::PortAccessCount() - p0) * vpc::kMicro);
  // Reading input status 1 resets the attribute controller's index/data flip-flop before the pel
  // panning write.
  EXPECT_EQ(ports.StatusReads(), 1u);  // the attribute flip-flop reset of the panning
}

// The plain update does everything in one span. It ignores HorByteOffset: start 1000 is not 1040.
// It still halves the panning, giving pel 7 / 2 = 3. It runs no shake and no flash step. HorArt 1
// waits before the writes; HorArt 2 and 3 wait between start and panning.
TEST_F(ModeXTest, PlainScrollPositionWriteOrders) {
  struct Case {
    int hor_art;
    const char* trace;
  };
  const Case cases[] = {
      {1, "[ wait hi=3 lo=232 pel=3 ]"},
      {2, "[ hi=3 lo=232 wait pel=3 ]"},
      {3, "[ hi=3 lo=232 wait pel=3 ]"},
  };
  for (const Case& c : cases) {
    ResetDrawingGlobals();
    PortRecorder ports;
    HorArt = std::uint8_t(c.hor_art);
    HorShiftDiv = 2;
    ShakeCounter = 5;
    HorByteOffset = 40;
    StartFlash();
    SetScrollPosPlain(8 * 1000 + 7);
    EXPECT_EQ(ports.Tokens(), c.trace) << "HorArt " << c.hor_art;
    EXPECT_EQ(ShakeCounter, 5) << "no shake";
    EXPECT_EQ(FlashState, 1) << "no flash step";
  }
}

// HorArt 1 returns at a retrace's start. HorArt 3 then waits only for that same retrace to end, so
// the count is unchanged. With RetraceWaitOn 0 no simulated time passes.
TEST_F(ModeXTest, WaitFrameReturnsAtTheStartOrTheEndOfARetrace) {
  InitModeX();
  HorArt = 1;
  std::uint64_t before = vpc::RetraceCount();
  WaitFrame();
  EXPECT_TRUE(vpc::InVerticalRetrace());
  EXPECT_EQ(vpc::RetraceCount(), before + 1);

  HorArt = 3;  // the same retrace, now to its end
  WaitFrame();
  EXPECT_FALSE(vpc::InVerticalRetrace());
  EXPECT_EQ(vpc::RetraceCount(), before + 1);

  RetraceWaitOn = 0;
  vpc::Nanos t0 = vpc::Now();
  WaitFrame();
  EXPECT_EQ(vpc::Now(), t0);
}

// WaitRetraceEnd right after WaitRetraceStart finishes within the same retrace. The next
// WaitRetraceStart must wait for a new retrace, so the count rises by one.
TEST_F(ModeXTest, PlainRetraceWaits) {
  InitModeX();
  WaitRetraceStart();
  EXPECT_TRUE(vpc::InVerticalRetrace());
  std::uint64_t count = vpc::RetraceCount();
  WaitRetraceEnd();
  EXPECT_FALSE(vpc::InVerticalRetrace());
  EXPECT_EQ(vpc::RetraceCount(), count);
  WaitRetraceStart();
  EXPECT_EQ(vpc::RetraceCount(), count + 1);
}

// PutPixelX uses 108-byte lines without SetLineWidth: plane x & 3, offset y * 108 + x / 4 cut to
// 16 bits. For (8, 607): 65556 + 2 = 65558 wraps to 22. The next plane at the same offset stays 0,
// as InitModeX cleared it.
TEST_F(ModeXTest, PutPixelSelectsThePlaneAndKeepsTheOffsetTo16Bits) {
  InitModeX();
  struct Case {
    int x, y;
    int plane;
    std::uint32_t offset;
  };
  const Case cases[] = {
      {0, 0, 0, 0}, {5, 2, 1, 2 * 108 + 1}, {431, 10, 3, 10 * 108 + 107}, {8, 607, 0, (607 * 108 + 2) & 0xFFFF}};
  std::uint8_t colour = 10;
  for (const Case& c : cases) {
    PutPixelX(c.x, c.y, colour);
    EXPECT_EQ(vpc::VgaSequencer(2), 1 << c.plane);
    EXPECT_EQ(vpc::VgaPlaneByte(c.plane, c.offset), colour) << c.x << "," << c.y;
    EXPECT_EQ(vpc::VgaPlaneByte((c.plane + 1) & 3, c.offset), 0);
    // A new colour for each case, so a stale earlier write cannot match.
    ++colour;
  }
}

TEST_F(ModeXTest, TextModeAndResetOfTheGlobals) {
  InitModeX();
  // Text mode is mode 03h.
  SetTextMode();
  EXPECT_EQ(vpc::VgaMode(), 0x03);

  CrtcPort = 0x3B4;
  ScrollArt = 2;
  HorShiftDiv = 2;
  HorArt = 4;
  RetraceWaitOn = 0;
  ShakeCounter = 9;
  PageBase = 1;
  HorByteOffset = 2;
  HorFineStep = 3;
  PelPanning = 4;
  // The reset restores the colour CRTC port 0x3D4, puts ScrollArt, HorShiftDiv, HorArt and
  // RetraceWaitOn back to 1, and zeroes the rest.
  ResetModeXState();
  EXPECT_EQ(CrtcPort, 0x3D4);
  EXPECT_EQ(ScrollArt, 1);
  EXPECT_EQ(HorShiftDiv, 1);
  EXPECT_EQ(HorArt, 1);
  EXPECT_EQ(RetraceWaitOn, 1);
  EXPECT_EQ(ShakeCounter, 0);
  // The OR is zero only if all four globals are zero.
  EXPECT_EQ(PageBase | HorByteOffset | HorFineStep | PelPanning, 0);
}

// A whole Mode X screen built by the drawing routines, taken as a headless
// PNG: the status bar below the split, a sprite across a plane boundary and a
// row of tiles whose lower rows wrapped through the ring into the shown part.
TEST_F(ModeXTest, HeadlessPictureOfAPlayfieldScreen) {
  // Colour indices used in both the palette and the probes. Index 0 is left black.
  enum : std::uint8_t { kBackground = 1, kBar = 2, kSprite = 3, kTileEven = 4, kTileOdd = 5, kBarMark = 6 };
  const std::uint32_t rgb[7] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0xFF00FF, 0xFFFFFF};

  InitModeX();
  SetLineWidth(108);
  std::uint8_t palette[kPaletteBytes] = {};
  for (int i = 1; i < 7; ++i) {
    // Each 8-bit channel that is set becomes the 6-bit DAC maximum of 63; an unset channel becomes
    // 0.
    palette[3 * i] = (rgb[i] >> 16) ? 63 : 0;
    palette[3 * i + 1] = ((rgb[i] >> 8) & 0xFF) ? 63 : 0;
    palette[3 * i + 2] = (rgb[i] & 0xFF) ? 63 : 0;
  }
  SetDacPalette(palette);

  // The shown window: the 160 lines before page 0, where the background
  // copy's wrapped rows land.
  const int shown = 4428;
  PageBase = shown + PlayfieldPages.page_bytes;
  // Only the 160 shown lines get the background colour; the rest of video memory keeps InitModeX's
  // zeros.
  FillPlanes(kBackground, shown, shown + 160 * 108 - 1);

  // Status bar: every 16 x 16 (and the last 16 x 8) block restored from the
  // picture, whose plane 0 bytes carry the mark colour.
  std::uint8_t* sheet = HeapBlockAlloc(kStatusBarSheetBytes);
  ASSERT_NE(sheet, nullptr);
  // The sheet's first 3200 bytes carry kBarMark and the rest kBar. The probes below find kBarMark
  // in the plane 0 column and kBar in plane 1.
  for (int i = 0; i < kStatusBarSheetBytes; ++i) sheet[i] = i < 3200 ? kBarMark : kBar;
  CommonTable[kCommonStatusBarSheet] = sheet;
  // The 40-line bar is covered in 16-line bands at y = 0 and 16, and an 8-line band at 32.
  for (int y = 0; y < 40; y += 16)
    for (int x = 0; x < 320; x += 16) RestoreBarBlock(x, y, 16, y == 32 ? 8 : 16);
  // The table entry is cleared before the block is freed, so it never points at freed memory.
  CommonTable[kCommonStatusBarSheet] = nullptr;
  FreeHeapBlock(sheet);

  // A row of 20 tiles at line 20 of page 0, wrapping from tile row 6 on: rows
  // 5..15 land 52812 bytes before the background copy, in the shown window.
  std::vector<std::uint8_t> tiles(64000);
  // Rows of the 320-wide sheet alternate: even rows kTileEven, odd rows kTileOdd.
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = (i / 320) % 2 ? kTileOdd : kTileEven;
  for (int t = 0; t < 20; ++t) BlitTile3(PageBase + 108 * 20 + 4 * t, 6, TileOfSheet(TileBytes(tiles), t));

  // A 16 x 16 sprite from plane 2: pixels 82..97 of lines 80..95, its top-left
  // pixel transparent.
  formats::Image sprite(16, 16, kSprite);
  sprite.At(0, 0) = 0;
  formats::Bytes sprite_bytes = formats::EncodePlanarSprite(sprite);
  DrawPlanarSprite(AsSprite(sprite_bytes), shown + 108 * 80 + 20, 2);

  SetStartAddress(shown);
  // The probes find the playfield up to row 159 and the bar from row 160 to 199.
  SetSplitScreen(319);
  ScreenOn();
  WaitFrame();  // the start address is taken at the retrace

  testutil::TempDir dir;
  const std::string path = (dir / "modex_screen.png").string();
  ASSERT_TRUE(host::WritePng(path, host::CaptureScreen()));
  host::Picture picture;
  ASSERT_TRUE(host::ReadPng(path, &picture));
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  // The captured picture is indexed by row, 320 pixels per row.
  auto at = [&](int x, int y) { return picture.rgb[std::size_t(y) * 320 + std::size_t(x)]; };

  struct Probe {
    const char* what;
    int x, y;
    std::uint8_t colour;
  };
  const Probe probes[] = {
      {"background", 5, 5, kBackground},
      {"tile row 4 stays in the background copy", 5, 24, kBackground},
      {"tile row 5, written at both places", 5, 25, kTileOdd},
      {"tile row 6", 300, 26, kTileEven},
      {"tile row 15", 160, 35, kTileOdd},
      {"below the tiles", 160, 36, kBackground},
      {"left of the sprite", 81, 85, kBackground},
      {"sprite's first column", 82, 85, kSprite},
      {"sprite across the plane boundary", 85, 85, kSprite},
      {"sprite's last column", 97, 95, kSprite},
      {"right of the sprite", 98, 85, kBackground},
      {"below the sprite", 90, 96, kBackground},
      {"sprite's transparent pixel", 82, 80, kBackground},
      {"last playfield line", 200, 159, kBackground},
      {"status bar, plane 0 column", 0, 170, kBarMark},
      {"status bar, plane 1 column", 1, 170, kBar},
      {"status bar, last line", 319, 199, kBar},
  };
  for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), rgb[p.colour]) << p.what;
}

}  // namespace
