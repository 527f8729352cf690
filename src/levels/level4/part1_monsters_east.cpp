// The zone monsters of the east half of the part-1 forest: the spore
// mushroom, the spiky bobbers, the lava pit's bubbles and blocks, and the
// beetles in front of the arena.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

// Indexes into ImageSlots for Level4CreatePair, AnimateSprite and CreateSprite. kLavaImage + 1..+4
// are the bubble's later frames.
constexpr int kMushroomOpen = 37, kMushroom = 38, kSporeImage = 39, kLavaImage = 52, kBeetleLeft = 57, kSpikyImage = 72,
              kBeetleRight = 74, kBeetleRightStand = 79, kBeetleLeftStand = 80, kBeetleTurn = 81;
// The dissolve effect shows CommonTable entries kSmallExplosionFirst + 0..7.
constexpr int kSmallExplosionFirst = 131;  // CommonTable
constexpr int kSpores[4] = {44, 45, 46, 47};

void ShowCommon(int key, int entry) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = CommonTable[entry];
  SpriteImage2[e] = nullptr;
}

// ---- spore mushroom ----

int SporeLift(int y) {  // upper lane
  if (y <= 225) return 0;
  if (y <= 227) return 1;
  if (y <= 230) return 2;
  if (y <= 242) return 3;
  if (y == 243) return 2;
  return 1;
}

// Mirror of SporeLift, going downward from 244. For example, Y 250 sinks 3 px, and the spore stops
// at 257 or below.
int SporeSink(int y) {  // lower lane
  if (y >= 257) return 0;
  if (y <= 244) return 1;
  if (y == 245) return 2;
  if (y <= 253) return 3;
  if (y <= 255) return 2;
  return 1;
}

void DriftSpores() {
  for (int key : kSpores) {
    const int e = FindSprite(key);
    // Spores start at X 2590, so drifting begins only after they have moved left of 2588. Keys 44
    // and 46 take the upper lane, and 45 and 47 the lower one.
    if (e < 0 || SpriteX[e] >= 2588) continue;
    if (key == 44 || key == 46) SpriteY[e] -= SporeLift(SpriteY[e]);
    else SpriteY[e] += SporeSink(SpriteY[e]);
  }
}

bool SporeHurts(int key) {
  const int e = FindSprite(key);
  if (e < 0 || SpriteMissesHero(key) != 0) return false;
  if (V(kSporeFormationVar) == 0) return true;
  if (V(kSporeFormationVar) != 1) return false;
  // In formation 1, a touching spore hurts only in two cases: at Y 229 or below while
  // MovementState is not 5, or at Y 230 and above. Any other formation value makes contact
  // harmless.
  return (SpriteY[e] <= 226 && MovementState != 5) || SpriteY[e] > 229;
}

// Picks and creates the next spore by the release clock; returns whether one came.
void ReleaseSpore() {
  const bool long_clock = V(kSporeFormationVar) != 0;
  const int wrap = long_clock ? 328 : 208;
  int& clock = S(kSporeClock);
  // When the clock passes its wrap, it jumps to -200, which gives a pause of 200 frames or more
  // before new releases.
  if (clock > wrap) {
    clock = -200;
    return;
  }
  struct Rule {
    int key, above;
  };
  const Rule rules[4] = {
      {47, long_clock ? 327 : 207}, {46, long_clock ? 267 : 187}, {45, long_clock ? 207 : 167}, {44, 147}};
  // The rules are tried in order and at most one spore is created per call. For example, with the
  // short clock at 170, spores 47 and 46 are not yet due, so spore 45 is created if it is missing.
  for (const Rule& r : rules) {
    if (clock > r.above && !Exists(r.key) && S(kMushroomHits) <= 5) {
      CreateSprite(ImageSlots[kSporeImage], nullptr, r.key, 16, 16, 2590, 244, 0);
      S(kMushroomMouth) = -20;
      S(kSporesFlying) = 1;
      return;
    }
  }
}

// ---- bobbers, bubbles, blocks, beetles ----

