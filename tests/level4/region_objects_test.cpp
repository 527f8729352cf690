// The skull pairs and their small skulls as the forest's zones run them, the
// small skull and the spiky ball on arguments of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part1_fixture.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level4test {
namespace {

using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

// The forest's zones as its script runs them, with the hover tables made
// plain as above.
void CountingHovers() {
  for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = CountingTable(80);
}

// The skull pair east of the teleporter room: made at x 3804 and 3814 (the
// right one 10 units on), 70 lines under its base 294 less the hover, beating
// 2 units a frame between 3804 and 3916; its sixth hit bursts it into four
// small skulls at the left skull, each on its own hover and way.
TEST_F(Level4ForestZonesTest, SkullPairStartsRightHoversAndBurstsIntoFour) {
  CountingHovers();
  View(4100, 200);  // in its zone, the hero clear of it
  ZonesFrame();
  ASSERT_TRUE(FirstAlive(1042));
  ASSERT_TRUE(FirstAlive(1043));
  EXPECT_EQ(Xof(1042), 3806);  // made at its left end facing left, turned at once
  EXPECT_EQ(Xof(1043), 3816);
  EXPECT_EQ(Yof(1042), 364);  // hover 0
  EXPECT_EQ(Yof(1043), 364);
  ZonesFrame();
  EXPECT_EQ(Yof(1042), 363);  // hover 1
  EXPECT_EQ(Xof(1042), 3808);
  // Turned at its right end: from 3916 it comes back.
  int last = Xof(1042);
  EXPECT_EQ(RunUntil(
                [&] {
                  const bool back = Xof(1042) < last;
                  last = Xof(1042);
                  return back;
                },
                80, ZonesFrame),
            55);
  EXPECT_EQ(Xof(1042), 3914);
  EXPECT_EQ(Xof(1043), 3924);
  EXPECT_EQ(Energy, 20000);

  // The small skulls' hovers from the pair's (h) over their base 310, and
  // their ways: right, left, right, left; the first two 4 pixels a frame, the
  // others 2.
  struct Case {
    int h, hovers[4];
  };
  const Case cases[] = {{29, {29, 49, 39, 40}}, {30, {30, 30, 40, 40}}, {0, {0, 20, 10, 30}}, {45, {45, 30, 10, 40}}};
  constexpr int kSteps[4] = {4, -4, 2, -2};
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Back(kept);
    View(4100, 200);
    ZonesFrame();
    const int x = Xof(1042);
    S(kEastSkullPairHits + 1) = c.h;
    S(kEastSkullPairHits) = 6;
    ZonesFrame();
    EXPECT_FALSE(FirstAlive(1042) || FirstAlive(1043));
    ASSERT_TRUE(FirstAlive(229));  // its burst
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(FirstAlive(1044 + i)) << i;
      EXPECT_EQ(objecttest::PixelX(1044 + i), 2 * x + kSteps[i]) << i;
      EXPECT_EQ(Yof(1044 + i), 380 - c.hovers[i]) << i;
    }
    ZonesFrame();  // a burst pair never returns
    EXPECT_FALSE(Has(1042) || Has(1043));
  }
}

// Shot through the forest's shot hook, the skull pair counts every hit that
// lands on either skull (25 points each) and bursts at the sixth.
TEST_F(Level4ForestZonesTest, SkullPairBurstsAtItsSixthShot) {
  View(4100, 200);
  ZonesFrame();
  Score = 0;
  EXPECT_EQ(ShotsToBurst(Level4ShotHitSprite, 1042, ZonesFrame, 10), 6);
  EXPECT_FALSE(FirstAlive(1043));
  EXPECT_TRUE(FirstAlive(229));  // its burst
  EXPECT_EQ(Score, 6 * 25);
}

