// An extra that hops out of a sprite and glides to the floor; the witch's
// fight moves it.
#include "levels/level3/level3_private.h"

void ExtraHopFromSprite(int key, int slot, int floor_y, int kind, int rise, int glide) {
  (void)key;
  (void)slot;
  (void)floor_y;
  (void)kind;
  (void)rise;
  (void)glide;
}
