// The level 5 generator: the files the level loads, their fixed sizes, the
// sprites against the sizes and colours the level draws them with, the byte
// tables, the tile classes and the two maps.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "gen/level5.h"
#include "levels/level5/images.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

std::map<std::string, formats::Bytes> Files() {
  std::map<std::string, formats::Bytes> out;
  for (mkdata::Level5File& f : mkdata::Level5ImageFiles()) out[f.name] = std::move(f.bytes);
  return out;
}

bool IsByteTable(const std::string& base) {
  for (const level5::ByteTable& t : level5::kByteTables)
    if (base == t.base) return true;
  return false;
}

// The level's images and extras together account for fewer files than the 500 counted here, so the
// total also covers generated files the level lists nowhere else, such as the fixed-size ones
// checked below.
TEST(Level5Data, EveryImageTheLevelLoadsAtItsFixedSize) {
  const auto files = Files();
  EXPECT_EQ(files.size(), 500u);
  int pairs = 0, singles = 0;
  std::set<int> slots;
  for (const level5::ImageFile& f : level5::LevelImages()) {
    // insert's second member is false when the slot is already in the set, so two images sharing a
    // slot fail here.
    EXPECT_TRUE(slots.insert(f.slot).second) << f.slot;
    // Both pair kinds are stored as a .dta part 16 pixels wide plus a .dt2 part holding the rest
    // of the width, as the decoding in the next test shows.
    const bool pair = f.kind == level5::ImageKind::kPair || f.kind == level5::ImageKind::kFixedPair;
    (pair ? pairs : singles) += 1;
    EXPECT_TRUE(files.count(f.base + ".dta")) << f.base;
    if (pair) {
      EXPECT_TRUE(files.count(f.base + ".dt2")) << f.base;
    }
  }
  // 143 + 187 = 330 images in unique slots between 1 and 335, which is 335 minus the five angel
  // slots checked just below.
  EXPECT_EQ(pairs, 143);
  EXPECT_EQ(singles, 187);
  // Slots 1..335 without the five angel slots.
  EXPECT_EQ(*slots.begin(), 1);
  EXPECT_EQ(*slots.rbegin(), 335);
  for (int s = level5::kAngelFirstSlot; s < level5::kAngelFirstSlot + level5::kAngelSlots; ++s)
    EXPECT_FALSE(slots.count(s)) << s;
  struct Fixed {
    const char* name;
    std::size_t size;
  } fixed[] = {{"SHOT-1.dta", 128}, {"TELE1.dta", 530}, {"TELE1.dt2", 624}, {"TELE2.dta", 498}, {"TELE2.dt2", 574},
               {"TELE3.dta", 494},  {"TELE3.dt2", 595}, {"TELE4.dta", 518}, {"TELE4.dt2", 604}, {"TELE5.dta", 559},
               {"TELE5.dt2", 668},  {"TELE6.dta", 539}, {"TELE6.dt2", 640}, {"TELE7.dta", 532}, {"TELE7.dt2", 640}};
  for (const Fixed& f : fixed) {
    // ASSERT ends the test on a missing name before files.at would throw on it.
    ASSERT_TRUE(files.count(f.name)) << f.name;
    EXPECT_EQ(files.at(f.name).size(), f.size) << f.name;
  }
  // The extras: every loaded kind has its file; EXTRA12 is the overlay
  // frame of slot 299 and the image of kind 24 at once.
  for (const auto& e : level5::LevelExtras()) EXPECT_TRUE(files.count(std::string(e.base) + ".dta")) << e.base;
}

