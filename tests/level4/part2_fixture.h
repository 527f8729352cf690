// The fixture of the part-2 tests: the cave behind teleporter 235.
#pragma once
#include "level4_fixture.h"
#include "levels/level4/level4_private.h"

namespace level4test {

// The level loaded with the cave's images and map, as the second part runs,
// the start's delay over and the fire button up.
class Level4CaveTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    LoadLevel4Part2Images();
    Level4LoadMap("1wald2.inc");
    LEVELPART = 2;
    StartDelay = -2;
    JoyFire1 = 1;
  }

 public:
  // One frame of the cave's script as the engine runs it, with the fire
  // button.
  static void Frame(bool fire = false) {
    JoyFire1 = fire ? 0 : 1;
    Level4Part2Cave();
    ReapAndClearBlockQueue();
  }
  // The line of the falling key's top, or -1 while it lies nowhere.
  static int KeyY() {
    const int p = FindPlacedExtra(15);
    return p < 0 ? -1 : SpriteY[PlacedExtras[p].sprite];
  }
};

}  // namespace level4test
