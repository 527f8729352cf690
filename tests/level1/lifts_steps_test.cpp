// Level 1's tomb movers: the lift of two sprites, the stamping block and the
// staircase walker's descent.
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/loaders.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "sound/dsp.h"

namespace level1test {
namespace {

using Movers = Level1ObjectTest;

// A lift of the test's own: keys, place and ends are none of the level's.
constexpr int kFront = 4216, kRear = 4217, kLiftX = 1270, kLiftY = 2300, kLeftEnd = 1240, kRightEnd = 1274;
void Lift() { Level1Lift(kFront, kRear, kLiftX, kLiftY, kArrowLiftWait, kArrowLiftDirection, kLeftEnd, kRightEnd); }

TEST_F(Movers, ALiftMissingItsSecondHalfIsRebuiltAndStandsThatFrameWithTestArguments) {
  EdgeXAbsPos = kLiftX - 70;
  EdgeYAbsPos = kLiftY - 107;
  Lift();
  ASSERT_TRUE(Present(kFront) && Present(kRear));
  EXPECT_EQ(X(kFront), kLiftX + 8);
  EXPECT_EQ(X(kRear), kLiftX);
  Lift();
  EXPECT_LT(2 * X(kFront) + SpriteFineX[FindSprite(kFront)],
            2 * (kLiftX + 8));  // moving left
  const int moved = X(kFront);
  KillSprite(kRear);
  Reap();
  Lift();
  EXPECT_EQ(X(kFront), moved);
  EXPECT_EQ(X(kRear), kLiftX);  // made again at its place
}

TEST_F(Movers, TheLiftCarriesTheViewOnlyInItsBandAndTurnsAfterAPauseWithTestArguments) {
  struct Case {
    int feet;  // the lift's y - EdgeYAbsPos
    bool carried;
  } cases[] = {{105, false}, {106, true}, {107, true}, {108, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feet);
    SpriteCount = 0;
    S(kArrowLiftWait) = S(kArrowLiftDirection) = 0;
    Lift();
    EdgeXAbsPos = kLiftX + 8 - 68;  // the lift's x within X + 58 .. X + 78
    EdgeYAbsPos = kLiftY - c.feet;
    const int x = EdgeXAbsPos;
    for (int f = 0; f < 4; ++f) Lift();
    EXPECT_EQ(EdgeXAbsPos < x, c.carried);
  }
  // At the left end the lift turns and waits 20 frames.
  EdgeYAbsPos = 1000;
  int frames = 0;
  while (S(kArrowLiftDirection) == 0 && frames < 200) {
    Lift();
    ++frames;
  }
  EXPECT_LT(X(kFront), kLeftEnd);
  EXPECT_EQ(S(kArrowLiftWait), 20);
  const int x = X(kFront);
  for (int f = 0; f < 20; ++f) Lift();
  EXPECT_EQ(X(kFront), x);
  Lift();
  EXPECT_GE(2 * X(kFront) + SpriteFineX[FindSprite(kFront)], 2 * x);
}

// The block made by the test at the level's place.
TEST_F(Movers, TheStampingBlockRisesIn25FramesAndFallsIn26WithTestArguments) {
  EdgeXAbsPos = 1460;
  EdgeYAbsPos = 2280;
  CreateSprite(ImageSlots[169], nullptr, 4097, 32, 32, 1526, 2378, 0);
  const int block = FindSprite(4097);
  auto frames_until_turn = [&](int direction) {
    int frames = 0;
    while (S(kStampingBlockDirection) == direction && frames < 100) {
      StampingBlock(block);
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(frames_until_turn(0), 26);  // 25 moves, the 26th call turns
  EXPECT_EQ(SpriteY[block], 2293);
  EXPECT_EQ(frames_until_turn(1), 27);  // 26 moves, the 27th call turns
  EXPECT_EQ(SpriteY[block], 2378);
  StampingBlock(-1);  // no block: nothing
  // The rising moves in order: 4 of 7, 5 of 5, 5 of 3, 6 of 2, 5 of 1.
  SpriteY[block] = 2378;
  S(kStampingBlockDirection) = 0;
  std::vector<int> steps;
  for (int f = 0; f < 25; ++f) {
    const int y = SpriteY[block];
    StampingBlock(block);
    steps.push_back(y - SpriteY[block]);
  }
  const std::vector<int> expected = {7, 7, 7, 7, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
  EXPECT_EQ(steps, expected);
}

TEST_F(Movers, TheStairWalkerEndsItsStepOnTheTargetLine) {
  struct Case {
    Level1StairForm form;
    int step;    // ScriptSlots[kStairStep]
    int target;  // the form's target line
    int above;   // lines above it at the start
    int frames;  // frames until the step ends
  } cases[] = {
      {Level1StairForm::kA, 0, 1905, 48, 16},
      {Level1StairForm::kA, 0, 1905, 47, 16},
      {Level1StairForm::kB, 10, 48 * 11 + 1889, 48, 16},
      {Level1StairForm::kC, 11, 48 * 11 + 1915, 30, 10},
  };
  EdgeXAbsPos = 1900;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.above);
    SpriteCount = 0;
    S(kStairState) = 0;
    S(kStairStep) = c.step;
    const int y = c.target - c.above;
    CreateSprite(ImageSlots[104], nullptr, 4084, 16, 16, 1990, y, 0);
    CreateSprite(ImageSlots[104], nullptr, 4085, 16, 16, 1998, y, 0);
    CreateSprite(ImageSlots[115], nullptr, 4086, 16, 16, 1992, y + 24, 0);
    int frames = 0;
    while (frames < 40) {
      WalkerStepDown(FindSprite(4084), c.form);
      ++frames;
      if (S(kStairState) == 0) break;
      EXPECT_EQ(S(kStairState), 1);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(S(kStairStep), c.step + 1);
    EXPECT_EQ(Y(4084), c.target);
    EXPECT_EQ(Y(4085), c.target);
    EXPECT_EQ(Y(4086), c.target + 24);
  }
}

}  // namespace
}  // namespace level1test
