// Level 2 part 2's helicopter fights: the first pair (A above, B below) in
// its path or dive pattern while the route holds, the second pair (C and D)
// hovering before the arena; their volleys, crashes and the extras that pop
// out of them while they are hit.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"
#include "platform/loaders.h"

namespace {

constexpr int kA = 5511, kB = 5514, kC = 5610, kD = 5613;
constexpr int kHub6 = 198, kHubX = 199;

// Lays the three 32x32 pieces side by side, 16 px apart from (x, y). Each piece's second image is
// the slot image 350 above its first.
void CreateHeli(int key, int x, int y) {
  static const int kImages[3] = {81, 85, 89};
  for (int k = 0; k < 3; ++k)
    CreateSprite(SlotImage(kImages[k]), SlotImage(kImages[k] + 350), key + k, 32, 32, x + 16 * k, y, 1);
}

// Each piece's animation starts at the image CreateHeli gave it (81, 85, 89).
void AnimateHeli(int key) {
  for (int k = 0; k < 3; ++k) AnimateSprite(key + k, 1, 4, 81 + 4 * k, 1, 0, 0);
}

void KillHeli(int key) { KillRange(key, key + 2); }

using bykey::X;
using bykey::Y;

// A volley's setup: the sprite the shots start from, the slot counting its frames, the key of its
// first shot, each shot's y offset below the source, and the count the counter must pass before it
// may restart.
struct Volley {
  int source;
  Slot firing_slot;
  int first_shot, offsets[3], reset;
};

// Three shots 3 frames apart from the source's left side; the next volley
// once all three have left the screen.
void FireVolley(const Volley& v) {
  // Taken before this frame's moves and spawns, so the counter restarts only on a frame that began
  // with no shot out.
  bool any = false;
  for (int k = 0; k < 3; ++k)
    if (FindSprite(v.first_shot + k) >= 0) any = true;
  int& f = S(v.firing_slot);
  f += 1;
  // Shot k fires on the frame the counter reaches 12, 15 or 18, and only if its key is free then.
  static const int kCounts[3] = {12, 15, 18};
  for (int k = 0; k < 3; ++k) {
    const int key = v.first_shot + k;
    const int i = FindSprite(key);
    if (i >= 0) {
      SpriteX[i] -= 2;
    } else if (f == kCounts[k]) {
      // A volley due from a helicopter that is gone fires nothing.
      const int s = FindSprite(v.source);
      if (s >= 0) CreateSprite(SlotImage(39), nullptr, key, 16, 16, SpriteX[s] - 2, SpriteY[s] + v.offsets[k], 0);
    }
  }
  for (int k = 0; k < 3; ++k)
    if (FindSprite(v.first_shot + k) >= 0 && SpriteOffScreen(v.first_shot + k) == 1) KillSprite(v.first_shot + k);
  // Several shots touching at once still cost 140 only once per frame.
  if (TouchesHero(v.first_shot) || TouchesHero(v.first_shot + 1) || TouchesHero(v.first_shot + 2)) ChangeEnergy(-140);
  // With reset 20: shots fire at 12, 15 and 18, and the counter keeps rising while they fly. The
  // first frame that starts with all of them gone and the counter above 20 sets it to 0, and the
  // next volley starts 12 frames later.
  if (!any && f > v.reset) f = 0;
}

// The helicopter's first key, its hit counter and state slot, the y where its fall ends, the y the
// bursts are drawn around, and the key of the first of five explosions.
struct Crash {
  int key;
  Slot hit_slot, state_slot;
  int crash_line, burst_line, first_burst;
};

// Acts once hits reach 20 and until the state is 1. The state is -1 on every frame of the fall,
// and a helicopter that vanished is marked 1 at once. It drops 4 px per frame until its first
// piece reaches crash_line, then bursts and is removed.
void CrashHeli(const Crash& c) {
  if (S(c.hit_slot) < 20 || S(c.state_slot) == 1) return;
  S(c.state_slot) = -1;
  if (FindSprite(c.key) < 0) {
    S(c.state_slot) = 1;
    return;
  }
  if (Y(c.key) < c.crash_line) {
    MoveSpriteTrio(c.key, 0, 4);
    return;
  }
  const int x = X(c.key);
  const int l = c.burst_line;
  static const int kAt[5][2] = {{8, 0}, {16, 2}, {20, -4}, {16, 6}, {20, 10}};
  // Keys first_burst..first_burst+4, so A's 203..207 and B's 208..212 do not overlap.
  for (int b = 0; b < 5; ++b) SpawnExplosion(x + kAt[b][0], l + kAt[b][1], c.first_burst + b);
  KillHeli(c.key);
  S(c.state_slot) = 1;
}

// The forced end: a helicopter still there explodes without falling.
void ExplodeInPlace(int key, Slot state_slot, int first_burst) {
  // Nothing happens, and the state is kept, when the helicopter is already gone.
  const int i = FindSprite(key);
  if (i < 0) return;
  const int x = SpriteX[i];
  const int y = SpriteY[i];
  SpawnExplosion(x + 2, y + 6, first_burst);
  SpawnExplosion(x + 8, y + 2, first_burst + 1);
  SpawnExplosion(x + 12, y + 12, first_burst + 2);
  S(state_slot) = 1;
  KillHeli(key);
}

// Keeps the helicopter at or left of x `limit`; returns true when it was
// moved back.
bool ClampHeli(int key, int limit) {
  const int i = FindSprite(key);
  if (i < 0) return false;
  // Whole and fine x are compared together, so sitting at the limit with any fine part counts as
  // past it.
  if (!(SpriteX[i] > limit || (SpriteX[i] == limit && SpriteFineX[i] > 0))) return false;
  for (int k = 0; k < 3; ++k) {
    const int p = FindSprite(key + k);
    if (p < 0) continue;
    SpriteX[p] = limit + 16 * k;
    SpriteFineX[p] = 0;
  }
  return true;
}

// Bounces the helicopter 2 px per frame between y 720 and 861. Direction 0 means down for
// starts_down and up otherwise, so C and D move in opposite phase. For the starts_down one, a
// nonzero state turns it upward.
void Hover(int key, Slot state_slot, Slot direction_slot, bool starts_down) {
  if (FindSprite(key) < 0) return;
  int& d = S(direction_slot);
  const bool down = (d == 0) == starts_down;
  const int y = Y(key);
  if (down) {
    if (y < 861 && !(starts_down && S(state_slot) != 0)) MoveSpriteTrio(key, 0, 2);
    else d = starts_down ? 1 : 0;
  } else {
    if (y > 720) MoveSpriteTrio(key, 0, -2);
    else d = starts_down ? 0 : 1;
  }
}

// The dive pattern's "move one helicopter while it has somewhere to go"
// step: returns false once it stood still (or is down).
bool DiveMove(int key, Slot state_slot, int dx, int dy) {
  // A zero step, or a state other than 0, ends the current dive stage.
  if ((dx != 0 || dy != 0) && S(state_slot) == 0) {
    MoveSpriteTrio(key, dx, dy);
    return true;
  }
  return false;
}

}  // namespace

