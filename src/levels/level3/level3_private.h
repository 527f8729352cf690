// The level 3 module's own routines and data: the names it gives to its
// LevelVars and ScriptSlots, the load, init and restart helpers, the
// checkpoints, the image-set swaps of the big monsters and the timed bomb.
// Only the files of src/levels/level3 include this header.
#pragma once
#include <cstdint>

#include "engine/game_state.h"
#include "platform/loaders.h"

// ---- LevelVars of level 3 ----
inline int& VampireRealm = LevelVars[0];     // 1 while the hero is in the vampire's area
inline int& RatBossDefeated = LevelVars[3];  // 1 after the rat boss died
inline int& RatSetLoaded = LevelVars[6];     // the rat image set is swapped in
inline int& SuperWeaponOn = LevelVars[12];   // extra 32's weapon is in force
inline int& Level3Checkpoint = LevelVars[24];  // 0 none, 1..10 the last one reached
// LevelVars[13..16]: the weapon state from before the super weapon;
// LevelVars[25..27]: the vampire's path marks; LevelVars[29..37]: the
// formation picks.
constexpr int kSavedWeaponVar = 13;
constexpr int kPathMarkVar = 25;
constexpr int kFormationVar = 29;
constexpr int kFormationCount = 9;

// ---- ScriptSlots of level 3 ----
inline int& VampireVariant = ScriptSlots[641];  // the flight path picked at load, 0..6
inline int& BombFuse = ScriptSlots[195];
inline int& BombX = ScriptSlots[801];  // the bomb's place, 2-pixel units
inline int& BombY = ScriptSlots[802];
inline int& VampireSetRead = ScriptSlots[196];  // the vampire set was read since the last restart
inline int& RatSetRead = ScriptSlots[243];      // the rat set was read since the last restart

// ---- images ----
constexpr int kPathSlot = 212;        // the vampire's flight path (a heap block)
constexpr int kBombImageSlot = 219;   // the timed bomb
constexpr int kSuperShotSlot = 75;    // the super weapon's shot

// The vampire's flight path: a little-endian 16-bit count n, then n (vx, vy)
// pairs of 16-bit values. LoadLevel3 clamps the count to what the file holds.
extern std::uint8_t* PathTable;
// The shot image from before the super weapon.
extern std::uint8_t* SavedShotImage;
// The pointers of the range an image-set swap saved (first and second images).
extern std::uint8_t* SavedImageSlots[kImageSlotCount];

// ---- load, init and restart ----
// The map, inventory and slots as they are after the two guards' deal.
void ApplyGuardDeal();
// Reads the flight path of a variant (0..6; others as 3) into slot 212 and
// sets the path marks. The block of the previous load is given back first,
// and the stored count is cut to the points that the file holds.
void LoadVampirePath(int variant);
// Number of (vx, vy) points of the loaded flight path, and one point (0, 0
// outside the path).
int VampirePathLength();
void VampirePathPoint(int index, int* vx, int* vy);

// ---- checkpoints ----
void Level3CheckRestart();
void Level3FlashRestart();
void Level3ResetMarker();
void Level3MarkerIdle(int column, int row, int t, int r);
void Level3MarkerTouched(int column, int row, int t, int r);
void Level3MarkerFinal(int column, int row, int t, int r);

// ---- image-set swaps ----
void LoadRatSet();
void RestoreRatSet();
void LoadVampireSet();
void RestoreVampireSet();
void LoadWitchSet();
void RestoreWitchSet();
void LoadEndRoomSet();

// ---- timed bomb ----
constexpr int kBombKey = 6135;
constexpr int kBombStartFuse = 120;
void RunBomb();
void ShowBomb();
