/*
 * Checks the picture formats the generator writes: PCX files, PC pictures that are a palette
 * followed by raw pixels, block maps with a big-endian header, and two planar bitmap layouts. Each
 * test builds an image in memory, encodes it, checks chosen bytes against the expected layout and
 * decodes it back. Damaged or mis-sized input must then make the readers throw FormatError, and
 * values a writer cannot store must make it throw invalid_argument.
 */
#include <gtest/gtest.h>

#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/pc_picture.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_bitmap.h"

namespace {

using formats::Bytes;
using formats::Image;

// (i * 7) % 64 keeps every entry in the six-bit range 0 to 63 that PaletteBytes accepts (64 throws
// at 372); entry 10 gets 70 % 64 = 6.
formats::Palette TestPalette() {
  formats::Palette p{};
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>((i * 7) % 64);
  return p;
}

// In PCX run-length coding a byte of C0h or above announces a run count, so such pixel values
// cannot be written bare. Runs hold at most 63, which rows 0 and 5 exercise.
TEST(Pcx, RoundTripWithLongRunsAndHighBytes) {
  Image img(320, 6);
  for (int x = 0; x < 320; ++x) {
    img.At(x, 0) = 0xC5;                          // a run far longer than 63 of a high byte
    // Row 1 holds x as a byte, so 0 to 255 once each, then 256 to 319 wrap to 0 to 63.
    img.At(x, 1) = static_cast<std::uint8_t>(x);  // every value once, C0h..FFh included
    img.At(x, 2) = static_cast<std::uint8_t>(x < 100 ? 3 : 0xFF);
    img.At(x, 3) = static_cast<std::uint8_t>(0xC0 + x % 2);  // alternating high bytes
    img.At(x, 4) = 0;
    img.At(x, 5) = static_cast<std::uint8_t>(x / 64);  // runs of exactly 64
  }
  const Bytes file = formats::WritePcx(img, TestPalette());
  const formats::PcxPicture back = formats::ReadPcx(file, "test.pcx");
  EXPECT_EQ(back.image, img);
  EXPECT_EQ(back.palette, TestPalette());
}

TEST(Pcx, EncodingRules) {
  Image img(70, 1, 0x41);
  img.At(69, 0) = 0xC3;
  const Bytes px = formats::PcxEncodePixels(img);
  // 69 pixels: a run of 63 and a run of 6, then the high byte as a run of one.
  const Bytes expected = {0xFF, 0x41, 0xC6, 0x41, 0xC1, 0xC3};
  EXPECT_EQ(px, expected);

  // Little-endian fields: xmax 319 and ymax 199 are the inclusive last coordinates, byte 3 is 8
  // bits per pixel, byte 65 one plane, and bytes 66 and 67 hold 320 bytes per line.
  const Bytes header = formats::PcxHeader(320, 200);
  ASSERT_EQ(header.size(), 128u);
  EXPECT_EQ(header[0], 0x0A);
  EXPECT_EQ(header[3], 8);
  EXPECT_EQ(header[8] | (header[9] << 8), 319);
  EXPECT_EQ(header[10] | (header[11] << 8), 199);
  EXPECT_EQ(header[65], 1);
  EXPECT_EQ(header[66] | (header[67] << 8), 320);
}

TEST(Pcx, ReaderSkipsRunsOfCountZeroAndReportsDamage) {
  Bytes file = formats::PcxHeader(4, 1);
  // C0h carries a count of zero, so its byte 33h adds no pixel; C4h then gives four pixels of 7,
  // which fills the 4 by 1 image.
  for (std::uint8_t b : {0xC0, 0x33, 0xC4, 0x07}) file.push_back(b);  // count 0, then 4 pixels of 7
  // 12 is the marker byte that must precede the 768 palette bytes.
  file.push_back(12);
  file.resize(file.size() + 768, 8);
  const formats::PcxPicture pic = formats::ReadPcx(file, "zero.pcx");
  EXPECT_EQ(pic.image, Image(4, 1, 7));
  // Each palette byte in the file is 8 and reads back as 2, so the reader divides by four.
  EXPECT_EQ(pic.palette[0], 2);

  Bytes no_marker = formats::WritePcx(Image(8, 2, 1), TestPalette());
  // size - 769 is the marker's position, just before the 768 palette bytes; any other value must
  // be refused.
  no_marker[no_marker.size() - 769] = 11;
  EXPECT_THROW(formats::ReadPcx(no_marker, "a.pcx"), formats::FormatError);
  Bytes short_file = formats::WritePcx(Image(8, 2, 1), TestPalette());
  // 130 bytes is the 128-byte header plus two bytes, far short of pixels and palette.
  short_file.resize(130);
  EXPECT_THROW(formats::ReadPcx(short_file, "a.pcx"), formats::FormatError);
  // 100 bytes cannot even hold a header.
  EXPECT_THROW(formats::ReadPcx(Bytes(100, 0), "a.pcx"), formats::FormatError);
}

TEST(PcPicture, PaletteThenPixels) {
  Image img(320, 200);
  for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 31);
  const Bytes file = formats::WritePcPicture(img, TestPalette());
  // 768 palette bytes plus 320 x 200 = 64000 pixels gives 64768.
  ASSERT_EQ(file.size(), 64768u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 768), formats::PaletteBytes(TestPalette()));
  const formats::PcPicture back = formats::ReadPcPicture(file, 320, 200, "WAIT.PC");
  EXPECT_EQ(back.image, img);
  // The same file read as 640 by 480 has the wrong size and must be refused.
  EXPECT_THROW(formats::ReadPcPicture(file, 640, 480, "WAIT.PC"), formats::FormatError);
  formats::Palette bad = TestPalette();
  bad[5] = 64;
  EXPECT_THROW(formats::PaletteBytes(bad), std::invalid_argument);
}

