// Level 4's eleven restart checkpoints (1..4 and 6..12; there is no 5):
// markers of three blocks in the map that take a touched look when the hero
// reaches them, flash with the engine's marker sprite for 100 frames and then
// stay in a final three-by-three look; and the way back to a checkpoint, which
// puts the hero back at it with its map, images and part, and marks what lies
// before it as done.
#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/marker_angel.h"
#include "engine/sprites.h"
#include "levels/common/checkpoint_table.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"

namespace {

// Sheet on which the idle, touched and final marker looks are written; the flash and the restart
// blocks use sheet 1.
constexpr int kMarkerSheet = 2;
// After Level4CheckRestart sets the timer to 100, Level4FlashRestart draws the flash for 99 frames
// and writes the final look in the 100th.
constexpr int kFlashFrames = 100;
constexpr int kFlashSheet = 1;
constexpr int kCheckpointLast = 12;

// The marker flashes over blocks of sheet 1.
constexpr MarkerCells OnFlashSheet(const int (&top)[3], const int (&bottom)[3]) {
  MarkerCells cells{};
  for (int i = 0; i < 3; ++i) {
    cells.top[i] = {kFlashSheet, top[i]};
    cells.bottom[i] = {kFlashSheet, bottom[i]};
  }
  return cells;
}

// By number; entry 5 is unused.
constexpr CheckpointRow<> kCheckpoints[kCheckpointLast + 1] = {
    {},
    {1, {950, 975, 145, 170}, 109, 15, {0, 3}, OnFlashSheet({218, 219, 81}, {236, 237, 146})},
    {1, {1685, 1714, 145, 170}, 201, 15, {4, 3}, OnFlashSheet({168, 168, 106}, {148, 199, 50})},
    {1, {2594, 2625, 145, 170}, 315, 15, {8, 3}, OnFlashSheet({168, 168, 168}, {146, 148, 146})},
    {1, {3355, 3386, 145, 170}, 410, 15, {12, 3}, OnFlashSheet({103, 102, 239}, {146, 149, 199})},
    {},
    {1, {4390, 4417, 140, 170}, 539, 15, {0, 6}, OnFlashSheet({129, 130, 131}, {144, 150, 151})},
    {2, {194, 226, 280, 310}, 15, 24, {4, 6}, OnFlashSheet({20, 21, 22}, {40, 41, 42})},
    {2, {906, 939, 280, 310}, 104, 23, {8, 6}, OnFlashSheet({2, 0, 1}, {22, 20, 21})},
    {3, {149, 179, 1280, 1310}, 9, 86, {12, 6}, OnFlashSheet({147, 148, 124}, {144, 144, 144})},
    {3, {1422, 1452, 910, 940}, 168, 63, {16, 6}, OnFlashSheet({168, 168, 168}, {199, 179, 149})},
    {3, {1742, 1771, 365, 390}, 208, 29, {0, 9}, OnFlashSheet({119, 117, 118}, {22, 20, 21})},
    {3, {2436, 2466, 640, 665}, 295, 46, {4, 9}, OnFlashSheet({41, 42, 40}, {2, 0, 1})},
};

// Where a restart at each checkpoint puts the view (0: no checkpoint yet).
constexpr ViewPlace kRestartViews[kCheckpointLast + 1] = {
    {609, 169, 162, 8499, 112, 15, 20, 6, 18360, 3},     {473, 963, 162, 8896, 112, 3, 420, 6, 18360, 3},
    {140, 1699, 162, 9264, 112, 3, 788, 6, 18360, 3},    {84, 2610, 162, 9720, 112, 1, 1244, 2, 18360, 1},
    {-137, 3370, 162, 10100, 112, 1, 1624, 2, 18360, 1}, {},
    {-281, 4404, 162, 10616, 107, 5, 2140, 2, 18360, 3}, {589, 212, 306, 8521, 91, 5, 44, 2, 16308, 1},
    {504, 924, 290, 8877, 75, 5, 400, 2, 14580, 1},      {639, 165, 1298, 8497, 105, 5, 20, 2, 17820, 1},
    {511, 1437, 930, 9133, 60, 6, 656, 4, 13284, 1},     {443, 1757, 386, 9293, 8, 5, 816, 2, 7344, 1},
    {299, 2451, 658, 9640, 117, 2, 1164, 4, 19116, 1},
};

// The restart marks: ScriptSlots set for the checkpoints first..last.
struct Mark {
  int first, last;
  Slot slot;
  int value;
};
// Restoring at checkpoint c sets every slot whose range first..last holds c. At 8, for example,
// the 1..12 and 2..12 marks, kMushroomDone, the 6..12 marks and the three 8..8 marks apply, while
// kWallCStage, the 4..6 runner marks and the 9..12 marks do not; c = 0 sets none.
constexpr Mark kMarks[] = {
    {1, 12, kRock3Crumbled, 1},       {1, 12, kRunnerA1State, 1},
    {1, 12, kRunnerA2State, 1},       {1, 12, kRunnerA3State, 1},
    {2, 12, kRunnerB1State, 1},       {2, 12, kRunnerB2State, 1},
    {2, 12, kRunnerB3State, 1},       {2, 12, kPumpkinDead, 1},
    {2, 12, kMineRowAState, 2},       {2, 12, kMineRowAIndex, 5},
    {2, 2, kWallCStage, 3},           {3, 12, kMushroomDone, 1},
    {4, 6, kRunnerC4State, 1},        {4, 6, kRunnerC3State, 1},
    {4, 6, kRunnerC2State, 1},        {4, 6, kRunnerC1State, 1},
    {6, 12, kMineRowBState, 2},       {6, 12, kMineRowBIndex, 2},
    {6, 12, kBridgeRockFirst, 1},     {6, 12, kBridgeRockFirst + 1, 1},
    {6, 12, kBridgeRockFirst + 2, 1}, {6, 12, kBridgeRockFirst + 3, 1},
    {6, 12, kBridgeRockFirst + 4, 1}, {8, 8, kCaveRestartMarkA, 1},
    {8, 8, kCaveRestartMarkB, 1},     {8, 8, kCaveDoor, 6},
    {9, 12, kBossState, -1},          {9, 12, kPrisonerTalk, -1},
    {11, 11, kTalkPage, 0},           {11, 11, kTalkTimer, 0},
    {11, 11, kTalkDone, 1},           {12, 12, kGuardState, -1},
    {12, 12, kTalkPage, 0},           {12, 12, kTalkTimer, 0},
    {12, 12, kTalkDone, 1},           {12, 12, kPleaPage, -1},
    {12, 12, kPleaTimer, -1},
};
// Blocks of sheet 1 that a restart puts back: {checkpoint, column, row, block}.
constexpr int kRestartBlocks[][4] = {
    {8, 100, 23, 1}, {8, 100, 24, 21}, {8, 100, 25, 41}, {11, 203, 28, 159}, {11, 204, 28, 40}, {11, 205, 28, 41},
};

int ArtBlock(int tile, int tile_row) { return MarkerArtBlock({tile, tile_row}); }

// Null when Level4Checkpoint is not a checkpoint that exists, such as 0.
const CheckpointRow<>* Stored() {
  if (!Level4CheckpointExists(Level4Checkpoint)) return nullptr;
  return &kCheckpoints[Level4Checkpoint];
}

// Part 2 loads part 1's images first, calls ReleaseImageSlots(11, 71) and then loads part 2's; any
// part other than 1 or 2 only reloads its map.
void RestoreImagesAndMap(int part) {
  if (part == 1) {
    Level4LoadMap("1wald.inc");
    LoadLevel4Part1Images();
  } else if (part == 2) {
    Level4LoadMap("1wald2.inc");
    LoadLevel4Part1Images();
    ReleaseImageSlots(11, 71);
    LoadLevel4Part2Images();
  } else {
    Level4LoadMap("1wald3.inc");
  }
}

}  // namespace

