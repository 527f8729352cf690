// Level 5's eleven checkpoints and its water rule, as the player meets them:
// the box of view places that stores each checkpoint, one step inside and
// one step outside each of its edges, the three marker blocks it turns to
// its touched picture (and the one before back to idle), and where the hero
// goes into and out of the water, the dry box east of the cliffs and the
// diving figure the air gives him.
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"

namespace level5test {
namespace {

// A checkpoint: its part, the box the view must lie strictly inside
// (x above, x below, y above, y below), the marker's map cell (column,
// row) and its pictures on sheet 5 (tile column, tile row).
struct Checkpoint {
  int n, part;
  int x_above, x_below, y_above, y_below;
  int mcol, mrow, tcol, trow;
};
constexpr Checkpoint kCheckpoints[] = {
    {1, 1, 682, 704, 320, 342, 75, 26, 0, 0},        {2, 1, 359, 394, 1490, 1520, 36, 99, 4, 0},
    {3, 1, 1408, 1437, 800, 845, 167, 57, 8, 0},     {4, 2, 2290, 2323, 280, 320, 277, 24, 12, 0},
    {5, 2, 2226, 2259, 900, 925, 269, 62, 16, 0},    {6, 2, 2346, 2380, 1780, 1815, 284, 118, 0, 3},
    {7, 2, 2102, 2132, 2550, 2580, 253, 166, 4, 3},  {8, 3, 1682, 1716, 2030, 2068, 201, 134, 8, 3},
    {9, 3, 1758, 1793, 3230, 3258, 210, 208, 12, 3}, {10, 3, 3382, 3410, 3200, 3248, 413, 207, 16, 3},
    {11, 4, 117, 145, 340, 380, 5, 28, 0, 6},
};

// Checkpoint 10 is reached by the hero's own place: the view plus this
// offset of the section where he moves on the screen.
constexpr int kOffsetX = 7, kOffsetY = 5;

// The view at the hero's place (x, y) for checkpoint c, with no checkpoint
// stored, then one frame's test; returns the checkpoint stored.
int StoredAt(const Checkpoint& c, int x, int y) {
  LEVELPART = c.part;
  Level5Marker1Shown = 1;
  const bool own_place = c.n == 10;
  AddVehX = own_place ? kOffsetX : 0;
  AddVehY = own_place ? kOffsetY : 0;
  View(x - AddVehX, y - AddVehY);
  Level5Checkpoint = 0;
  ClearBlockQueue();
  Level5CheckRestart();
  return Level5Checkpoint;
}

// The marker's three cells: (sheet, tile) top to bottom; each picture is a
// column of three tiles of the sheet's 20-tile rows.
std::vector<std::pair<int, int>> Marker(const Checkpoint& c) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < 3; ++i) out.push_back(Cell(c.mcol + 1, c.mrow + i));
  return out;
}
std::vector<std::pair<int, int>> Looks(const Checkpoint& c, int k) {
  const int first = c.tcol + 20 * c.trow + k;
  return {{5, first}, {5, first + 20}, {5, first + 40}};
}
std::vector<std::pair<int, int>> Touched(const Checkpoint& c) { return Looks(c, 3); }
std::vector<std::pair<int, int>> Idle(const Checkpoint& c) { return Looks(c, 1); }

