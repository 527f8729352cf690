// Level 2 part 2's creatures and hazards between the wall targets and the
// second helicopter pair: hopping pairs, flickering floor hazards, the wave of
// walkers on a sine path with the extra that springs from the last one, the
// big walker that goes a fixed circuit and breaks into pacing fragments, the
// part's tile animation, and two routines that nothing calls.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace {

// These are the table numbers for Level2TableByte: hopper and pacing heights use kSin68 and
// kSin164, and the walker's height uses kSinWalker.
constexpr int kSin68 = 206;
constexpr int kSin164 = 207;
constexpr int kSinWalker = 200;

// period is where the phase wraps to 0, lift is added to base_y before the table byte is taken
// off, and start_range with start_base give the second sprite's first phase.
struct HopperForm {
  int table, period, lift, start_range, start_base;
};

// Each sprite keeps two slots, direction at slot and phase at slot + 1, so the slot after slot_a
// and the slot after slot_b must be free. x moves one pixel a frame between left_x and right_x; a
// direction other than 0 or 1 leaves x where it is.
void Hoppers(const HopperForm& form, int a, int b, int left_x, int right_x, Slot slot_a, Slot slot_b, Slot flag_slot,
             int base_y) {
  for (int key : {a, b}) {
    const int i = FindSprite(key);
    if (i < 0) continue;
    const Slot slot = key == a ? slot_a : slot_b;
    int& d = S(slot);
    int& p = S(slot + 1);
    AnimateSprite(key, 2, 4, 163, 1, 0, 0);
    if (d == 0) {
      MoveSpriteX(i, 1);
      if (SpriteX[i] >= right_x) d = 1;
    } else if (d == 1) {
      MoveSpriteX(i, -1);
      if (SpriteX[i] <= left_x) d = 0;
    }
    // Only b's phase is randomised, once, through flag_slot, so the two sprites hop out of step; a
    // keeps the phase its slot already held.
    if (key == b && S(flag_slot) == 0) {
      p = RandomByClock(form.start_range) + form.start_base;
      S(flag_slot) = 1;
    }
    p += 1;
    if (p >= form.period) p = 0;
    // Height is base_y + lift minus the table byte: for HopperPair (base 301, lift 19) a byte of
    // 10 puts the sprite at 310.
    SpriteY[i] = base_y + form.lift - Level2TableByte(form.table, p);
  }
}

void FlickerPair(bool visible, int a, int b, int x, int y_a, int y_b) {
  // Hidden means both sprites are killed; shown means any missing one is made again, so the pair
  // blinks by being destroyed and recreated.
  if (!visible) {
    KillSprite(a);
    KillSprite(b);
    return;
  }
  for (int k = 0; k < 2; ++k) {
    const int key = k == 0 ? a : b;
    if (FindSprite(key) >= 0) continue;
    // A successful CreateSprite returns 0, and the new sprite is taken to be the last one, whose
    // fine x is set to 2.
    if (CreateSprite(SlotImage(100 + k), nullptr, key, 16, 22, x, k == 0 ? y_a : y_b, 0) == 0)
      SpriteFineX[SpriteCount - 1] = 2;
  }
  AnimateSprite(a, 3, 4, 100, 1, 0, 0);
  AnimateSprite(b, 3, 4, 101, 1, 0, 0);
  // Touching either sprite costs 30 energy in every frame of contact.
  if (TouchesHero(a) || TouchesHero(b)) ChangeEnergy(-30);
}

// Counts the hazard's cycle: visible below `on`, hidden up to on + off.
template <typename Visible>
void Flicker(int a, int b, int x, int y_a, int y_b, int off, int on, Slot slot, Visible visible) {
  int& n = S(slot);
  n += 1;
  // On the restart frame FlickerPair is not called, so the pair stays as the last hidden frame
  // left it.
  if (n >= on + off) {
    n = 0;
    return;
  }
  FlickerPair(n < on && visible(n), a, b, x, y_a, y_b);
}

