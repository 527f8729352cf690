/*
 * Checks the VESA sprite codec. Skips stored in the data are converted into screen distances, with
 * one formula for a sprite's first run and another for later runs. The tests also round-trip
 * shapes, including runs far apart and wide rows, check how a 256-pixel run is written, and expect
 * refusals for images the format cannot reach and for damaged data.
 */
#include "tools/mkdata/formats/vesa_sprite.h"

#include <gtest/gtest.h>

namespace {

using formats::Bytes;
using formats::Image;

TEST(VesaSprite, SkipConversionToTheScreenLayout) {
  struct Case {
    unsigned skip, first, later;
  };
  const Case cases[] = {
      {0, 0, 0}, {384, 384, 384}, {385, 1, 1}, {1023, 639, 639}, {1024, 640, 256}, {1500, 1116, 732}, {2048, 1280, 896},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formats::VesaFirstSkipDistance(c.skip), c.first) << c.skip;
    EXPECT_EQ(formats::VesaLaterSkipDistance(c.skip), c.later) << c.skip;
  }
}

TEST(VesaSprite, RoundTrip) {
  struct Case {
    const char* name;
    Image image;
  };
  std::vector<Case> cases;
  Image shape(60, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if ((x - 30) * (x - 30) + (y - 20) * (y - 20) < 300 && (x + y) % 7 != 0)
        shape.At(x, y) = static_cast<std::uint8_t>(1 + x + y);
  cases.push_back({"ring with holes", shape});
  // Rows 600 pixels wide cannot fit into one run.
  cases.push_back({"wide rows need several runs", Image(600, 3, 9)});
  Image far(640, 50);
  far.At(500, 0) = 1;   // first pixel beyond 384 on the first line
  far.At(2, 1) = 2;     // next line, left of the previous run
  far.At(639, 40) = 3;  // many lines further on
  cases.push_back({"far apart", far});
  Image low(20, 64);
  low.At(7, 63) = 4;  // the lowest first pixel one skip can reach
  cases.push_back({"first pixel on line 63", low});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes data = formats::EncodeVesaSprite(c.image);
    EXPECT_EQ(formats::DecodeVesaSprite(data, c.image.width, c.image.height, c.name), c.image);
  }
}

TEST(VesaSprite, LengthZeroMeans256) {
  const Bytes data = formats::EncodeVesaSprite(Image(256, 1, 5));
  // One row of 256 pixels makes a single run, and its length byte at offset 4 holds 0.
  ASSERT_EQ(data.size(), 2u + 3u + 256u);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[4], 0);
}

TEST(VesaSprite, RefusesWhatOneSkipCannotReachAndReportsDamage) {
  Image too_low(20, 70);
  too_low.At(0, 65) = 1;
  EXPECT_THROW(formats::EncodeVesaSprite(too_low), std::invalid_argument);
  EXPECT_THROW(formats::EncodeVesaSprite(Image(641, 1, 1)), std::invalid_argument);

  Bytes data = formats::EncodeVesaSprite(Image(10, 10, 3));
  data.resize(data.size() - 1);
  EXPECT_THROW(formats::DecodeVesaSprite(data, 10, 10, "ZEICHEN.DTA"), formats::FormatError);
  // Data cut by one byte, and data decoded one column narrower than it was written, are both
  // refused.
  EXPECT_THROW(formats::DecodeVesaSprite(formats::EncodeVesaSprite(Image(10, 10, 3)), 9, 10, "narrow"),
               formats::FormatError);
}

}  // namespace
