// Level 1's block doors and block patches: passages open and close by
// rewriting map cells, one block row per door stage.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "levels/level1/level1_private.h"

// Row+stage gets the uncovered block of that stage, and the rows below get door[0] onward, so the
// door blocks shift down one row per stage. Example: rows 4, stage 1 writes uncovered[1] at row+1,
// door[0] at row+2 and door[1] at row+3.
void SinkBlockDoor(int column, int row, int stage, int door) {
  if (door < 1 || door > 12) return;
  const Level1SinkDoor& d = kLevel1SinkDoors[door];
  if (stage < 0 || stage >= d.rows) return;
  ReplaceBlock(column, row + stage, d.uncovered_sheet, d.uncovered[stage]);
  for (int k = stage; k <= d.rows - 2; ++k) ReplaceBlock(column, row + k + 1, d.door_sheet, d.door[k - stage]);
}

void RaiseBlockDoor(int column, int row, int stage, int door) {
  if (door < 1 || door > 6) return;
  const Level1RaiseDoor& d = kLevel1RaiseDoors[door];
  if (stage < 0 || stage >= d.rows) return;
  const int n = d.rows;
  // Writes the bottom stage+1 rows from row+n-1 upward; the bottom row gets door[stage] and each
  // higher row one index less. Example: rows 3, stage 1 puts door[1] at row+2 and door[0] at
  // row+1.
  for (int q = n - 1; q >= n - 1 - stage; --q) ReplaceBlock(column, row + q, d.sheet, d.door[stage - (n - 1 - q)]);
}

void Level1RebuildWall() {
  for (int i = 0; i <= 6; ++i) {
    const int column = 121 + i;
    // Odd columns swap each pair of block numbers: column 121 gets 32, 52, 31, 51, 32, 52 and
    // column 122 gets 31, 51, 32, 52, 31, 51.
    const int b = i % 2;
    ReplaceBlock(column, 10, 0, 32 - b);
    ReplaceBlock(column, 11, 0, 52 - b);
    ReplaceBlock(column, 12, 0, 31 + b);
    ReplaceBlock(column, 13, 0, 51 + b);
    ReplaceBlock(column, 14, 0, 32 - b);
    ReplaceBlock(column, 15, 0, 52 - b);
  }
}

void Level1RebuildWallAndMarks() {
  Level1RebuildWall();
  S(kFatherDeathSeries) = -1;
  S(kFatherStoneThrown) = 0;
}

void Level1OpenPassage() {
  for (int column = 189; column <= 193; ++column)
    for (int row = 27; row <= 36; ++row) ReplaceBlock(column, row, kLevel1PassageSheet, kLevel1PassageBlock);
  for (const Level1Cell& c : kLevel1PassageWalls) ReplaceBlock(c.column, c.row, c.sheet, c.block);
}
