// Planar sprite drawers, the window clipping of sprite rows and the sprite
// blitters, checked in video memory. Images come from the format library's
// encoder (real .dta layout) or are written byte by byte where a test needs
// one particular run.
#include <gtest/gtest.h>

#include <functional>

#include "draw_fixture.h"
#include "machine/vga.h"
#include "platform/modex.h"
#include "platform/sprite_draw.h"

using namespace drawtest;

namespace {

// Every test starts from this fill, so a byte still equal to it was not written by the drawer.
constexpr std::uint8_t kSentinel = 0xFF;  // PatternImage colours stay below it

// A hand-made image: per plane in drawing order, runs of (skip, pixels).
struct Run {
  // Bytes to move on before this run's pixels; stored in one byte.
  int skip;
  // The run's pixels; their count is also stored in one byte.
  std::vector<std::uint8_t> pixels;
};
// Builds the byte layout: four little-endian 16-bit run counts from plane 3 down to plane 0, then
// each plane's runs in order as skip byte, count byte and pixels; one one-pixel run per plane
// makes 8 + 4 × 3 = 20 bytes.
formats::Bytes Handmade(const std::array<std::vector<Run>, 4>& planes) {
  formats::Bytes out;
  for (int i = 3; i >= 0; --i) formats::PutLe16(out, unsigned(planes[i].size()));
  for (const auto& plane : planes)
    for (const Run& run : plane) {
      out.push_back(std::uint8_t(run.skip));
      out.push_back(std::uint8_t(run.pixels.size()));
      out.insert(out.end(), run.pixels.begin(), run.pixels.end());
    }
  return out;
}

// Uses the format library's encoder, so images have the real layout.
formats::Bytes Encode(const formats::Image& image) { return formats::EncodePlanarSprite(image); }

struct SpriteTest : DrawTest {
  // Every plane byte from 0 to 0xFFFF is set to kSentinel before each test.
  void SetUp() override {
    DrawTest::SetUp();
    FillPlanes(kSentinel, 0, 0xFFFF);
  }
  // Sets the graphics controller mode register to a value the drawers change.
  static void PlainGcMode() {
    // Index 5 of the graphics controller is the mode register; clearing it lets a drawer's write
    // of 0x40 be seen.
    vpc::outp(0x3CE, 5);
    vpc::outp(0x3CF, 0x00);
  }
};

// Per image row: 'X' when every pixel of the row is on screen as drawn, '.'
// when none of it was touched, '?' otherwise.
std::string RowMap(const formats::Image& image, int offset, int plane) {
  std::string map;
  for (int y = 0; y < image.height; ++y) {
    int drawn = 0, untouched = 0;
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t v = PixelAt(std::int64_t(offset) + 108 * y, plane + x);
      drawn += v == image.At(x, y);
      untouched += v == kSentinel;
    }
    // A row counts as drawn only when every pixel matches; since PatternImage colours stay below
    // kSentinel, a drawn pixel never looks untouched.
    map += drawn == image.width ? 'X' : untouched == image.width ? '.' : '?';
  }
  return map;
}

std::string Rows(int first, int last, int height) {
  // Rows(2, 4, 5) is "..XXX"; a first above last, as in Rows(1, 0, n), gives only dots, meaning
  // nothing drawn.
  std::string s(height, '.');
  for (int r = first; r <= last; ++r) s[r] = 'X';
  return s;
}

TEST_F(SpriteTest, EncodedImageLandsPixelForPixelAtEveryStartPlane) {
  formats::Image image = PatternImage(16, 16, 3, /*holes=*/true);
  formats::Bytes bytes = Encode(image);
  // All four start planes are tried, each on a fresh fill, so a wrong plane rotation shows up.
  for (int p = 0; p < 4; ++p) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    const int d = 108 * 50 + 20;
    DrawPlanarSprite(AsSprite(bytes), d, p);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Zero pixels are transparent and leave the sentinel.
        std::uint8_t want = image.At(x, y) ? image.At(x, y) : kSentinel;
        ASSERT_EQ(PixelAt(d + 108 * y, p + x), want) << "plane " << p << " pixel " << x << "," << y;
      }
  }
}

