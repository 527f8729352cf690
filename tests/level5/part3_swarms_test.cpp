// The third part's two fish swarms on a sprite fixture: swims, turns and
// pauses, the hit counts that end them, their bursts and what they cost the
// hero.
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

// The slots these tests give their objects: the arena swarm's steps.
constexpr Slot kLeaderStep = kArenaSwarmLeaderStep;
constexpr Slot kFollower1Step = kArenaFollower1Step;

constexpr int kZone[4] = {0, 5000, 0, 5000};

using Part3SwarmsWithTestArguments = ObjectTest;

// ---- fish swarms: leader 7720, followers 7721..7724 ----

void Arena(int x = 1000, int y = 1000, int pause = 50) {
  FishSwarmBoss({.x1 = kZone[0],
                 .x2 = kZone[1],
                 .y1 = kZone[2],
                 .y2 = kZone[3],
                 .leader = 7720,
                 .f1 = 7721,
                 .f2 = 7722,
                 .f3 = 7723,
                 .f4 = 7724,
                 .leader_step = kLeaderStep,
                 .s1 = kArenaFollower1Step,
                 .s2 = kArenaFollower2Step,
                 .s3 = kArenaFollower3Step,
                 .s4 = kArenaFollower4Step,
                 .hit_slot = kArenaSwarmHits,
                 .x = x,
                 .y = y,
                 .pause = pause,
                 .e1 = 210,
                 .e2 = 211,
                 .e3 = 212,
                 .e4 = 213,
                 .e5 = 214});
}

TEST_F(Part3SwarmsWithTestArguments, ArenaSwarmSwimsOutTurnsAtStep81AndPausesBehindItsStart) {
  S(kArenaSwarmHits) = 0;
  Arena();
  ASSERT_TRUE(FirstAlive(7720));
  EXPECT_EQ(Yof(7720), 1000);
  EXPECT_EQ(SpriteHeight[FindSprite(7720)], 16);
  EXPECT_FALSE(FirstAlive(7721));  // the followers wait for the next frame
  std::vector<int> xs{Xof(7720)};
  for (int frame = 2; frame <= 80; ++frame) {
    Arena();
    xs.push_back(Xof(7720));
    ASSERT_EQ(Yof(7720), FishWaveY(1000, S(kLeaderStep))) << frame;
    if (S(kLeaderStep) == 10) {
      EXPECT_EQ(S(kFollower1Step), 1) << "follower 1 starts at the leader's step 10";
    }
  }
  EXPECT_LT(xs.back(), xs.front());
  EXPECT_TRUE(FirstAlive(7721) && FirstAlive(7722) && FirstAlive(7723) && FirstAlive(7724));
  EXPECT_EQ(SpriteHeight[FindSprite(7723)], 13);
  // Step 81: back to y0, the turned images, step 82 skipped.
  Arena();
  EXPECT_EQ(S(kLeaderStep), 82);
  EXPECT_EQ(Yof(7720), 1000);
  EXPECT_TRUE(Shows(7720, "FISK-5"));
  const int turned = Xof(7720);
  Arena();  // 83 stands
  EXPECT_EQ(Xof(7720), turned);
  Arena();  // 84 and 85 swim back
  Arena();
  EXPECT_GT(Xof(7720), turned);
  // Killed once back past its start, the step then minus the pause.
  int frames = 0;
  while (S(kLeaderStep) > 0 && frames++ < 400) Arena();
  EXPECT_EQ(S(kLeaderStep), -50);
  EXPECT_NE(SpriteRemoval[FindSprite(7720)], -1);
}

TEST_F(Part3SwarmsWithTestArguments, ArenaSwarmBurstsFromItsEighthHitAndHurtsOnlyWhileAlive) {
  S(kArenaSwarmHits) = 0;
  for (int i = 0; i < 30; ++i) Arena();
  ASSERT_TRUE(FirstAlive(7721) && FirstAlive(7722));
  // Contact: 25 once a frame, however many fish touch.
  const int hx = EdgeXAbsPos, hy = EdgeYAbsPos;
  EdgeXAbsPos = Xof(7721) - 60;
  EdgeYAbsPos = Yof(7721) - 80;
  SpriteX[FindSprite(7722)] = Xof(7721);
  SpriteY[FindSprite(7722)] = Yof(7721);
  EXPECT_EQ(Loss([] { Arena(); }), 25);
  EdgeXAbsPos = hx;
  EdgeYAbsPos = hy;
  // The eighth hit: the leader bursts in the same frame.
  ShowEnemyBar();
  S(kArenaSwarmHits) = 8;
  const int lx = Xof(7720), ly = Yof(7720);
  Arena();
  EXPECT_EQ(S(kArenaSwarmHits), -2);
  EXPECT_EQ(EnemyEnergy, -9999);  // hidden
  ASSERT_TRUE(FirstAlive(210));
  EXPECT_EQ(Xof(210), lx);
  EXPECT_EQ(Yof(210), ly - 8);
  EXPECT_FALSE(FirstAlive(7720));
  // The followers' bursts at -6, -10, -13, -16; -17 ends it for good.
  struct Step {
    int value, explosion, fish;
  } steps[] = {{-6, 211, 7721}, {-10, 212, 7722}, {-13, 213, 7723}, {-16, 214, 7724}};
  for (const Step& s : steps) {
    while (S(kArenaSwarmHits) > s.value) {
      EXPECT_FALSE(FirstAlive(s.explosion)) << s.value;
      Arena();
    }
    EXPECT_TRUE(FirstAlive(s.explosion)) << s.value;
    EXPECT_FALSE(FirstAlive(s.fish)) << s.value;
  }
  Arena();
  EXPECT_EQ(S(kArenaSwarmHits), -100);
  Reap();
  AddSprite(7720, HeroX(), HeroY());  // even a fish at the hero does nothing now
  EXPECT_EQ(Loss([] { Arena(); }), 0);
  EXPECT_EQ(S(kArenaSwarmHits), -100);
}

