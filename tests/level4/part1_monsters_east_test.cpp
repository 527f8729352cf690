// The zone monsters of the east half of the forest: the spore mushroom and
// its spores, the spiky bobbers, the lava pit's bubble and blocks, and the
// beetles in front of the arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part1_fixture.h"
#include "platform/common_data.h"
#include "platform/controls.h"

namespace level4test {
namespace {

// The clock values at which spores 44..47 come out, by LevelVars[kSporeFormationVar].
TEST_F(Level4MonstersTest, MushroomReleasesSporesByItsClock) {
  struct Case {
    int var12, at[4];
  };
  const Case cases[] = {{0, {148, 168, 188, 208}}, {1, {148, 208, 268, 328}}};
  for (const Case& c : cases) {
    for (int k : {42, 44, 45, 46, 47}) KillSprite(k);
    ReapAndClearBlockQueue();
    for (int s : {55, 56, 57, 58, 59, 60, 139}) ScriptSlots[s] = 0;
    V(kSporeFormationVar) = c.var12;
    View(2400, 100);
    int seen[4] = {-1, -1, -1, -1};
    for (int f = 0; f < 400; ++f) {
      SporeSpitter();
      for (int i = 0; i < 4; ++i) {
        const int e = FindSprite(44 + i);
        if (e >= 0) SpriteX[e] = 2590, SpriteY[e] = 244;  // keep them in
        if (e >= 0 && seen[i] < 0) seen[i] = S(kSporeClock);
      }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i], c.at[i]) << c.var12 << " spore " << 44 + i;
  }
}

TEST_F(Level4MonstersTest, SporesDissolveOverEightFramesAndTheLastEndsTheScript) {
  View(2400, 200);  // below the ledge
  V(kSporeFormationVar) = 0;
  SporeSpitter();
  for (int k : {44, 45}) CreateSprite(ImageSlots[39], nullptr, k, 16, 16, 2590, 244, 0);
  const int e = FindSprite(44);
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(SporeSpitter(), 0);
    EXPECT_EQ(SpriteImage[e], CommonTable[131 + f]) << f;
  }
  SporeSpitter();
  ReapAndClearBlockQueue();
  EXPECT_FALSE(Has(44) || Has(45));
  S(kMushroomHits) = 6;
  EXPECT_EQ(SporeSpitter(), 1);
  EXPECT_EQ(S(kMushroomDone), 1);
}

TEST_F(Level4MonstersTest, BobbersComeOnlyInTheirWindows) {
  View(3100, 100);  // only 137's window
  SpikyBobbers();
  SpikyBobbers();
  EXPECT_TRUE(Has(137));
  EXPECT_FALSE(Has(138));
  const int y0 = Y(137);
  int top = y0;
  for (int f = 0; f < 111; ++f) {
    SpikyBobbers();
    top = std::min(top, Y(137));
  }
  EXPECT_EQ(top, y0 - 68);
  View(3402, 100);
  SpikyBobbersLeave();
  ReapAndClearBlockQueue();
  EXPECT_FALSE(Has(137));
}

TEST_F(Level4MonstersTest, BubblePausesAfterEveryFourthCycleAndLavaBlocksChange) {
  ASSERT_NE(LoadMapNew("1wald.inc"), 0);
  View(3900, 750);
  std::vector<int> starts;
  bool was = false;
  for (int f = 0; f < 600; ++f) {
    LavaPit();
    ReapAndClearBlockQueue();
    const bool now = Has(81);
    if (now && !was) starts.push_back(f);
    was = now;
  }
  ASSERT_GE(starts.size(), 5u);
  const int cycle = starts[2] - starts[1];
  EXPECT_EQ(cycle, 73);                          // 19 .. 91 of the clock
  EXPECT_EQ(starts[4] - starts[3], cycle + 49);  // the fourth cycle waits from -29 up to 20
  // The block table, at clock values 2 and 12 of the lava.
  S(kLavaStepClock) = 1;
  LavaPit();
  EXPECT_EQ(TileAt(454, 56), 70);
  EXPECT_EQ(TileAt(459, 56), 73);
  S(kLavaStepClock) = 11;
  LavaPit();
  EXPECT_EQ(TileAt(454, 56), 71);
  EXPECT_EQ(TileAt(459, 56), 72);
  EXPECT_EQ(SheetAt(459, 56), 0);
}

