// Skull pairs, small skulls, spiky balls and scissors, and the dragonfly
// family's routines, on hand-made tables.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "objects_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level4test {
namespace {

class Level4ObjectsTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    // Sine tables: entry i is i, so a hover index shows in the height.
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = Table(80);
    View(1000, 100);  // hero box about x 1062..1075, y 172..207
  }
  static std::uint8_t* Table(int n) {
    std::uint8_t* block = MegaAlloc(n);
    for (int i = 0; i < n; ++i) block[i] = static_cast<std::uint8_t>(i);
    return block;
  }
  static void Frame() { Reap(); }
};

// The routines keep their state in the slots they are given; any free
// ScriptSlots do here.
// SkullPair over the zone 900..1100 x 0..300, skulls beating between 700 and 760 at base y 0.
constexpr SkullPairArgs kPair = {
    .x1 = 900,
    .y1 = 0,
    .x2 = 1100,
    .y2 = 300,
    .left_key = 30,
    .right_key = 31,
    .hit_slot = kFreeSlots,
    .hover_slot = kFreeSlots + 1,
    .direction_slot = kFreeSlots + 2,
    .flash_slot = kFreeSlots + 3,
    .left_x = 700,
    .base_y = 0,
    .right_x = 760,
    .burst_key = 32,
    .small_keys = {40, 41, 42, 43},
    .small_slots = {kMoreFreeSlots, kMoreFreeSlots + 1, kMoreFreeSlots + 2, kMoreFreeSlots + 3, kMoreFreeSlots + 4,
                    kMoreFreeSlots + 5, kMoreFreeSlots + 6, kMoreFreeSlots + 7}};
void Skulls() { SkullPair(kPair); }

TEST_F(Level4ObjectsTest, SkullPairStartsRightHoversAndBurstsIntoFour) {
  Skulls();
  ASSERT_TRUE(Alive(30));
  ASSERT_TRUE(Alive(31));
  EXPECT_EQ(S(kPair.direction_slot), 0);  // created facing left, turned at once
  EXPECT_EQ(X(30), 702);
  EXPECT_EQ(X(31), 712);
  EXPECT_EQ(Y(30), 70);  // SIN70[0]
  EXPECT_EQ(S(kPair.hover_slot), 1);
  for (int i = 0; i < 40; ++i) Skulls();
  EXPECT_EQ(S(kPair.direction_slot), 1);  // turned at right x
  EXPECT_EQ(Energy, 20000);

  struct Case {
    int h, hovers[4];
  };
  const Case cases[] = {{29, {29, 49, 39, 40}}, {30, {30, 30, 40, 40}}, {0, {0, 20, 10, 30}}, {45, {45, 30, 10, 40}}};
  for (const Case& c : cases) {
    S(kPair.hover_slot) = c.h;
    S(kPair.hit_slot) = 6;
    Skulls();
    EXPECT_EQ(S(kPair.hit_slot), -1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(S(kPair.small_slots[2 * i]), c.hovers[i]) << c.h << " skull " << i;
      EXPECT_EQ(S(kPair.small_slots[2 * i + 1]), i % 2);
      EXPECT_TRUE(Alive(40 + i));
    }
    EXPECT_FALSE(Alive(30));
    Frame();
    Skulls();  // a burst pair never returns
    EXPECT_LT(FindSprite(30), 0);
    S(kPair.hit_slot) = 0;
    Skulls();
  }
}

TEST_F(Level4ObjectsTest, SkullPairAtStartsAtItsXAndHoversOnItsOwnSlot) {
  constexpr Slot kOwnHover = kMoreFreeSlots + 9;
  S(kOwnHover) = 49;
  SkullPairAt(kPair, 760, kOwnHover);
  EXPECT_EQ(S(kPair.direction_slot), 1);  // created at right x: moves left
  EXPECT_EQ(X(30), 758);
  EXPECT_EQ(S(kOwnHover), 0);  // advanced first, wrapped
  EXPECT_EQ(Y(30), 70);
  EXPECT_EQ(S(kPair.hover_slot), 0);
  View(902, 100);  // band: the own hover slot stays
  SkullPairAt(kPair, 760, kOwnHover);
  EXPECT_EQ(S(kOwnHover), 0);
  EXPECT_EQ(S(kPair.direction_slot), 0);
  EXPECT_FALSE(Alive(30));
}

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

constexpr ScissorPairArgs kScissors = {.x1 = 900,
                                       .y1 = 0,
                                       .x2 = 1100,
                                       .y2 = 300,
                                       .key_a = 70,
                                       .key_b = 71,
                                       .start_x = 1300,
                                       .y = 150,
                                       .stop_x = 1080,
                                       .trigger_x = 1010,
                                       .state_a = kFreeSlots,
                                       .hit_a = kFreeSlots + 1,
                                       .flash_a = kFreeSlots + 2,
                                       .state_b = kFreeSlots + 3,
                                       .hit_b = kFreeSlots + 4,
                                       .flash_b = kFreeSlots + 5,
                                       .moving_a = kFreeSlots + 6,
                                       .moving_b = kFreeSlots + 7,
                                       .burst_key_a = 72,
                                       .burst_key_b = 73};

