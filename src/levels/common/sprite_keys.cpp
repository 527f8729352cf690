/*
 * Sprite helpers that work either by key or by sprite-table entry. The key versions look the entry
 * up with FindSprite and pass it to the engine's field, move and create calls. ShowEntrySlot
 * writes an entry's two image fields: the image of a slot, and the image one table further on.
 * ShowSlot and AnimateSpriteBackward both set images through ShowEntrySlot. X stepping keeps a
 * fine counter of 0..3 in each entry and carries into SpriteX in steps of 2.
 */
#include "levels/common/sprite_keys.h"

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "platform/loaders.h"

namespace {

void ShowEntrySlot(int entry, int slot) {
  SpriteImage[entry] = SlotImage(slot);
  SpriteImage2[entry] = SlotImage(slot + kImageSlotsPerTable);
}

}  // namespace

namespace bykey {

int& Y(int key) { return SpriteField(SpriteY, FindSprite(key)); }
int& X(int key) { return SpriteField(SpriteX, FindSprite(key)); }
void Move(int key, int pixels) { MoveSpriteX(FindSprite(key), pixels); }
void MoveY(int key, int dy) { Y(key) += dy; }
bool Touches(int key) { return SpriteMissesHero(key) == 0; }
void CreateFromSlot(int slot, int key, int width, int height, int x, int y, int targetable) {
  CreateSprite(ImageSlots[slot], ImageSlots[slot + kImageSlotsPerTable], key, width, height, x, y, targetable);
}
void Burst(int key, int burst_key) {
  SpawnSmallExplosion(X(key), Y(key), burst_key);
  KillSprite(key);
}

}  // namespace bykey

void ShowSlot(int key, int slot) {
  const int entry = FindSprite(key);
  if (entry >= 0) ShowEntrySlot(entry, slot);
}

void AnimateSpriteBackward(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy) {
  // The period is scaled by SpeedFactor and held at 1 or more, so the modulo below never divides
  // by zero. Example: ticks 3 and SpeedFactor 2 give t 6; with first_slot 10 and frames 4, ticks
  // 6, 12 and 18 show slots 12, 11 and 10. Tick 24 then either restarts at slot 13 (loop 1) or
  // asks for removal.
  const int t = ticks * SpeedFactor < 1 ? 1 : ticks * SpeedFactor;
  const int last_slot = first_slot + frames - 1;
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpriteKeys[i] != key) continue;
    SpriteTick[i] += 1;
    if (SpriteTick[i] % t != 0) continue;
    MoveSpriteX(i, dx);
    SpriteY[i] += dy;
    const int n = SpriteTick[i] / t;
    if (n < frames) {
      ShowEntrySlot(i, last_slot - n);
    } else if (loop == 1) {
      SpriteTick[i] = 0;
      ShowEntrySlot(i, last_slot);
    } else {
      RequestSpriteRemoval(i);
    }
  }
}

int StepSpriteIndexX(int entry, int direction, int count) {
  if (!SpriteEntryValid(entry)) return count;
  for (int n = 0; n < count; ++n) {
    if (direction < 0) {
      SpriteFineX[entry] -= 1;
      // Four fine steps make one carry of 2 into SpriteX; going left, a fine value below 0 takes 2
      // off and wraps to 3.
      if (SpriteFineX[entry] < 0) {
        SpriteX[entry] -= 2;
        SpriteFineX[entry] = 3;
      }
    } else {
      SpriteFineX[entry] += 1;
      if (SpriteFineX[entry] >= 4) {
        SpriteX[entry] += 2;
        SpriteFineX[entry] = 0;
      }
    }
  }
  return count;
}

int StepSpriteX(int key, int direction, int count) {
  const int i = FindSprite(key);
  if (i < 0) return -1;
  StepSpriteIndexX(i, direction, count);
  return i;
}
