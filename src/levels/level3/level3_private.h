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
// Number of (vx, vy) points of the loaded flight path, and one point.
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

// ==== the object routines and the hooks' helpers ====
// Zone test of the object routines: active inside (x1 + 6 .. x2 - 6), in an
// edge band (x1 .. x1 + 4 or x2 - 4 .. x2, each coordinate tested alone in
// the rectangle form), or anywhere else outside.
enum ZoneTest { kZoneOutside = 0, kZoneActive = 1, kZoneBand = 2 };
int ZoneX(int x1, int x2);
int ZoneRect(int x1, int x2, int y1, int y2);

// ---- shot and extra hooks ----
void Level3CountTargetHit(int shot, int slot);
void StopNonSpeechSamples();
// Stops the speech ids 200..206 still playing, then loads the file into the
// speech buffer they play from.
void LoadLevel3Speech(const char* base);
// The throttle of the shot hooks: 1 when this hit on a big monster counts.
int AdvanceHitThrottle();
// The stalker pair dies: explosions, sprites killed, the super weapon ends.
void StalkerPairDies();
// An end-room crusher (0..2) is destroyed: explosions, sprites killed and
// re-keyed, counter := -1.
void DestroyCrusher(int group);

// ---- smart bomb ----
void Level3SmartBomb();
// The witch lets an extra hop out of a sprite (built with the witch fight).
void ExtraHopFromSprite(int key, int slot, int floor_y, int kind, int rise, int glide);
