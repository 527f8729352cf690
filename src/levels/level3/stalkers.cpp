// Flying enemies that move relative to the view: the stalker pair, which
// hovers beside the hero on a looping path (or chases him) and throws shots
// at the spot where he stood, and the sine-flyer trios, which cross the view
// at three speeds on a sine curve and test the hero's shots themselves.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

// ---- the stalker pair ----
constexpr int kStalkerALook = 283;  // 283 .. 286, B 287 .. 290
constexpr int kStalkerBLook = 287;
constexpr int kStalkerShotLook = 291;  // four frames
// The table holds 500 bytes, read as 250 (dx, dy) entries that PathEntry takes as signed offsets
// from the view point (62, 70).
constexpr int kStalkerPathSlot = 186;  // 250 (dx, dy) signed byte pairs
constexpr int kStalkerPathLength = 250;
constexpr int kPairGap = 10;  // B stands 10 units right of A

// Holds -1 while the pair walks in, 0 once it is on its path, and is raised by StalkerPairStep; a
// value of 9 makes HeroStalkerPair reposition the pair.
int& EntryFlag() { return S(kStalkerSteps); }
int& LastViewY() { return S(kStalkerLastViewY); }
int& ShotState() { return S(kStalkerShotState); }
int& ChaseLatch() { return S(kStalkerChaseLatch); }
int& ChaseTimerX() { return S(kStalkerChaseTimerX); }
int& ChaseTimerY() { return S(kStalkerChaseTimerY); }
int& PathIndex() { return S(kStalkerPathIndex); }
int& LookCounter() { return S(kStalkerLook); }

// Gives (0, 0) when the table is not loaded or the index falls outside 0 to 249. Each byte is read
// as signed, so 0xFE becomes -2.
void PathEntry(int index, int* dx, int* dy) {
  const std::uint8_t* path = ImageSlots[kStalkerPathSlot];
  *dx = *dy = 0;
  if (path == nullptr || index < 0 || index >= kStalkerPathLength) return;
  *dx = static_cast<std::int8_t>(path[2 * index]);
  *dy = static_cast<std::int8_t>(path[2 * index + 1]);
}

// Uses image slot look and its partner look + kImageSlotsPerTable, with a 20 by 40 size.
void CreateStalker(int key, int look, int x, int y) {
  CreateSprite(ImageSlots[look], ImageSlots[look + kImageSlotsPerTable], key, 20, 40, x, y, 1);
}

// Sets x in units, an odd value as the even unit below it plus 2 pixels.
void StandAt(int entry, int x, int y) {
  if (x % 2 != 0) {
    SpriteX[entry] = x - 1;
    SpriteFineX[entry] = 2;
  } else {
    SpriteX[entry] = x;
    SpriteFineX[entry] = 0;
  }
  SpriteY[entry] = y;
}

// Both timers decay by one toward 0 on each call. A move sets its timer to plus or minus 10, so
// the pair can reverse direction on an axis only after about ten calls. The goal is the view point
// (62, 70), and the pair moves 3 units per axis per call.
void Chase(int a, int b) {
  int& tx = ChaseTimerX();
  int& ty = ChaseTimerY();
  if (tx > 0) tx -= 1;
  if (tx < 0) tx += 1;
  if (ty > 0) ty -= 1;
  if (ty < 0) ty += 1;
  const int goal_x = EdgeXAbsPos + 62, goal_y = EdgeYAbsPos + 70;
  if (SpriteX[a] < goal_x && tx >= 0) {
    MoveSpriteX(a, 3);
    MoveSpriteX(b, 3);
    tx = 10;
  } else if (tx <= 0 && SpriteX[a] > goal_x) {
    MoveSpriteX(a, -3);
    MoveSpriteX(b, -3);
    tx = -10;
  }
  if (SpriteY[a] < goal_y && ty >= 0) {
    SpriteY[a] += 3;
    SpriteY[b] += 3;
    ty = 10;
  } else if (ty <= 0 && SpriteY[a] > goal_y) {
    SpriteY[a] -= 3;
    SpriteY[b] -= 3;
    ty = -10;
  }
  // Touching either stalker costs 300 energy on every call the touch lasts.
  if (SpriteMissesHero(kStalkerA) == 0 || SpriteMissesHero(kStalkerB) == 0) ChangeEnergy(-300);
}

