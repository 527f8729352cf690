// Watching an object of a level the way the player does: which sprites it
// puts on the playfield (by key), where they go frame by frame, what it
// creates and removes, and what it does to the hero (energy, lives, score).
//
// A level's object table (ObjectRow, below) is one row per routine. The row
// runs the object as the game does, through the level's own call of it (the
// part script, zone routine or hook that passes its arguments), so that a
// wrong number at the call site fails it too:
//
//   {"MiddleLiftsComeWithTheOpenWall", [] {     // level 2, part 1
//      EdgeXAbsPos = 900;                       // the view at the middle area
//      EdgeYAbsPos = 600;
//      S(kWallBlocks) = 1;                      // its wall shot open
//      UpperZonesFrame();                       // one frame of the part's zones
//      EXPECT_TRUE(objecttest::Alive(5067));
//      EXPECT_EQ(objecttest::Yof(5067), 796);
//   }},
//
// The part's fixture puts the game there; this header only reads the sprite
// table and the hero's state, so a row reads as what the player sees. Read a
// place before or after a Track, not in the same expression: which comes
// first is the compiler's choice.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"

namespace objecttest {

// ---- one sprite, by key ----

// On the playfield: in the table and not waiting for its removal.
inline bool Alive(int key) {
  for (int i = 0; i < SpriteCount; ++i)
    if (SpriteKeys[i] == key && SpriteRemoval[i] == -1) return true;
  return false;
}
// Live entries with the key (a burst of shots or fragments shares one key).
inline int CountAlive(int key) {
  int n = 0;
  for (int i = 0; i < SpriteCount; ++i)
    if (SpriteKeys[i] == key && SpriteRemoval[i] == -1) ++n;
  return n;
}
// Left edge in pixels (the table keeps 2-pixel units and a fine pixel).
inline int PixelX(int key) {
  const int i = FindSprite(key);
  return i < 0 ? 0 : 2 * SpriteX[i] + SpriteFineX[i];
}
// Left edge in the table's own 2-pixel units, as most routines move it.
inline int Xof(int key) { return SpriteField(SpriteX, FindSprite(key)); }
inline int Yof(int key) { return SpriteField(SpriteY, FindSprite(key)); }
inline bool Exploding(int key) {
  const int i = FindSprite(key);
  return i >= 0 && (SpriteExplosionTick[i] >= 0 || SpriteSmallExplosionTick[i] >= 0);
}

// Removes the entries whose removal was asked (the draw passes that would do
// it are not run by object tests). Every level's fixtures and rows call this
// one; a frame helper that stands for a whole game frame ends with it.
inline void Reap() {
  for (int i = SpriteCount - 1; i >= 0; --i)
    if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
}

// ---- frames ----

// Where a sprite is after each of `frames` calls of `frame`: x (2-pixel
// units, as the table keeps it), y, or both. An absent sprite reads -1.
struct Place {
  int x, y;
  bool operator==(const Place&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Place& p) { return os << '(' << p.x << ',' << p.y << ')'; }

inline std::vector<Place> Track(int key, int frames, const std::function<void()>& frame) {
  std::vector<Place> out;
  for (int n = 0; n < frames; ++n) {
    frame();
    out.push_back(Alive(key) ? Place{Xof(key), Yof(key)} : Place{-1, -1});
  }
  return out;
}
inline std::vector<int> XTrack(int key, int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  for (const Place& p : Track(key, frames, frame)) out.push_back(p.x);
  return out;
}
inline std::vector<int> YTrack(int key, int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  for (const Place& p : Track(key, frames, frame)) out.push_back(p.y);
  return out;
}
// Pixel steps of a sprite over `frames` calls: the x (in pixels) after each
// frame minus the x before it.
inline std::vector<int> PixelSteps(int key, int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  int last = PixelX(key);
  for (int n = 0; n < frames; ++n) {
    frame();
    const int now = PixelX(key);
    out.push_back(now - last);
    last = now;
  }
  return out;
}
// Calls `frame` until `done` holds or `limit` calls have run; the calls run.
inline int RunUntil(const std::function<bool()>& done, int limit, const std::function<void()>& frame) {
  int n = 0;
  while (!done() && n < limit) {
    frame();
    ++n;
  }
  return n;
}

// ---- what a call creates and removes ----

// The keys of the live entries, sorted, with repeats.
inline std::vector<int> LiveKeys() {
  std::vector<int> keys;
  for (int i = 0; i < SpriteCount; ++i)
    if (SpriteRemoval[i] == -1) keys.push_back(SpriteKeys[i]);
  std::sort(keys.begin(), keys.end());
  return keys;
}
struct Change {
  std::vector<int> created, removed;  // keys, sorted, with repeats
};
inline Change Changes(const std::function<void()>& step) {
  const std::vector<int> before = LiveKeys();
  step();
  const std::vector<int> after = LiveKeys();
  Change c;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(c.created));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(c.removed));
  return c;
}
// Keys of `keys` created (or removed) by the step, each once per entry.
inline std::vector<int> Keys(std::initializer_list<int> keys) {
  std::vector<int> v(keys);
  std::sort(v.begin(), v.end());
  return v;
}

// ---- what it does to the hero and the game ----

struct HeroEffect {
  int energy_lost;
  int lives_lost;
  int score_gained;
};
inline HeroEffect EffectOn(const std::function<void()>& step) {
  const int energy = Energy, lives = Lives, score = Score;
  step();
  return HeroEffect{energy - Energy, lives - Lives, Score - score};
}
inline int EnergyLost(const std::function<void()>& step) { return EffectOn(step).energy_lost; }
inline int ScoreGained(const std::function<void()>& step) { return EffectOn(step).score_gained; }

// ---- the table ----

// One routine of a level: the row sets its object up, runs it and checks what
// the player sees. A table is a value-parameterised test over such rows:
//
//   class Level2Objects : public Level2, public ::testing::WithParamInterface<objecttest::ObjectRow> {};
//   TEST_P(Level2Objects, DoesWhatThePlayerSees) { GetParam().check(); }
//   INSTANTIATE_TEST_SUITE_P(Routines, Level2Objects, ::testing::ValuesIn(kRows), objecttest::RowName);
struct ObjectRow {
  const char* name;  // letters, digits and underscores: the test's name
  std::function<void()> check;
};
inline void PrintTo(const ObjectRow& row, std::ostream* os) { *os << row.name; }
inline std::string RowName(const ::testing::TestParamInfo<ObjectRow>& info) { return info.param.name; }

}  // namespace objecttest
