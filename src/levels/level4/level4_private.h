// Level 4's own names and routines that the dispatchers do not reach: the
// checkpoint of the level, the image-set loaders of the part changes, the
// checkpoint routines and the cannon trap of part 3. Only the files of
// src/levels/level4 and their tests include this header.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "levels/common/view_place.h"
#include "levels/level4/slots.h"

inline int& Level4Checkpoint = LevelVars[kCheckpointVar];  // last checkpoint reached, 0 = none

// Sprite keys the level shares with the engine.
constexpr int kHeroExplosionKey = 199;
constexpr int kMarkerSpriteKey = 1234;

extern const ViewPlace kLevel4StartView;

// ---- images (load_images.cpp) ----
// Frees the heap block of one ImageSlots entry (0..699), nulls the entry and
// every sprite image that showed the block.
void ReleaseImageSlot(int entry);
// ReleaseImageSlot for slots first..last of both tables.
void ReleaseImageSlots(int first, int last);
// LoadMap into the planes of the level; a missing map stops the program.
void Level4LoadMap(const char* name);
void LoadLevel4Part1Images();
void LoadLevel4Part2Images();
void LoadLevel4Part3();
// The rodent's arena set, into slots freed before.
void LoadLevel4ArenaImages();
// The extra images of the level, each distinct block once (the blocks of the
// last call released first).
void Level4LoadExtraImages();
// Loads the image or table file `base` (no extension) into every slot where
// one of the level's sets loads it, as that set does: the slot released
// first, a movement table's length checked. Returns those ImageSlots
// entries (both of a pair).
std::vector<int> Level4LoadImageFile(const char* base);

// ---- checkpoints and restart (checkpoints.cpp) ----
void Level4CheckRestart();
void Level4FlashRestart();
void Level4MarkerIdle(int col, int row, int tile, int tile_row);
void Level4MarkerTouched(int col, int row, int tile, int tile_row);
void Level4MarkerFinal(int col, int row, int tile, int tile_row);
void Level4ResetMarker();
// Steps 2..5 of the restart for checkpoint c (0..12): map, part, images,
// view, marks and the final marker in the next frame.
void Level4RestoreCheckpoint(int c);
// Whether c is one of the eleven checkpoints (1..4, 6..12).
bool Level4CheckpointExists(int c);

// ---- part-3 cannon trap (hooks.cpp) ----
void Level4CannonShot(int x, int y, int slot, int key);

// ---- part scripts (parts.cpp) ----
// The part-1 script's weapon set-up: rapid fire and weapon 1 taken three times.
void Level4WeaponSetUp();
// The zones of the forest, once per frame in part 1; 1 = the script ends
// early this frame (the mushroom's last spore went).
int Level4Part1Zones();
// The part-1 steps of the second script before its death check: the
// rodent's end and the walk-out, the lift machine, the laser room, the
// teleporter into part 2, the pit falls and the colour zones. Returns 1
// when the hero walked out into part 3 (the script ends at once).
int Level4Part2East();
// The script of the second part (the cave), once per frame in part 2,
// before its death check.
void Level4Part2Cave();
