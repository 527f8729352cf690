// What the hero gains in level 4 and how long he may fall, one row per
// extra's rule and per fall zone.
//
// An extra's row lays the extra at the hero with his view on each edge of
// the place where the rule gives it, lets the engine's pick-up take it (the
// level's take-extra hook of the part decides) and reads what he gained:
// energy, points, a life, capacity, shots, rapid fire, protection, the timed
// extra's counter, an extra carried; and the mark the rule leaves. One step
// outside the edge he gains nothing, or what a later rule gives there.
//
// A fall zone's row lets the hero fall into a pit of the zone from its first
// frame, running the level's script that counts the fall and takes the life:
// the fall costs the life in the row's frame and not before. On each edge of
// the zone, where no pit counts, a fall that has lasted that many frames
// costs the life; one step outside it costs none.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "objects_fixture.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

// What the hero gained: each field the difference after less before.
struct Gain {
  int energy = 0;
  int score = 0;
  int lives = 0;
  int capacity = 0;    // MaxEnergy
  int shots = 0;       // MaxShots
  int range = 0;       // ShotRange
  int rapid = 0;       // 1: the fire no longer waits for the cadence
  int protection = 0;  // ProtectionTimer
  int timer = 0;       // ExtraTimer
  int carried = 0;     // inventory slots
  bool operator==(const Gain&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Gain& g) {
  return os << "{energy " << g.energy << ", score " << g.score << ", lives " << g.lives << ", capacity " << g.capacity
            << ", shots " << g.shots << ", range " << g.range << ", rapid " << g.rapid << ", protection "
            << g.protection << ", timer " << g.timer << ", carried " << g.carried << "}";
}

constexpr Gain kNothing{};
constexpr Gain kPoints{.score = 150};
constexpr Gain kLife{.score = 150, .lives = 1};
constexpr Gain kCapacity{.score = 150, .capacity = 1500};
constexpr Gain kShots{.score = 150, .shots = 1, .range = 4};
constexpr Gain kRapidFire{.score = 150, .rapid = 1};
constexpr Gain kProtection{.energy = 150, .protection = 1300};
constexpr Gain kCarried{.score = 150, .carried = 1};
constexpr Gain kTimed{.score = 150, .timer = 900, .carried = 1};
constexpr Gain EnergyGain(int amount) { return {.energy = amount, .score = 150}; }
constexpr Gain kLifeLost{.lives = -1};  // a fall's: the rest is what the restart gives

constexpr int kFall = -1;  // the row's kind: a fall zone

// What the step off an edge moves.
enum Axis {
  kPlace,   // nothing: an extra given anywhere, the edge is only a place
  kX,       // the view's x
  kY,       // the view's y
  kFrames,  // a fall's frames: the fall runs from its first frame at (x, y)
};

struct Edge {
  int x, y;  // the hero's view on the edge
  Axis axis = kPlace;
  int out = 0;             // the step along the axis that puts him just outside (0: none)
  Gain beyond = kNothing;  // what he gains just outside (a later rule's gain)
};
using Edges = std::vector<Edge>;

struct Row {
  const char* name;
  int part;
  int kind;        // the extra taken, or kFall
  Gain gain;       // on every edge
  Slot flag;       // the mark the rule leaves (kNoSlot none) ...
  int value;       // ... and its value
  Edges edges;     // for an extra given anywhere, one place
  int frames = 0;  // a fall's: the frame of the fall that costs the life
};

// A fall zone's row: the frame of a fall that costs the life, and the edges.
Row Fall(const char* name, int part, int frames, Edges edges) {
  return {name, part, kFall, kLifeLost, kNoSlot, 0, std::move(edges), frames};
}

constexpr int kUnmarked = 77;  // a flag's value before the extra is taken

// Places that several rules share.
const Edges kAnywhere = {{100, 100}};
const Edges kCapacityAndShotsSpot = {{2001, 300, kX, -1}, {2399, 300, kX, 1}};
const Edges kLaserRoom = {{4401, 300, kX, -1, EnergyGain(2500)}, {4500, 449, kY, 1, EnergyGain(2500)}};
const Edges kGuardWave = {{1781, 400, kX, -1}, {2299, 400, kX, 1}};
const Edges kGuardWaveLow = {{1781, 400, kX, -1}, {2299, 400, kX, 1}, {2000, 371, kY, -1}};
const Edges kSlope = {{601, 300, kX, -1}, {999, 300, kX, 1}};
const Edges kStart = {{399, 300, kX, 1}};
const Edges kSwitchRoom = {{1801, 300, kX, -1}, {2299, 300, kX, 1}, {2000, 339, kY, 1}};
const Edges kUpperRoute = {{3000, 249, kY, 1}};
const Edges kFlood = {{1301, 300, kX, -1}, {1449, 300, kX, 1}};

const Row kRows[] = {
    // ---- part 1: the forest ----
    {"Scroll", 1, 23, kPoints, kScrollReadSlot, 1, kAnywhere},
    // Extra 43's places at Y 700, where no later rule of it gives anything.
    {"FirstSpotEnergy", 1, 43, EnergyGain(5000), kSpotTakenFirst, 1, {{351, 700, kX, -1}, {649, 700, kX, 1}}},
    {"SecondSpotEnergy", 1, 43, EnergyGain(5000), kSpotTakenFirst + 1, 1, {{1251, 700, kX, -1}, {1499, 700, kX, 1}}},
    {"RapidFireSpot", 1, 21, kRapidFire, kSpotTakenFirst + 2, 1, {{1601, 300, kX, -1}, {1849, 300, kX, 1}}},
    {"CapacitySpot", 1, 33, kCapacity, kSpotTakenFirst + 3, 1, kCapacityAndShotsSpot},
    {"ShotsSpot", 1, 22, kShots, kSpotTakenFirst + 4, 1, kCapacityAndShotsSpot},
    {"ArenaEnergy", 1, 43, EnergyGain(5000), kArenaSpotTaken, 1, {{4751, 700, kX, -1}, {5199, 700, kX, 1}}},
    {"Sphere", 1, 41, kCarried, kSphereTaken, 1, kAnywhere},
    {"LaserRoomEnergy", 1, 43, EnergyGain(4000), kRoomExtraTaken, 1, kLaserRoom},
    {"TeleporterEnergy", 1, 43, EnergyGain(2500), kTeleporterEnergyTaken, 1, {{3000, 699, kY, 1}}},
    {"LavaEnergy", 1, 43, EnergyGain(2500), kLavaEnergyTaken, 1, {{3000, 701, kY, -1}}},

    // ---- part 2: the cave, every rule anywhere ----
    {"CaveKey16", 2, 16, kCarried, kCaveExtraTaken16, 1, kAnywhere},
    {"CaveKey15", 2, 15, kCarried, kNoSlot, 0, kAnywhere},
    {"CaveEnergy", 2, 43, EnergyGain(4000), kCaveEnergyTaken, 1, kAnywhere},
    {"CaveLife26", 2, 26, kLife, kCaveExtraTaken26, 1, kAnywhere},
    {"CaveLife27", 2, 27, kLife, kCaveExtraTaken27, 1, kAnywhere},
    {"CaveLife44", 2, 44, kLife, kCaveExtraTaken44, 1, kAnywhere},

    // ---- part 3: the west, the tower and the upper route ----
    {"GuardWaveCapacity", 3, 33, kCapacity, kGuardWaveExtra, 0, kGuardWaveLow},
    {"GuardWaveEnergy", 3, 12, EnergyGain(7000), kGuardWaveExtra, 0, kGuardWave},
    {"SlopeRapidFire", 3, 21, kRapidFire, kSlopeRapidTaken, 2, kSlope},
    {"SlopeShots", 3, 22, kShots, kSlopeShotsTaken, 2, kSlope},
    {"Protection", 3, 19, kProtection, kProtectionTaken, -1, {{599, 300, kX, 1}}},
    {"BulletKey", 3, 16, kCarried, kBulletKeyState, -1, {{1501, 300, kX, -1}}},
    {"StartLife26", 3, 26, kLife, kStartExtraTakenFirst, 1, kStart},
    {"StartLife27", 3, 27, kLife, kStartExtraTakenFirst + 1, 1, kStart},
    {"StartEnergy", 3, 43, EnergyGain(7000), kStartExtraTakenFirst + 2, 1, kStart},
    // The prison key and the ant's key meet between 1799 and 1800.
    {"PrisonKey", 3, 15, kCarried, kPrisonKeyState, -1, {{1800, 300, kX, -1, kCarried}, {2999, 300, kX, 1}}},
    {"AntKey", 3, 15, kCarried, kAntKeyOffered, -1, {{1601, 300, kX, -1}, {1799, 300, kX, 1, kCarried}}},
    {"SwitchRoomEnergy", 3, 43, EnergyGain(5000), kSwitchRoomExtraTakenFirst, 1, kSwitchRoom},
    {"SwitchRoomCapacity", 3, 33, kCapacity, kSwitchRoomExtraTakenFirst + 1, 1, kSwitchRoom},
    {"SwitchRoomShots", 3, 22, kShots, kSwitchRoomExtraTakenFirst + 2, 1, kSwitchRoom},
    {"RouteEnergy", 3, 43, EnergyGain(5000), kRouteExtraTakenFirst, 1, kUpperRoute},
    {"RouteCapacity", 3, 33, kCapacity, kRouteExtraTakenFirst + 1, 1, kUpperRoute},
    {"RouteShots", 3, 22, kShots, kRouteExtraTakenFirst + 2, 1, kUpperRoute},
    {"RouteLife", 3, 26, kLife, kRouteExtraTakenFirst + 3, 1, kUpperRoute},
    {"FloodEnergy", 3, 43, EnergyGain(5000), kFloodEnergyTaken, 1, kFlood},
    {"FloodLife", 3, 26, kLife, kFloodLifeTaken, 1, kFlood},
    {"TimedExtra", 3, 35, kTimed, kTimerExtraTaken, 1, kAnywhere},

    // ---- the fall zones of part 1 (edges at heights where no pit counts) ----
    Fall("ShortFalls", 1, 25, {{1000, 200, kFrames, -1}, {260, 150, kX, -1}, {1900, 150, kX, 1}}),
    // The two long-fall zones meet between 3300 and 3301.
    Fall("LongFallsWest", 1, 37, {{2800, 250, kFrames, -1}, {2750, 200, kX, -1}, {3300, 200}}),
    Fall("LongFallsEast", 1, 37, {{3400, 250, kFrames, -1}, {3301, 200}, {5000, 200, kX, 1}}),

    // ---- the pit at the east end of part 3: the life goes at any x from y 660 ----
    Fall("TowerPit", 3, 25, {{3000, 720, kFrames, -1}, {2000, 660, kY, -1}}),
};

// What the gains are read from.
struct Hero {
  int energy, score, lives, capacity, shots, range, cadence, protection, timer, carried;
};

Hero Read() {
  return {Energy,           Score,           Lives,      MaxEnergy,     MaxShots, ShotRange,
          FireNeedsCadence, ProtectionTimer, ExtraTimer, InventoryCount};
}

Gain operator-(const Hero& after, const Hero& before) {
  return {after.energy - before.energy,     after.score - before.score,           after.lives - before.lives,
          after.capacity - before.capacity, after.shots - before.shots,           after.range - before.range,
          before.cadence - after.cadence,   after.protection - before.protection, after.timer - before.timer,
          after.carried - before.carried};
}

// The hero as the pick-up finds him: room under the energy cap for the
// largest gain (7000) and under the capacity's top (9000) for its 1500,
// nothing carried, no selection running.
void ReadyToTake() {
  Energy = 10;
  MaxEnergy = 7100;
  Score = 0;
  Lives = 3;
  MaxShots = 3;
  ShotRange = 10;
  FireNeedsCadence = 1;
  ProtectionEnded = AngelAbsent = 1;
  ProtectionTimer = 0;
  ExtraTimer = 0;
  InventoryCount = 0;
  PlacedExtraCount = 0;
  SelectedExtra = 255;
}

// The rows run on a fixture that has loaded their parts.
template <class Fixture>
class GainsFallsTest : public Fixture {
 protected:
  // Every row of the parts loaded, from the state kept after loading them.
  static void RunRows(bool part3) {
    const Kept kept = Keep();
    int rows = 0;
    for (const Row& row : kRows) {
      if ((row.part == 3) != part3) continue;
      ++rows;
      for (const Edge& edge : row.edges) {
        // Outside first: a row that costs a life restarts the level.
        for (const bool inside : {false, true}) {
          if (!inside && edge.out == 0) continue;
          SCOPED_TRACE(testing::Message()
                       << row.name << " at " << edge.x << "," << edge.y << (inside ? " on the edge" : " just outside"));
          Back(kept);
          Probe(row, edge, inside);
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
    Fixture::Reap();
  }

  // The row on one edge, or one step outside it.
  static void Probe(const Row& row, const Edge& edge, bool inside) {
    const int step = inside ? 0 : edge.out;
    Fixture::View(edge.x + (edge.axis == kX ? step : 0), edge.y + (edge.axis == kY ? step : 0));
    LEVELPART = row.part;
    if (row.kind == kFall) {
      const bool runs = edge.axis == kFrames;
      const int frames = runs ? row.frames + step : 1;
      S(kFallFramesSlot) = runs ? 0 : row.frames;
      const int lives = Lives;
      int frame = 0;
      while (frame < frames && Lives == lives) {
        FallFrame(row.part);
        ++frame;
      }
      EXPECT_EQ(Lives - lives, inside ? row.gain.lives : 0);
      if (inside) {
        EXPECT_EQ(frame, frames) << "the frame that cost the life";
      }
      return;
    }
    ReadyToTake();
    if (row.flag != kNoSlot) S(row.flag) = kUnmarked;
    PlaceExtra(rulestest::Image(16, 16, 50), row.kind, EdgeXAbsPos + 68, EdgeYAbsPos + 95);
    ASSERT_NE(FindExtraAtHero(), 255) << "the extra lies at the hero";
    const Hero before = Read();
    UpdateExtras();
    EXPECT_EQ(Read() - before, inside ? row.gain : edge.beyond);
    if (row.flag != kNoSlot) {
      EXPECT_EQ(S(row.flag), inside ? row.value : kUnmarked);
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
    Reap();
  }
};

TEST_F(Level4GainsFallsTest, EachExtraGivesItsGainOnItsEdgesAndEachFallCostsTheLifeInItsFrame) { RunRows(false); }

// The level's part 3, on its own map.
class Level4TowerGainsFallsTest : public GainsFallsTest<Level4Part3Test> {};

TEST_F(Level4TowerGainsFallsTest, EachExtraGivesItsGainOnItsEdgesAndEachFallCostsTheLifeInItsFrame) { RunRows(true); }

}  // namespace
}  // namespace level4test
