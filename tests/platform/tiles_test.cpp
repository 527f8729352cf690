// Tile writers: the three copies, the ring wrap of the background copy, the
// partial tiles, the two-copy writers, the quad copies and the guarded row
// copy, checked in video memory.
#include <gtest/gtest.h>

#include <set>

#include "draw_fixture.h"
#include "machine/vga.h"
#include "platform/tiles.h"

using namespace drawtest;

namespace {

// Every byte starts as this value. MakeSheet's values stay below 251, so they never equal it.
constexpr std::uint8_t kSentinel = 0xFF;
// The second page and the background copy lie at these offsets from the page 0 destination.
// Background rows that wrap land kRing bytes earlier. kCopy is 2 * kPage1 and kRing is 3 * kPage1.
constexpr int kPage1 = 17604;
constexpr int kCopy = 35208;
constexpr int kRing = 52812;

// A tile sheet of 64,000 bytes whose every byte tells where it came from.
std::vector<std::uint8_t> MakeSheet() {
  std::vector<std::uint8_t> sheet(64000);
  // Each value mixes the index with its 320-byte sheet row, so a byte copied from the wrong place
  // shows up as a mismatch.
  for (std::size_t i = 0; i < sheet.size(); ++i) sheet[i] = std::uint8_t((i * 31 + i / 320) % 251);
  return sheet;
}

struct TileTest : DrawTest {
  std::vector<std::uint8_t> sheet = MakeSheet();
  void SetUp() override {
    DrawTest::SetUp();
    FillPlanes(kSentinel, 0, 0xFFFF);
  }
  TileBytes Tile(int n) const { return TileOfSheet(TileBytes(sheet), n); }

  // Whether row r of the tile (all four planes, four bytes each) is at `at`.
  bool RowAt(TileBytes tile, int r, std::int64_t at) const {
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i < 4; ++i)
        if (vpc::VgaPlaneByte(q, std::uint32_t(at + i)) != tile[std::size_t(320 * r + 4 * q + i)]) return false;
    return true;
  }
  bool Untouched(std::int64_t at) const {
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i < 4; ++i)
        if (vpc::VgaPlaneByte(q, std::uint32_t(at + i)) != kSentinel) return false;
    return true;
  }
  // Per row: 'X' written there, '.' untouched, '?' something else.
  std::string RowMap(TileBytes tile, std::int64_t row0) const {
    std::string map;
    for (int r = 0; r < 16; ++r) {
      std::int64_t at = row0 + 108 * r;
      // A row is tested as written before untouched. This works because the sentinel never appears
      // in the sheet.
      map += RowAt(tile, r, at) ? 'X' : Untouched(at) ? '.' : '?';
    }
    return map;
  }
};

const std::string kAll(16, 'X');
const std::string kNone(16, '.');
std::string Rows(int first, int last) {
  std::string s(16, '.');
  for (int r = first; r <= last; ++r) s[r] = 'X';
  return s;
}

TEST_F(TileTest, TileOfSheetFindsTheTileAndEndsWithTheSheet) {
  EXPECT_EQ(Tile(0).data(), sheet.data());
  // Tiles are 16 bytes wide, 20 to a sheet row, and 16 sheet rows (5120 bytes) tall. Tile 21 is
  // tile row 1, column 1: 5120 + 16. The returned span runs to the end of the sheet.
  EXPECT_EQ(Tile(21).data(), sheet.data() + 5120 + 16);
  EXPECT_EQ(Tile(21).size(), sheet.size() - 5136);
  // Tile 260 would start at 13 * 5120 = 66560, past the 64,000 bytes.
  EXPECT_TRUE(Tile(260).empty());  // row 13 lies beyond 64,000 bytes
  EXPECT_TRUE(Tile(-1).empty());
  EXPECT_TRUE(TileOfSheet({}, 3).empty());
}