// Under water or not after one frame of the water rule at view (x, y).
struct WaterCase {
  int part, x, y, under_before, under_after;
  bool dry = false;  // in the dry box: the leave values, under water or not
};
void RunWater(const WaterCase& c) {
  SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y << " under " << c.under_before);
  View(c.x, c.y);
  UnderWater = c.under_before;
  CameraMode = 1;
  HeroFigureA = HeroFigureB = 1;
  HeroFigureC = 0;
  const int lost = Loss([&] { Level5WaterAndAir(c.part); });
  EXPECT_EQ(UnderWater, c.under_after);
  // Leaving shows the dry figure with the tall erase area for 2 frames; a
  // hero under water without air loses 15 a frame.
  const bool left = c.dry || (c.under_before == 1 && c.under_after == 0);
  EXPECT_EQ(HeroFigureC, left ? 2 : 0);
  EXPECT_EQ(lost, c.under_after == 1 ? 15 : 0);
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"each_checkpoint_is_stored_one_step_inside_each_edge_of_its_box_and_not_one_step_outside",
       [] {
         for (const Checkpoint& c : kCheckpoints) {
           SCOPED_TRACE(testing::Message() << "checkpoint " << c.n);
           const int mx = (c.x_above + c.x_below) / 2, my = (c.y_above + c.y_below) / 2;
           EXPECT_EQ(StoredAt(c, c.x_above + 1, my), c.n);
           EXPECT_EQ(StoredAt(c, c.x_below - 1, my), c.n);
           EXPECT_EQ(StoredAt(c, mx, c.y_above + 1), c.n);
           EXPECT_EQ(StoredAt(c, mx, c.y_below - 1), c.n);
           EXPECT_EQ(StoredAt(c, c.x_above, my), 0);
           EXPECT_EQ(StoredAt(c, c.x_below, my), 0);
           EXPECT_EQ(StoredAt(c, mx, c.y_above), 0);
           EXPECT_EQ(StoredAt(c, mx, c.y_below), 0);
         }
       }},
      {"each_checkpoint_reached_turns_its_marker_touched_and_the_one_stored_before_back_to_idle",
       [] {
         for (const Checkpoint& c : kCheckpoints) {
           SCOPED_TRACE(testing::Message() << "checkpoint " << c.n);
           // The checkpoint stored before: the one before this (2 for the first).
           const Checkpoint& before = kCheckpoints[c.n == 1 ? 1 : c.n - 2];
           Level5Checkpoint = before.n;
           Level5MarkerTouched(before.mcol, before.mrow, before.tcol, before.trow);
           ASSERT_EQ(Marker(before), Touched(before));
           LEVELPART = c.part;
           Level5Marker1Shown = 1;
           AddVehX = AddVehY = 0;
           View((c.x_above + c.x_below) / 2, (c.y_above + c.y_below) / 2);
           Level5CheckRestart();
           ClearBlockQueue();
           EXPECT_EQ(Level5Checkpoint, c.n);
           EXPECT_EQ(Marker(c), Touched(c));
           EXPECT_EQ(Marker(before), Idle(before));
           // Standing on in the box writes nothing more.
           const int queued = BlockReplaceCount;
           Level5CheckRestart();
           EXPECT_EQ(BlockReplaceCount, queued);
         }
       }},
      {"the_water_lines_of_the_first_two_parts_one_step_each_side_of_their_ends",
       [] {
         const WaterCase cases[] = {
             // part 1: west of x 1180 the line is 382, east of it 350
             {1, 1179, 383, 0, 1},
             {1, 1179, 382, 0, 0},
             {1, 1181, 351, 0, 1},
             {1, 1181, 350, 0, 0},
             {1, 1180, 383, 0, 0},
             // rising out: at x 1180 the west line, east of it the east one
             {1, 1180, 381, 1, 0},
             {1, 1181, 351, 1, 1},
             {1, 1181, 349, 1, 0},
             // between x 1200 and 1300 no rising takes the hero out
             {1, 1199, 349, 1, 0},
             {1, 1200, 349, 1, 1},
             {1, 1300, 349, 1, 1},
             // part 2: the line is 350 from x 1381 to 1849 and 366 east of 1850
             {2, 1381, 351, 0, 1},
             {2, 1381, 350, 0, 0},
             {2, 1849, 351, 0, 1},
             {2, 1380, 351, 0, 0},
             {2, 1851, 367, 0, 1},
             {2, 1851, 366, 0, 0},
             {2, 1381, 349, 1, 0},
             {2, 1849, 349, 1, 0},
             {2, 1850, 340, 1, 1},
             {2, 1380, 340, 1, 1},
             {2, 1851, 365, 1, 0},
             {2, 1851, 366, 1, 1},
         };
         for (const WaterCase& c : cases) RunWater(c);
       }},
      {"east_of_x_2700_below_y_1850_the_hero_is_always_dry_in_the_second_and_third_parts",
       [] {
         const WaterCase cases[] = {
             {2, 2701, 1851, 1, 0, true},
             {2, 2700, 1851, 1, 1},
             {2, 2701, 1850, 1, 1},
             {3, 2701, 1851, 1, 0, true},
             {3, 2700, 1851, 1, 1},
             {3, 2701, 1850, 1, 1},
             // the dry box also keeps him from diving in
             {2, 2701, 1851, 0, 0, true},
             {2, 2700, 1851, 0, 1},
         };
         for (const WaterCase& c : cases) RunWater(c);
       }},
      {"the_air_shows_the_diving_figure_in_the_second_part_always_and_in_the_first_only_while_the_view_follows",
       [] {
         struct Case {
           int part, camera;
           int figure;  // HeroFigureA after the frame: 0 = diving
         } cases[] = {{1, 1, 0}, {1, 0, 1}, {2, 1, 0}, {2, 0, 0}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "part " << c.part << " camera " << c.camera);
           View(c.part == 1 ? 500 : 1500, 600);
           UnderWater = 1;
           CameraMode = c.camera;
           HeroFigureA = HeroFigureB = 1;
           if (ExtraNotCarried(35) != 0) StoreExtra(35);
           ExtraTimer = 10;
           EXPECT_EQ(Loss([&] { Level5WaterAndAir(c.part); }), 0);
           EXPECT_EQ(HeroFigureA, c.figure);
           EXPECT_EQ(HeroFigureB, 1);
           EXPECT_EQ(ExtraTimer, 9);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5CheckpointsAndWater, Part1MapTest, Rows());

}  // namespace
}  // namespace level5test
