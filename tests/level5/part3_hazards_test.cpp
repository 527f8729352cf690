// The third part's small hazards on a sprite fixture: the bomb-dropping
// swimmer, the octopus growing out of the ground, the rising lightning, the
// mine's splinters and the path follower that waits for the mines.
#include <vector>

#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"
#include "levels_common/object_watch.h"

namespace level5test {
namespace {

// The slots these tests give their objects: those of a like object of the
// level.
constexpr Slot kSwimmerDir = kBombDropper1Dir;
constexpr Slot kSwimmerPause = kBombDropper1Pause;
constexpr Slot kGrowXDir = kEmergingOctopus1XDir;  // the four follow each other
constexpr Slot kGrowYDir = kEmergingOctopus1YDir;
constexpr Slot kGrowHits = kEmergingOctopus1Hits;
constexpr Slot kGrowEmerge = kEmergingOctopus1Emerge;
constexpr Slot kLightningSlot = kRisingLightning3State;
constexpr Slot kGateSlot = kRisingLightning3Gate;
constexpr Slot kSplintersSlot = kMine1;
constexpr Slot kMineASlot = kMine1;  // the four follow each other
constexpr Slot kMineBSlot = kMine2;
constexpr Slot kMineCSlot = kMine3;
constexpr Slot kFollowerSlot = kPathFollower;

constexpr int kZone[4] = {0, 5000, 0, 5000};

using Part3HazardsWithTestArguments = ObjectTest;

// Swimmer 7770 between x 500 and 540 at y 400; bombs 7771..7773 drop at x
// 510, 520, 530 and burst below y 600.
void Swimmer() {
  BombDropperSwimmer({.x1 = kZone[0],
                      .x2 = kZone[1],
                      .y1 = kZone[2],
                      .y2 = kZone[3],
                      .key = 7770,
                      .x = 504,
                      .y = 400,
                      .left = 500,
                      .right = 540,
                      .bomb1 = 7771,
                      .bomb2 = 7772,
                      .bomb3 = 7773,
                      .burst1 = 250,
                      .burst2 = 251,
                      .burst3 = 252,
                      .dir_slot = kSwimmerDir,
                      .pause_slot = kSwimmerPause,
                      .drop_x1 = 510,
                      .floor_y1 = 600,
                      .drop_x2 = 520,
                      .floor_y2 = 600,
                      .drop_x3 = 530,
                      .floor_y3 = 600});
}

TEST_F(Part3HazardsWithTestArguments, SwimmerDropsABombAtEachDropXOnlyWhileThatBombIsGone) {
  S(kSwimmerDir) = 0;
  S(kSwimmerPause) = 0;
  Swimmer();
  ASSERT_TRUE(FirstAlive(7770));
  EXPECT_EQ(Xof(7770), 504);  // nothing more in its first frame
  std::vector<int> drops;     // the swimmer's x at each new bomb
  bool seen[3] = {false, false, false};
  for (int frame = 0; frame < 400; ++frame) {
    Swimmer();
    for (int i = 0; i < 3; ++i) {
      const bool alive = FirstAlive(7771 + i);
      if (alive && !seen[i]) {
        drops.push_back(Xof(7770));
        EXPECT_EQ(S(kSwimmerPause), 12) << "the swimmer stands after a drop";
      }
      seen[i] = alive;
    }
    Reap();
  }
  ASSERT_GE(drops.size(), 4u);
  EXPECT_EQ(std::vector<int>(drops.begin(), drops.begin() + 3), (std::vector<int>{510, 520, 530}));
  for (int x : drops) EXPECT_TRUE(x == 510 || x == 520 || x == 530) << x;
  // A bomb at the hero bursts there and costs 500; the swimmer itself costs nothing.
  ResetSpriteTable();
  AddSprite(7770, HeroX(), HeroY(), 16, 16);
  AddSprite(7772, HeroX(), HeroY(), 16, 16);
  S(kSwimmerPause) = 5;
  EXPECT_EQ(Loss([] { Swimmer(); }), 500);
  EXPECT_FALSE(FirstAlive(7772));
  EXPECT_TRUE(FirstAlive(251));
}

TEST_F(Part3HazardsWithTestArguments, SwimmerTurnsJustPastEitherBoundAndKeepsPatrolling) {
  S(kSwimmerDir) = 0;
  S(kSwimmerPause) = 0;
  Swimmer();
  ASSERT_TRUE(FirstAlive(7770));
  // The pixel where it turns back, one pixel a frame each way.
  std::vector<int> right_turns, left_turns;
  int last = objecttest::PixelX(7770), step = 0;
  for (int frame = 0; frame < 700; ++frame) {
    Swimmer();
    Reap();
    ASSERT_TRUE(FirstAlive(7770));
    const int now = objecttest::PixelX(7770);
    if (now == last) continue;  // standing after a drop
    const int dir = now > last ? 1 : -1;
    EXPECT_EQ(now - last, dir);
    if (step == 1 && dir == -1) right_turns.push_back(last);
    if (step == -1 && dir == 1) left_turns.push_back(last);
    step = dir;
    last = now;
  }
  // Right, it turns once its x is over 540: at x 542 (the x moves 2 units
  // every fourth pixel); left, at its first pixel short of x 500; and so on.
  ASSERT_GE(right_turns.size(), 2u);
  ASSERT_GE(left_turns.size(), 2u);
  for (int px : right_turns) EXPECT_EQ(px, 2 * 542);
  for (int px : left_turns) EXPECT_EQ(px, 2 * 500 - 1);
}

// Octopus 7142 growing at (700, 500); slots x direction, y direction, hits,
// emerge.
void Octopus() {
  EmergingOctopus({.x1 = kZone[0],
                   .x2 = kZone[1],
                   .y1 = kZone[2],
                   .y2 = kZone[3],
                   .key = 7142,
                   .x = 700,
                   .y = 470,
                   .left = 650,
                   .top = 420,
                   .right = 760,
                   .bottom = 520,
                   .xdir_slot = kGrowXDir,
                   .ydir_slot = kGrowYDir,
                   .hit_slot = kGrowHits,
                   .burst = 253,
                   .dx = 2,
                   .dy = 1,
                   .start_xdir = 0,
                   .start_ydir = 0,
                   .emerge_x = 700,
                   .emerge_y = 500,
                   .emerge_slot = kGrowEmerge});
}

TEST_F(Part3HazardsWithTestArguments, OctopusGrowsInSixFramesAndAgainTenFramesAfterItsDeath) {
  for (Slot s = kGrowXDir; s <= kGrowEmerge; s = s + 1) S(s) = 0;
  Octopus();
  ASSERT_TRUE(FirstAlive(7142));
  EXPECT_EQ(Xof(7142), 700);
  EXPECT_EQ(Yof(7142), 500);
  EXPECT_EQ(SpriteHeight[FindSprite(7142)], 32);
  EXPECT_EQ(SpriteTargetable[FindSprite(7142)], 0);
  const int krak7 = Level5Slot("KRAK-S-7");
  for (int n = 1; n <= 6; ++n) {
    Octopus();
    EXPECT_EQ(SpriteImage[FindSprite(7142)], ImageSlots[krak7 - n]) << n;
    EXPECT_EQ(Xof(7142), 700) << "it only grows";
  }
  EXPECT_EQ(S(kGrowEmerge), 7);
  // Now a bouncing octopus; its death brings the regrowth ten frames on.
  S(kGrowHits) = -1;
  KillSprite(7142);
  Reap();
  Octopus();
  EXPECT_EQ(S(kGrowEmerge), -9);
  EXPECT_EQ(S(kGrowHits), 0);
  for (int i = 0; i < 9; ++i) Octopus();
  EXPECT_FALSE(FirstAlive(7142));
  Octopus();
  EXPECT_TRUE(FirstAlive(7142));
  EXPECT_EQ(S(kGrowEmerge), 1);
}

// Shots that land while the octopus is still coming out count on the hit
// slot, but once grown it starts afresh: moving right and down, and four
// more hits to burst.
TEST_F(Part3HazardsWithTestArguments, OctopusHitWhileGrowingStartsFreshRightAndDown) {
  for (Slot s = kGrowXDir; s <= kGrowEmerge; s = s + 1) S(s) = 0;
  Octopus();
  S(kGrowHits) = 3;
  S(kGrowXDir) = S(kGrowYDir) = 1;
  for (int n = 1; n <= 6; ++n) Octopus();
  ASSERT_EQ(S(kGrowEmerge), 7);
  EXPECT_EQ(objecttest::PixelSteps(7142, 2, Octopus), (std::vector<int>{2, 2}));
  EXPECT_EQ(objecttest::YTrack(7142, 2, Octopus), (std::vector<int>{503, 504}));
  for (int hit = 1; hit <= 3; ++hit) {
    S(kGrowHits) += 1;
    Octopus();
    EXPECT_TRUE(FirstAlive(7142)) << hit;
  }
  S(kGrowHits) += 1;
  Octopus();
  EXPECT_FALSE(FirstAlive(7142));
  EXPECT_TRUE(FirstAlive(253));
}

// Lightning pair 7774/7775 rising from y 3300 to 3250, with its state and gate.
void Lightning() {
  RisingLightning({.x1 = kZone[0],
                   .x2 = kZone[1],
                   .y1 = kZone[2],
                   .y2 = kZone[3],
                   .a = 7774,
                   .b = 7775,
                   .x = 1792,
                   .y = 3300,
                   .top_y = 3250,
                   .state_slot = kLightningSlot,
                   .pause = 40,
                   .burst_a = 254,
                   .burst_b = 255,
                   .gate_slot = kGateSlot});
}

TEST_F(Part3HazardsWithTestArguments, LightningRisesBurstsAtItsTopAndAGateOfMinusOneKeepsItOff) {
  S(kLightningSlot) = 0;
  S(kGateSlot) = 0;
  Lightning();
  ASSERT_TRUE(FirstAlive(7774) && FirstAlive(7775));
  EXPECT_EQ(Yof(7774), 3299);
  EXPECT_EQ(Xof(7775), 1802);
  EXPECT_EQ(SpriteFineX[FindSprite(7775)], 2);
  EXPECT_EQ(SpriteWidth[FindSprite(7774)], 24);
  int frames = 1;
  while (S(kLightningSlot) >= 0 && frames < 100) {
    Lightning();
    ++frames;
  }
  EXPECT_EQ(frames, 51);  // from 3300 to above 3250, a line a frame
  EXPECT_EQ(S(kLightningSlot), -40);
  EXPECT_TRUE(FirstAlive(254) && FirstAlive(255));
  EXPECT_FALSE(FirstAlive(7774));
  // The gate: a pausing pair stays off; a rising pair finishes its rise.
  S(kGateSlot) = -1;
  for (int i = 0; i < 100; ++i) Lightning();
  EXPECT_EQ(S(kLightningSlot), -40);
  S(kGateSlot) = 0;
  Reap();
  for (int i = 0; i < 41; ++i) Lightning();
  EXPECT_TRUE(FirstAlive(7774));
  S(kGateSlot) = -1;
  frames = 0;
  while (S(kLightningSlot) >= 0 && frames++ < 100) Lightning();
  EXPECT_EQ(S(kLightningSlot), -40);
}

TEST_F(Part3HazardsWithTestArguments, MineSplintersBurstFlyUpAndEnd) {
  S(kSplintersSlot) = 1;
  MineSplinters(7776, 7777, 7778, 7779, 1750, 3150, 256, 257, kSplintersSlot);
  ASSERT_TRUE(FirstAlive(256));
  EXPECT_EQ(Xof(256), 1746);
  EXPECT_EQ(Yof(257), 3152);
  S(kSplintersSlot) = 2;  // the script's step after the blocks
  MineSplinters(7776, 7777, 7778, 7779, 1750, 3150, 256, 257, kSplintersSlot);
  EXPECT_EQ(S(kSplintersSlot), 3);
  const int at[4][2] = {{1746, 3146}, {1750, 3150}, {1752, 3153}, {1754, 3157}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Xof(7776 + i), at[i][0]);
    EXPECT_EQ(Yof(7776 + i), at[i][1]);
  }
  EdgeXAbsPos = 1750 - 60;
  EdgeYAbsPos = 3150 - 80;
  EXPECT_EQ(Loss([] { MineSplinters(7776, 7777, 7778, 7779, 1750, 3150, 256, 257, kSplintersSlot); }), 30);
  EXPECT_EQ(Yof(7776), 3141);
  int frames = 0;
  while (S(kSplintersSlot) == 3 && frames++ < 200) {
    MineSplinters(7776, 7777, 7778, 7779, 1750, 3150, 256, 257, kSplintersSlot);
    Reap();
  }
  EXPECT_EQ(S(kSplintersSlot), -1);
}

TEST_F(Part3HazardsWithTestArguments, PathFollowerWaitsForEachMineInTurnAndWalksItsThreeLegs) {
  EXPECT_EQ(Level5Part3Path[0].count, 50);
  EXPECT_EQ(Level5Part3Path[1].count, 30);
  EXPECT_EQ(Level5Part3Path[2].count, 35);
  EdgeXAbsPos = 1700;
  EdgeYAbsPos = 3050;
  for (Slot s = kMineASlot; s <= kFollowerSlot; s = s + 1) S(s) = 0;
  auto follow = [] { PathFollower(kMineASlot, kMineBSlot, kMineCSlot, 7780, 0, 0, kFollowerSlot); };
  // Mines 2 and 3 going off first change nothing: it waits for mine 1.
  S(kMineBSlot) = S(kMineCSlot) = 1;
  for (int i = 0; i < 5; ++i) follow();
  EXPECT_FALSE(FirstAlive(7780));
  S(kMineBSlot) = S(kMineCSlot) = 0;
  S(kMineASlot) = 1;
  std::vector<int> counters;
  for (int i = 0; i < 40; ++i) {
    counters.push_back(S(kFollowerSlot));
    follow();
  }
  ASSERT_EQ(counters.size(), 40u);
  EXPECT_EQ(std::vector<int>(counters.begin(), counters.begin() + 3), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(counters[25], 49);
  EXPECT_EQ(S(kFollowerSlot), 51);  // waiting for mine 2
  EXPECT_EQ(Xof(7780), 1748);
  EXPECT_EQ(Yof(7780), 3122);  // the last point of leg 1
  S(kMineBSlot) = 1;
  for (int i = 0; i < 40; ++i) follow();
  EXPECT_EQ(S(kFollowerSlot), 80);
  EXPECT_EQ(Yof(7780), 3155);  // the last point of leg 2
  S(kMineCSlot) = 1;
  follow();
  EXPECT_EQ(Xof(7780), 1764);
  EXPECT_EQ(Yof(7780), 3154);
  EXPECT_EQ(SpriteFineX[FindSprite(7780)], 0);
  for (int i = 0; i < 34; ++i) follow();
  EXPECT_EQ(S(kFollowerSlot), 115);
  EXPECT_EQ(Yof(7780), 3171);
  // Then it sinks out of sight and is done.
  int frames = 0;
  while (S(kFollowerSlot) >= 0 && frames++ < 500) follow();
  EXPECT_EQ(S(kFollowerSlot), -1);
  EXPECT_FALSE(FirstAlive(7780));
}

}  // namespace
}  // namespace level5test
