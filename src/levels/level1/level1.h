// The hooks of the level 1 module (Level 1: dwarf village and tombs) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level1ShotHitSprite(int shot, int colour);
void Level1ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level1TakeExtra(int kind);
// 0 = used up, other = kept.
int Level1UseExtra(int kind);
void Level1DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level1HeroFree();

void LoadLevel1();
void InitLevel1();
// The view position at the death.
void RestartLevel1(int x, int y);

// Part scripts, one call per frame.
void Level1Part1();
void Level1Part2();
void Level1Part3();
