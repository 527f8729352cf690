// What the hero gains in level 4 and how long he may fall, one row per
// extra's rule and per fall zone.
//
// An extra's row is probed the way of levels_common/extra_gain.h: laid at
// the hero with his view on each edge of the place where the rule gives it,
// inside it and far out on its open sides, it is taken by the engine's
// pick-up (the level's take-extra hook of the part decides), and what he
// gained is read, with the mark the rule leaves. One step outside the edge
// he gains nothing, or what a later rule gives there.
//
// A fall zone's row lets the hero fall into a pit of the zone from its first
// frame, running the level's script that counts the fall and takes the life:
// the fall costs the life in the row's frame and not before. On each edge of
// the zone, where no pit counts, a fall that has lasted that many frames
// costs the life; one step outside it costs none.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/extra_gain.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

using levelstest::Box;
using levelstest::ExtraRow;
using levelstest::Gain;
using levelstest::kAnywhere;
using levelstest::Mark;
using levelstest::Side;

constexpr int O = levelstest::kOpen;

constexpr Gain kPoints{.score = 150};
constexpr Gain kLife{.score = 150, .lives = 1};
constexpr Gain kCapacity{.score = 150, .max_energy = 1500};
constexpr Gain kShots{.score = 150, .shots = 1, .range = 4};
constexpr Gain kRapidFire{.score = 150, .rapid = 1};
constexpr Gain kProtection{.energy = 150, .protection = 1300};
constexpr Gain kCarried{.score = 150, .carried = 1};
constexpr Gain kTimed{.score = 150, .carried = 1, .timer = 900};
constexpr Gain EnergyGain(int amount) { return {.score = 150, .energy = amount}; }

// A rule's row: its place, where the probes of the other axis stand, and
// the mark it leaves (kNoSlot: none).
ExtraRow R(const char* name, int part, int kind, Gain gain, Slot flag, int value, Box box, int at_x, int at_y,
           Gain outside = {}, Side outside_side = Side::kEvery) {
  ExtraRow row{name, part, kind, box, gain};
  row.at_x = at_x;
  row.at_y = at_y;
  row.outside = outside;
  row.outside_side = outside_side;
  if (flag != kNoSlot) row.mark = Mark{flag, value};
  return row;
}

// An extra given anywhere, tried at one place.
ExtraRow Anywhere(const char* name, int part, int kind, Gain gain, Slot flag, int value) {
  return R(name, part, kind, gain, flag, value, kAnywhere, 100, 100);
}

// Places that several rules share.
constexpr Box kCapacityAndShotsSpot{2001, 2399, O, O};
constexpr Box kGuardWave{1781, 2299, O, O};
constexpr Box kSlope{601, 999, O, O};
constexpr Box kStart{O, 399, O, O};
constexpr Box kSwitchRoom{1801, 2299, O, 339};
constexpr Box kUpperRoute{O, O, O, 249};
// Above Y 250 the upper route's rules of extras 43 and 26 come first.
constexpr Box kFlood{1301, 1449, 250, O};