TEST(BlockMap, HeaderIsBigEndianAndPlanesFollow) {
  formats::BlockMap map;
  map.width = 300;
  map.height = 20;
  map.sheets.assign(6000, 1);
  map.tiles.assign(6000, 2);
  map.sheets[0] = 255;
  map.tiles[5999] = 239;
  const Bytes file = formats::WriteBlockMap(map);
  // Four header bytes, then one byte per cell for the sheets plane and again for the tiles plane:
  // 4 + 2 x 6000.
  ASSERT_EQ(file.size(), 4u + 12000u);
  // Width 300 is 0x012C and height 20 is 0x0014, written high byte first.
  EXPECT_EQ(file[0], 0x01);
  EXPECT_EQ(file[1], 0x2C);
  EXPECT_EQ(file[2], 0x00);
  EXPECT_EQ(file[3], 0x14);
  EXPECT_EQ(file[4], 255);
  // The tiles plane starts after all 6000 sheet bytes, so its first byte, 2, sits at 4 + 6000.
  EXPECT_EQ(file[4 + 6000], 2);
  const formats::BlockMap back = formats::ReadBlockMap(file, "Level4.inc");
  EXPECT_EQ(back.width, 300);
  EXPECT_EQ(back.height, 20);
  EXPECT_EQ(back.sheets, map.sheets);
  EXPECT_EQ(back.tiles, map.tiles);

  // A file one byte short, and planes of unequal length on the writing side, are both refused.
  Bytes cut = file;
  cut.pop_back();
  EXPECT_THROW(formats::ReadBlockMap(cut, "Level4.inc"), formats::FormatError);
  map.tiles.pop_back();
  EXPECT_THROW(formats::WriteBlockMap(map), std::invalid_argument);
}

TEST(PlanarBitmap, StatusBarSheetLayout) {
  Image bar(320, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 320; ++x) bar.At(x, y) = static_cast<std::uint8_t>(x * 3 + y * 7);
  const Bytes sheet = formats::EncodePlanarBitmap(bar);
  // Four planes of 80 x 40 = 3200 bytes each. Pixel (5, 0) lies in plane 1 at 3200 + 0 + 1 = 3201.
  ASSERT_EQ(sheet.size(), 12800u);
  // Pixel (x, y) lies in plane x & 3 at q x 3200 + y x 80 + x / 4.
  for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {319, 39}, {122, 17}})
    EXPECT_EQ(sheet[(x & 3) * 3200 + y * 80 + x / 4], bar.At(x, y));
  EXPECT_EQ(formats::DecodePlanarBitmap(sheet, 320, 40, "leiste"), bar);
}

TEST(PlanarBitmap, TileSheetGroupsAreTransposed) {
  Image pic(320, 200);
  for (std::size_t i = 0; i < pic.pixels.size(); ++i) pic.pixels[i] = static_cast<std::uint8_t>(i % 251);
  const Bytes sheet = formats::EncodeTileSheet(pic);
  // The tile sheet has the same size as the picture; only the byte order within each 16-pixel
  // group changes.
  ASSERT_EQ(sheet.size(), 64000u);
  // Pixel (x, y) with x mod 16 = 4p + i lies at y x 320 + (x div 16) x 16 + 4i + p.
  for (int y : {0, 77, 199})
    for (int x : {0, 5, 16, 31, 318}) {
      // i is x mod 4, the same as (x mod 16) mod 4. For x = 318: x mod 16 = 14 gives p = 3 and i =
      // 2, so the byte lies at 19 x 16 + 8 + 3 = 315 on its row.
      const int p = (x % 16) / 4, i = x % 4;
      EXPECT_EQ(sheet[y * 320 + (x / 16) * 16 + 4 * i + p], pic.At(x, y)) << x << "," << y;
    }
  EXPECT_EQ(formats::DecodeTileSheet(sheet, "pics.fil"), pic);
}

}  // namespace
