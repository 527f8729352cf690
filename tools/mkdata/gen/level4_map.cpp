// Level 4's nine tile sheets and its three block maps, 680 x 100 blocks each.
// Cell (c, r), both from 1, lies at x 8c + 148, y 16r - 20: a floor on row r
// carries the hero with the view at Y = 16r - 126, and he stands near column
// (X - 80) / 8. The maps hold the frame of the level: walls at both ends, a
// floor under every start and restart position, and the checkpoint markers
// in their idle look.
#include <cstdint>

#include "gen/game_palette.h"
#include "gen/level4.h"
#include "gen/level4_map.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

constexpr int kTile = 16;
constexpr int kTilesPerRow = 20;

// Sheet 0 tiles that the scripts put in as walls and floors.
constexpr int kSolidSheet0[] = {24, 44, 63, 64, 84, 152, 153, 160, 161, 172, 173, 184, 192, 193, 204, 212, 213, 224};

// The checkpoint markers: {part, col, row, tile, tile row}; the idle look
// stands at column col + 1, rows row..row + 2.
constexpr int kMarkers[][5] = {
    {1, 109, 15, 0, 3},  {1, 201, 15, 4, 3}, {1, 315, 15, 8, 3}, {1, 410, 15, 12, 3},
    {1, 539, 15, 0, 6},  {2, 15, 24, 4, 6},  {2, 104, 23, 8, 6}, {3, 9, 86, 12, 6},
    {3, 168, 63, 16, 6}, {3, 208, 29, 0, 9}, {3, 295, 46, 4, 9},
};

// Passable art: the top of the night ramp (154..159) and the leaves (160..175).
constexpr int kSkyFirst = ramp::kNight + 10;
constexpr int kSkyCount = 6;
constexpr int kLeafFirst = ramp::kLeaf;

// Marker art: which look (0 final left, 1 idle, 2 final right, 3 touched)
// a tile of sheet 2 is, or -1.
int MarkerLook(int tile) {
  for (const auto& m : kMarkers) {
    const int t = m[3] + kTilesPerRow * m[4];
    for (int i = 0; i < 3; ++i)
      for (int look = 0; look < 4; ++look)
        if (tile == t + look + kTilesPerRow * i) return look;
  }
  return -1;
}

void PutMarkers(Level4MapBuilder& m, int part) {
  for (const auto& k : kMarkers) {
    if (k[0] != part) continue;
    const int t = k[3] + kTilesPerRow * k[4];
    for (int i = 0; i < 3; ++i) m.Set(k[1] + 1, k[2] + i, kLevel4MarkerSheet, t + 1 + kTilesPerRow * i);
  }
}

}  // namespace

bool Level4TileIsShotOnly(int sheet, int tile) {
  // Not 74 and 194: they stand in column 625, which the shots must pass to
  // meet the boss at x 5146 and beyond.
  constexpr int kMouth0[] = {14, 34, 54, 94, 114, 134, 154, 174, 214, 234, 19, 39, 59, 79, 99, 119, 139, 159};
  constexpr int kMouth1[] = {130, 131, 132, 150, 151, 152};
  if (sheet == 0) {
    for (int t : kMouth0)
      if (t == tile) return true;
  } else if (sheet == 1) {
    for (int t : kMouth1)
      if (t == tile) return true;
  }
  return false;
}

bool Level4TileIsSolid(int sheet, int tile) {
  if (sheet == kLevel4TerrainSheet) return true;
  if (sheet != 0) return false;
  for (int t : kSolidSheet0)
    if (t == tile) return true;
  return false;
}

const char* Level4SheetName(int sheet) {
  static const char* const kNames[kLevel4Sheets] = {"1rel.pcx",   "1unr.pcx",   "2rel.pcx",
                                                    "unrel1.pcx", "unrel2.pcx", "unrel3.pcx",
                                                    "unrel4.pcx", "unrel5.pcx", "unrel6.pcx"};
  return kNames[sheet];
}

formats::Image PaintLevel4TileSheet(int sheet) {
  formats::Image image(320, 200, 0);
  const int solid_span = kLevel4SolidHigh - kLevel4SolidLow + 1;
  for (int tile = 0; tile < kLevel4TilesPerSheet; ++tile) {
    const int x0 = (tile % kTilesPerRow) * kTile;
    const int y0 = (tile / kTilesPerRow) * kTile;
    if (Level4TileIsSolid(sheet, tile)) {
      formats::FillRect(image, x0, y0, kTile, kTile, C(kLevel4SolidLow + (tile + sheet) % (solid_span - 4)));
      formats::FillRect(image, x0, y0, kTile, 2, C(kLevel4SolidHigh - 1));
      formats::FillRect(image, x0 + (tile % 2 ? 4 : 11), y0 + 4, 1, 12, C(kLevel4SolidHigh));
      continue;
    }
    if (Level4TileIsPlank(sheet, tile)) {
      const int line = tile - kLevel4PlankFirst;
      formats::FillRect(image, x0, y0, kTile, kTile, C(kSkyFirst + (tile * 7 + sheet) % kSkyCount));
      formats::FillRect(image, x0, y0 + line, kTile, 2, C(kLevel4SolidHigh - 1));
      formats::FillRect(image, x0, y0 + line + 2, kTile, 3, C(ramp::kWood + 6));
      continue;
    }
    if (Level4TileIsShotOnly(sheet, tile)) {
      constexpr int kSpan = kLevel4ShotOnlyHigh - kLevel4ShotOnlyLow + 1;
      formats::FillRect(image, x0, y0, kTile, kTile, C(kLevel4ShotOnlyLow + (tile * 5 + sheet) % kSpan));
      formats::FillRect(image, x0 + 3, y0 + 5, 10, 3, C(kLevel4ShotOnlyLow + (tile * 5 + sheet + 7) % kSpan));
      continue;
    }
    // A night sky with a leaf or a star here and there.
    formats::FillRect(image, x0, y0, kTile, kTile, C(kSkyFirst + (tile * 7 + sheet) % kSkyCount));
    if ((tile + sheet) % 3 == 0)
      formats::FillRect(image, x0 + 3 + tile % 7, y0 + 2 + tile % 9, 3, 3, C(kLeafFirst + (tile + 3 * sheet) % 16));
    const int look = sheet == kLevel4MarkerSheet ? MarkerLook(tile) : -1;
    if (look == 1) formats::FillRect(image, x0 + 6, y0, 4, kTile, C(ramp::kGrey + 3));
    if (look == 3) formats::FillRect(image, x0 + 5, y0, 6, kTile, C(ramp::kGold + 7));
    if (look == 0 || look == 2) formats::FillRect(image, x0 + (look == 0 ? 10 : 0), y0 + 6, 6, 4, C(ramp::kGold + 4));
  }
  return image;
}

formats::BlockMap BuildLevel4Map(int part) {
  Level4MapBuilder m;
  m.Walls();
  if (part == 1) {
    m.Floor(18, 3, 660);
    BuildLevel4Part1Terrain(m);
  } else if (part == 2) {
    BuildLevel4Part2Terrain(m);
  } else {
    BuildLevel4Part3Terrain(m);
  }
  PutMarkers(m, part);
  return m.Take();
}

}  // namespace mkdata
