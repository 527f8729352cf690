// The block-map builder of level 4's three maps, shared by the frame of the
// maps and the terrain of the part-1 forest. Cells are (column, row), both
// from 1; cell (c, r) lies at sprite x 8c + 148, y 16r - 20.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

#include "gen/level4.h"
#include "tools/mkdata/formats/block_map.h"

namespace mkdata {

constexpr int kLevel4TerrainSheet = 3;  // every tile solid
constexpr int kLevel4MarkerSheet = 2;
constexpr int kLevel4BackgroundSheet = 4;  // sheets 4..8: passable night art
constexpr int kLevel4TilesPerSheet = 240;

class Level4MapBuilder {
 public:
  Level4MapBuilder() {
    map_.width = kLevel4MapWidth;
    map_.height = kLevel4MapHeight;
    map_.sheets.assign(std::size_t(map_.width) * map_.height, 0);
    map_.tiles.assign(map_.sheets.size(), 0);
    for (int r = 1; r <= map_.height; ++r)
      for (int c = 1; c <= map_.width; ++c) Open(c, r);
  }

  void Set(int c, int r, int sheet, int tile) {
    if (c < 1 || c > map_.width || r < 1 || r > map_.height) return;
    const std::size_t at = std::size_t(r - 1) * map_.width + std::size_t(c - 1);
    map_.sheets[at] = std::uint8_t(sheet);
    map_.tiles[at] = std::uint8_t(tile);
  }

  // The passable background of the cell.
  void Open(int c, int r) { Set(c, r, kLevel4BackgroundSheet + (r / 25) % 5, (c + 3 * r) % 40); }
  void OpenRect(int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) Open(c, r);
  }
  // Solid rock of the terrain sheet.
  void Solid(int c, int r) { Set(c, r, kLevel4TerrainSheet, (c + r) % kLevel4TilesPerSheet); }
  void SolidRect(int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) Solid(c, r);
  }

  void Floor(int row, int first, int last) {
    for (int c = first; c <= last; ++c) Set(c, row, 0, c % 2 ? 161 : 160);
  }

  void Walls() {
    for (int r = 1; r <= map_.height; ++r)
      for (int c : {1, 2, map_.width - 1, map_.width}) Solid(c, r);
  }

  formats::BlockMap Take() { return std::move(map_); }

 private:
  formats::BlockMap map_;
};

// The terrain of part 3: the slope, the tower, the caves, the corridors and
// the east ground to the final arena.
void BuildLevel4Part3Terrain(Level4MapBuilder& m);
// The cave of the second part: its floor rows, the key door and the ceiling.
void BuildLevel4Part2Terrain(Level4MapBuilder& m);

// The terrain of the part-1 forest on its floor row 18: steps, pits, walls,
// the rock bridge, the teleporter and lava rooms and the key door.
void BuildLevel4Part1Terrain(Level4MapBuilder& m);

}  // namespace mkdata
