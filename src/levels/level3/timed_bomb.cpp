// The timed bomb (extra 34): a 16x16 bomb that blinks, faster and faster,
// while its fuse burns for 119 frames, then bursts into nine fragments that
// fly out in a fan for 21 frames.
#include "engine/energy_score.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "sound/channels.h"

namespace {

constexpr int kBurst = 1;
constexpr int kContactStart = 1000;  // a contact phase before the flight; the burst skips it
constexpr int kContactDamage = 250;
constexpr int kFlightStart = 1009;
constexpr int kFlightEnd = 1030;
constexpr int kFirstFragment = 247;
constexpr int kBurstSound = 30;

// The fuse values (minus 3, after the frame's decrement) at which the bomb
// goes off and on in turn, starting with off.
constexpr int kBlinkTable[22] = {102, 89, 77, 70, 62, 57, 52, 47, 42, 37, 32, 27, 22, 19, 15, 12, 9, 7, 5, 3, 2, 0};

// Where each fragment starts relative to the bomb, and how it moves each
// frame of the flight (2-pixel steps right, lines down).
struct Fragment {
  int x, y;
  int dx, dy;
};
constexpr Fragment kFragments[9] = {
    {-6, -4, -2, 0}, {-5, -10, -2, -2}, {-4, -16, -2, -2}, {-2, -22, -2, -2}, {0, -28, 0, -2},
    {2, -22, 2, -2}, {4, -16, 2, -2},   {5, -10, 2, -2},   {6, -4, 2, 0},
};

void Blink() {
  const int value = BombFuse - 3;
  if (value < 0 || value > 102) return;
  for (int i = 0; i < 22; ++i) {
    if (kBlinkTable[i] != value) continue;
    if (i % 2 == 0) KillSprite(kBombKey);
    else ShowBomb();
    return;
  }
}

void Fly() {
  for (int i = 0; i < 9; ++i) {
    const int entry = FindSprite(kFirstFragment + i);
    if (entry < 0) continue;
    MoveSpriteX(entry, kFragments[i].dx);
    SpriteField(SpriteY, entry) += kFragments[i].dy;
  }
  BombFuse += 1;
  if (BombFuse >= kFlightEnd) BombFuse = -1;
}

// Fragments 247..254 that touch the hero cost him energy once per frame.
void Contact() {
  for (int i = 0; i < 8; ++i)
    if (SpriteMissesHero(kFirstFragment + i) == 0) {
      ChangeEnergy(-kContactDamage);
      break;
    }
  BombFuse += 1;
}

void Burst() {
  BombFuse = kFlightStart;
  for (int i = 0; i < 9; ++i) SpawnSmallExplosion(BombX + kFragments[i].x, BombY + kFragments[i].y, kFirstFragment + i);
  KillSprite(kBombKey);
  PlayEffect(kBurstSound, 0, 0, 64);
}

}  // namespace

void ShowBomb() {
  if (FindSprite(kBombKey) >= 0) return;
  CreateSprite(ImageSlots[kBombImageSlot], nullptr, kBombKey, 16, 16, BombX, BombY, 0);
}

void RunBomb() {
  if (BombFuse <= 0) return;
  if (BombFuse >= kFlightStart) {
    Fly();
  } else if (BombFuse >= kContactStart) {
    Contact();
  } else if (BombFuse >= 2 && BombFuse <= 999) {
    BombFuse -= 1;
    Blink();
  } else if (BombFuse == kBurst) {
    Burst();
  }
}
