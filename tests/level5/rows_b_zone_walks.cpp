// Where more of the objects of level 5's second and third parts live: the
// darts, the piranha pairs, the ground creatures, the crabs by the way down,
// the krakens below the wall, the X creatures and the morays. The view is
// walked to each edge of an object's zone that the part's script lets it
// reach, with the script running as the game runs it once a frame.
#include <vector>

#include "level5/part2_fixture.h"
#include "level5/rows_b_walk.h"

namespace level5test {
namespace {

// The three crabs by the way down into the third part: both parts' scripts
// run them in the same zone.
void WalkWayDownCrabs() {
  WalkZone({1600,
            2800,
            1800,
            2500,
            2300,
            2300,
            kAll,
            {7000, 7001, 7002},
            {},
            2,
            [] {},
            {{7000, 1900, 2118}, {7001, 1822, 2118}, {7002, 1954, 2118}}});
}

const std::vector<ObjectRow>& Part2Rows() {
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

LEVEL5_OBJECT_TABLE(Level5Part2ZoneWalks, Part2Test, Part2Rows());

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

const std::vector<ObjectRow>& Part3Rows() {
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
         for (const Moray& m : morays) {
           SCOPED_TRACE(m.lead);
           if (m.edges & kLeft) WalkMorayEdge(m, true, m.x1 + 6, -1);
           if (m.edges & kRight) WalkMorayEdge(m, true, m.x2 - 6, 1);
           WalkMorayEdge(m, false, m.y1 + 6, -1);
           WalkMorayEdge(m, false, m.y2 - 6, 1);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ZoneWalks, Part3Test, Part3Rows());

}  // namespace
}  // namespace level5test
