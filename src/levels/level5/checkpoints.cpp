// Level 5's eleven restart checkpoints: a box of view positions each, and a
// marker of three map blocks that shows whether the checkpoint was reached.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "levels/level5/level5_private.h"

namespace {

constexpr int kMarkerSheet = 5;
constexpr int kTilesPerRow = 20;
constexpr int kIdle = 1;
constexpr int kTouched = 3;

constexpr Level5CheckpointBox kBoxes[kLevel5Checkpoints] = {
    {1, 682, 704, 320, 342, 75, 26, 0, 0},       {1, 359, 394, 1490, 1520, 36, 99, 4, 0},
    {1, 1408, 1437, 800, 845, 167, 57, 8, 0},    {2, 2290, 2323, 280, 320, 277, 24, 12, 0},
    {2, 2226, 2259, 900, 925, 269, 62, 16, 0},   {2, 2346, 2380, 1780, 1815, 284, 118, 0, 3},
    {2, 2102, 2132, 2550, 2580, 253, 166, 4, 3}, {3, 1682, 1716, 2030, 2068, 201, 134, 8, 3},
    {3, 1758, 1793, 3230, 3258, 210, 208, 12, 3}, {3, 3382, 3410, 3200, 3248, 413, 207, 16, 3},
    {4, 117, 145, 340, 380, 5, 28, 0, 6},
};
constexpr int kHeroBox = 10;  // tested on the hero's own position

void WriteMarker(int mcol, int mrow, int tcol, int trow, int k) {
  for (int i = 0; i < 3; ++i)
    ReplaceBlock(mcol + 1, mrow + i, kMarkerSheet, tcol + kTilesPerRow * trow + k + kTilesPerRow * i);
}

bool Holds(int n) {
  const Level5CheckpointBox& b = kBoxes[n - 1];
  const int x = EdgeXAbsPos + (n == kHeroBox ? AddVehX : 0);
  const int y = EdgeYAbsPos + (n == kHeroBox ? AddVehY : 0);
  return b.x_above < x && x < b.x_below && b.y_above < y && y < b.y_below;
}

}  // namespace

const Level5CheckpointBox& Level5CheckpointRow(int n) { return kBoxes[n - 1]; }

void Level5MarkerIdle(int mcol, int mrow, int tcol, int trow) { WriteMarker(mcol, mrow, tcol, trow, kIdle); }

void Level5MarkerTouched(int mcol, int mrow, int tcol, int trow) {
  WriteMarker(mcol, mrow, tcol, trow, kTouched);
}

void Level5ResetMarker() {
  const int n = Level5Checkpoint;
  if (n < 1 || n > kLevel5Checkpoints) return;
  const Level5CheckpointBox& b = kBoxes[n - 1];
  Level5MarkerIdle(b.mcol, b.mrow, b.tcol, b.trow);
}

void Level5CheckRestart() {
  for (int n = 1; n <= kLevel5Checkpoints; ++n) {
    if (kBoxes[n - 1].part != LEVELPART || n == Level5Checkpoint) continue;
    if (n == 1 && Level5Marker1Shown != 1) continue;
    if (!Holds(n)) continue;
    Level5ResetMarker();
    Level5Checkpoint = n;
    const Level5CheckpointBox& b = kBoxes[n - 1];
    Level5MarkerTouched(b.mcol, b.mrow, b.tcol, b.trow);
    return;
  }
}