TEST_F(SpriteTest, StartPlaneTwoDrawsPlanesTwoAndThreeThenZeroAndOneOneByteOn) {
  // Plane images 0..3 carry the single pixels 10..13.
  auto bytes = Handmade({{{{0, {10}}}, {{0, {11}}}, {{0, {12}}}, {{0, {13}}}}});
  const int d = 5000;
  // From start plane 2 the first two images land in planes 2 and 3 at d; the rotation then wraps
  // to planes 0 and 1 one byte on, at d + 1.
  DrawPlanarSprite(AsSprite(bytes), d, 2);
  EXPECT_EQ(vpc::VgaPlaneByte(2, d), 10);
  EXPECT_EQ(vpc::VgaPlaneByte(3, d), 11);
  EXPECT_EQ(vpc::VgaPlaneByte(0, d + 1), 12);
  EXPECT_EQ(vpc::VgaPlaneByte(1, d + 1), 13);
  EXPECT_EQ(vpc::VgaPlaneByte(0, d), kSentinel);
  EXPECT_EQ(vpc::VgaPlaneByte(1, d), kSentinel);
  EXPECT_EQ(vpc::VgaPlaneByte(2, d + 1), kSentinel);
}

TEST_F(SpriteTest, SkipsAbove40MoveEightBytesFurtherOnce) {
  struct Case {
    int skip, distance;  // from the previous run's end to the next run's start
  };
  // Skips up to 40 move by the skip itself; above 40 eight more bytes are added once, e.g. 41
  // moves 49 and 255 moves 263.
  const Case cases[] = {{0, 0}, {1, 1}, {40, 40}, {41, 49}, {104, 112}, {240, 248}, {255, 263}};
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    // Plane 0 gets pixels 1 and 2 at d and d + 1, then a one-pixel run after the skip, so pixel 3
    // lands at d + 2 + distance.
    auto bytes = Handmade({{{{0, {1, 2}}, {c.skip, {3}}}, {{0, {}}}, {{0, {}}}, {{0, {}}}}});
    const int d = 1000;
    DrawPlanarSprite(AsSprite(bytes), d, 0);
    EXPECT_EQ(vpc::VgaPlaneByte(0, d + 2 + c.distance), 3) << "skip " << c.skip;
    // The byte before the moved pixel must stay untouched, so a skip writes nothing.
    if (c.distance > 0) {
      EXPECT_EQ(vpc::VgaPlaneByte(0, d + 2 + c.distance - 1), kSentinel) << c.skip;
    }
  }
}

TEST_F(SpriteTest, EmptyRunsDrawNothing) {
  // Every plane has a single run with no pixels.
  auto bytes = Handmade({{{{0, {}}}, {{0, {}}}, {{0, {}}}, {{0, {}}}}});
  DrawPlanarSprite(AsSprite(bytes), 5000, 1);
  for (int plane = 0; plane < 4; ++plane)
    for (std::uint32_t o = 0; o <= 0xFFFF; ++o) ASSERT_EQ(vpc::VgaPlaneByte(plane, o), kSentinel) << plane << ":" << o;
}

