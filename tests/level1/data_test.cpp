// The generated level 1 data against the level's code: every block that the
// code writes has the meaning the code gives it in the tile sheets loaded
// then, the maps have floors under every start and restart view and hold the
// doors and markers at their cells, and the images keep to their colours.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/level1/images.h"
#include "levels/level1/level1_private.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/file_io.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDir = fs::path(VELDO_TEST_DATA) / "l1_old";

// The sheets in the boss room: its seven, and sheets 7 and 8 of part 3.
const char* const kBossRoomSheets[9] = {"1rel.pcx", "1rel22.pcx", "1rel3.pcx", "h5.pcx", "h6.pcx",
                                        "h7.pcx",   "h8.pcx",     "h8.pcx",    "h9.pcx"};

bool SolidColour(int c) { return c >= 129 && c <= 141; }
// The colours the level's zones make solid or open.
bool SwitchColour(int c) {
  return c == 46 || (c >= 50 && c <= 53) || (c >= 63 && c <= 69) || (c >= 72 && c <= 79) || c == 213 || c == 216 ||
         (c >= 236 && c <= 238);
}
// Colours that no collision test of level 1 reads.
bool OpenColour(int c) { return (c >= 1 && c <= 45) || (c >= 142 && c <= 212); }

enum class Kind { kSolid, kOpen };

const formats::Image& Sheet(const std::string& file) {
  static std::map<std::string, formats::Image> cache;
  auto it = cache.find(file);
  if (it == cache.end())
    it = cache.emplace(file, formats::ReadPcx(formats::ReadBinaryFile(kDir / file), file).image).first;
  return it->second;
}

// Whether every pixel of the block is of the kind, from pixel row `from` on.
bool BlockIs(const std::string& file, int tile, Kind kind, int from = 0) {
  const formats::Image& s = Sheet(file);
  for (int y = from; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int c = s.At((tile % 20) * 16 + x, (tile / 20) * 16 + y);
      if (kind == Kind::kSolid ? !SolidColour(c) : !OpenColour(c)) return false;
    }
  return true;
}

struct Written {
  int sheet, tile;
  Kind kind;
  std::string what;
};

// The blocks the code writes while a sheet set is loaded.
std::vector<Written> WrittenBlocks(bool part3) {
  std::vector<Written> w;
  auto sink = [&](int door) {
    const Level1SinkDoor& d = kLevel1SinkDoors[door];
    for (int i = 0; i < d.rows; ++i)
      w.push_back({d.uncovered_sheet, d.uncovered[i], Kind::kOpen, "S" + std::to_string(door) + " uncovered"});
    for (int i = 0; i + 1 < d.rows; ++i)
      w.push_back({d.door_sheet, d.door[i], Kind::kSolid, "S" + std::to_string(door)});
  };
  auto raise = [&](int door) {
    const Level1RaiseDoor& d = kLevel1RaiseDoors[door];
    for (int i = 0; i < d.rows; ++i) w.push_back({d.sheet, d.door[i], Kind::kSolid, "R" + std::to_string(door)});
  };
  auto look = [&](const Level1MarkerLook& l, const std::string& what) {
    for (int row = 0; row < 3; ++row)
      for (int d = 0; d < 4; ++d) w.push_back({l.sheet, l.block + 20 * l.block_row + 20 * row + d, Kind::kOpen, what});
  };
  for (int n = 1; n <= 10; ++n) {
    const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
    if ((c.part == 3) != part3) continue;
    const std::string what = "checkpoint " + std::to_string(n);
    look(c.art.idle, what);
    look(c.art.touched, what);
    look(c.art.final_look, what);
    for (const MarkerCell* line : {c.flash.top, c.flash.bottom})
      for (int i = 0; i < 3; ++i) w.push_back({line[i].sheet, line[i].block, Kind::kOpen, what + " flash"});
  }
  // Doors nothing places, in either set.
  for (int door : {5, 8, 12}) sink(door);
  raise(3);
  if (!part3) {
    for (int door : {1, 2, 3, 6}) sink(door);
    for (int door : {1, 4}) raise(door);
    for (const Level1Cell& c : kLevel1PassageWalls) w.push_back({c.sheet, c.block, Kind::kSolid, "passage wall"});
    w.push_back({kLevel1PassageSheet, kLevel1PassageBlock, Kind::kOpen, "passage"});
    w.push_back({kCheckpoint3PatchSheet, kCheckpoint3PatchBlock, Kind::kOpen, "checkpoint 3 patch"});
    for (int b : {31, 32, 51, 52}) w.push_back({0, b, Kind::kOpen, "brick wall"});
  } else {
    for (int door : {4, 7, 9, 10, 11}) sink(door);
    for (int door : {2, 5, 6}) raise(door);
    for (int b : {70, 31, 32, 51, 52, 206, 208}) w.push_back({0, b, Kind::kOpen, "gate, well and bee patches"});
  }
  // The animated scenery of sheet 3 (never animated in this edition; its
  // blocks 64 and 84 are door S6's).
  for (const Level1AnimVariant& v : kLevel1AnimVariants)
    for (int t : v.frame_tile)
      for (int d : {0, v.top_right, v.bottom_left, v.bottom_right})
        if (t + d != 64 && t + d != 84) w.push_back({kLevel1AnimSheet, t + d, Kind::kOpen, "animated tile"});
  return w;
}

