// Level 1's object conventions and the small routines several part scripts
// share: a bobbing extra, rows of strips that form one
// big picture, and the longest jump.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"

// The second image table follows the first in ImageSlots, so a slot's partner sits
// kImageSlotsPerTable entries further on.
std::uint8_t* Level1SecondImage(int slot) { return ImageSlots[slot + kImageSlotsPerTable]; }

void Level1ShowPair(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = Level1SecondImage(slot);
}

void Level1ShowFirst(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
}

// The effect starts only while SampleChannel gives -1 for it and the keyed sprite is not off
// screen; otherwise the call does nothing.
void Level1GuardedEffect(int id, int mode, int key) {
  if (SampleChannel(id) == -1 && SpriteOffScreen(key) == 0) PlayEffect(id, mode, 0, 64);
}

void Level1ContactDamage(int key, int damage) {
  if (SpriteMissesHero(key) == 0) ChangeEnergy(-damage);
}

// On a return of 0 the new sprite is taken to be the last entry, whose explosion tick is then
// zeroed.
void Level1CreateBigExplosion(int x, int y, int key) {
  if (CreateSprite(CommonTable[kCommonBigExplosion], CommonTable[kCommonBigExplosion2], key, 32, 32, x, y, 0) == 0)
    SpriteExplosionTick[SpriteCount - 1] = 0;
}

// S(slot) counts the bob: below 0 it is over, and at 0 it starts only with the extra at rest_y.
// The extra rises 3 a frame for three frames, then falls 2 a frame until it reaches rest_y + 2 and
// snaps back; with rest_y 100 it goes 97, 94, 91, 93 ... 101, 103, then 100, and the counter
// becomes -1.
void ExtraBob(int kind, int rest_y, Slot slot) {
  if (!InScriptSlots(slot)) return;
  int& s = S(slot);
  if (s < 0) return;
  const int at = FindPlacedExtra(kind);
  if (at < 0) return;
  int& y = SpriteField(SpriteY, PlacedExtras[at].sprite);
  if (s == 0 && y != rest_y) return;
  s += 1;
  if (s < 4) {
    y -= 3;
  } else if (y < rest_y + 2) {
    y += 2;
  } else {
    y = rest_y;
    s = -1;
  }
}

// Keys already in use are skipped, so a repeated call only fills gaps; strips are 16 by 16 but
// placed 8 apart, and a slot outside the first table gives no image.
void AddSpriteRow(int first_slot, int first_key, int count, int x, int y, int height, int targetable) {
  for (int i = 0; i < count; ++i) {
    const int key = first_key + i;
    if (FindSprite(key) >= 0) continue;
    const int slot = first_slot + i;
    std::uint8_t* image = slot >= 0 && slot < kImageSlotsPerTable ? ImageSlots[slot] : nullptr;
    CreateSprite(image, nullptr, key, 16, 16, x + 8 * i, y, targetable);
    const int entry = FindSprite(key);
    if (entry >= 0) {
      SpriteLayer[entry] = 0;
      SpriteHeight[entry] = height;
    }
  }
}

void SetSpriteRowImages(int first_key, int first_slot, int count) {
  for (int i = 0; i < count; ++i) {
    const int entry = FindSprite(first_key + i);
    const int slot = first_slot + i;
    if (entry < 0 || slot < 0 || slot >= kImageSlotsPerTable) continue;
    SpriteImage[entry] = ImageSlots[slot];
  }
}

namespace {

// A jump of `high` steps of 400 up, `middle` of 300, two of 0 and the
// mirrored descent; the rest of the table cleared.
void WriteLongJump(int high, int middle) {
  // For (23, 4) the length is 56: entries 0..22 hold 400, 23..26 hold 300, 27 and 28 hold 0, and
  // 29..55 repeat the ascent backwards, negated.
  const int length = 2 * (high + middle + 1);
  for (int k = 0; k < kJumpProfileEntries; ++k) {
    const int from_end = length - 1 - k;  // the descent mirrors the ascent
    const int up = k < length / 2 ? k : from_end;
    int v = up < high ? 400 : up < high + middle ? 300 : 0;
    if (k >= length) v = 0;
    JumpProfile[k] = k < length / 2 ? v : -v;
  }
  JumpProfileLength = length;
}

}  // namespace

void SetLongJump() { WriteLongJump(23, 4); }

void SetExtraLongJump() { WriteLongJump(23, 6); }
