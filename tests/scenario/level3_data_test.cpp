// Level 3's generated data: the archives split into the member lists the
// level reads by, the images keep to the colours that no collision test
// mistakes for a wall, the tile sheets are either wholly solid or free of
// collision colours, and the map holds a floor under every start and
// restart position, the closed doors and the ten checkpoint markers.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "levels/level3/images.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/file_io.h"
#include "tools/mkdata/formats/planar_bitmap.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

namespace fs = std::filesystem;
using formats::Bytes;

bool Solid(int c) {
  static const int ranges[][2] = {{110, 123}, {129, 142}, {147, 147}, {86, 86},
                                  {208, 208}, {213, 213}, {236, 236}, {239, 239}};
  for (const auto& r : ranges)
    if (r[0] <= c && c <= r[1]) return true;
  return false;
}

// Any colour that a level 3 collision test looks at: solid, sprite, shot-only
// or switchable.
bool Switchable(int c) {
  static const std::set<int> switchable = {43,  49,  50, 51, 52, 53, 56, 57, 67, 68, 72, 77, 86,
                                           139, 208, 36, 37, 38, 39, 40, 41, 42, 44, 47, 58, 76};
  return switchable.count(c) > 0;
}

bool Collision(int c) {
  return Solid(c) || (c >= 1 && c <= 103) || (c >= 105 && c <= 108) || (c >= 44 && c <= 58) || Switchable(c);
}

// The colours a sprite may use: the shot-sensitive ones that are neither
// solid nor switchable.
bool SpriteColour(int c) {
  static const int ranges[][2] = {{1, 35}, {59, 66}, {69, 71}, {73, 75}, {78, 85}, {87, 103}};
  for (const auto& r : ranges)
    if (r[0] <= c && c <= r[1]) return true;
  return false;
}

class Level3Data : public ::testing::Test {
 protected:
  fs::path dir = fs::path(VELDO_TEST_DATA) / "l3_dta";
  void SetUp() override {
    if (!fs::exists(dir / "dta_1.fil")) GTEST_SKIP() << "the data set holds no level 3";
  }
  Bytes Read(const char* name) { return formats::ReadBinaryFile(dir / name); }
};

std::vector<std::size_t> Sizes(const level3::ArchiveMember* m, std::size_t n) {
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < n; ++i) {
    sizes.push_back(std::size_t(m[i].size1));
    if (m[i].size2) sizes.push_back(std::size_t(m[i].size2));
  }
  return sizes;
}

TEST_F(Level3Data, ArchivesSplitIntoTheirMemberLists) {
  struct Case {
    const char* file;
    std::vector<std::size_t> sizes;
    std::size_t members, bytes;
  };
  std::vector<std::size_t> level = Sizes(level3::kLevelMembers, std::size(level3::kLevelMembers));
  for (const level3::ExtraMember& e : level3::kLevelExtraMembers) level.push_back(std::size_t(e.size));
  const Case cases[] = {
      {"dta_1.fil", level, 555, 252077},
      {"ratte.fil", Sizes(level3::kRatSetMembers, std::size(level3::kRatSetMembers)), 50, 73662},
      {"vamp.fil", Sizes(level3::kVampireSetMembers, std::size(level3::kVampireSetMembers)), 129, 165435},
      {"hexe.fil", Sizes(level3::kWitchSetMembers, std::size(level3::kWitchSetMembers)), 254, 210136},
      {"endraum.fil", Sizes(level3::kEndRoomSetMembers, std::size(level3::kEndRoomSetMembers)), 195, 186387},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Bytes archive = Read(c.file);
    EXPECT_EQ(archive.size(), c.bytes);
    EXPECT_EQ(c.sizes.size(), c.members);
    EXPECT_NO_THROW(formats::SplitArchive(archive, c.sizes, c.file));
  }
}

