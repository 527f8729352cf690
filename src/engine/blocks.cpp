/*
 * Changed map cells are written at once into the block map's sheet and tile planes and queued for
 * drawing. RedrawReplacedBlocks draws every queued cell on the page it is given. An entry's state
 * goes from 0 to 1 only on a page-0 draw and from 1 to 2 only on a later page-1 draw, and entries
 * that reach 2 leave the queue in order.
 */
#include "engine/blocks.h"

#include "engine/game_state.h"
#include "engine/scroller.h"
#include "engine/trace.h"
#include "platform/block_map.h"
#include "platform/fatal.h"

BlockReplacement BlockReplaceQueue[kBlockQueueEntries];

void ReplaceBlock(int column, int row, int sheet, int tile) {
  // The full-queue check comes before the bounds checks, so once 200 cells are queued even a cell
  // that would be ignored stops the program.
  if (BlockReplaceCount >= kBlockQueueEntries) {
    CloseTraceForFatal();
    FatalStop("%s", "\n\r\n\rFatal Error: Too many blocks to replace !");
  }
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) return;
  if (column < 1 || column > BlockMap.width || row < 1 || row > BlockMap.height) return;
  long index = long(row - 1) * BlockMap.width + (column - 1);
  if (index >= BlockMap.plane_bytes) return;
  BlockMap.sheet_plane[index] = std::uint8_t(sheet);
  BlockMap.tile_plane[index] = std::uint8_t(tile);
  if (BlockReplaceCount < 0) BlockReplaceCount = 0;
  BlockReplaceQueue[BlockReplaceCount++] = BlockReplacement{column, row - 1, sheet, tile, 0};
}

void RedrawReplacedBlocks(int page) {
  if (BlockReplaceCount <= 0) {
    // While the queue is empty, the first page asked for is remembered, and cells queued later are
    // first drawn when that page comes round again.
    if (QueueSyncPage == -1) QueueSyncPage = page;
    return;
  }
  if (QueueSyncPage != -1) {
    if (page != QueueSyncPage) return;
    QueueSyncPage = -1;
  }
  const int live_x = EdgeXAbsPos, live_y = EdgeYAbsPos;
  if (SpriteViewLive == 0) {
    EdgeXAbsPos = FrozenViewX;
    EdgeYAbsPos = FrozenViewY;
  }
  int count = BlockReplaceCount < kBlockQueueEntries ? BlockReplaceCount : kBlockQueueEntries;
  for (int i = 0; i < count; ++i) {
    BlockReplacement& e = BlockReplaceQueue[i];
    DrawMapBlock(e.column, e.row, e.sheet, e.tile, page);
    if ((e.state == 0 && page == 0) || (e.state == 1 && page == 1)) e.state += 1;
  }
  if (SpriteViewLive == 0) {
    EdgeXAbsPos = live_x;
    EdgeYAbsPos = live_y;
  }
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (BlockReplaceQueue[i].state != 2) BlockReplaceQueue[kept++] = BlockReplaceQueue[i];
  BlockReplaceCount = kept;
}

void ClearBlockQueue() { BlockReplaceCount = 0; }

void ResetBlockQueue() {
  BlockReplaceCount = 0;
  QueueSyncPage = -1;
  for (BlockReplacement& e : BlockReplaceQueue) e = BlockReplacement{};
}
