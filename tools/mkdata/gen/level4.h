// The data of level 4 (l4_dta): the sprite images and byte tables by name,
// the extra images, nine tile sheets, the palettes, the status bar and the
// three block maps.
#pragma once
#include <string>
#include <vector>

#include "gen/data_root.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

struct Level4File {
  std::string name;
  formats::Bytes bytes;
};

// Every image, byte table and extra image of the level, by file name.
std::vector<Level4File> Level4ImageFiles();

// The box a sprite is drawn in (width, height in pixels) and the part of it
// that its pixels fill (shrunk sprites keep inside a smaller box).
struct Level4Size {
  int width, height;
  int used_width, used_height;
};
Level4Size Level4ImageSize(const std::string& base);
// Sprites the hero stands on: their top row is in a solid colour.
bool Level4PlatformSprite(const std::string& base);
// The rows of a sprite drawn in a solid colour: the top row of a platform;
// LIFT1 also row 3, since the lava room's floor sprites of that art lie 3
// lines above the room's floor and the hero walks onto them from it (the
// row-3 line is level with the floor, the top row is above his foot line
// and below the lines his side probes test).
bool Level4SolidSpriteRow(const std::string& base, int y);

// Colours: shots hit sprites in these ranges; the tiles the hero and shots
// pass use only the passable ranges; solid tiles only 128..153.
constexpr int kLevel4HitRanges[][2] = {{48, 54}, {78, 92}, {96, 103}, {111, 119}, {194, 228}};
constexpr int kLevel4PassableRanges[][2] = {{1, 47}, {154, 193}, {229, 239}};
constexpr int kLevel4SolidLow = 128;
constexpr int kLevel4SolidHigh = 153;

constexpr int kLevel4Sheets = 9;
// Tiles painted wholly in solid colours.
bool Level4TileIsSolid(int sheet, int tile);
// The rodent's mouth and arm tiles of columns 626-630 (sheet 0) and its
// closed mouth's front (sheet 1): painted in the colours that stop shots
// only while the fight runs, so that the hero passes them and his shots hit
// the boss.
constexpr int kLevel4ShotOnlyLow = 55;
constexpr int kLevel4ShotOnlyHigh = 77;
bool Level4TileIsShotOnly(int sheet, int tile);
// Planks (sheet 0, tiles 225..228): two solid lines, `tile - 225` lines
// below the tile's top, on passable wood and sky: the hero stands on them
// and his side and head probes pass them where solid rock would stop him.
constexpr int kLevel4PlankFirst = 225, kLevel4PlankLast = 228;
bool Level4TileIsPlank(int sheet, int tile);
formats::Image PaintLevel4TileSheet(int sheet);
const char* Level4SheetName(int sheet);

constexpr int kLevel4MapWidth = 680;
constexpr int kLevel4MapHeight = 100;
formats::BlockMap BuildLevel4Map(int part);  // 1wald.inc, 1wald2.inc, 1wald3.inc

}  // namespace mkdata
