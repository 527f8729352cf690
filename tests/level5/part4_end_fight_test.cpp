// The end room of level 5 on a sprite fixture: the bomb's countdown, the
// scripted swim into the arena and its lock, the arrow row, and the end
// octopus with its aimed shot, its end and its last bursts.
#include <vector>

#include "engine/enemy_bar.h"
#include "level5/objects_fixture.h"
#include "levels/level5/level5_private.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace level5test {
namespace {

class EndFightTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    for (Slot s = kEndMine1; s <= kFinalBurstsB; s = s + 1) S(s) = 0;
  }
  // The arena locked, the arrows done: the octopus's part of the frame.
  static void Arena() {
    S(kEndStage) = -100;
    S(kArrowDrops) = -1;
  }
};

TEST_F(EndFightTest, BombCountdownHoldsTheHeroBlinksTheFuseAndExplodes) {
  EdgeXAbsPos = 299;
  Level5EndFight();
  ASSERT_TRUE(Alive(7803));
  EXPECT_EQ(S(kEndStage), 0);  // not before the view reaches 300
  InventoryCount = 1;
  Inventory[0] = InventorySlot{41, 0, 1};
  EdgeXAbsPos = 300;
  JoyX = StickRightFull;
  Level5EndFight();
  EXPECT_EQ(S(kEndStage), 1);
  EXPECT_EQ(JoyX, StickRightEdge);  // held
  EXPECT_EQ(InventoryCount, 0);     // the fuse is the carried extra 41
  ASSERT_TRUE(Alive(7804));
  EXPECT_EQ(Xof(7804), 382);
  // The fuse's y over the countdown: hidden and shown at the listed stages.
  EdgeXAbsPos = 100;  // once started it runs on wherever the view is
  std::vector<int> changes;
  int y = Yof(7804);
  for (int stage = 2; stage <= 402; ++stage) {
    if (stage == 390) KillSprite(7803);  // past 382 the bomb is not made again
    Level5EndFight();
    if (stage == 390) Reap();
    ASSERT_EQ(S(kEndStage), stage);
    if (Yof(7804) != y) changes.push_back(stage);
    y = Yof(7804);
  }
  EXPECT_EQ(changes, (std::vector<int>{50,  95,  140, 180, 210, 240, 260, 280, 300, 320,
                                       335, 350, 360, 370, 375, 380, 385, 390, 395, 400}));
  EXPECT_FALSE(Alive(7803));
  AddSprite(7803, 378, 203);  // a bomb again for the explosion's kill
  Level5EndFight();           // 403
  EXPECT_EQ(S(kFuseX), 382);
  EXPECT_EQ(S(kFuseY), 209);
  EXPECT_TRUE(Alive(209) && Alive(210));
  EXPECT_FALSE(Alive(7803) || Alive(7804));
  for (int i = 0; i < 6; ++i) Level5EndFight();
  EXPECT_TRUE(Alive(211) && Alive(212) && Alive(213) && Alive(214));
  EXPECT_EQ(S(kEndStage), -1);
}

TEST_F(EndFightTest, ScriptedSwimStepsFollowEachOtherAndTheArenaLocksOnceTheViewSettles) {
  struct Case {
    int stage, x, y, stage_after, joy_x, joy_y;
  } cases[] = {{-1, 300, 126, -1, 0, 1}, {-1, 300, 125, -2, 1, 0}, {-1, 394, 125, -3, 0, 2}, {-3, 394, 139, -4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    S(kEndStage) = c.stage;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    CameraLead = 5;  // not settled: no lock yet
    Level5EndFight();
    EXPECT_EQ(S(kEndStage), c.stage_after);
    EXPECT_EQ(JoyX, c.joy_x == 1 ? StickRightFull : StickRightEdge);
    EXPECT_EQ(JoyY, c.joy_y == 1 ? StickUpFull : c.joy_y == 2 ? StickDownFull : StickUpEdge);
    EXPECT_EQ(SwimNoSink, 1);
  }
  CameraLead = 0;
  Level5EndFight();
  EXPECT_EQ(S(kEndStage), -100);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(CameraLeftLimit, 394 - 59);
  EXPECT_EQ(CameraRightLimit, 394 + 80);
  EXPECT_EQ(FrozenViewY, 139);
  EXPECT_EQ(SwimNoSink, 0);
  EXPECT_EQ(Level5Part4Reached, 1);
}

TEST_F(EndFightTest, ArrowRowDropsTwentyArrowsAndBursts) {
  HideEnemyBar();
  S(kEndStage) = -100;
  S(kArrowATimer) = -10;
  Level5EndFight();  // the row, then arrow B picked at once
  for (int k = 0; k < 15; ++k) {
    ASSERT_TRUE(Alive(7805 + k));
    EXPECT_EQ(Xof(7805 + k), 404 + 10 * k);
    EXPECT_EQ(Yof(7805 + k), 140);
    EXPECT_EQ(SpriteWidth[FindSprite(7805 + k)], 12);
  }
  EXPECT_EQ(S(kArrowA), 0);
  EXPECT_GE(S(kArrowB), 7805);
  int frames = 1;
  while (S(kArrowA) == 0 && frames < 50) {
    Level5EndFight();
    ++frames;
  }
  EXPECT_EQ(frames, 11);  // arrow A picked ten frames after the lock
  while (S(kArrowDrops) >= 0 && frames++ < 5000) {
    const int a = S(kArrowA), b = S(kArrowB);
    if (a > 0 && b > 0) {
      ASSERT_NE(a, b);
    }
    for (int key : {a, b}) {
      if (key <= 0) continue;
      ASSERT_LE(key, 7819);
      ASSERT_GE(Yof(key), 140);
      ASSERT_LE(Yof(key), 238);
    }
    Level5EndFight();
  }
  EXPECT_EQ(S(kArrowDrops), -1);  // after the twentieth drop
  for (int k = 0; k < 15; ++k) EXPECT_TRUE(Alive(884 + k)) << k;
  EXPECT_NE(EnemyEnergy, -9999);
}

TEST_F(EndFightTest, ArrowPickStaysInTheRowAndAvoidsTheOtherArrow) {
  ResetSpriteTable();
  ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops);  // the row
  struct Case {
    unsigned state;  // a state whose next draw is the given value
    int other, picked;
  } cases[] = {{2433918595u, 0, 7819}, {2433918595u, 7819, 7805}};
  for (const Case& c : cases) {
    RandomState = c.state;
    S(kArrowA) = 0;
    S(kArrowATimer) = 0;
    S(kArrowB) = c.other;
    ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops);
    EXPECT_EQ(S(kArrowA), c.picked);
  }
  // An arrow hurts 40 in every frame of contact.
  S(kArrowA) = 7810;
  S(kArrowB) = 0;
  S(kArrowBTimer) = -100;
  SpriteX[FindSprite(7810)] = HeroX();
  SpriteY[FindSprite(7810)] = HeroY();
  EXPECT_EQ(Loss([] { ArrowRow(kArrowA, kArrowATimer, kArrowB, kArrowBTimer, kArrowDrops); }), 40);
}

