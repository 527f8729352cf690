// The wall's projectiles: one at a time, aimed at where the hero stood, flat
// at a high or a low height, or a boomerang that turns and comes back. Which
// kinds come is fixed for the game by the last formation pick.
#include "engine/camera.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "levels/level3/part3.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

enum Kind { kAimed, kStraight, kBoomerang };

constexpr int kStartY = 784;
constexpr int kHighY = 769;
constexpr int kLowY = 799;
constexpr int kLostY = 812;
constexpr int kFlatPause = 3;

int& Launched() { return S(kBossShotsLaunched); }
int& HeightPick() { return S(kBossHeightPick); }
int& KindPick() { return S(kBossKindPick); }
int& Turn() { return S(kBossTurn); }

// What differs between the two facings; dir is -1 to the left, +1 right.
struct Side {
  int dir;
  int start_x;
  int straight_end;  // beyond this x a straight shot ends
  int turn_x;        // beyond this x a boomerang turns
  int back_x;        // beyond this x (the other way) a returned boomerang ends
  int straight_effect[4];
  int boomerang_effect;
};
constexpr Side kLeft{-1, 3552, 3464, 3464, 3534, {23, 23, 23, 23}, 23};
constexpr Side kRight{1, 3516, 3604, 3600, 3528, {23, 22, 23, 23}, 24};

int FormationPick() { return V(kEndBossPickVar); }

Kind KindNow() {
  const int pick = FormationPick();
  const bool low = KindPick() < 5;
  if (pick == 1) return low ? kStraight : kBoomerang;
  if (pick == 2) return low ? kStraight : kAimed;
  if (pick == 3) return low ? kBoomerang : kAimed;
  return kAimed;
}

int ArrivalEffect() {
  const int pick = FormationPick();
  return pick == 2 ? 24 : pick == 3 ? 22 : 23;
}

// True when a lies beyond b in the side's direction of flight.
bool Beyond(const Side& s, int x, int mark) { return s.dir < 0 ? x < mark : x > mark; }

void SmallBurst(int key, int entry, int effect, int& aim, int pause) {
  SpawnSmallExplosion(SpriteX[entry] - 2, SpriteY[entry] - 4, key - 6107);
  PlayEffect(effect, 1, 0, 64);
  KillSprite(key);
  aim = -pause;
}

void BigBurst(int key, int entry, int& aim, int pause) {
  SpawnExplosion(SpriteX[entry] - 2, SpriteY[entry] - 4, key - 6107);
  PlayEffect(25, 0, 0, 64);
  ChangeEnergy(-500);
  KillSprite(key);
  aim = -pause;
}

// A flat shot touches the hero unless he ducks under a high one.
bool FlatHits(int key, int entry) {
  if (SpriteMissesHero(key) != 0) return false;
  return !(MovementState == 5 && SpriteY[entry] <= 771);
}

// Pixels outward by the turn counter (negative: back toward the wall).
int BoomerangStep(int turn) {
  if (turn == 0) return 3;
  if (turn <= 2) return 2;
  if (turn == 3) return 1;
  if (turn == 4) return 0;
  if (turn == 5) return -1;
  if (turn <= 8) return -2;
  return -3;
}

void EndBossShot(const Side& s, int key, Slot aim_slot, Slot aim_y_slot, int pause) {
  int& aim = S(aim_slot);
  int& aim_y = S(aim_y_slot);
  int e = FindSprite(key);
  if (e >= 0 && SpriteY[e] > kLostY) {
    SmallBurst(key, e, 23, aim, pause);
    return;
  }
  if (aim < 0) {
    aim += 1;
    return;
  }
  if (e < 0) {
    CreateSprite(ImageSlots[49], nullptr, key, 16, 16, s.start_x, kStartY, 0);
    e = FindSprite(key);
    aim = EdgeXAbsPos + 64;
    aim_y = EdgeYAbsPos + 94;
    Launched() += 1;
    HeightPick() = RandomByClock(10);
    KindPick() = Random(10);
    const int pick = FormationPick();
    if (pick == 1 || ((pick == 2 || pick == 3) && KindPick() < 5)) {
      Turn() = 0;
      SpriteY[e] = HeightPick() < 5 ? kHighY : kLowY;
    }
    return;
  }
  const int pick = FormationPick();
  switch (KindNow()) {
    case kAimed: {
      if (Beyond(s, aim, SpriteX[e])) SpriteX[e] += 2 * s.dir;
      if (SpriteY[e] > aim_y) SpriteY[e] -= 2;
      if (SpriteMissesHero(key) == 0) BigBurst(key, e, aim, pause);
      else if (!Beyond(s, aim, SpriteX[e]) && SpriteY[e] <= aim_y) SmallBurst(key, e, ArrivalEffect(), aim, pause);
      break;
    }
    case kStraight:
      if (FlatHits(key, e)) {
        BigBurst(key, e, aim, pause);
        break;
      }
      MoveSpriteX(e, 3 * s.dir);
      if (Beyond(s, SpriteX[e], s.straight_end)) SmallBurst(key, e, s.straight_effect[pick & 3], aim, kFlatPause);
      break;
    case kBoomerang:
      if (FlatHits(key, e)) {
        BigBurst(key, e, aim, pause);
        break;
      }
      MoveSpriteX(e, BoomerangStep(Turn()) * s.dir);
      if (Turn() >= 1 && Turn() <= 99) Turn() += 1;
      if (Beyond(s, SpriteX[e], s.turn_x) && Turn() == 0) Turn() = 1;
      if (Turn() > 0 && Beyond(s, s.back_x, SpriteX[e])) SmallBurst(key, e, s.boomerang_effect, aim, kFlatPause);
      break;
  }
}

}  // namespace

void EndBossShotLeft(int key, Slot aim_slot, Slot aim_y_slot, int pause) {
  EndBossShot(kLeft, key, aim_slot, aim_y_slot, pause);
}

void EndBossShotRight(int key, Slot aim_slot, Slot aim_y_slot, int pause) {
  EndBossShot(kRight, key, aim_slot, aim_y_slot, pause);
}
