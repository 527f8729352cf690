// The zones of the forest as its script runs them: where each zone's object
// lives (the view one step inside and one step outside each edge, the
// object looked at after a few frames: made, or moving, hurting, blinking,
// inside and not outside), the bolts' zone, the star lift, and the run to
// the arena past the beetles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "zone_probe.h"
#include "zone_walk.h"

namespace level4test {
namespace {

using objecttest::RunUntil;
using objecttest::Yof;

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// `frames` frames of the zones with the view at (x, y).
void RunAt(int x, int y, int frames) {
  for (int f = 0; f < frames; ++f) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    ZonesFrame();
  }
}

bool AnyAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (Alive(k)) return true;
  return false;
}

// Where the keys are, to see whether they moved.
std::vector<int> Places(std::initializer_list<int> keys) {
  std::vector<int> out;
  for (int k : keys) out.push_back(Alive(k) ? Xof(k) * 1000 + Yof(k) : -1);
  return out;
}

// One view on a zone's edge and whether the zone's object is seen there.
struct Step {
  int x, y;
  bool seen;
};

struct ZoneEdges {
  const char* zone;
  void (*prepare)();  // from the level's start: what the zone needs
  int frames;         // frames at the edge's view
  bool (*seen)();     // the zone's object made / at work
  std::vector<Step> steps;
};

void Nothing() {}

// Objects made at a home view before the edge is visited.
void RockThree() { RunAt(999, 150, 2); }
void ChainBolts() { RunAt(1000, 150, 2); }
void PumpkinDead() { S(kPumpkinDead) = 1; }
void WallDown() { S(kWallCStage) = 3; }
void WallDownAndSources() {
  WallDown();
  RunAt(1800, 150, 6);
}
void RowTwoSources() { RunAt(2700, 150, 6); }
void RowThreeSources() { RunAt(4000, 150, 6); }
void Bobbers() { RunAt(3250, 150, 4); }
void Beetles() { RunAt(4600, 150, 4); }
void KeyCarried() { StoreExtra(16); }
void PitLifts() { RunAt(2900, 150, 2); }
void TeleporterRoomLit() { RunAt(3600, 300, 2); }
void LavaRoomLit() { RunAt(4200, 500, 2); }
void LavaSwitchPressed() {
  S(kLavaSwitchPressed) = 1;
  RunAt(3800, 500, 2);
}
void HintBlockPlain() { ReplaceBlock(434, 17, 1, 144); }
void MineRowB() { RunAt(3000, 150, 2); }
void Mushroom() { RunAt(2500, 150, 2); }
void ScrollNotLying() { PlacedExtraCount = 0; }

// Bobbers 137..139 bob: where they are changes over the edge's frames.
std::vector<int> bobbers_before;
void BobbersAndWhereTheyAre() {
  Bobbers();
  bobbers_before = Places({137, 138, 139});
}
bool BobbersMoved() { return Places({137, 138, 139}) != bobbers_before; }

std::vector<int> runner_before;
void RunnerBAndWhereItIs() {
  RunAt(1100, 150, 3);
  runner_before = Places({13});
}

std::vector<int> stars_before;
void StarsAndWhereTheyAre() {
  RunAt(1900, 150, 3);
  stars_before = Places({34, 37});
}

std::vector<int> beetles_before;
void BeetlesAndWhereTheyAre() {
  Beetles();
  beetles_before = Places({95, 96, 97});
}