TEST_F(SpriteTest, DrawerGuardsOnTheDestination) {
  using Drawer = std::function<void(PlanarSprite, int)>;
  const Drawer whole = [](PlanarSprite s, int d) { DrawPlanarSprite(s, d, 0); };
  const Drawer top = [](PlanarSprite s, int d) { DrawPlanarSpriteClipTop(s, d, 0, d - 1); };
  const Drawer bottom = [](PlanarSprite s, int d) { DrawPlanarSpriteClipBottom(s, d, 0, d); };
  const Drawer band = [](PlanarSprite s, int d) { DrawPlanarSpriteClipBand(s, d, 0, d - 1, d); };
  // With a single pixel and gap 5 the first pixel left out would be the sixth, so the pixel at d
  // is drawn.
  const Drawer sparse = [](PlanarSprite s, int d) { DrawPlanarSpriteSparse(s, d, 0, 5); };
  struct Case {
    const char* name;
    const Drawer* drawer;
    int d;
    bool draws;
  };
  // Each drawer draws only for destinations in its range: the plain drawer from 81 to 65,535, the
  // clipped and sparse drawers from 513, none at 65,536 or below zero; clip values d − 1 and d
  // keep the one pixel at d inside its window.
  const Case cases[] = {
      {"whole", &whole, 80, false},    {"whole", &whole, 81, true},    {"whole", &whole, 65535, true},
      {"whole", &whole, 65536, false}, {"whole", &whole, -5, false},   {"top", &top, 512, false},
      {"top", &top, 513, true},        {"top", &top, 65535, true},     {"top", &top, 65536, false},
      {"bottom", &bottom, 512, false}, {"bottom", &bottom, 513, true}, {"bottom", &bottom, 65535, true},
      {"band", &band, 512, false},     {"band", &band, 513, true},     {"band", &band, 65536, false},
      {"sparse", &sparse, 512, false}, {"sparse", &sparse, 513, true}, {"sparse", &sparse, 65536, false},
  };
  auto bytes = Handmade({{{{0, {7}}}, {{0, {}}}, {{0, {}}}, {{0, {}}}}});
  for (const Case& c : cases) {
    // The mode register is cleared every case, because a drawer that draws leaves 0x40 there.
    PlainGcMode();
    FillPlanes(kSentinel, 0, 0xFFFF, 1);
    (*c.drawer)(AsSprite(bytes), c.d);
    // Only offsets inside 0..0xFFFF are read back from video memory.
    bool drawn = c.d >= 0 && c.d <= 0xFFFF && vpc::VgaPlaneByte(0, std::uint32_t(c.d)) == 7;
    EXPECT_EQ(drawn, c.draws) << c.name << " at " << c.d;
    // The mode register reads 0x40 after a draw and stays 0 when the guard refuses.
    EXPECT_EQ(vpc::VgaGraphics(5), c.draws ? 0x40 : 0x00) << c.name << " at " << c.d;
  }
}

TEST_F(SpriteTest, BottomClipWithoutUpperGuardDropsWhatLiesBeyondTheWindow) {
  auto bytes = Encode(PatternImage(16, 16, 1));
  std::uint8_t mono_before = vpc::PeekByte(0xB000, 10);
  // Offset 70,000 with the bottom clip at 90,000 lies past the 64 KiB plane range.
  DrawPlanarSpriteClipBottom(AsSprite(bytes), 70000, 0, 90000);
  DrawPlanarSprite(AsSprite(bytes), 65535 - 108 * 3, 2);
  // Monochrome text memory at segment 0xB000 keeps its byte, and the later plain draw near the end
  // of the plane range still writes.
  EXPECT_EQ(vpc::PeekByte(0xB000, 10), mono_before);
  EXPECT_NE(vpc::VgaPlaneByte(2, 65535 - 108 * 3), kSentinel);
}