TEST(Level1Data, BlocksTheCodeWritesKeepTheirMeaningInEachSheetSet) {
  for (bool part3 : {false, true}) {
    const char* const* set = part3 ? kLevel1Part3Sheets : kLevel1StartSheets;
    for (const Written& b : WrittenBlocks(part3)) {
      ASSERT_GE(b.sheet, 0);
      ASSERT_LT(b.sheet, 9);
      ASSERT_LT(b.tile, 240);
      EXPECT_TRUE(BlockIs(set[b.sheet], b.tile, b.kind))
          << b.what << ": sheet " << b.sheet << " (" << set[b.sheet] << ") block " << b.tile
          << (b.kind == Kind::kSolid ? " should be solid" : " should be open");
    }
  }
}

struct MapView {
  const char* map;
  const char* const* sheets;
  int x, y;
};

formats::BlockMap ReadMap(const std::string& name) {
  return formats::ReadBlockMap(formats::ReadBinaryFile(kDir / name), name);
}

// The kind of a map cell: 1 solid, 0 open, 2 a floor solid from pixel row 4
// or 8, 3 a ledge in switchable colours, -1 anything else.
int CellKind(const formats::BlockMap& m, const char* const* sheets, int column, int row) {
  const std::size_t at = std::size_t(row - 1) * std::size_t(m.width) + std::size_t(column - 1);
  const int sheet = m.sheets[at] == 255 ? 0 : m.sheets[at];
  if (sheet > 8) return -1;
  if (BlockIs(sheets[sheet], m.tiles[at], Kind::kSolid)) return 1;
  if (BlockIs(sheets[sheet], m.tiles[at], Kind::kOpen)) return 0;
  // A ledge in the colours the tombs' zones switch between solid and open.
  {
    const formats::Image& s = Sheet(sheets[sheet]);
    bool switchable = true;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        switchable = switchable && SwitchColour(s.At((m.tiles[at] % 20) * 16 + x, (m.tiles[at] / 20) * 16 + y));
    if (switchable) return 3;
  }
  // A floor open above pixel row 4 or 8 and solid from it.
  for (int k : {4, 8}) {
    bool open_above = true;
    const formats::Image& s = Sheet(sheets[sheet]);
    for (int y = 0; y < k; ++y)
      for (int x = 0; x < 16; ++x)
        open_above = open_above && OpenColour(s.At((m.tiles[at] % 20) * 16 + x, (m.tiles[at] / 20) * 16 + y));
    if (open_above && BlockIs(sheets[sheet], m.tiles[at], Kind::kSolid, k)) return 2;
  }
  return -1;
}

