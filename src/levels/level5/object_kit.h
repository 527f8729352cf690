// What level 5's object routines share: their state slots by number and the
// sprite helpers by key (an absent key reads 0 and changes nothing), with
// sprites made from the level's named images. Only the files of
// src/levels/level5 include this header.
#pragma once
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level5/level5_part1.h"
#include "levels/level6/level6_private.h"
#include "platform/loaders.h"

namespace level5kit {

using level6::Exists;
using level6::Move;
using level6::Touches;
using level6::X;
using level6::Y;

inline int& S(int slot) { return ScriptSlots[slot]; }
// Clip row 0 (rows drawn from the top) or 1 (rows left from the other side).
inline int& Clip(int key, int which) { return SpriteField(SpriteClipRow, FindSprite(key), which); }
// A sprite of a named image without a second image.
inline void CreateSingle(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  CreateSprite(ImageSlots[Level5Slot(image)], nullptr, key, width, height, x, y, targetable);
}
// A sprite of a named image with its second image.
inline void CreatePair(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  level6::CreateFromSlot(Level5Slot(image), key, width, height, x, y, targetable);
}

}  // namespace level5kit
