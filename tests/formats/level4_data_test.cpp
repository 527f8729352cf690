// The level 4 generator: the files the level loads at their exact sizes,
// the sprites against the boxes the level draws them in and the colours the
// shots and the hero test, the movement tables, the tile sheets and the
// three maps; and two runs give the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "gen/level4.h"
#include "levels/level4/images.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

using Files = std::map<std::string, formats::Bytes>;

Files Generate() {
  Files out;
  for (mkdata::Level4File& f : mkdata::Level4ImageFiles()) out[f.name] = std::move(f.bytes);
  return out;
}

const Files& Generated() {
  static const Files files = Generate();
  return files;
}

bool InRanges(int colour, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [low, high] : ranges)
    if (low <= colour && colour <= high) return true;
  return false;
}

bool IsTable(const std::string& base) {
  for (const level4::ByteTable& t : level4::kByteTables)
    if (base == t.base) return true;
  return false;
}

TEST(Level4Data, EveryFileTheLevelReadsAtItsSize) {
  const Files& files = Generated();
  int dta = 0, dt2 = 0;
  for (const auto& [name, bytes] : files) {
    if (name.ends_with(".dta")) ++dta;
    if (name.ends_with(".dt2")) ++dt2;
  }
  EXPECT_EQ(dta, 196);
  EXPECT_EQ(dt2, 101);
  for (std::span<const level4::Group> set : level4::kAllSets)
    level4::ForEachImage(set, [&files](int, const level4::GroupFile& f) {
      SCOPED_TRACE(f.base);
      const std::string base = f.base;
      ASSERT_TRUE(files.count(base + ".dta"));
      using level4::ImageKind;
      const bool pair = f.kind == ImageKind::kPair || f.kind == ImageKind::kFixedPair;
      EXPECT_EQ(files.count(base + ".dt2"), pair ? 1u : 0u);
      const bool sized = f.kind == ImageKind::kFixed || f.kind == ImageKind::kFixedPair;
      // GESCHUE is read at 556 bytes in part 1 and 236 in part 3.
      if (sized && base != "GESCHUE") {
        EXPECT_EQ(files.at(base + ".dta").size(), std::size_t(f.size1));
      }
      if (f.kind == ImageKind::kFixedPair) {
        EXPECT_EQ(files.at(base + ".dt2").size(), std::size_t(f.size2));
      }
    });
  EXPECT_EQ(files.at("GESCHUE.dta").size(), 556u);
  // Read whole in part 1, at a size in parts 2 and 3.
  EXPECT_EQ(files.at("SCHERE1.dta").size(), 636u);
  EXPECT_EQ(files.at("SCHERE6.dt2").size(), 785u);
  EXPECT_EQ(files.at("SCHERHIT.dta").size(), 332u);
  EXPECT_EQ(files.at("BLITZ3.dta").size(), 383u);
  EXPECT_EQ(files.at("M-SPLIT3.dta").size(), 85u);
  for (const level4::ExtraFile& e : level4::kExtraImages) {
    const std::string file = std::string(e.base) + ".dta";
    ASSERT_TRUE(files.count(file)) << file;
    EXPECT_EQ(files.at(file).size(), std::size_t(e.bytes)) << file;
  }
}

TEST(Level4Data, SpritesParseAtTheirBoxesInShotColours) {
  const Files& files = Generated();
  for (const auto& [name, bytes] : files) {
    const std::string base = name.substr(0, name.size() - 4);
    if (IsTable(base)) continue;
    SCOPED_TRACE(name);
    const mkdata::Level4Size size = mkdata::Level4ImageSize(base.starts_with("EXTRA") ? "EXTRA" : base);
    const bool second = name.ends_with(".dt2");
    const int width = second ? size.width - 16 : std::min(size.width, 16);
    // GESCHUE's image lies within the 236 bytes that part 3 reads.
    const formats::Bytes image = base == "GESCHUE" ? formats::Bytes(bytes.begin(), bytes.begin() + 236) : bytes;
    formats::Image decoded;
    ASSERT_NO_THROW(decoded = formats::DecodePlanarSprite(image, width, size.height, name));
    int drawn = 0;
    for (int y = 0; y < decoded.height; ++y)
      for (int x = 0; x < decoded.width; ++x) {
        const int c = decoded.At(x, y);
        if (c == 0) continue;
        ++drawn;
        if (mkdata::Level4SolidSpriteRow(base, y)) {
          EXPECT_TRUE(InRanges(c, {{128, 153}})) << x << "," << y;
        } else {
          EXPECT_TRUE(InRanges(c, {{48, 54}, {78, 92}, {96, 103}, {111, 119}, {194, 228}})) << c;
        }
        // Shrunk sprites stay in their box, 3 columns clear on the right.
        const int right = second ? x + 16 : x;
        EXPECT_LT(right, size.used_width) << x;
        EXPECT_LT(y, size.used_height) << y;
      }
    EXPECT_GT(drawn, 0);
  }
  EXPECT_EQ(mkdata::Level4ImageSize("SPUCK1").used_width, 9);
  EXPECT_EQ(mkdata::Level4ImageSize("LASER1").height, 40);
  EXPECT_EQ(mkdata::Level4ImageSize("BLITZ2").height, 22);
}

