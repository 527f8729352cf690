// Level 5's eleven restart checkpoints: a box of view positions each, and a
// marker of three map blocks that shows whether the checkpoint was reached.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "levels/level5/level5_private.h"

namespace {

constexpr int kMarkerSheet = 5;

// Numbers 1..11; checkpoint 10 is reached by the hero's own place. The
// markers do not flash.
constexpr Level5CheckpointBox kBoxes[kLevel5Checkpoints] = {
    {1, {682, 704, 320, 342}, 75, 26, {0, 0}},        {1, {359, 394, 1490, 1520}, 36, 99, {4, 0}},
    {1, {1408, 1437, 800, 845}, 167, 57, {8, 0}},     {2, {2290, 2323, 280, 320}, 277, 24, {12, 0}},
    {2, {2226, 2259, 900, 925}, 269, 62, {16, 0}},    {2, {2346, 2380, 1780, 1815}, 284, 118, {0, 3}},
    {2, {2102, 2132, 2550, 2580}, 253, 166, {4, 3}},  {3, {1682, 1716, 2030, 2068}, 201, 134, {8, 3}},
    {3, {1758, 1793, 3230, 3258}, 210, 208, {12, 3}}, {3, {3382, 3410, 3200, 3248, true}, 413, 207, {16, 3}},
    {4, {117, 145, 340, 380}, 5, 28, {0, 6}},
};

void WriteMarker(int mcol, int mrow, int tcol, int trow, MarkerLook look) {
  WriteMarkerMiddle(mcol, mrow, kMarkerSheet, MarkerArtBlock({tcol, trow}), look);
}

}  // namespace

const Level5CheckpointBox& Level5CheckpointRow(int n) { return kBoxes[n - 1]; }

void Level5MarkerIdle(int mcol, int mrow, int tcol, int trow) { WriteMarker(mcol, mrow, tcol, trow, kMarkerIdle); }

void Level5MarkerTouched(int mcol, int mrow, int tcol, int trow) {
  WriteMarker(mcol, mrow, tcol, trow, kMarkerTouched);
}

void Level5ResetMarker() {
  const int n = Level5Checkpoint;
  if (n < 1 || n > kLevel5Checkpoints) return;
  const Level5CheckpointBox& b = kBoxes[n - 1];
  Level5MarkerIdle(b.column, b.row, b.art.tile, b.art.tile_row);
}

void Level5CheckRestart() {
  for (int n = 1; n <= kLevel5Checkpoints; ++n) {
    if (kBoxes[n - 1].part != LEVELPART || n == Level5Checkpoint) continue;
    if (n == 1 && Level5Marker1Shown != 1) continue;
    if (!Arrived(kBoxes[n - 1].box)) continue;
    Level5ResetMarker();
    Level5Checkpoint = n;
    const Level5CheckpointBox& b = kBoxes[n - 1];
    Level5MarkerTouched(b.column, b.row, b.art.tile, b.art.tile_row);
    return;
  }
}
