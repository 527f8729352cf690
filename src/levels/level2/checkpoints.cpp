// Level 2's checkpoints (arrival, marker looks, the flash after arrival),
// the wall-target hit counter of part 2 and the tile animation of part 1.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/sprites.h"
#include "levels/common/checkpoint_table.h"
#include "levels/level2/level2_private.h"

namespace {

// By number; 0 and 2 are none. Checkpoints 5 to 8 are reached by the hero's
// place on the route, the others by the view.
constexpr CheckpointRow<> kCheckpoints[] = {
    {},
    {1, {1213, 1240, 100, 120}, 142, 12, {0, 0}, {{{2, 32}, {2, 27}, {2, 51}}, {{2, 52}, {2, 27}, {2, 51}}}},
    {},
    {1, {309, 336, 680, 710}, 29, 49, {8, 0}, {{{3, 165}, {3, 166}, {2, 70}}, {{3, 185}, {3, 186}, {2, 90}}}},
    {1, {284, 315, 1510, 1530}, 26, 100, {12, 0}, {{{2, 45}, {2, 46}, {2, 60}}, {{2, 65}, {2, 45}, {2, 46}}}},
    {1, {1581, 1612, 1509, 1540, true}, 188, 101, {4, 3}, {{{2, 85}, {2, 87}, {2, 83}}, {{2, 49}, {2, 108}, {2, 109}}}},
    {2, {370, 402, 240, 280, true}, 37, 22, {8, 3}, {{{2, 87}, {2, 83}, {2, 84}}, {{2, 108}, {2, 109}, {2, 104}}}},
    {2, {1141, 1166, 220, 250, true}, 133, 20, {16, 0}, {{{2, 68}, {2, 126}, {2, 192}}, {{2, 51}, {0, 80}, {2, 213}}}},
    {2, {2696, 2722, 752, 790, true}, 327, 54, {0, 3}, {{{2, 90}, {2, 70}, {3, 20}}, {{2, 70}, {2, 70}, {3, 60}}}},
};
// The highest valid number; Find and Level2CheckRestart stop here.
constexpr int kCheckpointLast = 8;

const CheckpointRow<>* Find(int number) {
  // Returns null for numbers outside 1 to 8 and for rows whose part is kNoCheckpoint.
  if (number < 1 || number > kCheckpointLast || kCheckpoints[number].part == kNoCheckpoint) return nullptr;
  return &kCheckpoints[number];
}

constexpr int kMarkerSheet = 5;

}  // namespace

void Level2MarkerIdle(int column, int row, int tile, int tile_row) {
  // The idle and touched looks write the same middle blocks in different states; the final look
  // goes through WriteMarkerFinal instead.
  WriteMarkerMiddle(column, row, kMarkerSheet, MarkerArtBlock({tile, tile_row}), kMarkerIdle);
}

void Level2MarkerTouched(int column, int row, int tile, int tile_row) {
  WriteMarkerMiddle(column, row, kMarkerSheet, MarkerArtBlock({tile, tile_row}), kMarkerTouched);
}

void Level2MarkerFinal(int column, int row, int tile, int tile_row) {
  WriteMarkerFinal(column, row, kMarkerSheet, MarkerArtBlock({tile, tile_row}));
}

void Level2ResetMarker() {
  const CheckpointRow<>* c = Find(Level2Checkpoint());
  // Only a marker of the part being played is redrawn.
  if (c == nullptr || c->part != LEVELPART) return;
  Level2MarkerIdle(c->column, c->row, c->art.tile, c->art.tile_row);
}

void Level2CheckRestart() {
  for (int n = 1; n <= kCheckpointLast; ++n) {
    const CheckpointRow<>& c = kCheckpoints[n];
    // Rows of other parts are skipped, and so is the current checkpoint, so arriving at it again
    // changes nothing.
    if (c.part == kNoCheckpoint || c.part != LEVELPART) continue;
    if (!Arrived(c.box)) continue;
    if (n == Level2Checkpoint()) continue;
    // The old marker goes back to idle before the number changes, because Level2ResetMarker reads
    // the current number.
    Level2ResetMarker();
    Level2Checkpoint() = n;
    Level2MarkerTouched(c.column, c.row, c.art.tile, c.art.tile_row);
    // Starts 100 frames of flashing, run by Level2FlashRestart.
    CheckpointFlashTimer = 100;
    return;
  }
}

