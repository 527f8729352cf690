// The rat boss of the house's second part: seven narrow strips side by side
// that rise out of the floor, walk on the spot, sink and rise again, spit two
// projectiles at the hero, let two weapon extras hop out when the fight
// begins, take nineteen hits and die in a long run of explosions, after which
// the hero is walked back to where the room locked the view.
#include <utility>

#include "engine/camera.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/bursts.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// The seven strips take keys 6192..6198 and stand 8 pixels apart.
constexpr int kFirstStrip = 6192;
constexpr int kStrips = 7;
// Y limits for RatBossBob. Moving from 1516 to 1432 at 4 lines a frame takes 21 frames.
constexpr int kTopY = 1432;
constexpr int kBottomY = 1516;
// Direction codes for RatBossBob; any value other than kUp sinks the strips.
constexpr int kUp = 4;
constexpr int kDown = 5;
constexpr int kLastHit = 18;  // the count after which a hit kills

int& Phase() { return S(kRatPhase); }
int& Hits() { return S(kRatHits); }
int& Cycle() { return S(kRatCycle); }
int& DeathCount() { return S(kRatDeathCount); }
int& WalkCount() { return S(kRatWalk); }
int& Flash() { return S(kRatFlash); }
int& Lifted() { return S(kRatLifted); }

void StripsBy(int dy) {
  for (int i = 0; i < kStrips; ++i) SpriteField(SpriteY, FindSprite(kFirstStrip + i)) += dy;
}

// Strip i gets image first_slot + per_strip*i. Every call here passes 1, so the strips show seven
// consecutive images.
void ShowFrame(int first_slot, int per_strip) {
  for (int i = 0; i < kStrips; ++i) {
    const int e = FindSprite(kFirstStrip + i);
    SpriteField(SpriteImage, e) = ImageSlots[first_slot + per_strip * i];
  }
}

// Without a flash, WalkCount runs 0..73, and a new look shows at counts 0, 4, ..., 20 (first
// images 58, 65, ..., 93); the last look holds until the wrap. A flash lifts the strips 5 lines
// once and shows images 229..235. It leaves WalkCount at 0, so the strips drop back and the walk
// look returns at count 4, four frames after the flash ends.
void Animate() {
  if (Flash() == 0) {
    if (++WalkCount() == 74) WalkCount() = 0;
    const int n = WalkCount();
    if (n % 4 == 0 && n <= 20) {
      ShowFrame(58 + 7 * (n / 4), 1);
      if (Lifted() == 1) {
        StripsBy(5);
        Lifted() = 0;
      }
    }
    return;
  }
  if (Lifted() != 1) {
    StripsBy(-5);
    Lifted() = 1;
  }
  Flash() -= 1;
  WalkCount() = 0;
  ShowFrame(229, 1);
}

// Only the first, second and last strips hurt, at 2500 energy in each frame of contact.
void Contact() {
  if (SpriteMissesHero(6192) == 0 || SpriteMissesHero(6193) == 0 || SpriteMissesHero(6198) == 0) ChangeEnergy(-2500);
}

void Projectiles() {
  // The pause after each shot ends is 30 frames for one and 36 for the other.
  RatBossShots(6204, kRatShot1AimX, kRatShot1AimY, 30);
  RatBossShots(6205, kRatShot2AimX, kRatShot2AimY, 36);
}

void WeaponExtras() {
  // An extra hops while its slot is 0..99. Once its bounce slot is positive, each placed extra
  // drifts left one pixel per frame.
  if (S(kRatExtra4) >= 0 && S(kRatExtra4) <= 99) HopExtraFromRat(4, kRatExtra4, 3664, 1437, -3);
  if (S(kRatExtra5) >= 0 && S(kRatExtra5) <= 99) HopExtraFromRat(5, kRatExtra5, 3682, 1437, -2);
  DropExtraBounce(4, 1437, kRatExtra4Bounce);
  DropExtraBounce(5, 1437, kRatExtra5Bounce);
  for (const auto& [kind, slot] : {std::pair{4, kRatExtra4Bounce}, std::pair{5, kRatExtra5Bounce}}) {
    const int at = FindPlacedExtra(kind);
    if (S(slot) > 0 && at >= 0) MoveSpriteX(PlacedExtras[at].sprite, -1);
  }
}

// A hero shot counts only if its sprite is inside the 3708..3726 by 1452..1470 box and its
// impact_phase is still -1. Setting impact_phase to -2 keeps the same shot from counting twice.
// The 19th hit sets Hits to -1, which stops counting and moves to phase 2.
void CountHits() {
  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    HeroShot& s = HeroShots[i];
    const int x = SpriteField(SpriteX, s.sprite), y = SpriteField(SpriteY, s.sprite);
    if (x < 3708 || x > 3726 || y < 1452 || y > 1470 || s.impact_phase != -1 || Hits() < 0) continue;
    Flash() = 30;
    Hits() += 1;
    if (EnemyEnergy > 0) EnemyEnergy -= 555;
    if (Hits() > kLastHit) {
      HideEnemyBar();
      Hits() = -1;
      Phase() = 2;
    }
    // After the killing hit, Hits is -1, and -1 % 8 is -1 in C++, so that burst takes key 218.
    SpawnExplosion(x - 4, y - 8, 219 + Hits() % 8);
    PlayEffect(28, 0, 0, 64);
    PlayEffect(24, 1, 0, 64);
    s.active = 0;
    s.impact_phase = -2;
    AppendShotHit(i, 0);
  }
}

