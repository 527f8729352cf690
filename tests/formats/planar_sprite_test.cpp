/*
 * Checks the planar sprite codec. A sprite's pixels are split into four planes by x mod 4. After a
 * header of four little-endian 16-bit run counts, each plane is stored as runs, and each run is a
 * skip byte, a count byte and that many pixels. The tests round-trip the images from
 * RoundTripCases in the default layout and in kLogoLayout, and check exact bytes for counts, empty
 * runs and their order. They also cover padding to a fixed size, logo frames that draw only
 * changed pixels, and the errors for damaged data and for images too wide for a layout.
 */
#include "tools/mkdata/formats/planar_sprite.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using formats::Bytes;
using formats::Image;

// A deterministic pattern with transparent holes, gaps and long runs.
Image Pattern(int width, int height, int seed, int holes_every) {
  Image img(width, height);
  // The seed is mixed into the starting state, and each pixel then advances that state by one
  // multiply-add with unsigned wrap-around, so the same arguments always give the same image.
  std::uint32_t s = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
  for (auto& p : img.pixels) {
    s = s * 1103515245u + 12345u;
    const int v = static_cast<int>((s >> 16) % 256);
    // v | 1 makes every drawn pixel odd and so never 0. Colour 0, the transparent value, appears
    // only where v is a multiple of holes_every, and never when holes_every is 0.
    p = static_cast<std::uint8_t>(holes_every > 0 && v % holes_every == 0 ? 0 : (v | 1));
  }
  return img;
}

// A named image for the round-trip tests; the name is used both as the trace and as the sprite
// name given to the decoder.
struct RoundTripCase {
  const char* name;
  Image image;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  // An all-zero image has nothing to draw in any plane.
  cases.push_back({"empty", Image(16, 16)});
  cases.push_back({"solid 40x35", Image(40, 35, 77)});
  cases.push_back({"sparse 32x32", Pattern(32, 32, 1, 2)});
  cases.push_back({"dense 13x7 odd width", Pattern(13, 7, 2, 5)});
  cases.push_back({"full line width 432", Pattern(432, 3, 3, 7)});
  Image tall(16, 60);  // rows far apart need chains of empty runs
  tall.At(3, 0) = 9;
  tall.At(3, 5) = 10;
  tall.At(15, 59) = 11;
  cases.push_back({"tall with long gaps", tall});
  Image gaps(432, 2);  // distances of 41..48 bytes cannot be one skip
  // Row 0 gets pixels at plane-0 bytes 0, 45 and 90; row 1 gets pixels at x = 6, 182 and 358, all
  // in plane 2.
  for (int j = 0; j < 108; j += 45) gaps.At(4 * j, 0) = 200;
  for (int j = 1; j < 108; j += 44) gaps.At(4 * j + 2, 1) = 201;
  cases.push_back({"gaps of 41 to 48 bytes", gaps});
  Image longrun(432, 1, 5);  // one plane row of 108 pixels
  cases.push_back({"plane rows of 108 pixels", longrun});
  return cases;
}

// Decoding with the image's own size must give back every pixel, with colour 0 staying
// transparent.
TEST(PlanarSprite, RoundTripKeepsEveryPixelAndTransparency) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const Bytes data = formats::EncodePlanarSprite(c.image);
    EXPECT_EQ(formats::DecodePlanarSprite(data, c.image.width, c.image.height, c.name), c.image);
  }
}

TEST(PlanarSprite, LogoLayoutRoundTripWithExactSkips) {
  for (const RoundTripCase& c : RoundTripCases()) {
    // kLogoLayout refuses images wider than 320 (see 595), so wider cases are left out.
    if (c.image.width > 320) continue;
    SCOPED_TRACE(c.name);
    const Bytes data = formats::EncodePlanarSprite(c.image, formats::kLogoLayout);
    EXPECT_EQ(formats::DecodePlanarSprite(data, c.image.width, c.image.height, c.name, formats::kLogoLayout), c.image);
  }
}

TEST(PlanarSprite, LayoutOfCountsAndRuns) {
  // Columns 0 and 4 are plane 0 (drawn first); column 3 is plane 3 (drawn last).
  Image img(5, 2);
  img.At(0, 0) = 1;
  img.At(4, 0) = 2;
  img.At(3, 1) = 3;
  const Bytes expected = {
      1,   0,        // count[0]: plane drawn fourth
      1,   0,        // count[1]
      1,   0,        // count[2]
      1,   0,        // count[3]: plane drawn first
      0,   2, 1, 2,  // plane 0: skip 0, two pixels
      0,   0,        // plane 1: empty run
      0,   0,        // plane 2: empty run
      100, 1, 3,     // plane 3: 108 bytes on (one line), written as 100
  };
  // Planes 1 and 2 draw nothing yet still hold one empty run, so each count in the header is at
  // least 1.
  EXPECT_EQ(formats::EncodePlanarSprite(img), expected);
}