// Every image member decodes at its drawing size and uses sprite colours
// only; the platforms of the back pass carry a solid top.
TEST_F(Level3Data, ImagesKeepToTheSpriteColours) {
  const std::vector<Bytes> members = formats::SplitArchive(
      Read("dta_1.fil"),
      [] {
        std::vector<std::size_t> s = Sizes(level3::kLevelMembers, std::size(level3::kLevelMembers));
        for (const level3::ExtraMember& e : level3::kLevelExtraMembers) s.push_back(std::size_t(e.size));
        return s;
      }(),
      "dta_1.fil");
  const std::set<int> data_slots = {186, 211, 213, 220};
  const std::set<int> platforms = {9,   48,  49,  50,  51,  52,  14,  15,  16,  175, 106, 124, 129, 302,
                                   303, 304, 305, 306, 307, 308, 316, 317, 318, 319, 320, 321, 322, 336,
                                   337, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347, 348};
  std::size_t at = 0;
  int platform_tops = 0;
  auto check = [&](const Bytes& member, int slot, bool platform) {
    const formats::PlanarSpriteData sprite = formats::ParsePlanarSprite(member, "slot");
    int lit = 0;
    for (const auto& plane : sprite.planes)
      for (const formats::PlanarRun& run : plane)
        for (std::uint8_t c : run.pixels) {
          ++lit;
          if (platform && Solid(c)) continue;
          ASSERT_TRUE(SpriteColour(c)) << "slot " << slot << " colour " << int(c);
        }
    EXPECT_GT(lit, 0) << slot;
  };
  for (const level3::ArchiveMember& m : level3::kLevelMembers) {
    const int halves = m.size2 ? 2 : 1;
    if (data_slots.count(m.slot)) {
      at += std::size_t(halves);
      continue;
    }
    const bool platform = platforms.count(m.slot) > 0;
    for (int h = 0; h < halves; ++h) check(members[at++], m.slot, platform);
    if (platform) {
      const formats::Image image = formats::DecodePlanarSprite(members[at - std::size_t(halves)], 16, 64, "p");
      EXPECT_TRUE(Solid(image.At(3, 0)) && Solid(image.At(3, 1))) << m.slot;
      ++platform_tops;
    }
  }
  EXPECT_EQ(platform_tops, int(platforms.size()));
  for (const level3::ExtraMember& e : level3::kLevelExtraMembers) check(members[at++], e.kind, false);
}

