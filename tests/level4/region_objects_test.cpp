// Skull pairs, small skulls, spiky balls and the dragonfly family's
// routines: on hand-made tables, and as the forest's zones and the captive's
// script run the east skull pair and the guarding wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level4test {
namespace {

using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

// A table of n bytes whose entry i is i, so that a hover index shows in the
// height.
std::uint8_t* Table(int n) {
  std::uint8_t* block = MegaAlloc(n);
  for (int i = 0; i < n; ++i) block[i] = static_cast<std::uint8_t>(i);
  return block;
}

class Level4ObjectsTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    // Sine tables: entry i is i, so a hover index shows in the height.
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = Table(80);
    View(1000, 100);  // hero box about x 1062..1075, y 172..207
  }
  static void Frame() { Reap(); }
};

// Level 4 loaded and the forest's zones run as its script runs them, with
// the hover tables made plain as above.
class Level4ForestZonesTest : public Level4ScriptFixture {
 protected:
  void SetUp() override {
    Level4ScriptFixture::SetUp();
    if (IsSkipped()) return;
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = Table(80);
  }
  static void Zones() {
    Level4Part1Zones();
    Reap();
  }
};

// The skull pair east of the teleporter room: made at x 3804 and 3814 (the
// right one 10 units on), 70 lines under its base 294 less the hover, beating
// 2 units a frame between 3804 and 3916; its sixth hit bursts it into four
// small skulls at the left skull, each on its own hover and way.
TEST_F(Level4ForestZonesTest, SkullPairStartsRightHoversAndBurstsIntoFour) {
  View(4100, 200);  // in its zone, the hero clear of it
  Zones();
  ASSERT_TRUE(Alive(1042));
  ASSERT_TRUE(Alive(1043));
  EXPECT_EQ(Xof(1042), 3806);  // made at its left end facing left, turned at once
  EXPECT_EQ(Xof(1043), 3816);
  EXPECT_EQ(Yof(1042), 364);  // hover 0
  EXPECT_EQ(Yof(1043), 364);
  Zones();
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
                80, Zones),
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
    Zones();
    const int x = Xof(1042);
    S(kEastSkullPairHits + 1) = c.h;
    S(kEastSkullPairHits) = 6;
    Zones();
    EXPECT_FALSE(Alive(1042) || Alive(1043));
    ASSERT_TRUE(Alive(229));  // its burst
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Alive(1044 + i)) << i;
      EXPECT_EQ(objecttest::PixelX(1044 + i), 2 * x + kSteps[i]) << i;
      EXPECT_EQ(Yof(1044 + i), 380 - c.hovers[i]) << i;
    }
    Zones();  // a burst pair never returns
    EXPECT_FALSE(Has(1042) || Has(1043));
  }
}

// Each small skull of the east pair bursts at its fourth counted hit (its
// burst 231..234 where it flew), one hit a frame, while the others fly on;
// last one first, so that each is hit while the ones before it still fly.
TEST_F(Level4ForestZonesTest, EachSmallSkullBurstsAtItsFourthHitWhileTheOthersFly) {
  View(4100, 200);
  Zones();
  S(kEastSkullPairHits) = 6;
  Zones();
  const Slot hits[4] = {kEastSmallSkull1Hits, kEastSmallSkull2Hits, kEastSmallSkull3Hits, kEastSmallSkull4Hits};
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(1044 + i);
    for (int hit = 1; hit <= 4; ++hit) {
      ASSERT_TRUE(Alive(1044 + i)) << hit;
      S(hits[i]) += 1;
      Zones();
    }
    EXPECT_FALSE(Alive(1044 + i));
    EXPECT_TRUE(Alive(231 + i));
    EXPECT_EQ(S(hits[i]), -1);
    for (int j = 0; j < i; ++j) EXPECT_TRUE(Alive(1044 + j)) << j;
  }
}

// The four small skulls beat between x 3804 and 3924: each turns on the
// frame it stands at an end or past it, and x moves in steps of 2 units, so
// it never gets beyond either end by more than one unit.
TEST_F(Level4ForestZonesTest, SmallSkullsBeatBetween3804And3924) {
  View(4100, 200);
  Zones();
  S(kEastSkullPairHits) = 6;
  Zones();
  int low[4] = {1 << 20, 1 << 20, 1 << 20, 1 << 20}, high[4] = {0, 0, 0, 0};
  for (int f = 0; f < 400; ++f) {
    Zones();
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Alive(1044 + i)) << i << " " << f;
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
TEST_F(Level4ObjectsTest, SmallSkullTakesFourHitsAndMovesBySpeed) {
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
    EXPECT_TRUE(Alive(40));
    S(small.hit_slot) = 4;
    SmallSkull(small);
    EXPECT_EQ(S(small.hit_slot), -1);
    EXPECT_FALSE(Alive(40));
  }
}