TEST_F(Level4MonstersTest, BeetleTurnsStepsTheSameFrameThenShowsTheTurn) {
  ASSERT_NE(LoadMapNew("1wald.inc"), 0);
  View(4500, 100);
  Beetles();
  ASSERT_TRUE(Has(95));
  EXPECT_EQ(S(kBeetleStateFirst), 1);
  EXPECT_EQ(SheetAt(550, 17), 1);
  EXPECT_EQ(TileAt(551, 17), 144);
  Beetles();
  EXPECT_EQ(X(95), 4542);
  View(4400, 100);  // the hero well to its left: bx - 98 > X
  Beetles();
  EXPECT_EQ(S(kBeetleStateFirst), -100);
  EXPECT_EQ(X(95), 4540);  // the first step the new way
  Beetles();
  EXPECT_EQ(S(kBeetleStateFirst), -101);
  EXPECT_EQ(X(95), 4540);
  EXPECT_EQ(SpriteImage[FindSprite(95)], ImageSlots[81]);
  Beetles();
  EXPECT_EQ(S(kBeetleStateFirst), -1);
  EXPECT_EQ(X(95), 4538);
  // Hurts through its position only.
  View(4538 - 60, 150);
  Energy = 20000;
  Beetles();
  EXPECT_EQ(20000 - Energy, 100);
  BeetlesLeave();
  EXPECT_EQ(S(kBeetleStateFirst), 0);
  EXPECT_EQ(TileAt(550, 17), 180);
  EXPECT_EQ(TileAt(551, 17), 181);
}

