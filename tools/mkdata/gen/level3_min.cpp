/*
 * Paints level 3's four minimal tile sheets and builds a small walkable block map, then writes
 * both into the level's data directory. The tile number alone decides how a tile is painted:
 * 20..79 are floor tops, rock fill and brick walls, and everything else is a background.
 * MinimalTileIsSolid uses the same 20..79 range, so the painter and the solidity test must move
 * together. BuildMinimalLevel3Map fills every cell with a background pattern, then lays the floor,
 * end walls, steps and a wall over it, and GenerateLevel3Minimal encodes and writes the results.
 */
#include "gen/level3_min.h"

#include "gen/game_palette.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/planar_bitmap.h"

namespace mkdata {
namespace {

constexpr int kTile = 16;
constexpr int kTilesPerRow = 20;

// The background ramp of each sheet. All of them keep clear of the level's
// collision colours (solid, sprite, shot-only and switchable).
struct Ramp {
  int first;
  int count;
};
constexpr Ramp kBackgroundRamps[kLevel3MinimalSheets] = {
    {ramp::kNight + 4, 12},  // 148..159
    {ramp::kWood, 16},       // 176..191
    {ramp::kTeal, 16},       // 192..207
    {ramp::kEarth, 12},      // 224..235
};

// Solid colours: stone 112..123 and rock 129..142 lie in level 3's solid ranges.
constexpr int kStoneFirst = ramp::kStone;     // 112
constexpr int kStoneCount = 12;
constexpr int kRockFirst = ramp::kRock + 1;   // 129
constexpr int kRockCount = 14;

// Fill comes from the ramp's first four colours by tile % 4 and the outline from near its top by
// tile % 3; for sheet 0 (148, 12) tile 7 fills 151, outlines 158 and dots 154.
void PaintBackground(formats::Image& sheet, int x0, int y0, int tile, const Ramp& r) {
  const int base = r.first + (tile % 4);
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(base));
  // Wall panels: a frame and a diagonal grain that shows the scrolling.
  formats::OutlineRect(sheet, x0, y0, kTile, kTile, C(r.first + r.count - 1 - (tile % 3)));
  // One dot every four columns, shifted down by the tile number, so neighbouring tiles show a
  // running diagonal.
  for (int i = 0; i < kTile; i += 4) sheet.Set(x0 + i, y0 + (i + tile) % kTile, C(r.first + r.count / 2));
  // Tiles 4, 9, 14 and so on get an inner block in the ramp's second-brightest colour.
  if (tile % 5 == 4) formats::FillRect(sheet, x0 + 5, y0 + 4, 6, 7, C(r.first + r.count - 2));
}

void PaintFloorTop(formats::Image& sheet, int x0, int y0, int tile) {
  // Stone 116..118 by tile % 3, a two-line top edge in the brightest stone (123), then a dark
  // joint every five columns below that edge.
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(kStoneFirst + 4 + tile % 3));
  formats::FillRect(sheet, x0, y0, kTile, 2, C(kStoneFirst + kStoneCount - 1));
  for (int x = 0; x < kTile; x += 5) formats::FillRect(sheet, x0 + x, y0 + 2, 1, kTile - 2, C(kStoneFirst + 1));
}

void PaintFloorFill(formats::Image& sheet, int x0, int y0, int tile) {
  // Rock 132..135 by tile % 4 with six specks in the brightest rock colour, scattered by the tile
  // number.
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(kRockFirst + 3 + tile % 4));
  for (int i = 0; i < 6; ++i)
    sheet.Set(x0 + (i * 7 + tile) % kTile, y0 + (i * 5 + 3) % kTile, C(kRockFirst + kRockCount - 1));
}

void PaintWall(formats::Image& sheet, int x0, int y0, int tile) {
  // Stone 118 or 119 with mortar on rows 0 and 8 and vertical joints staggered between the upper
  // and lower course, like laid bricks.
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(kStoneFirst + 6 + tile % 2));
  // Bricks: mortar lines in a darker stone.
  for (int y = 0; y < kTile; y += 8) formats::FillRect(sheet, x0, y0 + y, kTile, 1, C(kStoneFirst + 1));
  formats::FillRect(sheet, x0 + 7, y0, 1, 8, C(kStoneFirst + 1));
  formats::FillRect(sheet, x0 + 3, y0 + 8, 1, 8, C(kStoneFirst + 1));
  formats::FillRect(sheet, x0 + 11, y0 + 8, 1, 8, C(kStoneFirst + 1));
}

}  // namespace