TEST_F(SpriteTest, ImagesThatEndEarlyDrawOnlyTheirWholeRuns) {
  formats::Image image = PatternImage(16, 16, 9);
  formats::Bytes full = Encode(image);
  struct Case {
    std::size_t length;
    const char* rows_of_first_plane;
  };
  // Every plane row of an opaque 16-wide image is one run of 4 pixels (6 bytes).
  const Case cases[] = {{0, "................"},
                        {7, "................"},
                        {8, "................"},
                        {8 + 6 * 3, "XXX............."},
                        {8 + 6 * 3 + 5, "XXX............."},
                        {8 + 6 * 16, "XXXXXXXXXXXXXXXX"}};
  // The header takes 8 bytes, so lengths 0, 7 and 8 draw nothing; 8 + 18 holds three whole rows,
  // and 5 bytes more are only part of the fourth run, which is not drawn.
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    // Keeps the first length bytes, so the drawer sees a shorter image.
    formats::Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(c.length));
    const int d = 108 * 20 + 10;
    DrawPlanarSprite(PlanarSprite(cut.data(), cut.size()), d, 0);
    std::string rows;
    // Column 0 of each row lies in plane 0 when drawing starts at plane 0.
    for (int y = 0; y < 16; ++y) rows += vpc::VgaPlaneByte(0, d + 108 * y) == image.At(0, y) ? 'X' : '.';
    EXPECT_EQ(rows, c.rows_of_first_plane) << "length " << c.length;
    // Even the longest cut ends with plane 0's last run, so plane 1 is never reached.
    EXPECT_EQ(vpc::VgaPlaneByte(1, d), kSentinel) << "length " << c.length;
  }
}

TEST_F(SpriteTest, SparseDrawingLeavesOutOnePixelAfterEveryGap) {
  // Two planes of runs, so that the countdown runs on across runs and planes.
  std::vector<std::uint8_t> a(13), b(9), c(17);
  // Distinct nonzero values, so every pixel not left out is drawn.
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::uint8_t(1 + i);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(50 + i);
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = std::uint8_t(100 + i);
  auto bytes = Handmade({{{{0, a}, {3, b}}, {{0, c}}, {{0, {}}}, {{0, {}}}}});
  struct Place {
    int plane;
    int offset;
  };
  const int d = 3000;
  std::vector<Place> stream;
  // The order pixels reach the screen: a from d, b after a's 13 pixels and the skip of 3, then c
  // in plane 1 starting again at d.
  for (std::size_t i = 0; i < a.size(); ++i) stream.push_back({0, d + int(i)});
  for (std::size_t i = 0; i < b.size(); ++i) stream.push_back({0, d + 13 + 3 + int(i)});
  for (std::size_t i = 0; i < c.size(); ++i) stream.push_back({1, d + int(i)});
  // Gap g leaves out every (g + 1)th pixel counted over the whole stream: gap 0 leaves out all,
  // gap 1 every second, gap 2 pixels 2, 5, 8 and so on, gap 10 every eleventh.
  for (int gap : {0, 1, 2, 10}) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    DrawPlanarSpriteSparse(AsSprite(bytes), d, 0, gap);
    for (std::size_t j = 0; j < stream.size(); ++j) {
      // j counts from 0, so j + 1 is the pixel's place in the countdown.
      bool left_out = (j + 1) % std::size_t(gap + 1) == 0;
      bool untouched = vpc::VgaPlaneByte(stream[j].plane, std::uint32_t(stream[j].offset)) == kSentinel;
      EXPECT_EQ(untouched, left_out) << "gap " << gap << " pixel " << j;
    }
  }
}

TEST_F(SpriteTest, ClippedDrawersPickWholeRunsByTheirStart) {
  formats::Image image = PatternImage(16, 16, 5);
  formats::Bytes bytes = Encode(image);
  // Row y's plane-0 run of the opaque 16-wide image starts at d + 108 × y.
  const int d = 108 * 100 + 10;
  struct Case {
    const char* name;
    int kind;  // 0 top, 1 bottom, 2 band
    int clip1, clip2;
    std::string rows;
  };
  // The top clip keeps runs starting after clip1 and the bottom clip runs starting at or before
  // it: a top clip at d drops row 0, a bottom clip at d keeps only row 0; the band needs both and
  // is empty when its first bound exceeds its second.
  const Case cases[] = {
      {"top in row 3", 0, d + 108 * 3 + 50, 0, Rows(4, 15, 16)},
      {"top before row 0", 0, d - 1, 0, Rows(0, 15, 16)},
      {"top at row 0's start", 0, d, 0, Rows(1, 15, 16)},
      {"bottom before row 10", 1, d + 108 * 10 - 47, 0, Rows(0, 9, 16)},
      {"bottom at row 0's start", 1, d, 0, Rows(0, 0, 16)},
      {"bottom before row 0", 1, d - 1, 0, Rows(1, 0, 16)},
      {"band rows 4..9", 2, d + 108 * 3 + 50, d + 108 * 10 - 47, Rows(4, 9, 16)},
      {"band empty", 2, d + 108 * 9, d + 108 * 5, Rows(1, 0, 16)},
  };
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    PlanarSprite s = AsSprite(bytes);
    if (c.kind == 0) DrawPlanarSpriteClipTop(s, d, 0, c.clip1);
    if (c.kind == 1) DrawPlanarSpriteClipBottom(s, d, 0, c.clip1);
    if (c.kind == 2) DrawPlanarSpriteClipBand(s, d, 0, c.clip1, c.clip2);
    // RowMap must show whole rows only, never '?'.
    EXPECT_EQ(RowMap(image, d, 0), c.rows) << c.name;
  }
}

