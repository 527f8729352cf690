// What the objects of the tombs do on the playfield, a row per object, with
// the tomb zones run frame by frame at a chosen view (tombs_fixture.h).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "tombs_fixture.h"

namespace level1test {
namespace {

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// A frame of the given zones with the view at (x, y), ended as the draw
// passes end it.
void Zones(void (*zones)(), int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  zones();
  objecttest::Reap();
  BlockReplaceCount = 0;
}
// The zones below y 1204, the lower tombs' zones, the upper half's.
void Below(int x, int y) { Zones(Level1LowerTombsBelow, x, y); }
void Lower(int x, int y) { Zones(Level1LowerTombs, x, y); }
void Upper(int x, int y) { Zones(Level1UpperTombs, x, y); }
std::function<void()> LowerAt(int x, int y) {
  return [x, y] { Lower(x, y); };
}
std::function<void()> UpperAt(int x, int y) {
  return [x, y] { Upper(x, y); };
}
// A sound the test can hear: a sound card and a silent sample under the id.
void Audible(int id) {
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  SampleTable[id] = {silence, std::int32_t(sizeof silence)};
}
// A switch thrown with fire at the view (x, y): nothing while fire is up;
// with fire down its block turns to `thrown` and sound 48 starts.
void ThrowSwitch(void (*zones)(), int x, int y, int column, int row, Cell thrown) {
  Audible(48);
  JoyFire1 = 1;
  Zones(zones, x, y);
  EXPECT_NE(MapCell(column, row), thrown);
  JoyFire1 = 0;
  Zones(zones, x, y);
  EXPECT_EQ(MapCell(column, row), thrown);
  EXPECT_NE(SampleChannel(48), -1);
}
// A lift's y over its cycle, one entry a frame from its first counted
// frame: at rest below for `rest` frames, a line up a frame for `rise` - 1,
// at rest above and down again.
void ExpectLiftCycle(const std::vector<int>& ys, int y, int rest, int rise) {
  ASSERT_GE(ys.size(), std::size_t(2 * rest + 2 * rise - 1));
  const auto at = [&ys](int t) { return ys[std::size_t(t - 1)]; };
  EXPECT_EQ(at(rest), y);
  EXPECT_EQ(at(rest + 1), y - 1);
  EXPECT_EQ(at(rest + rise - 1), y - (rise - 1));
  EXPECT_EQ(at(2 * rest + rise), y - (rise - 1));
  EXPECT_EQ(at(2 * rest + rise + 1), y - (rise - 2));
  EXPECT_EQ(at(2 * rest + 2 * rise - 1), y);
}
// The column of a sinking door from its top cell down, after each frame
// of `frames`: whether it already shows the blocks behind it, (sheet 8,
// `behind`), row by row.
std::vector<int> OpenRows(int column, int row, const std::vector<int>& behind, int frames,
                          const std::function<void()>& frame) {
  std::vector<int> out;
  for (int f = 0; f < frames; ++f) {
    frame();
    int open = 0;
    for (std::size_t i = 0; i < behind.size(); ++i)
      if (MapCell(column, row + int(i)) == Cell{8, behind[i]}) ++open;
    out.push_back(open);
  }
  return out;
}
// Every view of a band's table, with whether it lies in the band (where
// the zone takes its things away) or next to it.
using Views = std::vector<std::pair<int, int>>;
void ForEachView(const Views& going, const Views& staying, const std::function<void(int, int, bool)>& check) {
  for (bool goes : {true, false})
    for (const auto& [x, y] : goes ? going : staying) check(x, y, goes);
}
// Energy lost in each of `frames` frames.
std::vector<int> LossPerFrame(int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) out.push_back(objecttest::EnergyLost(frame));
  return out;
}

// The six spears of the lower tombs: all at x 2030, each with its height,
// its hold and its pause.
struct Spear {
  int key, y, hold, pause;
};
constexpr Spear kSpears[] = {{4150, 1879, 20, 45}, {4151, 1979, 18, 50}, {4152, 2070, 16, 55},
                             {4153, 2171, 14, 42}, {4154, 2265, 20, 54}, {4155, 2362, 18, 48}};

// The spears thrust, hold and rest on their own clocks: each is there for
// its hold + 31 frames, gone for its pause + 1, and back.
void SpearsKeepTheirClocks() {
  const int frames = 2 * (20 + 32 + 55);
  std::vector<std::vector<bool>> seen(std::size(kSpears));
  std::vector<std::vector<int>> xs(std::size(kSpears));
  for (int f = 0; f < frames; ++f) {
    Lower(1970, 1800);
    for (std::size_t i = 0; i < std::size(kSpears); ++i) {
      seen[i].push_back(Alive(kSpears[i].key));
      xs[i].push_back(objecttest::PixelX(kSpears[i].key));
    }
  }
  for (std::size_t i = 0; i < std::size(kSpears); ++i) {
    const Spear& s = kSpears[i];
    SCOPED_TRACE(s.key);
    const int there = s.hold + 31, cycle = s.hold + 32 + s.pause;
    for (int f = 1; f <= frames; ++f) {
      const int in_cycle = (f - 1) % cycle + 1;
      EXPECT_EQ(seen[i][std::size_t(f - 1)], in_cycle <= there) << "frame " << f;
    }
    // 10 pixels right of its x, 14 pixels out, held, and back.
    EXPECT_EQ(xs[i][0], 2 * 2030 + 10);
    EXPECT_EQ(xs[i][14], 2 * 2030 - 4);
    EXPECT_EQ(xs[i][std::size_t(s.hold + 15)], 2 * 2030 - 4);
    EXPECT_EQ(xs[i][std::size_t(there - 1)], 2 * 2030 + 10);
    EXPECT_EQ(xs[i][std::size_t(cycle)], 2 * 2030 + 10);  // the next thrust starts where the first did
    EXPECT_EQ(SpriteField(SpriteY, FindSprite(s.key)), s.y);
  }
}

// Each spear costs the hero it reaches 100 a frame from its second frame to
// its last.
void SpearsCost100AFrame() {
  for (const Spear& s : kSpears) {
    SCOPED_TRACE(s.key);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kStairState) = -1;  // the staircase creature beaten
    const std::vector<int> lost = LossPerFrame(s.hold + 33, LowerAt(1970, s.y - 79));
    std::vector<int> expected(std::size_t(s.hold + 33), 0);
    for (int f = 2; f <= s.hold + 31; ++f) expected[std::size_t(f - 1)] = 100;
    EXPECT_EQ(lost, expected);
  }
}

