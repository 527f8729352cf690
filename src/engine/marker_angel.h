// The checkpoint marker that the levels put up where the hero will restart,
// the end of a protection (after a restart or the guardian angel's) with the
// angel flying off, and the frame timers of the talk pages.
#pragma once

// A cell of the map under the marker: a block of a tile sheet.
struct MarkerCell {
  int sheet, block;
};
// The marker's 3 x 2 cells: the top row left to right, then the bottom row.
struct MarkerCells {
  MarkerCell top[3], bottom[3];
};

// Places the marker at block (column, row) with its six cells on the first
// call, and animates it on later calls.
void DrawCheckpointMarker(int column, int row, const MarkerCells& cells);
// Per frame: protection countdown, end of a protection, the rising angel.
void UpdateAngelSprite();
// 0 when n frames have passed since the last 0 (the count restarts), else 1.
int TalkTimer(int n);
int TalkTimer300();