const ZoneEdges kZones[] = {
    {"rock 3 west of 1000", Nothing, 3, [] { return Alive(3); }, {{999, 150, true}, {1000, 150, false}}},
    {"rock 3 killed at 1001..1002",
     RockThree,
     1,
     [] { return !Alive(3); },
     {{1001, 150, true}, {1002, 150, true}, {1000, 150, false}, {1003, 150, false}}},
    {"chain bolts 621..1029",
     Nothing,
     3,
     [] {
       return AnyAlive({7, 10});
     },
     {{621, 150, true}, {620, 150, false}, {1029, 150, true}, {1030, 150, false}}},
    {"chain bolts killed east of 1030",
     ChainBolts,
     1,
     [] {
       return !AnyAlive({7, 8, 9, 10, 11, 12});
     },
     {{1031, 150, true}, {1030, 150, false}}},
    {"runner row B walks 901..1599",
     RunnerBAndWhereItIs,
     6,
     [] { return Places({13}) != runner_before; },
     {{901, 150, true}, {900, 150, false}, {1599, 150, true}, {1600, 150, false}}},
    {"pumpkin 1200..1550",
     Nothing,
     3,
     [] { return Alive(16); },
     {{1200, 150, true}, {1199, 150, false}, {1550, 150, true}, {1551, 150, false}}},
    {"mine row A 1201..1699 once the pumpkin is dead",
     PumpkinDead,
     2,
     [] {
       return AnyAlive({20, 21, 22});
     },
     {{1201, 150, true}, {1200, 150, false}, {1699, 150, true}, {1700, 150, false}}},
    {"fire row 1 spits 1501..2149 once wall C is down",
     WallDownAndSources,
     130,
     [] {
       return AnyAlive({30, 31, 32, 33});
     },
     {{1501, 150, true}, {1500, 150, false}, {2149, 150, true}, {2150, 150, false}}},
    {"morning stars swing from 1861",
     StarsAndWhereTheyAre,
     10,
     [] {
       return Places({34, 37}) != stars_before;
     },
     {{1861, 150, true}, {1860, 150, false}}},
    {"morning stars to 2599",
     Nothing,
     3,
     [] {
       return AnyAlive({35, 36});
     },
     {{2599, 150, true}, {2600, 150, false}}},
    {"star lift 2201..2599",
     Nothing,
     3,
     [] {
       return AnyAlive({38, 39});
     },
     {{2201, 150, true}, {2599, 150, true}}},  // at 2200 and 2600 the lift's own ends
    {"mushroom 2350..2750",
     Nothing,
     3,
     [] { return Alive(42); },
     {{2350, 150, true}, {2349, 150, false}, {2750, 150, true}, {2751, 150, false}}},
    {"fire row 2 ends 2337 and 2985",
     RowTwoSources,
     1,
     [] {
       return !AnyAlive({26, 27, 28, 29});
     },
     {{2337, 150, true}, {2336, 150, false}, {2985, 150, true}, {2986, 150, false}}},
    {"fire row 2 spits only inside 2337..2985",
     RowTwoSources,
     130,
     [] {
       return AnyAlive({30, 31, 32, 33});
     },
     {{2700, 150, true}, {2336, 150, false}, {2986, 150, false}}},
    {"pit lifts 48..51 go at 3001..3050",
     PitLifts,
     1,
     [] {
       return !AnyAlive({48, 49, 50, 51});
     },
     {{3001, 150, true}, {3000, 150, false}, {3050, 150, true}, {3051, 150, false}}},
    {"pit lifts 52..57 go from 3081",
     PitLifts,
     1,
     [] {
       return !AnyAlive({52, 53, 54, 55, 56, 57});
     },
     {{3081, 150, true}, {3080, 150, false}}},
    {"mine row B 2877..3199",
     Nothing,
     2,
     [] {
       return AnyAlive({41, 233});
     },
     {{2877, 150, true}, {2876, 150, false}, {3199, 150, true}, {3200, 150, false}}},
    {"bobbers 3001..3399",
     BobbersAndWhereTheyAre,
     3,
     BobbersMoved,
     {{3001, 150, true}, {3000, 150, false}, {3399, 150, true}, {3400, 150, false}}},
    {"bridge rocks 3201..3799 above line 350",
     Nothing,
     3,
     [] {
       return AnyAlive({70, 71});
     },
     {{3201, 150, true},
      {3200, 150, false},
      {3799, 150, true},
      {3800, 150, false},
      {3500, 349, true},
      {3500, 350, false}}},
    {"sphere hint 3351..4199",
     HintBlockPlain,
     10,
     [] { return BlockMap.sheet_plane[16 * BlockMap.width + 433] == 2; },
     {{3351, 150, true}, {3350, 150, false}, {4199, 150, true}, {4200, 150, false}}},
    {"teleporter room 3482..3999, lines 251..369",
     Nothing,
     3,
     [] {
       return AnyAlive({9, 10, 11});
     },
     {{3482, 300, true},
      {3481, 300, false},
      {3999, 300, true},
      {4000, 300, false},
      {3600, 251, true},
      {3600, 250, false},
      {3600, 369, true},
      {3600, 370, false}}},
    {"lava room 3482..4299, lines 401..899",
     Nothing,
     3,
     [] {
       return AnyAlive({12, 66, 67, 76, 86});
     },
     {{3482, 500, true},
      {3481, 500, false},
      {4299, 500, true},
      {4300, 500, false},
      {3600, 401, true},
      {3600, 400, false},
      {3600, 899, true},
      {3600, 900, false}}},
    {"fire row 3 ends 3717 and 4335 above line 200",
     RowThreeSources,
     1,
     [] {
       return !AnyAlive({87, 88, 89, 90});
     },
     {{3717, 150, true},
      {3716, 150, false},
      {4335, 150, true},
      {4336, 150, false},
      {3717, 199, true},
      {3717, 200, false}}},
    {"fire row 3 spits only inside 3717..4335 above line 200",
     RowThreeSources,
     130,
     [] {
       return AnyAlive({91, 92, 93, 94});
     },
     {{4000, 150, true}, {3716, 150, false}, {4336, 150, false}, {4000, 199, true}, {4000, 200, false}}},
    {"scroll 3401..4599",
     ScrollNotLying,
     1,
     [] { return PlacedExtraGone(23) == 0; },
     {{3401, 150, true}, {3400, 150, false}, {4599, 150, true}, {4600, 150, false}}},
    {"key door 4348..4354 takes the key",
     KeyCarried,
     1,
     [] { return ExtraNotCarried(16) == 1; },
     {{4348, 146, true}, {4347, 146, false}, {4354, 146, true}, {4355, 146, false}}},
    {"beetles 4201..4999 above line 200",
     BeetlesAndWhereTheyAre,
     3,
     [] {
       return Places({95, 96, 97}) != beetles_before;
     },
     {{4201, 150, true}, {4200, 150, false}, {4999, 150, true}, {4600, 199, true}, {4600, 200, false}}},
    {"beetles made to 4999", Nothing, 3, [] { return Alive(97); }, {{4999, 150, true}, {5000, 150, false}}},
    {"runner row B taken away at 717..718",
     RunnerBAndWhereItIs,
     1,
     [] {
       return !AnyAlive({13, 14, 15});
     },
     {{717, 150, true}, {716, 150, false}, {718, 150, true}, {719, 150, false}}},
    {"mine row B taken away at 2873..2875 and 3201..3204",
     MineRowB,
     1,
     [] {
       return !AnyAlive({41, 233});
     },
     {{2873, 150, true},
      {2872, 150, false},
      {2875, 150, true},
      {2876, 150, false},
      {3201, 150, true},
      {3200, 150, false},
      {3204, 150, true},
      {3205, 150, false}}},
    {"mushroom taken away at 2300..2349 and 2751..2800",
     Mushroom,
     1,
     [] { return !Alive(42); },
     {{2300, 150, true},
      {2299, 150, false},
      {2349, 150, true},
      {2350, 150, false},
      {2751, 150, true},
      {2750, 150, false},
      {2800, 150, true},
      {2801, 150, false}}},
    {"the hero runs on east of 4972 above line 200",
     Nothing,
     1,
     [] { return JoyX == StickRightFull; },
     {{4973, 150, true}, {4972, 150, false}, {4973, 199, true}, {4973, 200, false}}},
    // The rooms' leaving bands, tested in frames outside the rooms.
    {"teleporter room left at x 3671..3694, 4006..4029 or lines 371..379",
     TeleporterRoomLit,
     1,
     [] {
       return !AnyAlive({9, 10, 11});
     },
     {{3671, 200, true},
      {3670, 200, false},
      {3694, 200, true},
      {3695, 200, false},
      {4006, 200, true},
      {4005, 200, false},
      {4029, 200, true},
      {4030, 200, false},
      {3600, 371, true},
      {3600, 370, false},
      {3600, 379, true},
      {3600, 380, false}}},
    {"lava room left at x 3671..3694, 4301..4329 or lines 321..349",
     LavaRoomLit,
     1,
     [] {
       return !AnyAlive({12, 66, 67});
     },
     {{3671, 200, true},
      {3670, 200, false},
      {3694, 200, true},
      {3695, 200, false},
      {4301, 200, true},
      {4300, 200, false},
      {4329, 200, true},
      {4330, 200, false},
      {3600, 321, true},
      {3600, 320, false},
      {3600, 349, true},
      {3600, 350, false}}},
    {"lava teleporter taken away at x 3601..3964 below line 370",
     LavaRoomLit,
     1,
     [] { return !Alive(86); },
     {{3601, 371, true}, {3600, 371, false}, {3964, 371, true}, {3965, 371, false}, {3700, 370, false}}},
    {"lava floor lifts taken away at x 3671..3694 and 3961..4329",
     LavaSwitchPressed,
     1,
     [] {
       return !AnyAlive({77, 78, 79, 80});
     },
     {{3671, 500, true},
      {3670, 500, false},
      {3694, 500, true},
      {3695, 500, false},
      {3961, 500, true},
      {3960, 500, false},
      {4329, 500, true},
      {4330, 500, false}}},
};

