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
  static int Panned(int byte0, int fine0) { return 4 * (HorByteOffset - byte0) + (HorFineStep - fine0); }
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

// The vertical follow of one frame: the rise out of the ground, the free fall
// and the line steps that the floor tests asked for.
TEST_F(Camera, VerticalFollowMovesTheViewByTheGroundProbes) {
  struct Case {
    const char* name;
    int on_land, above1, below1, below2, below4, on_ground, not_jumping, movement, lift, view_locked, request;
    int lines;       // EdgeYAbsPos change, positive down
    int page_lines;  // PageBase change in lines (the map scrolled)
  };
  const Case cases[] = {
      {"rise on land", 1, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, -1, -1},
      {"rise on land, ground below too", 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, -1, -1},
      {"rise swimming", 0, 0, 1, 1, 1, 0, 1, 3, 0, 0, 0, -1, -1},
      {"swimming rise held by a locked view", 0, 0, 1, 1, 1, 0, 1, 3, 0, 1, 0, 0, 0},
      {"swimming ignores the head probe", 0, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0},
      {"free fall", 1, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 2, 2},
      {"free fall past a far floor", 1, 0, 0, 0, 1, 0, 1, 3, 0, 0, 0, 2, 2},
      {"last line above ground", 1, 0, 0, 1, 1, 0, 1, 3, 0, 0, 0, 1, 1},
      {"standing on ground", 1, 0, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0},
      {"ducking in the air falls", 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 2, 2},
      {"a jump falls by its profile only", 1, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0},
      {"carried by a lift: no fall", 1, 0, 0, 0, 0, 0, 1, 3, 2, 0, 0, 0, 0},
      {"carried by a lift: no rise", 1, 1, 0, 0, 0, 0, 1, 3, 1, 0, 0, 0, 0},
      {"step requests upward", 1, 0, 1, 1, 1, 1, 1, 3, 0, 0, -3, -3, -3},
      {"step requests downward", 1, 0, 1, 1, 1, 1, 1, 3, 0, 0, 2, 2, 2},
      {"a fall and a request add up", 1, 0, 0, 0, 0, 0, 1, 3, 0, 0, 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceView();
    StartView();
    CameraMode = 1;
    HeroOnLand = c.on_land;
    GroundAbove1 = c.above1;
    GroundBelow1 = c.below1;
    GroundBelow2 = c.below2;
    GroundBelow4 = c.below4;
    HeroOnGround = c.on_ground;
    NotJumping = c.not_jumping;
    MovementState = c.movement;
    JumpStep = 12;  // a jump in its level middle part: it moves no line
    HeroOnLift = c.lift;
    ViewLocked = c.view_locked;
    VerticalStepRequest = c.request;
    JoyY = (StickDownEdge + StickUpEdge) / 2;  // stick at rest
    SwimNoSink = 1;
    const int y = EdgeYAbsPos, base = PageBase, offset = DisplayOffset;
    VerticalFollow();
    EXPECT_EQ(EdgeYAbsPos - y, c.lines);
    EXPECT_EQ(PageBase - base, 108 * c.page_lines);
    EXPECT_EQ(DisplayOffset, offset);
    EXPECT_EQ(VerticalStepRequest, 0);
    EXPECT_EQ(VerticalTarget, 0);
  }
}

// A lift that carries the hero holds the view's downward steps during a jump
// (the lift moves him itself), but not during a duck nor upward.
TEST_F(Camera, ALiftHoldsTheDownwardStepsOfAJump) {
  struct Case {
    int lift, not_jumping, movement, target, lines, left;
  };
  for (Case c : {Case{1, 0, 3, 4, 0, 4}, Case{2, 0, 4, 8, 0, 8}, Case{1, 0, 5, 4, 1, 0}, Case{1, 1, 3, 4, 1, 0},
                 Case{0, 0, 3, 4, 1, 0}, Case{1, 0, 3, -4, -1, 0}}) {
    SCOPED_TRACE(::testing::Message() << "lift " << c.lift << " not jumping " << c.not_jumping << " state "
                                      << c.movement << " target " << c.target);
    PlaceView();
    StartView();
    HeroOnLift = c.lift;
    NotJumping = c.not_jumping;
    MovementState = c.movement;
    VerticalTarget = c.target;
    const int y = EdgeYAbsPos;
    ScrollVerticalStep();
    EXPECT_EQ(EdgeYAbsPos - y, c.lines);
    EXPECT_EQ(VerticalTarget, c.left);
  }
}

// A fall from a ledge in whole frames: two lines a frame, the last line
// alone, and the jump's landing takes the view one line onto the ground.
TEST_F(Camera, AFallRunsTwoLinesAFrameAndSlowsAboveGround) {
  HeroOnLand = 1;
  GroundAbove1 = 0;
  GroundBelow4 = 0;
  JoyY = (StickDownEdge + StickUpEdge) / 2;
  const int y0 = EdgeYAbsPos;
  const int ground = y0 + 9;  // the view line at which he stands
  std::vector<int> steps;
  while (EdgeYAbsPos < ground && steps.size() < 20) {
    const int y = EdgeYAbsPos;
    HeroOnGround = 0;
    GroundBelow1 = 0;
    GroundBelow2 = y + 2 >= ground ? 1 : 0;
    VerticalFollow();
    steps.push_back(EdgeYAbsPos - y);
  }
  EXPECT_EQ(steps, (std::vector<int>{2, 2, 2, 2, 1}));
  EXPECT_EQ(EdgeYAbsPos, ground);

  // A jump that falls in its first half (as the bounce profiles do): the
  // step of three lines finds ground at once and takes the one landing line.
  JumpProfile[0] = -324;
  NotJumping = 0;
  MovementState = 3;
  JumpStep = 0;
  HeroWalkFrozen = 0;
  JoyFire1 = 1;
  GroundBelow1 = 1;
  const int y = EdgeYAbsPos;
  UpdateHeroJump();
  EXPECT_EQ(EdgeYAbsPos - y, 1);
  EXPECT_EQ(NotJumping, 1);
  EXPECT_EQ(VerticalTarget, 0);
  EXPECT_EQ(JoyY, -4);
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
  const std::vector<int> want = {-3, -3, -3, -3, -2, -2, -2, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 0};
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
  HeroFrameTicksNormal = 7;
  UpdateHeroWalk();
  EXPECT_EQ(HeroFacing, 1);
  EXPECT_EQ(HeroTurn, 2);
  EXPECT_EQ(HeroFrameTicks, 4);  // 7 / 1.5, truncated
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