// A falling shot: made at (x, 1818), falling 3 lines a frame to 1857,
// bursting there and back after 30 frames.
void FallingShotFalls(int key, int x, int burst_x, int burst_key, int view_x) {
  SCOPED_TRACE(key);
  const auto frame = LowerAt(view_x, 1760);
  frame();
  ASSERT_TRUE(Alive(key));
  EXPECT_EQ(objecttest::PixelX(key), 2 * x + 1);
  EXPECT_EQ(Yof(key), 1818);
  std::vector<int> ys = objecttest::YTrack(key, 14, frame);
  std::vector<int> expected;
  for (int y = 1821; y <= 1857; y += 3) expected.push_back(y);
  expected.push_back(-1);  // burst in its fifteenth frame
  EXPECT_EQ(ys, expected);
  ASSERT_TRUE(Alive(burst_key));
  EXPECT_EQ(Xof(burst_key), burst_x);
  EXPECT_EQ(Yof(burst_key), 1851);
  EXPECT_EQ(objecttest::RunUntil([key] { return Alive(key); }, 100, frame), 31);
  EXPECT_EQ(Yof(key), 1818);
}

// A walker pair's shots: made where the walker stands while it walks left,
// flying 2 units left a frame, costing 75 a frame while they touch.
void PairShoots(int walker, int shot, int dy, int view_x, int view_y) {
  SCOPED_TRACE(walker);
  HeroFacing = 0;
  const auto frame = LowerAt(view_x, view_y);
  int walker_x = 0;
  const int made = objecttest::RunUntil(
      [&] {
        walker_x = Xof(walker);
        return Alive(shot);
      },
      400, frame);
  ASSERT_TRUE(Alive(shot)) << made;
  EXPECT_EQ(Xof(shot), Xof(walker));
  EXPECT_EQ(Yof(shot), Yof(walker) + dy);
  EXPECT_LE(Xof(walker), walker_x);  // walking left
  EXPECT_EQ(SpriteWidth[FindSprite(shot)], 32);
  std::vector<int> steps;
  std::vector<int> lost_touching;
  for (int f = 0; f < 200 && Alive(shot); ++f) {
    const int x = Xof(shot);
    const int lost = objecttest::EnergyLost(frame);
    if (Alive(shot)) steps.push_back(Xof(shot) - x);
    if (SpriteMissesHero(shot) == 0) lost_touching.push_back(lost);
  }
  EXPECT_FALSE(Alive(shot));  // gone off the screen's left
  EXPECT_EQ(steps, std::vector<int>(steps.size(), -2));
  EXPECT_FALSE(lost_touching.empty());
  EXPECT_EQ(lost_touching, std::vector<int>(lost_touching.size(), 75));
}

// The nest destroyed the way the player does it: the switch's text closed
// by fire.
void DestroyNest() {
  S(kNestSwitch) = 2;
  JoyFire1 = 1;
  objecttest::RunUntil(
      [] {
        JoyFire1 = S(kBeeTextTimer) == 1 ? 0 : 1;
        return S(kNestSwitch) == 3;
      },
      100, UpperAt(1500, 762));
  JoyFire1 = 1;
}

// A frame's move of a sprite in pixels and lines.
struct Move {
  int dx, dy;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) { return os << '(' << m.dx << ',' << m.dy << ')'; }
Move MoveOf(int key, const std::function<void()>& frame) {
  const int x = objecttest::PixelX(key), y = Yof(key);
  frame();
  return {objecttest::PixelX(key) - x, Yof(key) - y};
}

// The staircase creature: its head A (4084), head B (4085) and legs (4086).
constexpr int kStairKeys[3] = {4084, 4085, 4086};

// A frame of the lower tombs with the hero close by the staircase creature
// and facing it, as a player drives it off its ledges: from the west on the
// even steps (it runs east), from the east on the odd ones (it runs west).
// Its x moves 2 units at a time (with a fine pixel), so it passes an odd
// limit on the even x beyond.
void DriveStairCreature() {
  const bool even = S(kStairStep) % 2 == 0;
  HeroFacing = even ? 1 : 0;
  NotJumping = 1;
  const int ax = Xof(4084), ay = Yof(4084);
  Lower(even ? ax - 80 : ax - 20, ay - 60);
}

// The staircase's doors at columns 198 and 208, rows 134..136, top down.
std::vector<Cell> TrialDoor(int column) { return {MapCell(column, 134), MapCell(column, 135), MapCell(column, 136)}; }
// Both columns' cells after each of `frames` frames.
struct DoorFrames {
  std::vector<std::vector<Cell>> west, east;
};
DoorFrames TrialDoorFrames(int frames, const std::function<void()>& frame) {
  DoorFrames out;
  for (int f = 0; f < frames; ++f) {
    frame();
    out.west.push_back(TrialDoor(198));
    out.east.push_back(TrialDoor(208));
  }
  return out;
}
std::vector<std::vector<Cell>> Stages(std::initializer_list<std::vector<Cell>> looks) {
  std::vector<std::vector<Cell>> out;
  for (const std::vector<Cell>& look : looks)
    for (int f = 0; f < 5; ++f) out.push_back(look);
  return out;
}

