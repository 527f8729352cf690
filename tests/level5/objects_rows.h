// What the rows of level 5's object tables share: the object fixture's
// sprite helpers as free functions (a row is a function of its own, not a
// member of the fixture), the view, a picture test and the pixel places of
// a sprite frame by frame.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/objects_fixture.h"
#include "levels_common/object_watch.h"

namespace level5test {

using objecttest::Alive;
using objecttest::Changes;
using objecttest::Keys;
using objecttest::ObjectRow;
using objecttest::PixelSteps;
using objecttest::Place;
using objecttest::Track;
using objecttest::XTrack;
using objecttest::YTrack;

// The fixture's sprite helpers, reached from outside its tests.
struct RowAccess : ObjectTest {
  using Level5Test::AddShot;
  using Level5Test::AddSprite;
  using Level5Test::Cell;
  using ObjectTest::HeroX;
  using ObjectTest::HeroY;
};
inline int AddSprite(int key, int x, int y, int w = 32, int h = 32) { return RowAccess::AddSprite(key, x, y, w, h); }
inline int AddShot(int x, int y, int weapon = 0) { return RowAccess::AddShot(x, y, weapon); }
// The (sheet, tile) of a map cell, column and row from 1.
inline std::pair<int, int> Cell(int column, int row) { return RowAccess::Cell(column, row); }
// The place of a lying extra of a kind ({-1, -1} when none lies).
inline Place ExtraAt(int kind) {
  const int i = FindPlacedExtra(kind);
  if (i < 0) return {-1, -1};
  const int e = PlacedExtras[i].sprite;
  return {SpriteField(SpriteX, e), SpriteField(SpriteY, e)};
}
// The enemy bar is up (EnemyEnergy holds -9999 while it is hidden).
inline bool EnemyBarShown() { return EnemyEnergy != -9999; }
// A place where a sprite touches the hero at the current view.
inline int HeroX() { return RowAccess::HeroX(); }
inline int HeroY() { return RowAccess::HeroY(); }
inline void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
inline int Xof(int key) { return objecttest::Xof(key); }
inline int Yof(int key) { return objecttest::Yof(key); }
inline int Pixel(int key) { return objecttest::PixelX(key); }
// Energy lost in one call.
inline int Loss(const std::function<void()>& step) { return objecttest::EnergyLost(step); }

// One frame of part 1's zones, with the sprites they let go taken off the table.
inline void Zones() {
  ClearBlockQueue();
  Level5Part1Zones();
  objecttest::Reap();
}
// The sprite shows the named picture of the level's images.
inline bool Shows(int key, const char* image) {
  return SpriteField(SpriteImage, FindSprite(key)) == ImageSlots[Level5Slot(image)];
}
// First (0) or second (1) clip row of a sprite.
inline int ClipRow(int key, int which) { return SpriteField(SpriteClipRow, FindSprite(key), which); }
// Left edge in pixels after each of `frames` calls of `frame` (-1 when gone).
inline std::vector<int> PixelTrack(int key, int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  for (int n = 0; n < frames; ++n) {
    frame();
    out.push_back(objecttest::Alive(key) ? objecttest::PixelX(key) : -1);
  }
  return out;
}

}  // namespace level5test

// A part's table: one test over its rows (a function returning them), each
// on a fresh `Fixture`.
#define LEVEL5_OBJECT_TABLE(Table, Fixture, rows)                                               \
  class Table : public Fixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {}; \
  TEST_P(Table, DoesWhatThePlayerSees) { GetParam().check(); }                                  \
  INSTANTIATE_TEST_SUITE_P(Routines, Table, ::testing::ValuesIn(rows), objecttest::RowName)
