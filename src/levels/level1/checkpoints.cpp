// Level 1's ten checkpoints: touching one stores it as the restart point,
// turns its block marker to the touched look with a sound and flashes the
// marker sprite for 99 frames; then the marker takes its final look.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/sprites.h"
#include "levels/level1/level1_private.h"
#include "sound/sound.h"

namespace {

// Level1FlashRestart decrements before it tests, so 100 gives 99 flashing frames and the final
// look on the hundredth.
constexpr int kFlashFrames = 100;
constexpr int kMarkerSpriteKey = 1234;

// The checkpoints of each part in their test order.
constexpr int kPart1Order[] = {1, 3, 4};
constexpr int kPart2Order[] = {2};
constexpr int kPart3Order[] = {5, 6, 7, 8, 9, 10};

int Base(int block, int block_row) { return MarkerArtBlock({block, block_row}); }

// Only checkpoint 3 needs one more cell rewritten, both when touched and when its final look is
// drawn.
void PatchCheckpoint3(int n) {
  if (n == 3)
    ReplaceBlock(kCheckpoint3PatchColumn, kCheckpoint3PatchRow, kCheckpoint3PatchSheet, kCheckpoint3PatchBlock);
}

// Returns false for the checkpoint already stored or when the hero has not arrived in its box.
// Otherwise the old marker is put back to idle first, while Level1Checkpoint still names it. Only
// then is the new checkpoint stored, drawn touched and the flash timer armed.
bool Touch(int n) {
  const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
  if (n == Level1Checkpoint || !Arrived(c.box)) return false;
  Level1ResetMarker();
  Level1Checkpoint = n;
  Level1MarkerTouched(c.column, c.row, c.art.touched.block, c.art.touched.block_row, c.art.touched.sheet);
  PatchCheckpoint3(n);
  CheckpointFlashTimer = kFlashFrames;
  return true;
}

}  // namespace

void Level1MarkerIdle(int column, int row, int block, int block_row, int sheet) {
  WriteMarkerMiddle(column, row, sheet, Base(block, block_row), kMarkerIdle);
}

void Level1MarkerTouched(int column, int row, int block, int block_row, int sheet) {
  const int base = Base(block, block_row);
  PlayEffect(13, 0, 0, 64);
  WriteMarkerMiddle(column, row, sheet, base, kMarkerTouched);
  // The touched look covers three rows in columns column and column+2, using blocks base + 20*i
  // and base + 2 + 20*i. For base 100, row+1 gets 120 and 122.
  for (int i = 0; i < 3; ++i) ReplaceBlock(column, row + i, sheet, base + 20 * i);
  for (int i = 0; i < 3; ++i) ReplaceBlock(column + 2, row + i, sheet, base + 2 + 20 * i);
}

void Level1MarkerFinal(int column, int row, int block, int block_row, int sheet) {
  WriteMarkerFinal(column, row, sheet, Base(block, block_row));
}

void Level1ResetMarker() {
  const int n = Level1Checkpoint;
  // Only 1..10 name a checkpoint; any other value means none is stored. A marker that belongs to
  // another part is left alone.
  if (n < 1 || n > 10) return;
  const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
  if (LEVELPART != c.part) return;
  Level1MarkerIdle(c.column, c.row, c.art.idle.block, c.art.idle.block_row, c.art.idle.sheet);
}

void Level1CheckRestart() {
  // Each part tests only its own checkpoints, in table order, and stops at the first one touched,
  // so a frame stores at most one.
  if (LEVELPART == 1) {
    for (int n : kPart1Order)
      if (Touch(n)) return;
  } else if (LEVELPART == 2) {
    for (int n : kPart2Order)
      if (Touch(n)) return;
  } else if (LEVELPART == 3) {
    for (int n : kPart3Order)
      if (Touch(n)) return;
  }
}

void Level1FlashRestart() {
  if (CheckpointFlashTimer < 1) return;
  CheckpointFlashTimer -= 1;
  const int n = Level1Checkpoint;
  const bool known = n >= 1 && n <= 10;
  // While the timer runs, the flash is redrawn each frame. On the frame it reaches 0, the marker
  // sprite is killed, and the final look is drawn if the checkpoint belongs to the current part.
  if (CheckpointFlashTimer >= 1) {
    if (!known) return;
    const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
    DrawCheckpointMarker(c.column, c.row, c.flash);
    return;
  }
  KillSprite(kMarkerSpriteKey);
  if (!known) return;
  const Level1CheckpointSpot& c = kLevel1Checkpoints[n];
  if (LEVELPART != c.part) return;
  Level1MarkerFinal(c.column, c.row, c.art.final_look.block, c.art.final_look.block_row, c.art.final_look.sheet);
  PatchCheckpoint3(n);
}
