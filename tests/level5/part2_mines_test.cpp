// The mines and straight-flying projectiles of level 5's caves on a sprite
// fixture: the splinter and chain mines, the darts, the volleys, the fan and
// the arrow from the ceiling.
#include <algorithm>
#include <utility>
#include <vector>

#include "level5/part2_fixture.h"

namespace level5test {
namespace {

using Part2MineTest = Part2Test;

TEST_F(Part2MineTest, SplintersBurstAtTheirOwnTimesS4First) {
  View(2300, 1800);
  auto call = [] {
    SplinterMine({.x1 = 2100,
                  .x2 = 2700,
                  .y1 = 1550,
                  .y2 = 2100,
                  .mine = 7329,
                  .s1 = 7330,
                  .s2 = 7331,
                  .s3 = 7332,
                  .s4 = 7333,
                  .x = 2324,
                  .y = 1744,
                  .state_slot = kSplinterMine1,
                  .explosion = 229,
                  .b1 = 230,
                  .b2 = 231,
                  .b3 = 232,
                  .b4 = 233});
  };
  call();
  ASSERT_TRUE(FirstAlive(7329));
  S(kSplinterMine1) = 1;
  call();
  EXPECT_FALSE(FirstAlive(7329));
  std::vector<std::pair<int, int>> ends;  // (S at the call, splinter)
  for (int i = 0; i < 30 && S(kSplinterMine1) > 0; ++i) {
    const int s = S(kSplinterMine1);
    call();
    for (int k = 7330; k <= 7333; ++k)
      if (FindSprite(k) >= 0 && !FirstAlive(k)) {
        ends.push_back({s, k});
        RemoveSpriteAt(FindSprite(k));
      }
  }
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{8, 7333}, {9, 7330}, {12, 7331}, {13, 7332}}));
  EXPECT_EQ(S(kSplinterMine1), -1);
  // Spent: not even the edge bands touch it.
  View(2102, 1800);
  call();
  EXPECT_EQ(S(kSplinterMine1), -1);
}

TEST_F(Part2MineTest, ChainMinesSetOffOnlyTheirListedNeighbours) {
  const int mines[4] = {7349, 7354, 7359, 7364};
  struct Case {
    int bursting;    // index of the mine in state 2
    int hit_mask;    // mines whose window holds a splinter of it
    int blocked;     // index of a candidate not in state 0 (-1 none)
    int expect_set;  // index set to 1, -1 none
  } cases[] = {{0, 0b1000, -1, -1}, {0, 0b0110, -1, 1}, {0, 0b0110, 1, 2},
               {3, 0b0001, -1, -1}, {3, 0b0110, -1, 1}, {1, 0b1101, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mine " << c.bursting + 1 << " mask " << c.hit_mask);
    ResetSpriteTable();
    for (int m = 0; m < 4; ++m) {
      S(kChainMine1 + m) = m == c.bursting ? 2 : m == c.blocked ? -1 : 0;
      AddSprite(mines[m], 2300 + 100 * m, 1800);
    }
    int splinter = mines[c.bursting] + 1;
    for (int m = 0; m < 4; ++m)
      if (c.hit_mask & (1 << m)) AddSprite(splinter++, 2300 + 100 * m + 8, 1810, 8, 5);
    MineChain();
    for (int m = 0; m < 4; ++m) {
      if (m == c.bursting) continue;
      const int expect = m == c.expect_set ? 1 : m == c.blocked ? -1 : 0;
      EXPECT_EQ(S(kChainMine1 + m), expect) << "mine " << m + 1;
    }
  }
}

TEST_F(Part2MineTest, DartsFlyLeftTwiceAsFastAsRightAndAPointDartNeverEnds) {
  struct Case {
    int x0, y0, x1, y1, frames;  // flying frames to the end point; 0 = never
  } cases[] = {{2558, 1920, 2514, 1920, 11},
               {2308, 1920, 2354, 1920, 23},
               {2318, 1780, 2318, 1689, 23},
               {2318, 1780, 2318, 1780, 0}};
  View(2300, 1800);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dart from " << c.x0 << ", " << c.y0);
    ResetSpriteTable();
    S(kDart1) = 0;
    auto call = [&] { StraightDart(2100, 2800, 1650, 2100, 7323, c.x0, c.y0, c.x1, c.y1, kDart1, 80, 204); };
    call();
    ASSERT_TRUE(FirstAlive(7323));
    EXPECT_EQ(SpriteWidth[FindSprite(7323)], 12);
    int frames = 0;
    while (FirstAlive(7323) && frames < 100) {
      call();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames == 0 ? 100 : c.frames);
    if (c.frames != 0) {
      EXPECT_EQ(S(kDart1), -80);
    }
  }
}

