// Where the objects and spots of level 5's first part live, through the
// part's own zones: each object's zone walked to each edge the part lets the
// view reach (one pixel inside the active area the object is there, in the
// edge band it is taken away, back inside it is made again); the view edges
// where the part's zones start or leave their work; and the spots where the
// part acts on the hero, each edge one step inside and one step outside.
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "level5/zone_walk.h"
#include "levels/common/jump_profiles.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

using ZoneEdges = ZoneWalk<int>;

void At(int x, int y) {
  View(x, y);
  Zones();
}

void WalkZone(const ZoneEdges& z) { WalkZoneEdges(z, Zones); }

// Where each object of the part's zones appears, on the frame it is made.
// (An object's y of -1: it moves on its first frame, only its x is compared.)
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
      {"cave_hidden_extras_0_and_14",
       [] {
         // Their walls burst: the extras hop out, so only that they lie
         // there is looked for. The part runs the cave only left of x 600.
         for (Slot s : {kCaveWall3Hits, kCaveWall6Hits}) S(s) = -1;
         WalkZone({200, 700, 1000, 1800, 300, 1300, kLeft | kTop | kBottom, {}, {0, 14}});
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
      {"lift_platform_on_its_last_stretch",
       [] {
         // Its zone is of x alone; on the last stretch the part runs it up to
         // x 1509, so only its right edge is reached.
         S(kLiftSection) = 4;
         WalkZone(
             {400, 1500, 0, 600, 1200, 300, kRight, {7071, 7072}, {}, 1, [] {}, {{7071, 996, 429}, {7072, 1004, 429}}});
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

// -------------------------------------------------------------------------
// The view edges of level 5's first part where the part's own zones start
// or leave their work, one step inside and one step outside each: the high
// jump that ends on the shore, the key spot at the foot of the climb with
// the marker it lays, and the place below the cabin with its box octopuses
// and its three route teleporters, and the teleporter at the end of the
// shore walk. Each case runs one frame of the
// part's zones on a fresh table.

namespace level5test {
namespace {

constexpr int kNormalJump = 24;
constexpr int kHighJump = 38;

const std::vector<ObjectRow>& Level5Part1GatesRows() {
  static const std::vector<ObjectRow> rows = {
      {"the_high_jump_ends_on_the_shore_right_of_271_or_below_334_left_of_700_and_above_500_when_no_jump_runs",
       [] {
         struct Case {
           int x, y, not_jumping, step, length;
         } cases[] = {
             {272, 300, 1, 0, kNormalJump}, {271, 334, 1, 0, kHighJump},  {271, 335, 1, 0, kNormalJump},
             {699, 300, 1, 0, kNormalJump}, {700, 300, 1, 0, kHighJump},  {300, 499, 1, 0, kNormalJump},
             {300, 500, 1, 0, kHighJump},   {400, 300, 0, 34, kHighJump}, {400, 300, 0, 35, kNormalJump},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " step " << c.step);
           Afresh();
           SetHighJump();
           NotJumping = c.not_jumping;
           JumpStep = c.step;
           View(c.x, c.y);
           Zones();
           EXPECT_EQ(JumpProfileLength, c.length);
         }
       }},
      {"the_key_carried_to_the_foot_of_the_climb_right_of_587_on_lines_1506_to_1508_starts_it_and_lays_the_marker",
       [] {
         // The marker: cells (75..77, 26..28), sheet 5, blocks 0, 1, 2 / 20, 21, 22 / 40, 41, 42.
         std::vector<std::pair<int, int>> before, marker;
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 3; ++c) {
             before.push_back(Cell(75 + c, 26 + r));
             marker.push_back({5, 20 * r + c});
           }
         auto cells = [] {
           std::vector<std::pair<int, int>> out;
           for (int r = 0; r < 3; ++r)
             for (int c = 0; c < 3; ++c) out.push_back(Cell(75 + c, 26 + r));
           return out;
         };
         ASSERT_NE(before, marker);
         struct Case {
           int x, y;
           bool carried, starts;
         } cases[] = {
             {600, 1507, false, false}, {588, 1506, true, true}, {587, 1507, true, false},
             {588, 1505, true, false},  {588, 1508, true, true}, {588, 1509, true, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.carried ? " carried" : ""));
           Afresh();
           Level5Marker1Shown = 0;
           for (int r = 0, i = 0; r < 3; ++r)
             for (int k = 0; k < 3; ++k, ++i) ReplaceBlock(75 + k, 26 + r, before[i].first, before[i].second);
           if (c.carried) StoreExtra(15);
           View(c.x, c.y);
           Zones();
           EXPECT_EQ(S(kClimbStage), c.starts ? 1 : 0);
           EXPECT_EQ(cells(), c.starts ? marker : before);
           EXPECT_EQ(Alive(7104) && Alive(7105), c.starts);
           EXPECT_EQ(ExtraNotCarried(15), c.carried ? 0 : 1) << "the key stays carried";
         }
       }},
      {"the_shore_walks_teleporter_stands_at_1516_832_while_the_view_is_right_of_1100_left_of_1700_and_on_lines_"
       "571_to_989",
       [] {
         struct Case {
           int x, y;
           bool made;
         } cases[] = {
             {1300, 700, true},  {1100, 700, false}, {1101, 700, true}, {1699, 700, true},  {1700, 700, false},
             {1300, 570, false}, {1300, 571, true},  {1300, 989, true}, {1300, 990, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           S(kShoreWalk) = 5;  // the walk itself is over
           View(c.x, c.y);
           Zones();
           ASSERT_EQ(Alive(7899), c.made);
           if (c.made) {
             EXPECT_EQ(Place({Xof(7899), Yof(7899)}), Place({1516, 832}));
           }
         }
       }},
      {"below_the_cabin_runs_right_of_1000_and_left_of_1500",
       [] {
         struct Case {
           int x, y;
           std::vector<int> made;
         } cases[] = {
             {1000, 900, {}},
             {1001, 900, {7178, 7164, 7187}},
             {1499, 600, {7178, 7164, 7187, 7143, 7151}},
             {1500, 600, {}},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           View(c.x, c.y);
           Zones();
           std::vector<int> made;
           for (int key : {7178, 7164, 7187, 7143, 7151})
             if (Alive(key)) made.push_back(key);
           EXPECT_EQ(made, c.made);
         }
         // Where the teleporter on screen at the left edge stands.
         Afresh();
         View(1001, 900);
         Zones();
         EXPECT_EQ(Place({Xof(7178), Yof(7178)}), Place({1306, 946}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1Gates, Part1MapTest, Level5Part1GatesRows());

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// The spots of the first part where the part acts on the hero: where the
// carried key starts the climb or opens the door, where the high jump
// ends and where the lifts live. Each edge of each spot one step inside (it happens) and one step
// outside (nothing), through the part's own zones.

namespace level5test {
namespace {

using Level5Part1SpotTest = Part1MapTest;

// The checkpoint marker of the climb's foot (cells 75..77, 26..28) shows
// the marker picture: tiles 0, 1, 2 / 20, 21, 22 / 40, 41, 42 of sheet 5.
bool MarkerShown() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (Cell(75 + c, 26 + r) != std::make_pair(5, 20 * r + c)) return false;
  return true;
}

// With the key carried the climb starts only on the key spot at the foot
// of the climb shaft (X >= 588, 1506 <= Y <= 1508, and the climb's zone up
// to X 780): its stage 1, the checkpoint marker shown and the teleporters
// out at the top at (702, 465) and (608, 465); the key stays carried.
TEST_F(Level5Part1SpotTest, TheClimbStartsOnTheKeySpotOnly) {
  struct Case {
    int x, y;
    bool key, starts;
  } cases[] = {
      {588, 1506, true, true},  {780, 1508, true, true},  {600, 1507, true, true},  {587, 1507, true, false},
      {781, 1507, true, false}, {600, 1505, true, false}, {600, 1509, true, false}, {600, 1507, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.key ? " key" : " no key"));
    ASSERT_GT(LoadMap("level5.inc"), 0);
    Afresh();
    InventoryCount = 0;
    Level5Marker1Shown = 0;
    if (c.key) StoreExtra(15);
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(S(kClimbStage), c.starts ? 1 : 0);
    EXPECT_EQ(Level5Marker1Shown, c.starts ? 1 : 0);
    EXPECT_EQ(MarkerShown(), c.starts);
    EXPECT_EQ(ExtraNotCarried(15), c.key ? 0 : 1);
    EXPECT_EQ(FirstAlive(7104), c.starts);
    EXPECT_EQ(FirstAlive(7105), c.starts);
    if (c.starts) {
      EXPECT_EQ(S(kMarker1Blanked), 0);
      EXPECT_EQ(Place({Xof(7104), Yof(7104)}), Place({702, 465}));
      EXPECT_EQ(Place({Xof(7105), Yof(7105)}), Place({608, 465}));
    }
  }
}

// The door takes the carried key only in its spot (X >= 700, Y < 390) and
// while it has not opened: the key is gone, the door starts sinking and
// the level remembers it open.
TEST_F(Level5Part1SpotTest, TheDoorTakesTheKeyInItsSpotOnly) {
  struct Case {
    int x, y, door;
    bool opens;
  } cases[] = {
      {700, 389, 0, true}, {760, 300, 0, true}, {699, 389, 0, false}, {700, 390, 0, false}, {760, 300, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " door " << c.door);
    Afresh();
    InventoryCount = 0;
    Level5DoorOpened = 0;
    StoreExtra(15);
    S(kDoorAnimation) = c.door;
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(S(kDoorAnimation), c.opens ? 2 : c.door);  // it counts on in the same frame
    EXPECT_EQ(ExtraNotCarried(15), c.opens ? 1 : 0);
    EXPECT_EQ(Level5DoorOpened, c.opens ? 1 : 0);
  }
}

// The high jump ends on the shore (the view below 700, 500 and past the
// start's corner: X > 271 or Y > 334) whenever no jump is running (or the
// running one is past its 35th step): the jump is the normal one of 24
// steps again.
TEST_F(Level5Part1SpotTest, TheHighJumpEndsOnTheShoreBetweenJumps) {
  struct Case {
    int x, y, not_jumping, step;
    bool ends;
  } cases[] = {
      {272, 300, 1, 0, true},  {271, 335, 1, 0, true},  {699, 499, 1, 0, true},  {400, 300, 0, 35, true},
      {271, 334, 1, 0, false}, {700, 300, 1, 0, false}, {400, 500, 1, 0, false}, {400, 300, 0, 34, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " not jumping " << c.not_jumping << " step " << c.step);
    Afresh();
    SetHighJump();
    NotJumping = c.not_jumping;
    JumpStep = c.step;
    View(c.x, c.y);
    Zones();
    EXPECT_EQ(JumpProfileLength, c.ends ? 24 : 38);
  }
}

// The lifts of the climb (7069/7070, made while 400 < X < 750) and of the
// lift cave (7160/7161, route 1, made while 1000 < X < 1500): one step inside
// each end the lift is made, on the end itself it is left as it is, and in
// the 50 steps past the end it is taken away (past the climb's right end
// only up to the end of the climb's zone, X 780).
TEST_F(Level5Part1SpotTest, EachLiftLivesBetweenTheEndsOfItsZone) {
  struct Lift {
    int route, y, a, b, key;
    int far;  // how far past the right end the lift's zone still runs
  } lifts[] = {{0, 1300, 400, 750, 7069, 30}, {1, 1000, 1000, 1500, 7160, 50}};
  for (const Lift& l : lifts) {
    const struct {
      int x;
      bool made, kept;  // made where there is none; still there where there is one
    } cases[] = {
        {l.a + 1, true, true},   {l.b - 1, true, true},   {l.a, false, true},       {l.b, false, true},
        {l.a - 1, false, false}, {l.b + 1, false, false}, {l.a - 50, false, false}, {l.b + l.far, false, false},
    };
    for (const auto& c : cases)
      for (const bool there : {false, true}) {
        SCOPED_TRACE(testing::Message() << l.key << " at " << c.x << (there ? " there" : " none"));
        Afresh();
        S(kCabinRoute) = l.route;
        if (there) {
          AddSprite(l.key, 300, 300, 16, 16);
          AddSprite(l.key + 1, 308, 300, 16, 16);
        }
        View(c.x, l.y);
        Zones();
        const bool want = there ? c.kept : c.made;
        EXPECT_EQ(FirstAlive(l.key), want);
        EXPECT_EQ(FirstAlive(l.key + 1), want);
      }
  }
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// The objects of the first part that the part's zones make or run only
// while the view is in a band or the way below the cabin is taken: the
// tree monkeys' nuts, the arrow of the lift cave, the whale cave and the
// rising arrows of the third route. Each band walked across its edges with
// the objects made by the zones themselves: one step inside they are made
// or run on, one step outside they are not made or held where they are, and
// where the part takes them away (the bands right of and below the shore,
// the line band at 1502 below the routes) they go.

namespace level5test {
namespace {

// Where a sprite is.
Place Where(int key) { return {Xof(key), Yof(key)}; }

std::vector<Place> Places(const std::vector<int>& keys) {
  std::vector<Place> out;
  for (int k : keys) out.push_back(Alive(k) ? Where(k) : Place{-1, -1});
  return out;
}

std::vector<int> Gone(const std::vector<int>& keys) {
  std::vector<int> out;
  for (int k : keys)
    if (!Alive(k)) out.push_back(k);
  return out;
}

const std::vector<ObjectRow>& Level5Part1BandRows() {
  static const std::vector<ObjectRow> rows = {
      {"tree_nuts_run_up_to_x_810_and_line_610_are_held_past_them_and_taken_away_at_x_812_and_line_612",
       [] {
         const std::vector<int> nuts = {7023, 7024, 7025, 7026};
         struct Edge {
           int inside_x, inside_y, held_x, held_y;
           int band_x, band_y;  // -1: the zones take nothing away past this edge
         } edges[] = {
             {810, 300, 811, 300, 812, 300},
             {300, 610, 300, 611, 300, 612},
             {45, 300, 44, 300, -1, -1},
         };
         for (const Edge& e : edges) {
           SCOPED_TRACE(testing::Message() << "inside " << e.inside_x << "," << e.inside_y);
           Afresh();
           View(300, 300);
           objecttest::RunUntil([&] { return Gone(nuts).empty(); }, 3, Zones);
           ASSERT_EQ(Gone(nuts), std::vector<int>{}) << "the monkeys hold their nuts at home";
           View(e.inside_x, e.inside_y);
           Zones();
           std::vector<Place> before = Places(nuts);
           Zones();
           ASSERT_EQ(Gone(nuts), std::vector<int>{}) << "one step inside";
           const std::vector<Place> after = Places(nuts);
           for (std::size_t i = 0; i < nuts.size(); ++i)
             EXPECT_NE(after[i], before[i]) << nuts[i] << " runs on one step inside";
           View(e.held_x, e.held_y);
           before = Places(nuts);
           for (int f = 0; f < 3; ++f) Zones();
           EXPECT_EQ(Places(nuts), before) << "one step outside: held where they are";
           if (e.band_x < 0) continue;
           View(e.band_x, e.band_y);
           Zones();
           EXPECT_EQ(Gone(nuts), nuts) << "in the band: taken away";
           View(300, 300);
           Zones();
           EXPECT_EQ(Gone(nuts), std::vector<int>{}) << "back home: made again";
         }
       }},
      {"lift_cave_arrow_is_set_off_only_on_lines_964_to_1004_right_of_1338_left_of_1355_and_falls_on_out_of_it",
       [] {
         struct Case {
           int x, y;
           bool made;
         } cases[] = {
             {1339, 994, true}, {1338, 994, false}, {1354, 994, true},  {1355, 994, false},
             {1344, 964, true}, {1344, 963, false}, {1344, 1004, true}, {1344, 1005, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           S(kCabinRoute) = 1;
           View(c.x, c.y);
           Zones();
           ASSERT_EQ(Alive(7162), c.made);
           if (c.made) {
             EXPECT_EQ(Where(7162), Place({1420, 1021}));
           }
         }
         // Set off, it falls on with the view out of its band, to the floor.
         Afresh();
         S(kCabinRoute) = 1;
         View(1344, 994);
         Zones();
         ASSERT_TRUE(Alive(7162));
         View(1400, 900);
         EXPECT_EQ(YTrack(7162, 3, Zones), (std::vector<int>{1023, 1025, 1027}));
         objecttest::RunUntil([] { return !Alive(7162); }, 100, Zones);
         EXPECT_FALSE(Alive(7162));
         EXPECT_EQ(S(kFallingArrowState), 18);
         // Another route taken, the lift cave is not run: the arrow is held.
         Afresh();
         S(kCabinRoute) = 1;
         View(1344, 994);
         Zones();
         Zones();
         const Place held = Where(7162);
         for (int route : {0, 2, 3}) {
           S(kCabinRoute) = route;
           Zones();
           ASSERT_TRUE(Alive(7162)) << "route " << route;
           EXPECT_EQ(Where(7162), held) << "route " << route;
         }
       }},
      {"whale_swims_only_on_the_second_route_and_its_teleporter_goes_off_it_on_lines_1502_to_1504",
       [] {
         const std::vector<int> whale = {7166, 7167, 7168};
         Afresh();
         S(kCabinRoute) = 2;
         View(1600, 900);
         Zones();
         ASSERT_EQ(Gone(whale), std::vector<int>{});
         EXPECT_EQ(Where(7166), Place({1764, 1058}));
         Zones();
         EXPECT_EQ(Where(7166), Place({1764, 1056})) << "it rises on its route";
         for (int route : {0, 1, 3}) {
           S(kCabinRoute) = route;
           Zones();
           EXPECT_EQ(Gone(whale), std::vector<int>{}) << "route " << route;
           EXPECT_EQ(Where(7166), Place({1764, 1056})) << "held off its route: route " << route;
         }
         S(kCabinRoute) = 2;
         Zones();
         EXPECT_EQ(Where(7166), Place({1764, 1054}));
         // The whale dead, its teleporter rises at (1750, 1003); off the
         // route, the view on lines 1502 to 1504 takes it away.
         struct Case {
           int y, route;
           bool kept;
         } cases[] = {{1501, 0, true},  {1502, 0, false}, {1504, 0, false}, {1505, 0, true},
                      {1503, 1, false}, {1503, 3, false}, {1503, 2, true}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "line " << c.y << " route " << c.route);
           Afresh();
           S(kCabinRoute) = 2;
           S(kWhaleHits) = -1;
           View(1600, 900);
           Zones();
           ASSERT_TRUE(Alive(7165));
           ASSERT_EQ(Where(7165), Place({1750, 1003}));
           S(kCabinRoute) = c.route;
           View(1200, c.y);
           Zones();
           EXPECT_EQ(Alive(7165), c.kept);
         }
       }},
      {"route_arrows_come_up_only_with_the_view_past_their_triggers_on_lines_974_to_1272_and_run_on_out_of_it",
       [] {
         struct Arrow {
           int key, trigger_x, x;
         } arrows[] = {{7179, 1752, 1834}, {7180, 1780, 1870}, {7181, 1817, 1906}, {7182, 1838, 1936}};
         for (const Arrow& a : arrows) {
           struct Case {
             int x, y;
             bool made;
           } cases[] = {
               {a.trigger_x, 1123, false},   {a.trigger_x + 1, 1123, true}, {a.trigger_x + 1, 973, false},
               {a.trigger_x + 1, 974, true}, {a.trigger_x + 1, 1272, true}, {a.trigger_x + 1, 1273, false},
           };
           for (const Case& c : cases) {
             SCOPED_TRACE(testing::Message() << a.key << " at " << c.x << "," << c.y);
             Afresh();
             S(kCabinRoute) = 3;
             StartDelay = 0;  // the route's teleporter stays still
             View(c.x, c.y);
             Zones();
             ASSERT_EQ(Alive(a.key), c.made);
             if (c.made) {
               EXPECT_EQ(Where(a.key), Place({a.x, 1231}));
             }
           }
         }
         // Come up, the first rises on with the view back left of its
         // trigger; off the route it is held.
         Afresh();
         S(kCabinRoute) = 3;
         StartDelay = 0;
         View(1753, 1123);
         Zones();
         ASSERT_TRUE(Alive(7179));
         View(1700, 1123);
         EXPECT_EQ(YTrack(7179, 3, Zones), (std::vector<int>{1230, 1229, 1228}));
         S(kCabinRoute) = 0;
         View(1753, 1123);
         EXPECT_EQ(YTrack(7179, 2, Zones), (std::vector<int>{1228, 1228}));
         // Its teleporter at (1936, 1203) is taken away off the route on
         // lines 1502 to 1504.
         struct Case {
           int y, route;
           bool kept;
         } cases[] = {{1501, 0, true},  {1502, 0, false}, {1504, 0, false}, {1505, 0, true},
                      {1503, 1, false}, {1503, 2, false}, {1503, 3, true}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "line " << c.y << " route " << c.route);
           Afresh();
           S(kCabinRoute) = 3;
           StartDelay = 0;
           View(1753, 1123);
           Zones();
           ASSERT_TRUE(Alive(7186));
           ASSERT_EQ(Where(7186), Place({1936, 1203}));
           S(kCabinRoute) = c.route;
           View(1200, c.y);
           Zones();
           EXPECT_EQ(Alive(7186), c.kept);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1Bands, Part1MapTest, Level5Part1BandRows());

}  // namespace
}  // namespace level5test
