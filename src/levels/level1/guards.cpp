// Level 1's guards and wall cannons: the flying guard that swoops in a loop
// and drops bombs, the guard that pops out of a wall, and the five cannons
// that fire across the lower tombs.
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/sprite_keys.h"
#include "levels/level1/level1_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

constexpr int kShot1 = 1, kWache = 10, kWachOff = 190;
constexpr int kSchOb = 72, kSchObL = 101;
// Bombs fall 2 lines a frame until they reach this y, then explode.
constexpr int kBombFloor = 264;

using bykey::X;
using bykey::Y;

// The explosion at the bomb and the bomb gone; the sample only when the
// explosion can be seen.
void ExplodeBomb(int bomb_key, int explosion_key, int sample) {
  SpawnExplosion(X(bomb_key) - 7, Y(bomb_key) - 12, explosion_key);
  if (sample != 0 && SpriteOffScreen(explosion_key) == 0) PlayEffect(sample, 1, 0, 64);
  KillSprite(bomb_key);
}

}  // namespace

// Each patrol step's (dx, dy). Over all 44 rows the x steps sum to 0 and the y steps to 0 (110
// down, 110 up), so one lap returns the guard to where it started.
const Level1PatrolStep kLevel1GuardPatrol[44] = {
    {-2, 6},  {-2, 6},  {-2, 6},  {-2, 6},  {-2, 6},  {-2, 6},  {0, 6},   {0, 6},   {0, 6},   {0, 6},   {2, 6},
    {2, 6},   {2, 6},   {2, 6},   {2, 6},   {2, 6},   {2, 3},   {2, 3},   {2, 3},   {2, 3},   {2, 1},   {2, 1},
    {2, -6},  {2, -6},  {2, -6},  {2, -6},  {2, -6},  {2, -6},  {0, -6},  {0, -6},  {0, -6},  {0, -6},  {-2, -6},
    {-2, -6}, {-2, -6}, {-2, -6}, {-2, -6}, {-2, -6}, {-2, -3}, {-2, -3}, {-2, -3}, {-2, -3}, {-2, -1}, {-2, -1},
};

// Runs only while the view x is within 30 pixels of x1..x2. If neither guard nor bomb exists, the
// guard is created once the view is strictly inside. Otherwise a slot of 0 or below lifts the
// guard 7 lines a frame for rise_frames frames, and positive values walk the patrol.
void ShootingGuard(int x1, int x2, Slot slot, int key, int bomb_key, int gx, int gy, int explosion_key,
                   int bomb_explosion_key, int rise_frames) {
  if (!InScriptSlots(slot)) return;
  if (!(x1 - 30 < EdgeXAbsPos && EdgeXAbsPos < x2 + 30)) return;
  int& s = S(slot);
  if (!Exists(key) && !Exists(bomb_key)) {
    if (x1 < EdgeXAbsPos && EdgeXAbsPos < x2) {
      CreateSprite(ImageSlots[kWache], ImageSlots[kWache + kImageSlotsPerTable], key, 32, 32, gx, gy, 0);
      Level1GuardedEffect(56, 0, key);
    }
  } else {
    if (s <= 0) {
      Y(key) -= 7;
      s -= 1;
      if (s <= -rise_frames) s = 1;
    } else {
      s += 1;
      // s runs 2..44 and then wraps to 1, so index s-1 visits all 44 rows in turn.
      if (s - 1 >= 44) s = 1;
      if (Exists(key)) {
        X(key) += kLevel1GuardPatrol[s - 1].dx;
        Y(key) += kLevel1GuardPatrol[s - 1].dy;
      }
    }
    if (!Exists(bomb_key)) {
      // A bomb is dropped only at patrol count 9, at (+6, +23) from the guard.
      if (s == 9) CreateSprite(ImageSlots[kShot1], nullptr, bomb_key, 16, 16, X(key) + 6, Y(key) + 23, 0);
    } else if (Y(bomb_key) < kBombFloor) {
      Y(bomb_key) += 2;
    } else if (!Exists(bomb_explosion_key)) {
      // A bomb on the floor explodes only when no earlier explosion with that key is still
      // showing; until then it waits there.
      ExplodeBomb(bomb_key, bomb_explosion_key, 23);
    }
  }
  Level1ContactDamage(bomb_key, 100);
  Level1ContactDamage(key, 100);
  // In the margin outside x1..x2, the guard explodes and the patrol resets to 0 once the previous
  // explosion sprite is gone. A bomb still in flight is exploded without sound.
  if (EdgeXAbsPos > x2 || EdgeXAbsPos < x1) {
    if (!Exists(explosion_key)) {
      if (Exists(key)) SpawnExplosion(X(key), Y(key), explosion_key);
      s = 0;
      KillSprite(key);
    }
    if (!Exists(bomb_explosion_key) && Exists(bomb_key)) ExplodeBomb(bomb_key, bomb_explosion_key, 0);
  }
}