struct Bobber {
  // The clock runs 0..wrap. The bobber rises 2 px per frame over up_lo..up_hi and falls 2 px per
  // frame over down_lo..down_hi. Each table row has equal up and down spans (for example 41–74 and
  // 76–109), so every cycle ends at the starting height.
  int key, x, y, lo, hi;
  Slot clock;
  int up_lo, up_hi, down_lo, down_hi, wrap;
};
constexpr Bobber kBobbers[3] = {{137, 3232, 236, 3068, 3266, kBobberClockFirst, 41, 74, 76, 109, 110},
                                {138, 3292, 236, 3128, 3326, kBobberClockFirst + 1, 21, 49, 71, 99, 100},
                                {139, 3352, 236, 3188, 3386, kBobberClockFirst + 2, 1, 39, 41, 79, 82}};

struct Bubble {
  int key, x, y;
  Slot clock, repeat;
  // after is the negative clock value a bubble returns to once it is done, which sets the length
  // of the pause.
  int after;
};
constexpr Bubble kBubbles[4] = {{81, 3880, 859, kBubbleClockFirst, kBubbleRepeatFirst, -30},
                                {82, 3937, 859, kBubbleClockFirst + 1, kBubbleRepeatFirst + 1, -25},
                                {83, 4007, 859, kBubbleClockFirst + 2, kBubbleRepeatFirst + 2, -28},
                                {84, 4066, 859, kBubbleClockFirst + 3, kBubbleRepeatFirst + 3, -20}};

struct LavaCell {
  int column, block;
};
struct LavaStep {
  int value, count;
  LavaCell cells[6];
};
constexpr LavaStep kLavaSteps[10] = {{2, 6, {{454, 70}, {455, 76}, {456, 77}, {457, 78}, {458, 75}, {459, 73}}},
                                     {4, 2, {{466, 71}, {467, 72}}},
                                     {6, 2, {{473, 71}, {474, 72}}},
                                     {8, 2, {{489, 71}, {490, 72}}},
                                     {10, 3, {{481, 70}, {482, 76}, {483, 72}}},
                                     {12, 6, {{454, 71}, {455, 77}, {456, 78}, {457, 75}, {458, 76}, {459, 72}}},
                                     {14, 2, {{466, 70}, {467, 73}}},
                                     {16, 2, {{473, 70}, {474, 73}}},
                                     {18, 2, {{489, 70}, {490, 73}}},
                                     {20, 3, {{481, 71}, {482, 77}, {483, 73}}}};

struct Beetle {
  int key;
  Slot state, hits;
  int start, x, y, cell, right_limit, left_limit;
};
constexpr Beetle kBeetles[3] = {{95, kBeetleStateFirst, kBeetleHitsFirst, 4496, 4540, 253, 550, 4595, 4501},
                                {96, kBeetleStateFirst + 1, kBeetleHitsFirst + 1, 4738, 4780, 253, 580, 4851, 4781},
                                {97, kBeetleStateFirst + 2, kBeetleHitsFirst + 2, 4846, 4890, 253, 593, 4919, 4891}};

void BeetleStep(const Beetle& b) {
  const int e = FindSprite(b.key);
  if (e < 0) return;
  int& st = S(b.state);
  const int bx = SpriteX[e];
  const int X = EdgeXAbsPos;
  if (EdgeYAbsPos > 143 && Between(X, bx - 78, bx - 51)) ChangeEnergy(-100);
  if (st == 100 || st == -100) {
    Level4ShowPair(b.key, kBeetleTurn);
    st = st > 0 ? 101 : -101;
  } else if (st == 101) {
    Level4ShowPair(b.key, kBeetleRight);
    st = 1;
  } else if (st == -101) {
    Level4ShowPair(b.key, kBeetleLeft);
    st = -1;
  } else if (st >= 1 && st <= 99) {
    st = st + 1 > 4 ? 1 : st + 1;
  } else if (st >= -99 && st <= -1) {
    st = st - 1 < -4 ? -1 : st - 1;
  }
  // A right-facing beetle turns when the edge is more than 98 px to its left. A left-facing beetle
  // turns when the edge comes within 28 px.
  if (st >= 1 && st <= 99 && bx - 98 > X) st = -100;
  else if (st >= -99 && st <= -1 && bx - 28 < X) st = 100;
  if (st == 101 || st == -101) {
    SpriteY[e] = 253;
  } else if (st >= 1 && bx <= b.right_limit) {
    SpriteY[e] = 253;
    SpriteX[e] += 2;
    Level4ShowPair(b.key, kBeetleRight);
  } else if (st <= -1 && bx >= b.left_limit) {
    SpriteY[e] = 253;
    SpriteX[e] -= 2;
    Level4ShowPair(b.key, kBeetleLeft);
  } else {
    SpriteY[e] = 255;
    AnimateSprite(b.key, 2, 1, st >= 1 ? kBeetleRightStand : kBeetleLeftStand, 1, 0, 0);
  }
}

}  // namespace

