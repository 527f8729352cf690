// The lightning bolts, the bolt chain, the fire spitters and the flash posts
// of the part-1 forest.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "objects_fixture.h"

namespace level4test {
namespace {

class Level4HazardsTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    View(500, 100);  // the hero's box lies near x 562..575, y 172..207
  }
};

// The frames (counted from 0) in which a bolt comes alight.
template <typename F>
std::vector<int> LightFrames(F frame, int key, int frames, void (*reap)()) {
  std::vector<int> lit;
  bool was = false;
  for (int f = 0; f < frames; ++f) {
    frame();
    reap();
    const bool now = FindSprite(key) >= 0;
    if (now && !was) lit.push_back(f);
    was = now;
  }
  return lit;
}

TEST_F(Level4HazardsTest, FreeBoltShowsNFramesInACycleOfNPlus129) {
  for (int n : {65, 80}) {
    S(kLightningClockFirst) = 0;
    V(kLightningFormationVar) = 0;
    auto trap = [n] {
      LightningTrap({.x1 = 0,
                     .y1 = 0,
                     .x2 = 1000,
                     .y2 = 300,
                     .key = 1037,
                     .x = 296,
                     .y = 230,
                     .timer_slot = kLightningClockFirst,
                     .gate_slot = kLightningGate,
                     .next_slot = kLightningClockFirst + 1,
                     .last_slot = kLightningClockFirst + 4,
                     .first = 0,
                     .duration = n});
    };
    int on = 0;
    std::vector<int> lit;
    bool was = false;
    for (int f = 0; f < 3 * (n + 129); ++f) {
      trap();
      Reap();
      const bool now = FindSprite(1037) >= 0;
      if (now && !was) lit.push_back(f);
      if (now && f >= n + 129 && f < 2 * (n + 129)) ++on;
      was = now;
    }
    ASSERT_GE(lit.size(), 3u);
    EXPECT_EQ(lit[2] - lit[1], n + 129) << n;
    EXPECT_EQ(on, n);
    View(2, 100);  // the band clears the clock
    trap();
    EXPECT_EQ(S(kLightningClockFirst), 0);
    View(500, 100);
  }
}

TEST_F(Level4HazardsTest, ChainedBoltsRunAWaveAndTheGateHoldsTheLead) {
  V(kLightningFormationVar) = 1;
  auto row = [] {
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1037,
                   .x = 296,
                   .y = 230,
                   .timer_slot = kLightningClockFirst,
                   .gate_slot = kLightningGate,
                   .next_slot = kLightningClockFirst + 1,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 0,
                   .duration = 80});
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1041,
                   .x = 400,
                   .y = 166,
                   .timer_slot = kLightningClockFirst + 4,
                   .gate_slot = kLightningGate,
                   .next_slot = kNoNextBolt,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 1,
                   .duration = 75});
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1038,
                   .x = 328,
                   .y = 214,
                   .timer_slot = kLightningClockFirst + 1,
                   .gate_slot = kLightningGate,
                   .next_slot = kLightningClockFirst + 4,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 1,
                   .duration = 70});
  };
  row();
  EXPECT_TRUE(Alive(1037));  // the lead starts at once
  EXPECT_FALSE(Alive(1038));
  int second = -1, third = -1;
  for (int f = 1; f < 400 && third < 0; ++f) {
    row();
    Reap();
    if (second < 0 && Alive(1038)) second = f;
    if (third < 0 && Alive(1041)) third = f;
  }
  EXPECT_EQ(second, 39);  // the lead's clock at 40, half of 80; the next bolt is called after it
  EXPECT_EQ(third, second + 35);
  // A gate left set keeps the lead dark.
  for (int s : {441, 442, 445}) ScriptSlots[s] = 0;
  for (int k : {1037, 1038, 1041}) KillSprite(k);
  Reap();
  S(kLightningGate) = 1;
  for (int f = 0; f < 20; ++f) row();
  EXPECT_FALSE(Alive(1037));
  S(kLightningGate) = 0;
  row();
  EXPECT_TRUE(Alive(1037));
}

