// The mechanism cells of level 5's first part: what the part script finds
// and rewrites in the map. Cell (c, r), both from 1.
#include "gen/level5_part1_map.h"

namespace mkdata {
namespace {

constexpr int kRock = 170;  // sheet 0: rock, a wall
constexpr int kFloorLeft = 183, kFloor = 184, kFloorRight = 185;

void Set(formats::BlockMap& m, int c, int r, int sheet, int tile) {
  if (c < 1 || c > m.width || r < 1 || r > m.height) return;
  const std::size_t at = std::size_t(r - 1) * std::size_t(m.width) + std::size_t(c - 1);
  m.sheets[at] = static_cast<std::uint8_t>(sheet);
  m.tiles[at] = static_cast<std::uint8_t>(tile);
}

void FloorRow(formats::BlockMap& m, int first, int last, int row) {
  for (int c = first; c <= last; ++c) Set(m, c, row, 0, c == first ? kFloorLeft : c == last ? kFloorRight : kFloor);
}

}  // namespace

void AddLevel5Part1Cells(formats::BlockMap& m) {
  // The door's gate column on checkpoint 1's ledge.
  FloorRow(m, 66, 84, 29);
  Set(m, 80, 25, 0, 212);
  Set(m, 80, 26, 0, 213);
  Set(m, 80, 27, 0, 213);
  // The climb's top: the rock that the last stage blasts, the floor beside
  // the teleporter pads below it.
  for (int c = 61; c <= 66; ++c) Set(m, c, 32, 0, kRock);
  FloorRow(m, 55, 60, 34);
  FloorRow(m, 67, 72, 34);
  // The captain's cabin: walls, ceiling, the floor with the four cells that
  // open, the 4x4 picture on sheet 4 and the open speech box.
  for (int r = 19; r <= 27; ++r) {
    Set(m, 137, r, 0, kRock);
    Set(m, 159, r, 0, kRock);
  }
  for (int c = 137; c <= 159; ++c) Set(m, c, 19, 0, kRock);
  FloorRow(m, 138, 158, 27);
  Set(m, 143, 27, 0, 232);
  Set(m, 144, 27, 0, 233);
  Set(m, 145, 27, 0, 233);
  Set(m, 146, 27, 0, 234);
  for (int r = 20; r <= 21; ++r)
    for (int c = 141; c <= 155; ++c) Set(m, c, r, 0, 0);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) Set(m, 151 + i, 23 + j, 4, i + 20 * j);
  // Below the cabin: checkpoint 3's floor (row 60) runs west above the first
  // two route teleporters and steps down to row 62 under the third.
  FloorRow(m, 150, 172, 60);
  FloorRow(m, 136, 149, 62);
  // The rising arrows' cave: its floor under the arrows and the teleporter
  // to the second part.
  FloorRow(m, 200, 240, 78);
}

}  // namespace mkdata