TEST(Level4Data, MovementTables) {
  const Files& files = Generated();
  struct Curve {
    const char* name;
    int length;
    double amplitude, turns;
  } curves[] = {{"SIN80.dta", 50, 80, 1},   {"SIN70.dta", 50, 70, 1}, {"SIN12.dta", 50, 12, 2},
                {"SIN2x80.dta", 80, 20, 4}, {"SIN20.dta", 20, 20, 1}, {"SIN-5.dta", 70, 5, 2}};
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.name);
    const formats::Bytes& t = files.at(c.name);
    ASSERT_EQ(t.size(), std::size_t(c.length));
    for (int i = 0; i < c.length; ++i)
      EXPECT_EQ(static_cast<std::int8_t>(t[i]),
                std::lround(c.amplitude * std::sin(c.turns * std::numbers::pi * i / c.length)))
          << i;
  }
  EXPECT_EQ(static_cast<std::int8_t>(files.at("SIN80.dta")[46]), 20);
}

TEST(Level4Data, TileSheetsKeepSolidAndPassableColoursApart) {
  for (int sheet = 0; sheet < mkdata::kLevel4Sheets; ++sheet) {
    SCOPED_TRACE(sheet);
    const formats::Image image = mkdata::PaintLevel4TileSheet(sheet);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    for (int tile = 0; tile < 240; ++tile) {
      const bool solid = mkdata::Level4TileIsSolid(sheet, tile);
      const bool shot_only = mkdata::Level4TileIsShotOnly(sheet, tile);
      const bool plank = mkdata::Level4TileIsPlank(sheet, tile);
      const int plank_line = tile - mkdata::kLevel4PlankFirst;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const int c = image.At((tile % 20) * 16 + x, (tile / 20) * 16 + y);
          if (shot_only) ASSERT_TRUE(InRanges(c, {{55, 77}})) << tile;
          else if (plank && (y == plank_line || y == plank_line + 1))
            ASSERT_TRUE(InRanges(c, {{128, 153}})) << tile << " " << y;
          else if (solid) ASSERT_TRUE(InRanges(c, {{128, 153}})) << tile;
          else ASSERT_TRUE(InRanges(c, {{1, 47}, {154, 193}, {229, 239}})) << tile << " " << c;
        }
    }
  }
  for (int tile = 0; tile < 240; ++tile)
    EXPECT_EQ(mkdata::Level4TileIsPlank(0, tile), tile >= 225 && tile <= 228) << tile;
  EXPECT_FALSE(mkdata::Level4TileIsPlank(1, 225));
  const int solid0[] = {24, 44, 63, 64, 84, 152, 153, 160, 161, 172, 173, 184, 192, 193, 204, 212, 213, 224};
  for (int tile : solid0) EXPECT_TRUE(mkdata::Level4TileIsSolid(0, tile)) << tile;
  EXPECT_FALSE(mkdata::Level4TileIsSolid(0, 162));
  EXPECT_TRUE(mkdata::Level4TileIsSolid(3, 0));
  EXPECT_FALSE(mkdata::Level4TileIsSolid(4, 160));
  EXPECT_TRUE(mkdata::Level4TileIsShotOnly(0, 79));
  EXPECT_TRUE(mkdata::Level4TileIsShotOnly(1, 151));
  EXPECT_FALSE(mkdata::Level4TileIsShotOnly(1, 144));
  const formats::Bytes pcx = formats::WritePcx(mkdata::PaintLevel4TileSheet(2), {});
  EXPECT_EQ(pcx[pcx.size() - 769], 12);  // the palette marker
}

