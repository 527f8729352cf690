// Where the objects of level 5's first part live: for each object of the
// part's zones, the view is walked to each edge of its zone that the part
// lets the view reach there. One pixel inside the active area the object is
// there; in the edge band it is taken away; one pixel past the band (between
// band and active area) it stays away; back inside it is made again. And
// where each object appears on the frame it is made. The part's own zones
// run, as the game runs them once a frame.
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "level5/objects_rows.h"

namespace level5test {
namespace {

enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kAll = 15 };

struct ZoneEdges {
  int x1, x2, y1, y2;       // the zone of the view
  int hx, hy;               // a view well inside it, where the objects are made
  int edges;                // the edges the view can reach with the part's zones still running the object
  std::vector<int> keys;    // sprites by key
  std::vector<int> extras;  // extras lying, by kind
  int remake = 1;           // frames the object takes to come back inside
};

std::string Missing(const ZoneEdges& z, bool want) {
  std::string out;
  for (int k : z.keys)
    if (Alive(k) != want) out += " sprite " + std::to_string(k);
  for (int kind : z.extras)
    if ((FindPlacedExtra(kind) >= 0) != want) out += " extra " + std::to_string(kind);
  return out;
}

void At(int x, int y) {
  View(x, y);
  Zones();
}

// The four steps at one edge: `inner` is the last view of the active area,
// `step` the way outwards.
void WalkEdge(const ZoneEdges& z, bool along_x, int inner, int step) {
  auto go = [&](int v) {
    if (along_x) At(v, z.hy);
    else At(z.hx, v);
  };
  SCOPED_TRACE(testing::Message() << (along_x ? "x " : "y ") << inner);
  go(inner);
  EXPECT_EQ(Missing(z, true), "") << "inside";
  go(inner + 2 * step);
  EXPECT_EQ(Missing(z, false), "") << "in the band: taken away";
  go(inner + step);
  EXPECT_EQ(Missing(z, false), "") << "between band and inside: not made";
  go(inner);
  objecttest::RunUntil([&] { return Missing(z, true).empty(); }, z.remake - 1, Zones);
  EXPECT_EQ(Missing(z, true), "") << "back inside";
}

void WalkZone(const ZoneEdges& z) {
  At(z.hx, z.hy);
  objecttest::RunUntil([&] { return Missing(z, true).empty(); }, z.remake - 1, Zones);
  ASSERT_EQ(Missing(z, true), "") << "at home";
  if (z.edges & kLeft) WalkEdge(z, true, z.x1 + 6, -1);
  if (z.edges & kRight) WalkEdge(z, true, z.x2 - 6, 1);
  if (z.edges & kTop) WalkEdge(z, false, z.y1 + 6, -1);
  if (z.edges & kBottom) WalkEdge(z, false, z.y2 - 6, 1);
}

// Where each object of the part's zones appears, on the frame it is made.
struct Appearing {
  int key, x, y;  // y -1: it moves on its first frame (only x is compared)
};
void AppearAt(int view_x, int view_y, const std::vector<Appearing>& objects) {
  At(view_x, view_y);
  for (const Appearing& o : objects) {
    SCOPED_TRACE(o.key);
    ASSERT_TRUE(Alive(o.key));
    EXPECT_EQ(Place({Xof(o.key), o.y < 0 ? -1 : Yof(o.key)}), Place({o.x, o.y}));
  }
}

const std::vector<ObjectRow>& Appearances() {
  static const std::vector<ObjectRow> rows = {
      {"tree_monkeys_and_lagoon_piranhas",
       [] {
         AppearAt(300, 300,
                  {{7019, 412, 340},
                   {7020, 484, 340},
                   {7021, 580, 340},
                   {7022, 700, 340},
                   {7824, 356, 476},
                   {7826, 380, 467},
                   {7828, 460, 479},
                   {7830, 708, 466}});
       }},
      {"shaft_and_cave",
       [] {
         AppearAt(400, 600,
                  {{7031, 524, 512},
                   {7033, 556, 576},
                   {7035, 524, 638},
                   {7037, 556, 702},
                   {7039, 524, 766},
                   {7041, 556, 830},
                   {7043, 524, 894}});
         // The pop-ups come up out of the floor: only their x is theirs at once.
         AppearAt(300, 1300,
                  {{7049, 452, 1230},
                   {7052, 356, 1342},
                   {7055, 284, 1406},
                   {7058, 468, 1406},
                   {7061, 284, 1470},
                   {7064, 468, 1470},
                   {7887, 380, -1},
                   {7888, 356, -1},
                   {7889, 284, -1},
                   {7067, 586, -1},
                   {7068, 636, -1}});
       }},
      {"climb",
       [] {
         AppearAt(400, 1000,
                  {{7080, 674, 1516},
                   {7082, 642, 1426},
                   {7084, 674, 1336},
                   {7086, 642, 1246},
                   {7088, 674, 1156},
                   {7090, 642, 1066},
                   {7092, 674, 976},
                   {7094, 642, 886},
                   {7096, 674, 796},
                   {7098, 642, 706},
                   {7100, 674, 616},
                   {7102, 642, 526}});
       }},
      {"lift_section_and_cabin",
       [] {
         S(kLiftSection) = 1;
         S(kGuardMonkey1Blink) = -1;
         AppearAt(876, 300, {{7106, 876, 340}});
         S(kLiftSection) = 3;
         S(kGuardMonkey2Blink) = -1;
         AppearAt(1200, 300, {{7107, 1052, 340}});
         AppearAt(1000, 300, {{7875, 1228, 376}, {7876, 1180, 405}});
       }},
      {"pop_ups_below_the_cabin",
       [] {
         AppearAt(1200, 450, {{7131, 1292, -1}, {7132, 1236, -1}});
       }},
      {"upper_box_octopuses",
       [] {
         AppearAt(1200, 600,
                  {{7142, 1240, 680},
                   {7143, 1500, 700},
                   {7144, 1224, 668},
                   {7145, 1400, 720},
                   {7146, 1330, 696},
                   {7147, 1460, 660},
                   {7148, 1420, 730},
                   {7149, 1330, 710},
                   {7150, 1280, 668},
                   {7151, 1506, 699}});
       }},
      {"lower_box_octopuses",
       [] {
         AppearAt(1200, 830,
                  {{7152, 1300, 900}, {7153, 1330, 897}, {7154, 1350, 905}, {7155, 1430, 912}, {7156, 1480, 916}});
       }},
  };
  return rows;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"shore_crabs",
       [] {
         WalkZone({0, 400, 0, 600, 100, 230, kAll, {7000, 7001, 7002}, {}});
       }},
      {"lagoon_crabs",
       [] {
         WalkZone({0, 800, 0, 600, 300, 300, kAll, {7862, 7863, 7864, 7865, 7866, 7867, 7868}, {}});
       }},
      {"tree_monkeys",
       [] {
         WalkZone({50, 800, 0, 600, 300, 300, kAll, {7019, 7020, 7021, 7022}, {}});
       }},
      {"piranha_pairs",
       [] {
         WalkZone({100,
                   800,
                   100,
                   700,
                   400,
                   400,
                   kAll,
                   {7027, 7028, 7029, 7030, 7824, 7825, 7826, 7827, 7828, 7829, 7830, 7831},
                   {}});
       }},
      {"hidden_wall_extras",
       [] {
         for (Slot s : {kHiddenWall1State, kHiddenWall2State, kHiddenWall3State}) S(s) = 1;  // the walls are open
         WalkZone({400, 800, 50, 800, 600, 400, kAll, {}, {35, 8, 12}});
       }},
      {"shaft_wall_creatures",
       [] {
         WalkZone({200, 700, 80, 1200, 400, 600, kAll, {7031, 7033, 7035, 7037, 7039, 7041, 7043}, {}});
       }},
      {"first_cave_wall_creature",
       [] {
         WalkZone({200, 700, 80, 1200, 300, 1100, kLeft | kBottom, {7046}, {}});
       }},
      {"cave_wall_creatures",
       [] {
         WalkZone({200, 700, 1000, 1800, 300, 1300, kLeft | kTop | kBottom, {7049, 7052, 7055, 7058, 7061, 7064}, {}});
       }},
      {"cave_crabs_and_sine_octopuses",
       [] {
         WalkZone({0,
                   800,
                   1005,
                   3000,
                   300,
                   1300,
                   kLeft | kTop | kBottom,
                   {7869, 7870, 7871, 7872, 7873, 7874, 7887, 7888, 7889},
                   {}});
       }},
      {"cave_extras_35_and_13",
       [] {
         View(300, 1300);
         Zones();
         EXPECT_EQ(ExtraAt(35), Place({322, 1598}));
         EXPECT_EQ(ExtraAt(13), Place({337, 1598}));
         WalkZone({200, 700, 1000, 1800, 300, 1300, kLeft | kTop | kBottom, {}, {35, 13}});
       }},
      {"cave_pop_ups_and_the_extra_15_of_the_second",
       [] {
         S(kPopUp2Hits) = -1;  // the second one is burst: its extra lies there
         WalkZone({200, 700, 1000, 1800, 400, 1300, kAll, {7067}, {15}});
       }},
      {"climb_wall_creatures",
       [] {
         WalkZone({200,
                   700,
                   80,
                   1500,
                   400,
                   1000,
                   kAll,
                   {7082, 7084, 7086, 7088, 7090, 7092, 7094, 7096, 7098, 7100, 7102},
                   {}});
       }},
      {"climb_lowest_wall_creature",
       [] {
         WalkZone({200, 700, 80, 1450, 400, 1000, kAll, {7080}, {}});
       }},
      {"first_guard_monkey",
       [] {
         S(kLiftSection) = 1;
         S(kGuardMonkey1Blink) = -1;
         WalkZone({500, 1500, 0, 600, 876, 300, kTop | kBottom, {7106}, {}});
       }},
      {"second_guard_monkey",
       [] {
         S(kLiftSection) = 3;
         S(kGuardMonkey2Blink) = -1;
         WalkZone({500, 1500, 0, 600, 1200, 300, kRight | kTop | kBottom, {7107}, {}});
       }},
      {"cabin_crabs",
       [] {
         WalkZone({800, 1500, 0, 500, 1000, 300, kAll, {7875, 7876}, {}});
       }},
      {"cabin_extra_35",
       [] {
         View(1200, 300);
         Zones();
         EXPECT_EQ(ExtraAt(35), Place({1264, 382}));
         WalkZone({1000, 1500, 10, 650, 1200, 300, kAll, {}, {35}});
       }},
      {"pop_ups_below_the_cabin",
       [] {
         WalkZone({1000, 1500, 80, 1200, 1200, 450, kLeft | kRight | kTop, {7131, 7132}, {}});
       }},
      {"floor_moray_below_the_cabin",
       [] {
         ZoneEdges z{1000, 1500,           80,     1200, 1200,
                     450,  kLeft | kRight, {7134}, {}};  // it rises only with the view low enough
         z.remake = 12;                                  // it rests 10 frames after being taken away
         WalkZone(z);
       }},
      {"upper_box_octopuses",
       [] {
         WalkZone({1000,
                   1700,
                   80,
                   806,
                   1200,
                   600,
                   kLeft | kTop | kBottom,
                   {7142, 7143, 7144, 7145, 7146, 7147, 7148, 7149, 7150, 7151},
                   {}});
       }},
      {"lower_box_octopuses",
       [] {
         WalkZone({1000, 1700, 760, 900, 1200, 830, kLeft | kTop | kBottom, {7152, 7153, 7154, 7155, 7156}, {}});
       }},
      {"lift_cave_extra_34",
       [] {
         S(kCabinRoute) = 1;
         View(1400, 1000);
         Zones();
         EXPECT_EQ(ExtraAt(34), Place({1570, 1068}));
         WalkZone({1200, 1700, 700, 1250, 1400, 1000, kAll, {}, {34}});
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1ZoneEdges, Part1MapTest, Rows());
LEVEL5_OBJECT_TABLE(Level5Part1Appearing, Part1MapTest, Appearances());

}  // namespace
}  // namespace level5test
