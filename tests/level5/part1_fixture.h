// The fixture of the tests of level 5's first part: the generated map, the
// hero alive and standing, fire not pressed.
#pragma once
#include "engine/blocks.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"

namespace level5test {

// The object fixture with the generated map loaded: a routine of the first
// part driven by itself.
class Part1Test : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
  }
};

// The first part on the generated map, the hero alive and standing, fire
// not pressed.
class Part1MapTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    if (IsSkipped()) return;
    LEVELPART = 1;
    HeroAlive = 1;
    JoyFire1 = 1;
    NotJumping = 1;
    HeroOnGround = 1;
    CameraMode = 1;
  }
};

// The first part's script run frame by frame, the hero unhurt.
class Part1ScriptTest : public Part1MapTest {
 protected:
  void SetUp() override {
    Part1MapTest::SetUp();
    if (IsSkipped()) return;
    Invincible = 1;
  }
  // One frame of the part script; the killed sprites leave the table and
  // the replaced cells the queue, as the frame's drawing does.
  void Frame() {
    Level5Part1();
    objecttest::Reap();
    ClearBlockQueue();
  }
};

// A frame of the first part's zones with the way below the cabin taken:
// the first route leads through the lift cave, the second to the whale.
inline void CabinRouteFrame(int route) {
  S(kCabinRoute) = route;
  Level5Part1Zones();
}
inline void LiftCaveFrame() { CabinRouteFrame(1); }
inline void WhaleCaveFrame() { CabinRouteFrame(2); }

}  // namespace level5test