TEST_F(EndFightTest, OctopusComesInBlinkingAndAimsItsShotByTheViewsPlace) {
  Arena();
  Level5EndFight();
  ASSERT_TRUE(Alive(7820));
  EXPECT_EQ(SpriteWidth[FindSprite(7820)], 140);
  EXPECT_EQ(SpriteHeight[FindSprite(7820)], 112);
  std::vector<int> ys;
  for (int n = 2; n <= 121; ++n) {
    Level5EndFight();
    ys.push_back(Yof(7820));
  }
  EXPECT_EQ(S(kOctopusPhase), 1);
  EXPECT_EQ(ys[12 - 2], 144);
  EXPECT_EQ(ys[22 - 2], 2000);
  EXPECT_EQ(ys.back(), 144);
  // The shot from (octopus x + 28, y + 47), its speeds by where it starts
  // against the view. The octopus at (380, 130) stands still this frame.
  struct Case {
    int dx, dy;  // shot place - view place
    int vx, vy;
  } cases[] = {{136, 168, -3, -3}, {135, 167, -2, -2}, {106, 128, -2, -2}, {105, 127, -1, -1}, {66, 103, -1, -1},
               {65, 102, 1, 0},    {-6, 88, 3, 0},     {-5, 87, 2, 0},     {24, 6, 2, 3},      {25, 7, 1, 2},
               {25, 46, 1, 2},     {25, 47, 1, 1},     {25, 71, 1, 1},     {25, 72, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    KillSprite(7821);
    Reap();
    SpriteX[FindSprite(7820)] = 380;
    SpriteY[FindSprite(7820)] = 130;
    S(kOctopusXDir) = 0;
    S(kOctopusYDir) = 0;
    S(kOctopusShotState) = 0;
    EdgeXAbsPos = 408 - c.dx;
    EdgeYAbsPos = 177 - c.dy;
    Level5EndFight();
    ASSERT_TRUE(Alive(7821));
    EXPECT_EQ(Xof(7821), 408);
    EXPECT_EQ(Yof(7821), 177);
    EXPECT_EQ(S(kShotVX), c.vx);
    EXPECT_EQ(S(kShotVY), c.vy);
    EXPECT_EQ(S(kShotTargetX), EdgeXAbsPos + 65);
    EXPECT_EQ(S(kShotTargetY), EdgeYAbsPos + 87);
  }
}

TEST_F(EndFightTest, OctopusEndsAfterItsNinthHitOnlyWhileItsShotReloadsThenBurstsFor100Frames) {
  Arena();
  S(kOctopusPhase) = 1;
  AddSprite(7820, 420, 140, 140, 112);
  ShowEnemyBar();
  S(kOctopusHits) = 9;
  S(kOctopusShotState) = 1;  // flying
  AddSprite(7821, 440, 200, 12, 10);
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), 9);
  KillSprite(7821);
  Reap();
  S(kOctopusShotState) = -5;
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), -1);
  EXPECT_EQ(EnemyEnergy, -9999);
  const int x = Xof(7820), y = Yof(7820);
  Level5EndFight();
  EXPECT_EQ(S(kOctopusHits), -2);
  EXPECT_EQ(S(kOctopusLastX), x);
  EXPECT_EQ(S(kOctopusLastY), y);
  EXPECT_FALSE(Alive(7820));
  int frames = 0;
  while (S(kFinalBurstsA) < 100 && frames++ < 500) Level5EndFight();
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(S(kFinalBurstsB), 100);
  for (int i = 0; i < 20; ++i) Level5EndFight();
  EXPECT_EQ(S(kFinalBurstsA), 100);  // nothing more happens
  EXPECT_EQ(S(kEndStage), -100);
}

}  // namespace
}  // namespace level5test
