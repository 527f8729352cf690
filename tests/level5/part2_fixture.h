// The fixture of the tests of level 5's second part: the object fixture
// with the generated map loaded, the part set to 2 and the hero alive, and
// a few sprite readings.
#pragma once
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"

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
};

}  // namespace level5test