TEST_F(Level4Part1Test, EachZoneWorksOneStepInsideItsEdgesAndNotOneStepOutside) {
  const Kept kept = Keep();
  for (const ZoneEdges& z : kZones) {
    for (const Step& s : z.steps) {
      SCOPED_TRACE(testing::Message() << z.zone << " at " << s.x << ", " << s.y);
      Back(kept);
      JoyX = 777;
      z.prepare();
      RunAt(s.x, s.y, z.frames);
      EXPECT_EQ(z.seen(), s.seen);
    }
  }
}

// Each beetle clears its two cells of row 17 (sheet 1, block 144) as it is
// placed, once the view has passed its start (4496, 4738, 4846); on leaving
// the zone the six cells get their ledge back (sheet 0, blocks 180 and 181).
TEST_F(Level4Part1Test, BeetlesClearTheirLedgeCellsAndLeavingPutsTheLedgeBack) {
  struct Cell {
    int column, sheet, block;
  };
  const auto cells_are = [](const std::vector<Cell>& want) {
    std::string out;
    for (const Cell& c : want) {
      const int at = 16 * BlockMap.width + c.column - 1;
      if (BlockMap.sheet_plane[at] != c.sheet || BlockMap.tile_plane[at] != c.block)
        out += " " + std::to_string(c.column);
    }
    return out;
  };
  const std::vector<Cell> ledge = {{550, 0, 180}, {551, 0, 181}, {580, 0, 180},
                                   {581, 0, 181}, {593, 0, 180}, {594, 0, 181}};
  const std::vector<Cell> cleared = {{550, 1, 144}, {551, 1, 144}, {580, 1, 144},
                                     {581, 1, 144}, {593, 1, 144}, {594, 1, 144}};
  for (const Cell& c : ledge) ReplaceBlock(c.column, 17, c.sheet, c.block);
  const struct {
    int x;
    std::size_t placed;  // beetles placed by then, in order
  } steps[] = {{4496, 0}, {4497, 1}, {4738, 1}, {4739, 2}, {4846, 2}, {4847, 3}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.x);
    RunAt(s.x, 150, 1);
    EXPECT_EQ(cells_are({cleared.begin(), cleared.begin() + 2 * s.placed}), "");
    EXPECT_EQ(cells_are({ledge.begin() + 2 * s.placed, ledge.end()}), "");
    for (std::size_t b = 0; b < 3; ++b) EXPECT_EQ(FirstAlive(95 + static_cast<int>(b)), b < s.placed) << b;
  }
  for (const int x : {4199, 5001}) {
    SCOPED_TRACE(x);
    RunAt(4900, 150, 1);
    ASSERT_EQ(cells_are(cleared), "");
    RunAt(x, 150, 1);
    EXPECT_EQ(cells_are(ledge), "");
    EXPECT_FALSE(AnyAlive({95, 96, 97}));
  }
}