TEST_F(Level4HazardsTest, BoltChainFreeCycleAndOffsets) {
  V(kLightningFormationVar) = 0;
  const auto l7 = LightFrames(LightningChain, 7, 500, Reap);
  S(kChainBoltClockFirst) = S(kChainBoltClockFirst + 1) = S(kChainBoltClockFirst + 2) = 0;
  for (int k = 7; k <= 12; ++k) KillSprite(k);
  Reap();
  const auto l8 = LightFrames(LightningChain, 8, 500, Reap);
  for (Slot s = kChainBoltClockFirst; s < kChainBoltClockFirst + kChainBoltClockCount; s = s + 1) S(s) = 0;
  for (int k = 7; k <= 12; ++k) KillSprite(k);
  Reap();
  const auto l9 = LightFrames(LightningChain, 9, 500, Reap);
  ASSERT_GE(l7.size(), 2u);
  EXPECT_EQ(l7[0], 0);
  EXPECT_EQ(l7[2] - l7[1], 210);
  EXPECT_EQ(l8[0], 37);
  EXPECT_EQ(l9[0], 42);
  int lit = 0;
  for (int f = 0; f < 210; ++f) {
    LightningChain();
    Reap();
    lit += FindSprite(10) >= 0;
  }
  EXPECT_EQ(lit, 80);
}

