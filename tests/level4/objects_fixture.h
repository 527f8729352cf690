// The fixture of the object-routine tests: the level-4 fixture with plain
// images in the slots the routines show, and helpers that read sprites by key
// and give killed entries back (and empty the block queue) as the draw
// passes would.
#pragma once
#include "engine/blocks.h"
#include "level4_fixture.h"
#include "levels/level4/level4_private.h"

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

// The level loaded for its part scripts: the plain images back in the slots
// the load filled, the weapons set up, the start's delay over and the fire
// button up.
class Level4ScriptFixture : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    for (int slot = 0; slot <= 130; ++slot) ImageSlots[slot] = rulestest::Image(16, 16, 40 + slot % 60);
    S(kWeaponSetUpSlot) = 1;
    StartDelay = -2;
    JoyFire1 = 1;
  }
};

// The level loaded with the cave's images and map, as the second part runs,
// the start's delay over and the fire button up.
class Level4CaveFixture : public Level4ObjectsFixture {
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
};

// The level loaded as the east end of the forest runs: every image a plain
// block, no shots, the start's delay over, the hero alive and standing.
class Level4EastFixture : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    for (int slot = 0; slot <= 130; ++slot) ImageSlots[slot] = rulestest::Image(16, 16, 40 + slot % 60);
    MaxShots = 0;
    StartDelay = -2;
    HeroAlive = 1;
    NotJumping = 1;
  }
};

// Free ScriptSlots for the routines under test, ten of each.
inline constexpr Slot kFreeSlots = SlotNumber(10);
inline constexpr Slot kMoreFreeSlots = SlotNumber(20);

// A gunner on any free ScriptSlots.
inline constexpr DragonflyGunnerArgs kGunner = {.left = 900,
                                                .top = 0,
                                                .right = 1100,
                                                .bottom = 300,
                                                .body = 80,
                                                .tail = 81,
                                                .wings = 82,
                                                .bullet1 = 83,
                                                .bullet2 = 84,
                                                .bullet_end_x = 900,
                                                .x = 1300,
                                                .base_y = 50,
                                                .hold_slot = kFreeSlots,
                                                .phase_slot = kFreeSlots + 1,
                                                .shot_slot = kFreeSlots + 2,
                                                .pattern_slot = kFreeSlots + 3,
                                                .rotor_slot = kFreeSlots + 4,
                                                .hit_slot = kFreeSlots + 5};

}  // namespace level4test
