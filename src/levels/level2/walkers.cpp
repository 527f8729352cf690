// Level 2's ground monsters: the big walker of four sprites that breaks into
// crawlers, the crawlers that split into small creatures, those creatures,
// the small bobbing creature, the scripted walker steps, and two skull
// creatures that nothing in this edition runs.
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level2/level2_private.h"
#include "platform/random.h"

namespace {

// Walker part i animates over 56 + 4i (facing left) or 142 + 4i (right).
void WalkerFrames(int key, bool right) {
  for (int i = 0; i < 4; ++i) AnimateSprite(key + i, 2, 4, (right ? 142 : 56) + 4 * i, 1, 0, 0);
}

void WalkerStepX(int key, int direction, int count) {
  for (int i = 0; i < 4; ++i) StepSpriteX(key + i, direction, count);
}

void WalkerStepY(int key, int dy) {
  for (int i = 0; i < 4; ++i) SpriteField(SpriteY, FindSprite(key + i)) += dy;
}

void WalkerContact(int key) {
  for (int i = 0; i < 4; ++i) HurtOnContact(key + i, 200);
}

int CreateFront(int image, int key, int width, int height, int x, int y) {
  if (CreateSprite(Level2Image(image), width > 16 ? Level2Image(image + 350) : nullptr, key, width, height, x,
                   y, 1) != 0)
    return -1;
  SpriteLayer[SpriteCount - 1] = 0;
  return SpriteCount - 1;
}

// A splinter of MinikPair: moves on its line and dies after three hits.
void Splinter(int key, int direction, int& d, int& p, int& h, int left, int right, int base_y, int burst_key) {
  const int i = FindSprite(key);
  if (i < 0) return;
  HurtOnContact(key, 25);
  const bool moves_left = direction == 0;
  if (moves_left) {
    MoveSpriteX(i, -2);
    AnimateSprite(key, 2, 4, 167, 1, 0, 0);
    if (SpriteX[i] < 8 * left + 148) d = d == 0 ? 1 : 0;
  } else {
    MoveSpriteX(i, 2);
    AnimateSprite(key, 2, 4, 171, 1, 0, 0);
    if (SpriteX[i] > 8 * right + 148) d = d == 0 ? 1 : 0;
  }
  SpriteY[i] = base_y + 50 - Level2TableByte(204, p);
  p += 1;
  if (p > 29) p = 0;
  if (h > 2) {
    SpawnSmallExplosion(SpriteX[i], SpriteY[i], burst_key);
    KillSprite(key);
    h = -1;
  }
}

}  // namespace

void BigWalker(int column, int row, int key, int left_column, int right_column, int direction_slot,
               int hit_slot, int b1, int b2, int b3, int b4, int b5, int k1, int k2, int k3, int k4, int s1,
               int s2, int s3, int s4) {
  int& h = ScriptSlots[hit_slot];
  int& d = ScriptSlots[direction_slot];
  if (h < 0) return;
  if (h > 6) {
    h = -1;
    const int first = FindSprite(key);
    const int x = SpriteField(SpriteX, first);
    const int y = SpriteField(SpriteY, first);
    const int keys[4] = {k1, k2, k3, k4};
    const int slots[4] = {s1, s2, s3, s4};
    const int dx[4] = {0, 20, 5, 33};
    const int dy[4] = {0, 3, 17, 25};
    const int dirs[4] = {1, 0, 1, 0};
    const int phases[4] = {75, 71, 0, 8};
    for (int i = 0; i < 4; ++i) {
      CreateFront(158, keys[i], 32, 32, x + dx[i], y + dy[i]);
      ScriptSlots[slots[i] - 1] = dirs[i];
      ScriptSlots[slots[i]] = phases[i];
    }
    SpawnExplosion(x, y + 10, b1);
    SpawnExplosion(x + 12, y, b2);
    SpawnExplosion(x + 25, y + 30, b3);
    SpawnExplosion(x + 5, y + 40, b4);
    SpawnExplosion(x + 28, y + 60, b5);
    for (int i = 0; i < 4; ++i) KillSprite(key + i);
    return;
  }
  if (FindSprite(key) < 0) {
    const int x = 8 * column + 144;
    const int y = 16 * row - 12;
    CreateFront(56, key, 32, 32, x, y);
    CreateFront(60, key + 1, 32, 32, x + 16, y);
    CreateFront(64, key + 2, 32, 32, x, y + 32);
    CreateFront(68, key + 3, 32, 32, x + 16, y + 32);
    return;
  }
  if (d == 0) {
    WalkerStepX(key, 1, 1);
    WalkerFrames(key, true);
    if (SpriteField(SpriteX, FindSprite(key)) > 8 * right_column + 148) d = 1;
  } else {
    WalkerStepX(key, -1, 1);
    WalkerFrames(key, false);
    if (SpriteField(SpriteX, FindSprite(key)) < 8 * left_column + 148) d = 0;
  }
  WalkerContact(key);
}