int SporeSpitter() {
  constexpr int kKey = 42;
  if (!Exists(kKey) && S(kMushroomHits) < 5) Level4CreatePair(kMushroom, kKey, 32, 32, 2598, 236, 1);
  if (V(kSporeFormationVar) == 1) DriftSpores();
  // Touching the mushroom itself costs 4000 energy per frame.
  if (SpriteMissesHero(kKey) == 0) ChangeEnergy(-4000);
  if (V(kSporeFormationVar) == 0) {
    bool any = false;
    for (int key : kSpores) any = any || SpriteMissesHero(key) == 0;
    if (any) ChangeEnergy(-150);
  } else {
    for (int key : kSpores)
      if (SporeHurts(key)) ChangeEnergy(-150);
  }
  S(kSporeClock) += 1;
  if (S(kMushroomHitPause) < 16) S(kMushroomHitPause) += 1;
  // The mouth counter climbs from -20 to 0. At -19 and -18 it shows the open image, and from -2 on
  // it shows the closed one.
  if (S(kMushroomMouth) < 0) {
    S(kMushroomMouth) += 1;
    if (S(kMushroomMouth) <= -18) Level4ShowPair(kKey, kMushroomOpen);
    else if (S(kMushroomMouth) >= -2) Level4ShowPair(kKey, kMushroom);
  }
  int& dissolve = S(kSporeDissolve);
  // Once triggered, all spores show explosion frames 0..7 over eight frames and are removed on the
  // ninth.
  if (Exists(44) && (EdgeYAbsPos > 192 || dissolve > 0)) {
    if (dissolve == 8) {
      for (int key : kSpores) KillSprite(key);
      dissolve = 0;
    } else {
      for (int key : kSpores) ShowCommon(key, kSmallExplosionFirst + dissolve);
      dissolve += 1;
    }
  } else {
    bool any_missing = false, all_missing = true;
    for (int key : kSpores) {
      any_missing = any_missing || !Exists(key);
      all_missing = all_missing && !Exists(key);
    }
    // As soon as any spore is missing, the flags are cleared and one new release is attempted. It
    // is skipped only when the mushroom is finished.
    if (any_missing) {
      dissolve = 0;
      S(kSporesFlying) = 0;
      if (S(kMushroomHits) > 5 && all_missing) {
        S(kMushroomDone) = 1;
        // Returns 1 only on the frame the mushroom is finished: more than 5 hits and no spore
        // left. Every other frame returns 0.
        return 1;
      }
      ReleaseSpore();
    }
  }
  bool any = false;
  for (int key : kSpores) any = any || Exists(key);
  if (any && dissolve == 0) {
    S(kSporesFlying) = 1;
    for (int key : kSpores) {
      AnimateSprite(key, 2, 4, kSporeImage, 1, -5, 0);
      const int e = FindSprite(key);
      // Flying spores move 5 px left per frame and are removed once they are off screen to the
      // left of the edge.
      if (e >= 0 && SpriteOffScreen(key) == 1 && SpriteX[e] < EdgeXAbsPos) KillSprite(key);
    }
  }
  return 0;
}

void SporeSpitterLeave() {
  // Nothing is cleared while spores are in flight.
  if (S(kSporesFlying) != 0) return;
  if (!Between(EdgeXAbsPos, 2300, 2349) && !Between(EdgeXAbsPos, 2751, 2800)) return;
  KillSprite(42);
  for (int key : kSpores) KillSprite(key);
  S(kSporeClock) = 0;
}

