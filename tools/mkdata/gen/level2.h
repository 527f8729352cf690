// The data of level 2 (l2_dta): its sprite images, tables, recorded paths,
// extra images, tile sheets, maps, status bar picture and palettes.
#pragma once
#include <string>
#include <vector>

#include "gen/data_root.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// What a tile of the level's sheets is to the hero.
enum class Level2Tile {
  kPassable,       // open background
  kSolid,          // wall or floor
  kSolidFrom4,     // a floor whose surface lies 4 pixel rows into the tile
  kRampDownLeft,   // solid below a diagonal that falls one line a pixel to the left
  kRampDownRight,  // the same falling to the right
};
constexpr int kLevel2Sheets = 6;
Level2Tile Level2TileClass(int sheet, int tile);

// Tiles that the maps are built from; no part script writes them.
namespace l2tile {
inline constexpr int kWallSheet = 0;
inline constexpr int kWall = 200;      // 200..209 brick
inline constexpr int kFloor = 210;     // 210..219 floor surfaces
inline constexpr int kLowFloor = 220;  // 220..229: solid from pixel row 4
inline constexpr int kRampDownLeft = 230;
inline constexpr int kRampDownRight = 231;
inline constexpr int kBackground = 0;  // 0..19 of every sheet
}  // namespace l2tile

formats::Image PaintLevel2TileSheet(int sheet);

// The maps: part 1 ("level3.inc") and part 2 ("level3b.inc").
constexpr int kLevel2MapWidth = 320, kLevel2MapHeight = 124;
constexpr int kLevel2bMapWidth = 410, kLevel2bMapHeight = 97;
formats::BlockMap BuildLevel2Map();
formats::BlockMap BuildLevel2bMap();

// Named files of the folder with their contents (images, tables, paths,
// extras), for the generator and its tests.
struct NamedFile {
  std::string name;
  formats::Bytes bytes;
};
std::vector<NamedFile> Level2ImageFiles();
// A recorded path: int16 count n, then n (x, y) pairs.
formats::Bytes Level2Path(int shape);

void WriteLevel2Maps(const DataRoot& root);

}  // namespace mkdata