TEST(Level5Data, SpritesStayInsideTheirSizeInSpriteColours) {
  const auto files = Files();
  for (const level5::ImageFile& f : level5::LevelImages()) {
    // The byte tables are listed among the level's images but are not sprites, so they are not
    // decoded.
    if (IsByteTable(f.base)) continue;
    SCOPED_TRACE(f.base);
    const mkdata::Level5Size size = mkdata::Level5ImageSize(f.base);
    const bool pair = f.kind == level5::ImageKind::kPair || f.kind == level5::ImageKind::kFixedPair;
    formats::Image parts[2];
    // A pair's .dta decodes as a 16-pixel strip and its .dt2 as the remaining width, so a 40 x 35
    // image gives a 16 x 35 and a 24 x 35 part; a single decodes at full width, and parts[1] stays
    // default-constructed.
    parts[0] = formats::DecodePlanarSprite(files.at(f.base + ".dta"), pair ? 16 : size.width, size.height, f.base);
    if (pair) parts[1] = formats::DecodePlanarSprite(files.at(f.base + ".dt2"), size.width - 16, size.height, f.base);
    const bool carrier = mkdata::Level5ImageIsCarrier(f.base);
    int drawn = 0;
    for (const formats::Image& image : parts)
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const int c = image.At(x, y);
          // Colour 0 is transparent and counts neither as drawn nor against the colour rules.
          if (c == 0) continue;
          drawn += 1;
          // On carriers, the top two rows of each decoded part may hold only the carrier colour;
          // every other drawn pixel must pass Level5SpriteColour.
          if (carrier && y < 2) {
            EXPECT_EQ(c, mkdata::kLevel5CarrierColour);
          } else {
            EXPECT_TRUE(mkdata::Level5SpriteColour(c)) << c << " at " << x << "," << y;
          }
        }
    // Fails any image with no drawn pixel at all.
    EXPECT_GT(drawn, 0);
  }
  // Spot checks of Level5ImageSize against the widths and heights the level draws these images at.
  struct Size {
    const char* base;
    int width, height;
  } sizes[] = {{"OCTO-2", 140, 112}, {"UW-L-12", 40, 35}, {"UD-R-16", 40, 35}, {"SWIM-O-7", 40, 45},
               {"KRAKE1", 20, 40},   {"M-SPL3", 8, 5},    {"KREBS_1", 32, 32}, {"KNUSS", 16, 16}};
  for (const Size& s : sizes) {
    EXPECT_EQ(mkdata::Level5ImageSize(s.base).width, s.width) << s.base;
    EXPECT_EQ(mkdata::Level5ImageSize(s.base).height, s.height) << s.base;
  }
}

TEST(Level5Data, ByteTables) {
  const auto files = Files();
  struct Table {
    const char* name;
    std::size_t bytes;
    int highest, lowest;
  } tables[] = {{"sin16.dta", 100, 10, -10},
                {"FISK-SIN.dta", 80, 16, -16},
                {"LAV_FLUG.dta", 80, 48, 0},
                {"LAV_FL2.dta", 40, 24, 0}};
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    const formats::Bytes& b = files.at(t.name);
    EXPECT_EQ(b.size(), t.bytes);
    // Both start outside the int8 range of -128..127, so the first byte sets both of them.
    int highest = -200, lowest = 200;
    for (std::uint8_t v : b) {
      // Each byte is read as signed, so 0xF6 counts as -10 rather than 246.
      highest = std::max(highest, int(std::int8_t(v)));
      lowest = std::min(lowest, int(std::int8_t(v)));
    }
    EXPECT_EQ(highest, t.highest);
    EXPECT_EQ(lowest, t.lowest);
    // Every table starts at 0.
    EXPECT_EQ(std::int8_t(b.front()), 0);
  }
  // The arcs come back down to 0.
  EXPECT_EQ(std::int8_t(files.at("LAV_FLUG.dta").back()), 0);
  EXPECT_EQ(std::int8_t(files.at("LAV_FL2.dta").back()), 0);
}