// dx_pixels goes through MoveSpriteX, and dy is added to the y field of the consecutive keys from
// key to key + count - 1.
void MoveAll(int key, int count, int dx_pixels, int dy) {
  for (int k = 0; k < count; ++k) {
    const int i = FindSprite(key + k);
    MoveSpriteX(i, dx_pixels);
    SpriteField(SpriteY, i) += dy;
  }
}

// Both ends of a range count: 2386 lies inside {2372, 2386}.
bool InAny(int v, const int (&ranges)[6][2]) {
  for (const auto& r : ranges)
    if (r[0] <= v && v <= r[1]) return true;
  return false;
}

}  // namespace

void HopperPair(const HopperPairArgs& h) {
  // The upper hoppers use phases 0–49, and b's first phase is RandomByClock(20) + 10.
  Hoppers({kSin68, 50, 19, 20, 10}, h.a, h.b, h.left_x, h.right_x, h.slot_a, h.slot_b, h.flag_slot, h.base_y);
}

void FloorHopperPair(const HopperPairArgs& h) {
  // The floor hoppers use phases 0–39 and lift 43, and b's first phase is RandomByClock(40) + 20.
  Hoppers({kSin164, 40, 43, 40, 20}, h.a, h.b, h.left_x, h.right_x, h.slot_a, h.slot_b, h.flag_slot, h.base_y);
}

void Level2FlickerHazard(int a, int b, int x, int y_a, int y_b, int off, int on, Slot slot) {
  Flicker(a, b, x, y_a, y_b, off, on, slot, [](int) { return true; });
}

void Level2FlickerHazardSputter(int a, int b, int x, int y_a, int y_b, int off, int on, Slot slot) {
  // The sputtering pair shows only for counts 1–2, 11–13, 19–21, 26–28 and from 38, and still only
  // below on: with off 40 and on 64 the last window is 38–63, and counts 64–103 stay hidden.
  Flicker(a, b, x, y_a, y_b, off, on, slot, [](int n) {
    return (n >= 1 && n <= 2) || (n >= 11 && n <= 13) || (n >= 19 && n <= 21) || (n >= 26 && n <= 28) || n >= 38;
  });
}

void SineWalker(int key, Slot hit_slot, Slot phase_slot, int burst1, int burst2) {
  // A negative phase slot means the walker has ended. The first call makes the body at 2706,828
  // and two 16x16 parts, and returns without moving them.
  int& p = S(phase_slot);
  if (p < 0) return;
  const int body = FindSprite(key);
  if (body < 0) {
    CreateSprite(SlotImage(30), SlotImage(30 + 350), key, 32, 32, 2706, 828, 1);
    CreateSprite(SlotImage(28), nullptr, key + 1, 16, 16, 2698, 837, 1);
    CreateSprite(SlotImage(29), nullptr, key + 2, 16, 16, 2708, 854, 1);
    return;
  }
  const int x = SpriteX[body];
  // While hits are at most 2 and the body is at or right of x 2314, all three parts go 2 pixels
  // left; the body and the first part hurt for 50 on contact, the second part does not.
  if (S(hit_slot) <= 2 && x >= 2314) {
    AnimateSprite(key, 2, 8, 30, 1, 0, 0);
    HurtOnContact(key, 50);
    HurtOnContact(key + 1, 50);
    MoveAll(key, 3, -2, 0);
    // The phase runs from 1 to 60 and the table index is phase - 1, so indexes 0–59 are read: from
    // 60 the next step gives 61, which wraps to 1.
    p += 1;
    if (p > 60) p = 1;
    SetTrioHeight(key, 828 + Level2TableByte(kSinWalker, p - 1));
    return;
  }
  const int y = SpriteY[body];
  // Any other case ends the walker: more than 2 hits, or the body having gone left of 2314.
  SpawnExplosion(x + 4, y, burst1);
  SpawnExplosion(x + 8, y + 8, burst2);
  KillRange(key, key + 2);
  // The end state records where it stopped: -2 right of 2314, which only hits can cause, and -1
  // otherwise; Walkers checks for -2.
  p = x > 2314 ? -2 : -1;
}

