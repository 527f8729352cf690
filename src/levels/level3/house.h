// The first part's upper house, target room and vampire realm, and the
// objects that live there and further on: fire-burst emitters, the stalker
// pair and the sine-flyer trios. Only the files of src/levels/level3 include
// this header.
#pragma once

// ---- fire bursts ----
// Four fireballs (keys c .. c + 3) leave the map cell one after another,
// burn for `life` frames and start again after a random pause; ScriptSlots[slot]
// counts the cycle. The emitter runs while x1 < EdgeXAbsPos < x2 or while a
// cycle is under way.
void FireBurstRise(int x1, int x2, int c, int column, int row, int slot, int life, int spare);
void FireBurstDriftRight(int x1, int x2, int c, int column, int row, int slot, int life, int drift);
void FireBurstDriftLeft(int x1, int x2, int c, int column, int row, int slot, int life, int drift);
// `count` times adds (dir >= 0) or subtracts `pixels` to the sprite's fine x;
// a carry moves x by 2 units and drops the remainder.
void DriftSpriteX(int key, int dir, int count, int pixels);
// 1 when every sprite of the keys first .. last is off screen or absent.
int KeysOffScreen(int first, int last);

// ---- the stalker pair ----
constexpr int kStalkerA = 6027;
constexpr int kStalkerB = 6028;
constexpr int kStalkerShot = 6073;
void HeroStalkerPair();
void StalkerShot(int owner, int shot);
// Moves both stalkers by (dx units, dy lines) and counts the step in
// ScriptSlots[kStalkerSteps].
void StalkerPairStep(int dx, int dy);

// ---- sine flyers ----
struct SineFlyerTrioArgs {
  int k1, k2, k3, k4, k5, k6, run, side, state1, state2, state3, look1, look2, look3, phase, base_y, pause;
};
void SineFlyerTrio(const SineFlyerTrioArgs& a);
struct FlyerShotHitArgs {
  int front, back, state, burst1, burst2, burst3, shot, shot_x, shot_y, front_key, back_key;
};
void FlyerShotHit(const FlyerShotHitArgs& a);
struct SineFlyerTrioCrashArgs {
  int k1, k2, k3, k4, k5, k6, side, run, state1, state2, state3, unused1, unused2, unused3, unused4, unused5,
      unused6, crash_x, burst1, burst2, burst3;
};
void SineFlyerTrioCrash(const SineFlyerTrioCrashArgs& a);

// ---- the first part's areas ----
// While x1 <= EdgeXAbsPos <= x2: sound 3 of the emitters stops once every
// ball of the house's five emitters is out of sight.
void QuietFireBursts(int x1, int x2);
void Part1UpperHouse();
void Part1TargetRoom();
void Part1Realm();
// The way into the realm through the target room's teleporter.
void EnterRealm();
