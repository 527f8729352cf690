// Level 1's block doors and patches: doors that step a block row a stage,
// the passage that opens between its walls, and the wall rebuilt in courses.
#include <array>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/bursts.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace level1test {
namespace {

// Each case sinks or raises a door anchored at column 157, row 13, then compares the queued cells
// as {column, row, sheet, block}. Sinking door 1 starts two rows lower every two stages: stage 0
// queues rows 13..17, stage 2 rows 15..17, stage 4 only row 17. Raising fills upward from row 17:
// stage 1 queues rows 17 and 16.
TEST_F(Blocks, DoorsStepOneRowPerStage) {
  struct Case {
    const char* name;
    bool sink;
    int door, stage;
    CellList cells;
  } cases[] = {
      {"S1Stage0",
       true,
       1,
       0,
       {{157, 13, 6, 115}, {157, 14, 3, 212}, {157, 15, 3, 232}, {157, 16, 3, 172}, {157, 17, 3, 172}}},
      {"S1Stage2", true, 1, 2, {{157, 15, 6, 115}, {157, 16, 3, 212}, {157, 17, 3, 232}}},
      {"S1Stage4", true, 1, 4, {{157, 17, 6, 115}}},
      {"S1Stage5", true, 1, 5, {}},
      {"S10Stage1", true, 10, 1, {{157, 14, 8, 34}, {157, 15, 0, 111}, {157, 16, 0, 151}}},
      {"R1Stage0", false, 1, 0, {{157, 17, 3, 212}}},
      {"R1Stage1", false, 1, 1, {{157, 17, 3, 232}, {157, 16, 3, 212}}},
      {"R1Stage4",
       false,
       1,
       4,
       {{157, 17, 3, 193}, {157, 16, 3, 172}, {157, 15, 3, 172}, {157, 14, 3, 232}, {157, 13, 3, 212}}},
      {"R1Stage5", false, 1, 5, {}},
      {"R3Stage2", false, 3, 2, {{157, 15, 1, 106}, {157, 14, 1, 46}, {157, 13, 1, 66}}},
      {"NoSuchDoor", true, 13, 0, {}},
      {"NegativeStage", false, 2, -1, {}},
  };
  // Cases past the door's last stage, door 13 and stage -1 all expect an empty queue.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, cells from the previous case would still be in the queue that Cells() reads.
    ClearBlockQueue();
    if (c.sink) SinkBlockDoor(157, 13, c.stage, c.door);
    else RaiseBlockDoor(157, 13, c.stage, c.door);
    EXPECT_EQ(Cells(), c.cells);
  }
}

// Doors 5, 8 and 12 are run through every stage at (10, 20). After that, each row r of the door
// must hold the door's uncovered sheet with its r-th uncovered block.
TEST_F(Blocks, UnusedSinkDoorsSinkToTheirUncoveredBlocks) {
  for (int door : {5, 8, 12}) {
    ClearBlockQueue();
    const Level1SinkDoor& d = kLevel1SinkDoors[door];
    for (int stage = 0; stage < d.rows; ++stage) SinkBlockDoor(10, 20, stage, door);
    for (int r = 0; r < d.rows; ++r)
      EXPECT_EQ(MapCell(10, 20 + r), (Cell{d.uncovered_sheet, d.uncovered[r]})) << door << " " << r;
  }
}

// The first 50 queued cells open columns 189..193 over rows 27..36 (5 columns by 10 rows). The
// other 16 are the sheet-4 wall edges checked in the next test, which makes 66.
TEST_F(Blocks, ThePassageOpensIn66Cells) {
  Level1OpenPassage();
  const CellList cells = Cells();
  ASSERT_EQ(cells.size(), 66u);
  int open = 0;
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_GE(cells[i][0], 189);
    EXPECT_LE(cells[i][0], 193);
    open += cells[i][2] == 0 && cells[i][3] == 236;
  }
  EXPECT_EQ(open, 50);
  EXPECT_EQ(cells[50], (std::array<int, 4>{194, 29, 4, 63}));
  EXPECT_EQ(cells[55], (std::array<int, 4>{188, 31, 4, 108}));
  EXPECT_EQ(cells[65], (std::array<int, 4>{194, 36, 4, 43}));
  // This shows that the queued cells also reach the map itself.
  EXPECT_EQ(MapCell(191, 30), (Cell{0, 236}));
}

// After the passage opens: every cell of columns 189..193, rows 27..36 is
// open (sheet 0, block 236), and its two walls show their sheet-4 edges.
TEST_F(Blocks, ThePassageOpensBetweenItsTwoWalls) {
  Level1OpenPassage();
  for (int column = 189; column <= 193; ++column)
    for (int row = 27; row <= 36; ++row) EXPECT_EQ(MapCell(column, row), (Cell{0, 236})) << column << "," << row;
  const std::array<int, 3> walls[] = {
      {194, 29, 63},  {194, 30, 3},   {194, 31, 23},  {194, 32, 43},  {194, 28, 128}, {188, 31, 108},
      {188, 32, 128}, {188, 33, 148}, {188, 35, 108}, {188, 36, 128}, {188, 28, 128}, {188, 29, 148},
      {194, 33, 63},  {194, 34, 3},   {194, 35, 23},  {194, 36, 43},
  };
  for (const auto& [column, row, block] : walls)
    EXPECT_EQ(MapCell(column, row), (Cell{4, block})) << column << "," << row;
}

// Both rebuild calls make 42 block replacements. Only the marking variant sets the father's death
// series to -1, and the thrown-stone slot stays at 0.
TEST_F(Blocks, TheWallIsRebuiltInStaggeredCoursesAndItsTwinMarksTheFather) {
  Level1RebuildWall();
  EXPECT_EQ(BlockReplaceCount, 42);
  EXPECT_EQ(MapCell(121, 10), (Cell{0, 32}));
  EXPECT_EQ(MapCell(122, 10), (Cell{0, 31}));
  EXPECT_EQ(MapCell(122, 13), (Cell{0, 52}));
  EXPECT_EQ(S(kFatherDeathSeries), 0);
  // The queue is cleared so the second count of 42 belongs to the second call alone.
  ClearBlockQueue();
  Level1RebuildWallAndMarks();
  EXPECT_EQ(BlockReplaceCount, 42);
  EXPECT_EQ(S(kFatherDeathSeries), -1);
  EXPECT_EQ(S(kFatherStoneThrown), 0);
}

}  // namespace
}  // namespace level1test
