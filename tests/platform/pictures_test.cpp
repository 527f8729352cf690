// PCX tile sheets and screens, and the program's own .pc pictures.
#include <cstring>

#include "files_fixture.h"
#include "machine/vga.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/pcx.h"

namespace {

using filetest::FileLayerTest;

// Test value of sheet column x, row y, cut to a byte; for (17, 2) it is 51 + 10 + 1 = 62.
std::uint8_t SheetPixel(int x, int y) { return std::uint8_t(x * 3 + y * 5 + (x >> 4)); }

// Fills width × height with SheetPixel plus seed, wrapping mod 256, so a nonzero seed below 256
// changes every pixel; the defaults give the 320 × 192 sheet size the tile tests use.
formats::Image SheetImage(int width = 320, int height = 192, int seed = 0) {
  formats::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = std::uint8_t(SheetPixel(x, y) + seed);
  }
  return image;
}

// The 768 bytes are 256 RGB triples; taking each mod 64 keeps them in 0..63, and seeds 1 and 2
// give palettes that differ in every byte.
formats::Palette TestPalette(int seed) {
  formats::Palette palette{};
  for (int i = 0; i < 768; ++i) palette[std::size_t(i)] = std::uint8_t((i * 7 + seed) % 64);
  return palette;
}

// The byte of a loaded sheet that holds pixel (x, y).
std::uint8_t SheetByte(const std::uint8_t* sheet, int x, int y) {
  // Inside each 16-pixel group of a row, column c = 4p + i sits at byte 4i + p, a 4 × 4 transpose;
  // for x = 6, i = 2 and p = 1, so the pixel is byte 9 of its group.
  int i = (x % 16) % 4, p = (x % 16) / 4;
  return sheet[y * 320 + (x / 16) * 16 + 4 * i + p];
}

// A PCX by hand: a zero header, the given pixel bytes, the marker and a palette
// whose byte i is i % 256.
formats::Bytes HandPcx(const formats::Bytes& pixel_data, bool with_palette = true) {
  // 128 header bytes, the pixels, then 1 marker and 768 palette bytes when asked for; 61,440 pixel
  // bytes give 62,337 bytes in all.
  formats::Bytes bytes(128 + pixel_data.size() + (with_palette ? 1 + 768 : 0), 0);
  std::copy(pixel_data.begin(), pixel_data.end(), bytes.begin() + 128);
  if (with_palette) {
    std::size_t at = 128 + pixel_data.size();
    // 12 is the PCX byte that announces the 256-colour palette after the pixel data.
    bytes[at++] = 12;
    // The values 0..255 repeat three times; RunCrossingTheEndOfTheSheetIsCut expects them back as
    // (i % 256) / 4, so byte 255 becomes 63.
    for (int i = 0; i < 768; ++i) bytes[at++] = std::uint8_t(i % 256);
  }
  return bytes;
}

class PicturesTest : public FileLayerTest {};

TEST_F(PicturesTest, TileSheetIsDecodedAndEverySixteenBytesTransposed) {
  formats::Palette palette = TestPalette(1);
  Put("SHEET.PCX", formats::WritePcx(SheetImage(), palette));
  // The file was put as SHEET.PCX and is loaded as sheet.pcx, so the lookup must ignore case.
  LoadTileSheet(2, "sheet.pcx");
  const std::uint8_t* sheet = TileSheets[2];
  ASSERT_NE(sheet, nullptr);
  // The sheet gets its own heap block of exactly kTileSheetBytes; MegaFill staying 0 below shows
  // the mega buffer was not used.
  EXPECT_TRUE(IsHeapBlock(sheet));
  EXPECT_EQ(BlockSpan(sheet).size(), std::size_t(kTileSheetBytes));
  int wrong = 0;
  for (int y = 0; y < 192; ++y) {
    // All 61,440 pixels are compared through SheetByte, and mismatches are counted so one failure
    // reports the total.
    for (int x = 0; x < 320; ++x) wrong += SheetByte(sheet, x, y) != SheetPixel(x, y);
  }
  EXPECT_EQ(wrong, 0);
  // Row r of tile n in plane p starts at (n / 20) * 5120 + r * 320 + (n % 20) * 16 + 4p.
  int n = 237, r = 9, p = 2;
  // Tiles are 16 × 16, 20 to a sheet row, and 5120 is 16 rows of 320 bytes; tile 237 is tile row
  // 11, column 17, so byte 56,320 + 2,880 + 272 + 8 + k = 59,480 + k holds pixel (274 + 4k, 185).
  int tx = (n % 20) * 16, ty = (n / 20) * 16 + r;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(sheet[(n / 20) * 5120 + r * 320 + (n % 20) * 16 + 4 * p + k], SheetPixel(tx + 4 * k + p, ty));
  }
  // The first sheet's palette reaches MasterPalette byte for byte and PaletteLoaded becomes 1.
  EXPECT_EQ(std::memcmp(MasterPalette, palette.data(), 768), 0);
  EXPECT_EQ(PaletteLoaded, 1);
  EXPECT_EQ(MegaFill, 0);
}

