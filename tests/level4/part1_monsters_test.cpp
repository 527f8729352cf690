// The zone monsters of the part-1 forest: rocks, runners, the pumpkin, the
// mine rows, the morning stars, the mushroom, bobbers, lava and beetles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "levels_common/object_watch.h"
#include "objects_fixture.h"
#include "platform/common_data.h"

namespace level4test {
namespace {

class Level4MonstersTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    for (int e = 131; e <= 138; ++e) CommonTable[e] = rulestest::Image(16, 16, 100 + e - 131);
  }
};

TEST_F(Level4MonstersTest, RockThreeCrumblesIn20FramesAndBringsRowA) {
  View(300, 100);
  CrumblingRocks(kRock3);
  ASSERT_TRUE(Has(3));
  EXPECT_FALSE(Has(4));
  View(370, 95);  // standing on it
  int frames = 0;
  const int y0 = Y(3);
  int y_last = y0;
  while (Has(3) && frames < 50) {
    CrumblingRocks(kRock3);
    if (Has(3)) y_last = Y(3);
    Reap();
    ++frames;
    View(300, 100);  // stepped off: it goes on crumbling
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(y_last, y0 + 8);  // two lines at each of its four steps
  EXPECT_EQ(S(kRock3Crumbled), 1);
  EXPECT_EQ(X(4), 600);
  EXPECT_EQ(X(6), 680);
  EXPECT_EQ(S(kRunnerA1State), -1);
  CrumblingRocks(kRock3);
  EXPECT_FALSE(Has(3));  // gone for good
}

TEST_F(Level4MonstersTest, RunnersWalkInOrderAndFasterWithMoreShots) {
  struct Case {
    int max_shots, step;
  };
  for (const Case c : {Case{3, -4}, Case{5, -8}}) {  // units after four steps: 1 or 2 a step
    for (int k : {4, 5, 6}) KillSprite(k);
    Reap();
    S(kRock3Crumbled) = 0;
    S(kRunnerA1State) = S(kRunnerA2State) = S(kRunnerA3State) = 0;
    MaxShots = c.max_shots;
    View(370, 95);
    CrumblingRocks(kRock3);
    View(500, 100);
    for (int i = 0; i < 12; ++i) ScissorRunners(kRunnerRowA);
    EXPECT_EQ(X(4), 600 + c.step) << c.max_shots;
    EXPECT_EQ(X(5), 640);  // waits for 4
    S(kRunnerA1State) = 1;
    KillSprite(4);
    Reap();
    for (int i = 0; i < 12; ++i) ScissorRunners(kRunnerRowA);
    EXPECT_EQ(X(5), 640 + c.step);
    EXPECT_EQ(X(6), 680);
  }
}

TEST_F(Level4MonstersTest, RunnerPastTheHeroCosts5000AndRowAGoesAtItsBand) {
  View(370, 95);
  CrumblingRocks(kRock3);
  View(545, 100);  // runner 4 at 600 is below X + 58
  Energy = 20000;
  ScissorRunners(kRunnerRowA);
  EXPECT_EQ(20000 - Energy, 5000);
  View(717, 100);
  ScissorRunners(kRunnerRowA);
  Reap();
  EXPECT_FALSE(Has(4) || Has(5) || Has(6));
}

// Row B makes at most one runner a frame while x is 921..1299: 13 when it is
// missing and not done; else 14 when 13 and 14 are missing; else 15 when all
// three are missing; the one made is marked -1. One that runs holds back
// those after it.
TEST_F(Level4MonstersTest, RowBMakesOneRunnerAtATimeInItsOrder) {
  constexpr int kKeys[3] = {13, 14, 15};
  constexpr Slot kSlots[3] = {kRunnerB1State, kRunnerB2State, kRunnerB3State};
  struct Case {
    int x;
    bool there[3];  // already running
    int state[3];
    int made;  // 0: none
  };
  const Case cases[] = {
      {921, {false, false, false}, {0, 0, 0}, 13},  {1299, {false, false, false}, {0, 0, 0}, 13},
      {920, {false, false, false}, {0, 0, 0}, 0},   {1300, {false, false, false}, {0, 0, 0}, 0},
      {1000, {true, false, false}, {-1, 0, 0}, 0},  {1000, {false, false, false}, {1, 0, 0}, 14},
      {1000, {false, true, false}, {1, -1, 0}, 0},  {1000, {true, false, false}, {-1, 1, 0}, 0},
      {1000, {false, false, false}, {1, 1, 0}, 15}, {1000, {false, false, true}, {1, 1, -1}, 0},
      {1000, {false, false, false}, {1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.there[0] << c.there[1] << c.there[2] << " " << c.state[0]
                                    << c.state[1] << c.state[2]);
    SpriteCount = 0;
    for (int i = 0; i < 3; ++i) {
      S(kSlots[i]) = c.state[i];
      if (c.there[i]) CreateSprite(ImageSlots[7], nullptr, kKeys[i], 32, 32, 1208 + 40 * i, 236, 0);
    }
    View(c.x, 100);
    ScissorRunners(kRunnerRowB);
    for (int i = 0; i < 3; ++i) {
      const bool made = kKeys[i] == c.made;
      EXPECT_EQ(Has(kKeys[i]), c.there[i] || made) << kKeys[i];
      if (made) {
        EXPECT_EQ(X(kKeys[i]), 1208 + 40 * i);
        EXPECT_EQ(S(kSlots[i]), -1);
      }
    }
  }
}

TEST_F(Level4MonstersTest, PumpkinSpitsAtFiftyAndTheSeedResetsOffScreen) {
  View(1250, 100);
  int spit = -1;
  for (int f = 0; f < 60 && spit < 0; ++f) {
    PumpkinSpitter();
    if (Has(19)) spit = S(kPumpkinClock);
  }
  EXPECT_EQ(spit, 50);
  EXPECT_EQ(X(19), 1354);
  EXPECT_EQ(S(kPumpkinMouthOpen), 1);
  // No second seed while one flies, even at timer 50 again.
  S(kPumpkinClock) = 49;
  PumpkinSpitter();
  EXPECT_EQ(SpriteCount, 2);
  SpriteX[FindSprite(19)] = 5000;  // off the screen
  PumpkinSpitter();
  for (Slot s = kSeedFlying; s <= kSeedRising; s = s + 1) EXPECT_EQ(S(s), 0) << int(s);
  EXPECT_EQ(S(kPumpkinClock), 1);
}

// The seed falls from the mouth to the ground in an arc that slows (5, 5, 3,
// 2, then 1 unit left a frame, 6 lines down), rests a frame on landing with
// the splash picture, rises 66 lines (1 unit left a frame, 2 in the last
// two) and falls again faster to the left (4, 3, then 1 unit).
TEST_F(Level4MonstersTest, PumpkinSeedArcsDownBouncesAndFallsAgain) {
  View(1250, 160);  // the ground in sight
  ASSERT_LT(objecttest::RunUntil([] { return Has(19); }, 60, [] { PumpkinSpitter(); }), 60);
  ASSERT_EQ((objecttest::Place{X(19), Y(19)}), (objecttest::Place{1354, 178}));
  struct Leg {
    int frames, dx, dy;
  };
  const Leg legs[] = {{2, -5, 6},  {1, -3, 6},  {1, -2, 6}, {10, -1, 6},  // the arc down to y 262
                      {1, 0, 0},                                          // landing
                      {9, -1, -6}, {2, -2, -6},                           // rising
                      {1, -4, 6},  {1, -3, 6},  {2, -1, 6}};              // falling
  std::vector<objecttest::Place> expected;
  objecttest::Place at{1354, 178};
  for (const Leg& leg : legs)
    for (int n = 0; n < leg.frames; ++n) {
      at = {at.x + leg.dx, at.y + leg.dy};
      expected.push_back(at);
    }
  std::vector<std::uint8_t*> pictures;
  const std::vector<objecttest::Place> path = objecttest::Track(19, int(expected.size()), [&pictures] {
    PumpkinSpitter();
    pictures.push_back(Has(19) ? SpriteImage[FindSprite(19)] : nullptr);
  });
  EXPECT_EQ(path, expected);
  ASSERT_EQ(expected[14], (objecttest::Place{1329, 262}));
  EXPECT_EQ(pictures[14], ImageSlots[21]) << "the landing shows the splash";
}

TEST_F(Level4MonstersTest, PumpkinSinksTwoLinesAFrame) {
  View(1250, 100);
  PumpkinSpitter();
  S(kPumpkinSinking) = 16;
  for (int i = 0; i < 8; ++i) PumpkinSpitter();
  EXPECT_EQ(Y(16), 176);
  EXPECT_EQ(S(kPumpkinSunk), 16);
  EXPECT_EQ(S(kPumpkinY), 176);
  EXPECT_EQ(S(kPumpkinSinking), 0);
}

TEST_F(Level4MonstersTest, MinesLightFrom81To100AndRowsReturnAsTheyShould) {
  View(1400, 100);
  MineRows(kMineRowA);
  const int e = FindSprite(20);
  ASSERT_GE(e, 0);
  int first_lit = -1, last_lit = -1;
  for (int f = 2; f <= 110; ++f) {
    MineRows(kMineRowA);
    const bool lit = SpriteImage[e] == ImageSlots[22];
    if (lit && first_lit < 0) first_lit = S(kMineRowATimer);
    if (lit) last_lit = S(kMineRowATimer);
  }
  EXPECT_EQ(first_lit, 81);
  EXPECT_EQ(last_lit, 100);
  View(1198, 100);
  MineRowsLeave(kMineRowA);
  Reap();
  View(1400, 100);
  MineRows(kMineRowA);
  EXPECT_FALSE(Has(20));  // row A is gone for good
  View(3000, 100);
  MineRows(kMineRowB);
  EXPECT_TRUE(Has(41) && Has(233));
  View(2874, 100);
  MineRowsLeave(kMineRowB);
  Reap();
  View(3000, 100);
  MineRows(kMineRowB);
  EXPECT_TRUE(Has(41) && Has(233));  // row B comes back
}

TEST_F(Level4MonstersTest, MorningStarSwingsBackIn144Frames) {
  View(2000, 100);
  int min_x = 2100, max_x = 2100, min_y = 217;
  for (int f = 0; f < 144; ++f) {
    MorningStars();
    min_x = std::min(min_x, X(34));
    max_x = std::max(max_x, X(34));
    min_y = std::min(min_y, Y(34));
  }
  EXPECT_EQ(X(34), 2100);
  EXPECT_EQ(Y(34), 217);
  EXPECT_EQ(S(kStar1Phase), 0);
  EXPECT_EQ(min_x, 2100 - 72);
  EXPECT_EQ(max_x, 2100 + 72);
  EXPECT_EQ(min_y, 217 - 72);
}

// The clock values at which spores 44..47 come out, by LevelVars[kSporeFormationVar].
TEST_F(Level4MonstersTest, MushroomReleasesSporesByItsClock) {
  struct Case {
    int var12, at[4];
  };
  const Case cases[] = {{0, {148, 168, 188, 208}}, {1, {148, 208, 268, 328}}};
  for (const Case& c : cases) {
    for (int k : {42, 44, 45, 46, 47}) KillSprite(k);
    Reap();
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
  Reap();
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
  Reap();
  EXPECT_FALSE(Has(137));
}

TEST_F(Level4MonstersTest, BubblePausesAfterEveryFourthCycleAndLavaBlocksChange) {
  ASSERT_NE(LoadMapNew("1wald.inc"), 0);
  View(3900, 750);
  std::vector<int> starts;
  bool was = false;
  for (int f = 0; f < 600; ++f) {
    LavaPit();
    Reap();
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
    Reap();
    for (int s : {55, 56, 57, 58, 59, 60, 139}) ScriptSlots[s] = 0;
    V(kSporeFormationVar) = c.formation;
    View(2400, 100);
    SporeSpitter();
    for (int k : {44, 45}) CreateSprite(ImageSlots[39], nullptr, k, 16, 16, 2580, 244, 0);
    std::vector<int> up, down;
    for (int f = 0; f < 10; ++f) {
      SporeSpitter();
      Reap();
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

// The active mine lights in the 81st frame of every 101 and goes dark again
// in the 101st: a 20-frame glow that repeats, the same in both rows.
TEST_F(Level4MonstersTest, TheActiveMineGlowsTwentyFramesInEveryHundredAndOne) {
  struct Case {
    int row, x, key;
  } cases[] = {{kMineRowA, 1400, 20}, {kMineRowB, 3000, 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    View(c.x, 100);
    std::vector<int> changes;
    bool was_lit = false;
    for (int f = 1; f <= 250; ++f) {
      MineRows(c.row);
      const bool lit = SpriteImage[FindSprite(c.key)] == ImageSlots[22];
      if (lit != was_lit) changes.push_back(f);
      was_lit = lit;
    }
    EXPECT_EQ(changes, (std::vector<int>{81, 101, 182, 202}));
  }
}

}  // namespace
}  // namespace level4test