TEST_F(SpriteTest, ClipSpriteRowsAgainstTheWindow) {
  const int T = 10800;  // PageBase + HorByteOffset: line 100
  struct Case {
    const char* name;
    int page_base, byte_offset;
    int offset, rows, page, low, up;
    int result;
  };
  // Each case sets the window and calls with offset, rows, page, L and U; 0 means drawn whole and
  // 9999 nothing visible, positive results occur only with a top cut or a set U, negative only
  // with a bottom cut or a set L. Page 1 cases add 17,604 to the offset. One byte matters: T − 108
  // gives 0, T − 109 gives 1.
  const Case cases[] = {
      {"inside", T, 0, T + 1080, 5, 0, -1, -1, 0},
      {"inside, L 3", T, 0, T + 1080, 5, 0, 3, -1, -2},
      {"inside, U 4", T, 0, T + 1080, 5, 0, -1, 4, 1},
      {"inside, L and U", T, 0, T + 1080, 5, 0, 3, 4, 1},
      {"inside, L = rows", T, 0, T + 1080, 5, 0, 5, -1, 0},
      {"inside on page 1", T, 0, T + 17604 + 1080, 5, 1, 3, -1, -2},
      {"one line above the top", T, 0, T - 108, 5, 0, -1, -1, 0},
      {"a byte higher", T, 0, T - 109, 5, 0, -1, -1, 1},
      {"three lines up", T, 0, T - 324, 5, 0, -1, -1, 2},
      {"three lines up, U 2", T, 0, T - 324, 5, 0, -1, 2, 3},
      {"three lines up, L 1", T, 0, T - 324, 5, 0, 1, -1, 2},
      {"all above", T, 0, T - 1080, 5, 0, -1, -1, 9999},
      {"top on page 1", T, 0, T + 17604 - 324, 5, 1, -1, -1, 2},
      {"page 1, wholly above the page's start", 7668, 0, 17604 - 108 * 72, 32, 1, -1, -1, 9999},
      {"page 1, starting a line before the page", 216, 0, 17604 - 108, 32, 1, -1, -1, 2},
      {"horizontal offset", T - 8, 8, T - 324, 5, 0, -1, -1, 2},
      {"last rows inside", T, 0, T + 108 * 154, 5, 0, -1, -1, 0},
      {"unsigned remainder", T, 0, T + 108 * 155, 5, 0, -1, -1, 0},
      {"two rows below", T, 0, T + 108 * 158, 5, 0, -1, -1, -2},
      {"two rows below, L 1", T, 0, T + 108 * 158, 5, 0, 1, -1, -4},
      {"two rows below, L 4", T, 0, T + 108 * 158, 5, 0, 4, -1, -2},
      {"two rows below, U set", T, 0, T + 108 * 158, 5, 0, -1, 2, -2},
      {"a byte into the third", T, 0, T + 108 * 157 + 1, 5, 0, -1, -1, -2},
      {"all below", T, 0, T + 108 * 161, 5, 0, -1, -1, 9999},
      {"window at the top of memory", 0, 0, 5000, 5, 0, -1, -1, 9999},
      {"extreme U", T, 0, T + 1080, 5, 0, -1, INT32_MIN, INT32_MAX},
      {"extreme L", T, 0, T + 1080, 5, 0, INT32_MIN, -1, INT32_MIN},
  };
  for (const Case& c : cases) {
    PageBase = c.page_base;
    // HorByteOffset adds to the window start just as PageBase does, so T − 8 plus 8 behaves like
    // T.
    HorByteOffset = c.byte_offset;
    EXPECT_EQ(ClipSpriteRows(c.offset, c.rows, c.page, c.low, c.up), c.result) << c.name;
  }
}

