// Where the objects of level 5's second part live: for each object of the
// part's script, the view is walked to each edge of its zone that the script
// lets it reach (see zone_walk.h), with the part's own script running as the
// game runs it once a frame: the mine cave, the darts, the piranha pairs, the
// ground creatures, the crabs by the way down, the krakens below the wall,
// the school of piranhas, the wall creature's fan of shots and the second RS
// creature.
#include <functional>
#include <utility>
#include <vector>

#include "level5/part2_fixture.h"
#include "level5/zone_walk.h"

namespace level5test {
namespace {

// The mine cave's zone, with the view at home at (2300, 1800).
void WalkMineCave(std::vector<int> keys, std::vector<Appearing> appear) {
  WalkZone({2100, 2700, 1550, 2100, 2300, 1800, kAll, std::move(keys), {}, 2, [] {}, std::move(appear)});
}

// The cliff top's beams fly left off the screen and then pause: each edge
// starts them afresh, gone and without a pause or a push of the view.
void BeamsStart() {
  for (int key : {7239, 7240, 7241})
    if (FindSprite(key) >= 0) RemoveSpriteAt(FindSprite(key));
  for (Slot s : {kBeam1State, kBeam2State, kBeam3State, kBeamPush}) S(s) = 0;
}

const std::vector<ObjectRow>& Part2EdgeRows() {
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
      {"cliff_beam_7239",
       [] {
         WalkZone({2000, 2600, 80, 500, 2400, 300, kAll, {7239}, {}, 1, BeamsStart, {{7239, 2577, 352}}});
       }},
      {"cliff_beams_7240_and_7241",
       [] {
         WalkZone({2000,
                   2800,
                   80,
                   500,
                   2400,
                   300,
                   kAll,
                   {7240, 7241},
                   {},
                   1,
                   BeamsStart,
                   {{7240, 2617, 320}, {7241, 2681, 288}}});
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
      {"cliff_krakens",
       [] {
         // Each leaps out of (x, start line) once its pause is over; from
         // the band it starts its count of leaps again (three frames in all).
         WalkZone({2000,
                   2600,
                   80,
                   600,
                   2300,
                   300,
                   kAll,
                   {7142, 7144},
                   {},
                   3,
                   [] {
                     for (Slot s : {kKraken1State, kKraken2State}) {
                       S(s) = -2;
                       S(s + 1) = 0;
                     }
                   },
                   {{7142, 2312, 524}, {7144, 2360, 557}}});
       }},
      {"cliff_girders",
       [] {
         // The script runs the girders only right of x 1650 and above 500.
         WalkZone(
             {1900, 2300, 0, 500, 2000, 300, kAll, {7222, 7223}, {}, 1, [] {}, {{7222, 2130, 294}, {7223, 2162, 224}}});
       }},
      {"rolling_rock",
       [] {
         // It starts from the cliff's top only with the view right of 2611;
         // taken away in the band, it falls afresh from there.
         WalkZone({2400, 2800, 400, 800, 2700, 600, kAll, {7266}, {}, 1, [] {}, {{7266, 2718, 319}}});
       }},
      {"rolling_rock_sets_off_only_with_the_view_right_of_2611_and_rolls_on_left_of_it",
       [] {
         for (int x : {2611, 2612}) {
           SCOPED_TRACE(x);
           Afresh();
           View(x, 600);
           for (int f = 0; f < 3; ++f) ScriptFrame();
           ASSERT_EQ(Alive(7266), x >= 2612);
         }
         // Set off, it falls on with the view back left of 2612.
         View(2611, 600);
         EXPECT_EQ(YTrack(7266, 2, ScriptFrame), (std::vector<int>{319 + 3 * 6, 319 + 4 * 6}));
       }},
      {"arena_key_15",
       [] {
         // The machine wrecked, its key lies at (3148, 2081); the script runs
         // the arena only right of x 2880, so its left edge is not reached and
         // there the key stays where it lies.
         WalkZone({2800, 3500, 1850, 2000, 3000, 1950, kRight | kTop | kBottom, {}, {{15, 3148, 2081}}, 1, [] {
                     S(kArena) = -1;
                     S(kBottleHits) = -100;
                   }});
         View(2880, 1950);
         ScriptFrame();
         EXPECT_EQ(ExtraAt(15), Place({3148, 2081}));
       }},
      {"bottle_in_flight_is_held_just_outside_the_arena_and_taken_away_in_its_bands",
       [] {
         struct Edge {
           int held_x, held_y;
           int band_x, band_y;  // -1: the script does not reach this band
         } edges[] = {
             {3000, 1855, 3000, 1854},
             {3000, 1995, 3000, 1996},
             {3495, 1950, 3496, 1950},
             {2880, 1950, -1, -1},
         };
         for (const Edge& e : edges) {
           SCOPED_TRACE(testing::Message() << "held at " << e.held_x << "," << e.held_y);
           Afresh();
           S(kArena) = -1;  // the fight is on
           S(kBottleCycle) = 59;
           View(3000, 1950);
           ScriptFrame();
           ASSERT_TRUE(Alive(7627)) << "thrown";
           View(e.held_x, e.held_y);
           const Place held = At(7627);
           ScriptFrame();
           ScriptFrame();
           ASSERT_TRUE(Alive(7627));
           EXPECT_EQ(At(7627), held);
           if (e.band_x < 0) continue;
           View(e.band_x, e.band_y);
           ScriptFrame();
           EXPECT_FALSE(Alive(7627)) << "in the band: taken away";
         }
       }},
      {"arrow_cave_arrows",
       [] {
         // They come out only with the view within 150 lines of 1650: the
         // bottom edge (2100) leaves them hidden. Each edge starts them
         // afresh, as they hide again after a while.
         WalkZone({2100,
                   2900,
                   1550,
                   2100,
                   2500,
                   1650,
                   kLeft | kRight | kTop,
                   {7179, 7180, 7181},
                   {},
                   1,
                   [] {
                     for (int key : {7179, 7180, 7181})
                       if (FindSprite(key) >= 0) RemoveSpriteAt(FindSprite(key));
                     for (Slot s : {kRisingArrowZone1, kRisingArrowZone2, kCeilingArrow}) S(s) = 0;
                   },
                   {{7179, 2728, 1780}, {7180, 2698, 1780}, {7181, 2728, 1704}}});
       }},
      {"jet_cave_extras",
       [] {
         WalkZone({2400, 3000, 600, 1000, 2700, 800, kAll, {}, {{6, 2806, 828}, {13, 2874, 910}}});
       }},
      {"ground_extra_14",
       [] {
         // The script runs the ground creatures only right of x 1800.
         WalkZone({1700, 2400, 1900, 2500, 2100, 2200, kRight | kTop | kBottom, {}, {{14, 2020, 2271}}});
       }},
      {"cliff_platform",
       [] {
         // Its zone is of x alone.
         WalkZone({2000,
                   2350,
                   0,
                   1000,
                   2200,
                   300,
                   kLeft | kRight,
                   {7071, 7072},
                   {},
                   1,
                   [] {},
                   {{7071, 2240, 399}, {7072, 2248, 399}}});
       }},
      {"teleporters_once_their_steps_stop_are_taken_away_in_their_bands",
       [] {
         // A teleporter stays where its step made it while the view is
         // outside the step: the shore's 7045 (made with the view on the
         // shore) goes with the view on lines 502 to 504; the lower caves'
         // 7045 and 7104 (made with the view right of 2200 below line 1950)
         // go with the view at x 2100 to 2102 below line 1950.
         struct Band {
           Place home;
           std::vector<std::pair<int, Place>> made;
           struct Case {
             int x, y;
             bool kept;
           };
           std::vector<Case> cases;
         } bands[] = {
             {{1500, 300},
              {{7045, {1874, 481}}},
              {{1500, 501, true}, {1500, 502, false}, {1500, 504, false}, {1500, 505, true}}},
             {{2300, 2100},
              {{7045, {2882, 2240}}, {7104, {2948, 2068}}},
              {{2099, 2000, true},
               {2100, 2000, false},
               {2102, 2000, false},
               {2103, 2000, true},
               {2101, 1950, true},
               {2101, 1951, false}}},
         };
         for (const Band& b : bands)
           for (const Band::Case& c : b.cases) {
             SCOPED_TRACE(testing::Message() << "made at " << b.home << ", view " << c.x << "," << c.y);
             ResetSpriteTable();
             View(b.home.x, b.home.y);
             Part2Frame();
             for (const auto& [key, at] : b.made) {
               ASSERT_TRUE(Alive(key)) << key;
               EXPECT_EQ(At(key), at) << key;
             }
             View(c.x, c.y);
             Part2Frame();
             for (const auto& [key, at] : b.made) EXPECT_EQ(Alive(key), c.kept) << key;
           }
       }},
      {"hidden_extras_of_the_wall_spots",
       [] {
         // Each spot opened: its extras hop out of it, so only that they lie
         // there is looked for.
         for (Slot s : {kCaveSpot, kJellySpot1, kJellySpot2, kLowSpot1, kLowSpot2}) S(s) = 1;
         WalkZoneEdges(ZoneWalk<int>{2400, 2800, 400, 700, 2600, 550, kAll, {}, {0}}, ScriptFrame);
         WalkZoneEdges(ZoneWalk<int>{2000, 2900, 700, 1100, 2450, 850, kAll, {}, {12, 26}}, ScriptFrame);
         WalkZoneEdges(ZoneWalk<int>{2200, 2900, 2050, 2500, 2500, 2300, kAll, {}, {12, 4}}, ScriptFrame);
       }},
      {"hidden_extras_of_the_cliff_spots",
       [] {
         // Both spots opened: the extras hop out of them, so only that they
         // lie there is looked for.
         S(kCliffSpot) = 1;
         S(kKrakenSpot) = 1;
         WalkZoneEdges(ZoneWalk<int>{2000, 2600, 80, 500, 2300, 300, kAll, {}, {19, 12}}, ScriptFrame);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2ZoneEdges, Part2Test, Part2EdgeRows());

const std::vector<ObjectRow>& Part2WalkRows() {
  static const std::vector<ObjectRow> rows = {
      {"mine_cave_darts",
       [] {
         WalkZone({2100,
                   2700,
                   1550,
                   2100,
                   2300,
                   1800,
                   kAll,
                   {7238, 7239, 7240, 7241},
                   {},
                   2,
                   [] {},
                   {{7238, 2318, 1780}, {7239, 2358, 1780}, {7240, 2478, 1780}, {7241, 2574, 1780}}});
       }},
      {"chain_cave_darts",
       [] {
         // The script runs the chain cave only left of x 2701.
         WalkZone({2100,
                   2800,
                   1650,
                   2100,
                   2400,
                   1800,
                   kLeft | kTop | kBottom,
                   {7323, 7324},
                   {},
                   2,
                   [] {},
                   {{7323, 2558, 1920}, {7324, 2308, 1920}}});
       }},
      {"darts_below_the_wall",
       [] {
         WalkZone({2100,
                   2700,
                   2250,
                   2900,
                   2400,
                   2400,
                   kAll,
                   {7326, 7327, 7328},
                   {},
                   2,
                   [] {},
                   {{7326, 2308, 2577}, {7327, 2464, 2577}, {7328, 2524, 2577}}});
       }},
      {"krakens_below_the_wall",
       [] {
         // Each leaps out of (x, 2737) once its pause is over; from the band
         // it waits a short pause again (three frames in all).
         WalkZone({2100,
                   2800,
                   2250,
                   2900,
                   2400,
                   2400,
                   kAll,
                   {7142, 7143, 7144, 7145},
                   {},
                   3,
                   [] {
                     for (Slot s : {kLowKraken1State, kLowKraken2State, kLowKraken3State, kLowKraken4State}) {
                       S(s) = -2;
                       S(s + 1) = 0;
                     }
                   },
                   {{7142, 2486, 2737}, {7143, 2568, 2737}, {7144, 2582, 2737}, {7145, 2518, 2737}}});
       }},
      {"piranha_pairs",
       [] {
         WalkZone({2050,
                   2800,
                   2250,
                   2800,
                   2400,
                   2500,
                   kAll,
                   {7628, 7629, 7630, 7631, 7632, 7633, 7634, 7635, 7636, 7637},
                   {},
                   2,
                   [] {},
                   {{7628, 2262, 2599},
                    {7629, 2270, 2599},
                    {7630, 2290, 2619},
                    {7631, 2298, 2619},
                    {7632, 2300, 2653},
                    {7633, 2308, 2653},
                    {7634, 2282, 2669},
                    {7635, 2290, 2669},
                    {7636, 2282, 2700},
                    {7637, 2290, 2700}}});
       }},
      {"ground_lava_balls",
       [] {
         // The script runs the ground creatures only left of x 2700.
         WalkZone({1800,
                   2800,
                   1500,
                   2900,
                   2300,
                   2200,
                   kLeft | kTop | kBottom,
                   {7668, 7669, 7670},
                   {},
                   2,
                   [] {
                     for (Slot s : {kLavaBall1, kLavaBall2, kLavaBall3}) S(s) = 0;
                   },
                   {{7668, 1948, 2277}, {7669, 1956, 2277}, {7670, 1958, 2277}}});
       }},
      {"charge_extras",
       [] {
         WalkZone(
             {1700, 2500, 1900, 2500, 2100, 2200, kAll, {}, {{46, 2104, 2127}, {47, 2090, 2125}, {48, 2052, 2125}}});
       }},
      {"lower_cave_wall_creature_and_extra_20",
       [] {
         // The script runs the lower caves only right of x 2200.
         WalkZone(
             {2000, 3200, 2050, 2700, 2500, 2400, kRight | kTop | kBottom, {7033}, {}, 2, [] {}, {{7033, 2892, 2285}}});
         WalkZone({2000, 2900, 2050, 2700, 2500, 2400, kRight | kTop | kBottom, {}, {{20, 2734, 2285}}});
       }},
      {"first_rs_creature",
       [] {
         // Its four body parts stand side by side from (2080, 2238).
         WalkZone({1800,
                   2800,
                   1500,
                   2900,
                   2300,
                   2200,
                   kLeft | kTop | kBottom,
                   {7672, 7673, 7674, 7675, 7676, 7677, 7678, 7679, 7680},
                   {},
                   2,
                   [] {},
                   {{7672, 2080, 2238}, {7673, 2090, 2238}, {7674, 2100, 2238}, {7675, 2110, 2238}}});
       }},
      {"captures",
       [] {
         // Each fully out of the ground: its four body parts side by side
         // from its place, its hand and its four lower parts.
         WalkZone({1800,
                   2800,
                   1500,
                   2900,
                   2300,
                   2200,
                   kAll,
                   {7638, 7639, 7640, 7641, 7642, 7643, 7644, 7645, 7646, 7648, 7649, 7650, 7651, 7652,
                    7653, 7654, 7655, 7656, 7658, 7659, 7660, 7661, 7662, 7663, 7664, 7665, 7666},
                   {},
                   2,
                   [] {
                     for (Slot s : {kCapture1Phase, kCapture2Phase, kCapture3Phase}) S(s) = 100;
                   },
                   {{7638, 2100, 2654},
                    {7641, 2130, 2654},
                    {7648, 2022, 2510},
                    {7651, 2052, 2510},
                    {7658, 1870, 2366},
                    {7661, 1900, 2366}}});
       }},
      {"crabs_on_the_way_down", [] { WalkWayDownCrabs(); }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2ZoneWalks, Part2Test, Part2WalkRows());

constexpr int kSchool[6] = {7027, 7028, 7029, 7030, 7622, 7623};

int SchoolAlive() {
  int n = 0;
  for (int k : kSchool) n += Alive(k) ? 1 : 0;
  return n;
}

// From an empty school with the view at (x, 2400): frames until all six
// are out (the first waits the 80-frame pause, the last starts at 125).
int SchoolOut(int x) {
  ResetSpriteTable();
  S(kPiranhaSchoolCounter) = 0;
  View(x, 2400);
  return objecttest::RunUntil([] { return SchoolAlive() == 6; }, 400, ScriptFrame);
}

// One edge of a zone: one step inside the object goes on, in the band it
// is taken away, between band and inside nothing happens. `start` sets the
// object going at home; `on` tells it is there; `count` is its own counter,
// which the band keeps.
struct EdgeCase {
  bool along_x;
  int inner, step;
};
void WalkCounterEdge(const EdgeCase& e, int hx, int hy, const std::function<void()>& start,
                     const std::function<bool()>& on, Slot count) {
  SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.inner);
  auto go = [&](int v) {
    if (e.along_x) View(v, hy);
    else View(hx, v);
    ScriptFrame();
  };
  start();
  ASSERT_TRUE(on()) << "at home";
  const int before = S(count);
  go(e.inner);
  EXPECT_TRUE(on()) << "inside";
  EXPECT_EQ(S(count), before + 1) << "inside: it goes on";
  go(e.inner + 2 * e.step);
  EXPECT_FALSE(on()) << "in the band: taken away";
  EXPECT_EQ(S(count), before + 1) << "in the band: its counter kept";
  go(e.inner + e.step);
  EXPECT_FALSE(on()) << "between band and inside: not made";
  EXPECT_EQ(S(count), before + 1) << "between band and inside: it waits";
}

const std::vector<ObjectRow>& SchoolFanAndRsRows() {
  static const std::vector<ObjectRow> rows = {
      {"piranha_school_comes_out_of_its_hole_one_after_another",
       [] {
         // The first is made at (2926, 2127) and waits there the pause of 80
         // frames; then it and the others follow the path out, the sixth
         // made 125 frames after the first moved.
         ResetSpriteTable();
         S(kPiranhaSchoolCounter) = 0;
         View(2500, 2400);
         ScriptFrame();
         ASSERT_TRUE(Alive(7027));
         EXPECT_EQ(At(7027), Place({2926, 2127}));
         EXPECT_EQ(SchoolAlive(), 1);
         EXPECT_EQ(S(kPiranhaSchoolCounter), -80);
         for (int i = 0; i < 80; ++i) ScriptFrame();
         EXPECT_EQ(At(7027), Place({2926, 2127})) << "it waits the pause";
         const int more = objecttest::RunUntil([] { return SchoolAlive() == 6; }, 400, ScriptFrame);
         EXPECT_EQ(more, 125);
         EXPECT_EQ(At(7623), Place({2926, 2127}));
       }},
      {"piranha_school_is_made_only_with_the_view_left_of_2806",
       [] {
         EXPECT_EQ(SchoolOut(2805), 206);
         EXPECT_EQ(SchoolOut(2806), 400);
         EXPECT_EQ(SchoolAlive(), 0);
       }},
      {"piranha_school_edges",
       [] {
         // The script runs the lower caves only right of x 2200 and below y
         // 1950; the school's zone is (2000..3200, 2000..2800).
         for (const EdgeCase& e : {EdgeCase{true, 3194, 1}, EdgeCase{false, 2006, -1}, EdgeCase{false, 2794, 1}})
           WalkCounterEdge(
               e, 2500, 2400, [] { SchoolOut(2500); }, [] { return SchoolAlive() == 6; }, kPiranhaSchoolCounter);
       }},
      {"fan_shots_leave_the_wall_creature_and_end_at_their_edges",
       [] {
         // Out of the hole at (2877, 2285): the first shot goes up and left,
         // the second left, the third down and left; they start at the
         // shooter's frames 1, 5 and 10 and each bursts past its limit.
         ResetSpriteTable();
         S(kFanWatched) = 28;
         S(kFanShooter) = 0;
         View(2500, 2400);
         const std::vector<FirstShow> shots = FirstShows(7624, 7626, 12, ScriptFrame, [] { return S(kFanShooter); });
         ASSERT_EQ(shots.size(), 3u);
         EXPECT_EQ(shots[0].note, 1);
         EXPECT_EQ(shots[1].note, 5);
         EXPECT_EQ(shots[2].note, 10);
         EXPECT_EQ(shots[0].at.y, 2283);
         EXPECT_EQ(shots[1].at.y, 2285);
         EXPECT_EQ(shots[2].at.y, 2287);
       }},
      {"fan_shots_edges",
       [] {
         // The script runs the lower caves only right of x 2200; the fan's
         // zone is (2000..3200, 2050..2700).
         for (const EdgeCase& e : {EdgeCase{true, 3194, 1}, EdgeCase{false, 2056, -1}, EdgeCase{false, 2694, 1}})
           WalkCounterEdge(
               e, 2500, 2400,
               [] {
                 ResetSpriteTable();
                 S(kFanWatched) = 28;
                 S(kFanShooter) = 0;
                 View(2500, 2400);
                 ScriptFrame();
               },
               [] { return Alive(7624); }, kFanShooter);
       }},
      {"cliff_girders_rise_apart_and_drop_both_chunks_at_count_38",
       [] {
         // The pair at (2130, 295) and (2162, 223) moves a line apart a frame;
         // at the 38th frame each drops a chunk 13 lines below itself.
         ResetSpriteTable();
         S(kGirder1Counter) = 0;
         View(2000, 300);
         EXPECT_EQ(objecttest::Track(7222, 2, ScriptFrame), (std::vector<Place>{{2130, 294}, {2130, 293}}));
         EXPECT_EQ(At(7223), Place({2162, 225}));
         for (int i = 2; i < 37; ++i) ScriptFrame();
         EXPECT_FALSE(Alive(7230) || Alive(7231));
         ScriptFrame();
         ASSERT_TRUE(Alive(7230) && Alive(7231));
         EXPECT_EQ(Yof(7230), 295 - 37 + 13);
         EXPECT_EQ(Yof(7231), 223 + 37 + 13);
       }},
      {"second_rs_creature_after_the_first",
       [] {
         // Once the first is gone, its four body parts side by side from
         // (2152, 2238); the script runs the ground creatures only left of x
         // 2700.
         WalkZone({1800,
                   2800,
                   1500,
                   2900,
                   2300,
                   2200,
                   kLeft | kTop | kBottom,
                   {7692, 7693, 7694, 7695, 7696, 7697, 7698, 7699, 7700},
                   {},
                   2,
                   [] { S(kRs1Hits) = -100; },
                   {{7692, 2152, 2238}, {7693, 2162, 2238}, {7694, 2172, 2238}, {7695, 2182, 2238}}});
         EXPECT_FALSE(Alive(7672)) << "the first stays gone";
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2SchoolFanAndRs, Part2Test, SchoolFanAndRsRows());

}  // namespace
}  // namespace level5test
