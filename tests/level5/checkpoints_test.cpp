// Level 5's eleven restart checkpoints: the box of view places that
// stores each checkpoint, strict at its bounds (one step inside and one step
// outside each edge), and the three marker blocks it turns to its touched
// picture (and the one before back to idle).
#include <utility>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"

namespace level5test {
namespace {

using CheckpointTest = Level5Test;

std::pair<int, int> Touched(int n) {
  const Level5CheckpointBox& b = Level5CheckpointRow(n);
  return {5, b.art.tile + 20 * b.art.tile_row + 3};
}
std::pair<int, int> Idle(int n) {
  const Level5CheckpointBox& b = Level5CheckpointRow(n);
  return {5, b.art.tile + 20 * b.art.tile_row + 1};
}

TEST_F(CheckpointTest, BoxBoundsAreStrict) {
  LoadTheMap();
  struct Case {
    int part, x, y, marker1, add_x, add_y;
    int stored;
  } cases[] = {
      {1, 682, 330, 1, 0, 0, 0},    {1, 683, 330, 1, 0, 0, 1},     {1, 703, 330, 1, 0, 0, 1},
      {1, 704, 330, 1, 0, 0, 0},    {1, 690, 320, 1, 0, 0, 0},     {1, 690, 341, 1, 0, 0, 1},
      {1, 690, 330, 0, 0, 0, 0},  // box 1 only once the marker is shown
      {2, 690, 330, 1, 0, 0, 0},  // box 1 belongs to part 1
      {1, 380, 1500, 0, 0, 0, 2},   {2, 2300, 300, 0, 0, 0, 4},    {3, 1700, 2050, 0, 0, 0, 8},
      {3, 3390, 3210, 0, 0, 0, 10},  // box 10 on the view without an offset
      {3, 3380, 3210, 0, 5, 0, 10},  // and on the hero's own place with one
      {3, 3390, 3210, 0, 25, 0, 0}, {3, 3390, 3195, 0, 0, 10, 10}, {4, 130, 360, 0, 0, 0, 11},
      {5, 130, 360, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y << " +" << c.add_x << "," << c.add_y);
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    AddVehX = c.add_x;
    AddVehY = c.add_y;
    Level5Marker1Shown = c.marker1;
    Level5Checkpoint = 0;
    Level5CheckRestart();
    EXPECT_EQ(Level5Checkpoint, c.stored);
  }
}

TEST_F(CheckpointTest, MarkersTurnTouchedAndBackToIdle) {
  LoadTheMap();
  LEVELPART = 1;
  EdgeXAbsPos = 380;
  EdgeYAbsPos = 1500;
  Level5CheckRestart();
  ASSERT_EQ(Level5Checkpoint, 2);
  const Level5CheckpointBox& b2 = Level5CheckpointRow(2);
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Touched(2));
  EXPECT_EQ(Cell(b2.column + 1, b2.row + 2), (std::pair<int, int>{5, Touched(2).second + 40}));
  // Standing on: nothing more is queued.
  const int queued = BlockReplaceCount;
  Level5CheckRestart();
  EXPECT_EQ(BlockReplaceCount, queued);
  // On to checkpoint 3, then back to 2.
  EdgeXAbsPos = 1420;
  EdgeYAbsPos = 820;
  Level5CheckRestart();
  EXPECT_EQ(Level5Checkpoint, 3);
  const Level5CheckpointBox& b3 = Level5CheckpointRow(3);
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Idle(2));
  EXPECT_EQ(Cell(b3.column + 1, b3.row + 1), (std::pair<int, int>{5, Touched(3).second + 20}));
  EdgeXAbsPos = 380;
  EdgeYAbsPos = 1500;
  Level5CheckRestart();
  EXPECT_EQ(Level5Checkpoint, 2);
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Touched(2));
  EXPECT_EQ(Cell(b3.column + 1, b3.row), Idle(3));
  // A reset of checkpoint 0 or 12 writes nothing.
  const int before = BlockReplaceCount;
  for (int n : {0, 12}) {
    Level5Checkpoint = n;
    Level5ResetMarker();
  }
  EXPECT_EQ(BlockReplaceCount, before);
}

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

const std::vector<ObjectRow>& CheckpointRows() {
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
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Checkpoints, Part1MapTest, CheckpointRows());

}  // namespace
}  // namespace level5test