void BigWalkerStep(int key, int move) {
  switch (move) {
    case 1:
      WalkerStepX(key, 1, 1);
      WalkerFrames(key, true);
      break;
    case 4:
      WalkerStepX(key, -1, 1);
      WalkerFrames(key, false);
      break;
    case 2:
      WalkerFrames(key, false);
      WalkerStepY(key, 3);
      break;
    case 3:
      WalkerFrames(key, false);
      WalkerStepY(key, -3);
      break;
    case 5:
      WalkerFrames(key, true);
      WalkerStepY(key, 3);
      break;
    case 6:
      WalkerFrames(key, true);
      WalkerStepY(key, -3);
      break;
    default: WalkerFrames(key, false); break;
  }
  WalkerContact(key);
}

void BigWalkerStepFast(int key, int move) {
  if (move == 1) {
    WalkerStepX(key, 1, 2);
    WalkerFrames(key, true);
  } else if (move == 4) {
    WalkerStepX(key, -1, 2);
    WalkerFrames(key, false);
  }
  WalkerContact(key);
}

void MinikFragment(int key, int direction_slot, int phase_slot, int hit_slot, int left_column, int right_column,
                   int base_y, int speed, int burst_key, int k1, int k2) {
  const int i = FindSprite(key);
  if (i < 0) return;
  int& d = ScriptSlots[direction_slot];
  int& p = ScriptSlots[phase_slot];
  int& h = ScriptSlots[hit_slot];
  HurtOnContact(key, 25);
  if (d != 0) {
    MoveSpriteX(i, speed);
    if (SpriteX[i] > 8 * right_column + 148) d = 0;
    AnimateSprite(key, 2, 4, 163, 1, 0, 0);
  } else {
    MoveSpriteX(i, -speed);
    if (SpriteX[i] < 8 * left_column + 148) d = 1;
    AnimateSprite(key, 2, 4, 158, 1, 0, 0);
  }
  SpriteY[i] = base_y + 38 - Level2TableByte(203, p);
  p += 1;
  if (p > 29) p = 0;
  if (h > 3) {
    const int x = SpriteX[i];
    const int y = SpriteY[i];
    CreateFront(167, k1, 16, 16, x, y);
    CreateFront(167, k2, 16, 16, x + 4, y + 3);
    SpawnExplosion(x + 4, y + 3, burst_key);
    KillSprite(key);
    h = -1;
  }
}

void MinikQuartet(int key1, int key2, int key3, int key4, int d1, int p1, int h1, int d2, int p2, int h2, int d3,
                  int p3, int h3, int d4, int p4, int h4, int left_column, int right_column, int base_y, int b1,
                  int b2, int b3, int b4, int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8) {
  MinikFragment(key1, d1, p1, h1, left_column, right_column, base_y - 20, 2, b1, s1, s2);
  MinikFragment(key2, d2, p2, h2, left_column, right_column, base_y - 20, 3, b2, s3, s4);
  MinikFragment(key3, d3, p3, h3, left_column, right_column, base_y - 20, 3, b3, s5, s6);
  MinikFragment(key4, d4, p4, h4, left_column, right_column, base_y - 20, 4, b4, s7, s8);
}

