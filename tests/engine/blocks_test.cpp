// Block replacement: map edits queued and drawn on both display pages.
#include "engine/blocks.h"

#include <gtest/gtest.h>

#include "machine/types.h"
#include "world_fixture.h"

namespace {

using enginetest::kMapWidth;
using enginetest::World;

// Every test starts from a placed and started view, so the cells used below are on screen and both
// pages have been drawn.
class Blocks : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }
  // The top-left pixel of cell (column, row), both from 1, on a copy.
  static int CellPixel(int column, int row, long copy_offset) {
    // Only plane 0 is read, which matches TilePixel of the tile's first pixel; callers pass 0,
    // 17604 or 35208 to look at copies laid 17604 bytes apart.
    return vpc::VgaPlaneByte(0, std::uint32_t(MapCellScreenOffset(column, row) + copy_offset));
  }
};

TEST_F(Blocks, AReplacedBlockIsDrawnOnBothPagesAndTheCopyThenLeavesTheQueue) {
  const int column = 10, row = 16;  // in view
  const int want = enginetest::TilePixel(150, 0, 0);
  // The map plane changes at once, at index (16 - 1) * width + 10 - 1; only the drawing waits in
  // the queue.
  ReplaceBlock(column, row, 0, 150);
  EXPECT_EQ(BlockMap.tile_plane[(row - 1) * kMapWidth + column - 1], 150);
  ASSERT_EQ(BlockReplaceCount, 1);
  // Three frames: the entry is drawn on one page, then the other, and leaves the queue only after
  // both pages show it.
  RenderFrame();
  RenderFrame();
  RenderFrame();
  EXPECT_EQ(CellPixel(column, row, 0), want);
  EXPECT_EQ(CellPixel(column, row, 17604), want);
  EXPECT_EQ(CellPixel(column, row, 35208), want);
  EXPECT_EQ(BlockReplaceCount, 0);
}

TEST_F(Blocks, EntriesAddedAfterTheQueueWasFoundEmptyOnPage1StartOnPage1) {
  // An empty pass on page 1 sets QueueSyncPage to 1, so a later entry must be drawn on page 1
  // first and a page-0 pass leaves it at state 0.
  RedrawReplacedBlocks(1);  // found empty on page 1
  EXPECT_EQ(QueueSyncPage, 1);
  const int column = 12, row = 17;
  const int want = enginetest::TilePixel(151, 0, 0);
  ReplaceBlock(column, row, 0, 151);
  RedrawReplacedBlocks(0);
  EXPECT_NE(CellPixel(column, row, 0), want);  // not yet
  EXPECT_EQ(BlockReplaceQueue[0].state, 0);
  RedrawReplacedBlocks(1);
  EXPECT_EQ(CellPixel(column, row, 17604), want);
  EXPECT_EQ(BlockReplaceQueue[0].state, 0);
  // Once page 1 has drawn it, the sync page goes back to -1; page 0 then draws it and state 1
  // marks it done, and the next page-1 pass drops it.
  EXPECT_EQ(QueueSyncPage, -1);
  RedrawReplacedBlocks(0);
  EXPECT_EQ(CellPixel(column, row, 0), want);
  EXPECT_EQ(BlockReplaceQueue[0].state, 1);
  RedrawReplacedBlocks(1);
  EXPECT_EQ(BlockReplaceCount, 0);
}

TEST_F(Blocks, ACellReplacedTwiceShowsTheLaterTile) {
  // Both entries stay queued and are drawn in order, so the later tile is what remains.
  ReplaceBlock(9, 15, 0, 160);
  ReplaceBlock(9, 15, 0, 161);
  EXPECT_EQ(BlockReplaceCount, 2);
  RedrawReplacedBlocks(0);
  RedrawReplacedBlocks(1);
  EXPECT_EQ(CellPixel(9, 15, 0), enginetest::TilePixel(161, 0, 0));
  EXPECT_EQ(CellPixel(9, 15, 17604), enginetest::TilePixel(161, 0, 0));
  EXPECT_EQ(BlockReplaceCount, 0);
}

TEST_F(Blocks, TheTwoHundredAndFirstQueuedBlockStopsTheProgram) {
  // Fills every entry, spreading the cells row by row; Clear drops earlier output so only the
  // fatal message is searched.
  for (int i = 0; i < kBlockQueueEntries; ++i) ReplaceBlock(1 + i % kMapWidth, 1 + i / kMapWidth, 0, 5);
  console.Clear();
  try {
    ReplaceBlock(1, 1, 0, 5);
    ADD_FAILURE() << "no stop";
  } catch (const vpc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  EXPECT_NE(console.Text().find("Fatal Error: Too many blocks to replace !\n"), std::string::npos);
}

TEST_F(Blocks, RefreshMapRectQueuesEveryCellWithItsOwnContents) {
  // A 3 x 2 rectangle gives 6 entries, row by row: index 2 is column 6, index 3 starts the second
  // row.
  RefreshMapRect(4, 5, 3, 2);
  ASSERT_EQ(BlockReplaceCount, 6);
  EXPECT_EQ(BlockReplaceQueue[0].column, 4);
  EXPECT_EQ(BlockReplaceQueue[0].row, 4);  // from 0
  EXPECT_EQ(BlockReplaceQueue[2].column, 6);
  EXPECT_EQ(BlockReplaceQueue[3].row, 5);
  EXPECT_EQ(BlockReplaceQueue[5].tile, enginetest::CellTile(5, 5));
}

TEST_F(Blocks, TheFrozenViewPlacesTheBlockWhileTheScreenIsHeld) {
  // The level holds the screen at the current view and the camera moves on.
  SpriteViewLive = 0;
  FrozenViewX = EdgeXAbsPos;
  FrozenViewY = EdgeYAbsPos;
  const int offset = MapCellScreenOffset(10, 16);
  EdgeYAbsPos += 40;
  ReplaceBlock(10, 16, 0, 152);
  RedrawReplacedBlocks(0);
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(offset)), enginetest::TilePixel(152, 0, 0));
  EXPECT_EQ(EdgeYAbsPos, FrozenViewY + 40);
}

}  // namespace
