// The lightning bolts, the bolt chain, the fire spitters and the flash posts
// of the part-1 forest.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "part1_fixture.h"

namespace level4test {
namespace {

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

// Free running (formation 0) the bolts 1037, 1038, 1040 and 1041 each show
// for their own n frames (80, 70, 65, 75) in a cycle of n + 129, the first
// time at n + 130 less the start clock the script gives them (130, 170, 160,
// 190), each at its own place on the steps; 1039 never comes. The band at
// the zone's west end puts them out.
TEST_F(Level4HazardsTest, FreeBoltsShowTheirOwnNFramesInACycleOfNPlus129) {
  V(kLightningFormationVar) = 0;
  struct Bolt {
    int key, n, start, x, y;
  } bolts[] = {
      {1037, 80, 130, 296, 230}, {1038, 70, 170, 328, 214}, {1040, 65, 160, 376, 182}, {1041, 75, 190, 400, 166}};
  constexpr int kFrames = 3 * 209 + 100;
  std::vector<std::vector<bool>> on(std::size(bolts));
  bool seen_1039 = false;
  for (int f = 0; f < kFrames; ++f) {
    ZonesFrame();
    for (std::size_t b = 0; b < std::size(bolts); ++b) {
      const Bolt& bolt = bolts[b];
      on[b].push_back(FirstAlive(bolt.key));
      if (on[b].back() && (f == 0 || !on[b][f - 1])) {
        EXPECT_EQ(X(bolt.key) * 1000 + Y(bolt.key), bolt.x * 1000 + bolt.y) << bolt.key;
      }
    }
    seen_1039 = seen_1039 || Has(1039);
  }
  EXPECT_FALSE(seen_1039);
  for (std::size_t b = 0; b < std::size(bolts); ++b) {
    const Bolt& bolt = bolts[b];
    SCOPED_TRACE(bolt.key);
    std::vector<int> lit;
    for (int f = 0; f < kFrames; ++f)
      if (on[b][f] && (f == 0 || !on[b][f - 1])) lit.push_back(f);
    ASSERT_GE(lit.size(), 3u);
    EXPECT_EQ(lit[0], bolt.n + 130 - bolt.start);
    EXPECT_EQ(lit[1] - lit[0], bolt.n + 129);
    EXPECT_EQ(lit[2] - lit[1], bolt.n + 129);
    EXPECT_EQ(std::count(on[b].begin() + lit[1], on[b].begin() + lit[2], true), bolt.n);
  }
  View(2, 100);  // the band
  ZonesFrame();
  for (const Bolt& bolt : bolts) EXPECT_FALSE(FirstAlive(bolt.key)) << bolt.key;
}

// Chained (formation 1) the five bolts run as one wave in the order
// 1037, 1038, 1039, 1040, 1041, each lit when the one before is half-way
// through its n frames (80, 70, 60, 65; 1041 shows 75), and the lead comes
// again the frame after the last has gone out; a gate left set keeps the
// lead dark.
TEST_F(Level4HazardsTest, ChainedBoltsRunAWaveAndTheGateHoldsTheLead) {
  V(kLightningFormationVar) = 1;
  const int keys[] = {1037, 1038, 1039, 1040, 1041};
  std::vector<int> first(5, -1), shown(5, 0);
  int again = -1;
  for (int f = 0; f < 400 && again < 0; ++f) {
    const bool lead_was = FirstAlive(1037);
    ZonesFrame();
    for (int b = 0; b < 5; ++b)
      if (FirstAlive(keys[b])) {
        if (first[b] < 0) first[b] = f;
        shown[b] += 1;
      }
    if (FirstAlive(1039)) {
      EXPECT_EQ(X(1039) * 1000 + Y(1039), 352 * 1000 + 198) << "its place on the steps";
    }
    if (f > 0 && !lead_was && FirstAlive(1037)) again = f;
  }
  EXPECT_EQ(first, (std::vector<int>{0, 39, 39 + 34, 39 + 34 + 29, 39 + 34 + 29 + 31}));
  EXPECT_EQ(again, first[4] + 75 + 1);
  EXPECT_EQ(shown, (std::vector<int>{80 + 1, 70, 60, 65, 75}));  // the lead's new start counted too
  // A gate left set keeps the lead dark.
  for (int k : keys) KillSprite(k);
  ReapAndClearBlockQueue();
  for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 0;
  S(kLightningGate) = 1;
  for (int f = 0; f < 20; ++f) ZonesFrame();
  EXPECT_FALSE(FirstAlive(1037));
  S(kLightningGate) = 0;
  ZonesFrame();
  EXPECT_TRUE(FirstAlive(1037));
}

TEST_F(Level4HazardsTest, BoltChainFreeCycleAndOffsets) {
  V(kLightningFormationVar) = 0;
  const auto l7 = LightFrames(LightningChain, 7, 500, ReapAndClearBlockQueue);
  S(kChainBoltClockFirst) = S(kChainBoltClockFirst + 1) = S(kChainBoltClockFirst + 2) = 0;
  for (int k = 7; k <= 12; ++k) KillSprite(k);
  ReapAndClearBlockQueue();
  const auto l8 = LightFrames(LightningChain, 8, 500, ReapAndClearBlockQueue);
  for (Slot s = kChainBoltClockFirst; s < kChainBoltClockFirst + kChainBoltClockCount; s = s + 1) S(s) = 0;
  for (int k = 7; k <= 12; ++k) KillSprite(k);
  ReapAndClearBlockQueue();
  const auto l9 = LightFrames(LightningChain, 9, 500, ReapAndClearBlockQueue);
  ASSERT_GE(l7.size(), 2u);
  EXPECT_EQ(l7[0], 0);
  EXPECT_EQ(l7[2] - l7[1], 210);
  EXPECT_EQ(l8[0], 37);
  EXPECT_EQ(l9[0], 42);
  int lit = 0;
  for (int f = 0; f < 210; ++f) {
    LightningChain();
    ReapAndClearBlockQueue();
    lit += FindSprite(10) >= 0;
  }
  EXPECT_EQ(lit, 80);
}

TEST_F(Level4HazardsTest, BoltChainModeRunsSevenEightNine) {
  V(kLightningFormationVar) = 1;
  std::vector<int> order;
  for (int f = 0; f < 400 && order.size() < 3; ++f) {
    LightningChain();
    ReapAndClearBlockQueue();
    for (int k : {7, 8, 9})
      if (FindSprite(k) >= 0 && std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    EXPECT_FALSE(FindSprite(7) >= 0 && FindSprite(8) >= 0) << f;  // one at a time
  }
  EXPECT_EQ(order, (std::vector<int>{7, 8, 9}));
}

TEST_F(Level4HazardsTest, FireBallLives43FramesAndThrowsByBurstWithTestArguments) {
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
      ReapAndClearBlockQueue();
      if (S(kFireRow1TimerFirst) == 0) break;
    }
    EXPECT_EQ(balls, c.balls) << c.var11 << "/" << c.burst;
    EXPECT_EQ(life, 43);
    EXPECT_EQ(top, 238 - 38);
    EXPECT_EQ(last_y, 239);
    KillSprite(26);
    ReapAndClearBlockQueue();
  }
}

// A ball's pictures over its life: rising in slot 32, at the top slot 33
// for 6 frames, then slot 34 for 4, falling in slot 34; the same wherever
// the ball stands in the sprite table (first, with no source before it, or
// after its source).
TEST_F(Level4HazardsTest, FireBallTurnsAtTheTopThroughSlots33And34WithTestArguments) {
  for (const bool source : {false, true}) {
    SCOPED_TRACE(source ? "after its source" : "first in the table");
    ResetSpriteTable();
    if (source) Sprite(26, 700, 252);
    S(kFireRow1TimerFirst) = S(kFireRow1CountFirst) = 0;
    std::vector<int> pictures;
    for (int t = 1; t <= 80; ++t) {
      S(kFireRow1TimerFirst) += 1;
      FireSpitter(26, 30, kFireRow1TimerFirst, kFireRow1CountFirst, 700, 238, 50, 0);
      const int e = FindSprite(30);
      if (t >= 69 && t <= 80)
        pictures.push_back(e < 0                              ? -1
                           : SpriteImage[e] == ImageSlots[33] ? 33
                           : SpriteImage[e] == ImageSlots[34] ? 34
                                                              : 0);
      ReapAndClearBlockQueue();
    }
    // made at 50: rising to 69, at the top 70..75, turning 76..79, falling from 80
    EXPECT_EQ(pictures, (std::vector<int>{0, 33, 33, 33, 33, 33, 33, 34, 34, 34, 34, 34}));
  }
}

TEST_F(Level4HazardsTest, RowCreatesOneSourceAFrameInsideItsWindows) {
  S(kWallCStage) = 3;  // wall C is down: row 1 may start
  View(1700, 100);     // inside the windows of sources 26 and 27 only
  ZonesFrame();
  EXPECT_GE(FindSprite(26), 0);
  EXPECT_LT(FindSprite(27), 0);
  ZonesFrame();
  EXPECT_GE(FindSprite(27), 0);
  ZonesFrame();
  EXPECT_LT(FindSprite(28), 0);
  EXPECT_EQ(S(kFireRow1TimerFirst + 2), 3);  // the timer of an uncreated source still runs
  View(1547, 100);
  ZonesFrame();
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
      ReapAndClearBlockQueue();
      for (int i = 0; i < 4; ++i) {
        const Source& s = r.sources[i];
        if (i < f) {
          ASSERT_TRUE(FirstAlive(s.key)) << s.key << " in frame " << f;
          EXPECT_EQ(X(s.key), s.x) << s.key << " in frame " << f;
          EXPECT_EQ(Y(s.key), s.y) << s.key << " in frame " << f;
        } else {
          EXPECT_FALSE(FirstAlive(s.key)) << s.key << " in frame " << f;
        }
        if (!thrown[i] && FirstAlive(s.ball)) {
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
    ReapAndClearBlockQueue();
    EXPECT_EQ(FindSprite(7) >= 0, c.lit) << c.x;
    EXPECT_EQ(Energy, c.energy) << c.x;
    KillSprite(7);
    ReapAndClearBlockQueue();
  }
}

TEST_F(Level4HazardsTest, ClockedPostLitBelowItsLitLengthWithTestArguments) {
  int lit = 0;
  FlashPost(9, 700, 374, kTeleporterPostClockFirst, 130, 80);  // created, clock stays 0
  EXPECT_EQ(S(kTeleporterPostClockFirst), 0);
  for (int f = 0; f < 130; ++f) {
    FlashPost(9, 700, 374, kTeleporterPostClockFirst, 130, 80);
    ReapAndClearBlockQueue();
    lit += FindSprite(9) >= 0;
  }
  EXPECT_EQ(lit, 79);
}

}  // namespace
}  // namespace level4test