// ---- the pool's swarm: leader 7784, followers 7785..7790 ----

void Pool(int x = 3800, int y = 2540) {
  BigFishSwarm({.x1 = kZone[0],
                .x2 = kZone[1],
                .y1 = kZone[2],
                .y2 = kZone[3],
                .leader = 7784,
                .f1 = 7785,
                .f2 = 7786,
                .f3 = 7787,
                .f4 = 7788,
                .f5 = 7789,
                .f6 = 7790,
                .leader_step = kPoolSwarmLeaderStep,
                .s1 = kPoolFollower1Step,
                .s2 = kPoolFollower2Step,
                .s3 = kPoolFollower3Step,
                .s4 = kPoolFollower4Step,
                .s5 = kPoolFollower5Step,
                .s6 = kPoolFollower6Step,
                .hit_slot = kPoolSwarmHits,
                .h1 = kPoolFollower1Hits,
                .h2 = kPoolFollower2Hits,
                .h3 = kPoolFollower3Hits,
                .h4 = kPoolFollower4Hits,
                .h5 = kPoolFollower5Hits,
                .h6 = kPoolFollower6Hits,
                .x = x,
                .y = y,
                .pause = 40,
                .e1 = 215,
                .e2 = 216,
                .e3 = 217,
                .e4 = 218,
                .e5 = 219,
                .e6 = 220,
                .e7 = 221});
}

TEST_F(Part3SwarmsWithTestArguments, PoolSwarmEndsOnlyRightOfItsLineAndLeavesFourExtras) {
  for (Slot s = kPoolSwarmHits; s <= kPoolFollower6Hits; s = s + 1) S(s) = 0;
  for (int i = 0; i < 40; ++i) Pool();
  ASSERT_TRUE(FirstAlive(7790));  // follower 6 starts at 32
  EXPECT_TRUE(SpriteTargetable[FindSprite(7784)] != 0);
  struct Case {
    int x, hits;
    bool ends;
  } cases[] = {{3690, 9, false}, {3691, 7, false}, {3691, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SpriteX[FindSprite(7784)] = c.x;
    S(kPoolSwarmHits) = c.hits;
    PlacedExtraCount = 0;
    S(kSwarmExtraDrift) = 0;
    const int y = Yof(7784);
    Pool();
    if (!c.ends) {
      EXPECT_EQ(S(kPoolSwarmHits), c.hits);
      EXPECT_EQ(PlacedExtraCount, 0);
      continue;
    }
    EXPECT_EQ(S(kPoolSwarmHits), -2);
    EXPECT_EQ(S(kSwarmExtraDrift), -1);
    ASSERT_EQ(PlacedExtraCount, 4);
    const int kinds[] = {12, 0, 41, 16};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(PlacedExtras[i].kind, kinds[i]);
      EXPECT_EQ(SpriteX[PlacedExtras[i].sprite], c.x);
      EXPECT_EQ(SpriteY[PlacedExtras[i].sprite], y);
    }
  }
  // Followers 5 and 6 burst too, with the last two keys.
  while (S(kPoolSwarmHits) > -16) Pool();
  EXPECT_TRUE(FirstAlive(220));
  EXPECT_TRUE(FirstAlive(221));
  EXPECT_FALSE(FirstAlive(7789));
  EXPECT_FALSE(FirstAlive(7790));
  Pool();
  EXPECT_EQ(S(kPoolSwarmHits), -100);
}

TEST_F(Part3SwarmsWithTestArguments, PoolFollowerShotFourTimesBurstsAndStaysAway) {
  for (Slot s = kPoolSwarmHits; s <= kPoolFollower6Hits; s = s + 1) S(s) = 0;
  for (int i = 0; i < 20; ++i) Pool();
  ASSERT_TRUE(FirstAlive(7786));
  S(kPoolFollower2Hits) = 4;
  const int x = Xof(7786), y = Yof(7786);
  Pool();
  EXPECT_EQ(S(kPoolFollower2Hits), -1);
  ASSERT_TRUE(FirstAlive(202 + (kPoolFollower2Step - kPoolSwarmLeaderStep)));
  EXPECT_EQ(Xof(204), x);
  EXPECT_EQ(Yof(204), y);
  EXPECT_FALSE(FirstAlive(7786));
  // The leader's next cycles do not bring it back.
  Reap();
  for (int i = 0; i < 600; ++i) Pool();
  EXPECT_FALSE(FirstAlive(7786));
  EXPECT_EQ(S(kPoolFollower2Hits), -1);
}

}  // namespace
}  // namespace level5test
