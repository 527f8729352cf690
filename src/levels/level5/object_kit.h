// What level 5's object routines share: their state slots by number and the
// sprite helpers by key (an absent key reads 0 and changes nothing), with
// sprites made from the level's named images. Only the files of
// src/levels/level5 include this header.
#pragma once
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_part1.h"
#include "platform/loaders.h"

namespace level5kit {

using bykey::Move;
using bykey::Touches;
using bykey::X;
using bykey::Y;

// Clip row 0 (rows drawn from the top) or 1 (rows left from the other side).
inline int& Clip(int key, int which = 0) { return SpriteField(SpriteClipRow, FindSprite(key), which); }
inline int& Field(int (&field)[kSpriteEntries], int key) { return SpriteField(field, FindSprite(key)); }
// A sprite of a named image with its second image (350 slots on); an
// unknown name makes none.
inline void Create(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  const int slot = Level5Slot(image);
  if (slot >= 0) bykey::CreateFromSlot(slot, key, width, height, x, y, targetable);
}
// The same without a second image.
inline void CreateSingle(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  const int slot = Level5Slot(image);
  if (slot >= 0) CreateSprite(ImageSlots[slot], nullptr, key, width, height, x, y, targetable);
}
// The named image pair given to a sprite.
inline void Show(int key, const char* image) {
  const int slot = Level5Slot(image);
  if (slot >= 0) ShowSlot(key, slot);
}

}  // namespace level5kit