TEST(Level1Data, MapsHaveFloorsUnderEveryStartAndRestartView) {
  const MapView views[] = {
      {"2tomb.inc", kLevel1StartSheets, 169, 162},    {"2tomb.inc", kLevel1StartSheets, 834, 162},
      {"2tomb.inc", kLevel1StartSheets, 1659, 162},   {"2tomb.inc", kLevel1StartSheets, 476, 674},
      {"2tomb2.inc", kLevel1StartSheets, 187, 642},   {"2tomb3.inc", kLevel1Part3Sheets, 1242, 1202},
      {"2tomb3.inc", kLevel1Part3Sheets, 1507, 850},  {"2tomb3.inc", kLevel1Part3Sheets, 1502, 850},
      {"2tomb3.inc", kLevel1Part3Sheets, 915, 1650},  {"2tomb3.inc", kLevel1Part3Sheets, 1867, 1762},
      {"2tomb3.inc", kLevel1Part3Sheets, 1507, 2322}, {"2tomb3.inc", kLevel1Part3Sheets, 948, 2770},
      {"2tomb4.inc", kBossRoomSheets, 302, 98},
  };
  for (const MapView& v : views) {
    const formats::BlockMap m = ReadMap(v.map);
    const int row = (v.y + 126) / 16, column = (v.x - 85) / 8;
    ASSERT_EQ(16 * row - 126, v.y) << v.map;
    for (int c = column - 2; c <= column + 2; ++c) {
      EXPECT_EQ(CellKind(m, v.sheets, c, row), 1) << v.map << " floor at " << c << "," << row;
      for (int r = row - 4; r < row; ++r)
        EXPECT_EQ(CellKind(m, v.sheets, c, r), 0) << v.map << " room above the floor at " << c << "," << r;
    }
  }
}

// The way below the tombs' staircase: places the hero stands on (view X, Y;
// a floor solid from pixel row k stands him k lines lower) with room above
// for his 37 lines, and the open shafts he rides or falls through.
TEST(Level1Data, TombsBelowTheStaircaseHaveTheirPlacesToStandAndOpenShafts) {
  const formats::BlockMap m = ReadMap("2tomb3.inc");
  struct Stand {
    const char* what;
    int x, y, k, kind;
  } stands[] = {
      {"last ledge in the switch's band", 1949, 2330, 8, 2},
      {"last ledge's east end", 1957, 2330, 8, 2},
      {"the ledge between the shuttles' turning points", 1685, 2346, 8, 2},
      {"the walk over the walker pair, under the stamping block", 1461, 2306, 0, 1},
      {"the stair's first ledge", 1397, 2290, 0, 1},
      {"top of the stair", 1341, 2226, 0, 1},
      {"the breaking floors", 1180, 2226, 0, 1},
      {"the second arrow trap", 1132, 2242, 0, 1},
      {"the third arrow trap", 1096, 2274, 0, 1},
      {"the fourth arrow trap", 1012, 2338, 0, 1},
      {"the ledge the hidden extra is shot from", 909, 2546, 0, 1},
      {"the hidden extra's shelf", 877, 2594, 0, 1},
      {"the walker pair's floor", 1341, 2362, 8, 2},
      {"the teleporter's end of checkpoint 10's floor", 1030, 2770, 0, 1},
  };
  for (const Stand& s : stands) {
    const int row = (s.y - s.k + 126) / 16, column = (s.x - 85) / 8;
    ASSERT_EQ(16 * row - 126 + s.k, s.y) << s.what;
    EXPECT_EQ(CellKind(m, kLevel1Part3Sheets, column, row), s.kind) << s.what << " at " << column << "," << row;
    for (int r = row - (s.k >= 5 ? 2 : 3); r < row; ++r)
      EXPECT_EQ(CellKind(m, kLevel1Part3Sheets, column, r), 0) << s.what << ": room at " << column << "," << r;
  }
  struct Shaft {
    const char* what;
    int c0, c1, r0, r1;
  } shafts[] = {
      {"the shuttles' way out of the staircase's shaft", 227, 227, 149, 152},
      {"the shuttles' pit west of the ledge between them", 182, 197, 149, 161},
      {"the shuttles' pit over that ledge", 198, 202, 149, 153},
      {"the shuttles' pit under that ledge", 198, 202, 155, 161},
      {"the shuttles' pit east of that ledge", 203, 226, 149, 161},
      {"the side lift's gap", 148, 155, 143, 154},
      {"the stamping block's room", 171, 177, 144, 151},
      {"the drop west of x 972", 103, 110, 155, 166},
      {"the drop to checkpoint 10", 93, 95, 171, 180},
  };
  for (const Shaft& s : shafts)
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c)
        EXPECT_EQ(CellKind(m, kLevel1Part3Sheets, c, r), 0) << s.what << " at " << c << "," << r;
  // The pit under the shuttles has a floor inside the band that drains
  // energy (2372 < Y < 2490), so a fall there costs the life.
  for (int c = 182; c <= 226; ++c) EXPECT_EQ(CellKind(m, kLevel1Part3Sheets, c, 162), 1) << c;
  EXPECT_GT(16 * 162 - 126, 2372);
  EXPECT_LT(16 * 162 - 126, 2490);
}

