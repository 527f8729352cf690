// Level 1's falling things: drops that form, fall and splash for ever, the
// big stone that tumbles down a slope, the stone the father creature throws
// and the floor blocks that crumble under the hero.
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/level1/level1_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

constexpr int kStein2 = 12;
constexpr int kTr1 = 27, kTr2 = 28, kTrGr1 = 31, kTrGr2 = 32;
constexpr int kSteinA = 45;
constexpr int kZerbr1 = 185;
constexpr int kThrownKey = 129;
constexpr int kNoImage = 11;  // holds no image in this level

using bykey::MoveY;

// The shared spin of every stone: 12 counts, a new image every third.
void StoneSpin(int key) {
  // One counter is shared by every stone, so each stone updated in a frame advances it once more.
  // Counts 0..11 map to images kSteinA..kSteinA+3; for example, spin 7 shows kSteinA+2.
  int& spin = S(kStoneSpin);
  spin += 1;
  if (spin >= 12) spin = 0;
  Level1ShowPair(key, kSteinA + spin / 3);
}

// The six shatter frames (the sprite goes when they have run) and its sound.
void Shatter(int key) {
  AnimateSprite(key, 3, 6, kStein2, 0, 0, 0);
  Level1GuardedEffect(54, 0, key);
}

struct DropForm {
  int start_y;
  int fall_end;     // the first count that does not fall
  int splash_last;  // the last count of the splash
  int removal;      // the count that removes the drop
};

// S(slot) drives the cycle. At 0 with no sprite, the drop is created at start_y and the slot set
// to 1. Each later frame raises the count: before fall_end the drop moves 2 lines down, through
// splash_last it shows the splash with its sound, and at removal it is killed. Once the count
// passes period the slot resets to 0, so the next frame makes a new drop. A negative slot halts
// the cycle.
void DropStep(Slot slot, int period, int x, int key, const DropForm& form) {
  if (!InScriptSlots(slot)) return;
  Level1ContactDamage(key, 80);
  int& s = S(slot);
  const bool present = FindSprite(key) >= 0;
  if (s == 0 && !present) {
    CreateSprite(ImageSlots[kTr1], nullptr, key, 16, 16, x, form.start_y, 0);
    s = 1;
    return;
  }
  if (s <= 0) return;
  const int n = ++s;
  // Each branch checks `present`, so a drop that is already gone just counts on up to the period.
  if (n < form.fall_end && present) {
    MoveY(key, 2);
  } else if (n >= form.fall_end && n <= form.splash_last && present) {
    Level1ShowFirst(key, kTr2);
    Level1GuardedEffect(52, 0, key);
  } else if (n == form.removal && present) {
    KillSprite(key);
  } else if (n > period) {
    s = 0;
  }
}

// The same cycle as DropStep, with the splash on counts fall_end..fall_end+2 and removal from
// fall_end+5; counts fall_end+3 and +4 change nothing. The reset past period is tested on every
// frame, not only after the other steps.
void BigDropStep(Slot slot, int period, int x, int key, int fall_end, int start_y) {
  if (!InScriptSlots(slot)) return;
  Level1ContactDamage(key, 80);
  int& s = S(slot);
  const bool present = FindSprite(key) >= 0;
  if (s == 0 && !present) {
    CreateSprite(ImageSlots[kTrGr1], nullptr, key, 16, 16, x, start_y, 0);
    s = 1;
    return;
  }
  if (s <= 0) return;
  const int n = ++s;
  if (present) {
    if (n < fall_end) {
      MoveY(key, 2);
    } else if (n < fall_end + 3) {
      Level1ShowFirst(key, kTrGr2);
      Level1GuardedEffect(52, 0, key);
    } else if (n >= fall_end + 5) {
      KillSprite(key);
    }
  }
  if (n > period) s = 0;
}

// The thrown stone's flight: dy by count.
int ThrownDy(int n) {
  // Rises 3 up to count 27, slows to -1 and then 0 around the top, and falls 3 from count 40.
  // ThrownStone pairs this with a fixed dx of -2.
  if (n <= 27) return -3;
  if (n <= 31) return -1;
  if (n <= 35) return 0;
  if (n <= 39) return 1;
  return 3;
}

struct Step {
  int dx, dy;
};