TEST(Level5Data, TileClassesMatchTheirColours) {
  using mkdata::TileClass;
  struct Listed {
    int sheet, tile;
    TileClass c;
  } listed[] = {
      {0, 183, TileClass::kSolid},          {0, 184, TileClass::kSolid},         {0, 185, TileClass::kSolid},
      {0, 212, TileClass::kSolid},          {0, 213, TileClass::kSolid},         {0, 232, TileClass::kSolid},
      {0, 234, TileClass::kSolid},          {0, 0, TileClass::kPassable},        {1, 190, TileClass::kPassable},
      {0, 200, TileClass::kSpriteColoured}, {1, 200, TileClass::kPassable},      {4, 148, TileClass::kSpriteColoured},
      {4, 195, TileClass::kSpriteColoured}, {4, 47, TileClass::kSpriteColoured}, {4, 0, TileClass::kPassable},
      {5, 1, TileClass::kPassable},         {5, 43, TileClass::kPassable},       {0, 186, TileClass::kLedge},
  };
  // Tile 200 is sprite-coloured on sheet 0 but passable on sheet 1, so a tile's class depends on
  // its sheet as well as its number.
  for (const Listed& l : listed) EXPECT_EQ(mkdata::Level5TileClass(l.sheet, l.tile), l.c) << l.sheet << " " << l.tile;
  // Every pixel of every tile lies in its class's colours; a ledge is solid
  // in its top rows and passable below them.
  for (int sheet = 0; sheet < mkdata::kLevel5Sheets; ++sheet) {
    // A sheet is laid out as 20 tiles of 16 x 16 pixels per row, so tile 183 covers x 48..63 and y
    // 144..159.
    const formats::Image image = mkdata::PaintLevel5TileSheet(sheet);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    for (int tile = 0; tile < mkdata::kLevel5SheetTiles; ++tile) {
      const TileClass c = mkdata::Level5TileClass(sheet, tile);
      int wrong = 0;
      for (int y = 0; y < 16; ++y) {
        // A ledge is checked as solid in its first kLevel5LedgeSolidRows pixel rows and as
        // passable in the rows below; every other class applies to all 16 rows.
        const TileClass row_class = c != TileClass::kLedge              ? c
                                    : y < mkdata::kLevel5LedgeSolidRows ? TileClass::kSolid
                                                                        : TileClass::kPassable;
        for (int x = 0; x < 16; ++x)
          if (!mkdata::Level5ColourInClass(image.At((tile % 20) * 16 + x, (tile / 20) * 16 + y), row_class)) wrong += 1;
      }
      EXPECT_EQ(wrong, 0) << "sheet " << sheet << " tile " << tile;
    }
  }
}

TEST(Level5Data, MapsCarryTheHeroAtEveryStartAndMarkEveryCheckpoint) {
  const formats::BlockMap main = mkdata::BuildLevel5Map();
  const formats::BlockMap end = mkdata::BuildLevel52Map();
  EXPECT_EQ(main.width, mkdata::kLevel5MapWidth);
  EXPECT_EQ(main.height, mkdata::kLevel5MapHeight);
  EXPECT_EQ(end.width, mkdata::kLevel52MapWidth);
  EXPECT_EQ(end.height, mkdata::kLevel52MapHeight);
  // The end map may not hold more cells than the main map.
  EXPECT_LE(end.width * end.height, main.width * main.height);
  auto cell = [](const formats::BlockMap& m, int column, int row) {
    // Columns and rows are 1-based, so column 76, row 26 is index 25 * width + 75.
    const std::size_t at = std::size_t(row - 1) * m.width + (column - 1);
    return std::pair<int, int>{m.sheets[at], m.tiles[at]};
  };
  auto cls = [&](const formats::BlockMap& m, int column, int row) {
    const auto [sheet, tile] = cell(m, column, row);
    return mkdata::Level5TileClass(sheet, tile);
  };
  // Row r under the hero standing with the view at y = 16r - 126.
  struct Place {
    const formats::BlockMap* map;
    int x, y, row;
  } places[] = {{&main, 126, 226, 22},    {&main, 689, 338, 29},    {&main, 377, 1507, 102},  {&main, 1426, 835, 60},
                {&main, 2306, 308, 27},   {&main, 2244, 914, 65},   {&main, 2364, 1805, 121}, {&main, 2115, 2573, 169},
                {&main, 1699, 2061, 137}, {&main, 1769, 3250, 211}, {&end, 131, 365, 31}};
  for (const Place& p : places) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    // The floor row must lie about 126 pixels below the view: 16 * 22 - 126 = 226 matches the
    // first place exactly, and at most 5 pixels of difference are allowed.
    EXPECT_NEAR(16 * p.row - 126, p.y, 5);
    // For the first place, (126 - 82) / 8 = 5, so the eight floor cells checked are columns 2..9.
    const int column = (p.x - 82) / 8;
    for (int c = column - 3; c <= column + 4; ++c) EXPECT_EQ(cls(*p.map, c, p.row), mkdata::TileClass::kSolid) << c;
    // The four rows above the floor, over the same eight columns, must hold no solid cell.
    for (int r = p.row - 4; r < p.row; ++r)
      for (int c = column - 3; c <= column + 4; ++c) {
        // Checkpoint 1's hero stands before the hidden wall that keeps the
        // air, a cell clear of his right side.
        const bool hidden_wall = p.map == &main && c == 79 && r == 28;
        // Checkpoint 7's hero stands west of the key gauge's column, two
        // cells clear of his right side.
        const bool key_gauge = p.map == &main && c == 257 && r >= 166;
        // These two cells are solid on purpose, so they are the only ones exempt from the
        // clear-space check.
        if (!hidden_wall && !key_gauge) {
          EXPECT_NE(cls(*p.map, c, r), mkdata::TileClass::kSolid);
        }
      }
  }
  // Idle markers at checkpoints 2..11 (sheet 5, tile tcol + 20 trow + 1 + 20i);
  // checkpoint 1's stays blank.
  struct Marker {
    const formats::BlockMap* map;
    int mcol, mrow, first_tile;
  } markers[] = {{&main, 36, 99, 5},    {&main, 167, 57, 9},   {&main, 277, 24, 13},  {&main, 269, 62, 17},
                 {&main, 284, 118, 61}, {&main, 253, 166, 65}, {&main, 201, 134, 69}, {&main, 210, 208, 73},
                 {&main, 413, 207, 77}, {&end, 5, 28, 121}};
  // Each marker is three cells stacked down from mrow in column mcol + 1, its tiles 20 apart, so
  // the first marker puts sheet 5 tiles 5, 25 and 45 at column 37, rows 99..101.
  for (const Marker& m : markers)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(cell(*m.map, m.mcol + 1, m.mrow + i), (std::pair<int, int>{5, m.first_tile + 20 * i})) << m.mcol;
  // Checkpoint 1's three marker cells must be sheet 0, tile 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cell(main, 76, 26 + i), (std::pair<int, int>{0, 0}));
}

