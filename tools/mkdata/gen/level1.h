// The data of level 1 (l1_old): its images, tile sheets, maps, speech and
// palettes. The sheets give every block that the level's code writes the
// meaning the code gives it in the sheet set loaded then (doors and passage
// walls solid, uncovered and patched blocks, markers and animated tiles open);
// the maps draw floors and walls with blocks that no code writes.
#pragma once
#include <string>

#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// What a block of a sheet is for the hero.
enum class Level1Tile {
  kOpen,    // no collision colour at all (the open background)
  kSolid,   // every pixel in the floor and wall colours 129..141
  kFloor4,  // open above pixel row 4, solid from it
  kFloor8,  // open above pixel row 8, solid from it
  kSwitch,  // every pixel in switchable colours: solid only while a zone
            // makes those colours solid
};

// The class of a block of one of the 14 sheet files ("1rel1.pcx", ...).
Level1Tile Level1TileClass(const std::string& file, int tile);

// The 320x200 picture of a sheet file.
formats::Image PaintLevel1Sheet(const std::string& file);

// The map blocks (all on sheet 8) that floors and walls are built of.
constexpr int kLevel1MapSheet = 8;
constexpr int kLevel1WallTile = 200;    // 200..209: solid
constexpr int kLevel1Floor4Tile = 210;  // 210..219: solid from pixel row 4
constexpr int kLevel1Floor8Tile = 220;  // 220..229: solid from pixel row 8
constexpr int kLevel1RockTile = 230;    // 230..239: solid fill below floors
// Ledges in switchable colours on sheet 8 (190..199): a zone of the tombs
// makes them solid above view y 800 and open below it.
constexpr int kLevel1SwitchTile = 190;
// Open blocks of the village's houses on sheet 8 (wall, roof, window, door).
constexpr int kLevel1HouseTile = 160;

// The four maps: 2tomb.inc (part 1), 2tomb2.inc (the side area), 2tomb3.inc
// (part 3, the largest) and 2tomb4.inc (the boss room).
formats::BlockMap BuildLevel1Part1Map();
formats::BlockMap BuildLevel1SideMap();
formats::BlockMap BuildLevel1Part3Map();
formats::BlockMap BuildLevel1BossMap();

}  // namespace mkdata
