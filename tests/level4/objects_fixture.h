// The fixture of the object-routine tests: the level-4 fixture with plain
// images in the slots the routines show, and helpers that read sprites by key
// and give killed entries back (and empty the block queue) as the draw
// passes would.
#pragma once
#include "engine/blocks.h"
#include "level4_fixture.h"
#include "levels/level4/level4_objects.h"

namespace level4test {

class Level4ObjectsFixture : public Level4Test {
 protected:
  void SetUp() override {
    Level4Test::SetUp();
    if (IsSkipped()) return;
    for (int slot = 0; slot <= 130; ++slot) ImageSlots[slot] = rulestest::Image(16, 16, 40 + slot % 60);
    for (int slot = 350; slot <= 480; ++slot) ImageSlots[slot] = nullptr;
    Energy = MaxEnergy = 20000;
  }
  static void Reap() {
    for (int i = SpriteCount - 1; i >= 0; --i)
      if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
    ClearBlockQueue();
  }
  static int X(int key) { return SpriteX[FindSprite(key)]; }
  static int Y(int key) { return SpriteY[FindSprite(key)]; }
  static bool Has(int key) { return FindSprite(key) >= 0; }
  // Present and not killed.
  static bool Alive(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
};

}  // namespace level4test
