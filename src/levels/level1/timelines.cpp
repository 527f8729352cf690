// Level 1's objects that run one sprite through a fixed timeline kept in a
// ScriptSlots counter: the worm, the flickering hazards, the dwarf's hop and
// the bee's wing beat and hover.
#include "engine/energy_score.h"
#include "engine/sprites.h"
#include "levels/level1/level1_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

constexpr int kWurm1 = 18, kWurm5 = 22, kWurm8 = 25, kWurm9 = 26;
constexpr int kZwerg2 = 34;
constexpr int kBl1 = 67, kBl2 = 68;
constexpr int kBi1A = 74, kBi1B = 77, kBj1A = 80, kBj1B = 83;
constexpr int kSin4 = 189;

constexpr int kBeeKeyA = 4049, kBeeKeyB = 4050;
constexpr int kBeeHoverRestY = 935;

// The image slot of the worm at phase e (0 .. 67).
int WormImage(int e) {
  // Worked values: e 0 to 27 climbs from slot 18 to 24, one slot per four phases, and e 48 to 67
  // steps back down from 22 to 18 (e 67 gives 22 - 4).
  if (e < 28) return kWurm1 + e / 4;
  if (e < 32) return kWurm5;
  if (e < 36) return kWurm8;
  if (e < 44) return kWurm9;
  if (e < 48) return kWurm5;
  return kWurm5 - (e - 48) / 4;
}

// A hazard sprite made when missing: BL-1, 16 x 22, fine x 2.
void EnsureHazard(int key, int x, int y) {
  // Returns at once when the key exists, so calling this on every lit frame makes each sprite only
  // once.
  if (FindSprite(key) >= 0) return;
  CreateSprite(ImageSlots[kBl1], nullptr, key, 16, 22, x, y, 0);
  SpriteField(SpriteFineX, FindSprite(key)) = 2;
}

// Lit phases of the sputtering form, e.g. with on 45: n 1 and 2, 11 to 13, 19 to 21, 26 to 28 and
// 38 to 44.
bool SputterOn(int n, int on) {
  return n < 3 || (n >= 11 && n <= 13) || (n >= 19 && n <= 21) || (n >= 26 && n <= 28) || (n > 37 && n < on);
}

// One frame of a hazard of one or two sprites (key2 0 = single).
void HazardStep(int key1, int key2, int x, int y1, int y2, int off, int on, Slot slot, bool sputter) {
  if (!InScriptSlots(slot)) return;
  // The slot counts phases; with on 40 and off 20 the hazard is lit for n 1 to 39 and dark for 40
  // to 59, and n 60 resets the slot to 0.
  const int n = S(slot) + 1;
  S(slot) = n;
  const bool lit = sputter ? SputterOn(n, on) : n < on;
  if (lit) {
    EnsureHazard(key1, x, y1);
    if (key2 != 0) {
      EnsureHazard(key2, x, y2);
      AnimateSprite(key1, 3, 4, kBl1, 1, 0, 0);
      AnimateSprite(key2, 3, 4, kBl2, 1, 0, 0);
    } else {
      AnimateSprite(key1, 3, 5, kBl1, 1, 0, 0);
    }
    // Energy is lost only on lit frames, and only when either sprite touches the hero.
    if (SpriteMissesHero(key1) == 0 || (key2 != 0 && SpriteMissesHero(key2) == 0)) ChangeEnergy(-30);
  } else if (n < on + off) {
    if (FindSprite(key1) >= 0) KillSprite(key1);
    if (key2 != 0 && FindSprite(key2) >= 0) KillSprite(key2);
  }
  if (n >= on + off) S(slot) = 0;
}

}  // namespace