const objecttest::ObjectRow kRows[] = {
    {"staircase_creature_comes_east_of_view_1800_and_paces_its_first_ledge_from_1982_past_2009",
     [] {
       Lower(1800, 1950);
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
       Lower(1801, 1950);
       for (int key : kStairKeys) ASSERT_TRUE(Alive(key)) << key;
       EXPECT_EQ(Xof(4084), 1982);
       EXPECT_EQ(Yof(4084), 1856);
       EXPECT_EQ(Xof(4085), 1992);
       EXPECT_EQ(Yof(4085), 1856);
       EXPECT_EQ(Xof(4086), 1984);
       EXPECT_EQ(Yof(4086), 1880);
       // With the hero above its level it walks east till it is past 2009
       // (at 2010), turns and walks back to 1982, never leaving its ledge;
       // the heads keep over the legs.
       int west = 1 << 30, east = 0;
       for (int f = 0; f < 200; ++f) {
         Lower(1801, 1950);
         west = std::min(west, Xof(4084));
         east = std::max(east, Xof(4084));
         ASSERT_EQ(Xof(4085), Xof(4084) + 10) << f;
         ASSERT_EQ(Yof(4086), Yof(4084) + 24) << f;
       }
       EXPECT_EQ(west, 1982);
       EXPECT_EQ(east, 2010);
       EXPECT_EQ(S(kStairStep), 0);
       EXPECT_LE(Yof(4084), 1857);
       // Once beaten it never comes.
       SpriteCount = 0;
       S(kStairState) = -1;
       Lower(1801, 1950);
       EXPECT_FALSE(Alive(4084));
     }},
    {"staircase_creature_driven_off_its_twelve_ledges_goes_down_a_step_each_and_bursts_at_the_foot",
     [] {
       Audible(24);
       MaxEnergy = Energy = 100000000;  // its heads and the shuttles' pit cost the hero all the way
       Lower(1801, 1950);
       // Where it stood as each step down began: east at x 2012 off the
       // even ledges, west at 1980 off the odd ones (1966, the first x at
       // or below 1967, off the last); its ledge 48 lines below the one
       // before from 1856 (its heads a line lower while it is turned west),
       // the last at 1888 + 48 x 11.
       std::vector<std::pair<int, int>> starts;
       std::vector<int> heard;  // frames that start sound 24
       int frame = 0, x_before = 0, y_before = 0;
       while (Alive(4084) && frame < 4000) {
         const int state = S(kStairState);
         x_before = Xof(4084);
         y_before = Yof(4084);
         DriveStairCreature();
         ++frame;
         if (state == 0 && S(kStairState) == 1) starts.push_back({x_before, y_before});
         if (SampleChannel(24) != -1) heard.push_back(frame);
         StopAllSamples();
       }
       const std::vector<std::pair<int, int>> expected = {{2012, 1857}, {1980, 1904}, {2012, 1953}, {1980, 2000},
                                                          {2012, 2049}, {1980, 2096}, {2012, 2145}, {1980, 2192},
                                                          {2012, 2241}, {1980, 2288}, {2012, 2337}, {1966, 2416}};
       EXPECT_EQ(starts, expected);
       EXPECT_EQ(S(kStairStep), 12);
       EXPECT_EQ(S(kStairState), -1);
       // At the foot it bursts in two explosions with sound 24, and is gone
       // with its legs for good.
       EXPECT_EQ(heard, std::vector<int>{frame});
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
       ASSERT_TRUE(Alive(216));
       ASSERT_TRUE(Alive(215));
       EXPECT_EQ(Yof(216), 2442 + 7);
       EXPECT_EQ(Yof(215), 2442 + 14);
       EXPECT_EQ(Xof(215), Xof(216) + 4);
       EXPECT_LE(std::abs(Xof(216) - 4 - x_before), 1);
       for (int f = 0; f < 30; ++f) Lower(1940, 2380);
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
     }},
    {"trial_walks_the_hero_west_from_view_1730_and_starts_at_1708_on_its_floor_only",
     [] {
       StickLeftFull = 300;
       StickLeftEdge = 120;
       constexpr int kUntouched = -777;
       struct Case {
         int x, y;
         int phase;
         int stick_x;
       } cases[] = {
           {1731, 2042, 0, kUntouched}, {1730, 2042, 0, 300},        {1709, 2042, 0, 300},
           {1708, 2042, 1, 120},        {1500, 2042, 1, 120},        {1499, 2042, 0, kUntouched},
           {1700, 2041, 0, kUntouched}, {1700, 2043, 0, kUntouched},
       };
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
         for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
         S(kStairState) = -1;
         JoyX = kUntouched;
         Lower(c.x, c.y);
         EXPECT_EQ(S(kTrialState), c.phase);
         EXPECT_EQ(JoyX, c.stick_x);
       }
     }},
    {"trial_doors_rise_a_row_every_fifth_frame_and_sink_back_after_the_shots",
     [] {
       S(kStairState) = -1;
       const auto frame = LowerAt(1700, 2042);
       // The door of each column: sheet 6 blocks 118, 138, 158 from its top;
       // it rises from the floor at counts 0, 5 and 10 and is shut at 15.
       const Cell d118{6, 118}, d138{6, 138}, d158{6, 158};
       const Cell u70{8, 70}, u12{8, 12}, u32{8, 32};
       const std::vector<Cell> open[2] = {TrialDoor(198), TrialDoor(208)};
       S(kTrialState) = 1;
       const DoorFrames rising = TrialDoorFrames(15, frame);
       EXPECT_EQ(S(kTrialState), 2);
       EXPECT_EQ(S(kTrialDoor), -1);
       // After the shots it sinks a row at counts 0, 5 and 10 and leaves
       // the blocks behind it, sheet 8 blocks 70, 12, 32.
       S(kTrialState) = 5;
       S(kTrialDoor) = 0;
       const DoorFrames sinking = TrialDoorFrames(15, frame);
       EXPECT_EQ(S(kTrialState), 6);
       for (int side = 0; side < 2; ++side) {
         SCOPED_TRACE(side == 0 ? "column 198" : "column 208");
         const std::vector<Cell>& o = open[side];
         EXPECT_EQ(side == 0 ? rising.west : rising.east,
                   Stages({{o[0], o[1], d118}, {o[0], d118, d138}, {d118, d138, d158}}));
         EXPECT_EQ(side == 0 ? sinking.west : sinking.east,
                   Stages({{u70, d118, d138}, {u70, u12, d118}, {u70, u12, u32}}));
       }
     }},
    {"lower_tombs_spears_thrust_hold_and_rest_each_on_its_own_clock", SpearsKeepTheirClocks},
    {"lower_tombs_spears_cost_100_a_frame_while_out", SpearsCost100AFrame},
    {"falling_shots_drop_3_a_frame_burst_and_come_again",
     [] {
       FallingShotFalls(4082, 1588, 1584, 217, 1516);
       SpriteCount = 0;
       S(kFallingShotA) = S(kFallingShotB) = 0;
       FallingShotFalls(4083, 1956, 1952, 218, 1884);
     }},
    {"falling_shot_costs_250_a_frame_while_it_touches",
     [] {
       const std::vector<int> lost = LossPerFrame(16, LowerAt(1516, 1760));
       EXPECT_EQ(lost[0], 0);  // made, not yet dangerous
       int hits = 0;
       for (int l : lost) {
         EXPECT_TRUE(l == 0 || l == 250) << l;
         hits += l == 250;
       }
       EXPECT_GT(hits, 0);
       EXPECT_EQ(lost[15], 0);  // burst
     }},
    {"pair_walkers_shoot_left_from_where_they_stand",
     [] {
       PairShoots(4070, 4141, 1, 1634, 1740);
       PairShoots(4073, 4147, 2, 1762, 1740);
       PairShoots(4159, 4162, 12, 960, 2790);
     }},
    {"one_fireball_flies_left_6_a_frame_and_bursts_on_the_spot",
     [] {
       V(kLevel1FormationD) = 0;
       const auto frame = LowerAt(1300, 1600);
       EXPECT_EQ(objecttest::XTrack(4060, 9, frame),
                 (std::vector<int>{1408, 1402, 1396, 1390, 1384, 1378, 1372, 1366, 1360}));
       EXPECT_EQ(Yof(4060), 1718);
       // It bursts 2 units right and 3 lines down of where it stopped and
       // shows the explosion frames there for 8 frames.
       for (int f = 0; f < 8; ++f) {
         frame();
         ASSERT_TRUE(Alive(4060)) << f;
         EXPECT_EQ(Xof(4060), 1362);
         EXPECT_EQ(Yof(4060), 1721);
         EXPECT_EQ(SpriteImage[FindSprite(4060)], CommonTable[131 + f]) << f;
       }
       frame();
       EXPECT_FALSE(Alive(4060));
       frame();
       EXPECT_EQ(Xof(4060), 1408);  // the next one
       EXPECT_EQ(Yof(4060), 1718);
     }},
    {"three_fireballs_follow_each_other_and_burst_in_small_explosions",
     [] {
       V(kLevel1FormationD) = 1;
       const auto frame = LowerAt(1300, 1600);
       const int keys[3] = {4060, 4171, 4170}, bursts[3] = {200, 201, 202};
       int last_x[3] = {-1, -1, -1};
       bool burst[3] = {};
       for (int f = 0; f < 60; ++f) {
         frame();
         for (int i = 0; i < 3; ++i) {
           SCOPED_TRACE(keys[i]);
           if (burst[i]) continue;  // the first cycle only
           if (Alive(keys[i])) {
             EXPECT_EQ(Yof(keys[i]), 1718);
             if (last_x[i] >= 0) {
               EXPECT_EQ(Xof(keys[i]), last_x[i] - 6);
             } else if (i > 0) {
               EXPECT_EQ(last_x[i - 1], 1402);  // made once the one before is left of 1404
             }
             last_x[i] = Xof(keys[i]);
           } else if (last_x[i] >= 0 && !burst[i]) {
             burst[i] = true;
             EXPECT_EQ(last_x[i], 1360);
             ASSERT_TRUE(Alive(bursts[i]));
             EXPECT_EQ(Xof(bursts[i]), 1362);
             EXPECT_EQ(Yof(bursts[i]), 1721);
           }
         }
       }
       for (int i = 0; i < 3; ++i) EXPECT_TRUE(burst[i]) << keys[i];
     }},
    {"hidden_extra_shot_free_hops_out_to_its_rest",
     [] {
       const auto frame = LowerAt(900, 2600);
       frame();
       EXPECT_LT(FindPlacedExtra(51), 0);
       FlyingHeroShot(920, 2650);
       frame();
       ASSERT_GE(FindPlacedExtra(51), 0);
       const auto sprite = [] { return PlacedExtras[FindPlacedExtra(51)].sprite; };
       EXPECT_EQ(SpriteX[sprite()], 954);
       EXPECT_EQ(SpriteY[sprite()], 2658);
       ASSERT_TRUE(Alive(210));
       EXPECT_EQ(Xof(210), 948);
       EXPECT_EQ(Yof(210), 2646);
       // 3 pixels right and a line down twice, 4 right and 2 down three
       // times, then 2 lines down six times to its rest at y 2678, where it
       // bobs once.
       std::vector<Move> moves;
       for (int f = 0; f < 10; ++f) {
         const int e = sprite();
         const int x = 2 * SpriteX[e] + SpriteFineX[e], y = SpriteY[e];
         frame();
         const int g = sprite();
         moves.push_back({2 * SpriteX[g] + SpriteFineX[g] - x, SpriteY[g] - y});
       }
       std::vector<Move> expected(2, Move{3, 1});
       expected.insert(expected.end(), 3, Move{4, 2});
       expected.insert(expected.end(), 5, Move{0, 2});
       EXPECT_EQ(moves, expected);
       std::vector<int> ys;
       for (int f = 0; f < 11; ++f) {
         frame();
         ys.push_back(SpriteY[sprite()]);
       }
       const int rest = 2678;
       EXPECT_EQ(ys, (std::vector<int>{rest - 3, rest - 6, rest - 9, rest - 7, rest - 5, rest - 3, rest - 1, rest + 1,
                                       rest + 3, rest, rest}));
     }},
    {"switch_lift_starts_on_the_switch_and_carries_its_extras",
     [] {
       JoyFire1 = 1;
       const auto frame = LowerAt(1960, 2330);
       frame();
       const auto extra_y = [](int kind) { return SpriteY[PlacedExtras[FindPlacedExtra(kind)].sprite]; };
       ASSERT_TRUE(Alive(4096) && Alive(4054));
       EXPECT_EQ(Xof(4096), 1908);
       EXPECT_EQ(Xof(4054), 1916);
       EXPECT_EQ(extra_y(13), 2470);
       EXPECT_EQ(extra_y(8), 2468);
       EXPECT_EQ(objecttest::YTrack(4054, 100, frame), std::vector<int>(100, 2481));  // still
       ThrowSwitch(Level1LowerTombs, 1960, 2330, 235, 153, {3, 157});
       JoyFire1 = 1;
       // It rests 80 frames, rises 16 lines, rests at the top and comes down
       // again; the extras ride 14 and 16 lines above it.
       std::vector<int> ys{Yof(4054)};
       for (int f = 0; f < 200; ++f) {
         frame();
         ys.push_back(Yof(4054));
         ASSERT_EQ(extra_y(13), Yof(4054) - 14) << f;
         ASSERT_EQ(extra_y(8), Yof(4054) - 16) << f;
         ASSERT_EQ(Yof(4096), Yof(4054));
       }
       ExpectLiftCycle(ys, 2481, 80, 17);
     }},
    {"dynamite_cart_shuttles_2_a_frame_with_its_fuse_and_halts_35_frames_after_each_stop",
     [] {
       // Away from the cart, so that its fuse stays unlit.
       const auto frame = UpperAt(700, 1202);
       std::vector<std::pair<int, int>> halts;  // (x, frames seen there) for every x seen more than once
       int last = -1, run = 0;
       for (int f = 0; f < 700; ++f) {
         frame();
         ASSERT_TRUE(Alive(4027) && Alive(4028));
         ASSERT_EQ(Xof(4028), Xof(4027));
         ASSERT_EQ(Yof(4028), 1253);
         ASSERT_EQ(Yof(4027), 1228);
         const int x = Xof(4027);
         if (x == last) {
           ++run;
           continue;
         }
         if (last >= 0) {
           ASSERT_EQ(std::abs(x - last), 2) << last;
           if (run > 1) halts.push_back({last, run});
         }
         last = x;
         run = 1;
       }
       // Stops at 1270, 1222, 1150 and 1076 going left, a turn at 930, and
       // 1076, 1150, 1222 and a turn at 1270 going right: the stop's step
       // is made, then 35 frames of rest.
       EXPECT_EQ(halts, (std::vector<std::pair<int, int>>{{1268, 36},
                                                          {1220, 36},
                                                          {1148, 36},
                                                          {1074, 36},
                                                          {930, 2},
                                                          {932, 36},
                                                          {1078, 36},
                                                          {1152, 36},
                                                          {1224, 36},
                                                          {1270, 2},
                                                          {1268, 36}}));
     }},
    {"flicker_rows_of_the_upper_tombs_switch_on_and_off_on_their_own_cycles",
     [] {
       V(kLevel1FormationB) = 0;
       struct Hazard {
         int key, x, y, off, on;
       };
       const Hazard hazards[] = {
           {4030, 1106, 997, 45, 75}, {4031, 1106, 1022, 45, 75}, {4032, 1074, 997, 40, 80}, {4033, 1074, 1022, 40, 80},
           {4034, 1034, 997, 50, 90}, {4035, 1034, 1022, 50, 90}, {4036, 1002, 997, 30, 60}, {4037, 1002, 1022, 30, 60},
           {4038, 962, 997, 45, 85},  {4039, 962, 1022, 45, 85},  {4041, 818, 745, 40, 75},  {4042, 786, 745, 35, 80},
           {4043, 746, 745, 45, 90},  {4044, 714, 745, 50, 85},   {4045, 674, 745, 38, 58},  {4046, 642, 745, 40, 60},
       };
       const int frames = 300;
       std::vector<std::vector<bool>> seen(std::size(hazards));
       for (int f = 0; f < frames; ++f) {
         Upper(700, 780);  // both rows run here
         for (std::size_t i = 0; i < std::size(hazards); ++i) {
           const Hazard& h = hazards[i];
           seen[i].push_back(Alive(h.key));
           if (Alive(h.key)) {
             ASSERT_EQ(objecttest::PixelX(h.key), 2 * h.x + 2) << h.key;
             ASSERT_EQ(Yof(h.key), h.y) << h.key;
           }
         }
       }
       // On for the counts 1 .. on - 1 of a cycle of on + off frames.
       for (std::size_t i = 0; i < std::size(hazards); ++i) {
         const Hazard& h = hazards[i];
         std::vector<bool> expected;
         for (int f = 1; f <= frames; ++f) expected.push_back((f - 1) % (h.on + h.off) + 1 < h.on);
         EXPECT_EQ(seen[i], expected) << h.key;
       }
     }},
    {"each_flicker_row_hums_sound_41_while_any_of_its_hazards_is_on",
     [] {
       V(kLevel1FormationB) = 0;
       Audible(41);
       // Each row at a view where it runs alone with all its hazards on the
       // screen (row A's pairs switch together, so their upper hazards stand
       // for them). Row B's cycles leave its even-numbered hazards on alone
       // only after 538 frames.
       struct Row {
         int x, y;
         std::vector<int> keys;
       };
       const Row rows[] = {{960, 1020, {4030, 4032, 4034, 4036, 4038}},
                           {660, 700, {4041, 4042, 4043, 4044, 4045, 4046}}};
       for (const Row& r : rows) {
         SCOPED_TRACE(r.keys.front());
         // The row hears itself before it switches: the sound of a frame
         // follows the hazards the frame before left on.
         int hum = 0, quiet = 0;
         bool on = false;
         for (int f = 1; f <= 700; ++f) {
           Upper(r.x, r.y);
           ASSERT_EQ(SampleChannel(41) != -1, on) << "frame " << f;
           ++(on ? hum : quiet);
           for (int key : r.keys) ASSERT_TRUE(!Alive(key) || SpriteOffScreen(key) == 0) << key;
           on = std::any_of(r.keys.begin(), r.keys.end(), [](int key) { return Alive(key); });
         }
         EXPECT_GT(hum, 0);
         EXPECT_GT(quiet, 0);
       }
     }},
    {"flicker_rows_and_stones_leave_when_the_hero_crosses_their_bands",
     [] {
       V(kLevel1FormationB) = 0;
       // Made where their zone runs, then one frame at a view: in the band
       // all of them go, next to it they stay as they are.
       struct Band {
         const char* what;
         int run_x, run_y;
         std::vector<int> keys;
         Views going, staying;
       };
       const std::vector<int> row_a = {4030, 4031, 4032, 4033, 4034, 4035, 4036, 4037, 4038, 4039};
       const std::vector<int> row_b = {4041, 4042, 4043, 4044, 4045, 4046};
       const Band bands[] = {
           {"row A", 960, 1020, row_a, {{960, 680}, {960, 682}, {960, 1203}}, {{960, 679}, {960, 683}, {1000, 681}}},
           {"row B", 660, 700, row_b, {{660, 801}, {660, 803}, {999, 802}}, {{660, 800}, {660, 804}, {1000, 802}}},
           {"stones",
            700,
            700,
            {4040},
            {{1003, 700}, {1005, 700}, {700, 1003}, {700, 1005}},
            {{1002, 700}, {1006, 700}, {700, 1002}, {700, 1006}}},
       };
       const auto alive = [](const std::vector<int>& keys) {
         std::vector<int> out;
         for (int key : keys)
           if (Alive(key)) out.push_back(key);
         return out;
       };
       for (const Band& b : bands) {
         ForEachView(b.going, b.staying, [&b, &alive](int x, int y, bool goes) {
           SCOPED_TRACE(testing::Message() << b.what << " at " << x << ", " << y);
           SpriteCount = 0;
           for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
           objecttest::RunUntil([&b, &alive] { return !alive(b.keys).empty(); }, 20, UpperAt(b.run_x, b.run_y));
           const std::vector<int> before = alive(b.keys);
           ASSERT_FALSE(before.empty());
           Upper(x, y);
           EXPECT_EQ(alive(b.keys), goes ? std::vector<int>{} : before);
         });
       }
     }},
    {"extras_of_the_bee_box_and_the_gallery_are_taken_away_in_their_bands",
     [] {
       // Placed where their zone runs, then one frame at a view: in the band
       // the listed kinds go (the gallery's energy stays), next to it all stay.
       struct Band {
         const char* what;
         int run_x, run_y;
         std::vector<int> kinds, going_kinds;
         Views going, staying;
       };
       const Band bands[] = {
           {"bee box",
            900,
            800,
            {13, 26},
            {13, 26},
            {{1003, 800}, {1005, 800}, {900, 1003}, {900, 1005}},
            {{1002, 800}, {1006, 800}, {900, 1002}, {900, 1006}}},
           {"gallery",
            600,
            600,
            {4, 12, 21, 22},
            {4, 21, 22},
            {{600, 681}, {600, 683}, {999, 682}},
            {{600, 680}, {600, 684}, {1000, 682}}},
       };
       const auto lying = [](const std::vector<int>& kinds) {
         std::vector<int> out;
         for (int kind : kinds)
           if (PlacedExtraGone(kind) == 0) out.push_back(kind);
         return out;
       };
       for (const Band& b : bands) {
         ForEachView(b.going, b.staying, [&b, &lying](int x, int y, bool goes) {
           SCOPED_TRACE(testing::Message() << b.what << " at " << x << ", " << y);
           SpriteCount = 0;
           PlacedExtraCount = 0;
           Upper(b.run_x, b.run_y);
           ASSERT_EQ(lying(b.kinds), b.kinds);
           Upper(x, y);
           std::vector<int> left = b.kinds;
           if (goes)
             std::erase_if(left,
                           [&b](int kind) { return std::count(b.going_kinds.begin(), b.going_kinds.end(), kind); });
           EXPECT_EQ(lying(b.kinds), left);
         });
       }
     }},
    {"bee_buzzes_while_its_body_or_its_sting_is_on_the_screen",
     [] {
       Audible(202);
       // The view at (1500, 800); each part at (1560, 850), or far off.
       struct Case {
         bool body, sting;
         int x;
         bool buzz;
       };
       const Case cases[] = {{true, true, 1560, true},
                             {true, false, 1560, true},
                             {false, true, 1560, true},
                             {false, false, 1560, false},
                             {true, true, 2500, false}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.body << c.sting << " at " << c.x);
         SpriteCount = 0;
         EdgeXAbsPos = 1500;
         EdgeYAbsPos = 800;
         if (c.body) CreateSprite(ImageSlots[1], nullptr, 4049, 32, 32, c.x, 850, 1);
         if (c.sting) CreateSprite(ImageSlots[1], nullptr, 4050, 16, 22, c.x, 850, 1);
         // Two frames: the buzz goes on from one to the next.
         Level1TombsEveryFrame();
         Level1TombsEveryFrame();
         EXPECT_EQ(SampleChannel(202) != -1, c.buzz);
       }
     }},
    {"dynamite_fuse_flame_climbs_2_lines_a_stage_over_eight_stages_then_the_cart_blows",
     [] {
       // Beside the new cart at its first stop for 11 frames the fuse is
       // lit: the flame at (cart x + 2, 1264).
       const auto frame = UpperAt(1270 - 66, 1202);
       ASSERT_EQ(objecttest::RunUntil([] { return Alive(4029); }, 20, frame), 11);
       ASSERT_EQ(Yof(4029), 1264);
       // Every ninth frame the flame climbs 2 lines and the fuse burns a
       // stage shorter; after the eighth climb the fuse is gone and the
       // cart blows nine frames after that, taking the flame with it.
       std::vector<std::pair<int, int>> climbs;  // (frame, flame y) at each climb
       int fuse_gone = -1, blast = -1, y = 1264;
       for (int f = 1; f <= 90 && blast < 0; ++f) {
         Upper(700, 1202);
         if (!Alive(4028) && fuse_gone < 0) fuse_gone = f;
         if (!Alive(4027)) {
           blast = f;
           EXPECT_FALSE(Alive(4029));
           break;
         }
         ASSERT_TRUE(Alive(4029));
         EXPECT_EQ(Xof(4029), Xof(4027) + 2) << f;
         if (Yof(4029) != y) climbs.push_back({f, y = Yof(4029)});
       }
       EXPECT_EQ(climbs,
                 (std::vector<std::pair<int, int>>{
                     {9, 1262}, {18, 1260}, {27, 1258}, {36, 1256}, {45, 1254}, {54, 1252}, {63, 1250}, {72, 1248}}));
       EXPECT_EQ(fuse_gone, 72);
       EXPECT_EQ(blast, 81);
       EXPECT_TRUE(Alive(200));
     }},
    {"walker_below_the_tombs_flees_from_the_hero_to_its_edge_and_falls_to_its_end",
     [] {
       HeroFacing = 1;
       NotJumping = 1;
       Below(1000, 1650);
       ASSERT_TRUE(Alive(4067));
       EXPECT_EQ(Xof(4067), 1234);
       EXPECT_EQ(Yof(4067), 1721);
       // It stands while the hero keeps away, and flees right from a hero
       // who faces it from close by, the hero following.
       EXPECT_EQ(objecttest::PixelSteps(4067, 5, [] { Below(1000, 1650); }), std::vector<int>(5, 0));
       const auto chase = [] { Below(Xof(4067) - 80, 1650); };
       objecttest::RunUntil([] { return Xof(4067) >= 1302; }, 1000, chase);
       ASSERT_EQ(Xof(4067), 1302);
       // From the frame it reaches x 1302 it falls 3 lines a frame with its
       // head and legs, and past y 1739 it bursts and is gone for good.
       EXPECT_EQ(Yof(4067), 1724);
       const int legs_y = Yof(4069);
       EXPECT_EQ(objecttest::YTrack(4067, 3, chase), (std::vector<int>{1727, 1730, 1733}));
       EXPECT_EQ(Yof(4069), legs_y + 9);
       EXPECT_EQ(Yof(4068), 1733);
       objecttest::RunUntil([] { return !Alive(4067); }, 100, chase);
       EXPECT_FALSE(Alive(4068) || Alive(4069));
       ASSERT_TRUE(Alive(212));
       EXPECT_EQ(Xof(212), 1302 + 4);
       EXPECT_EQ(Yof(212), 1742 + 4);
       for (int f = 0; f < 20; ++f) chase();
       EXPECT_FALSE(Alive(4067));
     }},
    {"tomb_worms_come_out_at_their_places_after_their_delays",
     [] {
       const auto frame = UpperAt(900, 1100);
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4132); }, 100, frame), 40);
       EXPECT_EQ(Xof(4132), 1092);
       EXPECT_EQ(Yof(4132), 1277);
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4133); }, 100, frame), 10);
       EXPECT_EQ(Xof(4133), 980);
       EXPECT_EQ(Yof(4133), 1277);
     }},
    {"honey_carried_to_its_door_opens_it_in_three_steps",
     [] {
       StoreExtra(17);
       Upper(1380, 440);  // not yet at the door
       EXPECT_EQ(ExtraNotCarried(17), 0);
       // At the door the honey is used up and the door sinks a row on the
       // first, fourth and seventh frame, uncovering what lies behind it.
       const std::vector<int> open = OpenRows(167, 33, {152, 54, 74}, 9, UpperAt(1420, 440));
       EXPECT_EQ(ExtraNotCarried(17), 1);
       EXPECT_EQ(open, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
     }},
    {"key_carried_to_the_well_opens_its_door_in_four_steps",
     [] {
       StoreExtra(16);
       Upper(800, 1160);  // not yet at the well
       EXPECT_EQ(ExtraNotCarried(16), 0);
       // Here the key is used up and the first row sinks in one frame.
       const std::vector<int> open = OpenRows(98, 79, {133, 34, 14, 34}, 12, UpperAt(860, 1160));
       EXPECT_EQ(ExtraNotCarried(16), 1);
       EXPECT_EQ(open, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
     }},
    {"upper_lift_runs_its_cycle_under_the_drops_that_form_on_their_periods",
     [] {
       struct Drop {
         int key, x, period;
       };
       const Drop drops[] = {{4006, 1512, 80}, {4007, 1540, 90}, {4008, 1572, 75}};
       std::vector<int> ys;
       std::vector<std::vector<int>> made(std::size(drops));
       std::vector<bool> was(std::size(drops));
       for (int f = 1; f <= 301; ++f) {
         Upper(1400, 600);
         ASSERT_TRUE(Alive(4053) && Alive(4054));
         ASSERT_EQ(Xof(4053), 1594);
         ASSERT_EQ(Yof(4054), Yof(4053));
         ys.push_back(Yof(4053));
         for (std::size_t i = 0; i < std::size(drops); ++i) {
           const bool now = Alive(drops[i].key);
           if (now && !was[i]) {
             made[i].push_back(f);
             EXPECT_EQ(Xof(drops[i].key), drops[i].x);
             EXPECT_EQ(Yof(drops[i].key), 472);
           }
           was[i] = now;
         }
       }
       ExpectLiftCycle(ys, 657, 30, 121);
       for (std::size_t i = 0; i < std::size(drops); ++i) {
         const int p = drops[i].period + 1;
         made[i].resize(3);
         EXPECT_EQ(made[i], (std::vector<int>{1, 1 + p, 1 + 2 * p})) << drops[i].key;
       }
     }},
    {"arrow_room_walkers_are_made_at_1374_and_1530_while_the_view_is_in_their_room",
     [] {
       // The room: 1100 < x < 1700 and y > 2150.
       struct Case {
         int x, y;
         bool made;
       } cases[] = {
           {1101, 2151, true}, {1699, 2400, true}, {1100, 2400, false}, {1700, 2400, false}, {1300, 2150, false}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
         SpriteCount = 0;
         S(kArrowWalkerA) = S(kArrowWalkerB) = 0;
         Lower(c.x, c.y);
         EXPECT_EQ(Alive(4099), c.made);
         EXPECT_EQ(Alive(4102), c.made);
         if (!c.made || !Alive(4099) || !Alive(4102)) continue;
         EXPECT_EQ(Xof(4099), 1374);
         EXPECT_EQ(Xof(4102), 1530);
         EXPECT_EQ(Yof(4099), 2416);
         EXPECT_EQ(Yof(4102), 2416);
       }
     }},
    {"arrow_room_walkers_pace_between_1368_and_1538_heads_over_their_legs",
     [] {
       HeroFacing = 1;
       const auto frame = LowerAt(1200, 2200);  // the hero well above them
       for (const int a : {4099, 4102}) {
         SCOPED_TRACE(a);
         const int b = a + 1, legs = a + 2;
         int lowest = 1 << 20, highest = -1, turns = 0, last = -1, way = 0;
         for (int f = 0; f < 1500; ++f) {
           frame();
           ASSERT_TRUE(Alive(a) && Alive(b) && Alive(legs));
           const int x = Xof(a);
           if (f > 0) {
             ASSERT_EQ(Xof(a), Xof(legs) - 2);
             ASSERT_EQ(Xof(b), Xof(legs) + 8);
           }
           if (last >= 0 && x != last) {
             const int now = x > last ? 1 : -1;
             if (way != 0 && now != way) ++turns;
             way = now;
             // Walking right the heads stand at y 2416, walking left a line lower.
             ASSERT_EQ(Yof(a), way > 0 ? 2416 : 2417);
             ASSERT_EQ(Yof(legs), Yof(a) + 24);
           }
           last = x;
           lowest = std::min(lowest, x);
           highest = std::max(highest, x);
         }
         EXPECT_GE(turns, 2);
         EXPECT_GE(lowest, 1366);
         EXPECT_LE(lowest, 1368);
         EXPECT_GE(highest, 1538);
         EXPECT_LE(highest, 1540);
       }
     }},
    {"bee_flies_left_and_down_ahead_of_the_hero_then_up_through_its_door_to_its_new_place",
     [] {
       DestroyNest();
       ASSERT_TRUE(Alive(4049) && Alive(4050));
       EXPECT_EQ(Xof(4049), 1452);
       EXPECT_EQ(Yof(4049), 981 - 80);
       // With the hero at its left it waits.
       int since = 0;  // frames since the nest was destroyed
       for (int f = 0; f < 5; ++f, ++since) EXPECT_EQ(MoveOf(4049, UpperAt(1450, 900)), (Move{0, 0}));
       // Then 2 pixels left a frame, sinking 2 lines a frame once left of
       // x 1300 until it is at y 1010 or below; from x 1138 on 4 units a
       // frame; left of 800 a leap 30 units left and 74 lines down.
       const auto chase = UpperAt(1100, 900);
       for (int f = 0; f < 1000 && S(kBeeState) == 0; ++f, ++since) {
         const int x = Xof(4049), y = Yof(4049);
         const Move m = MoveOf(4049, chase);
         Move expected{-2, x < 1300 && y < 1010 ? 2 : 0};
         if (x < 1138) expected = {-8, 0};
         if (x < 800) expected = {-60, 74};
         ASSERT_EQ(m, expected) << "at " << x << "," << y;
         EXPECT_EQ(objecttest::PixelX(4050), objecttest::PixelX(4049) + 32);
         EXPECT_EQ(Yof(4050), Yof(4049));
       }
       EXPECT_EQ(S(kBeeState), 1);
       EXPECT_EQ(Xof(4049), 766);
       EXPECT_EQ(Yof(4049), 1011 + 74);
       // It waits there until the nest's door timer has run out (1341
       // frames), then rises a line a frame while the hero stands below
       // the door.
       const auto below = UpperAt(790, 900);
       while (since < 3000 && Yof(4049) == 1085) {
         below();
         ++since;
       }
       EXPECT_EQ(since, 1342);
       EXPECT_EQ(objecttest::YTrack(4049, 73, below).back(), 1011);
       EXPECT_EQ(S(kBeeState), 1);
       below();
       EXPECT_EQ(S(kBeeState), 2);
       EXPECT_EQ(MapCell(171, 57), (Cell{2, 102}));
       EXPECT_EQ(MapCell(123, 65), (Cell{8, 32}));
       // Then right through the door, 2 pixels a frame, until it leaves the
       // screen; it settles at (1596, 935) with its sting at 1612.
       EXPECT_EQ(objecttest::PixelSteps(4049, 5, below), std::vector<int>(5, 2));
       objecttest::RunUntil([] { return S(kBeeState) == 3; }, 400, below);
       EXPECT_EQ(Xof(4049), 1596);
       EXPECT_EQ(Xof(4050), 1612);
       // There it hovers about y 935 in a cycle of 35 frames.
       const std::vector<int> hover = objecttest::YTrack(4049, 70, below);
       for (std::size_t i = 0; i < 35; ++i) EXPECT_EQ(hover[i], hover[i + 35]) << i;
       below();
       EXPECT_EQ(Yof(4050), Yof(4049));
     }},
    {"switch_marker_blinks_until_the_nest_switch_is_thrown",
     [] {
       std::vector<Cell> cells;
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 900);
         cells.push_back(MapCell(129, 61));
       }
       const Cell lit{7, 25}, dark{6, 21};
       for (int f = 1; f <= 42; ++f) {
         const int n = f % 21;
         if (n >= 1 && n <= 10) EXPECT_EQ(cells[std::size_t(f - 1)], lit) << f;
         else EXPECT_EQ(cells[std::size_t(f - 1)], dark) << f;
       }
       // Thrown while lit, it goes dark and stays dark.
       for (int f = 0; f < 3; ++f) Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), lit);
       S(kNestSwitch) = 1;
       Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), dark);
       for (int f = 0; f < 30; ++f) Upper(1300, 900);
       EXPECT_EQ(MapCell(129, 61), dark);
     }},
    {"cart_lift_rises_a_line_a_frame_in_two_halves_after_the_blast",
     [] {
       S(kCartWallBlown) = 1;
       const auto frame = UpperAt(1000, 1100);
       frame();
       ASSERT_TRUE(Alive(4014) && Alive(4015));
       EXPECT_EQ(Xof(4014), 1148);
       EXPECT_EQ(Xof(4015), 1156);
       ASSERT_LT(objecttest::RunUntil([] { return Yof(4014) < 1300; }, 60, frame), 60);
       std::vector<std::pair<int, int>> seen, expected;
       for (int f = 0; f < 10; ++f) {
         const int y = Yof(4014);
         frame();
         seen.push_back({Yof(4014), Yof(4015)});
         expected.push_back({y - 1, y - 1});
       }
       EXPECT_EQ(seen, expected);
     }},
    {"bees_door_closes_in_three_stages_once_the_nest_has_been_gone_1341_frames",
     [] {
       // The nest gone, the door at (85, 64) closes 1341 frames later, the
       // last of them with the hero right of x 778, a stage every third
       // frame from the top block down.
       S(kNestSwitch) = 3;
       const Cell top{0, 130}, middle{0, 150}, bottom{0, 170};
       const auto timed_out = [] { return S(kBeeDoorTimer) < 0; };
       EXPECT_EQ(objecttest::RunUntil(timed_out, 2000, UpperAt(700, 950)), 2000);  // left of 779 it waits
       S(kBeeDoorTimer) = 0;
       EXPECT_EQ(objecttest::RunUntil(timed_out, 2000, UpperAt(779, 950)), 1341);
       std::vector<std::array<Cell, 3>> seen;
       for (int f = 0; f < 9; ++f) {
         Upper(779, 950);
         seen.push_back({MapCell(85, 64), MapCell(85, 65), MapCell(85, 66)});
       }
       EXPECT_EQ(seen[0][2], top);
       EXPECT_EQ(seen[3][1], top);
       EXPECT_EQ(seen[3][2], middle);
       EXPECT_EQ(seen[6], (std::array<Cell, 3>{top, middle, bottom}));
       EXPECT_EQ(seen[8], seen[6]);
       EXPECT_EQ(S(kBeeDoorTimer), -8);
     }},
    {"tomb_markers_blink_the_bees_way_and_the_honeys_door",
     [] {
       // The nest gone, the marks at the bee's door blink in a cycle of 21
       // frames while the bee has not passed it.
       S(kNestSwitch) = 3;
       S(kBeeDoorTimer) = -8;
       std::vector<std::pair<Cell, Cell>> seen;
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 1100);
         seen.push_back({MapCell(171, 57), MapCell(123, 65)});
       }
       const std::pair<Cell, Cell> lit{{7, 4}, {7, 24}}, dark{{2, 102}, {8, 32}};
       // The counter runs 1..20, 0: dark from 11, lit again from 0.
       for (int f = 11; f <= 42; ++f) EXPECT_EQ(seen[std::size_t(f - 1)], f % 21 >= 11 ? dark : lit) << f;
       // The bee at its new place: the marks of the honey's door blink
       // until that door opens.
       S(kBeeState) = 3;
       seen.clear();
       for (int f = 0; f < 42; ++f) {
         Upper(1300, 1100);
         seen.push_back({MapCell(99, 65), MapCell(129, 64)});
       }
       const std::pair<Cell, Cell> honey_lit{{7, 44}, {7, 5}}, honey_dark{{8, 33}, {8, 13}};
       for (int f = 11; f <= 42; ++f) EXPECT_EQ(seen[std::size_t(f - 1)], f % 21 >= 11 ? honey_dark : honey_lit) << f;
     }},
    {"lever_pulled_on_fire_changes_its_block_and_sets_its_lift_going",
     [] {
       const auto lift = UpperAt(1300, 1100);
       lift();
       ASSERT_TRUE(Alive(4016) && Alive(4051));
       EXPECT_EQ(Xof(4016), 1592);
       EXPECT_EQ(Xof(4051), 1600);
       EXPECT_EQ(objecttest::YTrack(4016, 60, lift), std::vector<int>(60, 948));  // the lever not pulled
       ThrowSwitch(Level1UpperTombs, 1205, 913, 141, 64, {8, 223});               // the lever
       JoyFire1 = 1;
       // The lift rests 30 frames, rises a line a frame for 83, rests at
       // the top 31 and comes down again.
       std::vector<int> ys = objecttest::YTrack(4016, 228, lift);
       ExpectLiftCycle(ys, 948, 30, 84);
       lift();
       EXPECT_EQ(Yof(4051), Yof(4016));
     }},
    {"nest_switch_thrown_on_fire_and_released_shows_the_bees_text",
     [] {
       ThrowSwitch(Level1UpperTombs, 1490, 762, 175, 54, {2, 114});
       EXPECT_EQ(MapCell(176, 54), (Cell{2, 115}));
       EXPECT_EQ(S(kBeeTextPage), 0);  // no text while fire is held
       JoyFire1 = 1;
       Upper(1490, 762);
       EXPECT_EQ(S(kBeeTextPage), 1);
       EXPECT_EQ(S(kNestSwitch), 2);
     }},
    {"walker_below_the_tombs_fires_two_shots_a_cycle_that_fly_left_2_a_frame",
     [] {
       const auto frame = [] { Below(920, 1650); };
       frame();
       ASSERT_TRUE(Alive(4064));  // standing at (1030, 1721), the hero in reach
       EXPECT_EQ(Xof(4064), 1030);
       EXPECT_EQ(Yof(4064), 1721);
       // The first shot at the 100th count, from 27 lines below his head,
       // moving in the frame it is made.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4138); }, 200, frame), 99);
       EXPECT_EQ(Xof(4138), 1030 - 2);
       EXPECT_EQ(Yof(4138), 1721 + 27);
       EXPECT_EQ(objecttest::XTrack(4138, 3, frame), (std::vector<int>{1026, 1024, 1022}));
       // The second at the 135th.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4140); }, 200, frame), 32);
       EXPECT_EQ(Xof(4140), 1030 - 2);
       EXPECT_EQ(Yof(4140), 1721 + 27);
       // Each leaves at the view's left.
       objecttest::RunUntil([] { return !Alive(4138); }, 200, frame);
       EXPECT_FALSE(Alive(4138));
       EXPECT_TRUE(Alive(4140));
     }},
};

class Level1TombObjects : public TombsFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level1TombObjects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level1TombObjects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