void Fight() {
  Animate();
  Contact();
  Cycle() += 1;
  // Past cycle 200, a paused shot's count is lowered before RatBossShots raises it, so the pause
  // holds while the rat sinks and rises; shots in flight carry on.
  if (Cycle() > 200)
    for (Slot slot : {kRatShot1AimX, kRatShot2AimX})
      if (S(slot) < 0) S(slot) -= 1;
  Projectiles();
  WeaponExtras();
  // The rat sinks on cycles 201..229 and rises on 251..279. Each window is longer than the 21
  // frames a full move takes, and setting kRatPhase to 1 leaves it unchanged.
  if (Cycle() >= 201 && Cycle() <= 229) RatBossBob(kDown, kRatPhase, 1);
  if (Cycle() >= 251 && Cycle() <= 279) RatBossBob(kUp, kRatPhase, 1);
  if (Cycle() > 280) Cycle() = 0;
  // Hits count only while the rat is up, on cycles 0..199.
  if (Cycle() < 200) CountHits();
}

void Bursts() {
  // Counts 1 and 10 give fixed explosions by the first strip, and counts 16..199 give two random
  // bursts a frame. At 200 the count becomes -1, which ends the bursts.
  const int n = ++DeathCount();
  const int e = FindSprite(kFirstStrip);
  const int x = SpriteField(SpriteX, e), y = SpriteField(SpriteY, e);
  if (n == 1) {
    SpawnExplosion(x, y, 200);
    SpawnExplosion(x + 20, y + 40, 201);
    PlayEffect(24, 0, 0, 64);
  }
  if (n == 10) {
    SpawnExplosion(x + 10, y + 10, 202);
    SpawnExplosion(x + 40, y + 20, 203);
    SpawnExplosion(x, y + 60, 204);
    SpawnExplosion(x + 30, y, 205);
    PlayEffect(23, 0, 0, 64);
    PlayEffect(24, 0, 0, 64);
  }
  if (n >= 16 && n <= 199) {
    SpawnRandomBurst(kRatDeathBursts, x - 4, y - 10, 50, 80, 489);
    SpawnRandomBurst(kRatDeathBursts + 1, x - 4, y - 10, 50, 80, 539);
    PlayEffect(25, 0, 0, 64);
    PlayEffect(22, 0, 0, 64);
  }
  if (n == 200) DeathCount() = -1;
}

// Returns the camera to the values frozen when the room locked the view. It then removes the
// strips, marks the rat beaten and restores the switch count that RatBoss zeroes each frame.
void LeaveRoom() {
  ViewLocked = 0;
  SpriteViewLive = 1;
  CameraLeftLimit = 96;
  EdgeXAbsPos = FrozenViewX;
  EdgeYAbsPos = FrozenViewY;
  DisplayOffset = FrozenDisplayOffset;
  DriverStop80();
  for (int i = 0; i < kStrips; ++i) KillSprite(kFirstStrip + i);
  RestoreRatSet();
  S(kRatDone) = 1;
  RatBossDefeated = 1;
  RatSetLoaded = 0;
  SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  S(kRatRoomEntered) = 0;
}

// While a jump runs or the hero is off the ground, the x stick is set to StickRightRest. Otherwise
// the stick pushes toward FrozenViewX, and the room is left once the view edge equals it and
// CameraLead is 0.
void WalkOut() {
  JoyY = StickUpEdge;
  if (NotJumping == 0 || HeroOnGround == 0) JoyX = StickRightRest;
  else if (EdgeXAbsPos > FrozenViewX) JoyX = StickLeftFull;
  else if (EdgeXAbsPos < FrozenViewX) JoyX = StickRightFull;
  else if (CameraLead == 0) LeaveRoom();
}

// After the kill, shots whose aim x is not negative play out first. A paused shot stays negative
// because nothing counts it up here, so it never relaunches. Then the bursts run, then the strips
// sink using Hits as the flag (-31 at the bottom), then the walk out begins.
void Dying() {
  if (Hits() == -1 && (S(kRatShot1AimX) >= 0 || S(kRatShot2AimX) >= 0)) {
    if (S(kRatShot1AimX) >= 0) RatBossShots(6204, kRatShot1AimX, kRatShot1AimY, 30);
    if (S(kRatShot2AimX) >= 0) RatBossShots(6205, kRatShot2AimX, kRatShot2AimY, 36);
    return;
  }
  if (Hits() == -1 && DeathCount() >= 0) Bursts();
  else if (Hits() >= -30 && Hits() <= -1) RatBossBob(kDown, kRatHits, -31);
  else if (Hits() <= -31) WalkOut();
}

}  // namespace