// Gives (dx, dy) for counts 1..77: a rise, level flight at counts 25..26, a fall, then a slower x
// drift from count 66.
Step BouncingFlight(int n) {
  if (n <= 23) return {-2, -3};
  if (n == 24) return {-2, -2};
  if (n <= 26) return {-2, 0};
  if (n == 27) return {-2, 2};
  if (n <= 65) return {-2, 3};
  if (n <= 76) return {-1, 3};
  return {-1, 1};
}

}  // namespace

void FallingDrop(Slot slot, int period, int x, int key) {
  // These drops run only while the view is above 245; FallingDropLower uses 645. The count starts
  // at 2, so with fall_end 43 the drop moves 41 times (82 lines), splashes on counts 43..46 and is
  // removed at 47.
  if (EdgeYAbsPos >= 245) return;
  DropStep(slot, period, x, key, {250, 43, 46, 47});
}

void FallingDropLower(Slot slot, int period, int x, int key) {
  if (EdgeYAbsPos >= 645) return;
  DropStep(slot, period, x, key, {560, 52, 53, 54});
}

void FallingDropAt(Slot slot, int period, int x, int y, int fall_end, int key) {
  // Splashes on fall_end and fall_end+1, and is removed at fall_end+2.
  DropStep(slot, period, x, key, {y, fall_end, fall_end + 1, fall_end + 2});
}

void BigFallingDrop(Slot slot, int period, int x, int key, int fall_end) {
  // Big drops run only while the view is below these heights, the opposite of the small drops.
  if (EdgeYAbsPos <= 500) return;
  BigDropStep(slot, period, x, key, fall_end, 698);
}

void BigFallingDropAt(Slot slot, int period, int x, int key, int fall_end, int y) {
  if (EdgeYAbsPos <= 200) return;
  BigDropStep(slot, period, x, key, fall_end, y);
}

void TumblingStones(int key, Slot slot, Slot bounce_slot, int parity) {
  // Needs the stone sprite to exist already. S(slot) counts frames and S(bounce_slot) counts
  // bounces; a bounce count of 8 shatters the stone.
  if (FindSprite(key) < 0 || !InScriptSlots(slot) || !InScriptSlots(bounce_slot)) return;
  const int n = ++S(slot);
  const int bounces = S(bounce_slot);
  if (bounces == 8) {
    Shatter(key);
    return;
  }
  Level1ContactDamage(key, 75);
  StoneSpin(key);
  // Below count 53 the stone falls straight, 3 lines a frame; from 53 StoneBounce moves it.
  if (n < 53) {
    MoveY(key, 3);
    return;
  }
  // The direction alternates with the bounce count, offset by parity. For parity 1, bounces 6 and
  // 7 get +2 and -2, the reverse of what the alternation gives.
  int dx = (bounces + parity) % 2 == 0 ? 2 : -2;
  if (parity == 1 && bounces == 7) dx = -2;
  if (parity == 1 && bounces == 6) dx = 2;
  StoneBounce(key, slot, FindSprite(key), bounce_slot, dx);
}

void StoneBounce(int key, Slot slot, int index, Slot bounce_slot, int dx) {
  if (!SpriteEntryValid(index) || !InScriptSlots(slot) || !InScriptSlots(bounce_slot)) return;
  int& n = S(slot);
  int& bounces = S(bounce_slot);
  // The bounce's end starts the next one in the same frame.
  if (n == (bounces == 0 ? 70 : 69)) {
    bounces += 1;
    n = 53;
    Level1GuardedEffect(55, 1, key);
  }
  const bool first = bounces == 0;
  int dy = 0;
  // Example: the first bounce (count 53 onward) rises 4, 4, 3, 3, 1, 1, falls 3, 3 at counts
  // 59..60, then 4 until 68 and 3 at 69. Later bounces fall 4 until 67 and 2 at 68.
  if (n <= 54) dy = -4;
  else if (n <= 56) dy = -3;
  else if (n <= 58) dy = -1;
  else if (n <= 60) dy = 3;
  else if (first) dy = n < 69 ? 4 : 3;
  else dy = n <= 67 ? 4 : 2;
  SpriteX[index] += dx;
  SpriteY[index] += dy;
  // On the seventh bounce, counts 66 and 67 are skipped, so that bounce ends two frames sooner.
  if (bounces == 7 && n == 65) n = 67;
}

