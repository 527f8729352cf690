// VESA text, the typing font, the page slide, ChangeColor and the menu line
// editor, on the virtual display; and a PNG of a VESA screen.
#include "platform/vesa_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "console_capture.h"
#include "host/snapshot.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/retrace.h"
#include "machine/vga.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/vesa.h"
#include "test_util.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/vesa_sprite.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Display starts set through the VESA BIOS (line numbers).
std::vector<int> g_starts;
// The INT 10h handler found before the hook, to which RecordingVideoBios passes every call.
vpc::IntHandler g_video_bios = nullptr;
// AX = 4F07h with BL = 0 sets the VESA display start, and DX holds the first displayed line. The
// line is recorded before the call goes on to the BIOS.
void RecordingVideoBios(vpc::Regs& r) {
  if (r.ax() == 0x4F07 && r.bl() == 0) g_starts.push_back(r.dx());
  g_video_bios(r);
}

using testutil::ConsoleCapture;

// Colour of menu glyph k (A..Z are 0..25, digits 26..35).
std::uint8_t GlyphColour(int k) { return static_cast<std::uint8_t>(100 + k); }

class VesaTextTest : public ::testing::Test {
 protected:
  // State is reset before InitVesa so the mode starts from nothing. g_starts is cleared after
  // InitVesa so that no display start it sets is recorded.
  void SetUp() override {
    ResetVesaState();
    ResetVesaTextState();
    ResetImageTables();
    g_video_bios = vpc::GetVect(0x10);
    vpc::SetVect(0x10, RecordingVideoBios);
    InitVesa();
    g_starts.clear();
    // The menu font: a filled box of the glyph's width, 20 lines high.
    for (int k = 0; k < 36; ++k) {
      // Glyph k becomes a solid MenuGlyphWidths[k] x 20 box of colour 100 + k, so every drawn
      // pixel tells which glyph drew it.
      formats::Image box(MenuGlyphWidths[k], 20, GlyphColour(k));
      glyphs_[static_cast<std::size_t>(k)] = formats::EncodeVesaSprite(box);
      // ImageSlots holds raw pointers into glyphs_, which the fixture owns. TearDown clears the
      // slots before that member is destroyed.
      ImageSlots[kMenuLetterSlot + k] = glyphs_[static_cast<std::size_t>(k)].data();
    }
  }
  // The image tables are cleared first because they may point into glyphs_ or into arena blocks;
  // the arenas are released last.
  void TearDown() override {
    ResetImageTables();
    ResetVesaTextState();
    ResetVesaState();
    ResetArenaState();
  }

  static std::uint8_t At(int x, int y) { return vpc::VesaByte(static_cast<std::uint32_t>(y * 640 + x)); }

  // Writes a ZEICHEN.DTA whose glyph i is one run of (size - 5) pixels of
  // colour i + 1.
  void WriteTestFont(const std::string& dir, long cut = 0, int corrupt_glyph = -1) {
    // Each glyph is a 5-byte header (run count, 16-bit skip of 0, 8-bit length) followed by
    // FontGlyphSizes[i] - 5 pixels of colour i + 1. Its sixth byte therefore tells which file
    // glyph it is.
    Bytes file;
    for (int i = 0; i < kFontGlyphCount; ++i) {
      const int n = FontGlyphSizes[i] - 5;
      // A corrupt glyph claims two runs while its bytes hold only one.
      file.push_back(i == corrupt_glyph ? 2 : 1);  // run count
      file.push_back(0);
      file.push_back(0);  // skip
      file.push_back(0);
      file.push_back(static_cast<std::uint8_t>(n));
      file.insert(file.end(), static_cast<std::size_t>(n), static_cast<std::uint8_t>(i + 1));
    }
    // The sizes must add up to the real file size. An ASSERT here returns only from this helper,
    // so the calling test goes on.
    ASSERT_EQ(file.size(), static_cast<std::size_t>(kFontFileBytes));
    // `cut` drops bytes from the end; a cut of 1 makes the file one byte short.
    file.resize(file.size() - static_cast<std::size_t>(cut));
    testutil::WriteFile(pc.root / dir / "ZEICHEN.DTA", std::string(file.begin(), file.end()));
    // The change of directory is relative, so callers must be at the root. LoadFont then finds the
    // file in the current DOS directory.
    ASSERT_TRUE(vpc::DosChDir(dir.c_str()));
  }