TEST(Level1Data, MapsAreSealedAndMadeOfSolidOrOpenBlocks) {
  const std::pair<const char*, const char* const*> maps[] = {{"2tomb.inc", kLevel1StartSheets},
                                                             {"2tomb2.inc", kLevel1StartSheets},
                                                             {"2tomb3.inc", kLevel1Part3Sheets},
                                                             {"2tomb4.inc", kBossRoomSheets}};
  const std::array<int, 4> widths = {230, 96, 260, 56}, heights = {60, 56, 190, 30};
  int i = 0;
  for (const auto& [name, sheets] : maps) {
    const formats::BlockMap m = ReadMap(name);
    EXPECT_EQ(m.width, widths[std::size_t(i)]);
    EXPECT_EQ(m.height, heights[std::size_t(i)]);
    ++i;
    for (int r = 1; r <= m.height; ++r)
      for (int c = 1; c <= m.width; ++c) {
        const int kind = CellKind(m, sheets, c, r);
        const bool edge = r == 1 || c == 1 || r == m.height || c == m.width;
        if (edge) EXPECT_EQ(kind, 1) << name << " edge " << c << "," << r;
        else ASSERT_NE(kind, -1) << name << " cell " << c << "," << r;
      }
  }
  // 2tomb3 is the largest: the planes of every map are taken with its size.
  EXPECT_GE(260 * 190, 230 * 60);
}

TEST(Level1Data, MapsHoldTheDoorsAndMarkersAtTheirCells) {
  const formats::BlockMap part1 = ReadMap("2tomb.inc");
  const formats::BlockMap part3 = ReadMap("2tomb3.inc");
  auto cell = [](const formats::BlockMap& m, int c, int r) {
    const std::size_t at = std::size_t(r - 1) * std::size_t(m.width) + std::size_t(c - 1);
    return std::array<int, 2>{m.sheets[at], m.tiles[at]};
  };
  // Closed doors: their blocks from the top cell down.
  struct Placed {
    const formats::BlockMap* map;
    int column, row, sheet;
    std::vector<int> blocks;
  } doors[] = {
      {&part1, 157, 13, 3, {212, 232, 172, 172, 193}},
      {&part1, 165, 13, 3, {212, 232, 172, 172, 193}},
      {&part1, 62, 26, 5, {177, 197, 217}},
      {&part1, 22, 46, 5, {176, 196, 216}},
      {&part3, 59, 47, 6, {37, 57, 77}},
      {&part3, 167, 33, 0, {129, 149}},
      {&part3, 85, 64, 0, {130, 150, 170}},
      {&part3, 98, 79, 0, {111, 151, 171}},
      // The trial's doors stand open (door S11's uncovered blocks) until the
      // trial closes them.
      {&part3, 198, 134, 8, {70, 12, 32}},
      {&part3, 208, 134, 8, {70, 12, 32}},
  };
  for (const Placed& d : doors)
    for (std::size_t i = 0; i < d.blocks.size(); ++i)
      EXPECT_EQ(cell(*d.map, d.column, d.row + int(i)), (std::array<int, 2>{d.sheet, d.blocks[i]}))
          << d.column << "," << d.row + int(i);
  // The place of doors R4 and S6 is open until the spell door rises R4 there.
  for (int r = 27; r <= 29; ++r) EXPECT_EQ(CellKind(part1, kLevel1StartSheets, 52, r), 0) << r;
  // Markers in their idle look.
  for (int n = 1; n <= 10; ++n) {
    const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
    if (n == 2) continue;  // the side area's map
    const formats::BlockMap& m = c.part == 3 ? part3 : part1;
    const int base = c.art.idle.block + 20 * c.art.idle.block_row;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(cell(m, c.column + 1, c.row + i), (std::array<int, 2>{c.art.idle.sheet, base + 1 + 20 * i})) << n;
  }
}