void Worm(int x, int y, Slot slot, int delay, int key) {
  if (!InScriptSlots(slot)) return;
  int& s = S(slot);
  // Until the count passes delay, it advances only while the view is below 500 and the worm lies
  // more than 36 right of the view's left edge.
  if (s <= delay && !(EdgeYAbsPos > 500 && x - EdgeXAbsPos > 36)) return;
  s += 1;
  if (FindSprite(key) < 0) {
    if (s >= delay) {
      CreateSprite(ImageSlots[kWurm1], Level1SecondImage(kWurm1), key, 32, 32, x, y, 1);
      SpriteField(SpriteLayer, FindSprite(key)) = 0;
      Level1GuardedEffect(53, 0, key);
    }
    return;
  }
  if (s > delay) Level1ContactDamage(key, 100);
  const int e = s - delay;
  // e runs from 0 to 67 to match WormImage; after that the worm is removed and the count starts
  // again from -20.
  if (e >= 68) {
    s = -20;
    KillSprite(key);
    return;
  }
  if (e >= 0) Level1ShowPair(key, WormImage(e));
}

// Rises 4 per call while direction is 0 and the counter is below height + 3, then falls 4 per call
// until the counter is back at height; from counter = height it rises 8 and falls 8. At the end
// direction is set to -1.
void DwarfHop(int key, int height, Slot counter_slot, Slot direction_slot, int dx) {
  if (FindSprite(key) < 0 || !InScriptSlots(counter_slot) || !InScriptSlots(direction_slot)) return;
  int& counter = S(counter_slot);
  int& direction = S(direction_slot);
  if (direction == 0) {
    counter += 1;
    if (counter < height + 3) {
      AnimateSprite(key, 1, 1, kZwerg2, 1, dx, 0);
      SpriteField(SpriteY, FindSprite(key)) -= 4;
    } else {
      direction = 1;
    }
  } else {
    counter -= 1;
    if (counter > height) {
      AnimateSprite(key, 1, 1, kZwerg2, 1, dx, 0);
      SpriteField(SpriteY, FindSprite(key)) += 4;
    } else {
      direction = -1;
    }
  }
}

void FlickerHazard(int key1, int key2, int x, int y1, int y2, int off, int on, Slot slot) {
  HazardStep(key1, key2, x, y1, y2, off, on, slot, false);
}

void FlickerHazardSputter(int key1, int key2, int x, int y1, int y2, int off, int on, Slot slot) {
  HazardStep(key1, key2, x, y1, y2, off, on, slot, true);
}

void FlickerHazardSingle(int key, int x, int y, int off, int on, Slot slot) {
  HazardStep(key, 0, x, y, y, off, on, slot, false);
}

void FlickerHazardSingleSputter(int key, int x, int y, int off, int on, Slot slot) {
  HazardStep(key, 0, x, y, y, off, on, slot, true);
}

void BeeFlap(int key_a, int key_b, Slot slot) {
  if (FindSprite(key_a) < 0 || FindSprite(key_b) < 0 || !InScriptSlots(slot)) return;
  int& s = S(slot);
  s += 1;
  if (s >= 12) s = 0;
  // The slot cycles from 0 to 11 and the images change only at 0, 4 and 8, giving k 0, 1 and 2;
  // bee states 0 and 3 use the kBi images, any other state the kBj ones.
  if (s % 4 != 0) return;
  const int k = s / 4;
  const int state = S(kBeeState);
  const bool calm = state == 0 || state == 3;
  Level1ShowPair(key_a, (calm ? kBi1A : kBj1A) + k);
  Level1ShowFirst(key_b, (calm ? kBi1B : kBj1B) + k);
}

void BeeHover() {
  if (FindSprite(kBeeKeyA) < 0 || FindSprite(kBeeKeyB) < 0) return;
  int& s = S(kBeeHover);
  s += 1;
  // s cycles from 0 to 34 and indexes table kSin4; both sprites take the same offset.
  if (s >= 35) s = 0;
  // A table file shorter than the 35 entries reads 0 past its end.
  const int offset = ImageSlotTableByte(kSin4, s);
  SpriteField(SpriteY, FindSprite(kBeeKeyA)) = kBeeHoverRestY + offset;
  SpriteField(SpriteY, FindSprite(kBeeKeyB)) = kBeeHoverRestY + offset;
}