TEST_F(TileTest, BlitTile3WrapsTheBackgroundCopyFromRowK) {
  const int d = 20000;
  struct Case {
    int k;
    std::string at_place, wrapped;  // background copy rows at their place / 52812 earlier
  };
  // Page 0 and page 1 always receive all 16 rows; only the background copy wraps. With k 5, rows 0
  // to 4 stay in place and rows 4 to 15 appear wrapped, so row 4 is in both. k 0 and negative k
  // wrap every row, while k 17 and above behave like kNoWrap.
  const Case cases[] = {
      {kNoWrap, kAll, kNone},   {0, kNone, kAll},  {1, Rows(0, 0), kAll}, {5, Rows(0, 4), Rows(4, 15)},
      {16, kAll, Rows(15, 15)}, {17, kAll, kNone}, {200, kAll, kNone},    {-3, kNone, kAll},
  };
  TileBytes tile = Tile(47);
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    BlitTile3(d, c.k, tile);
    EXPECT_EQ(RowMap(tile, d), kAll) << "page 0, k " << c.k;
    EXPECT_EQ(RowMap(tile, d + kPage1), kAll) << "page 1, k " << c.k;
    EXPECT_EQ(RowMap(tile, d + kCopy), c.at_place) << "copy, k " << c.k;
    EXPECT_EQ(RowMap(tile, d + kCopy - kRing), c.wrapped) << "wrapped copy, k " << c.k;
    EXPECT_EQ(vpc::VgaSequencer(2), 0x08) << "plane 3 written last";
  }
}

TEST_F(TileTest, PartialThreeCopyTilesKeepTheWrapOfTheWholeTile) {
  const int d = 20000;
  struct Case {
    const char* name;
    bool bottom;
    int n, k;
    std::string page, at_place, wrapped;
  };
  // Top n writes rows 0 to n-1 and bottom n writes rows n to 15. The wrap row is counted in
  // whole-tile rows. For example, top 6 with k 3 keeps rows 0 to 2 in place and wraps rows 2 to 5,
  // and bottom 8 with k 5 wraps every row it writes.
  const Case cases[] = {
      {"top 0", false, 0, kNoWrap, kNone, kNone, kNone},
      {"top 16", false, 16, kNoWrap, kAll, kAll, kNone},
      {"top 6", false, 6, kNoWrap, Rows(0, 5), Rows(0, 5), kNone},
      {"top 6, k 3", false, 6, 3, Rows(0, 5), Rows(0, 2), Rows(2, 5)},
      {"top 6, k 10", false, 6, 10, Rows(0, 5), Rows(0, 5), kNone},
      {"bottom 3", true, 3, kNoWrap, Rows(3, 15), Rows(3, 15), kNone},
      {"bottom 8, k 5", true, 8, 5, Rows(8, 15), kNone, Rows(8, 15)},
      {"bottom 8, k 9", true, 8, 9, Rows(8, 15), Rows(8, 8), Rows(8, 15)},
      {"bottom 0", true, 0, kNoWrap, kAll, kAll, kNone},
      {"bottom 16", true, 16, 0, kNone, kNone, kNone},
  };
  TileBytes tile = Tile(5);
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    if (c.bottom) BlitTileBottom3(d, c.k, tile, c.n);
    else BlitTileTop3(d, c.k, tile, c.n);
    EXPECT_EQ(RowMap(tile, d), c.page) << c.name;
    EXPECT_EQ(RowMap(tile, d + kPage1), c.page) << c.name;
    EXPECT_EQ(RowMap(tile, d + kCopy), c.at_place) << c.name;
    EXPECT_EQ(RowMap(tile, d + kCopy - kRing), c.wrapped) << c.name;
  }
}

