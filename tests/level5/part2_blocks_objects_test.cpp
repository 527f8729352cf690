// What the player sees of the block machinery of level 5's second part: the
// bottle machine's bottles and its end, the charges that blink and blow up
// and the columns they open, the bridge and the column that grow a cell at a
// time, and the wall switch. One row per routine. Each frame ends as the
// draw pass would, with the killed sprites taken away.
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part2_fixture.h"
#include "platform/controls.h"

namespace level5test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The fixture's map reading, reached from a row.
struct CellAccess : ObjectTest {
  using Level5Test::Cell;
};
std::pair<int, int> Cell(int column, int row) { return CellAccess::Cell(column, row); }
// Four cells of a column, top down.
Cells Column(int column, int row) {
  return {Cell(column, row), Cell(column, row + 1), Cell(column, row + 2), Cell(column, row + 3)};
}

// The fight is on and the next frame throws a bottle: up when the frame
// toggle comes round to 0, down when it comes to 1.
void AboutToThrow(bool up) {
  View(3000, 1950);
  S(kArena) = -1;
  S(kBottleCycle) = 59;
  S(kBottleToggle) = up ? 1 : 0;
}

// The first charge (7702, the picture of extra 46) blinking at (2092, 2041).
void FirstCharge() {
  BlinkThenBurst(7702, ExtraImages[46], 2092, 2041, kCharge1, 200);
  objecttest::Reap();
}

void Charges() {
  ChargeTrio();
  objecttest::Reap();
}

// The calls (from 1) of `frames` calls of `frame` after which the sprite has
// appeared, and those after which it has gone.
std::pair<std::vector<int>, std::vector<int>> Blinks(int key, int frames, void (*frame)()) {
  std::vector<int> on, off;
  for (int n = 1; n <= frames; ++n) {
    const bool before = Alive(key);
    frame();
    if (Alive(key) && !before) on.push_back(n);
    if (!Alive(key) && before) off.push_back(n);
  }
  return {on, off};
}

