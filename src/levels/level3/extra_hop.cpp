// An extra that hops out of a sprite (the witch throws four of them): it is
// laid out beside the sprite, rises, glides and drops onto a floor line.
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"

int LyingExtraEntry(int kind) {
  if (PlacedExtraGone(kind) != 0) return -1;
  return PlacedExtras[FindPlacedExtra(kind)].sprite;
}

void ExtraHopFromSprite(int key, Slot slot, int floor_y, int kind, int rise, int glide) {
  const int s = FindSprite(key);
  int& hop = S(slot);
  if (s < 0 || hop < 1 || hop > 999 || kind < 0 || kind >= kExtraImageKinds) return;
  if (hop == 1) {
    const bool left = S(kWitchFacingSlot) == 0;
    PlaceExtra(ExtraImages[kind], kind, SpriteX[s] + (left ? 30 : 10), SpriteY[s] + (left ? -42 : 3));
    SpriteField(SpriteLayer, LyingExtraEntry(kind)) = 0;
  }
  const int e = LyingExtraEntry(kind);
  if (e < 0) {
    hop = 1000;  // taken before it landed: the hop ends
    return;
  }
  const int v = ++hop;
  MoveSpriteX(e, 2);
  int& y = SpriteY[e];
  if (v < rise) {
    y -= 4;
  } else if (v < rise + glide) {
    y -= 2;
  } else if (v < rise + glide + 4) {
    y -= 1;
  } else if (v < rise + glide + 8) {
    y += 1;
  } else if (v < rise + 2 * glide + 8) {
    y += 2;
  } else {
    if (y < floor_y - 4) y += 4;
    else y = floor_y;
    if (y >= floor_y) hop = 1000;
  }
}
