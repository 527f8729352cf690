// Level 1's 14 tile sheets. Each file keeps, for the blocks the level's code
// writes while that file is loaded, the meaning the code gives them:
//   start set (parts 1 and 2): 1rel1 1rel22 1rel32 1rel4 h5 h6 h7 h8 h92
//   part 3 set:                1rel  1rel2  1rel3  1rel4 h5 h6 h71 h8 h9
// Door blocks and passage walls are solid; every other block the code writes
// (uncovered and patched blocks, checkpoint markers, animated scenery) is
// open. Floors and walls of the maps are blocks 200..239 of sheet 8, which no
// code writes, ledges in switchable colours its blocks 190..199.
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "gen/game_palette.h"
#include "gen/level1.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

constexpr int kTile = 16;
constexpr int kPerRow = 20;
constexpr int kTiles = 240;

// Floor and wall colours (the hero's solid range is 128..141).
constexpr int kRockDark = 129;
constexpr int kRockLight = 141;

// Solid blocks of each file: the doors of the part each set is loaded for,
// the passage walls of part 1 and the doors nothing uses (sheet 1).
const std::map<std::string, std::vector<int>>& SolidBlocks() {
  static const std::map<std::string, std::vector<int>> solid = {
      {"1rel1.pcx", {191, 211, 231}},                          // door R4
      {"1rel22.pcx", {66, 46, 25, 26, 106}},                   // doors S5, S8, S12, R3
      {"1rel2.pcx", {66, 46, 25, 26, 106}},                    // the same on part 3's sheet 1
      {"1rel4.pcx", {212, 232, 172, 193, 64, 84}},             // doors S1, R1, S6
      {"h5.pcx", {3, 23, 43, 63, 108, 128, 148}},              // the passage walls
      {"h6.pcx", {177, 197, 217, 176, 196, 216}},              // doors S2, S3
      {"1rel.pcx", {129, 149, 130, 150, 170, 111, 151, 171}},  // doors S7, S9, R5, S10
      {"h71.pcx", {37, 57, 77, 118, 138, 158}},                // doors S4, R2, S11, R6
  };
  return solid;
}

// Checkpoint markers: the first block of each look (a look spans blocks
// base .. base + 3 of three sheet rows).
const std::map<std::string, std::vector<int>>& MarkerBases() {
  static const std::map<std::string, std::vector<int>> markers = {
      {"h7.pcx", {14}},       {"h5.pcx", {164}},    {"h6.pcx", {185, 34}}, {"1rel4.pcx", {112, 4}},
      {"1rel.pcx", {188, 7}}, {"1rel3.pcx", {128}}, {"h8.pcx", {0, 63}},
  };
  return markers;
}

bool MapSheet(const std::string& file) { return file == "h92.pcx" || file == "h9.pcx"; }

bool Listed(const std::map<std::string, std::vector<int>>& lists, const std::string& file, int tile) {
  const auto it = lists.find(file);
  if (it == lists.end()) return false;
  for (int t : it->second)
    if (t == tile) return true;
  return false;
}

// The marker block's place in its look: 0..3 for left, middle idle, right,
// middle lit; -1 when it belongs to no marker.
int MarkerPart(const std::string& file, int tile) {
  const auto it = MarkerBases().find(file);
  if (it == MarkerBases().end()) return -1;
  for (int base : it->second)
    for (int row = 0; row < 3; ++row) {
      const int d = tile - (base + 20 * row);
      if (d >= 0 && d <= 3) return d;
    }
  return -1;
}

struct Ramp {
  int first, count;
};

// The open background of each file: tombs in wood, caves in teal and night,
// the village sheets in leaf green. All lie in 142..212.
Ramp BackgroundRamp(const std::string& file) {
  if (file.rfind("1rel", 0) == 0) return {ramp::kWood, 16};
  if (file == "h5.pcx" || file == "h6.pcx") return {ramp::kTeal, 16};
  if (MapSheet(file)) return {ramp::kLeaf, 16};
  return {ramp::kNight, 16};
}

void PaintOpen(formats::Image& s, int x0, int y0, int tile, const Ramp& r) {
  const int base = r.first + 2 + tile % 3;
  formats::FillRect(s, x0, y0, kTile, kTile, C(base));
  for (int i = 0; i < kTile; i += 3) s.Set(x0 + (i * 5 + tile) % kTile, y0 + i, C(r.first + 6 + tile % 4));
  if (tile % 7 == 3) formats::FillRect(s, x0 + 4, y0 + 9, 5, 3, C(r.first + r.count - 3));
  if (tile % 11 == 5) s.Set(x0 + 11, y0 + 4, C(r.first + r.count - 1));
}

void PaintRock(formats::Image& s, int x0, int y0, int rows_from, int tile) {
  const int h = kTile - rows_from;
  formats::FillRect(s, x0, y0 + rows_from, kTile, h, C(kRockDark + 5 + tile % 3));
  for (int y = rows_from + 4; y < kTile; y += 5) formats::FillRect(s, x0, y0 + y, kTile, 1, C(kRockDark + 1));
  for (int i = 0; i < 5; ++i) s.Set(x0 + (i * 7 + tile) % kTile, y0 + rows_from + 1 + (i * 3) % h, C(kRockLight - 2));
  formats::FillRect(s, x0, y0 + rows_from, kTile, 1, C(kRockLight));
}

