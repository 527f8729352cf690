// The fixture of the tests of level 5's first part: the generated map, the
// hero alive and standing, fire not pressed.
#pragma once
#include "level5/level5_fixture.h"

namespace level5test {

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
