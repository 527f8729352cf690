// The hooks of the level 5 module (Level 5: coast and sea) that the engine's dispatchers
// reach by level number and part, and its init hook, which the level start
// and the previous level's hand-over call directly.
#pragma once

// Hook set.
// Answers 1 when a sprite of the level under the shot was hit (the shot is
// used up), 0 when nothing was hit, 128 when nothing of the level is there.
int Level5ShotHitSprite(int shot, int colour);
void Level5ShotHitBlock(int shot);
// 0 = into the inventory, other = used at once.
int Level5TakeExtra(int kind);
// 0 = used up, other = kept.
int Level5UseExtra(int kind);
void Level5DrawHook(int sprite, int key, int address, int fine_x, int page);
// 1 = the hero's background tests apply at the view position, 0 = off.
int Level5HeroFree();

void LoadLevel5();
void InitLevel5();
// The level's program-wide state back to its program-start values (the
// weapons' once-per-run set-up comes again).
void ResetLevel5State();
// The view position at the death.
void RestartLevel5(int x, int y);

// Part scripts, one call per frame.
void Level5Part1();
void Level5Part2();
void Level5Part3();
void Level5Part4();