TEST_F(PicturesTest, OnlyTheFirstSheetOfAGameSetsThePalette) {
  formats::Palette first = TestPalette(1), second = TestPalette(2);
  Put("ONE.PCX", formats::WritePcx(SheetImage(), first));
  Put("TWO.PCX", formats::WritePcx(SheetImage(320, 192, 9), second));
  // Slot 0 goes to the heap and sets the palette; slot 1 is decoded into the mega buffer while the
  // first palette is already in place, so TWO.PCX's palette is dropped.
  LoadTileSheet(0, "ONE.PCX");
  LoadTileSheetMega(1, "TWO.PCX");
  EXPECT_EQ(std::memcmp(MasterPalette, first.data(), 768), 0);
  // Seed 9 shows TWO.PCX's pixels were still decoded although its palette was ignored.
  EXPECT_EQ(SheetByte(TileSheets[1], 5, 6), std::uint8_t(SheetPixel(5, 6) + 9));
  // A mega sheet starts at MegaBuffer and moves MegaFill on by one sheet.
  EXPECT_EQ(TileSheets[1], MegaBuffer);
  EXPECT_EQ(MegaFill, kTileSheetBytes);
  ResetPictureState();  // a new game
  // ReloadTileSheet decodes into the block slot 0 already holds; after the reset its palette is
  // taken again.
  ReloadTileSheet(0, "TWO.PCX");
  EXPECT_EQ(std::memcmp(MasterPalette, second.data(), 768), 0);
  EXPECT_EQ(SheetByte(TileSheets[0], 319, 191), std::uint8_t(SheetPixel(319, 191) + 9));
}

// A run of 40h pixels starting at pixel 61,430 writes 10 pixels; the next
// byte read is the palette marker, and the palette behind it is taken.
TEST_F(PicturesTest, RunCrossingTheEndOfTheSheetIsCut) {
  // Bytes below 0xC0 are single pixels, so these fill pixels 0 to 61,429; the last is (309, 191),
  // since 191 × 320 + 309 = 61,429.
  formats::Bytes data(61430, 0x21);
  // The top two bits mark a run and the low six bits give 0x28 = 40; only 61,440 − 61,430 = 10 of
  // them fit in the 320 × 192 sheet.
  data.push_back(0xC0 | 0x28);  // a run of 40
  data.push_back(0x07);
  Put("CUT.PCX", HandPcx(data));
  LoadTileSheet(3, "CUT.PCX");
  const std::uint8_t* sheet = TileSheets[3];
  EXPECT_EQ(SheetByte(sheet, 309, 191), 0x21);  // pixel 61,429
  for (int x = 310; x < 320; ++x) EXPECT_EQ(SheetByte(sheet, x, 191), 0x07) << x;
  // The hand palette bytes i % 256 arrive divided by 4, e.g. byte 200 becomes 50.
  for (int i = 0; i < 768; ++i) ASSERT_EQ(MasterPalette[i], (i % 256) / 4) << i;
  // Rows 192..199 were not decoded: still zero (the block came zeroed).
  EXPECT_EQ(sheet[192 * 320], 0);
  // 63,999 is the last byte of 200 rows of 320.
  EXPECT_EQ(sheet[63999], 0);
}

// 0xC0 is a run byte with count 0: it still uses the value byte 0x55 after it, so decoding resumes
// with the 0x02 pixels; the two extra bytes leave a full 61,440 pixels after the empty run.
TEST_F(PicturesTest, CountZeroRunWritesNothingAndSaysSo) {
  formats::Bytes data(2 + 61440, 0x02);
  data[0] = 0xC0;  // count 0: consumes its value
  data[1] = 0x55;
  Put("ZERO.PCX", HandPcx(data));
  LoadTileSheet(4, "ZERO.PCX");
  EXPECT_EQ(SheetByte(TileSheets[4], 0, 0), 0x02);
  // The empty run is reported on the console as "i" and a newline.
  EXPECT_EQ(Console(), "i\n");
}

