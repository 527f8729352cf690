// Controls to movement: the movement state, the horizontal speed, the
// mirrored controls and the idle count, with the keyboard's fixed stick.
#include "engine/movement.h"

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using enginetest::World;

// Keyboard mode 1 with its stick limits. The stick rests with JoyX at StickRightRest and JoyY at
// StickUpEdge.
class Movement : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    KeyboardMode = 1;
    SetKeyboardStickLimits();
    JoyX = StickRightRest;
    JoyY = StickUpEdge;
  }
  // Maps the four directions to full stick deflection. Right takes priority over left and up over
  // down when both are passed.
  static void Stick(bool right, bool left, bool up, bool down) {
    JoyX = right ? StickRightFull : left ? StickLeftFull : StickRightRest;
    JoyY = up ? StickUpFull : down ? StickDownFull : StickUpEdge;
  }
};

TEST_F(Movement, StatesAndSpeeds) {
  struct Case {
    const char* name;
    bool right, left, up, down;
    int not_jumping, state_before, ground_below;
    int state, speed, jump_control, facing;
  };
  // States seen here: 3 normal, 4 up, 5 duck. Walking gives a speed of ±100, while up held gives
  // ±4 and takes the jump control down to 0. Down only ducks when not jumping and with ground
  // below, except that a duck already under way stays at 5.
  const Case cases[] = {
      {"rest", false, false, false, false, 1, 3, 1, 3, 0, 1, 1},
      {"right", true, false, false, false, 1, 3, 1, 3, 100, 1, 1},
      {"left", false, true, false, false, 1, 3, 1, 3, -100, 1, 1},
      {"up", false, false, true, false, 1, 3, 1, 4, 0, 0, 1},
      {"up and right", true, false, true, false, 1, 3, 1, 3, 4, 0, 1},
      {"up and left", false, true, true, false, 1, 3, 1, 3, -4, 0, 0},
      {"down", false, false, false, true, 1, 3, 1, 5, 0, 0, 1},
      {"down and right: no walking while ducking", true, false, false, true, 1, 3, 1, 5, 0, 0, 1},
      {"down in a jump", false, false, false, true, 0, 3, 1, 3, 0, 1, 1},
      {"down in a duck", false, false, false, true, 0, 5, 1, 5, 0, 0, 1},
      {"down over no ground", false, false, false, true, 1, 3, 0, 3, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Stick(c.right, c.left, c.up, c.down);
    NotJumping = c.not_jumping;
    MovementState = c.state_before;
    GroundBelow1 = c.ground_below;
    HeroFacing = 1;
    HeroSpeedX = 0;
    UpdateMovementState();
    EXPECT_EQ(MovementState, c.state) << c.name;
    EXPECT_EQ(HeroSpeedX, c.speed) << c.name;
    EXPECT_EQ(JoyFire1, c.jump_control) << c.name;
    EXPECT_EQ(HeroFacing, c.facing) << c.name;
  }
}

// A wall at the left foot keeps the hero facing right, yet the -4 step to the left still happens.
TEST_F(Movement, AFootWallStopsTheTurnButNotTheStep) {
  Stick(false, true, true, false);
  HeroFacing = 1;
  LeftFootWall = 1;
  MovementState = 3;
  UpdateMovementState();
  EXPECT_EQ(HeroFacing, 1);
  EXPECT_EQ(HeroSpeedX, -4);
}

TEST_F(Movement, MirroredControlsLastTheirFrames) {
  ReversedControls = 3;
  // KeyFlags read 0 for a held key.
  KeyFlags[kKeyLeft] = 0;  // left held
  KeyFlags[kKeyJump] = 0;  // up held
  // ReversedControls at 3 mirrors left and up into full right and full down for three frames. On
  // the fourth frame the readings are back inside the unmirrored range, and the count has reached
  // 0.
  for (int frame = 1; frame <= 4; ++frame) {
    ProcessControls();
    if (frame <= 3) {
      EXPECT_EQ(JoyX, StickRightFull) << frame;
      EXPECT_EQ(JoyY, StickDownFull) << frame;
    } else {
      EXPECT_GT(JoyX, StickLeftEdge) << frame;
      EXPECT_GT(JoyY, StickUpEdge) << frame;
    }
  }
  EXPECT_EQ(ReversedControls, 0);
}

// IdleFrames counts one per ProcessControls while the hero rests on the ground and no key is held.
// Fire resets it to 0, and it stays 0 while the hero is jumping.
TEST_F(Movement, IdleFramesCountWhileEverythingRests) {
  HeroOnGround = 1;
  NotJumping = 1;
  for (int frame = 0; frame < 400; ++frame) ProcessControls();
  EXPECT_EQ(IdleFrames, 400);
  KeyFlags[kKeyFire] = 0;
  ProcessControls();
  EXPECT_EQ(IdleFrames, 0);
  KeyFlags[kKeyFire] = 1;
  ProcessControls();
  NotJumping = 0;
  ProcessControls();
  EXPECT_EQ(IdleFrames, 0);
}

}  // namespace