  testutil::MachineFixture pc;
  std::vector<Bytes> glyphs_ = std::vector<Bytes>(36);
};

// The advance is the glyph width plus 2. A (18 + 2) and B (21 + 2) make 43, centred at (640 - 43)
// / 2 = 298. The return value is the character count.
TEST_F(VesaTextTest, CentredTextOfAAndB) {
  EXPECT_EQ(VesaTextWidth("AB"), 43);
  EXPECT_EQ(DrawVesaTextCentered("AB", 50), 2);
  EXPECT_EQ(At(297, 50), 0);
  EXPECT_EQ(At(298, 50), GlyphColour(0));  // A at 298 (18 wide)
  EXPECT_EQ(At(315, 69), GlyphColour(0));
  EXPECT_EQ(At(316, 50), 0);
  EXPECT_EQ(At(318, 50), GlyphColour(1));  // B at 318 (21 wide)
  EXPECT_EQ(At(338, 50), GlyphColour(1));
  EXPECT_EQ(At(339, 50), 0);
}

TEST_F(VesaTextTest, LowerCaseIsDrawnInCapitalsAndBlanksAdvanceLikeA) {
  // A blank draws nothing and advances 20, as A does (18 + 2), so Z starts at 10 + 20 + 20 = 50.
  EXPECT_EQ(DrawVesaText("a z", 10, 100), 3);
  EXPECT_EQ(At(10, 100), GlyphColour(0));
  EXPECT_EQ(At(30, 100), 0);                // the blank: 20 pixels
  EXPECT_EQ(At(50, 100), GlyphColour(25));  // Z after 20 + 20
  EXPECT_EQ(DrawVesaText("09", 10, 200), 2);
  EXPECT_EQ(At(10, 200), GlyphColour(26));
  // 0 is glyph 26 and advances 19 + 2 = 21, so 9 (glyph 35) starts at 31.
  EXPECT_EQ(At(10 + 21, 200), GlyphColour(35));  // 0 is 19 wide
  EXPECT_EQ(DrawVesaText("", 10, 300), 0);
  // M advances 33, 1 advances 14 and the blank advances 20.
  EXPECT_EQ(VesaTextWidth("M1 "), 33 + 14 + 20);
}

TEST_F(VesaTextTest, CharactersWithoutAGlyphAndMissingOrCorruptGlyphsDrawNothing) {
  ASSERT_TRUE(AllocateArenas());
  // A glyph in an arena block whose runs need more bytes than the block has.
  const Bytes bad = {200, 0, 0, 0, 50, 1, 2};
  std::uint8_t* block = MegaAlloc(static_cast<int>(bad.size()));
  std::copy(bad.begin(), bad.end(), block);
  ImageSlots[kMenuLetterSlot + 2] = block;    // C
  ImageSlots[kMenuLetterSlot + 3] = nullptr;  // D
  // The count includes all four characters although only A draws. #, the corrupt C and the missing
  // D still advance by 20, 22 and 23, which puts A at 65.
  EXPECT_EQ(DrawVesaText("#CDA", 0, 0), 4);
  for (int x = 0; x < 60; ++x) EXPECT_EQ(At(x, 0), 0) << x;
  EXPECT_EQ(At(20 + 22 + 23, 0), GlyphColour(0));  // A after #, C and D
  FreeArenas();
}

TEST_F(VesaTextTest, SlideScreenStartsSlowlyAndEndsAt488) {
  const std::uint64_t retraces = vpc::RetraceCount();
  SlideScreen(0, 1);
  ASSERT_GE(g_starts.size(), 9u);
  const std::vector<int> head(g_starts.begin(), g_starts.begin() + 9);
  EXPECT_EQ(head, (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 29, 34}));
  EXPECT_EQ(g_starts.back(), 488);
  for (std::size_t i = 1; i + 1 < g_starts.size(); ++i) EXPECT_GT(g_starts[i], g_starts[i - 1]);
  EXPECT_LE(g_starts[g_starts.size() - 2], 480);
  EXPECT_EQ(vpc::RetraceCount() - retraces, g_starts.size() - 1);  // one frame per step
  g_starts.clear();
  SlideScreen(488, -1);
  EXPECT_EQ(g_starts.front(), 488);
  EXPECT_EQ(g_starts[1], 484);
  EXPECT_EQ(g_starts.back(), 0);
  EXPECT_EQ(vpc::VesaDisplayStart(), 0u);
}