TEST_F(PicturesTest, SlotIsTheLowByteAndOnlyTenSheetsExist) {
  Put("ONE.PCX", formats::WritePcx(SheetImage(), TestPalette(1)));
  // 0x105 has low byte 5, so this loads into slot 5.
  LoadTileSheet(0x105, "ONE.PCX");
  EXPECT_NE(TileSheets[5], nullptr);
  // Slots 10 and 200 lie beyond the ten sheets: nothing is stored at those CommonTable indexes,
  // and the mega load takes no space.
  LoadTileSheet(10, "ONE.PCX");
  LoadTileSheetMega(200, "ONE.PCX");
  EXPECT_EQ(CommonTable[10], nullptr);
  EXPECT_EQ(CommonTable[200], nullptr);
  EXPECT_EQ(MegaFill, 0);
}

TEST_F(PicturesTest, AnExhaustedHeapForASheetNamesItsFile) {
  Put("ONE.PCX", formats::WritePcx(SheetImage(), TestPalette(1)));
  // The limit is one byte short of a sheet block, so the allocation for the sheet fails.
  SetHeapBlockLimit(kTileSheetBytes - 1);
  std::string text = ExpectStop([] { LoadTileSheet(2, "ONE.PCX"); });
  // The limit is lifted before the checks, so a failing expectation cannot leave it set for the
  // rest of the test.
  SetHeapBlockLimit(-1);
  // The stop text is the fixed memory message, a blank line, then the file name and the size asked
  // for.
  EXPECT_EQ(text,
            "Nicht genug Speicher vorhanden !!!! - Abbruch !!\n\nONE.PCX: not enough memory for "
            "64001 bytes\n");
  // A failed allocation leaves the slot null.
  EXPECT_EQ(TileSheets[2], nullptr);
}

TEST_F(PicturesTest, ReloadIntoAnEmptySheetStops) {
  Put("ONE.PCX", formats::WritePcx(SheetImage(), TestPalette(1)));
  // Slot 6 is still null, so there is no block to reload into and only the memory message appears.
  std::string text = ExpectStop([] { ReloadTileSheet(6, "ONE.PCX"); });
  EXPECT_EQ(text, "Nicht genug Speicher vorhanden !!!! - Abbruch !!\n");
}

TEST_F(PicturesTest, ReloadIntoABlockTooSmallForASheetStops) {
  Put("ONE.PCX", formats::WritePcx(SheetImage(), TestPalette(1)));
  // A 1000-byte mega block is put in slot 6; the stop names the 64,000 bytes needed and the 1000
  // left.
  TileSheets[6] = MegaAlloc(1000);
  std::string text = ExpectStop([] { ReloadTileSheet(6, "ONE.PCX"); });
  EXPECT_NE(text.find("No room for ONE.PCX: 64000 bytes into a block with 1000 bytes left"), std::string::npos) << text;
}

// One truncated sheet file: label names the instantiated test, keep is the length the file is cut
// to, and message is a part of the expected stop text.
struct DamagedPcx {
  const char* label;
  long keep;  // bytes of a whole sheet file kept
  const char* message;
};

class DamagedPcxTest : public FileLayerTest, public ::testing::WithParamInterface<DamagedPcx> {};

TEST_P(DamagedPcxTest, StopsNamingTheFile) {
  // 61,440 literal pixels of 0x11 fill the 320 × 192 sheet, so the whole file is 62,337 bytes
  // before the cut.
  formats::Bytes data(61440, 0x11);
  formats::Bytes whole = HandPcx(data);
  whole.resize(std::size_t(GetParam().keep));
  Put("BAD.PCX", whole);
  std::string text = ExpectStop([] { LoadTileSheet(0, "BAD.PCX"); });
  EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
  // A load stopped by a short file leaves PaletteLoaded at 0, even when only the palette is cut.
  EXPECT_EQ(PaletteLoaded, 0);
}