// In the second formation the spores that have left the mushroom drift to
// their lanes: 44 and 46 up to line 225, 45 and 47 down to line 257, by 1, 2
// and 3 lines a frame as their height says; in the first they keep to 244.
TEST_F(Level4MonstersTest, SporesDriftToTheirLanesOnlyInTheSecondFormation) {
  struct Case {
    int formation;
    std::vector<int> up, down;
  };
  const Case cases[] = {
      {1, {243, 241, 238, 235, 232, 229, 227, 226, 225, 225}, {245, 247, 250, 253, 256, 257, 257, 257, 257, 257}},
      {0, std::vector<int>(10, 244), std::vector<int>(10, 244)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    for (int k : {42, 44, 45, 46, 47}) KillSprite(k);
    ReapAndClearBlockQueue();
    for (int s : {55, 56, 57, 58, 59, 60, 139}) ScriptSlots[s] = 0;
    V(kSporeFormationVar) = c.formation;
    View(2400, 100);
    SporeSpitter();
    for (int k : {44, 45}) CreateSprite(ImageSlots[39], nullptr, k, 16, 16, 2580, 244, 0);
    std::vector<int> up, down;
    for (int f = 0; f < 10; ++f) {
      SporeSpitter();
      ReapAndClearBlockQueue();
      up.push_back(Y(44));
      down.push_back(Y(45));
    }
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(down, c.down);
  }
}

// Walking left, beetle 95 goes 2 units a frame down to x 4500 and stands
// there (y 255); it turns back only once the hero is 28 units or less left of
// it, and then walks right again.
TEST_F(Level4MonstersTest, BeetleWalkingLeftStandsAtItsEndAndTurnsOnceTheHeroIsPastIt) {
  ASSERT_NE(LoadMapNew("1wald.inc"), 0);
  View(4500, 100);
  Beetles();
  View(4400, 100);
  for (int f = 0; f < 3; ++f) Beetles();
  ASSERT_EQ(S(kBeetleStateFirst), -1);
  std::vector<int> xs;
  for (int f = 0; f < 22; ++f) {
    Beetles();
    xs.push_back(X(95));
  }
  std::vector<int> want;
  for (int x = 4534; x >= 4500; x -= 2) want.push_back(x);
  while (want.size() < xs.size()) want.push_back(4500);
  EXPECT_EQ(xs, want);
  EXPECT_EQ(Y(95), 255);
  // The hero 28 units left of it: it stays; 27: it turns and walks right.
  View(4500 - 28, 100);
  Beetles();
  EXPECT_EQ(X(95), 4500);
  EXPECT_LT(S(kBeetleStateFirst), 0);
  View(4500 - 27, 100);
  Beetles();
  EXPECT_EQ(S(kBeetleStateFirst), 100);
  Beetles();
  EXPECT_EQ(SpriteImage[FindSprite(95)], ImageSlots[81]);  // the turn
  Beetles();
  Beetles();
  EXPECT_EQ(SpriteImage[FindSprite(95)], ImageSlots[74]);
  EXPECT_GT(X(95), 4500);
  EXPECT_EQ(Y(95), 253);
}

// The mushroom's last spore ends the frame's script: the zones after it
// (here the scroll's hold) do not run.
TEST_F(Level4Part1Test, TheMushroomsLastSporeEndsTheFrame) {
  View(2400, 162);
  S(kScrollReadSlot) = 1;
  S(kSporesFlying) = 1;
  S(kMushroomHits) = 6;  // more than 5 hits, no spore left
  Frame();
  EXPECT_EQ(S(kMushroomDone), 1);
  EXPECT_FALSE(Held());
  Frame();
  EXPECT_TRUE(Held());
}

// The beetles before the arena as the forest's zones run them and the
// forest's shot hook counts their hits: a counted hit scores 245, and for
// the next 4 frames of the zones shots pass the beetles by; the third counted
// hit bursts the beetle where it stands for 875 more. The hits are kept when
// the view leaves the beetles' zone (x 4181..4199): a beetle hit twice comes
// back at its place and bursts at one more hit; a burst one does not come back.
struct BeetleRow {
  int key;
  int wake_x;  // a view just past the place that wakes it
  objecttest::Place at;
};
class Level4BeetleHitsTest : public Level4Part1Test, public ::testing::WithParamInterface<BeetleRow> {
 protected:
  void LeaveAndComeBack() {
    View(4190, 150);
    ZonesFrame();
    EXPECT_FALSE(FirstAlive(GetParam().key)) << "left";
    View(GetParam().wake_x, 150);
  }
};

TEST_P(Level4BeetleHitsTest, BurstsAtTheThirdCountedHit) {
  const BeetleRow& b = GetParam();
  View(b.wake_x, 150);
  ZonesFrame();
  ASSERT_EQ(At(b.key), b.at);
  Score = 0;
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    for (int f = 1; hit > 1 && f <= 5; ++f) {
      if (hit == 3 && f == 1) LeaveAndComeBack();
      ZonesFrame();
      if (hit == 3 && f == 1) {
        EXPECT_EQ(At(b.key), b.at) << "made again";
      }
      if (f < 5) {
        EXPECT_FALSE(ShotUsed(Level4ShotHitSprite, b.key)) << f;
      }
    }
    const objecttest::Place last = At(b.key);
    const int rotor = S(kExplosionRotorSlot);
    EXPECT_TRUE(ShotUsed(Level4ShotHitSprite, b.key));
    ReapAndClearBlockQueue();
    EXPECT_EQ(Score, 245 * hit + (hit == 3 ? 875 : 0));
    EXPECT_EQ(FirstAlive(b.key), hit < 3);
    if (hit == 3) {
      EXPECT_EQ(At(204 + rotor), last);  // the burst
    }
  }
  LeaveAndComeBack();
  for (int f = 0; f < 3; ++f) ZonesFrame();
  EXPECT_FALSE(FirstAlive(b.key)) << "not made again";
}

INSTANTIATE_TEST_SUITE_P(Beetles, Level4BeetleHitsTest,
                         ::testing::Values(BeetleRow{95, 4497, {4540, 253}}, BeetleRow{96, 4739, {4780, 253}},
                                           BeetleRow{97, 4847, {4890, 253}}),
                         [](const ::testing::TestParamInfo<BeetleRow>& i) {
                           return "beetle_" + std::to_string(i.param.key);
                         });

}  // namespace
}  // namespace level4test