// The single-image blitters on a sprite of the class's height.
TEST_F(SpriteTest, SingleImageBlittersCutTopAndBottomRows) {
  using Blit = std::function<void(PlanarSprite, int, int, int)>;  // image, O, L, U
  // Each lambda fixes the two zero arguments so the table passes only O, L and U; BlitSprite16
  // also gets the height 5.
  const Blit b8x5 = [](PlanarSprite s, int o, int l, int u) { BlitSprite8x5(s, o, 0, 0, l, u); };
  const Blit b16 = [](PlanarSprite s, int o, int l, int u) { BlitSprite16(s, o, 0, 0, l, u, 5); };
  const Blit b16x22 = [](PlanarSprite s, int o, int l, int u) { BlitSprite16x22(s, o, 0, 0, l, u); };
  const Blit b48 = [](PlanarSprite s, int o, int l, int u) { BlitSprite48(s, o, 0, 0, l, u); };
  struct Case {
    const char* name;
    const Blit* blit;
    int rows, page_base, offset, low, up;
    std::string drawn;
  };
  // With PageBase 108, offset 1000 and L 2 the 8 × 5 blitter draws all five rows while
  // BlitSprite16 keeps the two-row cut; with PageBase 2376 an offset of 2160, two lines above,
  // draws nothing, and one byte later rows 2..4.
  const Case cases[] = {
      {"8x5 inside", &b8x5, 5, 10800, 10800 + 1080, -1, -1, Rows(0, 4, 5)},
      {"8x5 L 5 draws whole", &b8x5, 5, 10800, 10800 + 1080, 5, -1, Rows(0, 4, 5)},
      {"8x5 L 2", &b8x5, 5, 108, 6000, 2, -1, Rows(0, 1, 5)},
      {"8x5 small clip replaced", &b8x5, 5, 108, 1000, 2, -1, Rows(0, 4, 5)},
      {"16 small clip kept", &b16, 5, 108, 1000, 2, -1, Rows(0, 1, 5)},
      {"8x5 U 4", &b8x5, 5, 10800, 10800 + 1080, -1, 4, Rows(2, 4, 5)},
      {"8x5 top cut at 2160", &b8x5, 5, 2376, 2160, -1, -1, Rows(1, 0, 5)},
      {"8x5 top cut at 2161", &b8x5, 5, 2376, 2161, -1, -1, Rows(2, 4, 5)},
      {"8x5 two rows below", &b8x5, 5, 10800, 10800 + 108 * 158, -1, -1, Rows(0, 2, 5)},
      {"8x5 all below", &b8x5, 5, 10800, 10800 + 108 * 161, -1, -1, Rows(1, 0, 5)},
      {"16x22 inside", &b16x22, 22, 10800, 10800 + 1080, -1, -1, Rows(0, 21, 22)},
      {"16x22 top cut", &b16x22, 22, 10800, 10800 - 324, -1, -1, Rows(3, 21, 22)},
      {"48 bottom cut", &b48, 48, 10800, 10800 + 108 * 150, -1, -1, Rows(0, 10, 48)},
      {"48 L 47", &b48, 48, 10800, 10800 + 1080, 47, -1, Rows(0, 46, 48)},
  };
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    PageBase = c.page_base;
    HorByteOffset = 0;
    // Eight pixels wide and as tall as the blitter's class.
    formats::Image image = PatternImage(8, c.rows, 2);
    formats::Bytes bytes = Encode(image);
    (*c.blit)(AsSprite(bytes), c.offset, c.low, c.up);
    // Rows are judged in plane 0 from the offset on.
    EXPECT_EQ(RowMap(image, c.offset, 0), c.drawn) << c.name;
  }
}