// Strips stand at x 3694..3742 on kBottomY with images 58..64; any that already exist are kept.
void CreateRatBoss() {
  for (int i = 0; i < kStrips; ++i) {
    const int key = kFirstStrip + i;
    if (FindSprite(key) >= 0) continue;
    CreateSprite(ImageSlots[58 + i], nullptr, key, 16, 16, 3694 + 8 * i, kBottomY, 0);
    SpriteField(SpriteHeight, FindSprite(key)) = 78;
  }
}

// Moves each strip 4 lines and clamps it at the limit. Any strip that reaches the limit sets the
// slot to value.
void RatBossBob(int direction, Slot slot, int value) {
  for (int i = 0; i < kStrips; ++i) {
    const int e = FindSprite(kFirstStrip + i);
    if (e < 0) continue;
    if (direction == kUp) {
      SpriteY[e] -= 4;
      if (SpriteY[e] <= kTopY) {
        SpriteY[e] = kTopY;
        S(slot) = value;
      }
    } else {
      SpriteY[e] += 4;
      if (SpriteY[e] >= kBottomY) {
        SpriteY[e] = kBottomY;
        S(slot) = value;
      }
    }
  }
}

// A negative aim x is a pause counting up to 0. With no sprite, a shot starts at (3716, 1459) and
// aims at the view position plus (64, 94), taken once at launch. It moves only left and up, 2
// pixels per axis, until both targets are reached. Either end sets the pause; for example, -30
// gives 30 frames before the next launch. Burst keys are 204 and 205.
void RatBossShots(int key, Slot aim_slot, Slot aim_y_slot, int pause) {
  int& aim_x = S(aim_slot);
  int& aim_y = S(aim_y_slot);
  if (aim_x < 0) {
    aim_x += 1;
    return;
  }
  const int e = FindSprite(key);
  if (e < 0) {
    CreateSprite(ImageSlots[21], nullptr, key, 16, 16, 3716, 1459, 0);
    aim_x = EdgeXAbsPos + 64;
    aim_y = EdgeYAbsPos + 94;
    return;
  }
  if (SpriteX[e] > aim_x) SpriteX[e] -= 2;
  if (SpriteY[e] > aim_y) SpriteY[e] -= 2;
  const int x = SpriteX[e], y = SpriteY[e];
  if (SpriteMissesHero(key) == 0) {
    SpawnExplosion(x - 2, y - 4, key - 6000);
    PlayEffect(24, 0, 0, 64);
    ChangeEnergy(-250);
    KillSprite(key);
    aim_x = -pause;
  }
  if (x <= aim_x && y <= aim_y) {
    SpawnSmallExplosion(x - 2, y - 4, key - 6000);
    PlayEffect(22, 0, 0, 64);
    KillSprite(key);
    aim_x = -pause;
  }
}

// Places the extra at (3716, 1459) when it is absent. Counts 1..24 rise 76 lines in all (13 frames
// of 4, 6 of 3, 2 of 2, 2 of 1, then 0) while x moves by dx to target_x. After that the slot rises
// by 2 a frame, so the fall speeds up 1, 2, 3 and then 4 lines. The extra clamps at floor_y, and
// the slot is set to 100 once it is also at or left of target_x.
void HopExtraFromRat(int kind, Slot slot, int target_x, int floor_y, int dx) {
  if (FindPlacedExtra(kind) < 0) PlaceExtra(ExtraImages[kind], kind, 3716, 1459);
  int& v = S(slot);
  const int at = FindPlacedExtra(kind);
  if (v < 0 || v > 99 || at < 0) return;
  const int e = PlacedExtras[at].sprite;
  int& y = SpriteField(SpriteY, e);
  const int n = ++v;
  if (n < 25) {
    y -= n <= 13 ? 4 : n <= 19 ? 3 : n <= 21 ? 2 : n <= 23 ? 1 : 0;
    if (SpriteField(SpriteX, e) > target_x) MoveSpriteX(e, dx);
    else SpriteField(SpriteX, e) = target_x;
    return;
  }
  // Once at or left of target_x, the extra keeps drifting 1 pixel left until it lands.
  MoveSpriteX(e, SpriteField(SpriteX, e) > target_x ? dx : -1);
  const int m = ++v;
  y += m <= 27 ? 1 : m <= 29 ? 2 : m <= 37 ? 3 : 4;
  if (y > floor_y) y = floor_y;
  if (SpriteField(SpriteX, e) <= target_x && y == floor_y) v = 100;
}

// SwitchActiveCount is zeroed each frame until LeaveRoom restores it. A frame that finds the first
// strip missing only builds the strips. Phase 0 raises them, and the bob sets phase 1 at the top
// after 21 frames; Fight then runs until the killing hit makes Hits negative.
void RatBoss() {
  SwitchActiveCount = 0;
  if (FindSprite(kFirstStrip) < 0) {
    CreateRatBoss();
    return;
  }
  if (Phase() == 0) {
    RatBossBob(kUp, kRatPhase, 1);
    return;
  }
  if (Phase() == 1 && Hits() >= 0) Fight();
  else Dying();
}