TEST_F(Level4Part1Test, PastTheBeetlesTheHeroRunsRightOnHisOwnTillTheArenaLocks) {
  View(4980, 162);
  Frame();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(JoyY, StickUpEdge);
  SpriteViewLive = 0;
  Frame();
  EXPECT_EQ(JoyX, kFree);
  SpriteViewLive = 1;
}

TEST_F(Level4Part1Test, FreeBoltsTakeTheirPhaseOffsetsOnceAndChainedOnesNone) {
  View(200, 162);
  V(kLightningFormationVar) = 0;
  Frame();
  EXPECT_EQ(S(kLightningSet), 1);
  // 130, 170, 180, 160, 190, each counted on by its bolt's first frame;
  // bolt 1039 runs only in the chain, so its clock stays.
  const int clocks[5] = {131, 171, 180, 161, 191};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(S(kLightningClockFirst + i), clocks[i]) << i;
  // Chained: the lead starts at once and no offsets are given.
  for (int i = 441; i <= 447; ++i) ScriptSlots[i] = 0;
  for (int key = 1037; key <= 1041; ++key) KillSprite(key);
  ReapAndClearBlockQueue();
  V(kLightningFormationVar) = 1;
  Frame();
  EXPECT_EQ(S(kLightningSet), 0);
  EXPECT_TRUE(Has(1037));
  EXPECT_FALSE(Has(1038));
}