// Follows S(timer_slot), which is never changed here. At 10 the guard appears at 8*column+148,
// 16*row-20; at 30 it changes image and drops a bomb; at vanish_time+31 it goes.
void PopUpGuard(int key, int bomb_key, int explosion_key, Slot timer_slot, Slot bomb_slot, int column, int row,
                int vanish_time) {
  if (!InScriptSlots(timer_slot) || !InScriptSlots(bomb_slot)) return;
  const int t = S(timer_slot);
  int& b = S(bomb_slot);
  if (t == 10 && !Exists(key)) {
    CreateSprite(ImageSlots[kWache], ImageSlots[kWache + kImageSlotsPerTable], key, 32, 32, 8 * column + 148,
                 16 * row - 20, 0);
    Level1GuardedEffect(56, 0, key);
  }
  if (t == 30) {
    Level1ShowPair(key, kWachOff);
    b = -1;
    CreateSprite(ImageSlots[kShot1], nullptr, bomb_key, 16, 16, 8 * column + 154, 16 * row + 9, 0);
  }
  if (t == vanish_time + 31) KillSprite(key);
  // The bomb slot goes from -1 down by one each frame. At -34, after 33 falls of 2 lines, the bomb
  // explodes and the slot returns to 0.
  if (b < 0) {
    b -= 1;
    AnimateSprite(bomb_key, 1, 1, kShot1, 1, 0, 2);
    Level1ContactDamage(bomb_key, 100);
    if (b <= -34) {
      b = 0;
      if (Exists(bomb_key)) ExplodeBomb(bomb_key, explosion_key, 25);
    }
  }
}

const Level1Cannon kLevel1Cannons[5] = {
    {4058, kCannon1, 20, 918, 1350, kSchObL, -4, 50}, {4059, kCannon2, 25, 876, 1398, kSchOb, 4, 60},
    {4135, kCannon3, 10, 918, 1494, kSchObL, -4, 50}, {4137, kCannon4, 5, 876, 1542, kSchOb, 4, 30},
    {4136, kCannon5, 30, 918, 1590, kSchObL, -4, 40},
};

// The cannons run while the view is low and left (y >= 1200, x < 1150), or while any cannon's
// count is at or past its firing count, so a shot in progress still finishes after the view
// leaves. Each count rises to fire_count, stays there while the shot flies, runs 9 explosion
// frames, then drops to -pause and counts up again.
void WallCannons() {
  bool active = EdgeYAbsPos >= 1200 && EdgeXAbsPos < 1150;
  for (const Level1Cannon& c : kLevel1Cannons)
    if (S(c.slot) >= c.fire_count) active = true;
  if (!active) return;
  for (const Level1Cannon& c : kLevel1Cannons) {
    int& n = S(c.slot);
    if (n < c.fire_count) {
      n += 1;
      continue;
    }
    // Shots moving left stop at x 866 or less; shots moving right stop at 928 or more.
    const bool at_end = c.dx < 0 ? X(c.key) <= 866 : X(c.key) >= 928;
    if (n == c.fire_count && !Exists(c.key)) {
      CreateSprite(ImageSlots[c.image], nullptr, c.key, 16, 16, c.x, c.y, 0);
      Level1GuardedEffect(68, 0, c.key);
    } else if (n == c.fire_count && !at_end) {
      X(c.key) += c.dx;
      Level1ContactDamage(c.key, 100);
    } else {
      n += 1;
      // Example: with fire_count 20, n 21 shows explosion frame 0 and n 29 frame 8; n 30 removes
      // the shot and sets n to -pause.
      const int frame = n - c.fire_count - 1;
      if (frame <= 8) {
        SpriteField(SpriteImage, FindSprite(c.key)) = CommonTable[kCommonSmallExplosion + frame];
        if (SpriteOffScreen(c.key) == 0) PlayEffect(23, 1, 0, 64);
      } else {
        KillSprite(c.key);
        n = -c.pause;
      }
    }
  }
}
