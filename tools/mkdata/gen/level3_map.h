// The builder of level 3's block map "Level4.inc" and the map's regions, each
// drawn by its own routine. Cell (c, r), both from 1, lies at x 8c + 148,
// y 16r - 20. A floor in row r has its solid top at y 16r - 20, so the hero
// stands on it with the view at Y = 16r - 126; he stands near column
// (X - 84) / 8.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "gen/level3.h"

namespace mkdata {
namespace level3_map {

// Tiles of sheets 0 and 1 (see the tile sheets): 160..179 floors, 180..199
// rock; backgrounds anywhere outside 160..199 (and the door column on
// sheet 0).
inline constexpr int kFloorTile = 160;
inline constexpr int kRockTile = 180;
// Sheet 0: a tile whose lower half is stone, so a floor of it has its top
// 8 lines lower than a full floor of the same row.
inline constexpr int kHalfFloorTile = kLevel3HalfFloorTile;
// Sheet 1: a closed floor vent, upper and lower cell.
inline constexpr int kVentTop = 133;
inline constexpr int kVentBottom = 153;

class MapBuilder {
 public:
  MapBuilder() {
    map_.width = kLevel3MapWidth;
    map_.height = kLevel3MapHeight;
    map_.sheets.assign(std::size_t(map_.width) * map_.height, 0);
    map_.tiles.assign(map_.sheets.size(), 0);
    for (int r = 1; r <= map_.height; ++r)
      for (int c = 1; c <= map_.width; ++c) Background(c, r);
  }

  void Set(int c, int r, int sheet, int tile) {
    if (c < 1 || c > map_.width || r < 1 || r > map_.height) return;
    const std::size_t at = std::size_t(r - 1) * map_.width + std::size_t(c - 1);
    map_.sheets[at] = std::uint8_t(sheet);
    map_.tiles[at] = std::uint8_t(tile);
  }

  // Plain wall panels: the east wing (from column 260) on sheet 1.
  void Background(int c, int r) {
    const int sheet = c >= 260 ? 1 : 0;
    int tile = (c + 2 * r) % 4;
    if ((c * 7 + r * 3) % 23 == 0) tile = 4 + (c % 4) * 5;
    if (r % 12 == 0) tile = 40 + c % 8;  // a beam every twelve rows
    Set(c, r, sheet, tile);
  }

  void Rock(int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Set(c, r, c >= 260 ? 1 : 0, kRockTile + (c + r) % 20);
  }

  // A floor of stone on the row, one row of rock below it.
  void Floor(int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) {
      Set(c, row, c >= 260 ? 1 : 0, kFloorTile + c % 20);
      Set(c, row + 1, c >= 260 ? 1 : 0, kRockTile + c % 20);
    }
  }

  // A floor under a standing view (X, Y is the view position of the hero
  // standing there), reaching `half` columns to either side.
  void FloorUnder(int x, int row, int half = 14) {
    const int column = (x - 84) / 8;
    Floor(row, column - half, column + half);
  }

  // Background cells (a hole, an open room).
  void Clear(int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Background(c, r);
  }

  // A floor of half tiles: its top lies at y 16r - 12.
  void HalfFloor(int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) {
      Set(c, row, 0, kHalfFloorTile);
      Set(c, row + 1, 0, kRockTile + c % 20);
    }
  }

  // A closed door: the door tiles of sheet 0 top to bottom.
  void Door(int c, std::initializer_list<int> tiles, int top) {
    int r = top;
    for (int tile : tiles) Set(c, r++, 0, tile);
  }

  // A checkpoint marker in its idle look: column + 1, three rows from its
  // art at tile column t and row r of sheet 2.
  void Marker(int column, int row, int t, int r) {
    const int b = t + 20 * r;
    for (int i = 0; i < 3; ++i) Set(column + 1, row + i, 2, b + 1 + 20 * i);
  }

  formats::BlockMap Take() { return std::move(map_); }

 private:
  formats::BlockMap map_;
};

// The regions, in the order they are drawn (a later one overwrites).
void BuildWestRooms(MapBuilder& m);     // part 1: start room to checkpoint 2, lever level
void BuildLowerFloor(MapBuilder& m);    // part 1: lower floor to the witch's lair
void BuildUpperHouse(MapBuilder& m);    // part 1: climbing room, upper storey, target room
void BuildVampireRealm(MapBuilder& m);  // part 1: the realm above the house
void BuildPart2Rooms(MapBuilder& m);    // part 2: the east wing
void BuildEndRoom(MapBuilder& m);       // part 3: the end room

}  // namespace level3_map
}  // namespace mkdata
