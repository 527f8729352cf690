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
  // All four parts share the same AnimateSprite settings and differ only in base frame; for
  // example, part 2 facing right starts at 142 + 8 = 150.
  for (int i = 0; i < 4; ++i) AnimateSprite(key + i, 2, 4, (right ? 142 : 56) + 4 * i, 1, 0, 0);
}

// Sends the same StepSpriteX call to all four parts, keys key..key+3, so the 2x2 layout of the
// walker keeps its shape while moving.
void WalkerStepX(int key, int direction, int count) {
  for (int i = 0; i < 4; ++i) StepSpriteX(key + i, direction, count);
}

// This is the vertical counterpart of WalkerStepX: it looks up each part by key and adds dy to its
// SpriteY.
void WalkerStepY(int key, int dy) {
  for (int i = 0; i < 4; ++i) SpriteField(SpriteY, FindSprite(key + i)) += dy;
}

// Touching any of the four quarters counts, since every part gets HurtOnContact with the same
// argument 200.
void WalkerContact(int key) {
  for (int i = 0; i < 4; ++i) HurtOnContact(key + i, 200);
}

// Sprites wider than 16 also get a second image from the slot 350 further on. The function returns
// -1 when CreateSprite reports nonzero, otherwise the new sprite's entry.
int CreateFront(int image, int key, int width, int height, int x, int y) {
  if (CreateSprite(SlotImage(image), width > 16 ? SlotImage(image + 350) : nullptr, key, width, height, x, y, 1) != 0)
    return -1;
  // The new sprite is the last entry, so it is moved to layer 0 by that index.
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
    // Past the left bound (8 * left + 148, so column 10 gives 228) the shared slot d flips.
    // MinikPair turns d into direction on the next call, so the turn shows one frame later.
    if (SpriteX[i] < 8 * left + 148) d = d == 0 ? 1 : 0;
  } else {
    MoveSpriteX(i, 2);
    AnimateSprite(key, 2, 4, 171, 1, 0, 0);
    if (SpriteX[i] > 8 * right + 148) d = d == 0 ? 1 : 0;
  }
  // The splinter bobs over a 30-frame cycle: y is base_y + 50 minus byte p of table 204, with p
  // running 0..29 and wrapping to 0.
  SpriteY[i] = base_y + 50 - Level2TableByte(204, p);
  p += 1;
  if (p > 29) p = 0;
  // Three hits (h reaching 3) finish the splinter. h then becomes -1, which can never pass this
  // test again.
  if (h > 2) {
    SpawnSmallExplosion(SpriteX[i], SpriteY[i], burst_key);
    KillSprite(key);
    h = -1;
  }
}

}  // namespace

// The hit slot h picks the state each frame: negative means finished, above 6 means break apart,
// otherwise spawn the parts if missing or walk them.
void BigWalker(const BigWalkerArgs& a) {
  int& h = S(a.hit_slot);
  int& d = S(a.direction_slot);
  // h of -1 is left by the break-up below, so a broken walker stays inert.
  if (h < 0) return;
  // Seven hits break the walker into four crawlers placed at dx/dy from the first part; for
  // example, crawler 2 lands at (x + 20, y + 3).
  if (h > 6) {
    h = -1;
    const int first = FindSprite(a.key);
    const int x = SpriteField(SpriteX, first);
    const int y = SpriteField(SpriteY, first);
    const int keys[4] = {a.k1, a.k2, a.k3, a.k4};
    const Slot slots[4] = {a.s1, a.s2, a.s3, a.s4};
    const int dx[4] = {0, 20, 5, 33};
    const int dy[4] = {0, 3, 17, 25};
    const int dirs[4] = {1, 0, 1, 0};
    const int phases[4] = {75, 71, 0, 8};
    for (int i = 0; i < 4; ++i) {
      // The crawlers start on image 158, the frame MinikFragment animates from while moving left.
      CreateFront(158, keys[i], 32, 32, x + dx[i], y + dy[i]);
      // Each crawler's direction goes in the slot just before its phase slot, matching the d/p
      // pairs MinikQuartet reads (d at c, p at c + 1). The phases start staggered.
      S(slots[i] + -1) = dirs[i];
      S(slots[i]) = phases[i];
    }
    SpawnExplosion(x, y + 10, a.b1);
    SpawnExplosion(x + 12, y, a.b2);
    SpawnExplosion(x + 25, y + 30, a.b3);
    SpawnExplosion(x + 5, y + 40, a.b4);
    SpawnExplosion(x + 28, y + 60, a.b5);
    // The parts are removed by consecutive keys, so a.key..a.key+3 must be the four parts.
    for (int i = 0; i < 4; ++i) KillSprite(a.key + i);
    return;
  }
  // With no first part present, the 2x2 block is built from column and row. For example, column 10
  // and row 20 give x 224 and y 308, with parts 16 apart across and 32 apart down, on the same
  // frames as WalkerFrames facing left.
  if (FindSprite(a.key) < 0) {
    const int x = 8 * a.column + 144;
    const int y = 16 * a.row - 12;
    CreateFront(56, a.key, 32, 32, x, y);
    CreateFront(60, a.key + 1, 32, 32, x + 16, y);
    CreateFront(64, a.key + 2, 32, 32, x, y + 32);
    CreateFront(68, a.key + 3, 32, 32, x + 16, y + 32);
    return;
  }
  // With d 0 the walker steps right one pixel per frame until the first part passes 8 *
  // right_column + 148, then turns; d 1 mirrors this at the left column.
  if (d == 0) {
    WalkerStepX(a.key, 1, 1);
    WalkerFrames(a.key, true);
    if (SpriteField(SpriteX, FindSprite(a.key)) > 8 * a.right_column + 148) d = 1;
  } else {
    WalkerStepX(a.key, -1, 1);
    WalkerFrames(a.key, false);
    if (SpriteField(SpriteX, FindSprite(a.key)) < 8 * a.left_column + 148) d = 0;
  }
  WalkerContact(a.key);
}

