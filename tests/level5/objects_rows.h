// What the rows of level 5's object tables share: the object fixture's
// sprite helpers as free functions (a row is a function of its own, not a
// member of the fixture), the view, a picture test and the pixel places of
// a sprite frame by frame, and the order in which a range of keys (bursts,
// mostly) first shows over a run of frames.
#pragma once
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/level5_fixture.h"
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
// The keys of the explosion sprites standing now.
inline std::vector<int> Explosions() {
  std::vector<int> keys;
  for (int i = 0; i < SpriteCount; ++i)
    if (SpriteExplosionTick[i] >= 0 || SpriteSmallExplosionTick[i] >= 0) keys.push_back(SpriteKeys[i]);
  return keys;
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

// The keys of `keys` from `first` to `last`: what a frame of a part's script
// did to one object among the others the view's place runs.
inline std::vector<int> Among(const std::vector<int>& keys, int first, int last) {
  std::vector<int> out;
  for (int k : keys)
    if (first <= k && k <= last) out.push_back(k);
  return out;
}

// The rows of several tables of a file, in one table.
inline std::vector<objecttest::ObjectRow> Joined(
    std::initializer_list<std::reference_wrapper<const std::vector<objecttest::ObjectRow>>> tables) {
  std::vector<objecttest::ObjectRow> rows;
  for (const std::vector<objecttest::ObjectRow>& t : tables) rows.insert(rows.end(), t.begin(), t.end());
  return rows;
}

// Where a sprite is.
inline Place At(int key) { return Place{Xof(key), Yof(key)}; }

// A key the first time it is in the table, with a value read in that frame
// and its place.
struct FirstShow {
  int key, note;
  Place at;
  bool operator==(const FirstShow&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const FirstShow& f) {
  return os << f.key << " at " << f.at << " (" << f.note << ')';
}

// The keys first..last in the order they first show over `frames` calls of
// `frame`, each with `note()` of that frame.
inline std::vector<FirstShow> FirstShows(
    int first, int last, int frames, const std::function<void()>& frame,
    const std::function<int()>& note = [] { return 0; }) {
  std::vector<FirstShow> seen;
  for (int n = 0; n < frames; ++n) {
    frame();
    for (int key = first; key <= last; ++key) {
      if (FindSprite(key) < 0) continue;
      bool known = false;
      for (const FirstShow& f : seen) known = known || f.key == key;
      if (!known) seen.push_back({key, note(), Place{Xof(key), Yof(key)}});
    }
  }
  return seen;
}

}  // namespace level5test

// A part's table: one test over its rows (a function returning them), each
// on a fresh `Fixture`.
#define LEVEL5_OBJECT_TABLE(Table, Fixture, rows)                                               \
  class Table : public Fixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {}; \
  TEST_P(Table, DoesWhatThePlayerSees) { GetParam().check(); }                                  \
  INSTANTIATE_TEST_SUITE_P(Routines, Table, ::testing::ValuesIn(rows), objecttest::RowName)
