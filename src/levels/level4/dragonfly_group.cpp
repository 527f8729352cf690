// The group of four dragonflies that leaves an extra when all are shot down,
// the hop and fall of that extra and the floors of part 3.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

// A slot value of 1 gives kind 12, any other value kind 33.
int ExtraKindOf(Slot kind_slot) { return S(kind_slot) == 1 ? 12 : 33; }

// The sprite entry of the lying extra of that kind, or -1.
int LyingExtraSprite(int kind) {
  // PlacedExtraGone is asked first, so FindPlacedExtra is only indexed for an extra still placed.
  if (PlacedExtraGone(kind) != 0) return -1;
  return PlacedExtras[FindPlacedExtra(kind)].sprite;
}

// The climb and fall of a dropped extra by its step n (below 1000) and the
// bounce after it lands (1000 on).
int HopStep(int n) {
  // Calls start at n = 2 because ExtraFallToFloor adds one first. The climb is 4x4 + 4x3 + 4x2 +
  // 2x1 = 38 pixels up to n = 15, then the fall grows to 4 a frame.
  if (n < 1000) {
    if (n >= 2 && n <= 5) return -4;
    if (n >= 6 && n <= 9) return -3;
    if (n >= 10 && n <= 13) return -2;
    if (n == 14 || n == 15) return -1;
    if (n == 16) return 0;
    if (n == 17 || n == 18) return 1;
    if (n >= 19 && n <= 22) return 2;
    if (n >= 23 && n <= 26) return 3;
    return 4;
  }
  // The bounce starts at 1001: it climbs 9 + 6 + 2 = 17 pixels up to 1008, then falls at up to 3 a
  // frame.
  if (n <= 1003) return -3;
  if (n <= 1006) return -2;
  if (n <= 1008) return -1;
  if (n == 1009) return 0;
  if (n == 1010) return 1;
  if (n <= 1012) return 2;
  return 3;
}

}  // namespace

// Four dragonflies fly the same path one after another. Each hit slot reads 0 or more while
// flying, -1 once the dragonfly has flown past end_x, and -2 once it has been shot down. An extra
// is placed only when the last of the four is shot down. Each finished wave resets the slots, and
// flights stop after three waves.
void DragonflyDropsExtra(const DragonflyDropsExtraArgs& a) {
  const int keys[4][3] = {{a.body1, a.tail1, a.wings1},
                          {a.body2, a.tail2, a.wings2},
                          {a.body3, a.tail3, a.wings3},
                          {a.body4, a.tail4, a.wings4}};
  const Slot hits[4] = {a.hit1, a.hit2, a.hit3, a.hit4}, phases[4] = {a.phase1, a.phase2, a.phase3, a.phase4},
             bases[4] = {a.base1, a.base2, a.base3, a.base4};
  if (S(a.extra_slot) >= 0) {
    const int kind = ExtraKindOf(a.kind_slot);
    const int e = LyingExtraSprite(kind);
    if (e >= 0) ExtraFallToFloor(kind, a.extra_slot, FloorHeightPart3A(SpriteX[e]));
  }
  const int zone = ZoneOf(a.left, a.right, a.top, a.bottom);
  // The group is left or reset only when no phase has started, so a wave in flight finishes even
  // outside the active zone.
  if (zone != kZoneActive && S(a.phase1) < 1 && S(a.phase2) < 1 && S(a.phase3) < 1 && S(a.phase4) < 1) {
    if (zone == kZoneBand) {
      for (int i = 0; i < 4; ++i) {
        S(hits[i]) = S(phases[i]) = S(bases[i]) = 0;
        for (int key : keys[i]) KillSprite(key);
      }
      S(a.stagger_slot) = S(a.run_slot) = S(a.rotor_slot) = 0;
    }
    return;
  }
  int& t = S(a.stagger_slot);
  if (S(a.run_slot) > 0 && S(a.wave_slot) < 3) {
    t += 1;
    // Dragonfly i joins once the stagger counter passes i × stagger; with a stagger of 20 they
    // start at counts 1, 21, 41 and 61. The run slot is their count slot, so each creation adds
    // one to it.
    for (int i = 0; i < 4; ++i)
      if (S(hits[i]) >= 0 && t > i * a.stagger)
        DragonflyFlight({.body = keys[i][0],
                         .tail = keys[i][1],
                         .wings = keys[i][2],
                         .ignored = 0,
                         .base_y = a.base_y,
                         .dx = a.dx,
                         .base_slot = bases[i],
                         .phase_slot = phases[i],
                         .count_slot = a.run_slot,
                         .state_slot = hits[i],
                         .rotor_slot = a.rotor_slot,
                         .end_x = a.end_x});
  }
  // Every third count, the base of each dragonfly within the drift band moves by drift, shifting
  // its path.
  if (t % 3 == 0) {
    for (int i = 0; i < 4; ++i) {
      const int b = FindSprite(keys[i][0]);
      if (b >= 0 && SpriteX[b] >= a.drift_left_x && SpriteX[b] <= a.drift_right_x) S(bases[i]) += a.drift;
    }
  }
  int last_x = 0, last_y = 0;
  bool burst = false;
  for (int i = 0; i < 4; ++i) {
    if (S(hits[i]) <= a.hit_limit) continue;
    const int b = FindSprite(keys[i][0]);
    if (b >= 0) last_x = SpriteX[b], last_y = SpriteY[b];
    DragonflyBurst(keys[i][0], keys[i][1], keys[i][2], a.rotor_slot);
    S(hits[i]) = -2;
    burst = true;
  }
  bool all_shot = true, all_done = true;
  for (Slot h : hits) {
    // all_shot needs every slot below -1, so a single dragonfly that flew off (-1) means no extra
    // for that wave.
    all_shot = all_shot && S(h) < -1;
    all_done = all_done && S(h) < 0;
  }
  if (all_shot && burst && S(a.extra_slot) == 0) {
    // The kind alternates between 12 and 33 from one placed extra to the next; the extra appears 4
    // right of and 4 below the last burst body.
    S(a.kind_slot) = S(a.kind_slot) == 0 ? 1 : 0;
    const int kind = ExtraKindOf(a.kind_slot);
    PlaceExtra(ExtraImages[kind], kind, last_x + 4, last_y + 4);
    S(a.extra_slot) = 1;
  }
  if (all_done) {
    S(a.wave_slot) += 1;
    for (int i = 0; i < 4; ++i) S(hits[i]) = S(phases[i]) = S(bases[i]) = 0;
    t = 0;
    S(a.run_slot) = S(a.rotor_slot) = 0;
  }
}

