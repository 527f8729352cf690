// The group of four dragonflies that leaves an extra when all are shot down,
// the hop and fall of that extra and the floors of part 3.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_objects.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

int ExtraKindOf(int kind_slot) { return S(kind_slot) == 1 ? 12 : 33; }

// The sprite entry of the lying extra of that kind, or -1.
int LyingExtraSprite(int kind) {
  if (PlacedExtraGone(kind) != 0) return -1;
  return PlacedExtras[FindPlacedExtra(kind)].sprite;
}

// The climb and fall of a dropped extra by its step n (below 1000) and the
// bounce after it lands (1000 on).
int HopStep(int n) {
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
  if (n <= 1003) return -3;
  if (n <= 1006) return -2;
  if (n <= 1008) return -1;
  if (n == 1009) return 0;
  if (n == 1010) return 1;
  if (n <= 1012) return 2;
  return 3;
}

}  // namespace

void DragonflyDropsExtra(int left, int top, int right, int bottom, int body1, int tail1, int wings1, int body2,
                         int tail2, int wings2, int body3, int tail3, int wings3, int body4, int tail4,
                         int wings4, int /*ignored*/, int base_y, int drift, int drift_left_x, int drift_right_x,
                         int stagger, int dx, int end_x, int hit_limit, int hit1, int hit2, int hit3, int hit4,
                         int phase1, int phase2, int phase3, int phase4, int base1, int base2, int base3,
                         int base4, int stagger_slot, int run_slot, int rotor_slot, int extra_slot,
                         int kind_slot, int wave_slot) {
  const int keys[4][3] = {{body1, tail1, wings1}, {body2, tail2, wings2}, {body3, tail3, wings3},
                          {body4, tail4, wings4}};
  const int hits[4] = {hit1, hit2, hit3, hit4}, phases[4] = {phase1, phase2, phase3, phase4},
            bases[4] = {base1, base2, base3, base4};
  if (S(extra_slot) >= 0) {
    const int kind = ExtraKindOf(kind_slot);
    const int e = LyingExtraSprite(kind);
    if (e >= 0) ExtraFallToFloor(kind, extra_slot, FloorHeightPart3A(SpriteX[e]));
  }
  const int zone = ZoneOf(left, right, top, bottom);
  if (zone != kZoneActive && S(phase1) < 1 && S(phase2) < 1 && S(phase3) < 1 && S(phase4) < 1) {
    if (zone == kZoneBand) {
      for (int i = 0; i < 4; ++i) {
        S(hits[i]) = S(phases[i]) = S(bases[i]) = 0;
        for (int key : keys[i]) KillSprite(key);
      }
      S(stagger_slot) = S(run_slot) = S(rotor_slot) = 0;
    }
    return;
  }
  int& t = S(stagger_slot);
  if (S(run_slot) > 0 && S(wave_slot) < 3) {
    t += 1;
    for (int i = 0; i < 4; ++i)
      if (S(hits[i]) >= 0 && t > i * stagger)
        DragonflyFlight(keys[i][0], keys[i][1], keys[i][2], 0, base_y, dx, bases[i], phases[i], run_slot, hits[i],
                        rotor_slot, end_x);
  }
  if (t % 3 == 0) {
    for (int i = 0; i < 4; ++i) {
      const int b = FindSprite(keys[i][0]);
      if (b >= 0 && SpriteX[b] >= drift_left_x && SpriteX[b] <= drift_right_x) S(bases[i]) += drift;
    }
  }
  int last_x = 0, last_y = 0;
  bool burst = false;
  for (int i = 0; i < 4; ++i) {
    if (S(hits[i]) <= hit_limit) continue;
    const int b = FindSprite(keys[i][0]);
    if (b >= 0) last_x = SpriteX[b], last_y = SpriteY[b];
    DragonflyBurst(keys[i][0], keys[i][1], keys[i][2], rotor_slot);
    S(hits[i]) = -2;
    burst = true;
  }
  bool all_shot = true, all_done = true;
  for (int h : hits) {
    all_shot = all_shot && S(h) < -1;
    all_done = all_done && S(h) < 0;
  }
  if (all_shot && burst && S(extra_slot) == 0) {
    S(kind_slot) = S(kind_slot) == 0 ? 1 : 0;
    const int kind = ExtraKindOf(kind_slot);
    PlaceExtra(ExtraImages[kind], kind, last_x + 4, last_y + 4);
    S(extra_slot) = 1;
  }
  if (all_done) {
    S(wave_slot) += 1;
    for (int i = 0; i < 4; ++i) S(hits[i]) = S(phases[i]) = S(bases[i]) = 0;
    t = 0;
    S(run_slot) = S(rotor_slot) = 0;
  }
}

void ExtraFallToFloor(int kind, int slot, int floor_y) {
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

int FloorHeightPart3B(int x) { return x >= 1908 && x <= 2027 ? 428 : 412; }

void MoveThreeSprites(int key1, int key2, int key3, int dx, int dy) {
  const int a = FindSprite(key1), b = FindSprite(key2), c = FindSprite(key3);
  if (a < 0 || b < 0 || c < 0) return;
  for (int e : {a, b, c}) {
    MoveSpriteX(e, dx);
    SpriteY[e] += dy;
  }
}
