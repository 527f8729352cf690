// Fire-burst emitters: four small fireballs that leave a map cell one after
// another, burn for a while (rising, or drifting sideways), burn out and
// start again after a pause of random length.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

constexpr int kBallSlot = 99;  // seven frames, 99 .. 105
constexpr int kBallFrames = 7;
constexpr int kBalls = 4;
constexpr int kBallGap = 4;  // frames between two balls
constexpr int kBallSound = 3;
constexpr int kBallDamage = 100;

enum class Kind { kRise, kRight, kLeft };

// count runs the burst. The emitter works while the hero's x is strictly between x1 and x2, or
// while a burst is under way. Otherwise all four balls are killed.
void RunEmitter(Kind kind, int x1, int x2, int c, int column, int row, Slot slot, int life, int drift) {
  int& count = S(slot);
  if (!((x1 < EdgeXAbsPos && EdgeXAbsPos < x2) || count > 0)) {
    for (int i = 0; i < kBalls; ++i)
      if (FindSprite(c + i) >= 0) KillSprite(c + i);
    return;
  }
  // count rises by one each frame. At life + 12 it jumps by 8 * Random(5), which lengthens the
  // pause by a random amount. Past life + 72 the burst ends and count restarts at 0.
  count += 1;
  if (count == life + 12) count += 8 * Random(5);
  const bool ended = count > life + 72;
  if (ended) count = 0;
  // The start point comes from the map cell. For example, column 10 and row 70 give (226, 1104)
  // for a rising burst.
  const int base_x = 8 * column + (kind == Kind::kRise ? 146 : kind == Kind::kRight ? 148 : 150);
  const int base_y = 16 * row - (kind == Kind::kRise ? 16 : 20);
  for (int i = 0; i < kBalls && !ended; ++i) {
    // Ball i waits until count passes 4 * i. It is created only before count reaches 4 * i + 4, so
    // a ball that vanishes later in the burst is not made again.
    if (i > 0 && count <= kBallGap * i) continue;
    const int key = c + i;
    if (FindSprite(key) < 0) {
      if (count >= kBallGap * i + kBallGap) continue;
      int x = base_x, y = base_y;
      // Balls after the first get a random offset across their direction of travel.
      if (i > 0 && kind == Kind::kRise) x += Random(2);
      if (i > 0 && kind != Kind::kRise) y += Random(2);
      CreateSprite(ImageSlots[kBallSlot], nullptr, key, 16, 16, x, y, 0);
      continue;
    }
    // Ball i burns until count reaches life + 4 * i, so every ball burns for the same number of
    // frames. After that it animates with flag 0 and moves 2 px sideways, or stays in place for a
    // rising burst.
    const bool burning = count <= life + kBallGap * i;
    const int rise = kind == Kind::kRise ? -2 : 0;
    if (burning) {
      AnimateSprite(key, 1, kBallFrames, kBallSlot, 1, 0, rise);
      if (kind == Kind::kRight) DriftSpriteX(key, 1, 2, drift);
      if (kind == Kind::kLeft) DriftSpriteX(key, -1, 2, drift);
    } else {
      const int dx = kind == Kind::kRight ? 2 : kind == Kind::kLeft ? -2 : 0;
      AnimateSprite(key, 1, kBallFrames, kBallSlot, 0, 0, rise);
      MoveSpriteX(FindSprite(key), dx);
    }
    // The sound follows ball 0 only, and plays only while that channel is free and the ball shows.
    if (i == 0 && SampleChannel(kBallSound) == -1 && SpriteOffScreen(key) == 0) PlayEffect(kBallSound, 0, 0, 64);
  }
  // Each touching ball costs 100, so contact with all four balls in one frame costs 400.
  for (int i = 0; i < kBalls; ++i)
    if (SpriteMissesHero(c + i) == 0) ChangeEnergy(-kBallDamage);
}

}  // namespace

// SpriteFineX is a sub-position from 0 to 3. Each of the count steps adds pixels to it. Going
// above 3 moves the sprite 2 px right and resets the sub-position to 0; going below 0 moves it 2
// px left and sets it to 3. For example, pixels 2 with count 2 from 0 gives 2, then 4, which
// becomes a 2 px move.
void DriftSpriteX(int key, int dir, int count, int pixels) {
  const int e = FindSprite(key);
  if (e < 0) return;
  for (int n = 0; n < count; ++n) {
    SpriteFineX[e] += dir >= 0 ? pixels : -pixels;
    if (SpriteFineX[e] > 3) {
      SpriteX[e] += 2;
      SpriteFineX[e] = 0;
    } else if (SpriteFineX[e] < 0) {
      SpriteX[e] -= 2;
      SpriteFineX[e] = 3;
    }
  }
}

// Answers 1 only when every key in the range reports off screen. An empty range, where first is
// greater than last, also gives 1.
int KeysOffScreen(int first, int last) {
  for (int key = first; key <= last; ++key)
    if (SpriteOffScreen(key) == 0) return 0;
  return 1;
}

void FireBurstRise(int x1, int x2, int c, int column, int row, Slot slot, int life, int) {
  RunEmitter(Kind::kRise, x1, x2, c, column, row, slot, life, 0);
}

void FireBurstDriftRight(int x1, int x2, int c, int column, int row, Slot slot, int life, int drift) {
  RunEmitter(Kind::kRight, x1, x2, c, column, row, slot, life, drift);
}

void FireBurstDriftLeft(int x1, int x2, int c, int column, int row, Slot slot, int life, int drift) {
  RunEmitter(Kind::kLeft, x1, x2, c, column, row, slot, life, drift);
}