const ExtraRow kExtraRows[] = {
    // ---- part 1: the forest ----
    Anywhere("Scroll", 1, 23, kPoints, kScrollReadSlot, 1),
    // Extra 43's places at Y 700, where no later rule of it gives anything.
    R("FirstSpotEnergy", 1, 43, EnergyGain(5000), kSpotTakenFirst, 1, {351, 649, O, O}, O, 700),
    R("SecondSpotEnergy", 1, 43, EnergyGain(5000), kSpotTakenFirst + 1, 1, {1251, 1499, O, O}, O, 700),
    R("RapidFireSpot", 1, 21, kRapidFire, kSpotTakenFirst + 2, 1, {1601, 1849, O, O}, O, 300),
    R("CapacitySpot", 1, 33, kCapacity, kSpotTakenFirst + 3, 1, kCapacityAndShotsSpot, O, 300),
    R("ShotsSpot", 1, 22, kShots, kSpotTakenFirst + 4, 1, kCapacityAndShotsSpot, O, 300),
    R("ArenaEnergy", 1, 43, EnergyGain(5000), kArenaSpotTaken, 1, {4751, 5199, O, O}, O, 700),
    Anywhere("Sphere", 1, 41, kCarried, kSphereTaken, 1),
    // One step out of the laser room it is the teleporter's energy.
    R("LaserRoomEnergy", 1, 43, EnergyGain(4000), kRoomExtraTaken, 1, {4401, O, O, 449}, 4500, 300, EnergyGain(2500)),
    // At X 2700 and 2000 either side no spot of extra 43 lies.
    R("TeleporterEnergy", 1, 43, EnergyGain(2500), kTeleporterEnergyTaken, 1, {O, O, O, 699}, 2700, O),
    R("LavaEnergy", 1, 43, EnergyGain(2500), kLavaEnergyTaken, 1, {O, O, 701, O}, 2700, O),

    // ---- part 2: the cave, every rule anywhere ----
    Anywhere("CaveKey16", 2, 16, kCarried, kCaveExtraTaken16, 1),
    Anywhere("CaveKey15", 2, 15, kCarried, kNoSlot, 0),
    Anywhere("CaveEnergy", 2, 43, EnergyGain(4000), kCaveEnergyTaken, 1),
    Anywhere("CaveLife26", 2, 26, kLife, kCaveExtraTaken26, 1),
    Anywhere("CaveLife27", 2, 27, kLife, kCaveExtraTaken27, 1),
    Anywhere("CaveLife44", 2, 44, kLife, kCaveExtraTaken44, 1),

    // ---- part 3: the west, the tower and the upper route ----
    R("GuardWaveCapacity", 3, 33, kCapacity, kGuardWaveExtra, 0, {1781, 2299, 371, O}, 2000, 400),
    R("GuardWaveEnergy", 3, 12, EnergyGain(7000), kGuardWaveExtra, 0, kGuardWave, O, 400),
    R("SlopeRapidFire", 3, 21, kRapidFire, kSlopeRapidTaken, 2, kSlope, O, 300),
    R("SlopeShots", 3, 22, kShots, kSlopeShotsTaken, 2, kSlope, O, 300),
    R("Protection", 3, 19, kProtection, kProtectionTaken, -1, {O, 599, O, O}, O, 300),
    R("BulletKey", 3, 16, kCarried, kBulletKeyState, -1, {1501, O, O, O}, O, 300),
    R("StartLife26", 3, 26, kLife, kStartExtraTakenFirst, 1, kStart, O, 300),
    R("StartLife27", 3, 27, kLife, kStartExtraTakenFirst + 1, 1, kStart, O, 300),
    R("StartEnergy", 3, 43, EnergyGain(7000), kStartExtraTakenFirst + 2, 1, kStart, O, 300),
    // The prison key and the ant's key meet between 1799 and 1800.
    R("PrisonKey", 3, 15, kCarried, kPrisonKeyState, -1, {1800, 2999, O, O}, O, 300, kCarried, Side::kLeft),
    R("AntKey", 3, 15, kCarried, kAntKeyOffered, -1, {1601, 1799, O, O}, O, 300, kCarried, Side::kRight),
    R("SwitchRoomEnergy", 3, 43, EnergyGain(5000), kSwitchRoomExtraTakenFirst, 1, kSwitchRoom, 2000, 300),
    R("SwitchRoomCapacity", 3, 33, kCapacity, kSwitchRoomExtraTakenFirst + 1, 1, kSwitchRoom, 2000, 300),
    R("SwitchRoomShots", 3, 22, kShots, kSwitchRoomExtraTakenFirst + 2, 1, kSwitchRoom, 2000, 300),
    R("RouteEnergy", 3, 43, EnergyGain(5000), kRouteExtraTakenFirst, 1, kUpperRoute, 3000, O),
    R("RouteCapacity", 3, 33, kCapacity, kRouteExtraTakenFirst + 1, 1, kUpperRoute, 3000, O),
    R("RouteShots", 3, 22, kShots, kRouteExtraTakenFirst + 2, 1, kUpperRoute, 3000, O),
    R("RouteLife", 3, 26, kLife, kRouteExtraTakenFirst + 3, 1, kUpperRoute, 3000, O),
    R("FloodEnergy", 3, 43, EnergyGain(5000), kFloodEnergyTaken, 1, kFlood, O, 300, EnergyGain(5000), Side::kTop),
    R("FloodLife", 3, 26, kLife, kFloodLifeTaken, 1, kFlood, O, 300, kLife, Side::kTop),
    Anywhere("TimedExtra", 3, 35, kTimed, kTimerExtraTaken, 1),
};

// ---- the fall zones ----

// What the step off a fall zone's edge moves.
enum Axis {
  kPlace,   // nothing: the edge is only a place
  kX,       // the view's x
  kY,       // the view's y
  kFrames,  // a fall's frames: the fall runs from its first frame at (x, y)
};