// All three pieces are looked up first, and none moves if any is missing, so the trio never comes
// apart.
void MoveSpriteTrio(int key, int dx, int dy) {
  int entries[3];
  for (int k = 0; k < 3; ++k) {
    entries[k] = FindSprite(key + k);
    if (entries[k] < 0) return;
  }
  for (int e : entries) {
    MoveSpriteX(e, dx);
    SpriteY[e] += dy;
  }
}

void HeliTrioStep(int key, int dx, int dy) {
  if (FindSprite(key) < 0) return;
  for (int k = 0; k < 3; ++k) {
    const int e = FindSprite(key + k);
    MoveSpriteX(e, dx);
    SpriteField(SpriteY, e) += dy;
  }
}

// The y is set to the absolute line, while x moves by dx from where it is.
void HeliTrioPlace(int key, int line, int dx) {
  if (FindSprite(key) < 0) return;
  for (int k = 0; k < 3; ++k) {
    const int e = FindSprite(key + k);
    SpriteField(SpriteY, e) = line;
    MoveSpriteX(e, dx);
  }
}

void HeliPair() {
  // After a restart at checkpoint 6 the pair appears 26 px further left.
  const int e = S(kRestartedAtSix) == 1 ? 26 : 0;
  // A missing helicopter is remade only while its state is 0. A present one drifts 2 px right
  // every frame, so a -2 x step leaves its x unchanged.
  if (FindSprite(kA) < 0 && S(kHeliADown) == 0) CreateHeli(kA, EdgeXAbsPos + 146 - e, 268);
  else MoveSpriteTrio(kA, 2, 0);
  if (FindSprite(kB) < 0 && S(kHeliBDown) == 0) CreateHeli(kB, EdgeXAbsPos + 146 - e, 297);
  else MoveSpriteTrio(kB, 2, 0);
}