TEST_F(TileTest, TwoCopyWritersChooseTheirSecondCopy) {
  struct Case {
    const char* name;
    int kind;  // 0 whole, 1 top, 2 bottom
    int d, n, choice, k;
    std::string first, second, second_wrapped;
    int second_offset;
  };
  // Choice 1 puts the second copy on page 1, while choices 0 and 2 put it in the background copy.
  // The wrap applies only to the second copy. For the partial writers the choice travels in the
  // high byte, as n + 256 * choice.
  const Case cases[] = {
      {"whole, choice 1", 0, 20000, 0, 1, kNoWrap, kAll, kAll, kNone, kPage1},
      {"whole, choice 0", 0, 20000, 0, 0, kNoWrap, kAll, kAll, kNone, kCopy},
      {"whole, choice 2", 0, 20000, 0, 2, kNoWrap, kAll, kAll, kNone, kCopy},
      {"whole, choice 0, k 5", 0, 20000, 0, 0, 5, kAll, Rows(0, 4), Rows(4, 15), kCopy},
      {"whole, choice 1, k 5", 0, 40000, 0, 1, 5, kAll, Rows(0, 4), Rows(4, 15), kPage1},
      {"top 4, choice 1", 1, 20000, 4, 1, kNoWrap, Rows(0, 3), Rows(0, 3), kNone, kPage1},
      {"top 4, choice 0", 1, 20000, 4, 0, kNoWrap, Rows(0, 3), Rows(0, 3), kNone, kCopy},
      {"bottom 12, choice 0, k 14", 2, 20000, 12, 0, 14, Rows(12, 15), Rows(12, 13), Rows(13, 15), kCopy},
  };
  TileBytes tile = Tile(99);
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    if (c.kind == 0) BlitTile2(c.d, c.k, tile, c.choice);
    if (c.kind == 1) BlitTileTop2(c.d, c.k, tile, c.n + 256 * c.choice);
    if (c.kind == 2) BlitTileBottom2(c.d, c.k, tile, c.n + 256 * c.choice);
    EXPECT_EQ(RowMap(tile, c.d), c.first) << c.name;
    EXPECT_EQ(RowMap(tile, c.d + c.second_offset), c.second) << c.name;
    // The wrapped place is checked only when it is not negative. For example, 20000 + 17604 -
    // 52812 is below zero.
    if (c.d + c.second_offset - kRing >= 0) {
      EXPECT_EQ(RowMap(tile, c.d + c.second_offset - kRing), c.second_wrapped) << c.name;
    }
    int other = c.second_offset == kPage1 ? kCopy : kPage1;
    // The unchosen copy is checked only when the whole tile fits in the window; its last byte is
    // 108 * 15 + 3 past the start.
    if (c.d + other + 108 * 15 + 3 <= 0xFFFF) {
      EXPECT_EQ(RowMap(tile, c.d + other), kNone) << c.name;
    }
  }
}

TEST_F(TileTest, WritersGuardTheirDestination) {
  struct Case {
    const char* name;
    int kind, d;
    bool draws;
  };
  // BlitTile3 refuses destination 0 but draws at 1 and 65535. BlitTileBottom3 refuses 256 but
  // draws at 257, and BlitTileTop2 draws even at 0. Every writer refuses 65536.
  const Case cases[] = {
      {"BlitTile3", 0, 0, false},         {"BlitTile3", 0, 1, true},         {"BlitTile3", 0, 65535, true},
      {"BlitTile3", 0, 65536, false},     {"BlitTileTop3", 1, 0, false},     {"BlitTileTop3", 1, 65536, false},
      {"BlitTileBottom3", 2, 256, false}, {"BlitTileBottom3", 2, 257, true}, {"BlitTile2", 3, 0, false},
      {"BlitTile2", 3, 65536, false},     {"BlitTileTop2", 4, 0, true},      {"BlitTileTop2", 4, 65536, false},
      {"BlitTileBottom2", 5, 0, false},   {"BlitTileBottom2", 5, 1, true},
  };
  TileBytes tile = Tile(0);
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF);
    switch (c.kind) {
      case 0: BlitTile3(c.d, kNoWrap, tile); break;
      case 1: BlitTileTop3(c.d, kNoWrap, tile, 16); break;
      case 2: BlitTileBottom3(c.d, kNoWrap, tile, 0); break;
      case 3: BlitTile2(c.d, kNoWrap, tile, 1); break;
      case 4: BlitTileTop2(c.d, kNoWrap, tile, 16 + 256); break;
      case 5: BlitTileBottom2(c.d, kNoWrap, tile, 0 + 256); break;
    }
    // Only the first byte of plane 0 is compared, and only when d lies inside the window.
    bool drawn = c.d <= 0xFFFF && vpc::VgaPlaneByte(0, std::uint32_t(c.d)) == tile[0];
    EXPECT_EQ(drawn, c.draws) << c.name << " at " << c.d;
  }
}