TEST_F(Level4ObjectsTest, SpikyBallCycleLastsWaitPlus71) {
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

TEST_F(Level4ObjectsTest, DragonflyEntersOffScreenAndBurstsPastEndX) {
  constexpr DragonflyFlightArgs kWest = {.body = 80,
                                         .tail = 81,
                                         .wings = 82,
                                         .ignored = 0,
                                         .base_y = 50,
                                         .dx = -3,
                                         .base_slot = kFreeSlots,
                                         .phase_slot = kFreeSlots + 1,
                                         .count_slot = kFreeSlots + 2,
                                         .state_slot = kFreeSlots + 3,
                                         .rotor_slot = kFreeSlots + 4,
                                         .end_x = 900};
  constexpr DragonflyFlightArgs kEast = {.body = 90,
                                         .tail = 91,
                                         .wings = 92,
                                         .ignored = 0,
                                         .base_y = 50,
                                         .dx = 3,
                                         .base_slot = kMoreFreeSlots,
                                         .phase_slot = kMoreFreeSlots + 1,
                                         .count_slot = kMoreFreeSlots + 2,
                                         .state_slot = kMoreFreeSlots + 3,
                                         .rotor_slot = kMoreFreeSlots + 4,
                                         .end_x = 9999};
  DragonflyFlight(kWest);
  EXPECT_EQ(X(80), 1160);
  EXPECT_EQ(X(81), 1176);
  EXPECT_EQ(Y(82), 46);
  EXPECT_EQ(S(kWest.count_slot), 1);
  DragonflyFlight(kEast);
  EXPECT_EQ(X(90), 910);
  EXPECT_EQ(SpriteHeight[FindSprite(91)], 5);
  EXPECT_EQ(Y(91), 82);
  DragonflyFlight(kWest);
  EXPECT_EQ(S(kWest.phase_slot), 1);
  EXPECT_EQ(Y(80), 51);  // base + SIN12[1]
  EXPECT_EQ(Y(81), 63);
  S(kWest.rotor_slot) = 20;
  SpriteX[FindSprite(80)] = 899;
  DragonflyFlight(kWest);
  EXPECT_EQ(S(kWest.state_slot), -1);
  EXPECT_FALSE(Alive(80));
  EXPECT_EQ(S(kWest.rotor_slot), 0);  // rotor 22 wraps
}

TEST_F(Level4ObjectsTest, BombsFallAtTheirFloorsAndPause) {
  constexpr Slot kCounterSlot = kFreeSlots;
  struct Case {
    int variant, floor_x, floor_y, pause;
  };
  const Case cases[] = {{0, 2000, 620, -10}, {1, 2000, 300, -50}, {2, 2000, 428, -50}, {2, 2100, 412, -50}};
  for (const Case& c : cases) {
    Frame();
    S(kCounterSlot) = 0;
    Sprite(80, c.floor_x - 4, 200);
    auto drop = [&] {
      if (c.variant == 0) DragonflyBombsA(80, 81, 82, 83, kCounterSlot, 300, 310, 320);
      if (c.variant == 1) DragonflyBombsB(80, 81, 82, 83, c.floor_y, kCounterSlot, 300, 310, 320);
      if (c.variant == 2) DragonflyBombsC(80, 81, 82, 83, 999, kCounterSlot, 300, 310, 320);
    };
    drop();
    ASSERT_TRUE(Alive(81));
    int lowest = 0;
    for (int i = 0; i < 400 && S(kCounterSlot) > 0; ++i) {
      if (FindSprite(81) >= 0) lowest = std::max(lowest, Y(81));
      Frame();
      drop();
    }
    EXPECT_EQ(S(kCounterSlot), c.pause);
    EXPECT_GT(lowest, c.floor_y - 3);
    EXPECT_LE(lowest, c.floor_y + 3);
    KillSprite(80);
  }
}

TEST_F(Level4ObjectsTest, FloorTables) {
  struct Case {
    int x, a, b;
  };
  const Case cases[] = {{1940, 732, 428}, {1941, 604, 428}, {1995, 620, 428}, {2019, 636, 428}, {2050, 636, 412},
                        {2051, 652, 412}, {2091, 668, 412}, {2115, 684, 412}, {2187, 700, 412}, {2242, 716, 412},
                        {2243, 732, 412}, {1907, 732, 412}, {1908, 732, 428}, {2027, 636, 428}, {2028, 636, 412}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloorHeightPart3A(c.x), c.a) << c.x;
    EXPECT_EQ(FloorHeightPart3B(c.x), c.b) << c.x;
  }
}

TEST_F(Level4ObjectsTest, ExtraHopsFallsAndBouncesToTheFloor) {
  constexpr Slot kFallSlot = kFreeSlots;
  ExtraImages[12] = rulestest::Image(16, 16, 60);
  PlaceExtra(ExtraImages[12], 12, 2000, 500);
  const int e = PlacedExtras[FindPlacedExtra(12)].sprite;
  S(kFallSlot) = 1;
  int top = 500, frames = 0;
  bool landed = false;
  while (S(kFallSlot) > 0 && frames < 300) {
    ExtraFallToFloor(12, kFallSlot, 604);
    top = std::min(top, SpriteY[e]);
    if (S(kFallSlot) == 1000) landed = true;
    ++frames;
  }
  EXPECT_EQ(top, 500 - 16 - 12 - 8 - 2);
  EXPECT_TRUE(landed);
  EXPECT_EQ(S(kFallSlot), -1);
  EXPECT_EQ(SpriteY[e], 604);
}

