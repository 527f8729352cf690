// The checkpoint marker that the levels put up where the hero will restart,
// the end of a protection (after a restart or the guardian angel's) with the
// angel flying off, and the frame timers of the talk pages.
#pragma once

// Places the marker at block (column, row) with the six (sheet, tile) pairs
// of its 3 x 2 cells on the first call, and animates it on later calls.
void DrawCheckpointMarker(int column, int row, int s1, int t1, int s2, int t2, int s3, int t3,
                          int s4, int t4, int s5, int t5, int s6, int t6);
// Per frame: protection countdown, end of a protection, the rising angel.
void UpdateAngelSprite();
// 0 when n frames have passed since the last 0 (the count restarts), else 1.
int TalkTimer(int n);
int TalkTimer300();