void ThrownStone() {
  // The image frame is advanced whenever the sprite exists, even before a throw starts.
  if (FindSprite(kThrownKey) >= 0) AnimateSprite(kThrownKey, 4, 1, kSteinA, 1, 0, 0);
  int& s = S(kFatherStoneThrown);
  // A positive S(kFatherStoneThrown) is a throw in flight; if the stone sprite is gone, the throw
  // ends.
  if (s <= 0) return;
  if (FindSprite(kThrownKey) < 0) {
    s = 0;
    return;
  }
  Level1ContactDamage(kThrownKey, 100);
  const int n = ++s;
  if (n == 32) Level1GuardedEffect(55, 1, kThrownKey);
  // Count 32 plays the bounce sound; from count 74 the stone shatters instead of moving.
  if (n >= 74) {
    Shatter(kThrownKey);
    return;
  }
  AnimateSprite(kThrownKey, 1, 1, kSteinA, 1, -2, ThrownDy(n));
  StoneSpin(kThrownKey);
}

void ThrownStoneBouncing() {
  int& s = S(kCreatureStone);
  int& rearm = S(kStoneRearm);
  if (s <= 0) return;
  if (FindSprite(kThrownKey) < 0) {
    // With no stone, the rearm count set to 350 at the shatter runs down. At 1 both counters go to
    // 0, and this routine stays idle until S(kCreatureStone) is positive again.
    rearm -= 1;
    if (rearm <= 1) s = rearm = 0;
    return;
  }
  const int n = ++s;
  if (n == 25) Level1GuardedEffect(55, 1, kThrownKey);
  if (n >= 430) {
    Shatter(kThrownKey);
    rearm = 350;
    return;
  }
  if (n <= 77) {
    const Step step = BouncingFlight(n);
    AnimateSprite(kThrownKey, 1, 1, kSteinA, 1, step.dx, step.dy);
  } else {
    // After count 77 the stone hops in 32-count arcs that alternate right 2 and left 1. Example:
    // count 120 gives arc 1, dx -1, step 10.
    const int arc = (n - 78) / 32;
    StoneArcStep(arc % 2 == 0 ? 2 : -1, n - (78 + 32 * arc));
  }
  StoneSpin(kThrownKey);
  Level1ContactDamage(kThrownKey, 100);
}

void StoneArcStep(int dx, int step) {
  if (step == 16) Level1GuardedEffect(55, 1, kThrownKey);
  // ThrownStoneBouncing only passes steps 0..31; the sound plays at step 16, the top of the arc.
  if (step > 31) return;
  int dy = 5;
  if (step <= 10) dy = -3;
  else if (step <= 14) dy = -1;
  else if (step <= 18) dy = 0;
  else if (step <= 22) dy = 4;
  else if (step <= 30) dy = 6;
  AnimateSprite(kThrownKey, 1, 1, kNoImage, 1, dx, dy);
}

void BreakingBlocks(int key, int x, int y, int trigger_x, int trigger_y, Slot slot) {
  if (!InScriptSlots(slot)) return;
  int& s = S(slot);
  // A negative slot means the blocks are gone for good. At 0 they wait for the view to enter the
  // trigger box, and a positive value counts the crumble.
  if (s < 0) return;
  if (s == 0 && FindSprite(key) < 0)
    CreateSprite(ImageSlots[kZerbr1], ImageSlots[kZerbr1 + kImageSlotsPerTable], key, 32, 32, x, y, 0);
  if (s == 0 && EdgeXAbsPos >= trigger_x - 2 && EdgeXAbsPos <= trigger_x + 14 && EdgeYAbsPos >= trigger_y &&
      EdgeYAbsPos <= trigger_y + 4) {
    s = 1;
    Level1GuardedEffect(62, 0, key);
  }
  if (s < 1) return;
  s += 1;
  // The crumble images change at counts 2, 8 and 14, six frames apart, and the sprite goes at 20.
  if (s == 2) {
    Level1ShowPair(key, kZerbr1 + 1);
  } else if (s == 8) {
    Level1ShowPair(key, kZerbr1 + 2);
    MoveY(key, 2);
  } else if (s == 14) {
    Level1ShowPair(key, kZerbr1 + 3);
    MoveY(key, 3);
  } else if (s == 20) {
    KillSprite(key);
    s = -1;
  }
}