struct FallEdge {
  int x, y;  // the hero's view on the edge
  Axis axis = kPlace;
  int out = 0;  // the step along the axis that puts him just outside (0: none)
};

struct Fall {
  const char* name;
  int part;
  int frames;  // the frame of the fall that costs the life
  std::vector<FallEdge> edges;
};

const Fall kFalls[] = {
    // ---- the fall zones of part 1 (edges at heights where no pit counts) ----
    {"ShortFalls", 1, 25, {{1000, 200, kFrames, -1}, {260, 150, kX, -1}, {1900, 150, kX, 1}}},
    // The two long-fall zones meet between 3300 and 3301.
    {"LongFallsWest", 1, 37, {{2800, 250, kFrames, -1}, {2750, 200, kX, -1}, {3300, 200}}},
    {"LongFallsEast", 1, 37, {{3400, 250, kFrames, -1}, {3301, 200}, {5000, 200, kX, 1}}},

    // ---- the pit at the east end of part 3: the life goes at any x from y 660 ----
    {"TowerPit", 3, 25, {{3000, 720, kFrames, -1}, {2000, 660, kY, -1}}},
};

// The hero as the pick-up finds him: room under the energy cap for the
// largest gain (7000) and under the capacity's top (9000) for its 1500, and
// no protection running.
void RoomForTheGains() {
  Energy = 10;
  MaxEnergy = 7100;
  Score = 0;
  Lives = 3;
  ProtectionEnded = AngelAbsent = 1;
}

// The rows run on a fixture that has loaded their parts.
template <class Fixture>
class GainsFallsTest : public Fixture {
 protected:
  // Every row of the parts loaded, from the state kept after loading them.
  static void RunRows(bool part3) {
    const Kept kept = Keep();
    int rows = 0;
    for (const ExtraRow& row : kExtraRows) {
      if ((row.part == 3) != part3) continue;
      ++rows;
      levelstest::CheckRow(row, [&](int part, int x, int y) {
        Back(kept);
        Fixture::View(x, y);
        LEVELPART = part;
        RoomForTheGains();
      });
    }
    for (const Fall& fall : kFalls) {
      if ((fall.part == 3) != part3) continue;
      ++rows;
      for (const FallEdge& edge : fall.edges) {
        // Outside first: a fall that costs a life restarts the level.
        for (const bool inside : {false, true}) {
          if (!inside && edge.out == 0) continue;
          SCOPED_TRACE(testing::Message() << fall.name << " at " << edge.x << "," << edge.y
                                          << (inside ? " on the edge" : " just outside"));
          Back(kept);
          Probe(fall, edge, inside);
        }
      }
    }
    EXPECT_GT(rows, 0);
  }

 private:
  // One frame of the script that counts a fall into a pit and takes the life.
  static void FallFrame(int part) {
    if (part == 3) Level4Part3();
    else Level4Part2();
    ReapAndClearBlockQueue();
  }

  // The fall on one edge, or one step outside it.
  static void Probe(const Fall& fall, const FallEdge& edge, bool inside) {
    const int step = inside ? 0 : edge.out;
    Fixture::View(edge.x + (edge.axis == kX ? step : 0), edge.y + (edge.axis == kY ? step : 0));
    LEVELPART = fall.part;
    const bool runs = edge.axis == kFrames;
    const int frames = runs ? fall.frames + step : 1;
    S(kFallFramesSlot) = runs ? 0 : fall.frames;
    const int lives = Lives;
    int frame = 0;
    while (frame < frames && Lives == lives) {
      FallFrame(fall.part);
      ++frame;
    }
    EXPECT_EQ(Lives - lives, inside ? -1 : 0);
    if (inside) {
      EXPECT_EQ(frame, frames) << "the frame that cost the life";
    }
  }
};

// The level's parts 1 and 2, on the part-1 map as the level starts.
class Level4GainsFallsTest : public GainsFallsTest<Level4ObjectsFixture> {
 protected:
  void SetUp() override {
    GainsFallsTest::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    ReapAndClearBlockQueue();
  }
};

TEST_F(Level4GainsFallsTest, EachExtraGivesItsGainOnItsEdgesAndEachFallCostsTheLifeInItsFrame) { RunRows(false); }

// The level's part 3, on its own map.
class Level4TowerGainsFallsTest : public GainsFallsTest<Level4Part3Test> {};

TEST_F(Level4TowerGainsFallsTest, EachExtraGivesItsGainOnItsEdgesAndEachFallCostsTheLifeInItsFrame) { RunRows(true); }

}  // namespace
}  // namespace level4test
