// Level 5's checkpoints and its water and air rule.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "level5/level5_fixture.h"

namespace level5test {
namespace {

using CheckpointTest = Level5Test;

// The touched picture of checkpoint n's top marker cell as (sheet, tile): sheet 5, and a tile
// counted as the art's tile column plus 20 per tile row plus 3. For example, tile 4 on tile row 0
// gives (5, 7). The cells below it are 20 and 40 tiles further on.
std::pair<int, int> Touched(int n) {
  const Level5CheckpointBox& b = Level5CheckpointRow(n);
  return {5, b.art.tile + 20 * b.art.tile_row + 3};
}
// The idle picture has the same base tile plus 1 instead of 3.
std::pair<int, int> Idle(int n) {
  const Level5CheckpointBox& b = Level5CheckpointRow(n);
  return {5, b.art.tile + 20 * b.art.tile_row + 1};
}

// Each case sets the part, the view, the hero's offset and whether marker 1 shows, then runs one
// check. Box 1 stores at x 683 and 703 but not at 682 or 704, so its bounds are exclusive.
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
    // Cleared before every case so that the value compared comes from this one check alone.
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
  // ASSERT, because the cell checks below only mean something once box 2 is stored.
  ASSERT_EQ(Level5Checkpoint, 2);
  const Level5CheckpointBox& b2 = Level5CheckpointRow(2);
  // The marker stands one column right of the box's column. Its bottom cell, two rows down, holds
  // the touched tile plus 40.
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Touched(2));
  EXPECT_EQ(Cell(b2.column + 1, b2.row + 2), (std::pair<int, int>{5, Touched(2).second + 40}));
  // Standing on: nothing more is queued.
  const int queued = BlockReplaceCount;
  // A second check in the same box leaves BlockReplaceCount as it was, so no replacement is queued
  // again.
  Level5CheckRestart();
  EXPECT_EQ(BlockReplaceCount, queued);
  // On to checkpoint 3, then back to 2.
  EdgeXAbsPos = 1420;
  EdgeYAbsPos = 820;
  // Reaching box 3 turns box 2's marker idle and marks box 3, whose middle cell is its touched
  // tile plus 20.
  Level5CheckRestart();
  EXPECT_EQ(Level5Checkpoint, 3);
  const Level5CheckpointBox& b3 = Level5CheckpointRow(3);
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Idle(2));
  EXPECT_EQ(Cell(b3.column + 1, b3.row + 1), (std::pair<int, int>{5, Touched(3).second + 20}));
  EdgeXAbsPos = 380;
  EdgeYAbsPos = 1500;
  // Walking back stores 2 again, so the stored checkpoint can go down as well as up.
  Level5CheckRestart();
  EXPECT_EQ(Level5Checkpoint, 2);
  EXPECT_EQ(Cell(b2.column + 1, b2.row), Touched(2));
  EXPECT_EQ(Cell(b3.column + 1, b3.row), Idle(3));
  // A reset of checkpoint 0 or 12 writes nothing.
  const int before = BlockReplaceCount;
  // Numbers 0 and 12 name no box here, and resetting them queues no block.
  for (int n : {0, 12}) {
    Level5Checkpoint = n;
    Level5ResetMarker();
  }
  EXPECT_EQ(BlockReplaceCount, before);
}

using WaterTest = Level5Test;

// Each case gives the state before one call and checks UnderWater, HeroClipRow (the depth, -1
// outside every band) and HeroFigureC after it. At x 500, y 383 takes the hero under with depth
// 30, y 381 brings him up, and y 382 keeps the previous state. With UnderWater at -2, part 3 turns
// it into -1 while part 2 keeps -2.
TEST_F(WaterTest, WaterLinesAndSurfaceBands) {
  struct Case {
    int part, x, y, under_before;
    int under_after, depth;
  } cases[] = {
      {1, 500, 383, 0, 1, 30},    {1, 500, 382, 0, 0, 29},   {1, 500, 382, 1, 1, 29},    {1, 500, 381, 1, 0, 28},
      {1, 1180, 900, 0, 0, -1},   {1, 1181, 351, 0, 1, 30},  {1, 1250, 100, 1, 1, -1},   {1, 1301, 349, 1, 0, 28},
      {1, 500, 356, 0, 0, 3},     {1, 500, 390, 0, 1, 37},   {1, 500, 391, 0, 1, -1},    {1, 800, 340, 0, 0, 3},
      {1, 762, 360, 0, 0, -1},    {1, 1151, 360, 0, 0, -1},  {2, 1500, 351, 0, 1, 30},   {2, 1500, 349, 1, 0, 28},
      {2, 1850, 500, 0, 0, -1},   {2, 1851, 367, 0, 1, 30},  {2, 1851, 365, 1, 0, 28},   {2, 1380, 400, 0, 0, -1},
      {2, 1850, 358, 0, 0, 37},   {2, 2800, 1900, 1, 0, -1}, {3, 1500, 351, -2, -1, 30}, {3, 1500, 351, 0, 1, 30},
      {2, 1500, 351, -2, -2, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " " << c.x << "," << c.y << " under " << c.under_before);
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    UnderWater = c.under_before;
    CameraMode = 1;
    HeroFigureA = HeroFigureB = 1;
    HeroFigureC = 0;
    Energy = 5000;
    Level5WaterAndAir(c.part);
    EXPECT_EQ(UnderWater, c.under_after);
    EXPECT_EQ(HeroClipRow, c.depth);
    // HeroFigureC is 2 only when the hero surfaces, from 1 to 0.
    EXPECT_EQ(HeroFigureC, c.under_before == 1 && c.under_after == 0 ? 2 : 0);
  }
}