// For example, with the view edge at (1000, 500) and entry (3, -2), A stands at x 1064 with a fine
// offset of 2 and y 568, and B stands at x 1074. The index wraps from 249 back to 0.
void FollowPath(int a, int b) {
  int dx = 0, dy = 0;
  PathEntry(PathIndex(), &dx, &dy);
  const int y = EdgeYAbsPos + 70 + dy;
  StandAt(a, EdgeXAbsPos + 62 + dx, y);
  SpriteX[b] = SpriteX[a] + kPairGap;
  SpriteFineX[b] = SpriteFineX[a];
  SpriteY[b] = y;
  PathIndex() = PathIndex() >= kStalkerPathLength - 1 ? 0 : PathIndex() + 1;
}

// ---- sine flyers ----
constexpr int kCurveSlot = 211;  // 120 signed bytes
constexpr int kCurveLength = 120;
constexpr int kFlyerSound = 46;
constexpr int kFlyerSoundPause = 130;
int& FlyerSoundThrottle() { return S(kFlyerSoundThrottle); }

// The state and look members are references into script slots, so changes made through a Flyer
// outlive the call.
struct Flyer {
  int front, back;  // keys
  int& state;
  int& look;
};

int CurveAt(int i) {
  const std::uint8_t* curve = ImageSlots[kCurveSlot];
  if (curve == nullptr) return 0;
  // The index is brought into the range 0 to 119 even when negative, so -5 reads entry 115.
  return static_cast<std::int8_t>(curve[((i % kCurveLength) + kCurveLength) % kCurveLength]);
}

}  // namespace

// The shot runs as a state machine. A negative state is a cooldown that counts up to 0. At 0 a
// shot spawns and fixes its target at the hero's spot at that moment. At 1 the shot flies 4 units
// across and 3 down or up per call. At 2 it bursts where it stopped, with no damage.
void StalkerShot(int owner, int shot) {
  int& state = ShotState();
  int& tx = S(kStalkerShotTargetX);
  int& ty = S(kStalkerShotTargetY);
  // After a hit or a burst the state is -50, so the next shot comes fifty calls later.
  if (state < 0) {
    state += 1;
    return;
  }
  if (state == 0) {
    const int o = FindSprite(owner);
    if (o < 0) return;
    if (FindSprite(shot) < 0)
      CreateSprite(ImageSlots[kStalkerShotLook], nullptr, shot, 16, 16, SpriteX[o] + 10, SpriteY[o] + 38, 0);
    PlayEffect(11, 0, 0, 64);
    tx = EdgeXAbsPos + 64;
    ty = EdgeYAbsPos + 96;
    state = 1;
    return;
  }
  const int s = FindSprite(shot);
  if (s < 0) return;
  if (state == 1) {
    AnimateSprite(shot, 3, 4, kStalkerShotLook, 1, 0, 0);
    if (SpriteMissesHero(shot) == 0) {
      ChangeEnergy(-100);
      PlayEffect(16, 0, 0, 64);
      SpawnExplosion(SpriteX[s] - 4, SpriteY[s] - 8, 211);
      KillSprite(shot);
      state = -50;
      return;
    }
    const int dx = tx - SpriteX[s], dy = ty - SpriteY[s];
    // Within 4 units on both axes counts as arrived, which keeps the 4 and 3 unit steps from
    // overshooting back and forth.
    if (dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4) {
      state = 2;
      return;
    }
    if (dx > 4) SpriteX[s] += 4;
    if (dx < -4) SpriteX[s] -= 4;
    if (dy > 4) SpriteY[s] += 3;
    if (dy < -4) SpriteY[s] -= 3;
    return;
  }
  if (state == 2) {
    SpawnExplosion(SpriteX[s] - 4, SpriteY[s] - 8, 211);
    KillSprite(shot);
    state = -50;
  }
}

