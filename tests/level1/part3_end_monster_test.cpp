// The end monster of the tombs: its images, its two rows of four sprites,
// the jump, the spit attack and its sound.
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "part3_fixture.h"
#include "platform/loaders.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "sound/dsp.h"

namespace level1test {
namespace {

using EndMonster = Level1ObjectTest;

TEST_F(EndMonster, TheImagesArePlacedInTheirSlotsAsHeapBlocks) {
  EndMonsterRoom();
  for (int slot = 91; slot <= 130; ++slot) {
    EXPECT_TRUE(IsHeapBlock(ImageSlots[slot])) << slot;
    EXPECT_TRUE(IsHeapBlock(ImageSlots[slot + kImageSlotsPerTable])) << slot;
  }
  for (int slot = 131; slot <= 133; ++slot) EXPECT_TRUE(IsHeapBlock(ImageSlots[slot])) << slot;
}

TEST_F(EndMonster, PlacedOnceInTwoRowsOfFour) {
  EndMonsterRoom();
  PlaceLevel1Boss();
  PlaceLevel1Boss();
  EXPECT_EQ(SpriteCount, 8);
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(X(4120 + p), 420 + 10 * (p % 4)) << p;
    EXPECT_EQ(Y(4120 + p), p < 4 ? 133 : 173) << p;
  }
  EXPECT_TRUE(BossShowsFrame(0));
  SetLevel1BossFrame(4);
  EXPECT_TRUE(BossShowsFrame(4));
  SetLevel1BossFrame(5);  // no such frame
  EXPECT_TRUE(BossShowsFrame(4));
  // A missing part: no frame change, and a move stops at it.
  KillSprite(4122);
  Reap();
  SetLevel1BossFrame(1);
  EXPECT_EQ(SpriteImage[FindSprite(4120)], ImageSlots[91 + 32]);
  MoveLevel1Boss(2, 1);
  EXPECT_EQ(X(4121), 432);
  EXPECT_EQ(X(4123), 450);
}

TEST_F(EndMonster, TheJumpRisesAndFalls86LinesAndLands76UnitsOver) {
  EndMonsterRoom();
  PlaceLevel1Boss();
  int top = 133;
  std::vector<int> frames_at;  // the frame shown after steps 0, 3, 37
  for (int step = 0; step <= 37; ++step) {
    Level1BossJump(0, step);
    top = std::min(top, Y(4120));
    if (step == 0) {
      EXPECT_TRUE(BossShowsFrame(3));
    }
    if (step == 3) {
      EXPECT_TRUE(BossShowsFrame(4));
    }
  }
  EXPECT_TRUE(BossShowsFrame(0));
  EXPECT_EQ(133 - top, 86);
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(X(4120 + p), 420 + 10 * (p % 4) - 76) << p;
    EXPECT_EQ(Y(4120 + p), p < 4 ? 133 : 173) << p;
  }
  Level1BossJump(0, 38);
  Level1BossJump(1, -1);
  EXPECT_EQ(X(4124), 344);
  for (int step = 0; step <= 37; ++step) Level1BossJump(1, step);
  EXPECT_EQ(X(4124), 420);
}

// An attack whose four projectile keys are the test's own, none of the
// level's.
void Attack() { Level1BossAttack(4208, 4209, 4210, 4211); }

