// A minimal data set for level 3 (l3_dta): the four tile sheets of
// "pics.fil" and a small walkable block map "Level4.inc". The level start
// reads them together with what the common data put there (the status bar
// picture, the palettes, the between-games picture).
#pragma once
#include <string>

#include "gen/data_root.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// Writes pics.fil and Level4.inc into l3_dta below the data root.
void GenerateLevel3Minimal(const std::string& data_root);
void GenerateLevel3Minimal(const DataRoot& root);

// The parts, for tests.
constexpr int kLevel3MinimalSheets = 4;
constexpr int kLevel3MapWidth = 128;   // blocks
constexpr int kLevel3MapHeight = 100;  // blocks
constexpr int kLevel3FloorRow = 78;    // first row of the floor (from 1)

// Tile classes of the minimal sheets: the tile number decides what a tile is.
constexpr int kBackgroundTile = 0;  // 0..19: backgrounds
constexpr int kFloorTopTile = 20;   // 20..39: floor surfaces
constexpr int kFloorFillTile = 40;  // 40..59: rock below the surface
constexpr int kWallTile = 60;       // 60..79: brick walls
bool MinimalTileIsSolid(int tile);

formats::Image PaintMinimalTileSheet(int sheet);
formats::BlockMap BuildMinimalLevel3Map();

}  // namespace mkdata