// On the first call A appears 42 units left of the view edge and B is created in the same call,
// which starts the walk-in. The walk then moves the pair right 4 units per call until B reaches
// the x of the first path entry. The look counter runs 0 to 31, and dividing it by 8 picks one of
// four frames.
void HeroStalkerPair() {
  int a = FindSprite(kStalkerA);
  if (a < 0) {
    CreateStalker(kStalkerA, kStalkerALook, EdgeXAbsPos - 42, EdgeYAbsPos + 70);
  } else if (FindSprite(kStalkerB) >= 0) {
    int& look = LookCounter();
    look += 1;
    if (look >= 32) look = 0;
    ShowSlotImages(a, kStalkerALook + look / 8);
    ShowSlotImages(FindSprite(kStalkerB), kStalkerBLook + look / 8);
  }
  if (FindSprite(kStalkerB) < 0) {
    CreateStalker(kStalkerB, kStalkerBLook, EdgeXAbsPos - 32, EdgeYAbsPos + 70);
    EntryFlag() = -1;
    LastViewY() = EdgeYAbsPos;
    return;
  }
  a = FindSprite(kStalkerA);
  const int b = FindSprite(kStalkerB);
  if (a < 0) return;
  if (EntryFlag() == -1) {
    int dx0 = 0, dy0 = 0;
    PathEntry(0, &dx0, &dy0);
    if (SpriteX[b] < EdgeXAbsPos + 62 + dx0) {
      SpriteX[a] += 4;
      SpriteX[b] += 4;
      SpriteY[a] = SpriteY[b] = EdgeYAbsPos + 70;
    } else {
      EntryFlag() = 0;
    }
    return;
  }
  if (EntryFlag() == 9) {
    SpriteX[a] = EdgeXAbsPos + 18;
    SpriteX[b] = EdgeXAbsPos + 28;
    SpriteY[a] = SpriteY[b] = LastViewY() + 24;
    EntryFlag() = 0;
  }
  LastViewY() = EdgeYAbsPos;
  StalkerShot(kStalkerA, kStalkerShot);
  a = FindSprite(kStalkerA);
  if (a < 0) return;
  // Once set, the chase latch is never cleared here, so the pair keeps chasing instead of
  // following the path.
  if (EdgeXAbsPos > 1566 && EdgeYAbsPos < 940) ChaseLatch() = 1;
  if (ChaseLatch() == 1) Chase(a, FindSprite(kStalkerB));
  else FollowPath(a, FindSprite(kStalkerB));
}

// Shifts both stalkers by the same offset and counts the steps in EntryFlag; after nine steps
// HeroStalkerPair places the pair near the left edge.
void StalkerPairStep(int dx, int dy) {
  for (int key : {kStalkerA, kStalkerB}) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    SpriteX[e] += dx;
    SpriteY[e] += dy;
  }
  EntryFlag() += 1;
}

// A shot counts only when it is active or its impact phase is -2, and only while the flyer's state
// is not negative. The hit box runs from 4 units left of the sprite to half its width, and from 4
// units above to its full height. Each hit uses up the shot, and the fourth hit destroys the
// flyer, scores 50 and sets its state to -1.
void FlyerShotHit(const FlyerShotHitArgs& a) {
  if (a.front == -1 || a.back == -1) return;
  auto inside = [&](int e) {
    return SpriteX[e] - 4 < a.shot_x && a.shot_x < SpriteX[e] + SpriteWidth[e] / 2 && SpriteY[e] - 4 < a.shot_y &&
           a.shot_y < SpriteY[e] + SpriteHeight[e];
  };
  if (!SpriteEntryValid(a.front) || !SpriteEntryValid(a.back)) return;
  if (!inside(a.front) && !inside(a.back)) return;
  HeroShot& s = HeroShots[a.shot];
  int& v = S(a.state);
  if (!(s.active == 1 || s.impact_phase == -2) || v < 0) return;
  s.active = 0;
  SpriteField(SpriteWidth, s.sprite) = 16;
  SpriteField(SpriteHeight, s.sprite) = 16;
  v += 1;
  if (v < 4) return;
  PlayEffect(23, 1, 0, 64);
  AddScore(50);
  v = -1;
  const int x = SpriteX[a.front], y = SpriteY[a.front];
  SpawnExplosion(x - 2, y - 6, a.burst1);
  SpawnExplosion(x + 6, y + 6, a.burst2);
  SpawnExplosion(x + 2, y, a.burst3);
  KillSprite(a.front_key);
  KillSprite(a.back_key);
}

