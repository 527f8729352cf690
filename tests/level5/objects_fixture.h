// The fixture of the tests of level 5's object routines: the level's images
// loaded, the view at (300, 300) on land, damage taken in full and plenty of
// energy, with a few sprite helpers.
#pragma once
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"
#include "platform/loaders.h"

namespace level5test {

class ObjectTest : public Level5Test {
 protected:
  void SetUp() override {
    Level5Test::SetUp();
    if (IsSkipped()) return;
    LoadLevel5();
    EdgeXAbsPos = 300;
    EdgeYAbsPos = 300;
    AutoScrollDirection = 0;
    CameraMode = 0;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
    MaxEnergy = 100000;
    Energy = 100000;
  }
  // Energy lost in one call.
  template <class F>
  int Loss(F&& f) {
    const int before = Energy;
    f();
    return before - Energy;
  }
  // A place where a sprite touches the hero at the current view.
  static int HeroX() { return EdgeXAbsPos + 60; }
  static int HeroY() { return EdgeYAbsPos + 80; }
  static int Xof(int key) { return SpriteField(SpriteX, FindSprite(key)); }
  static int Yof(int key) { return SpriteField(SpriteY, FindSprite(key)); }
  // Killed sprites leave the table (the draw passes are not run here).
  static void Reap() {
    for (int i = SpriteCount - 1; i >= 0; --i)
      if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
  }
  static bool Alive(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
};

// The first part on the generated map, the hero alive and standing, fire
// not pressed.
class Part1MapTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
    LEVELPART = 1;
    HeroAlive = 1;
    JoyFire1 = 1;
    NotJumping = 1;
    HeroOnGround = 1;
    CameraMode = 1;
  }
};

}  // namespace level5test
