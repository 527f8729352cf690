// Level 5's six tile sheets and its two block maps. Cell (c, r), both from
// 1, lies at x 8c + 148, y 16r - 20; the hero standing on row r has the view
// at y = 16r - 126 and stands near column (x - 82) / 8 of the view's x.
#include <cstdint>

#include "gen/game_palette.h"
#include "gen/level5.h"
#include "gen/level5_part1_map.h"
#include "gen/level5_part3_map.h"
#include "levels/level5/images.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

// Colours of the three classes (the level's collision ranges: walls
// 121-148, 163-174, 205, 210; sprite colours up to 113; the rest passes).
constexpr int kSolidFirst = 122;      // 122..143
constexpr int kSkyFirst = 149;        // 149..159
constexpr int kSceneryFirst = 176;    // 176..204
constexpr int kMarkerIdle = 192;      // teal
constexpr int kMarkerTouched = 224;   // earth
constexpr int kSpriteTileFirst = 96;  // 96..111

// Sheet 0: the floor and its ends, and the other listed walls.
constexpr int kFloorLeft = 183, kFloor = 184, kFloorRight = 185;
constexpr int kListedSolid[] = {183, 184, 185, 212, 213, 232, 233, 234};
// Rock tiles 160..199 of sheets 0..3 are walls, but for the two that the
// shore walk writes around the hero as his ride starts.
constexpr int kRockFirst = 160, kRockLast = 199;
constexpr int kRideOpenings[] = {195, 196};
// Sheet 0 tiles of the destructible wall (their sheet-1 twins are open) and
// of part 3's mine blocks, both in sprite colours.
constexpr int kWallFirst = 200, kWallLast = 207;
constexpr int kMineFirst = 224, kMineLast = 227;
// Sheet 4: the four faces of the bottle machine, 4x3 tiles each.
constexpr int kFaceTiles[] = {148, 152, 176, 4};
constexpr int kMarkerSheet = 5;

bool IsFaceTile(int tile) {
  for (int base : kFaceTiles)
    for (int j = 0; j < 3; ++j)
      if (tile >= base + 20 * j && tile < base + 20 * j + 4) return true;
  return false;
}

bool InList(int v, const int* first, const int* last) {
  for (const int* p = first; p != last; ++p)
    if (*p == v) return true;
  return false;
}

// The marker looks of sheet 5: idle k = 1, touched k = 3 (the column of
// three tiles below tcol + 20 trow + k), and the shown look of checkpoint 1
// in tiles 0..2 of rows 0..2.
int MarkerLook(int tile) {
  const int col = tile % 20, row = tile / 20;
  if (row < 9 && col % 4 == 1) return 1;
  if (row < 9 && col % 4 == 3) return 3;
  return 0;
}

class MapBuilder {
 public:
  MapBuilder(int width, int height) {
    map_.width = width;
    map_.height = height;
    map_.sheets.assign(std::size_t(width) * height, 0);
    map_.tiles.assign(map_.sheets.size(), 0);
    for (int r = 1; r <= height; ++r)
      for (int c = 1; c <= width; ++c) Set(c, r, 0, 1 + (c + 3 * r) % 8);
  }

  void Set(int c, int r, int sheet, int tile) { formats::SetBlock(map_, c, r, sheet, tile); }

  void Floor(const StandPlace& p) {
    const FloorStrip s = Level5FloorUnder(p.view_x, p.row);
    for (int i = 0; i < s.length; ++i)
      Set(s.first_column + i, s.row, 0, i == 0 ? kFloorLeft : i == s.length - 1 ? kFloorRight : kFloor);
  }

  // The idle marker of a checkpoint: column mcol + 1, rows mrow..mrow + 2.
  void Marker(int mcol, int mrow, int tcol, int trow) {
    for (int i = 0; i < 3; ++i) Set(mcol + 1, mrow + i, kMarkerSheet, tcol + 20 * trow + 1 + 20 * i);
  }

  formats::BlockMap Take() { return std::move(map_); }

 private:
  formats::BlockMap map_;
};

// The checkpoint markers: (mcol, mrow, tcol, trow) of checkpoints 1..11.
constexpr int kMarkers[11][4] = {{75, 26, 0, 0},    {36, 99, 4, 0},    {167, 57, 8, 0},  {277, 24, 12, 0},
                                 {269, 62, 16, 0},  {284, 118, 0, 3},  {253, 166, 4, 3}, {201, 134, 8, 3},
                                 {210, 208, 12, 3}, {413, 207, 16, 3}, {5, 28, 0, 6}};

}  // namespace

const std::vector<StandPlace> kLevel5StandPlaces = {{126, 22},   {689, 29},   {377, 102},  {1426, 60},
                                                    {2306, 27},  {2244, 65},  {2364, 121}, {2115, 169},
                                                    {1699, 137}, {1769, 211}, {3393, 211}};
const std::vector<StandPlace> kLevel52StandPlaces = {{131, 31}, {100, 31}};

FloorStrip Level5FloorUnder(int view_x, int row) {
  const int column = (view_x - 82) / 8;
  return {row, column - 3 < 1 ? 1 : column - 3, kFloorStripLength};
}

// The bottle machine's wreck: its body opens (rows 129..131), its floor row
// 132 carries on; the bridge of the volley shaft's flip carries the hero.
constexpr int kWreckOpen[] = {164, 166, 167};
constexpr int kWreckFloor[] = {9, 41};
constexpr int kBridge[] = {23, 24, 27, 28};

