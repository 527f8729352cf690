// The level hook dispatchers: the engine knows the level modules only by
// level number (1..6) and part; each dispatcher selects the module's hook by
// LevelNumber, and for level 4 also by LEVELPART (parts 1-2 and part 3 have
// their own hooks). RunLevelPart also runs the bonus count, the start-delay
// hold and the engine's rules for a dead hero.
#pragma once

// After each sprite is drawn: entry, key, video address on that page, fine
// x 0..3, page.
void LevelDrawHook(int sprite, int key, int address, int fine_x, int page);
// 0 = into the inventory, other = used at once (1 without a module).
int LevelTakeExtra(int kind);
void LevelShotHitBlock(int shot);
// The level's answer r: 128 or more gives SpriteHitAnswered 0 and r - 128,
// below gives SpriteHitAnswered 1 and r.
int LevelShotHitSprite(int shot, int colour);
// 0 = used up, other = kept (1 without a module); levels 4 and 5 redraw the
// timed extra's counter afterwards.
int LevelUseExtra(int kind);
// 1 = the hero's background tests apply at the current view position.
int LevelHeroFree();
// 1 = the level holds the hero's fire back this frame (0 without a module
// or where the level never does).
int LevelHoldsFire();
void LoadLevel();
void RestartLevel(int x, int y);
// Once per frame: the bonus count, or the start-delay hold, or the part script.
void RunLevelPart();

// The level's init hook by LevelNumber (the level start calls it).
void InitLevel();
