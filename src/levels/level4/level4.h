// The hooks of the level 4 module (Level 4: night forest) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level4ShotHitSprite(int shot, int colour);
void Level4ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level4TakeExtra(int kind);
// 0 = used up, other = kept.
int Level4UseExtra(int kind);
void Level4DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level4HeroFree();

// Hook set (part 3).
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level4Part3ShotHitSprite(int shot, int colour);
void Level4Part3ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level4Part3TakeExtra(int kind);
// 0 = used up, other = kept.
int Level4Part3UseExtra(int kind);
void Level4Part3DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level4Part3HeroFree();

void LoadLevel4();
// Forgets the extra-image blocks of the last LoadLevel4 without freeing them
// (the test resets that free every heap block call it).
void ResetLevel4State();
void InitLevel4();
// The view position at the death.
void RestartLevel4(int x, int y);

// Part scripts, one call per frame. Their numbers are not the map's parts:
// Level4Part1 and then Level4Part2 both run in every frame of map parts 1
// (the forest) and 2 (the cave), Level4Part3 in map part 3. What
// Level4Part2 does in map part 1 lives in part1_east_end.cpp, what it does in
// map part 2 in part2_cave.cpp.
void Level4Part1();
void Level4Part2();
void Level4Part3();
