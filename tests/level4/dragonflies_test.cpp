// The dragonflies on arguments of the tests' own: the flight and its burst,
// the bombs and their floors, and the hovering gunner with its bullets, its
// edge bands and its first bullet's phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "level4_fixture.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level4test {
namespace {

using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

// A gunner on any free ScriptSlots.
inline constexpr DragonflyGunnerArgs kGunner = {.left = 900,
                                                .top = 0,
                                                .right = 1100,
                                                .bottom = 300,
                                                .body = 80,
                                                .tail = 81,
                                                .wings = 82,
                                                .bullet1 = 83,
                                                .bullet2 = 84,
                                                .bullet_end_x = 900,
                                                .x = 1300,
                                                .base_y = 50,
                                                .hold_slot = kFreeSlots,
                                                .phase_slot = kFreeSlots + 1,
                                                .shot_slot = kFreeSlots + 2,
                                                .pattern_slot = kFreeSlots + 3,
                                                .rotor_slot = kFreeSlots + 4,
                                                .hit_slot = kFreeSlots + 5};

// Two flights run side by side on separate slot ranges: the west one moves by dx -3 and bursts at
// end_x 900, the east one moves by dx 3 and has an end_x of 9999, which it never nears here, so
// only the west one bursts.
TEST_F(Level4ObjectsTest, DragonflyEntersOffScreenAndBurstsPastEndXWithTestArguments) {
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
  // The first call makes the west one to the right of the view, with its tail 16 pixels right of
  // its body and its wings at base_y - 4, and sets its count slot to 1.
  EXPECT_EQ(X(80), 1160);
  EXPECT_EQ(X(81), 1176);
  EXPECT_EQ(Y(82), 46);
  EXPECT_EQ(S(kWest.count_slot), 1);
  DragonflyFlight(kEast);
  // The east one is made at 910 instead, with a 5-line tail whose top is at 82.
  EXPECT_EQ(X(90), 910);
  EXPECT_EQ(SpriteHeight[FindSprite(91)], 5);
  EXPECT_EQ(Y(91), 82);
  // A second call on the west one moves its phase to 1; the tail stays 12 lines below the body, so
  // 51 + 12 = 63.
  DragonflyFlight(kWest);
  EXPECT_EQ(S(kWest.phase_slot), 1);
  EXPECT_EQ(Y(80), 51);  // base + SIN12[1]
  EXPECT_EQ(Y(81), 63);
  // With the body at 899, one pixel short of end_x 900, the next call ends the flight: state -1,
  // body gone and the rotor slot back to 0 from 20.
  S(kWest.rotor_slot) = 20;
  SpriteX[FindSprite(80)] = 899;
  DragonflyFlight(kWest);
  EXPECT_EQ(S(kWest.state_slot), -1);
  EXPECT_FALSE(FirstAlive(80));
  EXPECT_EQ(S(kWest.rotor_slot), 0);  // rotor 22 wraps
}

TEST_F(Level4ObjectsTest, BombsFallAtTheirFloorsAndPauseWithTestArguments) {
  // The same counter slot is shared by every case and reset at the start of each.
  constexpr Slot kCounterSlot = kFreeSlots;
  struct Case {
    int variant, floor_x, floor_y, pause;
  };
  // Variant 1 takes its floor as an argument; variant 2 is given 999 and its floor follows x, 428
  // at 2000 and 412 at 2100, as FloorTables expects of FloorHeightPart3B there.
  const Case cases[] = {{0, 2000, 620, -10}, {1, 2000, 300, -50}, {2, 2000, 428, -50}, {2, 2100, 412, -50}};
  for (const Case& c : cases) {
    Frame();
    S(kCounterSlot) = 0;
    // The carrier body is put 4 pixels left of the floor point, well above every floor tested.
    Sprite(80, c.floor_x - 4, 200);
    auto drop = [&] {
      if (c.variant == 0) DragonflyBombsA(80, 81, 82, 83, kCounterSlot, 300, 310, 320);
      if (c.variant == 1) DragonflyBombsB(80, 81, 82, 83, c.floor_y, kCounterSlot, 300, 310, 320);
      if (c.variant == 2) DragonflyBombsC(80, 81, 82, 83, 999, kCounterSlot, 300, 310, 320);
    };
    drop();
    ASSERT_TRUE(FirstAlive(81));
    int lowest = 0;
    // The loop runs while the counter is positive, at most 400 frames, and keeps the lowest y the
    // bomb sprite reached.
    for (int i = 0; i < 400 && S(kCounterSlot) > 0; ++i) {
      if (FindSprite(81) >= 0) lowest = std::max(lowest, Y(81));
      Frame();
      drop();
    }
    // The counter ends at the pause value: -10 for variant 0, -50 for the others.
    EXPECT_EQ(S(kCounterSlot), c.pause);
    // The lowest point must lie from floor_y - 2 to floor_y + 3.
    EXPECT_GT(lowest, c.floor_y - 3);
    EXPECT_LE(lowest, c.floor_y + 3);
    // The carrier is killed so that the next case starts without it.
    KillSprite(80);
  }
}

TEST_F(Level4ObjectsTest, GunnerFiresAtPhase40AndAgainFiveFramesLaterWithTestArguments) {
  auto gun = [] { DragonflyGunner(kGunner); };
  gun();  // created
  int first = -1, second = -1;
  // f counts the calls after the creating one, so first is the call number and the loop stops once
  // bullet 84 appears.
  for (int f = 1; f < 60 && second < 0; ++f) {
    gun();
    if (first < 0 && FindSprite(83) >= 0) first = f;
    if (second < 0 && FindSprite(84) >= 0) second = f;
  }
  EXPECT_EQ(first, 40);
  // Bullet 84 appears four calls after bullet 83, 2 pixels left of the gunner's x of 1300, 6 lines
  // high.
  EXPECT_EQ(second - first, 4);
  EXPECT_EQ(X(84), 1298);
  EXPECT_EQ(SpriteHeight[FindSprite(84)], 6);
  // A hit count of 9 makes the next call set the slot to -1 and remove the body.
  S(kGunner.hit_slot) = 9;
  gun();
  EXPECT_EQ(S(kGunner.hit_slot), -1);
  EXPECT_FALSE(FirstAlive(80));
}

// The gunner's zone (x 900..1100, lines 0..300): its three parts go with the
// view in an edge band (the 5 steps at each edge) and stay with the view
// between a band and the active area.
TEST_F(Level4ObjectsTest, GunnerGoesInItsEdgeBandsAndStaysJustInsideThemWithTestArguments) {
  // Reaping after each call makes the removals a call asks for take effect before the next check.
  auto gun = [] {
    DragonflyGunner(kGunner);
    ReapAndClearBlockQueue();
  };
  const struct {
    int x, y;
    bool there;
  } steps[] = {{1096, 100, false}, {1095, 100, true}, {904, 100, false}, {905, 100, true},
               {1000, 296, false}, {1000, 295, true}, {1000, 4, false},  {1000, 5, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    // The parts are made afresh with the view at the zone's centre before each step.
    View(1000, 100);
    gun();
    ASSERT_TRUE(FirstAlive(80) && FirstAlive(81) && FirstAlive(82));
    View(s.x, s.y);
    gun();
    for (int key : {80, 81, 82}) EXPECT_EQ(FirstAlive(key), s.there) << key;
  }
}

using Level4GunnerPattern = Level4ObjectsTest;

TEST_F(Level4GunnerPattern, TheFirstBulletComesAtPhase40OrAt15AfterPattern1WithTestArguments) {
  std::uint8_t* flat = MegaAlloc(80);  // a level hover: the phase alone decides
  for (int i = 0; i < 80; ++i) flat[i] = 0;
  // The same zeroed buffer stands behind all four image slots.
  for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = flat;
  struct Case {
    int pattern, phase;
  } cases[] = {{0, 40}, {1, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The sprites and all six slots are cleared so each case's gunner is made anew with no state
    // from the case before.
    for (int key : {80, 81, 82, 83, 84}) KillSprite(key);
    ReapAndClearBlockQueue();
    for (Slot slot : {kGunner.hold_slot, kGunner.phase_slot, kGunner.shot_slot, kGunner.pattern_slot,
                      kGunner.rotor_slot, kGunner.hit_slot})
      S(slot) = 0;
    auto gun = [] { DragonflyGunner(kGunner); };
    gun();  // created
    // The pattern is set after the creating call, so it only affects the frames that follow.
    S(kGunner.pattern_slot) = c.pattern;
    int fired_at = -1;
    for (int f = 1; f < 80 && fired_at < 0; ++f) {
      gun();
      // The phase slot, not the frame count, is recorded when bullet 83 first appears: 40 for
      // pattern 0, 15 for pattern 1.
      if (FindSprite(83) >= 0) fired_at = S(kGunner.phase_slot);
    }
    EXPECT_EQ(fired_at, c.phase);
  }
}

}  // namespace
}  // namespace level4test