void MinikPair(int key1, int d1, int p1, int h1, int key2, int d2, int p2, int h2, int left_column,
               int right_column, int base_y, int b1, int b2) {
  Splinter(key1, ScriptSlots[d1] == 0 ? 0 : 1, ScriptSlots[d1], ScriptSlots[p1], ScriptSlots[h1], left_column,
           right_column, base_y, b1);
  // The second splinter reads its direction the other way round.
  Splinter(key2, ScriptSlots[d2] == 1 ? 0 : 1, ScriptSlots[d2], ScriptSlots[p2], ScriptSlots[h2], left_column,
           right_column, base_y, b2);
}

void MiniBobber(int key, int burst_key, int x, int y, int direction_slot, int phase_slot, int speed, int left_x,
                int ignored1, int right_x, int ignored2) {
  (void)ignored1;
  (void)ignored2;
  int& d = ScriptSlots[direction_slot];
  int& h = ScriptSlots[direction_slot + 1];
  int& p = ScriptSlots[phase_slot];
  if (h >= 999) return;
  int i = FindSprite(key);
  if (i < 0) {
    if (h == 0) CreateFront(167, key, 16, 16, x % 2 != 0 ? x + 1 : x, y);
    return;
  }
  HurtOnContact(key, 100);
  if (h >= 5 && h <= 19) {
    ExplodeSprite(key, burst_key, 0, 0, 0);
    h = 999;
    return;
  }
  if (d == 0 && SpriteX[i] >= right_x)
    d = 1;
  else if (d == 1 && SpriteX[i] <= left_x)
    d = 0;
  MoveSpriteX(i, d == 0 ? speed : -speed);
  p += 1;
  if (p > 40) p = 1;
  SpriteY[i] = 702 - Level2TableByte(205, p - 1);
  AnimateSpriteSymmetric(key, 1, 4, 167, 1, 0, 0);
}

void SkullHopper(int key, int burst_key, int column, int row, int slot, int step) {
  int& s = ScriptSlots[slot];
  int& hits = ScriptSlots[slot + 1];
  int i = FindSprite(key);
  if (i < 0) {
    if (hits == 0) CreateSprite(Level2Image(96), nullptr, key, 16, 16, 8 * column + 148, 16 * row - 20, 1);
    return;
  }
  HurtOnContact(key, 100);
  if (hits >= 5 && hits <= 100) {
    ExplodeSprite(key, burst_key, 0, 0, 0);
    hits = 999;
    return;
  }
  s += 1;
  // Four legs of 16 frames with two frames of rest between them.
  struct Leg {
    int first, last, vertical, horizontal;
  };
  const Leg legs[4] = {{1, 16, -1, 1}, {19, 34, 1, 1}, {37, 52, 1, -1}, {55, 70, -1, -1}};
  for (const Leg& leg : legs) {
    if (s >= leg.first && s <= leg.last) {
      const int dir = step >= 0 ? 1 : -1;
      SpriteY[i] += leg.vertical * 2 * (step >= 0 ? step : -step);
      StepSpriteIndexX(i, leg.horizontal * dir, 2);
      AnimateSprite(key, 2, 2, 96, 1, 0, 0);
    }
    if (s == leg.last) s += Random(2);
  }
  if (s > 72) s = 0;
}

void SkullBouncer(int key, int burst_key, int x, int y, int h_slot, int v_slot, int step, int left_x, int top_y,
                  int right_x, int bottom_y) {
  int& hd = ScriptSlots[h_slot];
  int& vd = ScriptSlots[v_slot];
  int& hits = ScriptSlots[h_slot + 1];
  int i = FindSprite(key);
  if (i < 0) {
    if (hits == 0) CreateSprite(Level2Image(96), nullptr, key, 16, 16, x, y, 1);
    return;
  }
  HurtOnContact(key, 100);
  if (hits >= 5 && hits <= 19) {
    ExplodeSprite(key, burst_key, 0, 0, 0);
    hits = 999;
    return;
  }
  if (hd == 0 && SpriteX[i] >= right_x) hd = 1;
  if (hd == 1 && SpriteX[i] <= left_x) hd = 0;
  if (vd == 0 && SpriteY[i] >= bottom_y) vd = 1;
  if (vd == 1 && SpriteY[i] <= top_y) vd = 0;
  AnimateSpriteSymmetric(key, 1, 1, 96, 1, hd == 0 ? step : -step, vd == 0 ? step : -step);
}