TEST_F(Level3Data, DataMembersOfTheLevelArchive) {
  const Bytes archive = Read("dta_1.fil");
  auto member = [&](int slot) {
    std::size_t offset = 0;
    for (const level3::ArchiveMember& m : level3::kLevelMembers) {
      if (m.slot == slot)
        return Bytes(archive.begin() + long(offset), archive.begin() + long(offset + std::size_t(m.size1)));
      offset += std::size_t(m.size1 + m.size2);
    }
    return Bytes();
  };
  // 186: a closed loop of 250 offsets within 24 of the place beside the
  // hero, moving at most 2 a step (also from the last back to the first).
  const Bytes loop = member(186);
  ASSERT_EQ(loop.size(), 500u);
  int reach = 0, step = 0;
  for (std::size_t i = 0; i < 500; i += 2) {
    const std::size_t n = (i + 2) % 500;
    reach = std::max({reach, std::abs(int(std::int8_t(loop[i]))), std::abs(int(std::int8_t(loop[i + 1])))});
    step = std::max({step, std::abs(std::int8_t(loop[n]) - std::int8_t(loop[i])),
                     std::abs(std::int8_t(loop[n + 1]) - std::int8_t(loop[i + 1]))});
  }
  EXPECT_LE(reach, 24);
  EXPECT_GE(reach, 20);
  EXPECT_LE(step, 2);
  // 211: one sine period of amplitude 24.
  const Bytes sine = member(211);
  ASSERT_EQ(sine.size(), 120u);
  EXPECT_EQ(std::int8_t(sine[0]), 0);
  EXPECT_EQ(std::int8_t(sine[30]), 24);
  EXPECT_EQ(std::int8_t(sine[90]), -24);
  // 213: 0 up to 40 and back to 0.
  const Bytes height = member(213);
  ASSERT_EQ(height.size(), 56u);
  EXPECT_EQ(height.front(), 0);
  EXPECT_EQ(height.back(), 0);
  EXPECT_EQ(*std::max_element(height.begin(), height.end()), 40);
  // 220: 20 bob offsets, then rest.
  const Bytes bob = member(220);
  ASSERT_EQ(bob.size(), 70u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(std::abs(std::int8_t(bob[i])), 3) << i;
  for (std::size_t i = 20; i < 70; ++i) EXPECT_EQ(bob[i], 0) << i;
}

TEST_F(Level3Data, FlightPathsStayWhereTheFightNeedsThem) {
  const int marks25[7] = {200, 800, 250, 250, 260, 260, 420};
  for (int v = 1; v <= 7; ++v) {
    SCOPED_TRACE(v);
    const Bytes file = Read(("VAMP" + std::to_string(v) + ".dta").c_str());
    ASSERT_EQ(file.size(), 3602u);
    auto word = [&](std::size_t i) { return int(std::int16_t(file[i] | (file[i + 1] << 8))); };
    ASSERT_EQ(word(0), 900);
    int low_left = 0, meets = 0;
    for (int i = 0; i < 900; ++i) {
      const int vx = word(2 + 4 * std::size_t(i)), vy = word(4 + 4 * std::size_t(i));
      const int x = 1958 + vx / 2;
      ASSERT_GE(x, 1940) << i;
      ASSERT_LE(x, 2120) << i;
      if (x >= 1990 && x <= 2050) {
        ASSERT_LE(vy, 0) << i;
      }
      if (vy >= 34 && vy <= 121 && x <= 1980) ++low_left;
      if (vx / 2 == 72 && i < marks25[v - 1]) ++meets;
      if (i == 0) {
        EXPECT_LE(std::abs(vx), 4);
        EXPECT_LE(std::abs(vy), 4);
      }
    }
    EXPECT_GT(low_left, 450);
    EXPECT_GE(meets, 3);
  }
}

TEST_F(Level3Data, SpeechSamples) {
  std::set<Bytes> distinct;
  for (const char* name : {"WACHTERA.raw", "WACHTERB.raw", "RITTER.raw", "ERZ_HL4.raw", "ERZ_HL5.raw", "ERZ_HL6.raw"}) {
    const Bytes sample = Read(name);
    EXPECT_GE(sample.size(), 30000u) << name;
    EXPECT_LE(sample.size(), 80000u) << name;
    distinct.insert(Bytes(sample.begin(), sample.begin() + 20000));
  }
  EXPECT_EQ(distinct.size(), 6u);
}

class Level3Map : public Level3Data {
 protected:
  std::vector<formats::Image> sheets;
  formats::BlockMap map;

  void SetUp() override {
    Level3Data::SetUp();
    if (IsSkipped()) return;
    for (const Bytes& sheet : formats::SplitArchive(Read("pics.fil"), {64000, 64000, 64000, 64000}, "pics.fil"))
      sheets.push_back(formats::DecodeTileSheet(sheet, "pics.fil"));
    map = formats::ReadBlockMap(Read("Level4.inc"), "Level4.inc");
  }

  // 1 wholly solid, 0 free of collision colours, 2 free above and solid in
  // its lower eight lines (a half floor), 3 free in its top three lines and
  // solid below (the lever), 4 switchable and not solid in its top three
  // lines and free below (a plank), -1 mixed.
  int TileKind(int sheet, int tile) const {
    int solid = 0, collision = 0, lower_solid = 0, upper_collision = 0, below_dip = 0, dip_collision = 0;
    int plank = 0;
    const formats::Image& image = sheets.at(std::size_t(sheet));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int c = image.At((tile % 20) * 16 + x, (tile / 20) * 16 + y);
        solid += Solid(c);
        collision += Collision(c);
        if (y >= 8) lower_solid += Solid(c);
        else upper_collision += Collision(c);
        if (y >= 3) below_dip += Solid(c);
        else dip_collision += Collision(c);
        if (y < 3) plank += Switchable(c) && !Solid(c);
      }
    if (solid == 256) return 1;
    if (collision == 0) return 0;
    if (lower_solid == 128 && upper_collision == 0) return 2;
    if (plank == 3 * 16 && collision == plank) return 4;
    return below_dip == 13 * 16 && dip_collision == 0 ? 3 : -1;
  }
  std::pair<int, int> Cell(int column, int row) const {
    const std::size_t at = std::size_t(row - 1) * std::size_t(map.width) + std::size_t(column - 1);
    return {map.sheets[at], map.tiles[at]};
  }
  int CellKind(int column, int row) const {
    const auto [sheet, tile] = Cell(column, row);
    return TileKind(sheet, tile);
  }
};