TEST_F(VesaTextTest, ChangeColorRecoloursOnlyTheFromColourInsideTheRectangle) {
  // Stripes of colours 3 and 4 over lines 95..110 (bank 0 ends in line 102).
  for (int y = 95; y <= 110; ++y)
    for (int x = 0; x < 640; ++x) PutVesaPixel(x, y, x % 2 == 0 ? 3 : 4);
  ChangeColor(200, 100, 300, 105, 3, 9);
  int wrong = 0;
  for (int y = 95; y <= 110; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 200 && x <= 300 && y >= 100 && y <= 105;
      // Odd columns keep colour 4 everywhere; even columns turn 9 only inside the rectangle.
      const int want = x % 2 == 0 ? (inside ? 9 : 3) : 4;
      if (At(x, y) != want) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(At(300, 105), 9);  // both corners included
  EXPECT_EQ(At(200, 100), 9);
}

TEST_F(VesaTextTest, ChangeColorWithoutTheColourChangesNothing) {
  // VesaWindow is set apart from the read window. Even with no matching pixel, ChangeColor leaves
  // it equal to VesaReadWindow.
  VesaWindow = 1;
  ChangeColor(0, 0, 100, 100, 77, 9);
  EXPECT_EQ(VesaWindow, VesaReadWindow);
  EXPECT_EQ(At(50, 50), 0);
}

TEST_F(VesaTextTest, ChangeColorStopsAtTheFiveThousandthMatch) {
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) PutVesaPixel(x, y, 3);
  PutVesaPixel(99, 49, 4);
  // The rectangle 0..99 x 0..49 holds 5000 pixels. With one of them colour 4, only 4999 match and
  // all of them are recoloured.
  ChangeColor(0, 0, 99, 49, 3, 5);  // 4,999 matches are allowed
  EXPECT_EQ(At(98, 49), 5);
  // Now all 5000 pixels are colour 5, so the 5000th match stops the program with code 1 and the
  // message.
  PutVesaPixel(99, 49, 5);
  ConsoleCapture console;
  vpc::SetHostSink(&console);
  try {
    ChangeColor(0, 0, 99, 49, 5, 6);
    FAIL() << "ChangeColor returned";
  } catch (const vpc::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
  }
  vpc::SetHostSink(nullptr);
  EXPECT_NE(console.Text().find("Max. Rechteckgr\u00f6\u00dfe = 5000 bei 'ChangeColor' !!!\n"), std::string::npos);
}

TEST_F(VesaTextTest, LoadFontPlacesTheGlyphsByTheirIndexes) {
  ASSERT_TRUE(AllocateArenas());
  WriteTestFont("intro");
  // LoadFont reads the whole file into the first arena. MegaFill therefore equals the file size,
  // and index 22 points at MegaBuffer's start.
  LoadFont();
  EXPECT_EQ(MegaFill, kFontFileBytes);
  // Indexes below kFontFirstIndex get no glyph.
  for (int k = 0; k < kFontFirstIndex; ++k) EXPECT_EQ(FontGlyphs[k], nullptr);
  struct Case {
    int index, file_order;
  };
  // A, Z, a, e, unused, 0, 1, 9, ".", "?"
  const Case cases[] = {{22, 1},  {47, 26}, {48, 27}, {49, 28}, {50, 29},
                        {51, 39}, {52, 30}, {60, 38}, {61, 40}, {64, 43}};
  for (const Case& c : cases) {
    ASSERT_NE(FontGlyphs[c.index], nullptr);
    // Byte 5 is the first pixel, whose colour is file_order, so it names the file glyph placed at
    // this index. Byte 4 is the run length.
    EXPECT_EQ(FontGlyphs[c.index][5], c.file_order) << c.index;
    EXPECT_EQ(FontGlyphs[c.index][4], FontGlyphSizes[c.file_order - 1] - 5);
  }
  EXPECT_EQ(FontGlyphs[22], MegaBuffer);
  // The text state is reset so that the second loader fills FontGlyphs afresh, this time from the
  // second arena.
  ResetVesaTextState();
  LoadFont2();
  EXPECT_EQ(Mega2Fill, kFontFileBytes);
  EXPECT_EQ(FontGlyphs[22], MegaBuffer2);
  FreeArenas();
}