// A and C share shot keys 5523..5525, B and D 5526..5528. Helicopter 5520 fires lower shots and
// needs its counter past base + 20 to restart.
void HeliShot() { FireVolley({kA, kHeliAShooting, 5523, {25, 23, 21}, 20}); }
void HeliShotB() { FireVolley({kB, kHeliBShooting, 5526, {25, 23, 21}, 20}); }
void HeliShotC() { FireVolley({kC, kHeliCShooting, 5523, {25, 23, 21}, 20}); }
void HeliShotD() { FireVolley({kD, kHeliDShooting, 5526, {25, 23, 21}, 20}); }
void HeliShotE(int base) { FireVolley({5520, kHeliEShooting, 5523, {14, 13, 12}, base + 20}); }

void HeliCrash() {
  CrashHeli({kA, kHeliAHits, kHeliADown, 352, 350, 203});
  CrashHeli({kB, kHeliBHits, kHeliBDown, 350, 350, 208});
}

void HeliCrashPair2() {
  CrashHeli({kC, kHeliCHits, kHeliCDown, 870, 884, 203});
  CrashHeli({kD, kHeliDHits, kHeliDDown, 870, 884, 208});
}

void Level2HeliPathMode() {
  const bool both_done = (S(kHeliADown) == 1 || S(kHeliADown) == -1) && (S(kHeliBDown) == 1 || S(kHeliBDown) == -1);
  // Unlike the dive mode, -1 (still falling) already counts as done here.
  if (S(kHelisAway) != 0 || (EdgeXAbsPos >= 1162 && both_done)) return;
  HeliPair();
  // Frames 1..69 hold x, then 70..117 spread A up and B down by 48 px each. Frames 118..152 move
  // both right, 153 sets the base to A's y + 56, 154..1153 play the tables, and after that both
  // return.
  const int p = ++S(kHeliPathFrame);
  if (p < 70) {
    HeliTrioStep(kA, -2, 0);
    HeliTrioStep(kB, -2, 0);
  } else if (p < 118) {
    HeliTrioStep(kA, 0, -1);
    HeliTrioStep(kB, 0, 1);
  } else if (p < 153) {
    HeliTrioStep(kA, 2, 0);
    HeliTrioStep(kB, 2, 0);
  } else if (p == 153) {
    S(kHeliPathBase) = Y(kA) + 56;
    S(kHeliPathIndex) = 0;
    S(kHeliPathLastX) = 0;
  } else if (p < 1154) {
    // The index wraps 1..200, so entries 0..199 are read cyclically. A sits h above the base and B
    // h + 14 below it. x moves by the change in w in opposite directions: w going from 3 to 5
    // moves A +2 and B -2, on top of the drift.
    S(kHeliPathIndex) += 1;
    if (S(kHeliPathIndex) > 200) S(kHeliPathIndex) = 1;
    const int i = S(kHeliPathIndex) - 1;
    const int h = Level2TableByte(kHub6, i);
    const int w = Level2TableByte(kHubX, i);
    HeliTrioPlace(kA, S(kHeliPathBase) - h, w - S(kHeliPathLastX));
    HeliTrioPlace(kB, S(kHeliPathBase) + h + 14, S(kHeliPathLastX) - w);
    S(kHeliPathLastX) = w;
  } else {
    // A missing helicopter reads as x 0, y 0 (and does not move).
    const int x = EdgeXAbsPos;
    // Each first goes back to x EdgeXAbsPos + 130, then to its line (A down to 268, B up to 297).
    // Once A is home and B is at or above 297, the counter goes to 0 and the run repeats.
    if (X(kA) < x + 130) HeliTrioStep(kA, 2, 0);
    else if (Y(kA) < 268) HeliTrioStep(kA, 0, 2);
    else if (Y(kB) <= 297) S(kHeliPathFrame) = 0;
    if (X(kB) < x + 130) HeliTrioStep(kB, 2, 0);
    else if (Y(kB) > 297) HeliTrioStep(kB, 0, -2);
  }
}

