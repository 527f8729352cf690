// Level 2's path flyers: waves of three-sprite monsters that cross part 1's
// lower level from right to left, two kinds along a path of straight legs and
// one bobbing along a table. Three hits (counted by the shot hook in the hit
// slot) bring one down.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"

namespace {

constexpr int kBodyImage = 30;  // eight frames 30..37
constexpr int kUpperImage = 28;
constexpr int kLowerImage = 29;
constexpr int kSineTable = 175;

struct Leg {
  int last;    // the leg runs up to this state
  int dx, dy;  // the move of each of its frames
};

struct Path {
  int x, y;     // the body's start; the small parts sit beside it
  Leg legs[5];  // the last leg is the one-frame pause at the path's length
};

// Both paths' parts start at (x - 8, y + 9) and (x + 2, y + 26) of the body.
constexpr Path kPathLow = {2114, 1552, {{103, -2, 0}, {127, 0, 2}, {231, -2, 0}, {255, 0, -2}, {256, 0, 0}}};
constexpr Path kPathHigh = {786, 1552, {{117, -2, 0}, {141, 0, -2}, {189, -2, 0}, {205, 0, 2}, {206, 0, 0}}};

void CreateFlyer(int key, int x, int y) {
  CreateSprite(SlotImage(kBodyImage), SlotImage(kBodyImage + 350), key, 32, 32, x, y, 1);
  CreateSprite(SlotImage(kUpperImage), nullptr, key + 1, 16, 16, x - 8, y + 9, 1);
  CreateSprite(SlotImage(kLowerImage), nullptr, key + 2, 16, 16, x + 2, y + 26, 1);
}

void KillFlyer(int key) { KillRange(key, key + 2); }

// The two explosions of a flyer that is brought down or leaves its path.
void BurstFlyer(int key, int burst1, int burst2) {
  const int body = FindSprite(key);
  const int x = SpriteX[body];
  const int y = SpriteY[body];
  SpawnExplosion(x + 4, y, burst1);
  SpawnExplosion(x + 8, y + 8, burst2);
  KillFlyer(key);
}

void FlyAndHurt(int key) {
  AnimateSprite(key, 2, 8, kBodyImage, 1, 0, 0);
  HurtOnContact(key, 50);
  HurtOnContact(key + 1, 50);
}

void PathFlyer(const Path& path, int key, Slot hit_slot, Slot state_slot, int burst1, int burst2) {
  int& s = S(state_slot);
  if (s < 0) return;
  if (FindSprite(key) < 0) {
    CreateFlyer(key, path.x, path.y);
    return;
  }
  if (S(hit_slot) >= 3) {
    BurstFlyer(key, burst1, burst2);
    s = -2;
    return;
  }
  FlyAndHurt(key);
  const int length = path.legs[4].last;
  if (s < length) {
    s += 1;
    for (const Leg& leg : path.legs) {
      if (s <= leg.last) {
        MoveTrio(key, leg.dx, leg.dy);
        break;
      }
    }
    return;
  }
  for (int k = 0; k < 3; ++k) MoveSpriteX(FindSprite(key + k), -2);
  if (SpriteOffScreen(key + 2) == 1) {
    KillFlyer(key);
    s = -1;
  }
}

}  // namespace

void SetTrioHeight(int key, int y) {
  SpriteField(SpriteY, FindSprite(key)) = y;
  SpriteField(SpriteY, FindSprite(key + 1)) = y + 9;
  SpriteField(SpriteY, FindSprite(key + 2)) = y + 26;
}

void FixedPathFlyer(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2) {
  PathFlyer(kPathLow, key, hit_slot, state_slot, burst1, burst2);
}

void FixedPathFlyerUp(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2) {
  PathFlyer(kPathHigh, key, hit_slot, state_slot, burst1, burst2);
}

void SineFlyer(int key, Slot hit_slot, Slot state_slot, int burst1, int burst2) {
  int& s = S(state_slot);
  if (s < 0) return;
  const int body = FindSprite(key);
  if (body < 0) {
    CreateFlyer(key, 1666, 1580);
    return;
  }
  if (S(hit_slot) <= 2 && SpriteX[body] >= 1186) {
    FlyAndHurt(key);
    for (int k = 0; k < 3; ++k) MoveSpriteX(FindSprite(key + k), -2);
    s += 1;
    if (s > 30) s = 1;
    SetTrioHeight(key, 1580 + Level2TableByte(kSineTable, s - 1));
    return;
  }
  const bool hit = SpriteX[body] > 1186;
  BurstFlyer(key, burst1, burst2);
  s = hit ? -2 : -1;
}