TEST_F(VesaTextTest, LoadFontStopsOnAMissingShortOrCorruptFile) {
  ASSERT_TRUE(AllocateArenas());
  struct Case {
    long cut;
    int corrupt;
    const char* message;
  };
  // A cut of -1 writes no file and stays in the root, where LoadFont finds none. Corrupting glyph
  // 40 gives the message for glyph 41, because the message counts from 1.
  const Case cases[] = {{-1, -1, "File not found error: ZEICHEN.DTA\n"},
                        {1, -1, "ZEICHEN.DTA"},
                        {0, 40, "ZEICHEN.DTA: glyph 41 is corrupt"}};
  for (const Case& c : cases) {
    // Each case starts with empty arenas, so each load begins from an empty arena.
    ResetArenas();
    if (c.cut >= 0) {
      WriteTestFont("intro", c.cut, c.corrupt);
    } else {
      ASSERT_TRUE(vpc::DosChDir("\\"));
    }
    ConsoleCapture console;
    vpc::SetHostSink(&console);
    try {
      LoadFont();
      ADD_FAILURE() << "LoadFont returned";
    } catch (const vpc::ProgramExit& e) {
      EXPECT_EQ(e.code, 1);
    }
    vpc::SetHostSink(nullptr);
    EXPECT_NE(console.Text().find(c.message), std::string::npos) << console.Text();
    // Back to the root, so the next case's relative change into intro works.
    ASSERT_TRUE(vpc::DosChDir("\\"));
  }
  FreeArenas();
}

TEST_F(VesaTextTest, GeneratedFontFitsTheTypewriterCells) {
  const fs::path file = fs::path(VELDO_TEST_DATA) / "intro" / "ZEICHEN.DTA";
  // The test needs the generated data set and is skipped without it.
  if (!fs::exists(file)) GTEST_SKIP() << "the generated data set has no " << file;
  const std::string bytes = testutil::ReadFile(file);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kFontFileBytes));
  std::size_t at = 0;
  for (int i = 0; i < kFontGlyphCount; ++i) {
    // Each glyph's bytes are cut out by the running sum of FontGlyphSizes, in the order the file
    // holds them.
    const Bytes glyph(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + FontGlyphSizes[i]);
    // Every glyph decodes to exactly its size inside a 16 x 15 cell.
    EXPECT_NO_THROW(formats::DecodeVesaSprite(glyph, 16, 15, "glyph " + std::to_string(i + 1)));
    at += static_cast<std::size_t>(FontGlyphSizes[i]);
  }
  // The game's loader takes it, and every glyph draws.
  ASSERT_TRUE(AllocateArenas());
  testutil::WriteFile(pc.root / "intro" / "ZEICHEN.DTA", bytes);
  ASSERT_TRUE(vpc::DosChDir("intro"));
  LoadFont();
  // Glyph k is drawn in a 16-pixel cell, with index 22 at x 12. H, index 29, therefore sits at
  // 124, and its bar is probed at (126, 15).
  for (int k = kFontFirstIndex; k < kFontTableSize; ++k) DrawVesaSprite(FontGlyphs[k], 12 + 16 * (k - 22), 8);
  EXPECT_EQ(At(12 + 16 * ('H' - 'A') + 2, 8 + 7), 7);  // the bar of the H, near white
  FreeArenas();
}

TEST_F(VesaTextTest, EditVesaTextStoresCapitalsUpToTheMaximum) {
  // The menu picture behind the field: colour 50 everywhere.
  Bytes picture(768 + 640 * 480, 50);
  ImageSlots[kMenuPictureSlot] = picture.data();
  // These are the scan codes for a, b, 1, c, Backspace, d and Enter, each pressed and released.
  // With a maximum of 3 the result is ABD: neither the 1 nor the c survives.
  for (std::uint16_t k : {0x1E, 0x30, 0x02, 0x2E, 0x0E, 0x20, 0x1C}) {  // a b 1 c Backspace d Enter
    vpc::KeyEvent(k, true);
    vpc::KeyEvent(k, false);
  }
  char buffer[4] = {};
  // Enter returns 0, and the text is stored in capitals.
  EXPECT_EQ(EditVesaText(buffer, 3, 200, 100, 300), 0);
  EXPECT_STREQ(buffer, "ABD");
  // The field was restored and the text redrawn centred on x + 100.
  const int x0 = 100 + 100 - VesaTextWidth("ABD") / 2;
  EXPECT_EQ(At(x0, 300), GlyphColour(0));
  EXPECT_EQ(At(x0 - 1, 300), 50);
  // Colour 50 at (299, 337) shows that the picture behind the field was copied back.
  EXPECT_EQ(At(299, 337), 50);
  EXPECT_EQ(At(300, 300), 0);  // outside the field

  vpc::KeyEvent(0x01, true);  // Esc
  vpc::KeyEvent(0x01, false);
  // Esc returns 27, the ASCII code of Esc.
  EXPECT_EQ(EditVesaText(buffer, 3, 200, 100, 300), 27);
}