// Slot n is idle at 0 or less, hops from 1 to 999 and bounces from 1000 on. The first landing sets
// 1000, and the second ends at -1, as does a picked-up extra. Landing is tested only on falling
// steps, where the sprite is clamped to floor_y.
void ExtraFallToFloor(int kind, Slot slot, int floor_y) {
  int& n = S(slot);
  if (n <= 0) return;
  const int e = LyingExtraSprite(kind);
  if (e < 0) {
    n = -1;
    return;
  }
  n += 1;
  const int dy = HopStep(n);
  const bool falling = (n >= 27 && n < 1000) || n >= 1013;
  if (falling && SpriteY[e] + dy >= floor_y) {
    SpriteY[e] = floor_y;
    n = n < 1000 ? 1000 : -1;
    return;
  }
  SpriteY[e] += dy;
}

// x 1941..1994 gives 604 and each later band is 16 lower, down to 716 for 2219..2242; any other x
// gives 732. For example, x 2000 gives 620.
int FloorHeightPart3A(int x) {
  if (x > 1940 && x < 1995) return 604;
  if (x > 1994 && x < 2019) return 620;
  if (x > 2018 && x <= 2050) return 636;
  if (x > 2050 && x <= 2090) return 652;
  if (x > 2090 && x < 2115) return 668;
  if (x > 2114 && x < 2187) return 684;
  if (x > 2186 && x < 2219) return 700;
  if (x > 2218 && x <= 2242) return 716;
  return 732;
}

// 428 for x 1908..2027 inclusive, 412 elsewhere.
int FloorHeightPart3B(int x) { return x >= 1908 && x <= 2027 ? 428 : 412; }

// Nothing moves unless all three keys are found, so the parts never drift apart.
void MoveThreeSprites(int key1, int key2, int key3, int dx, int dy) {
  const int a = FindSprite(key1), b = FindSprite(key2), c = FindSprite(key3);
  if (a < 0 || b < 0 || c < 0) return;
  for (int e : {a, b, c}) {
    MoveSpriteX(e, dx);
    SpriteY[e] += dy;
  }
}
