// Level 3's four tile sheets (pics.fil). A tile is either wholly in the
// level's solid colours (walls, floors, the closed door, the lever) or free
// of every colour that the level's collision tests look at (backgrounds, the
// open door, the checkpoint markers and the blocks the scripts write).
#include "gen/game_palette.h"
#include "gen/level3.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

constexpr int kTile = 16;
constexpr int kTilesPerRow = 20;
constexpr int kTilesPerSheet = 240;

// Sheets 0 and 1: rows 8 and 9 of the sheet (tiles 160..199) are the walls
// and floors; sheet 0 also holds the closed door, one column of four tiles.
constexpr int kFirstWallTile = 160;
constexpr int kLastWallTile = 199;
constexpr int kDoorTiles[] = {17, 37, 57, 77};
// Sheet 2: the lever, and the five looks of the animated floor rows of the
// lower floor (three tiles each), which carry the hero.
constexpr int kLeverTiles[] = {102, 103};
constexpr int kLeverDip = 3;
constexpr int kFirstAnimFloorTile = 220;
constexpr int kLastAnimFloorTile = 234;

// The plank's lines, top first: olive colours of the level's switchable list.
constexpr int kPlank[kLevel3PlankLines] = {77, 72, 68};

// Solid colours: stone 112..123 and rock 129..142.
constexpr int kStone = ramp::kStone;
constexpr int kRock = ramp::kRock + 1;

// Background ramps per sheet, clear of every collision colour: {first, count}.
struct Ramp {
  int first, count;
};
constexpr Ramp kBackgrounds[kLevel3Sheets] = {
    {ramp::kNight + 4, 12},  // 148..159
    {ramp::kWood, 16},       // 176..191
    {ramp::kTeal, 16},       // 192..207
    {ramp::kEarth, 12},      // 224..235
};
// Marker art on sheet 2: leaf green and a pale wood.
constexpr Ramp kMarkerGreen = {ramp::kLeaf, 16};

bool Contains(const int* list, int n, int v) {
  for (int i = 0; i < n; ++i)
    if (list[i] == v) return true;
  return false;
}

void PaintBackground(formats::Image& sheet, int x0, int y0, int tile, const Ramp& r) {
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(r.first + tile % 4));
  formats::OutlineRect(sheet, x0, y0, kTile, kTile, C(r.first + r.count - 1 - tile % 3));
  for (int i = 0; i < kTile; i += 4) sheet.Set(x0 + i, y0 + (i + tile) % kTile, C(r.first + r.count / 2));
  if (tile % 5 == 4) formats::FillRect(sheet, x0 + 5, y0 + 4, 6, 7, C(r.first + r.count - 2));
}

// Stone with a bright top edge (floors) or bricks (walls), rock below.
void PaintSolid(formats::Image& sheet, int x0, int y0, int tile) {
  if (tile < kFirstWallTile + 20) {
    formats::FillRect(sheet, x0, y0, kTile, kTile, C(kStone + 4 + tile % 3));
    formats::FillRect(sheet, x0, y0, kTile, 2, C(kStone + 11));
    for (int y = 7; y < kTile; y += 8) formats::FillRect(sheet, x0, y0 + y, kTile, 1, C(kStone + 1));
    formats::FillRect(sheet, x0 + (tile * 5) % 12 + 2, y0 + 2, 1, 5, C(kStone + 1));
  } else {
    formats::FillRect(sheet, x0, y0, kTile, kTile, C(kRock + 3 + tile % 4));
    for (int i = 0; i < 6; ++i) sheet.Set(x0 + (i * 7 + tile) % kTile, y0 + (i * 5 + 3) % kTile, C(kRock + 13));
  }
}

// A door or lever: planks in stone colours with an iron band.
void PaintDoor(formats::Image& sheet, int x0, int y0, int part) {
  formats::FillRect(sheet, x0, y0, kTile, kTile, C(kStone + 2));
  for (int x = 1; x < kTile; x += 5) formats::FillRect(sheet, x0 + x, y0, 3, kTile, C(kStone + 5));
  formats::FillRect(sheet, x0, y0 + 6 + part % 2 * 3, kTile, 2, C(kRock + 1));
}

// The marker art: b + 1 + 20i idle (a dim post), b + 3 + 20i touched (a lit
// post), b, b + 2 the final look's sides; everything else on the sheet a
// plain background.
void PaintMarker(formats::Image& sheet, int x0, int y0, int tile) {
  PaintBackground(sheet, x0, y0, tile, kBackgrounds[2]);
  const int column = tile % 4;
  const int shade = column == 1 ? 2 : column == 3 ? 12 : 7;
  formats::FillRect(sheet, x0 + 5, y0, 6, kTile, C(kMarkerGreen.first + shade));
  if (column == 3) formats::FillRect(sheet, x0 + 6, y0 + 3, 4, 4, C(kMarkerGreen.first + 15));
  if (column == 0 || column == 2)
    formats::FillRect(sheet, x0 + (column == 0 ? 10 : 0), y0 + 7, 6, 2, C(kMarkerGreen.first + 9));
}

}  // namespace

bool Level3TileIsSolid(int sheet, int tile) {
  if (sheet == 0 && Contains(kDoorTiles, 4, tile)) return true;
  if (sheet == 2) return Contains(kLeverTiles, 2, tile) || (tile >= kFirstAnimFloorTile && tile <= kLastAnimFloorTile);
  return (sheet == 0 || sheet == 1) && tile >= kFirstWallTile && tile <= kLastWallTile;
}

formats::Image PaintLevel3TileSheet(int sheet) {
  formats::Image image(320, 200, 0);
  const Ramp& r = kBackgrounds[sheet % kLevel3Sheets];
  for (int tile = 0; tile < kTilesPerSheet; ++tile) {
    const int x0 = (tile % kTilesPerRow) * kTile;
    const int y0 = (tile / kTilesPerRow) * kTile;
    if (sheet == 0 && Contains(kDoorTiles, 4, tile)) {
      PaintDoor(image, x0, y0, tile / kTilesPerRow);
    } else if (sheet == 0 && tile == kLevel3HalfFloorTile) {
      PaintBackground(image, x0, y0, tile, r);
      formats::FillRect(image, x0, y0 + kTile / 2, kTile, kTile / 2, C(kStone + 5));
      formats::FillRect(image, x0, y0 + kTile / 2, kTile, 2, C(kStone + 11));
    } else if (sheet == 1 && tile == kLevel3PlankTile) {
      PaintBackground(image, x0, y0, tile, r);
      for (int y = 0; y < kLevel3PlankLines; ++y) formats::FillRect(image, x0, y0 + y, kTile, 1, C(kPlank[y]));
    } else if (sheet == 2 && Contains(kLeverTiles, 2, tile)) {
      // The lever's plank lies three lines below the cell's top: one lands
      // on it three lines lower than on a floor of the same row.
      PaintDoor(image, x0, y0, tile);
      formats::FillRect(image, x0, y0, kTile, kLeverDip, C(r.first));
    } else if (Level3TileIsSolid(sheet, tile)) {
      PaintSolid(image, x0, y0, tile);
    } else if (sheet == 2) {
      PaintMarker(image, x0, y0, tile);
    } else {
      PaintBackground(image, x0, y0, tile, r);
    }
  }
  return image;
}

}  // namespace mkdata