// A ledge of earth in three of the switchable colours (236..238).
void PaintSwitchLedge(formats::Image& s, int x0, int y0, int tile) {
  formats::FillRect(s, x0, y0, kTile, kTile, C(ramp::kEarth + 13));
  formats::FillRect(s, x0, y0, kTile, 2, C(ramp::kEarth + 14));
  for (int i = 0; i < 6; ++i) s.Set(x0 + (i * 5 + tile) % kTile, y0 + 4 + (i * 7) % 11, C(ramp::kEarth + 12));
}

void PaintDoor(formats::Image& s, int x0, int y0, int tile) {
  formats::FillRect(s, x0, y0, kTile, kTile, C(kRockDark + 3));
  formats::OutlineRect(s, x0, y0, kTile, kTile, C(kRockLight));
  for (int x = 3; x < kTile; x += 4) formats::FillRect(s, x0 + x, y0 + 1, 1, kTile - 2, C(kRockDark + 8 + tile % 2));
}

void PaintMarker(formats::Image& s, int x0, int y0, int part, const Ramp& r, int tile) {
  PaintOpen(s, x0, y0, tile, r);
  switch (part) {
    case 1:  // the idle pillar
      formats::FillRect(s, x0 + 5, y0, 6, kTile, C(ramp::kGold + 2));
      formats::FillRect(s, x0 + 6, y0, 1, kTile, C(ramp::kGold + 5));
      break;
    case 3:  // the lit pillar
      formats::FillRect(s, x0 + 4, y0, 8, kTile, C(ramp::kGold + 6));
      formats::FillRect(s, x0 + 6, y0, 2, kTile, C(ramp::kGrey + 6));
      break;
    default:  // the glow beside it
      for (int y = 0; y < kTile; y += 2) s.Set(x0 + (part == 0 ? 13 : 2), y0 + y, C(ramp::kGold + 7));
      break;
  }
}

void PaintHouse(formats::Image& s, int x0, int y0, int tile) {
  const int kind = (tile - kLevel1HouseTile) / 4;
  switch (kind) {
    case 0:  // planks
      formats::FillRect(s, x0, y0, kTile, kTile, C(ramp::kGold + 1));
      for (int y = 3; y < kTile; y += 4) formats::FillRect(s, x0, y0 + y, kTile, 1, C(ramp::kGrey + 1));
      break;
    case 1:  // roof
      formats::FillRect(s, x0, y0, kTile, kTile, C(ramp::kRed + 3 + tile % 2));
      for (int x = 0; x < kTile; x += 4) formats::FillRect(s, x0 + x, y0, 1, kTile, C(ramp::kRed + 1));
      break;
    case 2:  // window
      formats::FillRect(s, x0, y0, kTile, kTile, C(ramp::kGold + 1));
      formats::FillRect(s, x0 + 3, y0 + 3, 10, 9, C(ramp::kGold + 7));
      formats::FillRect(s, x0 + 7, y0 + 3, 2, 9, C(ramp::kGrey + 2));
      break;
    default:  // door
      formats::FillRect(s, x0, y0, kTile, kTile, C(ramp::kGold + 1));
      formats::FillRect(s, x0 + 3, y0 + 2, 10, 14, C(ramp::kRed + 1));
      s.Set(x0 + 10, y0 + 9, C(ramp::kGold + 7));
      break;
  }
}

}  // namespace

Level1Tile Level1TileClass(const std::string& file, int tile) {
  if (MapSheet(file) && tile >= kLevel1SwitchTile && tile < kLevel1SwitchTile + 10) return Level1Tile::kSwitch;
  if (MapSheet(file) && tile >= kLevel1WallTile && tile < kTiles) {
    if (tile >= kLevel1Floor8Tile && tile < kLevel1RockTile) return Level1Tile::kFloor8;
    if (tile >= kLevel1Floor4Tile && tile < kLevel1Floor8Tile) return Level1Tile::kFloor4;
    return Level1Tile::kSolid;
  }
  return Listed(SolidBlocks(), file, tile) ? Level1Tile::kSolid : Level1Tile::kOpen;
}

formats::Image PaintLevel1Sheet(const std::string& file) {
  formats::Image s(320, 200, 0);
  const Ramp r = BackgroundRamp(file);
  for (int tile = 0; tile < kTiles; ++tile) {
    const int x0 = (tile % kPerRow) * kTile, y0 = (tile / kPerRow) * kTile;
    switch (Level1TileClass(file, tile)) {
      case Level1Tile::kSolid:
        if (MapSheet(file)) PaintRock(s, x0, y0, 0, tile);
        else PaintDoor(s, x0, y0, tile);
        break;
      case Level1Tile::kFloor4:
        PaintOpen(s, x0, y0, tile, r);
        PaintRock(s, x0, y0, 4, tile);
        break;
      case Level1Tile::kFloor8:
        PaintOpen(s, x0, y0, tile, r);
        PaintRock(s, x0, y0, 8, tile);
        break;
      case Level1Tile::kSwitch: PaintSwitchLedge(s, x0, y0, tile); break;
      case Level1Tile::kOpen:
        if (const int part = MarkerPart(file, tile); part >= 0) PaintMarker(s, x0, y0, part, r, tile);
        else if (MapSheet(file) && tile >= kLevel1HouseTile && tile < kLevel1HouseTile + 16)
          PaintHouse(s, x0, y0, tile);
        else PaintOpen(s, x0, y0, tile, r);
        break;
    }
  }
  return s;
}

}  // namespace mkdata