// The wave of four that guards the way down once the hero has four shots,
// as the captive's script runs it.
class Level4GuardWaveTest : public Level4Part3Test {
 protected:
  void SetUp() override {
    Level4Part3Test::SetUp();
    if (IsSkipped()) return;
    MaxShots = 4;
    for (int kind : {12, 33}) RemovePlacedExtra(kind);  // none of its extras lies elsewhere
    Reap();
    View(2030, 500);  // where the wave starts
  }
  static void Wave() {
    Level4Part3Captive();
    Reap();
  }
};

// All four shot down (each past its fifth hit), the wave leaves an extra:
// 12 the first time, then 33, then 12 again.
TEST_F(Level4GuardWaveTest, GroupOfFourLeavesTwelveThenThirtyThree) {
  for (int want : {12, 33, 12}) {
    SCOPED_TRACE(want);
    Wave();
    ASSERT_TRUE(Alive(1010));  // the first of the four out
    for (int i = 0; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 5;
    Wave();
    EXPECT_TRUE(Alive(1010));  // five hits are not enough
    for (int i = 0; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 6;
    Wave();
    EXPECT_FALSE(Alive(1010) || Alive(1011) || Alive(1012));
    EXPECT_EQ(PlacedExtraGone(want), 0);
    EXPECT_NE(PlacedExtraGone(want == 12 ? 33 : 12), 0);
    RemovePlacedExtra(want);
    Reap();
    S(kGuardWaveExtra) = 0;
    S(kGuardWaveLast) = 0;
  }
}

// One that flies past the wave's west end (x 1940) escapes: the wave ends
// with no extra.
TEST_F(Level4GuardWaveTest, GroupMemberThatEscapesLeavesNoExtra) {
  Wave();
  ASSERT_TRUE(Alive(1010));
  for (int i = 1; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 6;  // three shot down
  Wave();
  EXPECT_EQ(S(kGuardWaveHitsFirst + 1), -2);
  int last_x = 0;
  const int frames = RunUntil(
      [&] {
        if (Alive(1010)) last_x = Xof(1010);
        return S(kGuardWaveLast) != 0;
      },
      600, Wave);
  EXPECT_LT(frames, 600);
  EXPECT_GE(last_x, 1939) << "flew on past its end";
  EXPECT_LE(last_x, 1941) << "gone short of its end";
  EXPECT_NE(PlacedExtraGone(33), 0);
  EXPECT_NE(PlacedExtraGone(12), 0);
}

TEST_F(Level4ObjectsTest, GunnerFiresAtPhase40AndAgainFiveFramesLater) {
  auto gun = [] { DragonflyGunner(kGunner); };
  gun();  // created
  int first = -1, second = -1;
  for (int f = 1; f < 60 && second < 0; ++f) {
    gun();
    if (first < 0 && FindSprite(83) >= 0) first = f;
    if (second < 0 && FindSprite(84) >= 0) second = f;
  }
  EXPECT_EQ(first, 40);
  EXPECT_EQ(second - first, 4);
  EXPECT_EQ(X(84), 1298);
  EXPECT_EQ(SpriteHeight[FindSprite(84)], 6);
  S(kGunner.hit_slot) = 9;
  gun();
  EXPECT_EQ(S(kGunner.hit_slot), -1);
  EXPECT_FALSE(Alive(80));
}

// The gunner's zone (x 900..1100, lines 0..300): its three parts go with the
// view in an edge band (the 5 steps at each edge) and stay with the view
// between a band and the active area.
TEST_F(Level4ObjectsTest, GunnerGoesInItsEdgeBandsAndStaysJustInsideThem) {
  auto gun = [] {
    DragonflyGunner(kGunner);
    Reap();
  };
  const struct {
    int x, y;
    bool there;
  } steps[] = {{1096, 100, false}, {1095, 100, true}, {904, 100, false}, {905, 100, true},
               {1000, 296, false}, {1000, 295, true}, {1000, 4, false},  {1000, 5, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    View(1000, 100);
    gun();
    ASSERT_TRUE(Alive(80) && Alive(81) && Alive(82));
    View(s.x, s.y);
    gun();
    for (int key : {80, 81, 82}) EXPECT_EQ(Alive(key), s.there) << key;
  }
}

TEST_F(Level4ObjectsTest, MoveThreeSpritesOnlyWhenAllExist) {
  Sprite(80, 100, 100);
  Sprite(81, 200, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 100);
  Sprite(82, 300, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 104);
  EXPECT_EQ(X(82), 304);
  EXPECT_EQ(Y(81), 103);
}

}  // namespace
}  // namespace level4test
