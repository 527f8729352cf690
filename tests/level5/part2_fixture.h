// The fixture of the tests of level 5's second part: the object fixture
// with the generated map loaded, the part set to 2 and the hero alive, and
// a few sprite readings.
#pragma once
#include <array>
#include <utility>

#include "engine/blocks.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"
#include "levels_common/object_watch.h"

namespace level5test {

class Part2Test : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
    LEVELPART = 2;
    HeroAlive = 1;
  }
  static void View(int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
  // First (0) or second (1) clip row of a sprite.
  static int Clip(int key, int which = 0) { return SpriteField(SpriteClipRow, FindSprite(key), which); }
  // The sprite's left edge in pixels.
  static int Pixel(int key) { return 2 * Xof(key) + SpriteField(SpriteFineX, FindSprite(key)); }
  // The four cells of a column from (column, row) down.
  static std::array<std::pair<int, int>, 4> Column(int column, int row) {
    return {Cell(column, row), Cell(column, row + 1), Cell(column, row + 2), Cell(column, row + 3)};
  }
};

// One frame of the second part's script, ended as the draw pass would: the
// replaced cells out of the queue, the killed sprites out of the table.
inline void Part2Frame() {
  ClearBlockQueue();
  Level5Part2Steps();
  objecttest::Reap();
}

// A frame of the second part's script with the view in the bottle
// machine's arena (right of 2880, between 1850 and 2000).
inline void ArenaFrame() { Part2Frame(); }

// The RM creature's first appearance driven by itself: its slots cleared,
// the view in its room out of its reach.
class RmTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    EdgeXAbsPos = 3200;  // in the room, out of its reach
    EdgeYAbsPos = 2700;
  }
  // Through its 60 frames of rising.
  static void Risen(const RmMonsterArgs& a) {
    for (int i = 0; i < 60; ++i) SilentRmMonster(a);
  }
};

}  // namespace level5test