TEST(Level4Data, MapsHoldTheFrameFloorsAndMarkers) {
  auto solid = [](const formats::BlockMap& m, int c, int r) {
    const std::size_t at = std::size_t(r - 1) * m.width + std::size_t(c - 1);
    return mkdata::Level4TileIsSolid(m.sheets[at], m.tiles[at]);
  };
  auto tile = [](const formats::BlockMap& m, int c, int r) {
    const std::size_t at = std::size_t(r - 1) * m.width + std::size_t(c - 1);
    return std::pair<int, int>(m.sheets[at], m.tiles[at]);
  };
  for (int part = 1; part <= 3; ++part) {
    SCOPED_TRACE(part);
    const formats::BlockMap m = mkdata::BuildLevel4Map(part);
    ASSERT_EQ(m.width, 680);
    ASSERT_EQ(m.height, 100);
    EXPECT_EQ(formats::WriteBlockMap(m).size(), 136004u);
    for (int r = 1; r <= 100; ++r)
      for (int c : {1, 2, 679, 680}) EXPECT_TRUE(solid(m, c, r)) << c << "," << r;
  }
  const formats::BlockMap one = mkdata::BuildLevel4Map(1);
  // Row 18 carries the hero from column 3 to 660 but for the pits.
  auto in_pit = [](int c) {
    const int pits[][2] = {{128, 129}, {250, 290}, {339, 361}, {417, 418}, {422, 423},
                           {426, 427}, {430, 431}, {434, 435}, {613, 640}};  // 613-640: the arena, a row lower
    for (const auto& p : pits)
      if (c >= p[0] && c <= p[1]) return true;
    return false;
  };
  for (int c = 3; c <= 660; ++c) EXPECT_EQ(solid(one, c, 18), !in_pit(c)) << c;
  EXPECT_FALSE(solid(one, 661, 18));
  // The cells that the level's scripts and shot hooks change, and what the
  // hero stands on below the main floor.
  struct Cell {
    int c, r, sheet, tile;
  } cells[] = {
      {150, 13, 0, 152}, {151, 17, 0, 213},  // the pumpkin's wall
      {536, 13, 0, 24},  {536, 16, 0, 44},   // the key door
      {434, 17, 1, 144}, {529, 14, 1, 168},  // hint cells
      {550, 17, 0, 180}, {594, 17, 0, 181},  // beetle cells
      {455, 56, 0, 71},  {483, 56, 0, 72},   // lava
  };
  for (const Cell& k : cells) EXPECT_EQ(tile(one, k.c, k.r), std::make_pair(k.sheet, k.tile)) << k.c << "," << k.r;
  struct Ground {
    int c, r;
    bool solid;
  } ground[] = {
      {23, 17, true},   {35, 14, true},   {37, 14, false},  {37, 17, false},   // the steps, open under the rock
      {129, 99, false}, {187, 16, true},  {193, 15, true},  {198, 14, true},   // pit, walls A-C
      {270, 25, true},  {291, 19, true},  {350, 99, false},                    // lower pit and its wall, lift pit
      {418, 99, false}, {427, 25, false}, {440, 28, true},  {431, 30, false},  // bridge holes, teleporter room
      {445, 49, true},  {430, 49, false}, {440, 55, true},  {460, 52, true},   // lava room ledge, floor, wall
      {424, 50, true},  {423, 55, false},                                      // its west wall
      {612, 18, true},  {620, 18, false}, {620, 19, true},  {641, 15, true},   // the arena's step and wall
      {529, 18, true},  {529, 30, false}, {527, 30, true},  {532, 20, true},   // the machine's shaft
      {532, 30, false}, {550, 33, true},  {551, 30, false}, {540, 48, true},   // laser room, teleporter 235's room
      {532, 44, false},                                                        // open from the shaft
      {457, 55, false}, {470, 55, true},  {467, 55, false}, {530, 17, true},   // pit, holes, east ledge
  };
  for (const Ground& g : ground) EXPECT_EQ(solid(one, g.c, g.r), g.solid) << g.c << "," << g.r;
  EXPECT_FALSE(solid(one, 100, 17));
  EXPECT_EQ(tile(one, 110, 15), std::make_pair(2, 61));  // checkpoint 1, idle
  const formats::BlockMap two = mkdata::BuildLevel4Map(2);
  // The cave: {column, row of its floor} from west to east, the door, the
  // ceiling and the east wall.
  const int floors[][2] = {{3, 27},  {24, 27},  {25, 26},  {28, 26},  {29, 25},  {32, 25},
                           {33, 26}, {119, 26}, {120, 25}, {178, 25}, {179, 26}, {240, 26}};
  for (const auto& f : floors) {
    EXPECT_TRUE(solid(two, f[0], f[1])) << f[0];
    EXPECT_FALSE(solid(two, f[0], f[1] - 1)) << f[0];
  }
  EXPECT_TRUE(solid(two, 100, 23));
  EXPECT_TRUE(solid(two, 100, 25));
  EXPECT_TRUE(solid(two, 150, 16));
  EXPECT_FALSE(solid(two, 150, 17));
  EXPECT_TRUE(solid(two, 241, 26));
  const formats::BlockMap three = mkdata::BuildLevel4Map(3);
  const Ground part3[] = {
      {10, 89, true},   {10, 88, false},  {79, 78, true},   {79, 77, false},  {80, 77, true},   // start, slope wall
      {99, 72, false},  {100, 72, true},  {146, 66, true},  {146, 65, false}, {152, 69, true},  // wall, top, pit
      {158, 70, false}, {158, 71, true},  {157, 40, false}, {170, 66, true},  {177, 66, true},  // recess, shaft, ledges
      {172, 66, true},  {181, 45, false}, {120, 28, true},  {114, 28, false}, {130, 20, true},  // ledge, path, cave
      {150, 20, false}, {150, 21, true},  {165, 20, true},  {165, 19, false},                   // the gallery's dip
      {204, 28, true},  {225, 29, true},  {225, 28, false}, {205, 32, true},  {213, 30, true},  // hatch, dip, barrier
      {230, 40, true},  {231, 40, false}, {254, 45, true},  {255, 45, false}, {300, 49, true},  // shot steps, row 49
      {308, 49, false}, {309, 90, false}, {303, 46, true},  {360, 42, true},  {357, 42, false},  // pit, door, ceiling
      {450, 41, true},  {466, 47, true},  {573, 47, false}, {623, 40, true},                     // spike room, arena
      {470, 48, true},  {470, 47, false}, {481, 45, true},  {482, 44, true},  {572, 44, true},   // walk over the fields
      {573, 44, false}, {520, 45, false}, {520, 49, true},
  };
  for (const Ground& g : part3) EXPECT_EQ(solid(three, g.c, g.r), g.solid) << g.c << "," << g.r;
  EXPECT_EQ(tile(three, 296, 48), std::make_pair(2, 4 + 180 + 1 + 40));  // checkpoint 12, idle
  // The tower's scaffold: planks with their line at the row's top, or three
  // lines down on the turns; the extra's plank on row 48; the plank over the
  // balloon's recess; the drop column east of the walk on row 41 and the
  // floor it ends on.
  for (const auto& [c, r, t] : std::initializer_list<std::tuple<int, int, int>>{{167, 65, 228},
                                                                                {164, 64, 225},
                                                                                {161, 63, 225},
                                                                                {163, 62, 228},
                                                                                {175, 58, 225},
                                                                                {173, 57, 228},
                                                                                {176, 48, 225},
                                                                                {163, 42, 228},
                                                                                {166, 41, 225},
                                                                                {176, 41, 225},
                                                                                {157, 69, 225},
                                                                                {160, 69, 225}})
    EXPECT_EQ(tile(three, c, r), std::make_pair(0, t)) << c << "," << r;
  for (int r = 41; r <= 65; ++r)
    for (int c : {177, 178}) {
      EXPECT_FALSE(solid(three, c, r)) << c << "," << r;
      EXPECT_FALSE(mkdata::Level4TileIsPlank(tile(three, c, r).first, tile(three, c, r).second)) << c << "," << r;
    }
  EXPECT_TRUE(solid(three, 177, 66));
  EXPECT_TRUE(solid(three, 175, 66));
}

TEST(Level4Data, TwoRunsGiveTheSameBytes) {
  const Files again = Generate();
  EXPECT_EQ(again, Generated());
  EXPECT_EQ(formats::WriteBlockMap(mkdata::BuildLevel4Map(3)), formats::WriteBlockMap(mkdata::BuildLevel4Map(3)));
  EXPECT_EQ(mkdata::PaintLevel4TileSheet(5), mkdata::PaintLevel4TileSheet(5));
}

}  // namespace
