// The camera follow, the camera steps and the jump profile.
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "world_fixture.h"

namespace {

using enginetest::World;

class Camera : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }
  // Pixels the display has panned since the start.
  static int Panned(int byte0, int fine0) {
    return 4 * (HorByteOffset - byte0) + (HorFineStep - fine0);
  }
};

TEST_F(Camera, WalkingRightFromRestMovesTheHeroFirstThenTheView) {
  const int byte0 = HorByteOffset, fine0 = HorFineStep, edge0 = EdgeXAbsPos;
  for (int step = 1; step <= 8; ++step) {
    ScrollRight();
    EXPECT_EQ(CameraLead, 2 * step);
    EXPECT_EQ(Panned(byte0, fine0), 0) << "the view stands at step " << step;
  }
  EXPECT_EQ(EdgeXAbsPos, edge0 + 8);
  // From lead 16 on: one pixel per step while the lead grows by one.
  for (int step = 9; step <= 23; ++step) {
    ScrollRight();
    EXPECT_EQ(Panned(byte0, fine0), step - 8) << step;
    EXPECT_EQ(CameraLead, 16 + step - 8) << step;
  }
  EXPECT_EQ(CameraLead, 31);
  // From 31 on two pixels per step; the hero keeps his place on the screen.
  ScrollRight();
  const int panned = Panned(byte0, fine0);
  const int offset = DisplayOffset, fine = FineX;
  ScrollRight();
  EXPECT_EQ(Panned(byte0, fine0), panned + 2);
  EXPECT_EQ(CameraLead, 31);
  EXPECT_EQ(4 * DisplayOffset + FineX, 4 * offset + fine + 2);
  EXPECT_EQ(ScrollSpeed, 2);
}

TEST_F(Camera, CameraStepXMovesOneUnitAndCarriesTheFinePixel) {
  FineX = 2;
  const int offset = DisplayOffset, edge = EdgeXAbsPos, fine0 = HorFineStep;
  CameraStepX(1);
  EXPECT_EQ(EdgeXAbsPos, edge + 1);
  EXPECT_EQ(FineX, 0);
  EXPECT_EQ(DisplayOffset, offset + 1);
  EXPECT_EQ(HorFineStep, fine0 + 2);  // two pixels of pan
  EXPECT_EQ(ScrollSpeed, 1);          // restored
  CameraStepX(0);
  EXPECT_EQ(EdgeXAbsPos, edge);
  EXPECT_EQ(FineX, 2);
  EXPECT_EQ(DisplayOffset, offset);
}

TEST_F(Camera, VerticalStepsMoveOneLineTowardTheTarget) {
  struct Case {
    int target, lines, left;
  };
  for (Case c : {Case{2, 1, 0}, Case{8, 1, 4}, Case{-2, -1, 0}, Case{-9, -1, -5}, Case{0, 0, 0}}) {
    PlaceView();
    StartView();
    const int y = EdgeYAbsPos, base = PageBase;
    VerticalTarget = c.target;
    ScrollVerticalStep();
    EXPECT_EQ(EdgeYAbsPos - y, c.lines) << c.target;
    EXPECT_EQ(PageBase - base, 108 * c.lines) << c.target;
    EXPECT_EQ(VerticalTarget, c.left) << c.target;
  }
  // A held screen moves the hero's drawing instead of the map.
  SpriteViewLive = 0;
  const int offset = DisplayOffset, base = PageBase;
  VerticalTarget = 4;
  ScrollVerticalStep();
  EXPECT_EQ(DisplayOffset, offset + 108);
  EXPECT_EQ(PageBase, base);
  // Nothing in free mode.
  CameraMode = 0;
  VerticalTarget = 4;
  ScrollVerticalStep();
  EXPECT_EQ(VerticalTarget, 4);
}

TEST_F(Camera, TheDefaultJumpRisesAndFallsByItsProfile) {
  // In the air with no ground anywhere below: the jump runs all 24 steps.
  NotJumping = 0;
  JumpStep = 0;
  MovementState = 3;
  HeroWalkFrozen = 0;
  JoyFire1 = 1;
  GroundBelow1 = 0;
  std::vector<int> moved;
  for (int step = 0; step < 30 && NotJumping == 0; ++step) {
    const int y = EdgeYAbsPos;
    GroundBelow1 = 0;
    UpdateHeroJump();
    moved.push_back(EdgeYAbsPos - y);
  }
  const std::vector<int> want = {-3, -3, -3, -3, -2, -2, -2, -2, -2, -1, -1, 0, 0,
                                 1,  1,  2,  2,  2,  2,  2,  3,  3,  3,  3,  0};
  EXPECT_EQ(moved, want);
  EXPECT_EQ(NotJumping, 1);
}

TEST_F(Camera, AJumpCanEndOnGroundFromStepTwelve) {
  NotJumping = 0;
  JumpStep = 0;
  MovementState = 3;
  HeroWalkFrozen = 0;
  JoyFire1 = 1;
  for (int step = 1; step <= 11; ++step) {
    GroundBelow1 = 1;
    UpdateHeroJump();
    EXPECT_EQ(NotJumping, 0) << step;
  }
  GroundBelow1 = 1;
  UpdateHeroJump();
  EXPECT_EQ(NotJumping, 1);
  EXPECT_EQ(JumpStep, 12);
}

TEST_F(Camera, ADuckHoldsTheJumpStep) {
  NotJumping = 0;
  JumpStep = 5;
  MovementState = 5;
  JoyY = StickDownEdge - 1;
  const int y = EdgeYAbsPos;
  for (int i = 0; i < 4; ++i) UpdateHeroJump();
  EXPECT_EQ(JumpStep, 5);
  EXPECT_EQ(EdgeYAbsPos, y);
  EXPECT_EQ(NotJumping, 0);
  JoyY = StickDownEdge + 1;  // released: the duck ends
  UpdateHeroJump();
  EXPECT_EQ(NotJumping, 1);
  EXPECT_EQ(MovementState, 3);
}

TEST_F(Camera, AHighJumpTableMovesByTheTruncatedQuotient) {
  for (int k = 0; k < 14; ++k) JumpProfile[k] = 400;
  JumpProfileLength = 38;
  NotJumping = 0;
  JumpStep = 0;
  MovementState = 3;
  const int y = EdgeYAbsPos;
  GroundBelow1 = 0;
  UpdateHeroJump();
  EXPECT_EQ(EdgeYAbsPos, y - 3);
}

TEST_F(Camera, TurningRightFromLeftStartsTheTurnFrames) {
  HeroFacing = 0;
  HeroSpeedX = 100;
  HeroOnGround = 1;
  NotJumping = 1;
  HeroWalkTick = 3;
  UpdateHeroWalk();
  EXPECT_EQ(HeroFacing, 1);
  EXPECT_EQ(HeroTurn, 2);
  EXPECT_EQ(HeroFrameTicks, HeroFrameTicksNormal * 2 / 3);
  HeroWalkTick = 0;
  HeroSpeedX = 100;
  UpdateHeroWalk();
  EXPECT_EQ(HeroTurn, 1);
}

TEST_F(Camera, StandingStillRecentresTheView) {
  for (int i = 0; i < 10; ++i) ScrollRight();
  const int lead = CameraLead;
  ASSERT_GT(lead, 0);
  HeroSpeedX = 0;
  UpdateHeroWalk();
  EXPECT_EQ(CameraLead, lead - 1);
  EXPECT_EQ(HeroWalkFrozen, 1);
  EXPECT_EQ(HeroWalkFrame, 0);
}

}  // namespace