TEST_F(EndMonster, AnAttackFliesTwoProjectilesLeftAndEndsWhenTheSecondLeavesWithTestArguments) {
  EndMonsterRoom();
  PlaceLevel1Boss();
  EdgeYAbsPos = 300;  // the hero out of reach
  Attack();
  ASSERT_TRUE(Present(4208) && Present(4209));
  EXPECT_EQ(X(4208), 404);
  EXPECT_EQ(X(4209), 412);
  const int height = Y(4208);
  EXPECT_TRUE(height == 156 || height == 184);
  EXPECT_EQ(S(kBossSpit), 25);
  int first = 0, second_made = 0, frames = 0;
  while (frames < 200 && (frames == 0 || S(kBossSpit) != 0)) {
    Attack();
    ++frames;
    if (second_made == 0 && Present(4210)) {
      second_made = frames;
      EXPECT_EQ(Y(4210), height);
      EXPECT_EQ(X(4210), 404);
      EXPECT_EQ(S(kBossSpit), -1);
    }
    if (first == 0 && !Present(4208)) first = frames;
    Reap();
  }
  EXPECT_EQ(first, 61);
  EXPECT_EQ(second_made, 25);
  EXPECT_EQ(frames, 25 + 61);
  EXPECT_FALSE(Present(4210) || Present(4211));

  // After the jump to the left the spit starts at x 328.
  SpriteCount = 0;
  PlaceLevel1Boss();
  MoveLevel1Boss(-76, 0);
  Attack();
  EXPECT_EQ(X(4208), 328);
  // Without the anchor nothing is launched.
  SpriteCount = 0;
  S(kBossSpit) = 0;
  Attack();
  EXPECT_EQ(SpriteCount, 0);
}

// The spit is heard as it leaves the mouth: sample 67, the projectile on
// the screen.
TEST_F(EndMonster, TheSpitIsHeardAsItLeavesTheMouthWithTestArguments) {
  EndMonsterRoom();
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  SampleTable[67] = {silence, std::int32_t(sizeof silence)};
  PlaceLevel1Boss();
  EXPECT_EQ(SampleChannel(67), -1);
  Attack();
  ASSERT_TRUE(Present(4208));
  EXPECT_EQ(SpriteOffScreen(4208), 0);
  EXPECT_NE(SampleChannel(67), -1);
}

TEST_F(EndMonster, TheSpitHitsEightLinesLowerWhileTheHeroDucksWithTestArguments) {
  EndMonsterRoom();
  // A projectile head at x 372 (view x 302 + 70 .. 75) and the given line.
  struct Case {
    int movement, y_from_view;
    bool hit;
  } cases[] = {{0, 55, false}, {0, 56, true}, {0, 99, true},  {0, 100, false},
               {5, 63, false}, {5, 64, true}, {5, 107, true}, {5, 108, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.movement << " " << c.y_from_view);
    SpriteCount = 0;
    S(kBossSpit) = 5;
    MovementState = c.movement;
    CreateSprite(ImageSlots[132], nullptr, 4208, 16, 16, 374, EdgeYAbsPos + c.y_from_view, 0);
    CreateSprite(ImageSlots[133], nullptr, 4209, 16, 16, 382, EdgeYAbsPos + c.y_from_view, 0);
    const int energy = Energy;
    Attack();  // no anchor: the flight only
    EXPECT_EQ(X(4208), 372);
    EXPECT_EQ(energy - Energy, c.hit ? 100 : 0);
  }
}

TEST_F(EndMonster, TheAttackWindowLaunchesOnItsFirstFrameAndAlternatesThePoses) {
  EndMonsterRoom();
  PlaceLevel1Boss();
  EdgeYAbsPos = 300;
  std::vector<int> launched;
  for (int t = 75; t <= 114; ++t) {
    S(kBossTimeline) = t;
    if (Level1BossAttackWindow(75) == 1) launched.push_back(t);
    if (t == 75 || t == 95) {
      EXPECT_TRUE(BossShowsFrame(2)) << t;
    }
    if (t == 83 || t == 105) {
      EXPECT_TRUE(BossShowsFrame(0)) << t;
    }
    if (t == 94) {
      EXPECT_TRUE(BossShowsFrame(0)) << t;
    }
    if (t == 104) {
      EXPECT_TRUE(BossShowsFrame(2)) << t;
    }
  }
  EXPECT_EQ(launched, std::vector<int>{75});
  S(kBossTimeline) = 10;
  SetLevel1BossFrame(3);
  EXPECT_EQ(Level1BossAttackWindow(75), 0);
  EXPECT_TRUE(BossShowsFrame(3));
}

}  // namespace
}  // namespace level1test