void ScriptFrame() {
  Level4Part1();
  ReapAndClearBlockQueue();
}
std::vector<const std::uint8_t*> Pictures(const std::vector<int>& keys) {
  std::vector<const std::uint8_t*> out;
  for (int key : keys) out.push_back(Alive(key) ? SpriteImage[FindSprite(key)] : nullptr);
  return out;
}

// The bolts over the steps to rock 3 belong to the zone x 0..1000, y 0..300:
// they flicker up to x 994, stand still at 995, go in the band 996..1000 and
// start again at once back inside.
void BoltsGoInTheirZonesEastBand() {
  struct Formation {
    int pick;               // the formation's choice: 0 free-running, else chained
    std::vector<int> keys;  // the bolts it shows
  };
  for (const Formation& f : {Formation{0, {1037, 1038, 1040, 1041}}, Formation{1, {1037, 1038, 1039, 1040, 1041}}}) {
    SCOPED_TRACE(f.pick);
    V(kLightningFormationVar) = f.pick;
    S(kLightningSet) = 1;
    for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 1;  // each bolt's first frame
    Level4Test::View(994, 150);
    ScriptFrame();
    for (int key : f.keys) ASSERT_TRUE(Alive(key)) << key;
    Level4Test::View(995, 150);
    const std::vector<const std::uint8_t*> still = Pictures(f.keys);
    for (int n = 0; n < 4; ++n) ScriptFrame();
    EXPECT_EQ(Pictures(f.keys), still);
    Level4Test::View(994, 150);
    for (int n = 0; n < 3; ++n) ScriptFrame();
    EXPECT_NE(Pictures(f.keys), still);  // flickering again
    Level4Test::View(996, 150);
    ScriptFrame();
    for (int key : f.keys) EXPECT_FALSE(Alive(key)) << key;
    Level4Test::View(1001, 150);
    ScriptFrame();
    Level4Test::View(994, 150);
    ScriptFrame();
    EXPECT_TRUE(Alive(1037));  // free or leading the chain: at once
  }
  for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 1;
  V(kLightningFormationVar) = 0;
  Level4Test::View(994, 150);
  ScriptFrame();
  Level4Test::View(1000, 150);
  ScriptFrame();
  for (int key : {1037, 1038, 1040, 1041}) EXPECT_FALSE(Alive(key)) << key;
}

