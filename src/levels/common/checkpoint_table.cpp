/*
 * Tests arrival in a checkpoint box and writes a marker's looks into the map block by block
 * through ReplaceBlock, where each block row down adds 20 to the art block.
 */
#include "levels/common/checkpoint_table.h"

#include "engine/blocks.h"
#include "engine/game_state.h"

bool Arrived(const ArrivalBox& box) {
  const int x = EdgeXAbsPos + (box.hero_place ? AddVehX : 0);
  const int y = EdgeYAbsPos + (box.hero_place ? AddVehY : 0);
  return box.x_low < x && x < box.x_high && box.y_low < y && y < box.y_high;
}

void WriteMarkerMiddle(int column, int row, int sheet, int art_block, MarkerLook look) {
  // The look is an offset into the art: art_block + 1 for the idle middle column, + 3 for the
  // touched one, then + 20 for each row down.
  for (int i = 0; i < 3; ++i) ReplaceBlock(column + 1, row + i, sheet, art_block + look + 20 * i);
}

void WriteMarkerFinal(int column, int row, int sheet, int art_block) {
  for (int i = 0; i < 3; ++i) {
    const int line = art_block + 20 * i;
    // Art column 0 goes to the left cell, column 3 (the touched middle) to the middle cell and
    // column 2 to the right cell.
    ReplaceBlock(column, row + i, sheet, line);
    ReplaceBlock(column + 1, row + i, sheet, line + 3);
    ReplaceBlock(column + 2, row + i, sheet, line + 2);
  }
}