TEST_F(SpriteTest, TallAndAngelSpritesThinOutWhileTheStartDelayRuns) {
  formats::Image tall = PatternImage(16, 35, 4);
  formats::Bytes bytes = Encode(tall);
  struct Case {
    int start_delay;
    int left_out_every;  // 0: whole, 1: nothing drawn
  };
  // The cases fit one pixel in 11 − StartDelay / 2 being left out, while a negative StartDelay
  // draws everything: 0 gives 11, 4 gives 9, 18 gives 2, and 20 and 21 leave out all.
  const Case cases[] = {{-1, 0}, {-2, 0}, {0, 11}, {4, 9}, {18, 2}, {20, 1}, {21, 1}};
  PageBase = 10800;
  const int o = 10800 + 1080;
  for (const Case& c : cases) {
    for (int angel = 0; angel < 2; ++angel) {
      FillPlanes(kSentinel, 0, 0xFFFF);
      StartDelay = c.start_delay;
      if (angel) BlitAngelSprite(AsSprite(bytes), o, 0, 0, -1, -1);
      else BlitTallSprite(AsSprite(bytes), o, 0, 0, -1, -1);
      int total = angel ? 16 * 35 : 16 * 35;
      int untouched = 0;
      for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 16; ++x) untouched += PixelAt(o + 108 * y, x) == kSentinel;
      // 560 pixels in all, so StartDelay 4 expects 560 / 9 = 62 untouched pixels.
      int expected = c.left_out_every == 0 ? 0 : total / c.left_out_every;
      EXPECT_EQ(untouched, expected) << "StartDelay " << c.start_delay << (angel ? " angel" : " tall");
    }
  }
}

TEST_F(SpriteTest, TwentyByFortyIsHiddenByUBelowTheWindow) {
  formats::Image image = PatternImage(16, 40, 6);
  formats::Bytes bytes = Encode(image);
  PageBase = 10800;
  const int o = 10800 + 108 * 150;  // 29 rows below the window
  struct Case {
    int low, up;
    std::string drawn;
  };
  // Below the window no clip draws rows 0..10 and U 10 hides the sprite, while U 40 counts as no U
  // and draws the same as none.
  const Case cases[] = {{-1, -1, Rows(0, 10, 40)}, {-1, 10, Rows(1, 0, 40)}, {-1, 40, Rows(0, 10, 40)}};
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    // The second image is empty here.
    BlitSprite20x40(AsSprite(bytes), {}, o, 0, 0, 3, c.low, c.up);
    EXPECT_EQ(RowMap(image, o, 0), c.drawn) << "U " << c.up;
  }
  // Inside the window it is drawn only without clip rows (40 and more count as none).
  const int inside = 10800 + 1080;
  // L 45 and U 40 both count as none; L 20 cuts to rows 0..19.
  const Case inside_cases[] = {{-1, -1, Rows(0, 39, 40)}, {45, 40, Rows(0, 39, 40)}, {20, -1, Rows(0, 19, 40)}};
  for (const Case& c : inside_cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    BlitSprite20x40(AsSprite(bytes), {}, inside, 0, 0, 3, c.low, c.up);
    EXPECT_EQ(RowMap(image, inside, 0), c.drawn) << "L " << c.low << " U " << c.up;
  }
  // Just inside the bottom zone the window cut is 0, and a set U keeps it from
  // being drawn at all.
  const int near_bottom = 10800 + 108 * 120 + 1;
  ASSERT_EQ(ClipSpriteRows(near_bottom, 40, 0, -1, 10), 0);
  const Case near_cases[] = {{-1, -1, Rows(0, 39, 40)}, {-1, 10, Rows(1, 0, 40)}};
  for (const Case& c : near_cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    BlitSprite20x40(AsSprite(bytes), {}, near_bottom, 0, 0, 3, c.low, c.up);
    EXPECT_EQ(RowMap(image, near_bottom, 0), c.drawn) << "near the bottom, U " << c.up;
  }
}

