// The level 2 generator: the tile classes of its sheets against the tiles
// that the level's scripts write into the map, and the places of its maps.
#include <gtest/gtest.h>

#include "gen/level2.h"

namespace {

TEST(Level2Tiles, WhatTheScriptsWriteKeepsItsMeaning) {
  using mkdata::Level2Tile;
  struct Case {
    int sheet, tile;
    Level2Tile kind;
  } cases[] = {
      // Solid: the key door's and the extra-16 door's panels, the closed
      // swing door, every piston frame.
      {0, 29, Level2Tile::kSolid},
      {0, 49, Level2Tile::kSolid},
      {0, 69, Level2Tile::kSolid},
      {0, 136, Level2Tile::kSolid},
      {0, 137, Level2Tile::kSolid},
      {1, 140, Level2Tile::kSolid},
      {1, 141, Level2Tile::kSolid},
      {1, 180, Level2Tile::kSolid},
      {1, 181, Level2Tile::kSolid},
      {3, 112, Level2Tile::kSolid},
      {3, 171, Level2Tile::kSolid},
      {4, 0, Level2Tile::kSolid},
      {4, 90, Level2Tile::kSolid},
      {4, 235, Level2Tile::kSolid},
      // The swinging door's middle row, in the floor: both directions, all
      // three frames.
      {1, 203, Level2Tile::kSolid},
      {1, 200, Level2Tile::kSolid},
      {1, 118, Level2Tile::kSolid},
      {2, 203, Level2Tile::kSolid},
      {2, 207, Level2Tile::kSolid},
      {2, 211, Level2Tile::kSolid},
      // Passable: opened doors, blown walls, shaft looks, climber trails,
      // markers and animated tiles.
      {0, 80, Level2Tile::kPassable},
      {2, 90, Level2Tile::kPassable},
      {2, 91, Level2Tile::kPassable},
      {2, 70, Level2Tile::kPassable},
      {2, 181, Level2Tile::kPassable},
      {2, 162, Level2Tile::kPassable},
      {2, 189, Level2Tile::kPassable},
      {2, 230, Level2Tile::kPassable},
      {1, 96, Level2Tile::kPassable},
      {1, 137, Level2Tile::kPassable},
      {1, 146, Level2Tile::kPassable},
      {1, 198, Level2Tile::kPassable},
      {1, 219, Level2Tile::kPassable},
      {2, 25, Level2Tile::kPassable},
      {2, 103, Level2Tile::kPassable},
      {3, 190, Level2Tile::kPassable},
      {3, 34, Level2Tile::kPassable},
      {5, 73, Level2Tile::kPassable},
      {5, 94, Level2Tile::kPassable},
      {5, 64, Level2Tile::kPassable},
  };
  for (const Case& c : cases) EXPECT_EQ(mkdata::Level2TileClass(c.sheet, c.tile), c.kind) << c.sheet << "/" << c.tile;
}

TEST(Level2Maps, PlacesTheLevelNeeds) {
  const formats::BlockMap m = mkdata::BuildLevel2Map();
  auto solid = [&](int column, int row) {
    const std::size_t at = std::size_t(row - 1) * m.width + (column - 1);
    return mkdata::Level2TileClass(m.sheets[at], m.tiles[at]) != mkdata::Level2Tile::kPassable;
  };
  // The hero's column at view x is about (x - 80) / 8.
  struct Stand {
    const char* what;
    int view_x, floor_row;
  } stands[] = {{"start", 155, 22},
                {"checkpoint 1", 1227, 15},
                {"checkpoint 3", 321, 52},
                {"the corridor at the button", 1510, 55},
                {"the long lift's chamber", 1368, 40},
                {"checkpoint 4", 299, 103},
                {"the ledge above the route", 300, 88}};
  for (const Stand& s : stands) {
    const int column = (s.view_x - 80) / 8;
    EXPECT_TRUE(solid(column, s.floor_row)) << s.what;
    EXPECT_FALSE(solid(column, s.floor_row - 1)) << s.what;
    EXPECT_FALSE(solid(column, s.floor_row - 2)) << s.what;
  }
  // The arrows' launcher closes the corridor (rows 51..54) until the arrows
  // come out of it; the walker's stretch of corridor beside it is open.
  for (int row = 51; row <= 54; ++row) {
    EXPECT_TRUE(solid(120, row)) << row;
    EXPECT_FALSE(solid(125, row)) << row;
  }
  // The shaft's first slope lies under the middle area's last floor cell and
  // falls to the left; the one below it falls to the right.
  auto kind = [&](int column, int row) {
    const std::size_t at = std::size_t(row - 1) * m.width + (column - 1);
    return mkdata::Level2TileClass(m.sheets[at], m.tiles[at]);
  };
  EXPECT_TRUE(solid(21, 52));
  EXPECT_EQ(kind(20, 53), mkdata::Level2Tile::kRampDownLeft);
  EXPECT_EQ(kind(17, 56), mkdata::Level2Tile::kRampDownLeft);
  EXPECT_EQ(kind(15, 59), mkdata::Level2Tile::kRampDownRight);
  // Beside the last slope's foot a crack leads down past the ledge to the
  // lower level.
  for (int row = 87; row <= 102; ++row) EXPECT_FALSE(solid(19, row) || solid(20, row)) << row;
  // The deadly strip under the upper level.
  for (int column = 3; column <= 145; column += 10) {
    EXPECT_FALSE(solid(column, 23));
    EXPECT_FALSE(solid(column, 24));
  }
  // Sealed edges.
  for (int row = 1; row <= m.height; row += 7) EXPECT_TRUE(solid(1, row) && solid(m.width, row));
  const formats::BlockMap b = mkdata::BuildLevel2bMap();
  EXPECT_LE(m.width * m.height, b.width * b.height) << "part 2's map allocates the planes";
}

}  // namespace