TEST_F(Level4HazardsTest, BoltChainModeRunsSevenEightNine) {
  V(kLightningFormationVar) = 1;
  std::vector<int> order;
  for (int f = 0; f < 400 && order.size() < 3; ++f) {
    LightningChain();
    Reap();
    for (int k : {7, 8, 9})
      if (FindSprite(k) >= 0 && std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    EXPECT_FALSE(FindSprite(7) >= 0 && FindSprite(8) >= 0) << f;  // one at a time
  }
  EXPECT_EQ(order, (std::vector<int>{7, 8, 9}));
}

TEST_F(Level4HazardsTest, FireBallLives43FramesAndThrowsByBurst) {
  struct Case {
    int var11, burst, balls;
  };
  const Case cases[] = {{0, 3, 1}, {1, 2, 3}, {1, 0, 1}};
  for (const Case& c : cases) {
    V(kFireBurstFormationVar) = c.var11;
    S(kFireRow1TimerFirst) = S(kFireRow1CountFirst) = 0;
    Sprite(26, 700, 252);
    int balls = 0, life = 0, top = 1000, last_y = 0;
    bool was = false;
    for (int f = 0; f < 200; ++f) {
      S(kFireRow1TimerFirst) += 1;
      FireSpitter(26, 30, kFireRow1TimerFirst, kFireRow1CountFirst, 700, 238, 50, c.burst);
      const int e = FindSprite(30);
      if (e >= 0 && SpriteRemoval[e] == -1) {
        if (!was) ++balls;
        if (balls == 1) ++life, top = std::min(top, SpriteY[e]), last_y = SpriteY[e];
        was = true;
      } else {
        was = false;
      }
      Reap();
      if (S(kFireRow1TimerFirst) == 0) break;
    }
    EXPECT_EQ(balls, c.balls) << c.var11 << "/" << c.burst;
    EXPECT_EQ(life, 43);
    EXPECT_EQ(top, 238 - 38);
    EXPECT_EQ(last_y, 239);
    KillSprite(26);
    Reap();
  }
}

TEST_F(Level4HazardsTest, RowCreatesOneSourceAFrameInsideItsWindows) {
  View(1700, 100);  // inside the windows of sources 26 and 27 only
  FireSpitterRow(1);
  EXPECT_GE(FindSprite(26), 0);
  EXPECT_LT(FindSprite(27), 0);
  FireSpitterRow(1);
  EXPECT_GE(FindSprite(27), 0);
  FireSpitterRow(1);
  EXPECT_LT(FindSprite(28), 0);
  EXPECT_EQ(S(kFireRow1TimerFirst + 2), 3);  // the timer of an uncreated source still runs
  View(1547, 100);
  FireSpitterRowBands(1);
  Reap();
  EXPECT_LT(FindSprite(26), 0);
}

// With the view inside all four windows of a row, its fire sources are made
// at their places, one a frame, and stand still there while they glow and
// throw; each throws its first ball from its own place when its period is
// up.
TEST_F(Level4HazardsTest, FireSourcesStandStillAtTheirPlacesAndThrowFromThem) {
  struct Source {
    int key, x, y, ball, ball_x, ball_y, period;
  };
  struct Row {
    int row, view_x;
    Source sources[4];
  };
  const Row rows[] = {
      {1,
       1800,
       {{26, 1814, 252, 30, 1820, 238, 120},
        {27, 1854, 252, 31, 1860, 238, 90},
        {28, 1894, 252, 32, 1900, 238, 80},
        {29, 1934, 252, 33, 1940, 238, 50}}},
      {2,
       2680,
       {{26, 2690, 252, 30, 2696, 238, 120},
        {27, 2730, 236, 31, 2736, 222, 90},
        {28, 2770, 236, 32, 2776, 222, 80},
        {29, 2810, 236, 33, 2816, 222, 50}}},
      {3,
       4000,
       {{87, 4030, 252, 91, 4036, 238, 120},
        {88, 4070, 252, 92, 4076, 238, 90},
        {89, 4110, 252, 93, 4116, 238, 80},
        {90, 4150, 252, 94, 4156, 238, 50}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    ResetSpriteTable();
    View(r.view_x, 100);
    bool thrown[4] = {};
    for (int f = 1; f <= 125; ++f) {
      FireSpitterRow(r.row);
      Reap();
      for (int i = 0; i < 4; ++i) {
        const Source& s = r.sources[i];
        if (i < f) {
          ASSERT_TRUE(Alive(s.key)) << s.key << " in frame " << f;
          EXPECT_EQ(X(s.key), s.x) << s.key << " in frame " << f;
          EXPECT_EQ(Y(s.key), s.y) << s.key << " in frame " << f;
        } else {
          EXPECT_FALSE(Alive(s.key)) << s.key << " in frame " << f;
        }
        if (!thrown[i] && Alive(s.ball)) {
          thrown[i] = true;
          EXPECT_EQ(f, s.period) << s.ball;
          EXPECT_EQ(X(s.ball), s.ball_x) << s.ball;
          EXPECT_EQ(Y(s.ball), s.ball_y) << s.ball;
        }
      }
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(thrown[i]) << r.sources[i].ball;
  }
}

TEST_F(Level4HazardsTest, PostSevenIsDeadlyOnlyInItsWindow) {
  struct Case {
    int x, energy;
    bool lit;
  };
  const Case cases[] = {{2075, 5000, false}, {2076, 1000, true}, {2129, 1000, true}, {2130, 5000, false}};
  for (const Case& c : cases) {
    Energy = 5000;
    View(c.x, 175);  // the post at (2172, 246) meets the hero's box
    AddVehX = 2172 - c.x - 64;
    FlashPost7();
    Reap();
    EXPECT_EQ(FindSprite(7) >= 0, c.lit) << c.x;
    EXPECT_EQ(Energy, c.energy) << c.x;
    KillSprite(7);
    Reap();
  }
}

TEST_F(Level4HazardsTest, ClockedPostLitBelowItsLitLength) {
  int lit = 0;
  FlashPost(9, 700, 374, kTeleporterPostClockFirst, 130, 80);  // created, clock stays 0
  EXPECT_EQ(S(kTeleporterPostClockFirst), 0);
  for (int f = 0; f < 130; ++f) {
    FlashPost(9, 700, 374, kTeleporterPostClockFirst, 130, 80);
    Reap();
    lit += FindSprite(9) >= 0;
  }
  EXPECT_EQ(lit, 79);
}

}  // namespace
}  // namespace level4test