TEST(Level1Data, ImagesKeepTheirColours) {
  struct Case {
    const char* file;
    int width, height;
    int low, high;  // every pixel in low..high
  } cases[] = {
      {"WURM1.dta", 16, 32, 80, 127},    {"WACHE.dt2", 16, 32, 80, 127},   {"BI-1A.dta", 16, 32, 80, 127},
      {"ML_NOFE1.dta", 16, 40, 80, 127}, {"STEIN-A.dta", 16, 32, 80, 127}, {"ENDM_3_5.dta", 16, 40, 80, 127},
      {"ZWERG1.dta", 16, 32, 1, 45},     {"TELE3.dt2", 16, 32, 1, 45},     {"EXTRA07.dta", 16, 16, 1, 45},
      {"T-MON10c.dta", 16, 101, 1, 45},  {"LANZ_4.dta", 16, 22, 1, 45},
  };
  for (const Case& c : cases) {
    const formats::Image image =
        formats::DecodePlanarSprite(formats::ReadBinaryFile(kDir / c.file), c.width, c.height, c.file);
    int drawn = 0;
    for (std::uint8_t p : image.pixels) {
      if (p == 0) continue;
      ++drawn;
      EXPECT_TRUE(p >= c.low && p <= c.high) << c.file << " colour " << int(p);
    }
    EXPECT_GT(drawn, 0) << c.file;
  }
  // What the hero stands on is solid along its top row.
  for (const char* file : {"PLATF.dta", "LIFT1.dta", "METALLK.dt2", "ZERBR_2.dta"}) {
    const formats::Image image = formats::DecodePlanarSprite(formats::ReadBinaryFile(kDir / file), 16,
                                                             std::string(file) == "LIFT1.dta" ? 16 : 32, file);
    for (int x = 0; x < 16; ++x) EXPECT_TRUE(SolidColour(image.At(x, 0))) << file << " x " << x;
  }
  // Arena images are at most 400 bytes, a strip of the father 800.
  for (const auto& entry : fs::directory_iterator(kDir)) {
    const std::string name = entry.path().filename().string();
    const auto size = fs::file_size(entry.path());
    const bool heap = name.rfind("WURM", 0) == 0 || name.rfind("WACHE", 0) == 0 || name.rfind("ENDM", 0) == 0;
    const bool image = (name.ends_with(".dta") || name.ends_with(".dt2")) && name.rfind("Pal", 0) != 0;
    if (name.rfind("T-MON", 0) == 0) {
      EXPECT_LE(size, 800u) << name;
    } else if (image && !heap) {
      EXPECT_LE(size, 400u) << name;
    }
  }
  EXPECT_EQ(fs::file_size(kDir / "SIN-4.dta"), 40u);
}

}  // namespace
