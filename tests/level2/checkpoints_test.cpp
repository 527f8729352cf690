// Level 2's checkpoints: the touch that stores one and its marker's flash,
// the arrival boxes by part, the marker drawn on a restart, and the tiles
// the level animates.
#include <utility>

#include "level2_fixture.h"

namespace level2test {
namespace {

TEST_F(Level2, ReachingACheckpointTouchesItsMarkerAndFlashes) {
  EdgeXAbsPos = 1220;
  EdgeYAbsPos = 110;
  Level2CheckRestart();
  EXPECT_EQ(Level2Checkpoint(), 1);
  EXPECT_EQ(CheckpointFlashTimer, 100);
  EXPECT_EQ(Cell(143, 12), std::make_pair(5, 3));  // touched: base + 3
  // Standing in the same box again changes nothing.
  CheckpointFlashTimer = 40;
  Level2CheckRestart();
  EXPECT_EQ(CheckpointFlashTimer, 40);
  // Checkpoint 3: marker 1 back to idle, marker 3 touched.
  EdgeXAbsPos = 320;
  EdgeYAbsPos = 700;
  Level2CheckRestart();
  EXPECT_EQ(Level2Checkpoint(), 3);
  EXPECT_EQ(Cell(143, 12), std::make_pair(5, 1));
  EXPECT_EQ(Cell(30, 49), std::make_pair(5, 11));
  // A hundred flash frames later the final 3x3 look.
  for (int n = 0; n < 100; ++n) Level2FlashRestart();
  EXPECT_EQ(CheckpointFlashTimer, 0);
  EXPECT_EQ(Cell(29, 49), std::make_pair(5, 8));
  EXPECT_EQ(Cell(30, 50), std::make_pair(5, 31));
  EXPECT_EQ(Cell(31, 51), std::make_pair(5, 50));
}

TEST_F(Level2, ArrivalBoxesAreStrictAndByPart) {
  struct Case {
    int part, x, y, add_x, add_y, reached;
  } cases[] = {
      {1, 1213, 110, 0, 0, 0},  {1, 1214, 110, 0, 0, 1},    {1, 1239, 119, 0, 0, 1},   {1, 1239, 120, 0, 0, 0},
      {1, 300, 1520, 0, 0, 4},  {1, 1500, 1500, 90, 20, 5}, {1, 1590, 1520, 0, 30, 0}, {2, 380, 260, 0, 0, 6},
      {2, 300, 250, 80, 10, 6}, {2, 1220, 110, 0, 0, 0},    {2, 2700, 770, 0, 0, 8},
  };
  for (const Case& c : cases) {
    Level2Checkpoint() = 0;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    AddVehX = c.add_x;
    AddVehY = c.add_y;
    Level2CheckRestart();
    EXPECT_EQ(Level2Checkpoint(), c.reached) << c.part << " " << c.x << " " << c.y;
  }
  AddVehX = AddVehY = 0;
}

TEST_F(Level2, ARestartAtCheckpoint5DrawsItsFinalMarkerOnTheFirstFrame) {
  Level2Checkpoint() = 5;
  RestartLevel2(0, 0);
  Level2FlashRestart();
  EXPECT_EQ(CheckpointFlashTimer, 0);
  EXPECT_EQ(Cell(188, 101), std::make_pair(5, 64));  // base 4 + 60
}

TEST_F(Level2, TileAnimationCycles) {
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 100;
  S(kTargetCounter) = 0;
  Level2AnimateTiles();  // counter 1: place 1, frame 1
  EXPECT_EQ(Cell(148, 19), std::make_pair(5, 73));
  S(kTargetCounter) = 15;
  Level2AnimateTiles();  // counter 16: place 6, frame 2
  EXPECT_EQ(Cell(75, 48), std::make_pair(5, 92));
  S(kTargetCounter) = 39;
  Level2AnimateTiles();  // back to 0: place 0, frame 1
  EXPECT_EQ(S(kTargetCounter), 0);
  EXPECT_EQ(Cell(98, 21), std::make_pair(5, 73));
  // Far down on the right nothing runs.
  EdgeXAbsPos = 1600;
  EdgeYAbsPos = 1500;
  Level2AnimateTiles();
  EXPECT_EQ(S(kTargetCounter), 0);
  // Frames outside 1..4 change nothing.
  ReplaceBlock(5, 5, 0, 9);
  Level2AnimTile(5, 5, 0);
  Level2AnimTile2(5, 5, 5);
  EXPECT_EQ(Cell(5, 5), std::make_pair(0, 9));
}

}  // namespace
}  // namespace level2test