// Scripted moves: 1 is right and 4 is left, one step each; 2/3 are down/up 3 pixels facing left
// and 5/6 are down/up facing right. Any other code only animates facing left, and contact damage
// applies after every code.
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

// This is the horizontal-only variant at a count of 2 per step. Other codes neither move nor
// animate the walker, but it still hurts on contact.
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

// One crawler: a nonzero d moves it right by speed and a zero d moves it left, each turning at its
// column bound. Four hits (h > 3) leave two small creatures, k1 at its spot and k2 offset by (4,
// 3), then set h to -1.
void MinikFragment(int key, Slot direction_slot, Slot phase_slot, Slot hit_slot, int left_column, int right_column,
                   int base_y, int speed, int burst_key, int k1, int k2) {
  const int i = FindSprite(key);
  if (i < 0) return;
  int& d = S(direction_slot);
  int& p = S(phase_slot);
  int& h = S(hit_slot);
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
  // MinikQuartet passes base_y - 20, so the bob is centred on the level's base_y + 18, minus byte
  // p of table 203.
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

// The four crawlers share their walk bounds and move at speeds 2, 3, 3 and 4. Crawler n leaves the
// splinters s(2n-1) and s(2n), which MinikPair later runs.
void MinikQuartet(const MinikQuartetArgs& a) {
  MinikFragment(a.key1, a.d1, a.p1, a.h1, a.left_column, a.right_column, a.base_y - 20, 2, a.b1, a.s1, a.s2);
  MinikFragment(a.key2, a.d2, a.p2, a.h2, a.left_column, a.right_column, a.base_y - 20, 3, a.b2, a.s3, a.s4);
  MinikFragment(a.key3, a.d3, a.p3, a.h3, a.left_column, a.right_column, a.base_y - 20, 3, a.b3, a.s5, a.s6);
  MinikFragment(a.key4, a.d4, a.p4, a.h4, a.left_column, a.right_column, a.base_y - 20, 4, a.b4, a.s7, a.s8);
}

void MinikPair(const MinikPairArgs& a) {
  // The first splinter moves left while d1 is 0. At the left bound Splinter flips d1 to 1, and
  // from then on it moves right.
  Splinter(a.key1, S(a.d1) == 0 ? 0 : 1, S(a.d1), S(a.p1), S(a.h1), a.left_column, a.right_column, a.base_y, a.b1);
  // The second splinter reads its direction the other way round.
  Splinter(a.key2, S(a.d2) == 1 ? 0 : 1, S(a.d2), S(a.p2), S(a.h2), a.left_column, a.right_column, a.base_y, a.b2);
}

// Slots from first_slot are laid out as 12 for the crawlers (d, p, h each), then 6 per splinter
// pair at c + 12 + 6i, for 36 in all. Burst keys are 206..209 for the crawlers and 210..217 for
// the splinters.
void WalkerCrawlersAndSplinters(int crawler, int splinter, Slot first_slot, int left_column, int right_column,
                                int base_y) {
  const Slot c = first_slot;
  MinikQuartet({.key1 = crawler,
                .key2 = crawler + 1,
                .key3 = crawler + 2,
                .key4 = crawler + 3,
                .d1 = c,
                .p1 = c + 1,
                .h1 = c + 2,
                .d2 = c + 3,
                .p2 = c + 4,
                .h2 = c + 5,
                .d3 = c + 6,
                .p3 = c + 7,
                .h3 = c + 8,
                .d4 = c + 9,
                .p4 = c + 10,
                .h4 = c + 11,
                .left_column = left_column,
                .right_column = right_column,
                .base_y = base_y,
                .b1 = 206,
                .b2 = 207,
                .b3 = 208,
                .b4 = 209,
                .s1 = splinter,
                .s2 = splinter + 1,
                .s3 = splinter + 2,
                .s4 = splinter + 3,
                .s5 = splinter + 4,
                .s6 = splinter + 5,
                .s7 = splinter + 6,
                .s8 = splinter + 7});
  // Pair i runs the splinter keys splinter + 2i and + 2i + 1 that crawler i + 1 created. Their
  // base_y - 18 puts the bob at base_y + 32 minus the table byte.
  for (int i = 0; i < 4; ++i) {
    const Slot s = c + 12 + 6 * i;
    MinikPair({.key1 = splinter + 2 * i,
               .d1 = s,
               .p1 = s + 1,
               .h1 = s + 2,
               .key2 = splinter + 2 * i + 1,
               .d2 = s + 3,
               .p2 = s + 4,
               .h2 = s + 5,
               .left_column = left_column,
               .right_column = right_column,
               .base_y = base_y - 18,
               .b1 = 210 + 2 * i,
               .b2 = 211 + 2 * i});
  }
}

// h, in the slot after direction, drives the creature's life: 999 means finished, and 0 with no
// sprite spawns it with x rounded up to even (37 becomes 38). Hits 5..19 explode it.
void MiniBobber(const MiniBobberArgs& a) {
  int& d = S(a.direction_slot);
  int& h = S(a.direction_slot + 1);
  int& p = S(a.phase_slot);
  if (h >= 999) return;
  int i = FindSprite(a.key);
  if (i < 0) {
    if (h == 0) CreateFront(167, a.key, 16, 16, a.x % 2 != 0 ? a.x + 1 : a.x, a.y);
    return;
  }
  HurtOnContact(a.key, 100);
  if (h >= 5 && h <= 19) {
    ExplodeSprite(a.key, a.burst_key, 0, 0, 0);
    h = 999;
    return;
  }
  // The turn is checked before moving, so the creature can pass right_x or left_x by up to speed
  // for one frame.
  if (d == 0 && SpriteX[i] >= a.right_x) d = 1;
  else if (d == 1 && SpriteX[i] <= a.left_x) d = 0;
  MoveSpriteX(i, d == 0 ? a.speed : -a.speed);
  p += 1;
  // p runs 1..40 and table 205 is read at p - 1 (0..39). Once spawned, y follows 702 minus that
  // byte rather than a.y.
  if (p > 40) p = 1;
  SpriteY[i] = 702 - Level2TableByte(205, p - 1);
  AnimateSpriteSymmetric(a.key, 1, 4, 167, 1, 0, 0);
}

// Lifecycle matches MiniBobber (slot + 1 holds the hits, exploding at 5..100) but uses image 96 at
// column/row pixels, with s stepping along a four-leg loop.
void SkullHopper(int key, int burst_key, int column, int row, Slot slot, int step) {
  int& s = S(slot);
  int& hits = S(slot + 1);
  int i = FindSprite(key);
  if (i < 0) {
    if (hits == 0) CreateSprite(SlotImage(96), nullptr, key, 16, 16, 8 * column + 148, 16 * row - 20, 1);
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
  // Legs run up-right, down-right, down-left and up-left, 2 * |step| vertically per frame. A
  // negative step reverses the horizontal sense; for example, step -1 makes leg 1 go up-left.
  const Leg legs[4] = {{1, 16, -1, 1}, {19, 34, 1, 1}, {37, 52, 1, -1}, {55, 70, -1, -1}};
  for (const Leg& leg : legs) {
    if (s >= leg.first && s <= leg.last) {
      const int dir = step >= 0 ? 1 : -1;
      SpriteY[i] += leg.vertical * 2 * (step >= 0 ? step : -step);
      StepSpriteIndexX(i, leg.horizontal * dir, 2);
      AnimateSprite(key, 2, 2, 96, 1, 0, 0);
    }
    // Adding Random(2) at the end of a leg can shorten the two-frame rest that follows it.
    if (s == leg.last) s += Random(2);
  }
  // Once s passes 72 it restarts at 0, beginning the loop again on the next frame.
  if (s > 72) s = 0;
}

// Once spawned, the skull bounces in a box: hd flips at right_x/left_x and vd flips at
// bottom_y/top_y, and the signed step is passed as the x/y offsets of AnimateSpriteSymmetric.
void SkullBouncer(const SkullBouncerArgs& a) {
  int& hd = S(a.h_slot);
  int& vd = S(a.v_slot);
  int& hits = S(a.h_slot + 1);
  int i = FindSprite(a.key);
  if (i < 0) {
    if (hits == 0) CreateSprite(SlotImage(96), nullptr, a.key, 16, 16, a.x, a.y, 1);
    return;
  }
  HurtOnContact(a.key, 100);
  if (hits >= 5 && hits <= 19) {
    ExplodeSprite(a.key, a.burst_key, 0, 0, 0);
    hits = 999;
    return;
  }
  // These are separate ifs rather than else-if, so a flip made at one bound can be undone in the
  // same frame when the bounds overlap.
  if (hd == 0 && SpriteX[i] >= a.right_x) hd = 1;
  if (hd == 1 && SpriteX[i] <= a.left_x) hd = 0;
  if (vd == 0 && SpriteY[i] >= a.bottom_y) vd = 1;
  if (vd == 1 && SpriteY[i] <= a.top_y) vd = 0;
  AnimateSpriteSymmetric(a.key, 1, 1, 96, 1, hd == 0 ? a.step : -a.step, vd == 0 ? a.step : -a.step);
}