TEST_F(Level3Map, TileClasses) {
  // Every tile a script or a restart writes.
  const struct {
    int sheet;
    std::vector<int> tiles;
    int kind;
  } cases[] = {
      {0, {17, 37, 57, 77}, 1},
      {2, {220, 224, 228, 232, 234}, 1},
      {2, {102, 103}, 3},
      {0, {200}, 2},
      {1, {210}, 4},
      {0, {88, 108, 109, 220, 222, 223, 224, 225, 226, 227, 228}, 0},
      {1, {24, 31, 32, 33, 50, 51, 52, 53, 57, 58, 77, 78, 133, 153, 154, 155}, 0},
  };
  for (const auto& c : cases)
    for (int tile : c.tiles) EXPECT_EQ(TileKind(c.sheet, tile), c.kind) << c.sheet << "/" << tile;
  for (int sheet : {2, 3})
    for (int tile = 0; tile < 240; ++tile)
      if (!(sheet == 2 && (tile == 102 || tile == 103 || (tile >= 220 && tile <= 234)))) {
        EXPECT_EQ(TileKind(sheet, tile), 0) << sheet << "/" << tile;
      }
  // Every tile the map uses is one or the other.
  ASSERT_EQ(map.width, 520);
  ASSERT_EQ(map.height, 120);
  for (int row = 1; row <= map.height; ++row)
    for (int column = 1; column <= map.width; ++column) {
      const auto [sheet, tile] = Cell(column, row);
      ASSERT_LT(sheet, 4);
      ASSERT_LT(tile, 240);
      ASSERT_NE(TileKind(sheet, tile), -1) << "cell " << column << "," << row;
    }
}

