// The hooks of the level 3 module (Level 3: haunted house) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level3ShotHitSprite(int shot, int colour);
void Level3ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level3TakeExtra(int kind);
// 0 = used up, other = kept.
int Level3UseExtra(int kind);
void Level3DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level3HeroFree();
// 1 = the hero fires no shot (a page of a talk or a text is on the screen),
// 0 = he may.
int Level3HoldsFire();

// Load-time values of the module's own globals (the flight path block is
// forgotten, not freed): for code that frees every heap block at once.
void ResetLevel3State();

void LoadLevel3();
void InitLevel3();
// The view position at the death.
void RestartLevel3(int x, int y);

// Part scripts, one call per frame.
void Level3Part1();
void Level3Part2();
void Level3Part3();