TEST_F(SpriteTest, ThirtyTwoDrawsBothHalvesWithBandAndHalfFlags) {
  formats::Image image = PatternImage(32, 32, 8);
  // The 32-wide image is split into two 16-wide halves, encoded separately.
  formats::Image left = formats::Crop(image, 0, 0, 16, 32);
  formats::Image right = formats::Crop(image, 16, 0, 16, 32);
  formats::Bytes lb = Encode(left), rb = Encode(right);
  PageBase = 10800;
  struct Case {
    const char* name;
    int offset, low, sprite;
    bool hide_left, hide_right, no_right;
    std::string left_rows, right_rows;
  };
  const std::string none = Rows(1, 0, 32);
  // A top cut of four lines (10,800 − 432) drops rows 0..3 of both halves; with L 20 the same call
  // keeps rows 4..20, while L 10 inside the window keeps rows 0..9.
  const Case cases[] = {
      {"inside", 10800 + 1080, -1, 5, false, false, false, Rows(0, 31, 32), Rows(0, 31, 32)},
      {"top cut", 10800 - 432, -1, 5, false, false, false, Rows(4, 31, 32), Rows(4, 31, 32)},
      {"top cut with L 20: band", 10800 - 432, 20, 5, false, false, false, Rows(4, 20, 32), Rows(4, 20, 32)},
      {"inside with L 10", 10800 + 1080, 10, 5, false, false, false, Rows(0, 9, 32), Rows(0, 9, 32)},
      {"left hidden", 10800 + 1080, -1, 5, true, false, false, none, Rows(0, 31, 32)},
      {"right hidden", 10800 + 1080, -1, 5, false, true, false, Rows(0, 31, 32), none},
      {"no right image", 10800 + 1080, -1, 5, false, false, true, Rows(0, 31, 32), none},
      {"entry outside the table", 10800 + 1080, -1, SpriteTableEntries, false, false, false, none, none},
  };
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    // Clears the hide flags left by the previous case.
    ResetSpriteDrawState();
    // The last case uses an entry one past the table, so no flags are written for it.
    if (c.sprite < SpriteTableEntries) {
      SpriteHalfHidden[c.sprite][0][0] = c.hide_left;
      SpriteHalfHidden[c.sprite][0][1] = c.hide_right;
      // Flags are indexed by sprite, page and half; page 1's are set to show that a draw on page 0
      // reads only page 0's.
      SpriteHalfHidden[c.sprite][1][0] = 1;  // the other page's flags do not matter here
    }
    // An empty PlanarSprite as the right image draws only the left half.
    BlitSprite32(AsSprite(lb), c.no_right ? PlanarSprite() : AsSprite(rb), c.offset, 0, 0, c.sprite, c.low, -1);
    EXPECT_EQ(RowMap(left, c.offset, 0), c.left_rows) << c.name;
    // The right half starts 4 bytes on: 16 pixels over four planes.
    EXPECT_EQ(RowMap(right, c.offset + 4, 0), c.right_rows) << c.name;
  }
}

TEST_F(SpriteTest, NoClipBlitterIgnoresItsFourthValue) {
  formats::Image image = PatternImage(16, 8, 1);
  formats::Bytes bytes = Encode(image);
  PageBase = 0;  // ClipSpriteRows would call everything invisible
  // Starts at plane 1 with 12345 as the fourth value; all eight rows land though PageBase is 0.
  BlitSpriteNoClip(AsSprite(bytes), 2000, 1, 12345);
  EXPECT_EQ(RowMap(image, 2000, 1), Rows(0, 7, 8));
}

}  // namespace