// Calls `frame` `n` times.
void Run(int n, void (*frame)()) {
  for (int i = 0; i < n; ++i) frame();
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"bottle_thrown_up_flies_3_pixels_left_a_frame_and_rises_ever_slower",
       [] {
         AboutToThrow(true);
         EXPECT_EQ(Changes(ArenaFrame).created, Keys({7627}));
         EXPECT_EQ(Cell(373, 129), std::make_pair(4, 176)) << "the throwing face";
         EXPECT_TRUE(Shows(7627, "BOTTLE-1"));
         EXPECT_EQ(Pixel(7627), 2 * 3128 - 3);
         EXPECT_EQ(Yof(7627), 2066);
         EXPECT_EQ(PixelSteps(7627, 3, ArenaFrame), (std::vector<int>{-3, -3, -3}));
         EXPECT_EQ(YTrack(7627, 8, ArenaFrame), (std::vector<int>{2054, 2052, 2050, 2048, 2047, 2046, 2046, 2046}));
       }},
      {"bottle_thrown_down_sinks_ever_slower_and_levels_out",
       [] {
         AboutToThrow(false);
         ArenaFrame();
         EXPECT_EQ(Pixel(7627), 2 * 3128 - 3);
         EXPECT_EQ(Yof(7627), 2072);
         EXPECT_EQ(YTrack(7627, 8, ArenaFrame), (std::vector<int>{2075, 2078, 2080, 2082, 2084, 2085, 2085, 2085}));
       }},
      {"bottle_hitting_the_hero_costs_600_bursts_and_the_machine_starts_over",
       [] {
         AboutToThrow(true);
         ArenaFrame();
         SpriteX[FindSprite(7627)] = HeroX();
         SpriteY[FindSprite(7627)] = HeroY();
         objecttest::Change hit;
         EXPECT_EQ(Loss([&hit] { hit = Changes(ArenaFrame); }), 600);
         EXPECT_EQ(hit.created, Keys({238}));
         EXPECT_EQ(hit.removed, Keys({7627}));
         ArenaFrame();
         EXPECT_EQ(Cell(373, 129), std::make_pair(4, 152)) << "the cycle's first face again";
         // A bottle that leaves the screen is gone too, and costs nothing.
         AboutToThrow(true);
         ArenaFrame();
         View(2900, 1950);
         objecttest::Change gone;
         EXPECT_EQ(Loss([&gone] { gone = Changes(ArenaFrame); }), 0);
         EXPECT_EQ(gone.removed, Keys({7627}));
         EXPECT_TRUE(gone.created.empty());
       }},
      {"machine_shot_to_pieces_becomes_a_wreck_and_burns_in_three_waves",
       [] {
         View(3000, 1950);
         S(kArena) = -1;
         S(kBottleHits) = 6;
         // The first wave of bursts (the script lays the arena's key with it).
         EXPECT_EQ(Among(Changes(ArenaFrame).created, 200, 206), Keys({200, 201}));
         EXPECT_EQ(Column(373, 129), (Cells{{0, 164}, {0, 166}, {0, 106}, {0, 9}}));
         EXPECT_EQ(Column(376, 129), (Cells{{0, 145}, {0, 145}, {0, 145}, {3, 130}}));
         EXPECT_EQ(Place({Xof(200), Yof(200)}), Place({3140, 2065}));
         EXPECT_EQ(Place({Xof(201), Yof(201)}), Place({3148, 2079}));
         // Seven frames on a second wave, seven frames later a third.
         std::vector<std::pair<int, std::vector<int>>> waves;
         for (int n = 2; n <= 20; ++n) {
           const std::vector<int> made = Among(Changes(ArenaFrame).created, 200, 206);
           if (!made.empty()) waves.emplace_back(n, made);
         }
         EXPECT_EQ(waves,
                   (std::vector<std::pair<int, std::vector<int>>>{{7, Keys({202, 203})}, {14, Keys({204, 205, 206})}}));
         EXPECT_EQ(Place({Xof(202), Yof(202)}), Place({3136, 2075}));
         EXPECT_EQ(Place({Xof(205), Yof(205)}), Place({3160, 2083}));
         EXPECT_EQ(Column(373, 129), (Cells{{0, 164}, {0, 166}, {0, 106}, {0, 9}})) << "the wreck stays";
       }},
      {"charge_blinks_six_frames_in_fifteen_then_blows_up_four_up_left_of_it",
       [] {
         View(2025, 1990);
         FirstCharge();
         EXPECT_FALSE(Alive(7702)) << "nothing until its spot is reached";
         S(kCharge1) = 1;
         const auto [on, off] = Blinks(7702, 89, FirstCharge);
         EXPECT_EQ(on, (std::vector<int>{1, 16, 31, 46, 61, 76}));
         EXPECT_EQ(off, (std::vector<int>{7, 22, 37, 52, 67, 82}));
         const objecttest::Change burst = Changes(FirstCharge);
         EXPECT_EQ(burst.created, Keys({200}));
         EXPECT_EQ(Place({Xof(200), Yof(200)}), Place({2088, 2037}));
         EXPECT_TRUE(Changes(FirstCharge).created.empty()) << "once";
         EXPECT_FALSE(Alive(7702));
       }},
      {"charge_spot_sets_its_charge_blinking_takes_the_carried_charge_and_opens_the_column",
       [] {
         StoreExtra(46);
         View(2025, 1990);  // the first charge's spot
         Charges();
         ASSERT_TRUE(Alive(7702));
         EXPECT_EQ(Place({Xof(7702), Yof(7702)}), Place({2092, 2041}));
         EXPECT_FALSE(Alive(7703));
         EXPECT_FALSE(Alive(7704));
         EXPECT_EQ(ExtraNotCarried(46), 0);
         Charges();
         EXPECT_NE(ExtraNotCarried(46), 0) << "the carried charge is used in the next frame";
         objecttest::RunUntil([] { return FindSprite(200) >= 0; }, 100, Charges);
         EXPECT_FALSE(Alive(7702));
         // The column opens from the top, a block every three frames.
         EXPECT_EQ(Column(240, 131), (Cells{{1, 176}, {2, 101}, {2, 88}, {2, 70}}));
         Run(2, Charges);
         EXPECT_EQ(Cell(240, 132), std::make_pair(2, 101));
         Charges();
         EXPECT_EQ(Column(240, 131), (Cells{{1, 176}, {1, 73}, {2, 101}, {2, 88}}));
         Run(3, Charges);
         EXPECT_EQ(Column(240, 131), (Cells{{1, 176}, {1, 73}, {1, 93}, {2, 101}}));
         Run(3, Charges);
         EXPECT_EQ(Column(240, 131), (Cells{{1, 176}, {1, 73}, {1, 93}, {1, 87}}));
         Run(20, Charges);
         EXPECT_EQ(Column(240, 131), (Cells{{1, 176}, {1, 73}, {1, 93}, {1, 87}}));
         // The other two spots set their own charges going.
         View(2120, 2000);
         Charges();
         EXPECT_EQ(Place({Xof(7703), Yof(7703)}), Place({2198, 2092}));
         View(2120, 2150);
         Charges();
         EXPECT_EQ(Place({Xof(7704), Yof(7704)}), Place({2198, 2236}));
       }},
      {"bridge_grows_left_a_cell_every_three_frames_its_newest_cell_showing_27",
       [] {
         S(kSwitchRow) = 1;
         View(2200, 1700);  // below the volley shaft
         const std::pair<int, int> before = Cell(266, 106);
         auto row = [] { return Cells{Cell(264, 106), Cell(265, 106), Cell(266, 106), Cell(267, 106)}; };
         const auto step = Part2Frame;
         step();
         EXPECT_EQ(Cell(267, 106), std::make_pair(2, 27)) << "the first cell after one frame";
         EXPECT_EQ(Cell(266, 106), before);
         step();
         step();
         EXPECT_EQ(Cell(266, 106), before) << "three frames a cell";
         step();
         EXPECT_EQ(row()[2], std::make_pair(2, 27));
         EXPECT_EQ(row()[3], std::make_pair(2, 28));
         for (int i = 0; i < 3; ++i) step();
         EXPECT_EQ(row()[1], std::make_pair(2, 27));
         EXPECT_EQ(row()[3], std::make_pair(2, 23));
         for (int i = 0; i < 3; ++i) step();
         EXPECT_EQ(row(), (Cells{{2, 27}, {2, 28}, {2, 23}, {2, 24}}));
       }},
      {"cliff_column_grows_upward_two_wide_every_three_frames",
       [] {
         S(kCliffColumn) = 1;
         View(2300, 300);  // by the krakens' cliff
         const std::pair<int, int> above = Cell(279, 35);
         const auto step = Part2Frame;
         step();
         EXPECT_EQ(Cell(279, 36), std::make_pair(2, 70));
         EXPECT_EQ(Cell(280, 36), std::make_pair(2, 100));
         EXPECT_EQ(Cell(279, 35), above);
         for (int i = 0; i < 3; ++i) step();
         EXPECT_EQ(Cell(279, 35), std::make_pair(2, 70));
         EXPECT_EQ(Cell(279, 36), std::make_pair(2, 90));
         EXPECT_EQ(Cell(280, 35), std::make_pair(2, 100));
         EXPECT_EQ(Cell(280, 36), std::make_pair(2, 120));
         for (int i = 0; i < 6; ++i) step();
         EXPECT_EQ(Column(279, 33), (Cells{{2, 70}, {2, 90}, {2, 116}, {2, 116}}));
         EXPECT_EQ(Column(280, 33), (Cells{{2, 100}, {2, 120}, {2, 61}, {2, 81}}));
       }},
      {"wall_switch_shows_off_until_pressed_then_on_and_opens_the_wall",
       [] {
         View(2100, 900);
         EXPECT_EQ(Changes(WallSwitch).created, Keys({7322}));
         EXPECT_EQ(Place({Xof(7322), Yof(7322)}), Place({2226, 893}));
         EXPECT_TRUE(Shows(7322, "SW-RE-1"));
         View(2170, 800);
         JoyFire1 = 0;
         WallSwitch();
         EXPECT_TRUE(Shows(7322, "SW-RE-2"));
         const Cells rows = {Cell(266, 65), Cell(267, 65), Cell(268, 65), Cell(269, 65),
                             Cell(266, 66), Cell(267, 66), Cell(268, 66), Cell(269, 66)};
         EXPECT_EQ(rows, (Cells{{1, 110}, {1, 111}, {1, 167}, {1, 168}, {1, 130}, {1, 131}, {1, 187}, {1, 188}}));
         EXPECT_EQ(Cell(268, 67), std::make_pair(1, 68));
         // It goes in the band below its area and comes back on.
         View(2170, 1106);
         WallSwitch();
         objecttest::Reap();
         EXPECT_FALSE(Alive(7322));
         View(2170, 1000);
         WallSwitch();
         EXPECT_TRUE(Shows(7322, "SW-RE-2"));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2BlockObjects, Part2Test, Rows());

}  // namespace
}  // namespace level5test
