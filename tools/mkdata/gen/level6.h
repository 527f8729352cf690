// The data of level 6 (l6_dta): the sprite images and byte tables by name,
// the extra images, five tile sheets, the palettes, the status bar, the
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

using Level6File = LevelFile;

// Every image and byte table of the level, by file name.
std::vector<Level6File> Level6ImageFiles();

// The size an image is drawn at by the level (width, height in pixels).
struct Level6Size {
  int width, height;
};
Level6Size Level6ImageSize(const std::string& base);
// The runner figure stands on the floor line 29 lines below the hero's
// address and is drawn from 17 lines above it: its images leave the rows
// from 46 on empty, so that the floor under its feet stays visible to the
// floor tests that run after it has been drawn.
constexpr int kLevel6FigureRows = 46;
bool Level6IsFigure(const std::string& base);

constexpr int kLevel6Sheets = 5;
// Tiles wholly in the level's solid colours.
bool Level6TileIsSolid(int sheet, int tile);
formats::Image PaintLevel6TileSheet(int sheet);

constexpr int kLevel6MapWidth = 360;
constexpr int kLevel6MapHeight = 40;
constexpr int kLevel6FloorRow = 25;
formats::BlockMap BuildLevel62Map();  // the runner's stretch
formats::BlockMap BuildLevel6Map();   // the western town

}  // namespace mkdata
