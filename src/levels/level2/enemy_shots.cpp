// The projectiles of level 2's enemies and traps: shots from a map cell, the
// shots that monsters arm, and the bombs of the part-1 end monster.
#include <algorithm>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level2/level2_private.h"

namespace {

// Steps the shared kShotTable counter through 0..10 and wraps it, so 10 becomes 0 on the next
// call.
void AdvanceBurstCounter() {
  S(kShotTable) += 1;
  if (S(kShotTable) > 10) S(kShotTable) = 0;
}

// Returns the new sprite's index, taken as the last list entry, or -1 when CreateSprite reports
// failure; the shot goes on layer 0.
int CreateShot(int image, int key, int x, int y) {
  if (CreateSprite(SlotImage(image), nullptr, key, 16, 16, x, y, 0) != 0) return -1;
  SpriteLayer[SpriteCount - 1] = 0;
  return SpriteCount - 1;
}

// The start of a monster shot's frame: nothing while it is not armed; a new
// shot at the shooter while none flies; contact. False while disarmed.
bool ArmedShot(int shooter, int shot, int& s, int image, int dx, int dy) {
  // Values up to 10 mean disarmed. From 11 on the state counts frames, 999 marks the end of the
  // flight, and 1000 and above is the explosion.
  if (s <= 10) return false;
  // No new shot is made from 999 on, so a shot that has ended is not respawned during its
  // explosion.
  if (FindSprite(shot) < 0 && s < 999) {
    const int m = FindSprite(shooter);
    if (m >= 0) CreateShot(image, shot, SpriteX[m] + dx, SpriteY[m] + dy);
  }
  // A hit jumps to the end phase, and with the increment below the state reaches at least 1000 on
  // this frame.
  if (HurtOnContact(shot, 200)) s = std::max(s, 999);
  s += 1;
  return true;
}

}  // namespace

void CannonShotUp(int key, int column, int row, Slot slot, int flight, int burst_key) {
  int& s = S(slot);
  // Negative values are a cooldown that counts up to 0, the value at which a new shot is made.
  if (s < 0) {
    s += 1;
    return;
  }
  int i = FindSprite(key);
  if (i < 0) {
    if (s != 0) return;
    const int x = 8 * column + 150;
    const int y = 16 * row - 12;
    CreateShot(38, key, x, y);
    // A shot that is spawned right onto the hero bursts at once and then waits 12 frames.
    if (SpriteMissesHero(key) == 0) {
      SpawnSmallExplosion(x, y, burst_key);
      s = -12;
      KillSprite(key);
    }
    return;
  }
  s += 1;
  if (s < flight) {
    SpriteY[i] -= 3;
    if (HurtOnContact(key, 1000)) s = flight;
    const int w = FindSprite(5035);
    // The sprite with key 5035 acts as cover: a shot whose x is between its x-4 and x+32, and
    // whose y is above its y+8, ends its flight just as a hit does.
    if (w >= 0 && SpriteX[w] - 4 < SpriteX[i] && SpriteX[i] - 4 < SpriteX[w] + 28 && SpriteY[i] < SpriteY[w] + 8)
      s = flight;
  } else if (s == flight) {
    ReplaceBySmallExplosion(key, 0, burst_key);
  } else {
    ReplaceBySmallExplosion(key, 0, burst_key);
    if (s == flight + 1) KillSprite(key);
    HurtOnContact(key, 300);
    // The blast lasts until five frames after the flight, and an 8-frame cooldown follows.
    if (s > flight + 5) {
      KillSprite(key);
      s = -8;
    }
  }
}

void ShotUp(int key, int column, int row, Slot slot, int flight, int burst_key) {
  int& s = S(slot);
  if (s < 0) {
    s += 1;
    return;
  }
  const int i = FindSprite(key);
  if (i < 0) {
    if (s == 0) CreateShot(38, key, 8 * column + 150, 16 * row - 12);
    return;
  }
  s += 1;
  if (s < flight) {
    SpriteY[i] -= 4;
    if (HurtOnContact(key, 300)) {
      // A hit gives a 50-frame cooldown, while reaching the end of the flight gives only 11.
      s = -50;
      AdvanceBurstCounter();
      SpawnSmallExplosion(SpriteX[i], SpriteY[i], burst_key);
      KillSprite(key);
    }
  } else if (s == flight) {
    ReplaceBySmallExplosion(key, 0, burst_key);
  } else {
    AdvanceBurstCounter();
    ReplaceBySmallExplosion(key, 0, burst_key);
    s = -11;
  }
}