TEST_F(VesaTextTest, HeadlessPngOfAVesaScreen) {
  // A generated 640x480 picture, a sprite and centred text.
  formats::Image picture(640, 480);
  for (int y = 0; y < 480; ++y) formats::FillRect(picture, 0, y, 640, 1, static_cast<std::uint8_t>(16 + y / 30));
  formats::FillRect(picture, 0, 400, 640, 80, 2);
  ShowPicture(picture.pixels.data(), 0);
  formats::Image art(64, 64);
  // The circles, of radius 30 in colour 14 and radius 12 in colour 4, are centred on the art's
  // (32, 32), which lands at screen (592, 122).
  formats::FillCircle(art, 32, 32, 30, 14);
  formats::FillCircle(art, 32, 32, 12, 4);
  const Bytes sprite = formats::EncodeVesaSprite(art);
  DrawVesaSprite(sprite.data(), 560, 90);  // crosses from bank 0 into bank 1
  // Menu letters and digits drawn from the 5x7 font, white.
  std::vector<Bytes> letters(36);
  for (int k = 0; k < 36; ++k) {
    formats::Image glyph(MenuGlyphWidths[k], 20);
    const char c = k < 26 ? static_cast<char>('A' + k) : static_cast<char>('0' + k - 26);
    // Each glyph is drawn 2 pixels narrower than its cell, in colour 15.
    formats::DrawGlyphScaled(glyph, c, 0, 0, MenuGlyphWidths[k] - 2, 20, 15);
    letters[static_cast<std::size_t>(k)] = formats::EncodeVesaSprite(glyph);
    ImageSlots[kMenuLetterSlot + k] = letters[static_cast<std::size_t>(k)].data();
  }
  DrawVesaTextCentered("VELDORANTH 1995", 220);
  SetVesaDisplayStart(0, 0);
  // Waiting two retraces lets at least one whole frame pass with display start 0 before the
  // capture.
  const std::uint64_t r = vpc::RetraceCount();
  while (vpc::RetraceCount() < r + 2) vpc::Idle();

  const host::Picture shot = host::CaptureScreen();
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  auto rgb = [](std::uint8_t index) {
    const vpc::DacColour c = vpc::VgaDacEntry(index);
    // The DAC's 6-bit values are scaled to 8 bits, so 63 gives 255 and 32 gives 129. The result is
    // packed as 0xRRGGBB.
    auto up = [](std::uint8_t v) { return static_cast<std::uint32_t>(v * 255 / 63); };
    return (up(c.r) << 16) | (up(c.g) << 8) | up(c.b);
  };
  auto pixel = [&](int x, int y) { return shot.rgb[static_cast<std::size_t>(y * 640 + x)]; };
  const int text_x = (640 - VesaTextWidth("VELDORANTH 1995")) / 2;
  EXPECT_EQ(pixel(text_x, 220), rgb(15));  // the top left of the V
  EXPECT_EQ(pixel(text_x - 1, 220), rgb(16 + 220 / 30));
  EXPECT_EQ(pixel(592, 122), rgb(4));  // the sprite's centre (line 122: bank 1)
  // (592, 93) lies 29 lines above the centre: inside the outer circle but outside the inner one.
  EXPECT_EQ(pixel(592, 93), rgb(14));
  EXPECT_EQ(pixel(10, 10), rgb(16));
  EXPECT_EQ(pixel(10, 450), rgb(2));

  testutil::TempDir dir;
  const std::string path = (dir / "vesa.png").string();
  // The PNG must read back to exactly the captured pixels.
  ASSERT_TRUE(host::WritePng(path, shot));
  host::Picture back;
  ASSERT_TRUE(host::ReadPng(path, &back));
  EXPECT_EQ(back.rgb, shot.rgb);
}

}  // namespace