void Level2HeliDiveMode() {
  // Only state 1 stops this mode; a helicopter still falling keeps it running.
  if (S(kHelisAway) != 0 || (EdgeXAbsPos >= 1162 && S(kHeliADown) == 1 && S(kHeliBDown) == 1)) return;
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  const int e = S(kRestartedAtSix) == 1 ? 16 : 0;
  if (FindSprite(kA) < 0 && S(kHeliADown) == 0) CreateHeli(kA, x + 146 - e, 262);
  else MoveSpriteTrio(kA, 2, 0);
  if (FindSprite(kB) < 0 && S(kHeliBDown) == 0) CreateHeli(kB, x + 146 - e, 351);
  else MoveSpriteTrio(kB, 2, 0);
  const int xa = X(kA), ya = Y(kA), xb = X(kB), yb = Y(kB);
  int& stage = S(kHeliDiveStage);
  // Stages 0..2 let A dive, shoot while B climbs to 262, and return. Stages 3..5 do the same with
  // the roles swapped, and stage 5 leads back to 0.
  switch (stage) {
    case 0:
    case 3: {
      const bool a = stage == 0;
      const int hx = a ? xa : xb, hy = a ? ya : yb;
      // The diver sinks 2 px per frame until y reaches EdgeYAbsPos + 72, and moves left 6 px until
      // x is at most EdgeXAbsPos + 84. With EdgeYAbsPos 200, A at 262 sinks to 272.
      const int dy = hy - 72 < y ? 2 : 0;
      const int dx = hx - 84 > x ? -6 : 0;
      if (!DiveMove(a ? kA : kB, a ? kHeliADown : kHeliBDown, dx, dy)) stage += 1;
      break;
    }
    case 1:
      // The volley is armed only from 0, so a running count is not reset.
      if (S(kHeliAShooting) == 0) S(kHeliAShooting) = 1;
      if (yb > 262 && S(kHeliBDown) == 0) MoveSpriteTrio(kB, 0, -2);
      else stage = 2;
      break;
    case 4:
      if (S(kHeliBShooting) == 0) S(kHeliBShooting) = 1;
      if (ya > 262 && S(kHeliADown) == 0) MoveSpriteTrio(kA, 0, -2);
      else stage = 5;
      break;
    case 2:
    case 5: {
      const bool a = stage == 2;
      const int hx = a ? xa : xb, hy = a ? ya : yb;
      const int dx = hx - 123 < x && x < 1040 ? 4 : 0;
      const int dy = hy < 351 ? 2 : 0;
      if (!DiveMove(a ? kA : kB, a ? kHeliADown : kHeliBDown, dx, dy)) stage = a ? 3 : 0;
      break;
    }
    default: break;
  }
  // Past EdgeXAbsPos 1040 the -2 cancels the +2 drift above for each helicopter not yet down.
  if (x > 1040) {
    if (S(kHeliADown) != 1) MoveSpriteTrio(kA, -2, 0);
    if (S(kHeliBDown) != 1) MoveSpriteTrio(kB, -2, 0);
  }
}

void Level2HeliClamp() {
  for (auto [key, state] : {std::pair{kA, kHeliADown}, std::pair{kB, kHeliBDown}}) {
    const int i = FindSprite(key);
    if (i < 0) continue;
    const bool beyond = SpriteX[i] > 1134 || (SpriteX[i] == 1134 && SpriteFineX[i] > 0);
    // In the path mode's return phase, a standing helicopter pushed past 1134 sets the frame to
    // 152. The next path frame is then 153, which rebases the table run on A's new height.
    if (beyond && V(kPickHeliMode) == 1 && S(kHeliPathFrame) >= 1154 && S(state) == 0) S(kHeliPathFrame) = 152;
    ClampHeli(key, 1134);
  }
}

void Level2HeliUpkeep() {
  if (S(kHeliADown) != 1) AnimateHeli(kA);
  if (S(kHeliBDown) != 1) AnimateHeli(kB);
  // Touching any piece of either helicopter costs 1000 energy.
  if (TouchesHero(kA) || TouchesHero(kB)) ChangeEnergy(-1000);
  // In path mode the volleys run every frame without being armed.
  if (S(kHeliAShooting) != 0 || V(kPickHeliMode) == 1) HeliShot();
  if (S(kHeliBShooting) != 0 || V(kPickHeliMode) == 1) HeliShotB();
  HeliCrash();
  // Past EdgeXAbsPos 1062 any helicopter still there explodes in place, with keys 214..216 for A
  // and 217..219 for B.
  if (EdgeXAbsPos > 1062) {
    ExplodeInPlace(kA, kHeliADown, 214);
    ExplodeInPlace(kB, kHeliBDown, 217);
  }
}