// The way west into the third part: from the water below the charges, a
// body two cells wide and three high reaches the place where the third part
// begins (columns up to 228, rows 118..136) only once the three charge
// columns (240, 231, 228; rows 131..134) are open; the gauge leaves the top
// cell of 240 and 228 solid.
TEST(Level5Data, TheChargeColumnsGateTheWayIntoThePartThree) {
  const formats::BlockMap map = mkdata::BuildLevel5Map();
  auto reaches = [&](bool blown) {
    // One flag per map cell, row-major and addressed from 1-based column and row like the map
    // itself.
    std::vector<char> free(std::size_t(map.width) * map.height);
    for (int r = 1; r <= map.height; ++r)
      for (int c = 1; c <= map.width; ++c) {
        const std::size_t at = std::size_t(r - 1) * map.width + (c - 1);
        bool open = mkdata::Level5TileClass(map.sheets[at], map.tiles[at]) != mkdata::TileClass::kSolid;
        // When the charges are blown, column 231 is open in rows 131..134, while columns 240 and
        // 228 are forced shut in row 131 and open in rows 132..134, whatever the map holds there.
        if (blown && (c == 240 || c == 231 || c == 228) && r >= 131 && r <= 134) open = c == 231 || r > 131;
        free[at] = open;
      }
    // Tests a 2 x 3 box whose top-left cell is (c, r); any cell outside the map counts as blocked.
    auto box_free = [&](int c, int r) {
      for (int dr = 0; dr < 3; ++dr)
        for (int dc = 0; dc < 2; ++dc) {
          const int cc = c + dc, rr = r + dr;
          if (cc < 1 || cc > map.width || rr < 1 || rr > map.height) return false;
          if (!free[std::size_t(rr - 1) * map.width + (cc - 1)]) return false;
        }
      return true;
    };
    std::vector<char> seen(free.size());
    std::vector<std::pair<int, int>> todo = {{256, 139}};  // below the spot of the lowest charge
    // Without this check, a blocked start would make both calls below return false, and only the
    // second check would catch it.
    EXPECT_TRUE(box_free(256, 139));
    while (!todo.empty()) {
      const auto [c, r] = todo.back();
      todo.pop_back();
      // Blocked positions are dropped before they are marked, so they never enter seen.
      if (!box_free(c, r)) continue;
      const std::size_t at = std::size_t(r - 1) * map.width + (c - 1);
      if (seen[at]) continue;
      seen[at] = 1;
      // The whole box must fit in rows 118..136, so its top row r may run only from 118 to 134.
      if (c <= 228 && r >= 118 && r + 2 <= 136) return true;
      for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) todo.push_back({c + dc, r + dr});
    }
    return false;
  };
  // Shut, the charge columns must cut the third part off; blown, they must open the way into it.
  EXPECT_FALSE(reaches(false));
  EXPECT_TRUE(reaches(true));
}

}  // namespace
