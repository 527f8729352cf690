// Block replacement: the levels change their map while it is played (doors,
// broken walls, switches, animated blocks). ReplaceBlock edits one cell of
// the block map and queues it; the renderer calls RedrawReplacedBlocks for
// every page it draws, so that each changed cell is drawn on both display
// pages (and the background copy) before it leaves the queue.
#pragma once

constexpr int kBlockQueueEntries = 200;

struct BlockReplacement {
  int column;  // from 1
  int row;     // from 0 (the caller's row - 1)
  int sheet;
  int tile;
  int state;  // 0 new, 1 drawn on page 0, 2 drawn on both pages
};

// The queue in order of arrival; its count is BlockReplaceCount (CommonTable
// entry 153, game_state.h).
extern BlockReplacement BlockReplaceQueue[kBlockQueueEntries];

// Column and row from 1. A cell outside the map (or with no map loaded) is
// ignored. The 201st queued cell stops the program ("Too many blocks to
// replace !").
void ReplaceBlock(int column, int row, int sheet, int tile);

// Draws the queued cells on the page (0 or 1) being drawn.
void RedrawReplacedBlocks(int page);

// Empties the queue (count 0).
void ClearBlockQueue();

// Load-time values: empty queue, entries cleared, QueueSyncPage -1.
void ResetBlockQueue();