TEST_F(Level4ObjectsTest, ScissorsAdvanceABeforeBAndLatchMoving) {
  auto pair = [] { ScissorPair(kScissors); };
  MaxShots = 5;
  pair();
  EXPECT_EQ(X(70), 1300);
  EXPECT_EQ(X(71), 1340);
  EXPECT_EQ(S(kScissors.moving_a), 0);  // view not past the trigger yet
  View(1020, 100);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(70), 1300);
  EXPECT_EQ(S(kScissors.moving_a), 1);
  EXPECT_EQ(X(71), 1340);  // B waits
  View(1000, 100);         // stepped back west of the trigger: A keeps coming
  const int x = X(70);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(70), x);
  S(kScissors.hit_a) = 6;
  pair();
  EXPECT_EQ(S(kScissors.state_a), 1);
  EXPECT_EQ(S(kScissors.hit_a), -1);
  Frame();
  View(1020, 100);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(71), 1340);  // now B acts
  EXPECT_EQ(S(kScissors.moving_b), 1);
}

TEST_F(Level4ObjectsTest, ScissorsAtTheHeroCost5000AndSnapping15) {
  struct Case {
    int sx, cost;
  };
  const Case cases[] = {{1042, 5000}, {1043, 5015}, {1057, 5015}, {1058, 15}, {1076, 15}, {1077, 0}};
  MaxEnergy = 20000;
  for (const Case& c : cases) {
    Reap();
    View(1000, 100);
    Energy = 20000;
    ScissorPairArgs at = kScissors;
    at.start_x = c.sx;
    at.stop_x = 2000;
    at.trigger_x = 5000;
    ScissorPair(at);
    EXPECT_EQ(20000 - Energy, c.cost) << c.sx;
    View(902, 100);
    ScissorPair(at);
  }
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

constexpr DragonflyDropsExtraArgs kGroup = {.left = 900,
                                            .top = 0,
                                            .right = 1100,
                                            .bottom = 300,
                                            .body1 = 80,
                                            .tail1 = 81,
                                            .wings1 = 82,
                                            .body2 = 83,
                                            .tail2 = 84,
                                            .wings2 = 85,
                                            .body3 = 86,
                                            .tail3 = 87,
                                            .wings3 = 88,
                                            .body4 = 89,
                                            .tail4 = 90,
                                            .wings4 = 91,
                                            .ignored = 0,
                                            .base_y = 50,
                                            .drift = 0,
                                            .drift_left_x = 0,
                                            .drift_right_x = 0,
                                            .stagger = 0,
                                            .dx = -3,
                                            .end_x = 0,
                                            .hit_limit = 3,
                                            .hit1 = kFreeSlots,
                                            .hit2 = kFreeSlots + 1,
                                            .hit3 = kFreeSlots + 2,
                                            .hit4 = kFreeSlots + 3,
                                            .phase1 = kFreeSlots + 4,
                                            .phase2 = kFreeSlots + 5,
                                            .phase3 = kFreeSlots + 6,
                                            .phase4 = kFreeSlots + 7,
                                            .base1 = kFreeSlots + 8,
                                            .base2 = kFreeSlots + 9,
                                            .base3 = kMoreFreeSlots,
                                            .base4 = kMoreFreeSlots + 1,
                                            .stagger_slot = kMoreFreeSlots + 2,
                                            .run_slot = kMoreFreeSlots + 3,
                                            .rotor_slot = kMoreFreeSlots + 4,
                                            .extra_slot = kMoreFreeSlots + 5,
                                            .kind_slot = kMoreFreeSlots + 6,
                                            .wave_slot = kMoreFreeSlots + 7};

TEST_F(Level4ObjectsTest, GroupOfFourLeavesTwelveThenThirtyThree) {
  ExtraImages[12] = rulestest::Image(16, 16, 60);
  ExtraImages[33] = rulestest::Image(16, 16, 61);
  auto group = [] { DragonflyDropsExtra(kGroup); };
  for (int want : {12, 33, 12}) {
    S(kGroup.run_slot) = 1;
    group();
    for (Slot h : {kGroup.hit1, kGroup.hit2, kGroup.hit3, kGroup.hit4}) S(h) = 4;
    group();
    EXPECT_EQ(S(kGroup.extra_slot), 1);
    EXPECT_EQ(PlacedExtraGone(want), 0) << want;
    EXPECT_EQ(S(kGroup.run_slot), 0);  // wave over
    RemovePlacedExtra(want);
    Frame();
    S(kGroup.extra_slot) = 0;
    S(kGroup.wave_slot) = 0;
  }
}

TEST_F(Level4ObjectsTest, GroupMemberThatEscapesLeavesNoExtra) {
  ExtraImages[33] = rulestest::Image(16, 16, 61);
  DragonflyDropsExtraArgs escaping = kGroup;
  escaping.end_x = 1150;
  auto group = [&] { DragonflyDropsExtra(escaping); };
  S(kGroup.run_slot) = 1;
  group();
  for (Slot h : {kGroup.hit2, kGroup.hit3, kGroup.hit4}) S(h) = 4;  // three shot down
  group();
  EXPECT_EQ(S(kGroup.hit2), -2);
  for (int i = 0; i < 20 && S(kGroup.wave_slot) == 0; ++i) group();  // the first flies past end x 1150
  EXPECT_EQ(S(kGroup.wave_slot), 1);
  EXPECT_EQ(S(kGroup.extra_slot), 0);
  EXPECT_NE(PlacedExtraGone(33), 0);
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