void ShotLeftFast(int key, int column, int row, Slot slot, int flight, int dy1, int dy2, int burst_key) {
  int& s = S(slot);
  if (s < 0) {
    s += 1;
    return;
  }
  const int i = FindSprite(key);
  if (i < 0) {
    // With column 10, row 5 and no offsets, the shot starts at x 230, y 64.
    if (s == 0) CreateShot(39, key, 8 * column + 150, 16 * row - 16 + dy1 + dy2);
    return;
  }
  s += 1;
  if (s < flight) {
    MoveSpriteX(i, -4);
    if (HurtOnContact(key, 1000)) s = flight;
  } else if (s == flight) {
    ReplaceBySmallExplosion(key, 0, burst_key);
  } else {
    ReplaceBySmallExplosion(key, 0, burst_key);
    s = -14;
  }
}

void ShotLeft(int shooter, int shot, Slot slot, int dx, int dy, int end_column, int burst_key) {
  int& s = S(slot);
  if (!ArmedShot(shooter, shot, s, 39, dx, dy)) return;
  if (s < 1000) {
    const int i = FindSprite(shot);
    StepSpriteIndexX(i, -1, 2);
    // Past the left end, for example below x 308 for end column 20, the shot is marked as ended;
    // the next frame's ArmedShot lifts the state to 1000.
    if (i >= 0 && SpriteX[i] < 8 * end_column + 148) s = 999;
  } else {
    ReplaceBySmallExplosion(shot, 0, burst_key);
    // The explosion plays until the state passes 1012, then the state drops to 0 and stays
    // disarmed until it is raised above 10 again.
    if (s > 1012) s = 0;
  }
}

void ShotRight(int shooter, int shot, Slot slot, int dx, int dy, int ignored, int burst_key, int end_column) {
  (void)ignored;
  int& s = S(slot);
  if (!ArmedShot(shooter, shot, s, 123, dx, dy)) return;
  const int i = FindSprite(shot);
  // Same cycle as ShotLeft, but the right end is 8 * end_column + 146, and leaving the screen also
  // ends the flight.
  if (s > 999 || (i >= 0 && SpriteX[i] > 8 * end_column + 146)) {
    ReplaceBySmallExplosion(shot, 0, burst_key);
    if (s > 1012) s = 0;
    return;
  }
  MoveSpriteX(i, 4);
  if (i >= 0 && SpriteOffScreen(shot) == 1) s = 999;
}

void BossBomb(int bomb, int boss, Slot slot, int floor_row, int burst_key) {
  int i = FindSprite(bomb);
  if (i < 0) {
    const int b = FindSprite(boss);
    if (b < 0) return;
    // A bomb appears only while the boss exists, 8 px right of it and 38 px below it. The slot is
    // 1 while a bomb is out and 0 after it bursts.
    CreateSprite(SlotImage(197), nullptr, bomb, 16, 16, SpriteX[b] + 8, SpriteY[b] + 38, 0);
    S(slot) = 1;
    return;
  }
  if (TouchesHero(bomb)) {
    ChangeEnergy(-2000);
    SpawnExplosion(SpriteX[i], SpriteY[i], burst_key);
    KillSprite(bomb);
    S(slot) = 0;
    return;
  }
  // For floor row 100 the bomb bursts below y 1586. Until then it drifts 1 px left and 3 px down
  // each frame.
  if (SpriteY[i] > 16 * floor_row - 14) {
    SpawnExplosion(SpriteX[i], SpriteY[i], burst_key);
    KillSprite(bomb);
    S(slot) = 0;
    return;
  }
  MoveSpriteX(i, -1);
  SpriteY[i] += 3;
}
