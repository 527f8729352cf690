// Level 1's checkpoints: arrival, the flash, the final look.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"

namespace level1test {
namespace {

using Checkpoints = Blocks;

// Each case puts the view at a point in a part, sets the stored checkpoint and calls
// Level1CheckRestart once. A touch must do four things together: store the new checkpoint, set the
// flash timer to 100, queue block replacements and start sound 13. A miss does none of them. Cp1's
// rectangle takes x 820 but not 819 or 848, and y 101 but not 100. The same spot in part 3, or
// with checkpoint 1 already stored, touches nothing.
TEST_F(Checkpoints, ArrivalStoresTheCheckpointInsideItsRectangle) {
  struct Case {
    const char* name;
    int part, x, y;
    int stored_before;
    int expected;  // the checkpoint stored afterwards
    bool touched;
  } cases[] = {
      {"Cp1", 1, 820, 101, 0, 1, true},
      {"Cp1LeftBound", 1, 819, 150, 0, 0, false},
      {"Cp1RightBound", 1, 848, 150, 0, 0, false},
      {"Cp1TopBound", 1, 830, 100, 0, 0, false},
      {"Cp1InOtherPart", 3, 830, 150, 0, 0, false},
      {"Cp1AlreadyStored", 1, 830, 150, 1, 1, false},
      {"Cp3", 1, 1673, 169, 1, 3, true},
      {"Cp4", 1, 462, 679, 3, 4, true},
      {"Cp2", 2, 190, 600, 1, 2, true},
      {"Cp5", 3, 1230, 1150, 4, 5, true},
      {"Cp6", 3, 1500, 800, 5, 6, true},
      {"Cp7", 3, 900, 1600, 6, 7, true},
      {"Cp8", 3, 1853, 1700, 7, 8, true},
      {"Cp9", 3, 1500, 2300, 8, 9, true},
      {"Cp10", 3, 950, 2800, 9, 10, true},
      {"Cp10BottomBound", 3, 950, 2814, 9, 9, false},
  };
  // The touch is heard: sound 13.
  static std::uint8_t silence[4000] = {};
  // A silent sample in slot 13 gives the touch sound something to play, so SampleChannel(13) can
  // show whether it started.
  SoundCard = 2;
  SampleTable[13] = {silence, std::int32_t(sizeof silence)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no samples playing, the part's map loaded and an empty queue, so its
    // checks see only this call's effects.
    StopAllSamples();
    UseMapOf(c.part);
    ClearBlockQueue();
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Level1Checkpoint = c.stored_before;
    CheckpointFlashTimer = 0;
    Level1CheckRestart();
    EXPECT_EQ(Level1Checkpoint, c.expected);
    EXPECT_EQ(CheckpointFlashTimer, c.touched ? 100 : 0);
    EXPECT_EQ(BlockReplaceCount > 0, c.touched);
    EXPECT_EQ(SampleChannel(13) != -1, c.touched);
  }
}

// Moving on from checkpoint 1 to checkpoint 3 resets the old marker before the new one is set.
TEST_F(Checkpoints, TouchingTurnsTheMarkerAndResetsThePreviousOne) {
  LEVELPART = 1;
  Level1Checkpoint = 1;
  EdgeXAbsPos = 1650;
  EdgeYAbsPos = 150;
  Level1CheckRestart();
  ASSERT_EQ(Level1Checkpoint, 3);
  // Checkpoint 1's idle look first: block 14 of sheet 6, column 94, rows 15..17.
  const std::vector<BlockReplacement> q = Queue();
  // 3 cells put checkpoint 1's idle look back, 9 give checkpoint 3 its 3 x 3 touched look, and 1
  // is its patch, queued last.
  ASSERT_EQ(q.size(), 3u + 9u + 1u);
  EXPECT_EQ(q[0].column, 94);
  EXPECT_EQ(q[0].tile, 15);
  EXPECT_EQ(q[2].tile, 55);
  // Then checkpoint 3's touched look (block 112 of sheet 3) and its patch.
  EXPECT_TRUE(Queued(197, 15, 3, 115));
  EXPECT_TRUE(Queued(196, 16, 3, 132));
  EXPECT_TRUE(Queued(198, 17, 3, 154));
  EXPECT_EQ(q.back().column, 196);
  EXPECT_EQ(q.back().row, 16);
  EXPECT_EQ(q.back().sheet, 6);
  EXPECT_EQ(q.back().tile, 77);

  // Standing still inside the stored rectangle does not start it again.
  ClearBlockQueue();
  // A flash already under way at 40, with checkpoint 3 still stored, must be left as it is by a
  // second call inside the same rectangle.
  CheckpointFlashTimer = 40;
  Level1CheckRestart();
  EXPECT_EQ(CheckpointFlashTimer, 40);
  EXPECT_EQ(BlockReplaceCount, 0);
}

// Checkpoint 1 lies in part 1, so touching checkpoint 2 in part 2 queues no idle look for it.
TEST_F(Checkpoints, AResetInAnotherPartWritesNothing) {
  LEVELPART = 2;
  Level1Checkpoint = 1;
  EdgeXAbsPos = 190;
  EdgeYAbsPos = 600;
  Level1CheckRestart();
  EXPECT_EQ(Level1Checkpoint, 2);
  EXPECT_EQ(BlockReplaceCount, 9);  // only checkpoint 2's touched look
}

// Starting from 100, 99 calls keep marker sprite 1234 on screen and bring the timer down to 1. The
// next call reaches 0, marks the sprite for removal and writes the final look into the map. Any
// call after that queues nothing more.
TEST_F(Checkpoints, TheFlashRuns99FramesThenTheFinalLook) {
  struct Case {
    const char* name;
    int checkpoint, part;
    std::vector<std::array<int, 4>> final_cells;  // column, row, sheet, tile
  } cases[] = {
      {"Cp1", 1, 1, {{93, 15, 4, 164}, {94, 15, 4, 167}, {95, 17, 4, 206}}},
      {"Cp3WithItsPatch", 3, 1, {{196, 15, 3, 112}, {196, 16, 3, 132}, {196, 17, 6, 77}}},
      {"Cp9", 9, 3, {{177, 150, 0, 7}, {178, 151, 0, 30}, {179, 152, 0, 49}}},
      {"Cp10", 10, 3, {{107, 178, 3, 4}, {108, 178, 3, 7}, {109, 180, 3, 46}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseMapOf(c.part);
    SpriteCount = 0;
    LEVELPART = c.part;
    Level1Checkpoint = c.checkpoint;
    CheckpointFlashTimer = 100;
    int marker_frames = 0;
    for (int frame = 0; frame < 99; ++frame) {
      Level1FlashRestart();
      if (FindSprite(1234) >= 0) ++marker_frames;
    }
    EXPECT_EQ(marker_frames, 99);
    EXPECT_EQ(CheckpointFlashTimer, 1);
    ClearBlockQueue();
    Level1FlashRestart();
    EXPECT_EQ(CheckpointFlashTimer, 0);
    EXPECT_NE(SpriteRemoval[FindSprite(1234)], -1);
    for (const auto& cell : c.final_cells)
      EXPECT_EQ(MapCell(cell[0], cell[1]), (Cell{cell[2], cell[3]})) << cell[0] << "," << cell[1];
    const int queued = BlockReplaceCount;
    // Nothing more once the flash is over.
    Level1FlashRestart();
    EXPECT_EQ(BlockReplaceCount, queued);
  }
}

TEST_F(Checkpoints, Checkpoint10FlashesItsPairs) {
  UseMapOf(3);
  LEVELPART = 3;
  Level1Checkpoint = 10;
  CheckpointFlashTimer = 100;
  ClearBlockQueue();
  Level1FlashRestart();
  // The marker's first frame sets its 3 x 2 blocks from the flash pairs.
  const std::vector<BlockReplacement> q = Queue();
  ASSERT_EQ(q.size(), 6u);
  // The top line of the marker comes first, then the bottom line: two sheet 0 tile 6 cells and one
  // sheet 2 cell in each.
  const int expected[6][2] = {{0, 6}, {0, 6}, {2, 82}, {0, 6}, {0, 6}, {2, 102}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(q[std::size_t(i)].sheet, expected[i][0]) << i;
    EXPECT_EQ(q[std::size_t(i)].tile, expected[i][1]) << i;
  }
}

// With the timer at 1, checkpoint 9 belongs to part 3, so nothing is written while the part is 1.
// Checkpoint 0 has no final look at all, yet its timer still runs out to 0.
TEST_F(Checkpoints, AFinalLookOnlyInItsPartAndNoneForCheckpoint0) {
  LEVELPART = 1;
  Level1Checkpoint = 9;
  CheckpointFlashTimer = 1;
  Level1FlashRestart();
  EXPECT_EQ(BlockReplaceCount, 0);
  Level1Checkpoint = 0;
  CheckpointFlashTimer = 1;
  Level1FlashRestart();
  EXPECT_EQ(BlockReplaceCount, 0);
  EXPECT_EQ(CheckpointFlashTimer, 0);
}

}  // namespace
}  // namespace level1test
