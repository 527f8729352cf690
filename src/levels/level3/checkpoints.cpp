// Level 3's ten restart checkpoints: markers of three blocks drawn into the
// map that change their look when the hero reaches them, flash with the
// engine's marker sprite and then stay in a final three-by-three look.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/sprites.h"
#include "levels/common/checkpoint_table.h"
#include "levels/level3/level3_private.h"
#include "sound/channels.h"

namespace {

// This sheet is used for marker middles, final looks and the checkpoint 4 plank.
constexpr int kMarkerSheet = 2;
// Frame count for the flash, counted down by Level3FlashRestart.
constexpr int kFlashFrames = 100;
// Key of the engine's marker sprite, removed when the flash ends.
constexpr int kMarkerSpriteKey = 1234;
constexpr int kTouchSound = 13;

// Numbers 1..10; a checkpoint is reached in whichever part the view is.
constexpr CheckpointRow<> kCheckpoints[10] = {
    {kEveryPart,
     {1683, 1712, 1360, 1385},
     201,
     91,
     {5, 2},
     {{{3, 133}, {3, 134}, {3, 186}}, {{3, 153}, {3, 154}, {3, 166}}}},
    {kEveryPart, {699, 729, 1110, 1130}, 78, 75, {9, 2}, {{{3, 20}, {3, 21}, {3, 132}}, {{3, 21}, {3, 1}, {3, 152}}}},
    {kEveryPart,
     {1908, 1939, 820, 840},
     229,
     57,
     {13, 2},
     {{{3, 114}, {3, 201}, {3, 180}}, {{3, 134}, {3, 201}, {2, 95}}}},
    {kEveryPart,
     {2450, 2484, 800, 840},
     297,
     57,
     {4, 8},
     {{{3, 201}, {3, 201}, {3, 201}}, {{3, 160}, {3, 20}, {3, 201}}}},
    {kEveryPart,
     {2149, 2179, 590, 615},
     259,
     43,
     {5, 5},
     {{{3, 133}, {3, 134}, {3, 140}}, {{3, 153}, {3, 154}, {3, 201}}}},
    {kEveryPart,
     {2989, 3020, 1330, 1350},
     364,
     89,
     {0, 8},
     {{{3, 152}, {3, 153}, {3, 154}}, {{3, 132}, {3, 133}, {3, 134}}}},
    {kEveryPart, {3989, 4018, 1330, 1350}, 489, 89, {9, 5}, {{{3, 2}, {3, 2}, {3, 164}}, {{3, 20}, {3, 21}, {3, 2}}}},
    {kEveryPart,
     {3879, 3906, 710, 730},
     475,
     50,
     {13, 5},
     {{{3, 178}, {1, 57}, {1, 58}}, {{3, 218}, {1, 77}, {1, 78}}}},
    {kEveryPart,
     {3639, 3666, 1050, 1080},
     445,
     72,
     {8, 8},
     {{{3, 114}, {3, 187}, {3, 164}}, {{3, 134}, {3, 167}, {3, 96}}}},
    {kEveryPart,
     {3060, 3091, 1050, 1080},
     373,
     72,
     {12, 8},
     {{{3, 164}, {3, 165}, {3, 164}}, {{3, 96}, {3, 76}, {3, 77}}}},
};

// Checkpoint 4 also puts one cell in place on arrival and every flash frame.
constexpr int kPlankCheckpoint = 4;
void PlaceCheckpoint4Plank() { ReplaceBlock(298, 58, kMarkerSheet, 187); }

constexpr int kRatCheckpoint = 6;

// Maps Level3Checkpoint (1..10) to its row. Any other value gives nullptr, and then the reset and
// final drawing are skipped.
const CheckpointRow<>* Current() {
  if (Level3Checkpoint < 1 || Level3Checkpoint > 10) return nullptr;
  return &kCheckpoints[Level3Checkpoint - 1];
}

// The first tile of the marker's art on the sheet.
int ArtBlock(int t, int r) { return MarkerArtBlock({t, r}); }

}  // namespace

// The idle, touched and final writers differ only in the state passed and, for touched, the sound.
void Level3MarkerIdle(int column, int row, int t, int r) {
  WriteMarkerMiddle(column, row, kMarkerSheet, ArtBlock(t, r), kMarkerIdle);
}

void Level3MarkerTouched(int column, int row, int t, int r) {
  PlayEffect(kTouchSound, 0, 0, 64);
  WriteMarkerMiddle(column, row, kMarkerSheet, ArtBlock(t, r), kMarkerTouched);
}

void Level3MarkerFinal(int column, int row, int t, int r) {
  WriteMarkerFinal(column, row, kMarkerSheet, ArtBlock(t, r));
}

void Level3ResetMarker() {
  if (const CheckpointRow<>* c = Current()) Level3MarkerIdle(c->column, c->row, c->art.tile, c->art.tile_row);
}

// Takes the first box the hero is in that is not already the current checkpoint. It resets the old
// marker to idle before switching, so only the new one shows as touched.
void Level3CheckRestart() {
  for (int n = 1; n <= 10; ++n) {
    const CheckpointRow<>& c = kCheckpoints[n - 1];
    if (!Arrived(c.box) || n == Level3Checkpoint) continue;
    Level3ResetMarker();
    // Reaching checkpoint 6 while the rat set is loaded and the boss is undefeated restores the
    // set and clears its loaded flag.
    if (n == kRatCheckpoint && RatSetLoaded != 0 && RatBossDefeated == 0) {
      RestoreRatSet();
      RatSetLoaded = 0;
    }
    Level3Checkpoint = n;
    Level3MarkerTouched(c.column, c.row, c.art.tile, c.art.tile_row);
    if (n == kPlankCheckpoint) PlaceCheckpoint4Plank();
    CheckpointFlashTimer = kFlashFrames;
    return;
  }
}

// With the timer at 100, calls leaving 99..1 redraw the flash (99 frames) and the call reaching 0
// kills the marker sprite and writes the final look.
void Level3FlashRestart() {
  if (CheckpointFlashTimer < 1) return;
  CheckpointFlashTimer -= 1;
  const CheckpointRow<>* c = Current();
  if (CheckpointFlashTimer >= 1) {
    if (!c) return;
    DrawCheckpointMarker(c->column, c->row, c->flash);
    if (Level3Checkpoint == kPlankCheckpoint) PlaceCheckpoint4Plank();
    return;
  }
  KillSprite(kMarkerSpriteKey);
  if (c) Level3MarkerFinal(c->column, c->row, c->art.tile, c->art.tile_row);
}
