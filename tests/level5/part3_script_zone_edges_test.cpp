// Where the objects of level 5's third part live: for each object of the
// part's script, the view is walked to each edge of its zone that the script
// lets it reach (see zone_walk.h), with the part's own script running as the
// game runs it once a frame: the octopuses, the lava balls and the rest of
// the script's zones, the crabs by the way down, the X creatures and the
// morays.
#include <utility>
#include <vector>

#include "level5/part3_fixture.h"
#include "level5/zone_walk.h"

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
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ZoneWalks, Part3Test, Part3WalkRows());

}  // namespace
}  // namespace level5test
