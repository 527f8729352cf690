// Sprite helpers of the object routines, by key: an absent key reads 0 and
// changes nothing.
#pragma once
#include <cstdint>

#include "levels/common/slots.h"
#include "platform/loaders.h"

namespace bykey {
using ::Exists;
int& Y(int key);
int& X(int key);
void Move(int key, int pixels);
void MoveY(int key, int dy);  // dy lines down
bool Touches(int key);        // the sprite touches the hero
// A sprite with the image pair of a slot (the second image 350 slots on).
void CreateFromSlot(int slot, int key, int width, int height, int x, int y, int targetable);
// A small explosion at the sprite, which is killed.
void Burst(int key, int burst_key);
}  // namespace bykey

// The image pair of slot s (first image, second image 350 slots on) given
// to a sprite entry; no entry, nothing.
void ShowSlot(int key, int slot);

// As AnimateSpriteSymmetric, but the frames run from the last to the first.
void AnimateSpriteBackward(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy);

// `count` one-pixel steps of a sprite entry, left when direction < 0, else
// right; returns count.
int StepSpriteIndexX(int entry, int direction, int count);
// The same for the sprite with the key. Returns the sprite's SpriteTable
// entry, or -1 when no sprite has the key.
int StepSpriteX(int key, int direction, int count);
