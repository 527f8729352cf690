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
// ScriptSlots[94].
void StalkerPairStep(int dx, int dy);

// ---- sine flyers ----
void SineFlyerTrio(int k1, int k2, int k3, int k4, int k5, int k6, int run, int side, int state1, int state2,
                   int state3, int look1, int look2, int look3, int phase, int base_y, int pause);
void FlyerShotHit(int front, int back, int state, int burst1, int burst2, int burst3, int shot, int shot_x,
                  int shot_y, int front_key, int back_key);
void SineFlyerTrioCrash(int k1, int k2, int k3, int k4, int k5, int k6, int side, int run, int state1, int state2,
                        int state3, int spare1, int spare2, int spare3, int spare4, int spare5, int spare6,
                        int crash_x, int burst1, int burst2, int burst3);

// ---- the first part's areas ----
// While x1 <= EdgeXAbsPos <= x2: sound 3 of the emitters stops once every
// ball of the house's five emitters is out of sight.
void QuietFireBursts(int x1, int x2);
void Part1UpperHouse();
void Part1TargetRoom();
void Part1Realm();
// The way into the realm through the target room's teleporter.
void EnterRealm();