// The routine's rhythm on a limit of the test's own (x 2300): each
// projectile ends 14 frames after its launch, before its key's next launch,
// so all twenty launches of the ten volleys are seen. The shaft's own volley
// is in the next test.
TEST_F(Part2MineTest, VolleysFireTwentyProjectilesThenPauseWithTestArguments) {
  View(2300, 1300);
  int fired = 0;
  for (int i = 0; i < 320; ++i) {
    const bool a = FirstAlive(7323), b = FirstAlive(7324);
    ProjectileVolley({.x1 = 2100,
                      .x2 = 2450,
                      .y1 = 1100,
                      .y2 = 1500,
                      .k1 = 7323,
                      .k2 = 7324,
                      .x = 2328,
                      .y = 1264,
                      .limit_x = 2300,
                      .dx = -2,
                      .slot = kVolley1Counter,
                      .volleys = 10,
                      .pause = 75,
                      .b1 = 200,
                      .b2 = 201});
    fired += (!a && FirstAlive(7323)) + (!b && FirstAlive(7324));
    Reap();
  }
  EXPECT_EQ(fired, 20);
  EXPECT_LT(S(kVolley1Counter), 0);
}

// The shaft's first volley as the part's script runs it: its projectiles
// fly from x 2328 to past 2260, 35 frames, longer than a volley's 30, so a
// key is still flying at its next launch and fires only every other volley:
// ten projectiles, then the pause of 75 frames.
TEST_F(Part2MineTest, TheShaftsFirstVolleyFiresEachKeyEveryOtherVolleyThenPauses) {
  View(2300, 1300);
  std::vector<std::pair<int, int>> launches;  // (frame, key)
  for (int n = 1; n <= 300; ++n) {
    const bool a = FirstAlive(7323), b = FirstAlive(7324);
    Part2Frame();
    if (!a && FirstAlive(7323)) launches.push_back({n, 7323});
    if (!b && FirstAlive(7324)) launches.push_back({n, 7324});
  }
  std::vector<std::pair<int, int>> want;
  for (int v = 0; v < 10; v += 2) {
    want.push_back({30 * v + 3, 7323});
    want.push_back({30 * v + 27, 7324});
  }
  EXPECT_EQ(launches, want);
  EXPECT_EQ(S(kVolley1Counter), -75);
}

TEST_F(Part2MineTest, FanShooterFinishesItsVolleyAndRestartsOnlyWhenTheCreatureShowsWithTestArguments) {
  View(2700, 2200);
  auto call = [] {
    FanShooter({.x1 = 1990,
                .x2 = 3210,
                .y1 = 2040,
                .y2 = 2710,
                .watched_slot = kFanWatched,
                .own_slot = kFanShooter,
                .x = 2892,
                .y = 2285,
                .f1 = 7624,
                .f2 = 7625,
                .f3 = 7626,
                .limit_x1 = 2857,
                .limit_y1 = 2261,
                .limit_x2 = 2835,
                .limit_x3 = 2847,
                .limit_y3 = 2327,
                .b1 = 220,
                .b2 = 221,
                .b3 = 222});
  };
  S(kFanWatched) = 28;
  std::vector<std::pair<int, int>> made;
  for (int i = 1; i <= 60 && S(kFanShooter) >= 0; ++i) {
    if (i == 3) S(kFanWatched) = 0;  // the creature withdraws: the volley goes on
    const bool had[3] = {FirstAlive(7624), FirstAlive(7625), FirstAlive(7626)};
    call();
    for (int k = 0; k < 3; ++k)
      if (!had[k] && FirstAlive(7624 + k)) made.push_back({S(kFanShooter), 7624 + k});
    Reap();
  }
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{1, 7624}, {5, 7625}, {10, 7626}}));
  EXPECT_EQ(S(kFanShooter), -20);
  for (int i = 0; i < 25; ++i) call();
  EXPECT_EQ(S(kFanShooter), 0) << "waits for the creature";
  S(kFanWatched) = 30;
  call();
  EXPECT_EQ(S(kFanShooter), 1);
}

TEST_F(Part2MineTest, CeilingArrowShowsWholeAtFirstAndComesDownLater) {
  View(2500, 1700);
  const auto call = Part2Frame;
  call();
  ASSERT_TRUE(FirstAlive(7181));
  EXPECT_EQ(SpriteHeight[FindSprite(7181)], 20);
  EXPECT_EQ(Clip(7181, 1), 40);
  EXPECT_EQ(S(kCeilingArrow), 0);
  for (int i = 0; i < 20; ++i) call();
  EXPECT_EQ(Clip(7181, 1), 20);
  EXPECT_EQ(Yof(7181), 1684);
  call();
  EXPECT_FALSE(FirstAlive(7181));
  Reap();
  for (int i = 0; i < 19; ++i) call();
  EXPECT_FALSE(FirstAlive(7181));
  call();
  ASSERT_TRUE(FirstAlive(7181));
  EXPECT_EQ(SpriteHeight[FindSprite(7181)], 40);
  EXPECT_EQ(Clip(7181, 1), 21);
  for (int i = 0; i < 20; ++i) call();
  EXPECT_EQ(Clip(7181, 1), 40);
  EXPECT_EQ(Yof(7181), 1704);
  call();
  EXPECT_EQ(S(kCeilingArrow), -40);
}

}  // namespace
}  // namespace level5test
