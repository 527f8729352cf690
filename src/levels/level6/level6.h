// The hooks of the level 6 module (Level 6: western world) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level6ShotHitSprite(int shot, int colour);
void Level6ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level6TakeExtra(int kind);
// 0 = used up, other = kept.
int Level6UseExtra(int kind);
void Level6DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level6HeroFree();

void LoadLevel6();
void InitLevel6();
// The view position at the death.
void RestartLevel6(int x, int y);

// Part scripts, one call per frame.
void Level6Part1();
void Level6Part2();
void Level6Part3();
