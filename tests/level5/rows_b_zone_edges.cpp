// Where the objects of level 5's second and third parts live: for each
// object of a part's script, the view is walked to each edge of its zone
// that the script lets it reach. One pixel inside the active area the object
// is there; in the edge band it is taken away; one pixel past the band
// (between band and active area) it stays away; back inside it is made
// again. The part's own script runs, as the game runs it once a frame.
#include <utility>
#include <vector>

#include "level5/part2_fixture.h"
#include "level5/rows_b_walk.h"

namespace level5test {
namespace {

// The mine cave's zone, with the view at home at (2300, 1800).
void WalkMineCave(std::vector<int> keys, std::vector<Appearing> appear) {
  WalkZone({2100, 2700, 1550, 2100, 2300, 1800, kAll, std::move(keys), {}, 2, [] {}, std::move(appear)});
}

const std::vector<ObjectRow>& Part2Rows() {
  static const std::vector<ObjectRow> rows = {
      {"shore_octopuses_and_weapons",
       [] {
         WalkZone({1200,
                   1700,
                   80,
                   500,
                   1450,
                   300,
                   kAll,
                   {7188, 7189, 7190, 7191, 7192},
                   {{4, 1560, 525}, {5, 1570, 524}},
                   2,
                   [] {},
                   {{7188, 1480, 450}, {7189, 1500, 470}, {7190, 1530, 480}, {7191, 1560, 490}, {7192, 1590, 500}}});
       }},
      {"shore_monkeys",
       [] {
         WalkZone({1200,
                   1900,
                   80,
                   500,
                   1450,
                   300,
                   kAll,
                   {7215, 7217},
                   {},
                   2,
                   [] {},
                   {{7215, 1708, 308}, {7217, 1772, 324}}});
       }},
      {"shore_extra_12",
       [] {
         WalkZone({1150, 1550, 80, 500, 1350, 300, kAll, {}, {{12, 1392, 383}}});
       }},
      {"crab_shore_crabs",
       [] {
         WalkZone({1650,
                   2200,
                   0,
                   600,
                   1900,
                   300,
                   kAll,
                   {7000, 7001, 7002, 7003, 7004},
                   {},
                   2,
                   [] {},
                   {{7000, 1922, 375}, {7001, 1946, 343}, {7002, 1970, 303}, {7003, 2006, 295}, {7004, 2060, 298}}});
       }},
      {"crab_shore_extras",
       [] {
         WalkZone({1650, 2000, 80, 500, 1800, 300, kAll, {}, {{13, 1896, 383}, {18, 1908, 385}}});
       }},
      {"cliff_extras_20_and_35",
       [] {
         WalkZone({2000, 2600, 80, 500, 2300, 300, kAll, {}, {{20, 2270, 476}, {35, 2658, 285}}});
       }},
      {"first_goblins",
       [] {
         // The script runs the goblins only while the view is below 400.
         WalkZone({2100, 2700, 80, 500, 2400, 450, kLeft | kRight | kBottom, {7242, 7245, 7248}, {}, 2});
       }},
      {"second_goblins",
       [] {
         WalkZone({2100, 2800, 80, 700, 2400, 450, kLeft | kRight | kBottom, {7254, 7257, 7260}, {}, 2});
       }},
      {"volley_shaft_first_projectiles",
       [] {
         // Each volley's first projectile leaves on its third frame and
         // flies for some 34: each edge starts the volleys afresh.
         auto volleys_start = [] {
           for (Slot s : {kVolley1Counter, kVolley2Counter, kVolley3Counter}) S(s) = 0;
         };
         WalkZone({2100, 2450, 1100, 1500, 2300, 1300, kAll, {7323}, {}, 3, volleys_start});
         WalkZone({2100, 2450, 1100, 1650, 2300, 1300, kAll, {7325}, {}, 3, volleys_start});
         // (The script runs the shaft only while the view is above 1751.)
         WalkZone({2100, 2450, 1100, 1800, 2300, 1300, kLeft | kRight | kTop, {7327}, {}, 3, volleys_start});
       }},
      {"volley_shaft_extras",
       [] {
         WalkZone({2100,
                   2500,
                   1150,
                   1400,
                   2300,
                   1300,
                   kAll,
                   {},
                   {{33, 2428, 1276}, {12, 2464, 1278}, {13, 2448, 1278}, {8, 2482, 1276}, {26, 2502, 1281}}});
       }},
      {"mine_cave_mines_and_extra_45",
       [] {
         WalkMineCave({7329, 7334, 7339, 7344},
                      {{7329, 2324, 1744}, {7334, 2370, 1713}, {7339, 2430, 1735}, {7344, 2506, 1760}});
         WalkZone({2100, 2500, 1550, 2000, 2300, 1800, kAll, {}, {{45, 2278, 1775}}});
       }},
      {"chain_mines",
       [] {
         WalkMineCave({7349, 7354, 7359, 7364},
                      {{7349, 2322, 1849}, {7354, 2420, 1832}, {7359, 2482, 1868}, {7364, 2530, 1868}});
       }},
      {"arrow_cave_extras",
       [] {
         // (At x 2500 the volley shaft's band takes its own extra 12 away.)
         WalkZone({2100, 2900, 1550, 2000, 2600, 1800, kAll, {}, {{12, 2782, 1757}, {0, 2800, 1760}, {4, 2764, 1755}}});
       }},
      {"deep_cave_extras",
       [] {
         WalkZone({2300, 2900, 2400, 2900, 2500, 2600, kAll, {}, {{33, 2576, 2718}, {13, 2594, 2703}}});
       }},
      {"lower_cave_octopuses",
       [] {
         // The script runs the lower caves only right of x 2200.
         WalkZone({2100,
                   2800,
                   2150,
                   2700,
                   2500,
                   2400,
                   kRight | kTop | kBottom,
                   {7146, 7147, 7148, 7149, 7150, 7151},
                   {},
                   2,
                   [] {},
                   {{7146, 2644, 2307},
                    {7149, 2654, 2307},
                    {7147, 2690, 2263},
                    {7150, 2700, 2263},
                    {7148, 2726, 2237},
                    {7151, 2736, 2237}}});
       }},
      {"cave_water_jellyfish",
       [] {
         WalkZone({2100, 2800, 700, 1000, 2450, 850, kAll, {7295, 7296, 7310, 7311, 7316, 7317}, {}, 2});
       }},
      {"bottle_machine_octopuses",
       [] {
         WalkZone({1700,
                   2500,
                   1900,
                   2300,
                   2100,
                   2100,
                   kAll,
                   {7195, 7196, 7197, 7198},
                   {},
                   2,
                   [] {},
                   {{7195, 2100, 2030}, {7196, 2100, 2030}, {7197, 2090, 2020}, {7198, 2080, 2011}}});
       }},
      {"cave_water_extra_33",
       [] {
         WalkZone({2000, 2900, 700, 1100, 2450, 850, kAll, {}, {{33, 2260, 940}}});
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2ZoneEdges, Part2Test, Part2Rows());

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

const std::vector<ObjectRow>& Part3Rows() {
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
      {"east_lightning",
       [] {
         WalkZone({3200, 3800, 2800, 3500, 3300, 2950, kAll, {7726, 7727, 7728, 7729}, {}, 2, [] {
                     S(kRisingLightning4State) = 1;
                   }});
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ZoneEdges, Part3Test, Part3Rows());

}  // namespace
}  // namespace level5test
