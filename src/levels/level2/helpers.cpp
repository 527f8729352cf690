// Level 2's sprite helpers: explosions that replace a
// sprite, groups moved together, the sprite of a placed extra, forced walks
// and the contact test every object routine uses.
#include "engine/camera.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"

// Returns the sprite of the first placed extra of that kind, or -1 when none matches.
int ExtraSpriteIndex(int kind) {
  for (int i = 0; i < PlacedExtraCount; ++i)
    if (PlacedExtras[i].kind == kind) return PlacedExtras[i].sprite;
  return -1;
}

// Returns -1 when key is absent. If new_key already exists nothing changes and key survives, so
// only one explosion per new_key shows at a time.
int ReplaceBySmallExplosion(int key, int ignored, int new_key) {
  (void)ignored;
  const int i = FindSprite(key);
  if (i < 0) return -1;
  if (FindSprite(new_key) >= 0) return 0;
  const int x = SpriteX[i];
  const int y = SpriteY[i];
  // The tick is reset only when CreateSprite returns 0, on the newest sprite entry.
  if (CreateSprite(CommonTable[kCommonSmallExplosion], nullptr, new_key, 16, 16, x, y, 0) == 0)
    SpriteSmallExplosionTick[SpriteCount - 1] = 0;
  KillSprite(key);
  return 0;
}

// A nonzero keep leaves the sprite in place beside its explosion.
void ExplodeSprite(int key, int burst_key, int dx, int dy, int keep) {
  const int i = FindSprite(key);
  if (i < 0) return;
  const int x = SpriteX[i];
  const int y = SpriteY[i];
  if (keep == 0) KillSprite(key);
  SpawnExplosion(x + dx, y + dy, burst_key);
}

// Without beside, the sprite itself is rekeyed to new_key and shown as a big explosion, keeping
// its place in the list.
void ExplodeSpriteInPlace(int key, int new_key, int dx, int dy, int beside) {
  const int i = FindSprite(key);
  if (i < 0 || FindSprite(new_key) >= 0) return;
  if (beside != 0) {
    SpawnExplosion(SpriteX[i] + dx, SpriteY[i] + dy, new_key);
    return;
  }
  SpriteKeys[i] = new_key;
  SpriteImage[i] = CommonTable[kCommonBigExplosion];
  SpriteImage2[i] = CommonTable[kCommonBigExplosion2];
  SpriteExplosionTick[i] = 0;
}

void ForceHeroLeft() {
  JoyX = StickLeftFull;
  HeroFacing = 0;
  NoForcedWalk = 0;
}

void ForceHeroRight() {
  JoyX = StickRightFull;
  HeroFacing = 1;
  NoForcedWalk = 0;
}

namespace {

void TwoLinesDown() {
  for (int n = 0; n < 2; ++n) {
    VerticalTarget = 4;
    ScrollVerticalStep();
  }
}

}  // namespace

void ForceHeroLeftScroll() {
  ForceHeroLeft();
  TwoLinesDown();
}

void ForceHeroRightScroll() {
  ForceHeroRight();
  TwoLinesDown();
}

// Works on consecutive keys, two for a pair and three otherwise. If any of them is missing, none
// is moved.
void MoveGroup(int first_key, int dx, int dy, int pair) {
  const int n = pair != 0 ? 2 : 3;
  int entries[3];
  for (int k = 0; k < n; ++k) {
    entries[k] = FindSprite(first_key + k);
    if (entries[k] < 0) return;
  }
  for (int k = 0; k < n; ++k) {
    MoveSpriteX(entries[k], dx);
    SpriteY[entries[k]] += dy;
  }
}

void MoveTrio(int first_key, int dx, int dy) { MoveGroup(first_key, dx, dy, 0); }

int LV(LevelVar n) { return V(n); }

// Removes the extra only while it is not already gone.
void Drop(int kind) {
  if (PlacedExtraGone(kind) == 0) RemovePlacedExtra(kind);
}

void Place(int kind, int x, int y) { PlaceExtra(ExtraImages[kind], kind, x, y); }

int TouchesHero(int key) {
  // A killed sprite stays listed until it is erased from both pages; it
  // hits nothing meanwhile.
  const int i = FindSprite(key);
  if (i < 0 || SpriteRemoval[i] >= 0) return 0;
  return SpriteMissesHero(key) == 0 ? 1 : 0;
}

// Returns 1 and takes the damage on every call in which the sprite touches the hero.
int HurtOnContact(int key, int damage) {
  if (!TouchesHero(key)) return 0;
  ChangeEnergy(-damage);
  return 1;
}