// The four cuts fall inside the header, inside the pixels, right before the marker and inside the
// palette; each message reports how far reading got, e.g. 100 of 128 header bytes.
INSTANTIATE_TEST_SUITE_P(
    Truncated, DamagedPcxTest,
    ::testing::Values(DamagedPcx{"Header", 100, "Picture BAD.PCX ends early: header bytes after 100 of 128"},
                      DamagedPcx{"Pixels", 128 + 61000, "Picture BAD.PCX ends early: pixel data after 61000 of 61440"},
                      DamagedPcx{"Marker", 128 + 61440, "Picture BAD.PCX ends early: palette marker"},
                      DamagedPcx{"Palette", 128 + 61440 + 1 + 700,
                                 "Picture BAD.PCX ends early: palette bytes after 700 of 768"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PicturesTest, MissingPicturesStopWithFileNotFound) {
  // Each loader stops with the file name exactly as it was passed, case included.
  EXPECT_EQ(ExpectStop([] { LoadTileSheet(0, "GONE.PCX"); }), "File not found error: GONE.PCX\n");
  EXPECT_EQ(ExpectStop([] { LoadPcxToScreen("LEISTE.dtx"); }), "File not found error: LEISTE.dtx\n");
  EXPECT_EQ(ExpectStop([] { LoadPcModeX("WAIT.PC"); }), "File not found error: WAIT.PC\n");
  std::uint8_t buffer[16];
  EXPECT_EQ(ExpectStop([&] { LoadPc640("TITLE.PC", buffer); }), "File not found error: TITLE.PC\n");
}

// Each screen test starts from a freshly initialised mode X, set up after the file layer.
class ScreenPicturesTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    InitModeX();
  }
  // Mode X pixel (x, y) is byte y × 108 + x / 4 of plane x & 3, with extra added to the byte;
  // (123, 77) is plane 3, byte 8,346.
  static std::uint8_t Video(int x, int y, int extra = 0) {
    return vpc::VgaPlaneByte(x & 3, std::uint32_t(y * 108 + x / 4 + extra));
  }
};

// The status bar holds 40 rows: decoding ends with the file.
TEST_F(ScreenPicturesTest, PcxToScreenStopsAtTheEndOfTheFile) {
  formats::Image bar = SheetImage(320, 40, 1);
  Put("LEISTE.dtx", formats::WritePcx(bar, TestPalette(3)));
  // Filling with 9 shows whether the palette is read; it stays 9.
  std::memset(MasterPalette, 9, sizeof MasterPalette);
  LoadPcxToScreen("leiste.dtx");
  int wrong = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 320; ++x) wrong += Video(x, y) != bar.At(x, y);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(MasterPalette[0], 9);  // the palette is not read
  // The marker and palette bytes decode as pixels of row 40 on; nothing
  // beyond the file's end is drawn.
  EXPECT_EQ(Video(0, 199), 0);
}

TEST_F(ScreenPicturesTest, PcxToScreenStopsAfterPixel63999) {
  // 202 rows hold 64,640 pixels, more than the 64,000 the screen loader takes.
  formats::Image tall(320, 202, 0x33);
  Put("TALL.PCX", formats::WritePcx(tall, TestPalette(3)));
  LoadPcxToScreen("TALL.PCX");
  EXPECT_EQ(Video(319, 199), 0x33);
  // Row 200, plane 0 byte 21,600, stays 0: drawing ends after pixel 63,999.
  EXPECT_EQ(Video(0, 200), 0);
}

TEST_F(ScreenPicturesTest, PcModeXAndItsOffsetTwin) {
  formats::Image image = SheetImage(320, 200, 4);
  formats::Palette palette = TestPalette(5);
  Put("WAIT.PC", formats::WritePcPicture(image, palette));
  // A .pc picture sets MasterPalette and draws its 320 × 200 pixels to mode X from byte 0.
  LoadPcModeX("wait.pc");
  EXPECT_EQ(std::memcmp(MasterPalette, palette.data(), 768), 0);
  EXPECT_EQ(Video(0, 0), image.At(0, 0));
  EXPECT_EQ(Video(319, 199), image.At(319, 199));
  EXPECT_EQ(Video(123, 77), image.At(123, 77));

  // Re-initialising mode X lets the check on byte 0 show that the offset load did not write there.
  InitModeX();
  LoadPcModeXOffset("WAIT.PC");
  // The offset twin draws the same picture 12 bytes further on in every plane.
  EXPECT_EQ(vpc::VgaPlaneByte(0, 12), image.At(0, 0));  // pixel (0, 0) at byte 12, plane 0
  EXPECT_EQ(Video(319, 199, 12), image.At(319, 199));
  EXPECT_EQ(vpc::VgaPlaneByte(0, 0), 0);
}

