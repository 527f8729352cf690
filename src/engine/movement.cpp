/*
 * Turns the raw stick and buttons into the values the hero movement reads. ProcessControls
 * rewrites JoyX and JoyY in place, first the running form and then any mirroring, so every later
 * reader sees the shaped stick. UpdateMovementState then derives MovementState, JoyFire1 and
 * HeroSpeedX from that stick.
 */
#include "engine/movement.h"

#include "engine/camera.h"
#include "engine/game_state.h"
#include "engine/scroller.h"
#include "platform/controls.h"

namespace {

bool PushedRight() { return JoyX < StickRightEdge; }
bool PushedLeft() { return JoyX > StickLeftEdge; }
bool PushedUp() { return JoyY > StickUpEdge; }
bool PushedDown() { return JoyY < StickDownEdge; }

void ShapeRunningForm() {
  const bool right = PushedRight(), left = PushedLeft();
  // In this form the hero only runs right. RunLevel 0..4 rises by one every 11 frames of pushing
  // right while NotJumping is 1, and falls by one every 11 frames of pushing left on the ground.
  // JoyX is forced to full right while the run lasts. When NotJumping is 0, the stick steps the
  // camera instead.
  if (right && RightBlocked == 0 && NotJumping == 0) {
    CameraStepX(kScrollRight);
  } else if (left && LeftBlocked == 0 && NotJumping == 0) {
    CameraStepX(kScrollLeft);
  }
  if (right && RunLevel < 4 && RightBlocked == 0 && NotJumping == 1) {
    if (RunLevel < 1) RunLevel = 1;
    RunCount += 1;
    RunRight = 1;
    if (RunCount > 10) {
      RunLevel += 1;
      RunCount = 0;
    }
    JoyX = StickRightFull;
  } else if (left && RunLevel > 0 && NotJumping == 1 && HeroOnGround == 1) {
    RunCount += 1;
    RunRight = 0;
    if (RunCount > 10) {
      RunLevel -= 1;
      RunCount = 0;
    }
    JoyX = RunLevel > 0 ? StickRightFull : StickRightRest;
  } else {
    RunCount = 0;
    RunRight = 1;
    // With no push, JoyX stays at full right when NotJumping is 1 and RunLevel is above 0;
    // otherwise RunLevel must be 2 or more.
    if (RunLevel <= 0 || (NotJumping != 1 && RunLevel <= 1)) {
      JoyX = StickRightRest;
    } else {
      JoyX = StickRightFull;
    }
  }
  if (PushedDown()) JoyY = StickUpEdge;
}

}  // namespace

void ProcessControls() {
  ReadControls();
  if (HeroOwnFigure == 0) ShapeRunningForm();
  if (ReversedControls > 0) {
    ReversedControls -= 1;
    // All four directions are read before JoyX or JoyY is rewritten, because each write changes
    // what the Pushed tests return.
    const bool left = PushedLeft(), right = PushedRight();
    const bool down = PushedDown(), up = PushedUp();
    if (left) {
      JoyX = StickRightFull;
    } else if (right) {
      JoyX = StickLeftFull;
    }
    if (down) {
      JoyY = StickUpFull;
    } else if (up) {
      JoyY = StickDownFull;
    }
  }
  const bool at_rest = !PushedLeft() && !PushedRight() && !PushedUp() && !PushedDown();
  // IdleFrames counts consecutive frames with both fire values nonzero, the stick at rest,
  // HeroOnGround 1 and NotJumping 1; any other frame resets it to 0.
  if (HeroOnGround == 1 && Fire1Button != 0 && Fire2Button != 0 && at_rest && NotJumping == 1) {
    IdleFrames += 1;
  } else {
    IdleFrames = 0;
  }
}

void UpdateMovementState() {
  JoyFire1 = 1;
  if (PushedUp() && HeroOnLand == 1) {
    MovementState = 4;
    JoyFire1 = 0;
  } else if (PushedDown() && (NotJumping == 1 || MovementState == 5) && HeroOnLand == 1 && GroundBelow1 == 1) {
    MovementState = 5;
    JoyFire1 = 0;
  }
  // Past an edge the speed changes by 100 a frame, and between the rest and edge values by 4. It
  // is clamped only when JoyFire1 is 0: up held with full right gives +100, then 4.
  if (JoyX > StickLeftEdge) {
    HeroSpeedX -= 100;
  } else if (JoyX > StickLeftRest) {
    HeroSpeedX -= 4;
  } else if (JoyX < StickRightEdge) {
    HeroSpeedX += 100;
  } else if (JoyX < StickRightRest) {
    HeroSpeedX += 4;
  } else {
    HeroSpeedX = 0;
  }
  if (JoyFire1 == 0) {
    if (HeroSpeedX > 4) HeroSpeedX = 4;
    if (HeroSpeedX < -4) HeroSpeedX = -4;
    // Holding up while moving sideways on land turns state 4 back to 3 but leaves JoyFire1 at 0.
    if (HeroSpeedX > 0 && HeroOnLand == 1) {
      if (RightFootWall == 0) HeroFacing = 1;
      if (MovementState == 4) MovementState = 3;
    } else if (HeroSpeedX < 0 && HeroOnLand == 1) {
      if (LeftFootWall == 0) HeroFacing = 0;
      if (MovementState == 4) MovementState = 3;
    }
  }
  if (MovementState == 5 && HeroOnLand == 1) HeroSpeedX = 0;
}
