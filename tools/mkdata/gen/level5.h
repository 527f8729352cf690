// The data of level 5 (l5_dta): the sprite images and byte tables by name,
// the extra images, six tile sheets, the palettes, the status bar, the
// picture between games and the two block maps.
#pragma once
#include <string>
#include <vector>

#include "gen/data_root.h"
#include "gen/level_image_files.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

using Level5File = LevelFile;

// Every image and byte table of the level, by file name.
std::vector<Level5File> Level5ImageFiles();

// The size an image is drawn at by the level (width, height in pixels).
struct Level5Size {
  int width, height;
};
Level5Size Level5ImageSize(const std::string& base);

// The carriers the hero stands on: a solid colour in their top two rows.
bool Level5ImageIsCarrier(const std::string& base);
constexpr int kLevel5CarrierColour = 130;

// The colours of the images: sprite colours the shots send to the level's
// sprite hook, none of them in the switchable list of the level.
bool Level5SpriteColour(int colour);

// What the tile (sheet 0..5, tile 0..239) is to the hero and his shots. A
// ledge is solid in its top rows only: a thin floor with room for the hero
// standing under it.
enum class TileClass { kSolid, kPassable, kSpriteColoured, kLedge };
constexpr int kLevel5LedgeTile = 186;  // sheet 0
constexpr int kLevel5LedgeSolidRows = 6;
constexpr int kLevel5Sheets = 6;
constexpr int kLevel5SheetTiles = 240;
TileClass Level5TileClass(int sheet, int tile);
// Whether the colour belongs to the class (the level's collision ranges).
bool Level5ColourInClass(int colour, TileClass c);
formats::Image PaintLevel5TileSheet(int sheet);

// The maps: "level5.inc" for parts 1 to 3 and "Level52.inc" for part 4.
constexpr int kLevel5MapWidth = 500;
constexpr int kLevel5MapHeight = 224;
constexpr int kLevel52MapWidth = 80;
constexpr int kLevel52MapHeight = 40;
// The floor strip under a place: its row, first column and length.
struct FloorStrip {
  int row, first_column, length;
};
constexpr int kFloorStripLength = 8;
// The hero standing on row r has the view at y = 16r - 126; his column is
// (x - 82) / 8 of the view's x.
FloorStrip Level5FloorUnder(int view_x, int row);
// The rows under the start and the restart places of checkpoints 1..10 in
// "level5.inc", and under checkpoint 11 (and part 4's teleport arrival) in
// "Level52.inc".
struct StandPlace {
  int view_x, row;
};
extern const std::vector<StandPlace> kLevel5StandPlaces;
extern const std::vector<StandPlace> kLevel52StandPlaces;
formats::BlockMap BuildLevel5Map();
// The cells of the second part (its own generator file), added by BuildLevel5Map.
void AddLevel5Part2Cells(formats::BlockMap& map);
formats::BlockMap BuildLevel52Map();

}  // namespace mkdata