TEST_F(ScreenPicturesTest, ModeXScreenshotTakesFirstFreeNumberAndReadsBack) {
  formats::Image image = SheetImage(320, 200, 6);
  formats::Palette palette = TestPalette(2);
  Put("WAIT.PC", formats::WritePcPicture(image, palette));
  LoadPcModeX("WAIT.PC");
  formats::Bytes header = formats::PcxHeader(320, 200);
  // The PCX header for a 320 × 200 picture is placed in the kCommonPcxHead entry before saving;
  // the shot read back has those dimensions.
  CommonTable[kCommonPcxHead] = MegaAlloc(kPcxHeaderBytes);
  std::memcpy(CommonTable[kCommonPcxHead], header.data(), header.size());
  // PCX0.pcx already exists, so the first free number is 1, which the call returns and which names
  // the file read back.
  Put("PCX0.pcx", formats::Bytes{1});
  // Display offset 40 * 108: playfield rows are picture rows 40..199, then
  // the status bar (rows 0..39).
  EXPECT_EQ(SaveModeXScreenshot(40 * 108, nullptr), 1);
  formats::PcxPicture shot = formats::ReadPcx(formats::ReadBinaryFile(Root() / "PCX1.pcx"), "PCX1.pcx");
  ASSERT_EQ(shot.image.width, 320);
  ASSERT_EQ(shot.image.height, 200);
  // Shot rows 0..159 are picture rows 40..199 and shot rows 160..199 are picture rows 0..39; e.g.
  // shot row 160 is picture row 0.
  EXPECT_EQ(shot.image.At(0, 0), image.At(0, 40));
  EXPECT_EQ(shot.image.At(319, 159), image.At(319, 199));
  EXPECT_EQ(shot.image.At(5, 160), image.At(5, 0));
  EXPECT_EQ(shot.image.At(318, 199), image.At(318, 39));
  // The saved palette equals the one the picture loaded.
  EXPECT_EQ(shot.palette, palette);
}

TEST_F(PicturesTest, PcPicturesIntoABuffer) {
  formats::Image small = SheetImage(320, 200, 2), large = SheetImage(640, 480, 3);
  Put("S.PC", formats::WritePcPicture(small, TestPalette(6)));
  Put("L.PC", formats::WritePcPicture(large, TestPalette(7)));
  // One buffer of kPc640Pixels takes both the small and the large picture.
  std::uint8_t* buffer = Mega2Alloc(kPc640Pixels);
  LoadPc320("S.PC", buffer);
  // LoadPc320 copies the 320 × 200 pixels in row order and sets MasterPalette.
  EXPECT_EQ(std::memcmp(buffer, small.pixels.data(), kPc320Pixels), 0);
  EXPECT_EQ(std::memcmp(MasterPalette, TestPalette(6).data(), 768), 0);
  LoadPc640("L.PC", buffer);
  EXPECT_EQ(std::memcmp(buffer, large.pixels.data(), kPc640Pixels), 0);
  std::uint8_t* small_block = MegaAlloc(kPc320Pixels);
  // A block of kPc320Pixels cannot take 640 × 480 = 307,200 bytes; the stop reports the 64,000
  // left.
  std::string text = ExpectStop([&] { LoadPc640("L.PC", small_block); });
  EXPECT_NE(text.find("No room for L.PC: 307200 bytes into a block with 64000 bytes left"), std::string::npos) << text;
}

TEST_F(PicturesTest, ShortPcPictureStops) {
  formats::Bytes bytes = formats::WritePcPicture(SheetImage(320, 200), TestPalette(1));
  // The file ends one byte short of palette plus pixels.
  bytes.resize(bytes.size() - 1);
  Put("WAIT.PC", bytes);
  std::string text = ExpectStop([] { LoadPcModeX("WAIT.PC"); });
  // 64,768 is 768 palette bytes plus 64,000 pixels.
  EXPECT_NE(text.find("File too short: WAIT.PC ends at byte 64767; the palette and the pixels "
                      "need 64768 bytes"),
            std::string::npos)
      << text;
}

TEST_F(PicturesTest, UnusedPcxBufferReadersFindThePaletteBehindTheMarker) {
  formats::Image image = SheetImage(320, 200, 8);
  Put("P.PCX", formats::WritePcx(image, TestPalette(4)));
  std::uint8_t* buffer = MegaAlloc(kPc320Pixels);
  // LoadPcx320 decodes the pixels into the buffer and puts the palette into AltPalette.
  LoadPcx320("P.PCX", buffer);
  EXPECT_EQ(std::memcmp(buffer, image.pixels.data(), kPc320Pixels), 0);
  EXPECT_EQ(std::memcmp(AltPalette, TestPalette(4).data(), 768), 0);
}

}  // namespace