void WalkerExtraDrop(int walker, Slot hit_slot, int kind, Slot drop_slot, Slot side_slot) {
  constexpr int kFloor = 876;
  // s is the drop's step: 0 before the extra is out, 1–499 the first arc, 500 the first landing,
  // 501–999 the smaller bounce, 1000 done and -1 given up. The drop also waits while walker E's
  // hits are between 0 and 2.
  int& s = S(drop_slot);
  const int h = S(hit_slot);
  if (s < 0 || (h >= 0 && h <= 2) || s >= 1000) return;
  const int e = ExtraSpriteIndex(kind);
  // With no extra on screen yet, the extra is placed 8 pixels right of the walker and 2 below its
  // top; if the walker is gone, the drop is given up with -1.
  if (e < 0) {
    const int w = FindSprite(walker);
    if (w < 0) {
      s = -1;
      return;
    }
    const int x = SpriteX[w] + 8;
    PlaceExtra(ExtraImages[kind], kind, x, SpriteY[w] + 2);
    static const int kHazards[6][2] = {{2372, 2386}, {2428, 2442}, {2484, 2500},
                                       {2540, 2556}, {2594, 2612}, {2650, 2668}};
    // The side flag is set when the extra starts within one of the six hazards' x spans, and it
    // makes the extra drift right on every later step.
    S(side_slot) = InAny(x, kHazards) ? 1 : 0;
    return;
  }
  s += 1;
  if (S(side_slot) == 1) DriftExtraRight(e, s);
  int& y = SpriteY[e];
  // Some counts are skipped so that each speed lasts a set number of frames: s 1–3 rise 4 (then
  // 6), 7–8 rise 3 (then 10), 11–12 rise 2 (then 14), 15 rises 1, 16 holds, 17–18 fall 1, 19–22
  // fall 2, 23–26 fall 3, then 4 a frame to the floor; the rise is 23 pixels in all.
  if (s < 500) {
    if (s < 6) {
      y -= 4;
      if (s == 3) s = 6;
    } else if (s < 10) {
      y -= 3;
      if (s == 8) s = 10;
    } else if (s < 14) {
      y -= 2;
      if (s == 12) s = 14;
    } else if (s == 15) {
      y -= 1;
    } else if (s == 16) {
    } else if (s <= 18) {
      y += 1;
    } else if (s <= 22) {
      y += 2;
    } else if (s <= 26) {
      y += 3;
    } else if (y < kFloor) {
      y += 4;
    }
    // Reaching y 876 snaps the extra to the floor and sets s to 500; the next call steps s to 501
    // and starts the bounce.
    if (y >= kFloor) {
      y = kFloor;
      s = 500;
    }
    return;
  }
  if (s == 500) return;
  // The bounce rises 3 for 501–503, 2 for 504–506 and 1 for 507–508 (17 pixels), holds at 509,
  // then falls 1, 2, 2 and then 3 a frame until it is within 3 pixels of the floor, where it snaps
  // to 876 and s becomes 1000.
  if (s < 504) y -= 3;
  else if (s < 507) y -= 2;
  else if (s < 509) y -= 1;
  else if (s == 509) {
  } else if (s == 510) y += 1;
  else if (s <= 512) y += 2;
  else if (y + 3 < kFloor) y += 3;
  if (y + 3 >= kFloor && s > 512) {
    y = kFloor;
    s = 1000;
  }
}

