// Level 5's own names: the LevelVars and ScriptSlots its frame shares
// between routines, the checkpoints, the water and air rule, the wall and
// block routines that the hooks call, the smart bomb and the air gauge.
// Only the files of src/levels/level5 and their tests include this header.
#pragma once
#include "engine/game_state.h"
#include "levels/common/checkpoint_table.h"
#include "levels/level5/slots.h"
#include "platform/common_data.h"

// ---- LevelVars of level 5 (they survive a lost life) ----
inline int& Level5ScrollStep = LevelVars[level5::kScrollStepVar];
inline int& Level5Checkpoint = LevelVars[level5::kCheckpointVar];
inline int& Level5GaugeFull = LevelVars[level5::kGaugeFullVar];
inline int& Level5GaugePerLine = LevelVars[level5::kGaugePerLineVar];
inline int& Level5GaugeUsed = LevelVars[level5::kGaugeUsedVar];
inline int& Level5DoorOpened = LevelVars[level5::kDoorOpenedVar];
inline int& Level5SwimExtraTaken = LevelVars[level5::kSwimExtraTakenVar];
inline int& Level5Part4Reached = LevelVars[level5::kPart4ReachedVar];
inline int& Level5Marker1Shown = LevelVars[level5::kMarker1ShownVar];

// ---- ScriptSlots that more than one routine reads ----
inline int& UnderWater = ScriptSlots[level5::kUnderWater];
inline int& FishArenaState = ScriptSlots[level5::kFishArena];
constexpr int kLevel5PitFrames = 22;

// 1 once the part-1 script has set up the level's weapons; 0 at load and
// never reset (the set-up happens once per program run).
extern int Level5WeaponsSet;

// ---- checkpoints ----
constexpr int kLevel5Checkpoints = 11;
// Tests the current part's boxes; the first box holding the view whose
// number differs from Level5Checkpoint becomes the checkpoint.
void Level5CheckRestart();
// The marker of Level5Checkpoint back to its idle blocks (nothing for 0).
void Level5ResetMarker();
void Level5MarkerIdle(int mcol, int mrow, int tcol, int trow);
void Level5MarkerTouched(int mcol, int mrow, int tcol, int trow);
// The row of checkpoint n (1..11): its arrival box and marker.
using Level5CheckpointBox = CheckpointRow<>;
const Level5CheckpointBox& Level5CheckpointRow(int n);

// ---- water and air ----
// The water and air block of the part scripts for part 1, 2 or 3 (the
// part-3 script calls it only while CameraMode is 1); AirOnly is part 4's.
void Level5WaterAndAir(int part);
void Level5AirOnly();

// ---- blocks and the destructible wall of part 2 ----
constexpr int kWallCellCount = 48;
struct WallCell {
  int column, row;
};
extern const WallCell Level5WallCells[kWallCellCount];
// Face 0..3 of the bottle machine, 4 the wreck; other values write nothing.
void Level5BlockSet(int type);
// Breaks the first intact cell whose window holds the shot: 1, else 128.
int Level5WallHit(int shot);
// Breaks cell j when it is intact and its window holds the fragment (its
// SpriteTable entry; -1 does nothing). The last three values are the
// cell's place in the table and its offset from the corner cell (264, 123).
void WallFragmentHit(int fragment, int place, int j, int dx, int dy);

// ---- shots, smart bomb, air gauge ----
void TwoHitBurst(int key_a, int key_b, int slot, int explosion_key);
// An explosion at a sprite's place moved by (dx, dy); nothing when it is gone.
void Level5BurstAtSprite(int key, int dx, int dy, int explosion);
// A guard monkey of the lift section (7106 or 7107) falls: its slots, its
// burst, its sprite and its nut when that is done.
void Level5GuardMonkeyFalls(int key);
void Level5SmartBomb();
// Not called by the level: the old gauge of the timed extra.
int StartAirGauge(int value);
void DrawAirGauge();