TEST_F(TileTest, TileCutShortByTheSheetWritesOnlyWhatItHolds) {
  // Tile 240 starts 2,560 bytes before the end: its rows 0..7 are there.
  TileBytes tile = Tile(240);
  // Tile 240 is tile row 12, so it starts at 12 * 5120 = 61440. 64000 - 61440 = 2560 bytes, eight
  // rows of 320.
  ASSERT_EQ(tile.size(), 2560u);
  const int d = 20000;
  BlitTile3(d, kNoWrap, tile);
  std::string rows;
  for (int r = 0; r < 16; ++r) rows += vpc::VgaPlaneByte(3, d + 108 * r) == kSentinel ? '.' : 'X';
  EXPECT_EQ(rows, Rows(0, 7));
  // An empty tile is passed too; this test only requires the call to return.
  BlitTile3(d, kNoWrap, {});
}

TEST_F(TileTest, QuadCopiesUseTheSelectedPlanes) {
  const std::uint8_t quad[4] = {1, 2, 3, 4};
  // Sequencer register 2 (map mask) is set to 0x04, plane 2 alone. The quad copies write through
  // whatever mask is already set.
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, 0x04);  // plane 2
  // CopyQuad3 writes at its first address, that address plus kPage1, and the second address given.
  CopyQuad3(1000, 50000, TileBytes(quad));
  CopyQuad(2000, TileBytes(quad));
  for (int at : {1000, 1000 + kPage1, 50000, 2000})
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(vpc::VgaPlaneByte(2, std::uint32_t(at + i)), quad[i]) << at;
      EXPECT_EQ(vpc::VgaPlaneByte(1, std::uint32_t(at + i)), kSentinel) << at;
    }
  CopyQuad(3000, TileBytes(quad, 2));  // a short source: only what it holds
  EXPECT_EQ(vpc::VgaPlaneByte(2, 3001), 2);
  EXPECT_EQ(vpc::VgaPlaneByte(2, 3002), kSentinel);
}

TEST_F(TileTest, CopyToVideoRefusesTheStatusBarAndTheWindowsEnd) {
  std::vector<std::uint8_t> row(300);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = std::uint8_t(i + 1);
  struct Case {
    int d;
    std::uint16_t count;
    bool copies;
  };
  // Destinations up to 4320 (40 rows of 108) are refused, as are those outside 0..65535 and a
  // count of 0.
  const Case cases[] = {{4320, 10, false},  {4321, 10, true}, {65535, 10, true},
                        {65536, 10, false}, {-1, 10, false},  {30000, 0, false}};
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, 0x01);
  for (const Case& c : cases) {
    FillPlanes(kSentinel, 0, 0xFFFF, 1);
    CopyToVideo(TileBytes(row), c.d, c.count);
    bool copied = c.d >= 0 && c.d <= 0xFFFF && vpc::VgaPlaneByte(0, std::uint32_t(c.d)) == 1;
    EXPECT_EQ(copied, c.copies) << c.d;
  }
  FillPlanes(kSentinel, 0, 0xFFFF, 1);
  CopyToVideo(TileBytes(row), 10000, 500);  // longer than the source
  // Byte 299 is the last source byte, 300 & 0xFF = 44. Copying stops there although 500 bytes were
  // asked for.
  EXPECT_EQ(vpc::VgaPlaneByte(0, 10000 + 299), 300 & 0xFF);
  EXPECT_EQ(vpc::VgaPlaneByte(0, 10000 + 300), kSentinel);
}

TEST_F(TileTest, WritersThatNothingCalls) {
  // The sheet-and-number form writes all three copies of tile 47, just as BlitTile3 does without a
  // wrap.
  BlitSheetTile3(TileBytes(sheet), 47, 20000);
  EXPECT_EQ(RowMap(Tile(47), 20000), kAll);
  EXPECT_EQ(RowMap(Tile(47), 20000 + kPage1), kAll);
  EXPECT_EQ(RowMap(Tile(47), 20000 + kCopy), kAll);

  FillPlanes(kSentinel, 0, 0xFFFF);
  TileBytes tile = Tile(3);
  // BlitTile80 writes rows 80 bytes apart instead of 108, with the same four bytes per plane per
  // row.
  BlitTile80(800, tile);
  for (int r = 0; r < 16; ++r)
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i < 4; ++i)
        ASSERT_EQ(vpc::VgaPlaneByte(q, std::uint32_t(800 + 80 * r + i)), tile[std::size_t(320 * r + 4 * q + i)]);
}

}  // namespace
