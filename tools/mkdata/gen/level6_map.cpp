// Level 6's tile sheets and its two block maps, both 360 x 40 blocks. Cell
// (c, r), both from 1, lies at x 8c + 148, y 16r - 20: a floor on row 25
// carries the hero with the view at Y = 16 x 25 - 126 = 274, and he stands
// near column (X - 84) / 8.
#include <cstdint>

#include "gen/game_palette.h"
#include "gen/level6.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

// Sheet tiles 160..199 are solid (colours 104..113), the rest open sky and
// scenery in 88..103, outside every colour the collision tests read.
constexpr int kFloorTile = 160;
constexpr int kRockTile = 180;
constexpr int kSolidFirst = 104;
constexpr int kSkyFirst = 88;
constexpr int kPostTile = 40;  // a passable marker post
// The runner figure stands 6 lines higher than the hero's own figure: the
// row above the ground carries a lip, solid in its bottom 6 lines.
constexpr int kLipTile = 200;
constexpr int kLipLines = 6;

class MapBuilder {
 public:
  MapBuilder() {
    map_.width = kLevel6MapWidth;
    map_.height = kLevel6MapHeight;
    map_.sheets.assign(std::size_t(map_.width) * map_.height, 0);
    map_.tiles.assign(map_.sheets.size(), 0);
    for (int r = 1; r <= map_.height; ++r)
      for (int c = 1; c <= map_.width; ++c) Set(c, r, 0, r < 20 ? (c + r) % 4 : 4 + (c + 2 * r) % 8);
  }

  void Set(int c, int r, int sheet, int tile) {
    if (c < 1 || c > map_.width || r < 1 || r > map_.height) return;
    const std::size_t at = std::size_t(r - 1) * map_.width + std::size_t(c - 1);
    map_.sheets[at] = std::uint8_t(sheet);
    map_.tiles[at] = std::uint8_t(tile);
  }

  void Rock(int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Set(c, r, 0, kRockTile + (c + r) % 20);
  }

  // The ground: a floor on row 25 with rock below, and walls at both ends.
  void Ground() {
    for (int c = 1; c <= map_.width; ++c) {
      Set(c, kLevel6FloorRow, 0, kFloorTile + c % 20);
      Set(c, kLevel6FloorRow - 1, 0, kLipTile);
    }
    Rock(1, map_.width, kLevel6FloorRow + 1, map_.height);
    Rock(1, 2, 1, map_.height);
    Rock(map_.width - 1, map_.width, 1, map_.height);
  }

  formats::BlockMap Take() { return std::move(map_); }

 private:
  formats::BlockMap map_;
};

}  // namespace

bool Level6TileIsSolid(int sheet, int tile) {
  (void)sheet;
  return tile >= kFloorTile && tile < kRockTile + 20;
}

formats::Image PaintLevel6TileSheet(int sheet) {
  formats::Image image(320, 200, 0);
  for (int tile = 0; tile < 240; ++tile) {
    const int x0 = (tile % 20) * 16;
    const int y0 = (tile / 20) * 16;
    if (Level6TileIsSolid(sheet, tile)) {
      formats::FillRect(image, x0, y0, 16, 16, C(kSolidFirst + (tile + sheet) % 8));
      formats::FillRect(image, x0, y0, 16, 2, C(kSolidFirst + 9));
      formats::FillRect(image, x0 + (tile % 2 ? 4 : 11), y0 + 4, 1, 12, C(kSolidFirst + 8));
    } else if (tile == kLipTile) {
      formats::FillRect(image, x0, y0, 16, 16 - kLipLines, C(kSkyFirst + 5));
      formats::FillRect(image, x0, y0 + 16 - kLipLines, 16, kLipLines, C(kSolidFirst + 9));
    } else {
      formats::FillRect(image, x0, y0, 16, 16, C(kSkyFirst + (tile + 3 * sheet) % 16));
      if (tile == kPostTile) formats::FillRect(image, x0 + 6, y0, 4, 16, C(kSkyFirst + 15));
    }
  }
  return image;
}

formats::BlockMap BuildLevel62Map() {
  MapBuilder m;
  m.Ground();
  for (int r = kLevel6FloorRow - 4; r < kLevel6FloorRow - 1; ++r) m.Set(136, r, 0, kPostTile);
  return m.Take();
}

formats::BlockMap BuildLevel6Map() {
  MapBuilder m;
  m.Ground();
  // The block column's cells start open.
  for (int r = 22; r <= 23; ++r) m.Set(42, r, 0, 0);
  // The pit: a hole in the ground near the knife thrower's yard.
  for (int c = 95; c <= 98; ++c)
    for (int r = kLevel6FloorRow - 1; r <= kLevel6MapHeight - 2; ++r) m.Set(c, r, 0, 4);
  return m.Take();
}

}  // namespace mkdata