// The lift beside the morning stars rests at (2458, 370) for 30 frames, rides
// up a line a frame for 99 frames (its travel of 100 less the frame it turns),
// rests at the top for 31 and rides back the same way.
void StarLiftRestsRidesUpRestsAndComesBack() {
  Level4Test::View(2500, 150);
  ZonesFrame();
  ASSERT_EQ(Yof(38), 370);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 370; }, 100, ZonesFrame), 30);
  EXPECT_EQ(Yof(38), 369);
  EXPECT_EQ(RunUntil([] { return Yof(38) == 271; }, 200, ZonesFrame), 98);
  EXPECT_EQ(Yof(38), 271);
  EXPECT_EQ(Yof(39), 271);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 271; }, 100, ZonesFrame), 32);
  EXPECT_EQ(Yof(38), 272);
  EXPECT_EQ(RunUntil([] { return Yof(38) == 370; }, 200, ZonesFrame), 98);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 370; }, 100, ZonesFrame), 32);
  EXPECT_EQ(Yof(38), 369);
}

// The spiky balls' zone (x 3000..4300, lines 50..300) and the skull pair's
// with its small skulls (x 3608..4208, lines 50..400), as the forest's zones
// make their calls.
const ZoneWalk kSpikyBalls = {3000, 4300, 50, 300, 3600, 150, {1048, 1049, 1050}, ZonesFrame};
const ZoneWalk kSkullPair = {3608, 4208, 50, 400, 3900, 150, {1042, 1043}, ZonesFrame};
// Its four small skulls once it has burst, in the same zone.
const ZoneWalk kSmallSkulls = {
    3608, 4208, 50, 400, 3900, 150, {1044, 1045, 1046, 1047}, ZonesFrame, [] { S(kEastSkullPairHits) = -1; }};
// The five bolts over the steps to rock 3 (x 0..1000, lines 0..300), free
// running, each due to light in the next frame.
const ZoneWalk kBolts = {0, 1000, 0, 300, 500, 150, {1037, 1038, 1040, 1041}, ZonesFrame, [] {
                           V(kLightningFormationVar) = 0;
                           S(kLightningSet) = 1;
                           for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 1;
                         }};
// The two dragonfly bombers (x 3490..3940 and 4108..4208, lines 50..370):
// the band does not take one away; it flies on its way.
const ZoneWalk kBomberA = {3490, 3940, 50, 370, 3700, 200, {1025, 1026, 1027}, ZonesFrame};
const ZoneWalk kBomberB = {4108, 4208, 50, 370, 4158, 200, {1031, 1032, 1033}, ZonesFrame};

const objecttest::ObjectRow kRows[] = {
    {"spiky_balls_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kSpikyBalls); }},
    {"skull_pair_goes_in_the_bands_of_its_zone_and_comes_back_inside", [] { WalkZoneEdges(kSkullPair); }},
    {"small_skulls_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kSmallSkulls); }},
    {"bolts_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kBolts); }},
    {"dragonfly_bomber_a_is_made_only_one_step_inside_its_zone", [] { ProbeMadeOnlyInside(kBomberA, Keep()); }},
    {"dragonfly_bomber_b_is_made_only_one_step_inside_its_zone", [] { ProbeMadeOnlyInside(kBomberB, Keep()); }},
    {"bolts_flicker_to_994_hold_at_995_and_go_in_the_band_996_to_1000", BoltsGoInTheirZonesEastBand},
    {"star_lift_rests_30_frames_rides_99_lines_up_rests_and_comes_back", StarLiftRestsRidesUpRestsAndComesBack},
};

class Level4Part1ZoneRows : public Level4Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1ZoneRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1ZoneRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