// A run value of 0 turns the trio off. When all three flyers are done, the run becomes -pause, for
// example -120 for the store trio, and the trio does nothing while the run counts up by one per
// call.
void SineFlyerTrio(const SineFlyerTrioArgs& a) {
  int& r = S(a.run);
  if (r == 0) return;
  Flyer flyers[3] = {{a.k1, a.k2, S(a.state1), S(a.look1)},
                     {a.k3, a.k4, S(a.state2), S(a.look2)},
                     {a.k5, a.k6, S(a.state3), S(a.look3)}};
  if (r > 0 && flyers[0].state == -1 && flyers[1].state == -1 && flyers[2].state == -1) {
    r = -a.pause;
    for (Flyer& f : flyers) f.state = 0;
    return;
  }
  if (r < 0) {
    r += 1;
    return;
  }
  const int keys[6] = {a.k1, a.k2, a.k3, a.k4, a.k5, a.k6};
  bool shown = false;
  for (int key : keys) shown = shown || SpriteOffScreen(key) == 0;
  int& throttle = FlyerSoundThrottle();
  // The sound starts only when its channel is free, some trio sprite is on screen and the throttle
  // is not negative, after which the throttle is set to -130.
  if (SampleChannel(kFlyerSound) == -1 && shown && throttle >= 0) {
    PlayEffect(kFlyerSound, 1, 0, 64);
    throttle = -kFlyerSoundPause;
  }
  // Side 0 uses image slot 79 and moves left, side 1 uses image slot 176 and moves right. Flyers
  // of side 1 spawn 30, 55 and 80 units left of the view edge, and those of side 0 spawn 170, 195
  // and 220 units to its right.
  const int s = a.side == 0 ? 79 : 176;
  const int h = a.side == 1 ? 1 : -1;
  for (int k = 0; k < 3; ++k) {
    Flyer& f = flyers[k];
    if (f.state != 0 || FindSprite(f.front) >= 0) continue;
    const int x = EdgeXAbsPos + 70 - h * (100 + 25 * k), y = EdgeYAbsPos + 78;
    if (CreateSprite(ImageSlots[s], ImageSlots[s + kImageSlotsPerTable], f.front, 20, 40, x, y, 1) == 0)
      SpriteLayer[SpriteCount - 1] = 0;
    if (CreateSprite(ImageSlots[s + 5], ImageSlots[s + 5 + kImageSlotsPerTable], f.back, 20, 40, x + 10, y, 1) == 0)
      SpriteLayer[SpriteCount - 1] = 0;
    // All three flyers share this base height, and each reads the curve 10 entries apart.
    S(a.base_y) = y;
  }
  int& p = S(a.phase);
  p = p >= kCurveLength - 1 ? 0 : p + 1;
  for (int k = 0; k < 3; ++k) {
    Flyer& f = flyers[k];
    const int front = FindSprite(f.front);
    if (front < 0) continue;
    const int back = FindSprite(f.back);
    const int y = CurveAt(p + 10 * k) + S(a.base_y);
    SpriteY[front] = y;
    // Flyer k moves k + 1 units per call, so the three cross at speeds 1, 2 and 3.
    MoveSpriteX(front, (k + 1) * h);
    if (back >= 0) {
      SpriteY[back] = y;
      MoveSpriteX(back, (k + 1) * h);
    }
    // A flyer is removed only once it has passed the view point and both its sprites are off
    // screen, so one that spawns off screen survives until it crosses.
    const bool passed = a.side == 0 ? SpriteX[front] < EdgeXAbsPos + 70 : SpriteX[front] > EdgeXAbsPos + 70;
    if (SpriteOffScreen(f.front) == 1 && SpriteOffScreen(f.back) == 1 && passed) {
      f.state = -1;
      KillSprite(f.front);
      KillSprite(f.back);
    }
  }
  // The cycle is ten steps long. For a step of 5 the cycle is 50, so looks 0 to 24 show frames 0
  // to 4 and looks 25 to 49 hold frame 0.
  constexpr int kSteps[3] = {5, 8, 7};
  for (int k = 0; k < 3; ++k) {
    Flyer& f = flyers[k];
    const int front = FindSprite(f.front), back = FindSprite(f.back);
    if (front < 0 || back < 0) continue;
    const int cycle = 10 * kSteps[k];
    f.look += 1;
    if (f.look >= cycle) f.look = 0;
    const int n = f.look < cycle / 2 ? f.look / kSteps[k] : 0;
    ShowSlotImages(front, s + n);
    ShowSlotImages(back, s + 5 + n);
  }
  bool touched = false;
  for (int key : keys) touched = touched || SpriteMissesHero(key) == 0;
  // The energy loss is 50 per call, however many sprites touch the hero.
  if (touched) ChangeEnergy(-50);
  const Slot states[3] = {a.state1, a.state2, a.state3};
  for (int i = 0; i < HeroShotCount; ++i) {
    // Every flyer tested against this shot gets its burst looks shifted by the same random
    // multiple of 9.
    const int e = 9 * RandomByClock(30);
    const int sx = SpriteField(SpriteX, HeroShots[i].sprite), sy = SpriteField(SpriteY, HeroShots[i].sprite);
    for (int k = 0; k < 3; ++k)
      FlyerShotHit({.front = FindSprite(flyers[k].front),
                    .back = FindSprite(flyers[k].back),
                    .state = states[k],
                    .burst1 = 500 + 3 * k + e,
                    .burst2 = 501 + 3 * k + e,
                    .burst3 = 502 + 3 * k + e,
                    .shot = i,
                    .shot_x = sx,
                    .shot_y = sy,
                    .front_key = flyers[k].front,
                    .back_key = flyers[k].back});
  }
}