TEST(PlanarSprite, DistancesThatOneSkipCannotSayGetAnEmptyRun) {
  Image img(432, 1);
  img.At(0, 0) = 7;       // plane 0, byte 0
  // The first run ends at byte 1, so the next pixel lies 45 bytes further on.
  img.At(4 * 46, 0) = 8;  // plane 0, byte 46: 45 bytes after the first run
  const Bytes data = formats::EncodePlanarSprite(img);
  const formats::PlanarSpriteData parsed = formats::ParsePlanarSprite(data, "gap");
  ASSERT_EQ(parsed.planes[0].size(), 3u);
  // 45 bytes are said as an empty run skipping 40 and then a run skipping 5; position confirms the
  // run lands on byte 46.
  EXPECT_EQ(parsed.planes[0][1].skip, 40);
  EXPECT_TRUE(parsed.planes[0][1].pixels.empty());
  EXPECT_EQ(parsed.planes[0][2].skip, 5);
  EXPECT_EQ(parsed.planes[0][2].position, 46u);
}

TEST(PlanarSprite, CountOrderFollowsDrawingOrder) {
  Image img(8, 3);
  img.At(0, 0) = img.At(0, 2) = 1;                 // plane 0: two runs
  img.At(3, 0) = img.At(3, 1) = img.At(3, 2) = 2;  // plane 3: three runs
  const Bytes data = formats::EncodePlanarSprite(img);
  // Counts are little-endian: plane 3's three runs come first at bytes 0 and 1, and plane 0's two
  // runs come last at bytes 6 and 7.
  EXPECT_EQ(data[0] | (data[1] << 8), 3);  // plane drawn fourth
  EXPECT_EQ(data[6] | (data[7] << 8), 2);  // plane drawn first
}

TEST(PlanarSprite, PaddingReachesTheSizeAndDrawsNothing) {
  const Image img = Pattern(16, 16, 4, 3);
  Bytes data = formats::EncodePlanarSprite(img);
  // Padding 40 bytes must keep every pixel, and bytes_used must count the padding too.
  const std::size_t target = data.size() + 40;
  formats::PadPlanarSprite(data, target);
  ASSERT_EQ(data.size(), target);
  EXPECT_EQ(formats::ParsePlanarSprite(data, "padded").bytes_used, target);
  EXPECT_EQ(formats::DecodePlanarSprite(data, 16, 16, "padded"), img);

  Bytes odd = formats::EncodePlanarSprite(img);
  // Padding by an odd 3 bytes, or to a size below the current one, is refused.
  EXPECT_THROW(formats::PadPlanarSprite(odd, odd.size() + 3), std::invalid_argument);
  EXPECT_THROW(formats::PadPlanarSprite(odd, odd.size() - 1), std::invalid_argument);
}

TEST(PlanarSprite, LogoFrameDrawsOnlyChangedPixelsIncludingColourZero) {
  // With holes_every 0 no pixel of before is 0, so setting pixels to 0 really changes them. XOR
  // with 0x55 always changes the last pixel as well.
  Image before = Pattern(320, 20, 5, 0);
  Image after = before;
  for (int x = 10; x < 300; x += 7) after.At(x, 3) = 0;
  after.At(319, 19) = static_cast<std::uint8_t>(before.At(319, 19) ^ 0x55);
  const Bytes frame = formats::EncodeLogoFrame(before, after);
  const formats::PlanarSpriteData parsed = formats::ParsePlanarSprite(frame, "frame", formats::kLogoLayout);
  Image screen = before;
  // Rendering the frame onto the old picture must give the new one, so in this layout colour 0 is
  // drawn and does not count as transparent.
  formats::RenderPlanarSprite(parsed, screen, "frame", formats::kLogoLayout);
  EXPECT_EQ(screen, after);
}

TEST(PlanarSprite, MalformedDataIsReportedWithItsName) {
  struct Case {
    const char* what;
    Bytes data;
  };
  const Case cases[] = {
      {"short header", {1, 0, 1, 0}},
      {"zero count", {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"run cut off", {1, 0, 1, 0, 1, 0, 1, 0, 0, 5, 1, 2}},
      {"missing runs", {1, 0, 1, 0, 1, 0, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      formats::ParsePlanarSprite(c.data, "HERO.dta");
      ADD_FAILURE() << "no error";
    } catch (const formats::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find("HERO.dta"), std::string::npos) << e.what();
    }
  }
  // A run that lands outside the declared image.
  const Bytes wide = formats::EncodePlanarSprite(Image(16, 4, 3));
  // A solid 16-wide sprite decoded as 8 wide has runs past the right edge.
  EXPECT_THROW(formats::DecodePlanarSprite(wide, 8, 4, "wide"), formats::FormatError);
  Bytes trailing = wide;
  trailing.push_back(0);
  // Even one byte after the last run makes the decoder refuse the data.
  EXPECT_THROW(formats::DecodePlanarSprite(trailing, 16, 4, "trailing"), formats::FormatError);
}

TEST(PlanarSprite, RefusesImagesTheLayoutCannotHold) {
  // The default layout holds lines of at most 432 pixels and the logo layout at most 320.
  EXPECT_THROW(formats::EncodePlanarSprite(Image(433, 1, 1)), std::invalid_argument);
  EXPECT_THROW(formats::EncodePlanarSprite(Image(321, 1, 1), formats::kLogoLayout), std::invalid_argument);
}

}  // namespace