void SpikyBobbers() {
  bool touched = false;
  for (const Bobber& b : kBobbers) touched = touched || SpriteMissesHero(b.key) == 0;
  if (touched) ChangeEnergy(-350);
  for (const Bobber& b : kBobbers) {
    // At most one missing bobber is created per frame, and its clock restarts at 0.
    if (!Exists(b.key) && Between(EdgeXAbsPos, b.lo, b.hi)) {
      Level4CreatePair(kSpikyImage, b.key, 32, 32, b.x, b.y, 0);
      S(b.clock) = 0;
      break;
    }
  }
  for (const Bobber& b : kBobbers) {
    const int e = FindSprite(b.key);
    if (e < 0) continue;
    int& c = S(b.clock);
    c += 1;
    if (Between(c, b.up_lo, b.up_hi)) SpriteY[e] -= 2;
    if (Between(c, b.down_lo, b.down_hi)) SpriteY[e] += 2;
    if (c > b.wrap) c = 0;
  }
}

void SpikyBobbersLeave() {
  if (Between(EdgeXAbsPos, 2996, 2999) || Between(EdgeXAbsPos, 3401, 3404))
    for (const Bobber& b : kBobbers) KillSprite(b.key);
}

void LavaPit() {
  bool touched = false;
  for (const Bubble& b : kBubbles) touched = touched || SpriteMissesHero(b.key) == 0;
  if (touched) ChangeEnergy(-250);
  for (const Bubble& b : kBubbles) {
    int& c = S(b.clock);
    int& r = S(b.repeat);
    // Reaching after counts a repeat. Repeats 1–3 jump straight to a new bubble. The fourth resets
    // the count, so the clock climbs from after to 20, a pause of 50 frames when after is -30.
    // Bubbles therefore come in groups of four.
    if (c == b.after) {
      r += 1;
      if (r < 4) c = 19;
      else r = 0;
    }
    c += 1;
    if (c == 20 && !Exists(b.key)) {
      CreateSprite(ImageSlots[kLavaImage], nullptr, b.key, 16, 16, b.x, b.y, 0);
    } else if (Between(c, 21, 49)) {
      AnimateSprite(b.key, 1, 1, kLavaImage, 1, 0, -2);
    } else if (c == 50 || c == 53 || c == 56 || c == 59) {
      const int e = FindSprite(b.key);
      if (e >= 0) {
        // Clock values 50, 53, 56 and 59 select kLavaImage + 1..+4 through (c - 50) / 3.
        SpriteImage[e] = ImageSlots[kLavaImage + 1 + (c - 50) / 3];
        SpriteImage2[e] = nullptr;
      }
    } else if (Between(c, 60, 88)) {
      AnimateSprite(b.key, 1, 1, kLavaImage + 4, 1, 0, 2);
    } else if (c == 89) {
      KillSprite(b.key);
    } else if (c > 91) {
      c = b.after;
    }
  }
  int& t = S(kLavaStepClock);
  t += 1;
  // The step clock cycles 0..20. At each even value the matching table entry swaps its columns'
  // blocks, so the same cells alternate between two sets of blocks each cycle.
  if (t > 20) t = 0;
  for (const LavaStep& step : kLavaSteps)
    if (step.value == t)
      for (int i = 0; i < step.count; ++i) ReplaceBlock(step.cells[i].column, 56, 0, step.cells[i].block);
}

void Beetles() {
  if (S(kBeetleHitPause) > 0) S(kBeetleHitPause) -= 1;
  for (const Beetle& b : kBeetles) {
    if (S(b.hits) >= 3) continue;
    if (S(b.state) == 0) {
      // A beetle appears only once EdgeXAbsPos passes its start. Two blocks at its cell are
      // replaced before it is created.
      if (EdgeXAbsPos <= b.start) continue;
      ReplaceBlock(b.cell, 17, 1, 144);
      ReplaceBlock(b.cell + 1, 17, 1, 144);
      Level4CreatePair(kBeetleRight, b.key, 32, 32, b.x, b.y, 1);
      S(b.state) = 1;
      continue;
    }
    BeetleStep(b);
  }
}

void BeetlesLeave() {
  for (const Beetle& b : kBeetles) {
    // Restores both block cells and resets the state to 0, so every beetle can appear again. Hit
    // counts are kept, so beetles with 3 or more hits stay gone.
    ReplaceBlock(b.cell, 17, 0, 180);
    ReplaceBlock(b.cell + 1, 17, 0, 181);
    S(b.state) = 0;
    KillSprite(b.key);
  }
}