// Each surface band, edge by edge: the hero stands 3 lines deep at its top
// line and 37 at its bottom line, and one line or one pixel beyond it he is
// in no band. The third part has the second part's bands.
TEST_F(WaterTest, SurfaceBandsEndExactlyAtTheirEdges) {
  struct Case {
    int part, x, y, depth;
  } cases[] = {
      {1, 500, 355, -1},  {1, 500, 356, 3},   {1, 500, 390, 37},  {1, 500, 391, -1},  {1, 759, 370, 17},
      {1, 760, 370, -1},  {1, 765, 339, -1},  {1, 765, 340, 3},   {1, 1150, 374, 37}, {1, 1150, 375, -1},
      {1, 764, 350, -1},  {1, 1151, 350, -1}, {1, 1181, 323, -1}, {1, 1181, 324, 3},  {1, 1500, 358, 37},
      {1, 1500, 359, -1}, {1, 1180, 340, -1}, {2, 1381, 323, -1}, {2, 1381, 324, 3},  {2, 1850, 358, 37},
      {2, 1850, 359, -1}, {2, 1380, 340, -1}, {2, 1851, 339, -1}, {2, 1851, 340, 3},  {2, 2500, 374, 37},
      {2, 2500, 375, -1}, {3, 2500, 374, 37}, {3, 2500, 375, -1}, {3, 1381, 324, 3},  {3, 1380, 340, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " " << c.x << "," << c.y);
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    UnderWater = 0;
    CameraMode = 1;
    // Preset to 99 so that a call which left the depth unset would fail every case.
    HeroClipRow = 99;
    Level5WaterAndAir(c.part);
    EXPECT_EQ(HeroClipRow, c.depth);
  }
}

// With air extra 35 carried and a timer of 2, each underwater call counts the timer down. At 0 the
// extra is used up, and only the next call drains energy, by 15 (5000 to 4985).
TEST_F(WaterTest, AirRunsOutThenTheEnergyDrains) {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 600;
  UnderWater = 1;
  CameraMode = 1;
  StoreExtra(35);
  ExtraTimer = 2;
  Energy = 5000;
  Level5WaterAndAir(1);
  EXPECT_EQ(ExtraTimer, 1);
  EXPECT_EQ(HeroFigureA, 0);  // diving
  EXPECT_EQ(ExtraNotCarried(35), 0);
  Level5WaterAndAir(1);
  EXPECT_EQ(ExtraTimer, 0);
  EXPECT_EQ(ExtraNotCarried(35), 1);  // used up
  EXPECT_EQ(Energy, 5000);
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(HeroFigureA, 1);
  EXPECT_EQ(HeroFigureB, 0);  // the in-water figure
  // Above water nothing runs down.
  EdgeYAbsPos = 300;
  UnderWater = 0;
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4985);
  // In part 1 the free camera keeps the figure as it is.
  EdgeYAbsPos = 600;
  UnderWater = 1;
  CameraMode = 0;
  HeroFigureB = 1;
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4970);
  EXPECT_EQ(HeroFigureB, 1);
  // A carried air extra with its count at 0 still counts as air.
  StoreExtra(35);
  ExtraTimer = 0;
  Level5WaterAndAir(2);
  EXPECT_EQ(Energy, 4970);
  EXPECT_EQ(ExtraNotCarried(35), 0);
}

// In part 4 the energy drains at view (100,100) with no water check. With the air extra the timer
// counts down instead.
TEST_F(WaterTest, PartFourDrainsEverywhereAndPartThreeOnlyWhileTheViewFollows) {
  LoadTheMap();
  LEVELPART = 4;
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 100;
  Energy = 5000;
  HeroAlive = 1;
  Level5Part4();
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(HeroFigureB, 0);
  StoreExtra(35);
  ExtraTimer = 10;
  Level5Part4();
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(ExtraTimer, 9);
  EXPECT_EQ(HeroFigureA, 0);

  RemoveExtra(35);
  LEVELPART = 3;
  EdgeXAbsPos = 1500;
  EdgeYAbsPos = 2500;
  UnderWater = 0;
  CameraMode = 0;
  // In part 3 the same place leaves UnderWater at 0 while CameraMode is 0, and takes the hero
  // under once it is 1.
  Level5Part3();
  EXPECT_EQ(UnderWater, 0);
  EXPECT_EQ(Energy, 4985);
  CameraMode = 1;
  Level5Part3();
  EXPECT_EQ(UnderWater, 1);
  EXPECT_EQ(Energy, 4970);
}

}  // namespace
}  // namespace level5test
