// The hero's shots and weapons: firing with the three weapons (straight,
// spread, homing), moving the shots and testing the background around them,
// the small bursts of shots that hit, and the engine's explosion animation.
//
// Every shot is an entry of HeroShots and a sprite of the sprite table (keys
// 20000..20999); the weapons, counters and lists live in the game state.
#pragma once

// Makes weapon w (0..2) current and powers it up; other values do nothing.
void TakeWeapon(int w);
// Weapon 0 current with no shots, weapons 1 and 2 not taken, the new-game
// ranges; MaxShots and ShotRange the current weapon's copies.
void ResetWeaponPower();

// Per frame: spacing and cadence counters, firing, the impact animation of
// stopped shots and the removal of shots that stay off screen.
void UpdateShots();

// Fires the current weapon: 1 = no shot (a level scene forbids firing), 0 = fired.
int FireWeapon();

// Creates one shot of the current weapon in front of the hero; always 0.
int SpawnHeroShot();

// Moves every shot and tests it against the background of the page being
// drawn (the renderer's call; 1 when page 1 will be drawn, else 0).
void MoveHeroShots(int page);

// The background test of one shot: 1 = the shot stops, 0 = it flies on.
int ShotVsBackground(int shot, int page);

// Turns the listed stopped shots (drawn on two pages since they stopped) into
// small explosions.
void ShotHitsToExplosions();

// Explodes the sprites of DestroyedList.
void ExplodeDestroyedSprites();

// Advances every running explosion animation of the sprite table.
void UpdateEffects();

// The renderer's empty per-frame hook of the shots.
void ShotFrameHook();