void Level2CreateSecondHelis() {
  // A falling (-1) or downed helicopter is not remade.
  if (FindSprite(kC) < 0 && S(kHeliCDown) == 0) CreateHeli(kC, 2914, 780);
  if (FindSprite(kD) < 0 && S(kHeliDDown) == 0) CreateHeli(kD, 2914, 861);
}

void Level2SecondHeliFight() {
  // Done only when both are down, D's sprite is gone and none of the shot keys 5523..5528 remains.
  if (S(kHeliCDown) == 1 && S(kHeliDDown) == 1 && FindSprite(kD) < 0) {
    bool shots = false;
    for (int k = 5523; k <= 5528; ++k)
      if (FindSprite(k) >= 0) shots = true;
    if (!shots) S(kHelisCDDone) = 1;
  }
  Level2CreateSecondHelis();
  if (SpriteViewLive == 1 && EdgeXAbsPos > 2785) {
    MoveSpriteTrio(kC, 1, 0);
    MoveSpriteTrio(kD, 1, 0);
  }
  Hover(kC, kHeliCDown, kHeliCDirection, true);
  Hover(kD, kHeliDDown, kHeliDDirection, false);
  if (S(kHeliCDown) != 1) AnimateHeli(kC);
  if (S(kHeliDDown) != 1) AnimateHeli(kD);
  if (TouchesHero(kC) || TouchesHero(kD)) ChangeEnergy(-1000);
  // Unlike A and B, these fire every frame without being armed.
  HeliShotC();
  HeliShotD();
  HeliCrashPair2();
  if (EdgeXAbsPos > 3500) {
    ExplodeInPlace(kC, kHeliCDown, 214);
    ExplodeInPlace(kD, kHeliDDown, 217);
  }
  ClampHeli(kC, 3276);
  ClampHeli(kD, 3276);
}

void Level2ClearSecondFightShots() {
  // Clears the shot keys, which A and B use too, once C and D are both down and the end fight has
  // not begun.
  if (S(kHeliCDown) == 1 && S(kHeliDDown) == 1 && S(kEndFight) == 0) KillRange(5523, 5528);
}

// The slot holds 0 while waiting, 1 when placed, 2..999 during the first hop, 1000 and up during
// the second, and -1 when finished. The extra appears 6 px right of and 3 px below the source.
void ExtraPopOut(int kind, int source, int floor_line, Slot slot) {
  int& n = S(slot);
  if (n < 0) return;
  const int p = FindPlacedExtra(kind);
  // Once running, an extra no longer placed ends the pop-out. This also happens one frame later
  // when the source was missing at n 1.
  if (n > 0 && p == -1) {
    n = -1;
    return;
  }
  n += 1;
  if (n == 1) {
    const int s = FindSprite(source);
    if (p == -1 && s >= 0) PlaceExtra(ExtraImages[kind], kind, SpriteX[s] + 6, SpriteY[s] + 3);
    return;
  }
  if (p < 0) return;
  const int e = PlacedExtras[p].sprite;
  if (!SpriteEntryValid(e)) return;
  int& y = SpriteY[e];
  // First hop: up 16+12+8+2 = 38 px over n 2..15, still at 16, then down 1, 2, 3, then 4 px per
  // frame until the next step would reach floor_line. There it lands and n jumps to 1000.
  if (n < 1000) {
    if (n < 6) y -= 4;
    else if (n < 10) y -= 3;
    else if (n < 14) y -= 2;
    else if (n < 16) y -= 1;
    else if (n == 16) {
    } else if (n < 19) y += 1;
    else if (n < 23) y += 2;
    else if (n < 27) y += 3;
    else if (y + 4 < floor_line) y += 4;
    else {
      y = floor_line;
      n = 1000;
    }
    return;
  }
  // Second hop: up 9+6+2 = 17 px over n 1001..1008, still at 1009, then down until it lands on
  // floor_line and n becomes -1.
  if (n < 1004) y -= 3;
  else if (n < 1007) y -= 2;
  else if (n < 1009) y -= 1;
  else if (n == 1009) {
  } else if (n == 1010) y += 1;
  else if (n < 1013) y += 2;
  else if (y + 3 < floor_line) y += 3;
  else {
    y = floor_line;
    n = -1;
  }
}