// True exactly for tiles 20..79, the same tiles PaintMinimalTileSheet paints as floors and walls.
bool MinimalTileIsSolid(int tile) { return tile >= kFloorTopTile && tile < kWallTile + 20; }

formats::Image PaintMinimalTileSheet(int sheet) {
  formats::Image image(320, 200, 0);
  // The modulo lets any sheet index pick a ramp, wrapping after four.
  const Ramp& r = kBackgroundRamps[sheet % kLevel3MinimalSheets];
  // 240 tiles in 12 rows of 20 cover 320 by 192 pixels; the image's last 8 lines stay colour 0.
  for (int tile = 0; tile < kTilesPerRow * 12; ++tile) {
    const int x0 = (tile % kTilesPerRow) * kTile;
    const int y0 = (tile / kTilesPerRow) * kTile;
    if (tile < kFloorTopTile || tile >= kWallTile + 20)
      PaintBackground(image, x0, y0, tile, r);
    else if (tile < kFloorFillTile)
      PaintFloorTop(image, x0, y0, tile);
    else if (tile < kWallTile)
      PaintFloorFill(image, x0, y0, tile);
    else
      PaintWall(image, x0, y0, tile);
  }
  return image;
}

formats::BlockMap BuildMinimalLevel3Map() {
  formats::BlockMap map;
  map.width = kLevel3MapWidth;
  map.height = kLevel3MapHeight;
  map.sheets.assign(static_cast<std::size_t>(map.width) * map.height, 0);
  map.tiles.assign(map.sheets.size(), 0);
  // Only the tile byte is written, so every cell keeps sheet 0; there is no bounds check, so
  // callers must stay within 1..width and 1..height.
  auto set = [&](int column, int row, int tile) {  // column and row from 1
    const std::size_t at = static_cast<std::size_t>(row - 1) * map.width + (column - 1);
    map.tiles[at] = static_cast<std::uint8_t>(tile);
  };
  for (int row = 1; row <= map.height; ++row)
    for (int column = 1; column <= map.width; ++column) {
      // For example, column 5, row 1 gives (5 + 2) % 4 = 3; column 2, row 3 gives 14 + 9 = 23, a
      // multiple of 23, so it becomes tile 4 + 2 * 5 = 14.
      int tile = kBackgroundTile + (column + 2 * row) % 4;
      if ((column * 7 + row * 3) % 23 == 0) tile = kBackgroundTile + 4 + (column % 4) * 5;
      set(column, row, tile);
    }
  // The floor: a stone surface on rock.
  for (int column = 1; column <= map.width; ++column) {
    set(column, kLevel3FloorRow, kFloorTopTile + column % 3);
    // Rock fills every row below the surface down to the map's bottom, row 100.
    for (int row = kLevel3FloorRow + 1; row <= map.height; ++row) set(column, row, kFloorFillTile + (column + row) % 4);
  }
  // Walls at both ends.
  for (int row = 1; row < kLevel3FloorRow; ++row)
    for (int column : {1, 2, map.width - 1, map.width}) set(column, row, kWallTile + (row % 2));
  // A step one block high, and a two-step stair further on.
  for (int column = 30; column <= 33; ++column) set(column, kLevel3FloorRow - 1, kFloorTopTile);
  // The stair's lower step spans 50..55 on row 77 and its upper step 53..55 on row 76, so each
  // rise is one block.
  for (int column = 50; column <= 55; ++column) set(column, kLevel3FloorRow - 1, kFloorTopTile + 1);
  for (int column = 53; column <= 55; ++column) set(column, kLevel3FloorRow - 2, kFloorTopTile + 2);
  // A wall to walk against.
  for (int row = kLevel3FloorRow - 4; row < kLevel3FloorRow; ++row) set(80, row, kWallTile);
  return map;
}

void GenerateLevel3Minimal(const DataRoot& root) {
  std::vector<formats::Bytes> sheets;
  for (int sheet = 0; sheet < kLevel3MinimalSheets; ++sheet)
    sheets.push_back(formats::EncodeTileSheet(PaintMinimalTileSheet(sheet)));
  // The archive holds the four encoded sheets in sheet order 0..3.
  root.Write(kLevel3Dir, "pics.fil", formats::BuildArchive(sheets));
  root.Write(kLevel3Dir, "Level4.inc", formats::WriteBlockMap(BuildMinimalLevel3Map()));
}

void GenerateLevel3Minimal(const std::string& data_root) { GenerateLevel3Minimal(DataRoot(data_root)); }

}  // namespace mkdata