// Only numbers 1..12 can exist, and only if their row's part is not kNoCheckpoint.
bool Level4CheckpointExists(int c) { return c >= 1 && c <= kCheckpointLast && kCheckpoints[c].part != kNoCheckpoint; }

void Level4MarkerIdle(int col, int row, int tile, int tile_row) {
  WriteMarkerMiddle(col, row, kMarkerSheet, ArtBlock(tile, tile_row), kMarkerIdle);
}

void Level4MarkerTouched(int col, int row, int tile, int tile_row) {
  WriteMarkerMiddle(col, row, kMarkerSheet, ArtBlock(tile, tile_row), kMarkerTouched);
}

void Level4MarkerFinal(int col, int row, int tile, int tile_row) {
  WriteMarkerFinal(col, row, kMarkerSheet, ArtBlock(tile, tile_row));
}

// Returns the stored checkpoint's marker to its idle look, but only when it belongs to the part
// being played.
void Level4ResetMarker() {
  const CheckpointRow<>* c = Stored();
  if (c && c->part == LEVELPART) Level4MarkerIdle(c->column, c->row, c->art.tile, c->art.tile_row);
}

// Checkpoints of the current part are tried in number order, skipping the current one; the first
// whose box the hero has arrived in is taken, so at most one changes per frame.
void Level4CheckRestart() {
  for (int n = 1; n <= kCheckpointLast; ++n) {
    const CheckpointRow<>& c = kCheckpoints[n];
    if (c.part == kNoCheckpoint || c.part != LEVELPART || n == Level4Checkpoint || !Arrived(c.box)) continue;
    // This runs before Level4Checkpoint changes, so it idles the previous marker.
    Level4ResetMarker();
    Level4Checkpoint = n;
    Level4MarkerTouched(c.column, c.row, c.art.tile, c.art.tile_row);
    CheckpointFlashTimer = kFlashFrames;
    return;
  }
}

void Level4FlashRestart() {
  // A timer below 1 means no flash runs; the restore's value of 1 makes the next call go straight
  // to the final look.
  if (CheckpointFlashTimer < 1) return;
  CheckpointFlashTimer -= 1;
  const CheckpointRow<>* c = Stored();
  if (!c) return;
  if (CheckpointFlashTimer > 0) {
    DrawCheckpointMarker(c->column, c->row, c->flash);
    return;
  }
  // At 0 the marker sprite is removed and the final look stays in the map.
  KillSprite(kMarkerSpriteKey);
  Level4MarkerFinal(c->column, c->row, c->art.tile, c->art.tile_row);
}

void Level4RestoreCheckpoint(int c) {
  // Numbers without a checkpoint fall back to 0: part 1 with the first view, and no marks or
  // blocks.
  if (!Level4CheckpointExists(c)) c = 0;
  const int part = c == 0 ? 1 : kCheckpoints[c].part;
  RestoreImagesAndMap(part);
  LEVELPART = part;
  SetPosition(kRestartViews[c]);
  for (const Mark& m : kMarks)
    if (m.first <= c && c <= m.last) S(m.slot) = m.value;
  for (const auto& b : kRestartBlocks)
    if (b[0] == c) ReplaceBlock(b[1], b[2], kFlashSheet, b[3]);
  // The timer of 1 lets the next Level4FlashRestart write the stored checkpoint's final look
  // without a flash; the restore itself leaves Level4Checkpoint as it is.
  CheckpointFlashTimer = 1;
}
