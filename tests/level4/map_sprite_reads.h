// What the object tests read of the map and the playfield: a map cell's
// sheet and tile, the picture a sprite shows, where a sprite or a lying
// extra stands; and the view put at a place.
#pragma once
#include <ostream>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level4_fixture.h"
#include "levels_common/object_watch.h"

namespace level4test {

struct Cell {
  int sheet, tile;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << '(' << c.sheet << ',' << c.tile << ')';
}
inline Cell CellAt(int column, int row) {
  return Cell{Level4Test::SheetAt(column, row), Level4Test::TileAt(column, row)};
}
// The cells of a column from `first_row` to `last_row`.
inline std::vector<Cell> Column(int column, int first_row, int last_row) {
  std::vector<Cell> cells;
  for (int row = first_row; row <= last_row; ++row) cells.push_back(CellAt(column, row));
  return cells;
}

// The picture a sprite shows is the first image of that image slot.
inline bool Shows(int key, int slot) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ImageSlots[slot];
}
inline objecttest::Place PlaceOf(int key) { return objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}; }
// Where a lying extra of that kind is, or (-1, -1) when none lies.
inline objecttest::Place ExtraAt(int kind) {
  if (PlacedExtraGone(kind) == 1) return objecttest::Place{-1, -1};
  const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
  return objecttest::Place{SpriteX[e], SpriteY[e]};
}

inline void ViewAt(int x, int y) { Level4Test::View(x, y); }

// A hero shot near the left end of that sprite, `down` lines below its top,
// as the part's shot hook (`hook`) sees it; whether the shot was used up.
inline bool ShotUsed(int (*hook)(int shot, int colour), int key, int down = 2) {
  const int shot = Level4Test::Shot(objecttest::Xof(key) + 2, objecttest::Yof(key) + down);
  const bool used = hook(shot, 60) == 1;
  KillSprite(20000);
  return used;
}
// Shots at that sprite through the part's shot hook, one of the part's frames
// (`frame`) after each: the shot after which it is no longer in play, or 0
// when it still is after `most` shots.
inline int ShotsToBurst(int (*hook)(int shot, int colour), int key, void (*frame)(), int most) {
  for (int n = 1; n <= most; ++n) {
    ShotUsed(hook, key);
    frame();
    if (!objecttest::Alive(key)) return n;
  }
  return 0;
}

}  // namespace level4test
