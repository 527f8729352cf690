// The hooks of the level 2 module (Level 2) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level2ShotHitSprite(int shot, int colour);
void Level2ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level2TakeExtra(int kind);
// 0 = used up, other = kept.
int Level2UseExtra(int kind);
void Level2DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level2HeroFree();

void LoadLevel2();
void InitLevel2();
// The view position at the death.
void RestartLevel2(int x, int y);

// Part scripts, one call per frame.
void Level2Part1();
void Level2Part2();