void BigWalkerCircuit(int key, Slot leg_slot, Slot hit_slot, const int (&bursts)[5], const int (&fragments)[4],
                      const Slot (&fragment_slots)[4]) {
  // A negative hit slot means the big walker is finished. It is four 32x32 sprites, key to key +
  // 3, in a 2x2 block, and the lead sprite's position decides each leg.
  int& h = S(hit_slot);
  if (h < 0) return;
  const int first = FindSprite(key);
  // More than 6 hits breaks it up: h becomes -1, four fragments appear at the kAt offsets from the
  // first sprite, each gets its direction and phase from kStart in the slot before its fragment
  // slot and in the fragment slot itself, five explosions go off, and the four parts are killed.
  if (h > 6) {
    h = -1;
    const int x = SpriteField(SpriteX, first);
    const int y = SpriteField(SpriteY, first);
    static const int kStart[4][2] = {{1, 75}, {0, 71}, {1, 0}, {0, 8}};
    static const int kAt[4][2] = {{0, 0}, {20, 3}, {5, 17}, {33, 25}};
    for (int f = 0; f < 4; ++f) {
      S(fragment_slots[f] + -1) = kStart[f][0];
      S(fragment_slots[f]) = kStart[f][1];
      // A fragment made successfully is moved to layer 0 through the last sprite index.
      if (CreateSprite(SlotImage(158), SlotImage(158 + 350), fragments[f], 32, 32, x + kAt[f][0], y + kAt[f][1], 1) ==
          0)
        SpriteLayer[SpriteCount - 1] = 0;
    }
    static const int kBursts[5][2] = {{0, 10}, {12, 0}, {25, 30}, {5, 40}, {28, 60}};
    for (int b = 0; b < 5; ++b) SpawnExplosion(x + kBursts[b][0], y + kBursts[b][1], bursts[b]);
    KillRange(key, key + 3);
    return;
  }
  if (first < 0) {
    // When the walker is missing, its four parts are made at x 2672 or 2688 and y 788 or 820, and
    // the call returns without moving them.
    static const int kParts[4][3] = {{2672, 788, 56}, {2688, 788, 60}, {2672, 820, 64}, {2688, 820, 68}};
    for (int k = 0; k < 4; ++k)
      CreateSprite(SlotImage(kParts[k][2]), SlotImage(kParts[k][2] + 350), key + k, 32, 32, kParts[k][0], kParts[k][1],
                   0);
    return;
  }
  for (int k = 0; k < 4; ++k) AnimateSprite(key + k, 2, 4, 142 + 4 * k, 1, 0, 0);
  int& m = S(leg_slot);
  auto step = [&](int direction) {
    for (int k = 0; k < 4; ++k) StepSpriteX(key + k, direction, 1);
  };
  const int lead = FindSprite(key);
  // Legs run 0 right to past 2716, 1 down 2 a frame to past 844, 2 up to 780, 3 right to past
  // 2780, 4 left to below 2716, then 6 down, 7 up and 8 left to below 2676, and back to 0.
  switch (m) {
    case 0:
      step(1);
      if (SpriteX[lead] > 2716) m = 1;
      break;
    case 1:
    case 6:
      MoveAll(key, 4, 0, 2);
      if (SpriteY[lead] > 844) m += 1;
      break;
    case 2:
    case 7:
      MoveAll(key, 4, 0, -2);
      if (SpriteY[lead] <= 780) m += 1;
      break;
    case 3:
      step(1);
      if (SpriteX[lead] > 2780) m = 4;
      break;
    case 4:
      step(-1);
      if (SpriteX[lead] < 2716) m = 6;
      break;
    default:
      step(-1);
      if (SpriteX[lead] < 2676) m = 0;
      break;
  }
  // Only one energy loss of 40 happens per frame, however many parts touch the hero.
  for (int k = 0; k < 4; ++k) {
    if (TouchesHero(key + k)) {
      ChangeEnergy(-40);
      break;
    }
  }
}