TEST_F(Level3Map, FrameFloorsDoorsAndMarkers) {
  for (int column = 1; column <= 520; ++column)
    for (int row : {1, 2, 118, 119, 120}) ASSERT_EQ(CellKind(column, row), 1) << column << "," << row;
  for (int row = 1; row <= 120; ++row)
    for (int column : {1, 2, 515, 516, 517, 518, 519, 520}) ASSERT_EQ(CellKind(column, row), 1) << column << "," << row;

  // A floor under every start, restart and teleport position: solid in the
  // floor row under the hero, free above it where he stands.
  // (start 4 drops into the rat room's dip, whose floor is of half tiles;
  // checkpoint 7's restart place and the teleporter's lie under the climb,
  // three rows up: the hero's height; checkpoint 9's place lies just west of
  // the press, and the teleport's place home just west of the target room's
  // first wall spot, at columns 313-314 of row 77)
  const struct {
    int row, x, y, kind = 1, free = 6, east = 4;
  } floors[] = {
      {77, 183, 1106}, {94, 1528, 1378},          {94, 1700, 1378},       {92, 3586, 1346, 2},    {78, 1393, 1122},
      {78, 716, 1122}, {78, 2564, 1122, 1, 6, 2}, {46, 2152, 610},        {46, 2162, 610},        {60, 1937, 834},
      {60, 2468, 834}, {92, 3004, 1346},          {92, 4006, 1346, 1, 3}, {92, 3889, 1346, 1, 3}, {91, 3312, 1330},
      {53, 3893, 722}, {75, 3651, 1074, 1, 6, 2}, {75, 3075, 1074, 1, 5}, {52, 3465, 706}};
  for (const auto& f : floors) {
    SCOPED_TRACE(f.x);
    const int column = (f.x - 84) / 8;
    const int east = column + f.east;
    for (int c = column - 2; c <= east; ++c) {
      EXPECT_EQ(CellKind(c, f.row), f.kind) << c;
      for (int r = f.row - f.free; r < f.row; ++r) EXPECT_EQ(CellKind(c, r), 0) << c << "," << r;
    }
  }

  // Closed doors: the door tiles of sheet 0, top to bottom.
  const struct {
    int column, top;
    std::vector<int> tiles;
  } doors[] = {{68, 90, {17, 37, 57, 77}},
               {74, 74, {17, 37, 57, 77}},
               {361, 87, {17, 37, 57, 57, 77}},
               {379, 71, {17, 37, 57, 77}},
               {376, 48, {17, 37, 57, 77}}};
  for (const auto& d : doors)
    for (std::size_t i = 0; i < d.tiles.size(); ++i)
      EXPECT_EQ(Cell(d.column, d.top + int(i)), std::make_pair(0, d.tiles[i])) << d.column;
  for (int row = 90; row <= 93; ++row) EXPECT_EQ(CellKind(204, row), 0) << "the witch's door is open";

  // The lever and the press on the middle floor: the step under its roof,
  // closed only by the press cell; the flight over them keeps clear of the
  // cells the scenery cycles rewrite, and its top lies at the weight's height
  // with room west of it to drop past the end room's wall.
  EXPECT_EQ(Cell(458, 74), std::make_pair(2, 102));
  for (int column = 448; column <= 450; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(CellKind(column, 74), 1);
    EXPECT_EQ(CellKind(column, 69), 1);
    for (int row = 70; row <= 73; ++row) EXPECT_EQ(CellKind(column, row), column == 449 && row == 72 ? 1 : 0) << row;
  }
  for (int k = 0; k <= 35; ++k) EXPECT_EQ(CellKind(471 - k, 74 - k), 1) << k;
  for (const auto& cell : {std::pair{464, 64},
                           {464, 65},
                           {465, 64},
                           {465, 65},
                           {466, 64},
                           {466, 65},
                           {452, 53},
                           {452, 54},
                           {464, 69},
                           {464, 70},
                           {476, 71},
                           {476, 72}})
    EXPECT_NE(cell.second - cell.first, 74 - 471) << cell.first << "," << cell.second;
  for (int column = 432; column <= 435; ++column)
    for (int row = 36; row <= 43; ++row) EXPECT_EQ(CellKind(column, row), 0) << column << "," << row;
  // Row 53 from the flight's step on it to the upper floor's west end:
  // planks only, nothing else within the climbers' reach above the flight.
  EXPECT_EQ(CellKind(450, 53), 1);
  EXPECT_EQ(CellKind(462, 53), 1);
  for (int column = 451; column <= 461; ++column) {
    EXPECT_EQ(CellKind(column, 53), 4) << column;
    for (int row = 54; row < column - 397; ++row) EXPECT_EQ(CellKind(column, row), 0) << column << "," << row;
  }

  // The markers in their idle look.
  const int markers[10][4] = {{201, 91, 5, 2}, {78, 75, 9, 2},  {229, 57, 13, 2}, {297, 57, 4, 8}, {259, 43, 5, 5},
                              {364, 89, 0, 8}, {489, 89, 9, 5}, {475, 50, 13, 5}, {445, 72, 8, 8}, {373, 72, 12, 8}};
  for (const auto& m : markers)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Cell(m[0] + 1, m[1] + i), std::make_pair(2, m[2] + 20 * m[3] + 1 + 20 * i)) << m[0];
}

}  // namespace