void Level2FlashRestart() {
  if (CheckpointFlashTimer < 1) return;
  // The timer counts down once per call. Reaching 0 removes sprite 1234 and sets the final look;
  // every frame before that draws the flash.
  CheckpointFlashTimer -= 1;
  const CheckpointRow<>* c = Find(Level2Checkpoint());
  if (CheckpointFlashTimer == 0) {
    KillSprite(1234);
    if (c != nullptr) Level2MarkerFinal(c->column, c->row, c->art.tile, c->art.tile_row);
    return;
  }
  if (c != nullptr) DrawCheckpointMarker(c->column, c->row, c->flash);
  // Only on the first call after arrival (100 to 99) is sprite 5034 replaced by one showing
  // SlotImage(20) at the same place. The old sprite is rekeyed to 238 before the new one takes key
  // 5034.
  if (CheckpointFlashTimer == 99) {
    const int i = FindSprite(5034);
    if (i >= 0) {
      const int x = SpriteX[i];
      const int y = SpriteY[i];
      SpriteKeys[i] = 238;
      RequestSpriteRemoval(i);
      CreateSprite(SlotImage(20), nullptr, 5034, 16, 16, x, y, 0);
    }
  }
}

void Level2CountTargetHit(int shot, Slot value_slot) {
  // Hits are ignored while kBlockFall is set or when the shot index is outside 0 to HeroShotCount
  // - 1.
  if (S(kBlockFall) != 0) return;
  if (shot < 0 || shot >= HeroShotCount) return;
  int& value = S(value_slot);
  // The hit count wraps through 999, and the shot's height adds a band in thousands: from 0, a
  // shot at y 300 gives 1 + 1000 = 1001. y 325 lies in no band and adds nothing.
  value = value % 999 + 1;
  const int y = SpriteField(SpriteY, HeroShots[shot].sprite);
  if (y <= 309) value += 1000;
  else if (y >= 310 && y <= 324) value += 2000;
  else if (y >= 326) value += 3000;
}

void Level2AnimTile(int column, int row, int frame) {
  // Frames 1 to 4 pick from this row on sheet 5; frames 2 and 4 share a block.
  static const int kBlocks[4] = {73, 72, 74, 72};
  if (frame < 1 || frame > 4) return;
  ReplaceBlock(column, row, 5, kBlocks[frame - 1]);
}

void Level2AnimTile2(int column, int row, int frame) {
  static const int kBlocks[4] = {93, 92, 94, 92};
  if (frame < 1 || frame > 4) return;
  ReplaceBlock(column, row, 5, kBlocks[frame - 1]);
}

void Level2AnimateTiles() {
  // Nothing animates while the view is in the lower right (y past 1400 and x past 1550).
  if (EdgeYAbsPos > 1400 && EdgeXAbsPos > 1550) return;
  int& counter = S(kTargetCounter);
  counter += 1;
  if (counter > 39) counter = 0;
  // This is the same cycle as the level 1 drivers: counter 16 redraws row 6 with frame 2. Places
  // with column 0 are skipped, and second marks places drawn by Level2AnimTile2.
  const int frame = counter / 10 + 1;
  struct Cell {
    int column, row;
    bool second;
  };
  static const Cell kPlaces[10][3] = {
      {{98, 21, false}, {72, 43, false}, {33, 48, false}},    {{148, 19, false}, {45, 44, false}, {32, 49, false}},
      {{182, 54, false}, {46, 44, false}, {61, 96, false}},   {{177, 53, false}, {47, 44, false}, {64, 96, false}},
      {{157, 53, false}, {48, 44, false}, {166, 101, false}}, {{137, 53, false}, {96, 50, false}, {0, 0, false}},
      {{129, 53, false}, {75, 48, true}, {0, 0, false}},      {{130, 54, false}, {43, 48, false}, {0, 0, false}},
      {{125, 54, false}, {38, 48, true}, {0, 0, false}},      {{93, 43, false}, {36, 48, true}, {0, 0, false}},
  };
  for (const Cell& cell : kPlaces[counter % 10]) {
    if (cell.column == 0) continue;
    if (cell.second) Level2AnimTile2(cell.column, cell.row, frame);
    else Level2AnimTile(cell.column, cell.row, frame);
  }
}
