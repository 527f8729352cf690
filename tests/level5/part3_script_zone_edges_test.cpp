// Where the objects of level 5's third part live: for each object of the
// part's script, the view is walked to each edge of its zone that the script
// lets it reach (see zone_walk.h), with the part's own script running as the
// game runs it once a frame: the octopuses, the lava balls and the rest of
// the script's zones, the crabs by the way down, the X creatures, the
// morays, the RM and RS creatures and the rooms of the east end. What the
// script runs only within a bound of the view, with no zone of its own (the
// west shaft's mines and path follower, the dive), is held one step outside
// the bound and runs on one step inside.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level5/part3_fixture.h"
#include "level5/zone_walk.h"
#include "platform/controls.h"

namespace level5test {
namespace {

void OctopusesGrown() {
  for (Slot s : {kDeepKraken1Emerge, kDeepKraken2Emerge, kDeepKraken3Emerge, kDeepKraken4Emerge}) S(s) = 7;
}

// Lava balls fly for 40 or 80 frames and then pause: each edge starts them
// afresh.
void LavaBallsStart() {
  for (Slot s : {kPoolLavaBall1Counter, kPoolLavaBall2Counter, kPoolLavaBall3Counter, kPoolLavaBall4Counter,
                 kPoolLavaBall5Counter, kPoolLavaBall6Counter, kPoolLavaBall7Counter, kPoolLavaBall8Counter,
                 kPoolLavaBall9Counter, kPoolLavaBall10Counter, kPoolLavaBall11Counter, kPoolLavaBall12Counter,
                 kPoolLavaBall13Counter, kPoolLavaBall14Counter, kPoolLavaBall15Counter, kPoolLavaBall16Counter})
    S(s) = 0;
}

const std::vector<ObjectRow>& Part3EdgeRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_swimmers_over_the_arena",
       [] {
         FishArenaState = 2;
         WalkZone({1600,
                   2500,
                   1800,
                   2500,
                   1750,
                   2200,
                   kAll,
                   {7238, 7239},
                   {},
                   2,
                   [] {},
                   {{7238, 1708, 2188}, {7239, 1780, 2300}}});
       }},
      {"west_swimmers_in_the_arena_and_its_extra",
       [] {
         FishArenaState = 2;
         WalkZone({1600,
                   2800,
                   2000,
                   3000,
                   1750,
                   2500,
                   kAll,
                   {7240, 7241},
                   {{12, 1754, 2717}},
                   2,
                   [] {},
                   {{7240, 1750, 2412}, {7241, 1750, 2524}}});
       }},
      {"west_octopuses_after_the_arena",
       [] {
         // Grown out of the rock (while growing they keep out of the zone
         // rule), they swim from (1750, 3000).
         FishArenaState = 2;
         WalkZone({1600,
                   2000,
                   1800,
                   3500,
                   1750,
                   3000,
                   kAll,
                   {7142, 7143, 7144, 7145},
                   {},
                   2,
                   OctopusesGrown,
                   {{7142, 1750, 3000}, {7143, 1750, 3000}, {7144, 1750, 3000}, {7145, 1750, 3000}}});
       }},
      {"west_lightning",
       [] {
         // Pair B (7728/7729) follows pair A up the shaft: each edge starts it.
         FishArenaState = 2;
         WalkZone({1600, 2000, 2800, 3500, 1750, 3000, kAll, {7726, 7727, 7728, 7729}, {}, 2, [] {
                     S(kRisingLightning2State) = 1;
                   }});
       }},
      {"arena_swarm_leader",
       [] {
         // The band takes the leader away; its followers stay.
         FishArenaState = 1;
         WalkZone({1600, 2000, 2600, 2900, 1800, 2750, kAll, {7720}, {}, 1, [] {}, {{7720, 1812, 2837}}});
       }},
      {"moray_cave_extras",
       [] {
         WalkZone({1600, 2800, 3000, 3500, 2200, 3300, kAll, {}, {{12, 2298, 3341}, {8, 2316, 3340}}});
       }},
      {"lava_cave_extras",
       [] {
         WalkZone({2400, 3800, 3000, 3500, 3000, 3300, kAll, {}, {{26, 3338, 3329}, {4, 3400, 3325}}});
       }},
      {"lava_cave_balls",
       [] {
         WalkZone({2550, 3200, 3000, 3500, 2900, 3300, kAll, {7668, 7669, 7670, 7671}, {}, 2, LavaBallsStart});
       }},
      {"lightning_shaft_lava_balls",
       [] {
         WalkZone({3000,
                   3800,
                   2900,
                   3500,
                   3300,
                   2950,
                   kAll,
                   {7740, 7741, 7742, 7743, 7744, 7745, 7746, 7747},
                   {},
                   2,
                   LavaBallsStart});
       }},
      {"rm_room_lava_balls",
       [] {
         WalkZone({3000, 3800, 2500, 3500, 3300, 2800, kAll, {7748, 7749, 7750, 7751}, {}, 2, LavaBallsStart});
       }},
      {"gauge_room_extra_13",
       [] {
         WalkZone({3400, 3800, 2600, 3200, 3600, 2900, kAll, {}, {{13, 3670, 3166}}});
       }},
      {"rm_room_extra_24",
       [] {
         WalkZone({3000, 3800, 2500, 3200, 3300, 2800, kAll, {}, {{24, 3550, 2861}}});
       }},
      {"east_lightning",
       [] {
         WalkZone({3200, 3800, 2800, 3500, 3300, 2950, kAll, {7726, 7727, 7728, 7729}, {}, 2, [] {
                     S(kRisingLightning4State) = 1;
                   }});
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ZoneEdges, Part3Test, Part3EdgeRows());

// A moray of the caves: its zone, the edges the script lets the view reach,
// the segment that comes out first, the hero's x that starts it and its
// first slot (state, then leave, cycle, delay and hits).
struct Moray {
  int x1, x2, y1, y2, edges, lead, trigger;
  Slot first;
};

// Started with the hero at its trigger: the lead is out.
void StartMoray(const Moray& m) {
  ResetSpriteTable();
  for (int k = 0; k < 5; ++k) S(m.first + k) = 0;
  View(m.trigger, 3250);
  ScriptFrame();
}

// At one edge: one step inside it goes on coming out; in the band it is
// taken away and waits (-10); between band and inside nothing happens.
void WalkMorayEdge(const Moray& m, bool along_x, int inner, int step) {
  SCOPED_TRACE(testing::Message() << (along_x ? "x " : "y ") << inner);
  auto go = [&](int v) {
    if (along_x) View(v, 3250);
    else View(m.trigger, v);
    ScriptFrame();
  };
  StartMoray(m);
  ASSERT_TRUE(Alive(m.lead));
  int state = S(m.first);
  go(inner);
  EXPECT_TRUE(Alive(m.lead)) << "inside";
  EXPECT_GT(S(m.first), state) << "inside: it comes on out";
  go(inner + 2 * step);
  EXPECT_FALSE(Alive(m.lead)) << "in the band";
  EXPECT_EQ(S(m.first), -10) << "in the band";
  StartMoray(m);
  state = S(m.first);
  go(inner + step);
  EXPECT_TRUE(Alive(m.lead)) << "between band and inside";
  EXPECT_EQ(S(m.first), state) << "between band and inside";
}

// Each edge of its zone the script lets the view reach.
void WalkMorayEdges(const Moray& m) {
  SCOPED_TRACE(m.lead);
  if (m.edges & kLeft) WalkMorayEdge(m, true, m.x1 + 6, -1);
  if (m.edges & kRight) WalkMorayEdge(m, true, m.x2 - 6, 1);
  WalkMorayEdge(m, false, m.y1 + 6, -1);
  WalkMorayEdge(m, false, m.y2 - 6, 1);
}

const std::vector<ObjectRow>& Part3WalkRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_x_creature",
       [] {
         // Its first shot leaves at once from (x + 2, y + 10); the halves come
         // out a frame later.
         WalkZone({1600, 2300, 3000, 3500, 1950, 3250, kAll, {7730, 7731}, {}, 2, [] {}, {{7732, 1986, 3310}}});
       }},
      {"chasing_x_creatures",
       [] {
         // The script runs them only right of x 2190 and left of 2700.
         WalkZone({1900, 2700, 3000, 3500, 2400, 3250, kRight | kTop | kBottom, {7734, 7735, 7736, 7737}, {}, 2});
       }},
      {"crabs_by_the_way_in", [] { WalkWayDownCrabs(); }},
      {"hall_crushers",
       [] {
         // Each crusher's four parts; its first jaw where the crusher stands.
         std::vector<int> keys;
         for (int key = 7762; key <= 7781; ++key) keys.push_back(key);
         WalkZone(
             {3000,
              3800,
              2300,
              3200,
              3300,
              2700,
              kAll,
              keys,
              {},
              2,
              [] {},
              {{7762, 3304, 2724}, {7766, 3304, 2628}, {7770, 3380, 2465}, {7774, 3444, 2465}, {7778, 3508, 2465}}});
       }},
      {"cave_morays",
       [] {
         // The west morays run only left of x 2300, the east ones only
         // right of 2657.
         const Moray morays[] = {
             {1600, 2300, 3000, 3500, kLeft | kTop | kBottom, 7051, 1992, kCeilingMoray1State},
             {1600, 2300, 3000, 3500, kLeft | kTop | kBottom, 7053, 2042, kHoleMoray1State},
             {1600, 2600, 3000, 3500, kLeft | kTop | kBottom, 7055, 2092, kHoleMoray2State},
             {1600, 2600, 3000, 3500, kLeft | kTop | kBottom, 7057, 2142, kHoleMoray3State},
             {1600, 2300, 3000, 3500, kLeft | kTop | kBottom, 7059, 2192, kCeilingMoray2State},
             {2400, 3400, 3000, 3500, kRight | kTop | kBottom, 7051, 2767, kCeilingMoray3State},
             {2400, 3400, 3000, 3500, kRight | kTop | kBottom, 7053, 2817, kHoleMoray4State},
             {2400, 3400, 3000, 3500, kRight | kTop | kBottom, 7055, 2867, kCeilingMoray4State},
             {2400, 3400, 3000, 3900, kRight | kTop | kBottom, 7057, 3011, kHoleMoray5State},
             {2400, 3400, 3000, 3900, kRight | kTop | kBottom, 7059, 3171, kHoleMoray6State},
         };
         for (const Moray& m : morays) WalkMorayEdges(m);
       }},
      {"lava_cave_morays",
       [] {
         // The script runs them only right of x 2600 and below 3000.
         const Moray morays[] = {
             {2600, 3800, 3000, 3900, kLeft | kRight, 7061, 3251, kHoleMoray7State},
             {2600, 3800, 3000, 3900, kLeft | kRight, 7063, 3291, kHoleMoray8State},
             {2600, 3800, 3000, 3900, kLeft | kRight, 7065, 3331, kCeilingMoray5State},
             {2600, 3800, 3000, 3900, kLeft | kRight, 7067, 3371, kHoleMoray9State},
         };
         for (const Moray& m : morays) WalkMorayEdges(m);
       }},
      {"rm_creature_in_both_appearances",
       [] {
         // Run only in scroll step 4, which ends left of x 3278: its left
         // edge is never reached with it there. The first rises at once, the
         // second 100 frames after the first has sunk.
         struct Appearance {
           const char* what;
           void (*start)();
         } appearances[] = {{"first", [] {}}, {"second", [] {
                                                 S(kRmFirstHits) = -100;
                                                 S(kRmPause) = 99;
                                               }}};
         for (const Appearance& a : appearances) {
           SCOPED_TRACE(a.what);
           ResetSpriteTable();
           for (Slot s = kRmFirstSpare; s <= kRmPause; s = s + 1) S(s) = 0;
           a.start();
           WalkZone({3000,
                     3800,
                     2500,
                     3200,
                     3400,
                     2763,
                     kRight | kTop | kBottom,
                     {7752, 7753, 7754, 7755},
                     {},
                     1,
                     [] {
                       // The room holds the scroll; the pool's swarm beaten
                       // keeps the pool's piranhas from turning it.
                       Level5ScrollStep = 4;
                       AutoScrollDirection = -100;
                       S(kPoolSwarmHits) = -100;
                     },
                     {{7752, 3376, 2826 + 59}}});
         }
       }},
      {"hall_extra_30",
       [] {
         WalkZone({3000, 3800, 2300, 3200, 3300, 2700, kAll, {}, {{30, 3484, 2540}}});
       }},
      {"pool_piranhas",
       [] {
         // Each comes out at its right end.
         WalkZone(
             {3000,
              3800,
              2300,
              3200,
              3400,
              2700,
              kAll,
              {7628, 7629, 7630, 7631, 7632},
              {},
              1,
              [] {},
              {{7628, 3766, 2566}, {7629, 3766, 2534}, {7630, 3766, 2502}, {7631, 3766, 2470}, {7632, 3766, 2438}}});
       }},
      {"pool_swarm_leader",
       [] {
         // Once the five piranhas are dead; the band takes the whole swarm
         // away, the leader comes back at its start.
         WalkZone({3000,
                   3800,
                   2300,
                   3200,
                   3400,
                   2700,
                   kAll,
                   {7784},
                   {},
                   1,
                   [] {
                     for (Slot s : {kPiranha1Lives, kPiranha2Lives, kPiranha3Lives, kPiranha4Lives, kPiranha5Lives})
                       S(s) = -1;
                   },
                   {{7784, 3774, 2501}}});
       }},
      {"swarm_spot_extras",
       [] {
         // Landed, they lie while the view is right of x 3200 and above
         // 2600: only the right and top edges of their zone are reached.
         WalkZone({3000,
                   3800,
                   2300,
                   3200,
                   3500,
                   2450,
                   kRight | kTop,
                   {},
                   {{16, 3774, 2540}, {12, 3782, 2540}, {0, 3790, 2540}, {41, 3798, 2540}},
                   1,
                   [] {
                     Level5ScrollStep = 6;
                     AutoScrollDirection = -99;
                     for (Slot s : {kExtra16Hop, kSwarmExtra12Hop, kSwarmExtra0Hop, kExtra41Hop}) S(s) = -1;
                   }});
       }},
      {"first_rs_creature",
       [] {
         // Run in scroll steps 6 to 8.
         WalkZone({3000,
                   3800,
                   2200,
                   3200,
                   3250,
                   2650,
                   kAll,
                   {7752, 7753, 7754, 7755},
                   {},
                   1,
                   [] {
                     Level5ScrollStep = 7;
                     AutoScrollDirection = -99;
                   },
                   {{7752, 3376, 2826}}});
       }},
      {"second_rs_creature_and_the_gate_extras",
       [] {
         // From scroll step 9 on; in the last the view stopped for it.
         auto last_step = [] {
           Level5ScrollStep = 11;
           AutoScrollDirection = -99;
         };
         WalkZone({3000,
                   3900,
                   3000,
                   3800,
                   3500,
                   3400,
                   kAll,
                   {7793, 7794, 7795, 7796},
                   {},
                   1,
                   last_step,
                   {{7793, 3670, 3293}}});
         WalkZone({3000, 3900, 2300, 3800, 3400, 3000, kAll, {}, {{1, 3720, 3329}, {5, 3732, 3328}}, 1, last_step});
       }},
      {"crab_shells_and_swimmer_bombs_taken_away_in_the_band",
       [] {
         // Thrown or dropped, they go with their thrower in its zone's band
         // and are not made again one step back inside (only a hit throws
         // the shells, only the swimmer's next pass drops a bomb).
         // A crab set off in the script's frame, at once.
         auto crab = [](Slot state) {
           return [state] {
             ScriptFrame();
             S(state) = 1;
           };
         };
         struct Thrown {
           const char* what;
           int hx, hy, band_y;
           std::vector<int> keys;
           std::function<void()> start;
         } thrown[] = {
             {"crab 1's shells", 2300, 2300, 1802, {7007, 7008, 7009}, crab(kPart3Crab1State)},
             {"crab 2's shells", 2300, 2300, 1802, {7010, 7011, 7012}, crab(kPart3Crab2State)},
             {"crab 3's shells", 2300, 2300, 1802, {7013, 7014, 7015}, crab(kPart3Crab3State)},
             {"swimmer 1's bomb", 1750, 2200, 1802, {7705}, [] {}},
             {"swimmer 2's bomb", 1750, 2200, 1802, {7708}, [] {}},
             {"swimmer 3's bomb", 1750, 2600, 2002, {7711}, [] {}},
             {"swimmer 4's bomb", 1750, 2600, 2002, {7714}, [] {}},
         };
         for (const Thrown& t : thrown) {
           SCOPED_TRACE(t.what);
           ResetSpriteTable();
           FishArenaState = 2;
           View(t.hx, t.hy);
           t.start();
           objecttest::RunUntil([&t] { return Alive(t.keys[0]); }, 400, ScriptFrame);
           for (int key : t.keys) ASSERT_TRUE(Alive(key)) << key;
           View(t.hx, t.band_y);
           ScriptFrame();
           for (int key : t.keys) EXPECT_FALSE(Alive(key)) << key << " in the band";
           View(t.hx, t.band_y + 4);
           ScriptFrame();
           for (int key : t.keys) EXPECT_FALSE(Alive(key)) << key << " back inside";
         }
       }},
      {"shots_in_flight_taken_away_in_the_band",
       [] {
         // A shot goes with its shooter in the band at the top of their
         // zone and is not there one step outside it.
         struct Shot {
           const char* what;
           int hx, hy, band_y, key;
           void (*prepare)();
         } shots[] = {
             {"west X creature's shot", 1950, 3250, 3002, 7732, [] {}},
             {"first chaser's shot", 2400, 3250, 3002, 7733, [] {}},
             {"second chaser's shot", 2400, 3250, 3002, 7738, [] {}},
             {"RM creature's first shot", 3400, 2763, 2502, 7682,
              [] {
                Level5ScrollStep = 4;
                AutoScrollDirection = -100;
                S(kPoolSwarmHits) = -100;
              }},
             {"first RS creature's first shot", 3250, 2650, 2202, 7682,
              [] {
                Level5ScrollStep = 7;
                AutoScrollDirection = -99;
              }},
             {"second RS creature's first shot", 3500, 3400, 3002, 7682,
              [] {
                Level5ScrollStep = 11;
                AutoScrollDirection = -99;
              }},
         };
         for (const Shot& t : shots) {
           SCOPED_TRACE(t.what);
           ResetSpriteTable();
           t.prepare();
           View(t.hx, t.hy);
           objecttest::RunUntil([&t] { return Alive(t.key); }, 400, ScriptFrame);
           ASSERT_TRUE(Alive(t.key));
           View(t.hx, t.band_y);
           ScriptFrame();
           EXPECT_FALSE(Alive(t.key)) << "in the band";
           View(t.hx, t.band_y + 3);
           ScriptFrame();
           EXPECT_FALSE(Alive(t.key)) << "one step outside";
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ZoneWalks, Part3Test, Part3WalkRows());

// One edge of a bound the script puts on the view (no zone of its own, no
// bands): the view's axis, the last view inside and the first outside.
struct GateEdge {
  bool along_x;
  int inside, outside;
};

// Objects the script runs only within a bound of the view and holds as they
// are outside it: the view at home (hx, hy), the part set as the game has it
// there (`prepare`), and what a frame of their running changes (`state`).
struct Bound {
  int hx, hy;
  std::vector<GateEdge> edges;
  void (*prepare)();
  std::string (*state)();
};

// One of them set going at home.
struct Held {
  const char* what;
  void (*start)();
};

// At each edge the object, set going, is held one step outside and runs on
// one step back inside.
void WalkHeld(const Bound& b, const Held& h) {
  SCOPED_TRACE(h.what);
  for (const GateEdge& e : b.edges) {
    SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.outside);
    auto at = [&](int v) {
      if (e.along_x) View(v, b.hy);
      else View(b.hx, v);
    };
    ResetSpriteTable();
    View(b.hx, b.hy);
    b.prepare();
    h.start();
    at(e.outside);
    const std::string was = b.state();
    ScriptFrame();
    EXPECT_EQ(b.state(), was) << "one step outside: held";
    at(e.inside);
    ScriptFrame();
    EXPECT_NE(b.state(), was) << "one step inside: runs on";
  }
}

std::string PlaceOf(int key) {
  if (!Alive(key)) return " -";
  return " " + std::to_string(Xof(key)) + "," + std::to_string(Yof(key));
}

// The west shaft's mines, the cells they open and the path follower.
std::string WestShaftState() {
  std::string out;
  for (Slot s : {kMine1, kMine2, kMine3, kPathFollower}) out += " " + std::to_string(S(s));
  for (auto [column, row] : {std::pair{197, 194}, {200, 197}, {202, 199}}) {
    const auto cell = Cell(column, row);
    out += " " + std::to_string(cell.first) + "/" + std::to_string(cell.second);
  }
  for (int key = 7330; key <= 7343; ++key) out += PlaceOf(key);
  return out + PlaceOf(7172);
}

// The mines whole, the follower done and the shaft's lightning off (its
// touch steers the hero).
void WestShaftQuiet() {
  FishArenaState = 2;
  for (Slot s : {kMine1, kMine2, kMine3}) S(s) = 0;
  S(kPathFollower) = -1;
  S(kRisingLightning1Gate) = -1;
  S(kRisingLightning1State) = S(kRisingLightning2State) = -5;
}

// The dive's hold on the stick and the view's mode.
std::string DiveState() { return std::to_string(JoyX) + " " + std::to_string(JoyY) + " " + std::to_string(CameraMode); }

// Swimming to the dive: the stick's thresholds those of the keyboard, all
// apart, and the stick at a value the dive never writes.
void ToTheDive() {
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  WestShaftQuiet();
  S(kDiveClosed) = 0;
  CameraMode = 1;
  CameraLead = 0;
  JoyX = StickCentreX;
  JoyY = StickCentreY;
}

const std::vector<ObjectRow>& Part3HeldRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_shaft_mines_and_path_follower_held_right_of_x_2000_and_above_y_2800",
       [] {
         // The three mines (their bursts, splinters and cells) and the path
         // follower run only while the view is left of x 2000 and below y
         // 2800.
         const Bound shaft{1700, 3050, {{true, 1999, 2000}, {false, 2801, 2800}}, WestShaftQuiet, WestShaftState};
         const Held held[] = {
             {"mine 1 gone off", [] { S(kMine1) = 1; }},
             {"mine 2 gone off", [] { S(kMine2) = 1; }},
             {"mine 3 gone off", [] { S(kMine3) = 1; }},
             {"mine 1's splinters",
              [] {
                S(kMine1) = 2;
                ScriptFrame();
              }},
             {"mine 2's splinters",
              [] {
                S(kMine2) = 2;
                ScriptFrame();
              }},
             {"mine 3's splinters",
              [] {
                S(kMine3) = 2;
                ScriptFrame();
              }},
             {"path follower on its first leg",
              [] {
                S(kMine1) = -1;
                S(kPathFollower) = 0;
                ScriptFrame();
              }},
         };
         for (const Held& h : held) WalkHeld(shaft, h);
       }},
      {"dive_takes_the_stick_only_below_y_3200_and_right_of_x_1760",
       [] {
         // Right of 1802 (the view settled) it hands the view to the scroll.
         const Bound dive{1790, 3250, {{true, 1761, 1760}, {false, 3201, 3200}}, ToTheDive, DiveState};
         WalkHeld(dive, {"the dive", [] {}});
         struct Case {
           int x;
           bool handed;
         } cases[] = {{1801, false}, {1802, true}};
         for (const Case& c : cases) {
           SCOPED_TRACE(c.x);
           ToTheDive();
           View(c.x, 3250);
           ScriptFrame();
           EXPECT_EQ(JoyX, c.handed ? StickRightEdge : StickRightFull);
           EXPECT_EQ(JoyY, StickDownFull);
           EXPECT_EQ(CameraMode, c.handed ? 10 : 1);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3HeldOutside, Part3Test, Part3HeldRows());

}  // namespace
}  // namespace level5test