// Each small skull of the east pair bursts at its fourth counted hit (its
// burst 231..234 where it flew), one hit a frame, while the others fly on;
// last one first, so that each is hit while the ones before it still fly.
TEST_F(Level4ForestZonesTest, EachSmallSkullBurstsAtItsFourthHitWhileTheOthersFly) {
  CountingHovers();
  View(4100, 200);
  ZonesFrame();
  S(kEastSkullPairHits) = 6;
  ZonesFrame();
  const Slot hits[4] = {kEastSmallSkull1Hits, kEastSmallSkull2Hits, kEastSmallSkull3Hits, kEastSmallSkull4Hits};
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(1044 + i);
    for (int hit = 1; hit <= 4; ++hit) {
      ASSERT_TRUE(FirstAlive(1044 + i)) << hit;
      S(hits[i]) += 1;
      ZonesFrame();
    }
    EXPECT_FALSE(FirstAlive(1044 + i));
    EXPECT_TRUE(FirstAlive(231 + i));
    EXPECT_EQ(S(hits[i]), -1);
    for (int j = 0; j < i; ++j) EXPECT_TRUE(FirstAlive(1044 + j)) << j;
  }
}

// The four small skulls beat between x 3804 and 3924: each turns on the
// frame it stands at an end or past it, and x moves in steps of 2 units, so
// it never gets beyond either end by more than one unit.
TEST_F(Level4ForestZonesTest, SmallSkullsBeatBetween3804And3924) {
  CountingHovers();
  View(4100, 200);
  ZonesFrame();
  S(kEastSkullPairHits) = 6;
  ZonesFrame();
  int low[4] = {1 << 20, 1 << 20, 1 << 20, 1 << 20}, high[4] = {0, 0, 0, 0};
  for (int f = 0; f < 400; ++f) {
    ZonesFrame();
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(FirstAlive(1044 + i)) << i << " " << f;
      low[i] = std::min(low[i], Xof(1044 + i));
      high[i] = std::max(high[i], Xof(1044 + i));
    }
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(1044 + i);
    EXPECT_GE(low[i], 3803);
    EXPECT_LE(low[i], 3804);
    EXPECT_GE(high[i], 3924);
    EXPECT_LE(high[i], 3925);
  }
}

// The routines keep their state in the slots they are given; any free
// ScriptSlots do here.
TEST_F(Level4ObjectsTest, SmallSkullTakesFourHitsAndMovesBySpeedWithTestArguments) {
  for (int speed : {1, 2}) {
    const SmallSkullArgs small = {.x1 = 900,
                                  .y1 = 0,
                                  .x2 = 1100,
                                  .y2 = 300,
                                  .key = 40,
                                  .hit_slot = kFreeSlots,
                                  .hover_slot = kFreeSlots + 1,
                                  .direction_slot = kFreeSlots + 2,
                                  .flash_slot = kFreeSlots + 3,
                                  .left_x = 700,
                                  .base_y = 0,
                                  .right_x = 760,
                                  .burst_key = 32,
                                  .speed = speed};
    S(small.hit_slot) = 0;
    Frame();
    SmallSkull(small);
    SmallSkull(small);
    EXPECT_EQ(X(40), 700 + 2 * speed);  // 2 x speed pixels a frame
    S(small.hit_slot) = 3;
    SmallSkull(small);
    EXPECT_TRUE(FirstAlive(40));
    S(small.hit_slot) = 4;
    SmallSkull(small);
    EXPECT_EQ(S(small.hit_slot), -1);
    EXPECT_FALSE(FirstAlive(40));
  }
}

TEST_F(Level4ObjectsTest, SpikyBallCycleLastsWaitPlus71WithTestArguments) {
  const int w = 10;
  constexpr Slot kCounterSlot = kFreeSlots;
  SpikyBall(900, 0, 1100, 300, 60, 700, 200, kCounterSlot, w);
  const int y0 = Y(60);
  int top = y0, frames = 1;
  while (S(kCounterSlot) != 0 && frames < 500) {
    SpikyBall(900, 0, 1100, 300, 60, 700, 200, kCounterSlot, w);
    top = std::min(top, Y(60));
    ++frames;
  }
  EXPECT_EQ(frames, w + 71);
  EXPECT_EQ(top, y0 - 68);
  EXPECT_EQ(Y(60), y0);
}

}  // namespace
}  // namespace level4test