// A flyer explodes once its front has passed crash_x, moving left for side 0 and right for side 1.
// Its state is not checked first, and each flyer gets its own burst and sound.
void SineFlyerTrioCrash(const SineFlyerTrioCrashArgs& a) {
  if (S(a.run) == 0) return;
  const int fronts[3] = {a.k1, a.k3, a.k5}, backs[3] = {a.k2, a.k4, a.k6};
  const Slot states[3] = {a.state1, a.state2, a.state3};
  const int bursts[3] = {a.burst1, a.burst2, a.burst3}, sounds[3] = {23, 22, 24};
  for (int k = 0; k < 3; ++k) {
    const int e = FindSprite(fronts[k]);
    if (e < 0) continue;
    if (!(a.side == 0 ? SpriteX[e] < a.crash_x : SpriteX[e] > a.crash_x)) continue;
    S(states[k]) = -1;
    SpawnExplosion(SpriteX[e] + 2, SpriteY[e] + 8, bursts[k]);
    PlayEffect(sounds[k], 0, 0, 64);
    KillSprite(fronts[k]);
    KillSprite(backs[k]);
  }
}

void StoreTrio() {
  // Keys 6317 to 6322 are the ones the smart bomb strikes as a six-sprite group in part 1. The
  // state slots are run + 1 to run + 3 and the look slots are run + 4 to run + 6.
  SineFlyerTrio({.k1 = 6317,
                 .k2 = 6318,
                 .k3 = 6319,
                 .k4 = 6320,
                 .k5 = 6321,
                 .k6 = 6322,
                 .run = kStoreTrioRun,
                 .side = 1,
                 .state1 = kStoreTrioRun + 1,
                 .state2 = kStoreTrioRun + 2,
                 .state3 = kStoreTrioRun + 3,
                 .look1 = kStoreTrioRun + 4,
                 .look2 = kStoreTrioRun + 5,
                 .look3 = kStoreTrioRun + 6,
                 .phase = kStoreTrioPhase,
                 .base_y = kStoreTrioBaseY,
                 .pause = 120});
}