void PacingEnemy(int key, Slot direction_slot, Slot phase_slot, Slot hit_slot, int left_column, int right_column,
                 int row, int speed, int burst_key) {
  const int i = FindSprite(key);
  if (i < 0) return;
  HurtOnContact(key, 25);
  int& d = S(direction_slot);
  if (d == 0) {
    MoveSpriteX(i, -speed);
    // The turning points are 8 * column + 148: columns 316 and 330 give x 2676 and 2788. Direction
    // 0 moves left and any other value moves right.
    if (SpriteX[i] < 8 * left_column + 148) d = 1;
    AnimateSprite(key, 2, 4, 158, 1, 0, 0);
  } else {
    MoveSpriteX(i, speed);
    if (SpriteX[i] > 8 * right_column + 148) d = 0;
    AnimateSprite(key, 2, 4, 163, 1, 0, 0);
  }
  int& p = S(phase_slot);
  // Height is 16 * row + 16 minus twice the table byte; row 53 gives 864 - 2 * byte, with the
  // phase running 0–49.
  SpriteY[i] = 16 * row + 16 - 2 * Level2TableByte(kSin68, p);
  p += 1;
  if (p > 49) p = 0;
  // More than 3 hits explode the enemy at its place, kill it and set the hit slot to -1; later
  // calls then return at FindSprite.
  if (S(hit_slot) > 3) {
    SpawnExplosion(SpriteX[i], SpriteY[i], burst_key);
    KillSprite(key);
    S(hit_slot) = -1;
  }
}

void PacingQuartet(const int (&keys)[4], const Slot (&slots)[12], int left_column, int right_column, int row,
                   const int (&bursts)[4]) {
  // The slots come in threes per fragment (direction, phase, hits), and the four fragments pace at
  // 2, 3, 3 and 4 pixels a frame.
  static const int kSpeeds[4] = {2, 3, 3, 4};
  for (int f = 0; f < 4; ++f)
    PacingEnemy(keys[f], slots[3 * f], slots[3 * f + 1], slots[3 * f + 2], left_column, right_column, row, kSpeeds[f],
                bursts[f]);
}

void Level2Part2AnimateTiles() {
  int& t = S(kTargetCounter);
  t += 1;
  if (t > 39) t = 0;
  static const int kColumns[5] = {160, 167, 173, 181, 200};
  // The counter runs 0–39; in the first five frames of every ten, one column is updated with tile
  // frame t / 10 + 1. Example: t 23 gives column 181 with frame 3, while t 27 updates nothing.
  const int place = t % 10;
  if (place < 5) Level2AnimTile2(kColumns[place], 20, t / 10 + 1);
}

void BouncingPair(int a, int b, int left_x, int top_y, int right_x, int bottom_y, Slot slot_a, Slot slot_b) {
  for (int key : {a, b}) {
    const int i = FindSprite(key);
    if (i < 0) continue;
    const Slot slot = key == a ? slot_a : slot_b;
    AnimateSprite(key, 2, 4, 47, 1, 0, 0);
    int& side = S(slot);
    int& up = S(slot + 1);
    if (side == 0) {
      SpriteX[i] += 2;
      if (SpriteX[i] >= right_x) side = 1;
    } else {
      SpriteX[i] -= 2;
      if (SpriteX[i] <= left_x) side = 0;
    }
    if (up == 0) {
      SpriteY[i] += 2;
      if (SpriteY[i] >= bottom_y) up = 1;
    } else {
      SpriteY[i] -= 2;
      if (SpriteY[i] <= top_y) up = 0;
    }
  }
}

void LoopPatrol() {
  const int i = FindSprite(5066);
  if (i < 0) return;
  int& leg = S(kPart2CreatureLeg);
  int& x = SpriteX[i];
  int& y = SpriteY[i];
  switch (leg) {
    case 0:
      x += 2;
      if (x >= 2710) leg = 1;
      break;
    case 1:
    case 5:
      y += 3;
      if (y >= 862) leg += 1;
      break;
    case 2:
    case 6:
      y -= 3;
      if (y <= 780) leg += 1;
      break;
    case 3:
      x += 2;
      if (x >= 2798) leg = 4;
      break;
    case 4:
      x -= 2;
      if (x <= 2710) leg = 5;
      break;
    default:
      x -= 2;
      if (x <= 2666) leg = 0;
      break;
  }
}