TileClass Level5TileClass(int sheet, int tile) {
  if (sheet == 0 && tile == 0) return TileClass::kPassable;
  if (sheet == 0 && tile == kLevel5LedgeTile) return TileClass::kLedge;
  if (sheet == 0 && InList(tile, std::begin(kWreckOpen), std::end(kWreckOpen))) return TileClass::kPassable;
  if (sheet == 0 && InList(tile, std::begin(kWreckFloor), std::end(kWreckFloor))) return TileClass::kSolid;
  if (sheet == 2 && InList(tile, std::begin(kBridge), std::end(kBridge))) return TileClass::kSolid;
  if (sheet == 1 && (tile == 190 || (tile >= kWallFirst && tile <= kWallLast))) return TileClass::kPassable;
  if (sheet == 0 && InList(tile, std::begin(kListedSolid), std::end(kListedSolid))) return TileClass::kSolid;
  if (sheet == 0 && ((tile >= kWallFirst && tile <= kWallLast) || (tile >= kMineFirst && tile <= kMineLast)))
    return TileClass::kSpriteColoured;
  if (sheet == 4) return IsFaceTile(tile) ? TileClass::kSpriteColoured : TileClass::kPassable;
  if (sheet == 0 && InList(tile, std::begin(kRideOpenings), std::end(kRideOpenings))) return TileClass::kPassable;
  if (sheet <= 3 && tile >= kRockFirst && tile <= kRockLast) return TileClass::kSolid;
  return TileClass::kPassable;
}

bool Level5ColourInClass(int colour, TileClass c) {
  const bool solid =
      (colour >= 121 && colour <= 148) || (colour >= 163 && colour <= 174) || colour == 205 || colour == 210;
  const bool sprite = colour <= 113;
  switch (c) {
    case TileClass::kSolid: return solid;
    case TileClass::kSpriteColoured: return sprite;
    case TileClass::kPassable: return !solid && !sprite;
    case TileClass::kLedge: return !sprite;  // by rows: see PaintLevel5TileSheet
  }
  return false;
}

formats::Image PaintLevel5TileSheet(int sheet) {
  formats::Image image(320, 200, C(kSkyFirst));
  for (int tile = 0; tile < kLevel5SheetTiles; ++tile) {
    const int x0 = (tile % 20) * 16;
    const int y0 = (tile / 20) * 16;
    switch (Level5TileClass(sheet, tile)) {
      case TileClass::kSolid:
        formats::FillRect(image, x0, y0, 16, 16, C(kSolidFirst + (tile + 3 * sheet) % 18));
        formats::FillRect(image, x0, y0, 16, 2, C(kSolidFirst + 20));
        formats::FillRect(image, x0 + (tile % 2 ? 4 : 11), y0 + 4, 1, 10, C(kSolidFirst + 19));
        break;
      case TileClass::kLedge:
        formats::FillRect(image, x0, y0, 16, 16, C(kSkyFirst + 4));
        formats::FillRect(image, x0, y0, 16, kLevel5LedgeSolidRows, C(kSolidFirst + 7));
        formats::FillRect(image, x0, y0, 16, 2, C(kSolidFirst + 20));
        break;
      case TileClass::kSpriteColoured:
        formats::FillRect(image, x0, y0, 16, 16, C(kSpriteTileFirst + (tile + sheet) % 8));
        formats::OutlineRect(image, x0 + 2, y0 + 2, 12, 12, C(kSpriteTileFirst + 8 + tile % 8));
        break;
      case TileClass::kPassable: {
        const int look = sheet == kMarkerSheet ? MarkerLook(tile) : 0;
        formats::FillRect(image, x0, y0, 16, 16, C(kSkyFirst + (tile + 5 * sheet) % 11));
        if (sheet == 0 && tile == 0) break;
        if (look != 0) {
          formats::FillRect(image, x0 + 5, y0, 6, 16, C((look == 1 ? kMarkerIdle : kMarkerTouched) + tile / 20));
        } else if (tile % 7 == 3) {
          formats::FillRect(image, x0 + 3, y0 + 9, 10, 3, C(kSceneryFirst + (tile + sheet) % 29));
        }
        break;
      }
    }
  }
  return image;
}

formats::BlockMap BuildLevel5Map() {
  MapBuilder m(kLevel5MapWidth, kLevel5MapHeight);
  for (const StandPlace& p : kLevel5StandPlaces) m.Floor(p);
  for (int n = 2; n <= 10; ++n)
    m.Marker(kMarkers[n - 1][0], kMarkers[n - 1][1], kMarkers[n - 1][2], kMarkers[n - 1][3]);
  // Checkpoint 1's marker stays blank until the level shows it.
  for (int i = 0; i < 3; ++i) m.Set(kMarkers[0][0] + 1, kMarkers[0][1] + i, 0, 0);
  formats::BlockMap map = m.Take();
  AddLevel5Part1Cells(map);
  AddLevel5Part2Cells(map);
  AddLevel5Part3Cells(map);
  return map;
}

formats::BlockMap BuildLevel52Map() {
  MapBuilder m(kLevel52MapWidth, kLevel52MapHeight);
  for (const StandPlace& p : kLevel52StandPlaces) m.Floor(p);
  m.Marker(kMarkers[10][0], kMarkers[10][1], kMarkers[10][2], kMarkers[10][3]);
  formats::BlockMap map = m.Take();
  AddLevel52Cells(map);
  return map;
}

}  // namespace mkdata
