// Level 1's part 3, the lower tombs: the two walkers below view y 1204 and
// the zones of every tomb frame: pits, fireballs, cave walkers with their
// shots, the running dwarf, falling shots, spears, the staircase creature,
// the direction-sign trial, shuttles, the switch lift, the stamping block,
// breaking floors, arrow traps, side shots, the hidden extra and the last
// walker.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/level1/level1_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

// Runs the lower tombs each frame. Level1LowerTombsBelow and Level1LowerTombs test the view
// position EdgeXAbsPos, EdgeYAbsPos against fixed zones and step each zone's hazard while the view
// is inside it. Every hazard keeps its counters and phases in S() slots, so its state survives
// between frames and between visits; a walker or creature whose slot is set to -1 is no longer
// run. Constant tables describe the walkers with shots, and shared functions run them. The trial,
// the switch lift and the hidden extra are small state machines that advance one step per call.
constexpr int kLiftImage = 30, kFireballImage = 101, kWalkerShotImage = 90;

void AllColours() { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); }

bool Visible(int key) { return SpriteOffScreen(key) == 0; }

// Sound n (mode m) when the sprite is visible and the sample plays nowhere.
void SoundWhenVisible(int id, int mode, int key) { Level1GuardedEffect(id, mode, key); }

// The extra is placed only when PlacedExtraGone reports 1, so calling this every frame does not
// stack copies; the callers' Taken slots gate it further.
void PlaceIfGone(int kind, std::uint8_t* image, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(image, kind, x, y);
}
// Uses the kind's own image; the other overload lets a kind show another kind's image.
void PlaceIfGone(int kind, int x, int y) { PlaceIfGone(kind, ExtraImages[kind], x, y); }

// Every sprite of the keys 3 lines down.
void Sink(std::initializer_list<int> keys, int dy) {
  for (int key : keys) {
    const int e = FindSprite(key);
    // Missing keys are skipped, so a partly removed walker still moves its remaining parts.
    if (e >= 0) SpriteY[e] += dy;
  }
}

// The shots of a walker: 2 units left a frame, removed off the screen,
// damage while they touch (if the walker's rule lets them); true when none
// is left.
bool MoveWalkerShots(int k1, int k2, bool hurt) {
  bool any = false;
  for (int key : {k1, k2}) {
    const int e = FindSprite(key);
    if (e < 0) continue;
    any = true;
    SpriteX[e] -= 2;
    if (hurt) Level1ContactDamage(key, 75);
    if (SpriteOffScreen(key) == 1) KillSprite(key);
  }
  return !any;
}

void MakeWalkerShot(int key, int x, int y, int image, bool sound) {
  // Does nothing while the key exists, so a timer that reaches a shot value again cannot double a
  // shot.
  if (FindSprite(key) >= 0) return;
  CreateSprite(ImageSlots[image], Level1SecondImage(image), key, 32, 32, x, y, 0);
  if (sound) SoundWhenVisible(68, 0, key);
}

// ---- the two walkers below y 1204 ----

struct LeftWalker {
  int a, b, f;
  int x, y, left, right, flee;  // CaveWalkerLeft's place and limits
  Slot state_slot, timer_slot;
  int shot1, shot2;
  int reset_x;  // the timer restarts while below 100 from this x on
  int fall_x;   // from here on the walker falls
  int explosion_key, sound;
};
// Both walkers have fall_x equal to their right limit, so a walker stops walking there and sinks.
constexpr LeftWalker kWalker4064 = {
    4064, 4065, 4066, 1030, 1721, 900, 1206, 1210, kWalkerBelowAGone, kWalkerBelowATimer,
    4138, 4140, 1185, 1206, 213,  23};
constexpr LeftWalker kWalker4067 = {
    4067, 4068, 4069, 1234, 1721, 1234, 1302, 1308, kWalkerBelowBGone, kWalkerBelowBTimer,
    4144, 4146, 1280, 1302, 212,  25};

// Each call walks the walker and runs its shot timer. Once the walker is past fall_x it sinks 3
// lines a call until y exceeds 1739, where it explodes and its state slot becomes -1, which the
// caller reads as gone.
void WalkerBelow(const LeftWalker& w) {
  int e = FindSprite(w.a);
  // CaveWalkerLeft runs only while the walker is missing or still left of fall_x; from fall_x on
  // it no longer walks.
  if (e < 0 || SpriteX[e] < w.fall_x) CaveWalkerLeft(w.a, w.b, w.f, w.x, w.y, w.left, w.right, w.flee, 1);
  e = FindSprite(w.a);
  int& timer = S(w.timer_slot);
  // The timer counts only while the walker is no more than 112 units right of the view's x;
  // elsewhere it stays at 0.
  if (e >= 0 && SpriteX[e] <= EdgeXAbsPos + 112) {
    // Until the first volley, the timer is held at 0 while the walker is at or right of reset_x.
    // Once running, it fires at 100 and 135 and drops from 150 to 84. Later volleys therefore come
    // every 66 calls: 16 calls from 84 to the first shot and 35 more to the second.
    if (timer < 100 && SpriteX[e] >= w.reset_x) {
      timer = 0;
    } else if (timer < 150) {
      timer += 1;
    }
    if (timer == 100) MakeWalkerShot(w.shot1, SpriteX[e], SpriteY[e] + 27, kWalkerShotImage, true);
    if (timer == 135) MakeWalkerShot(w.shot2, SpriteX[e], SpriteY[e] + 27, kWalkerShotImage, true);
    if (timer >= 150) timer = 84;
  } else {
    timer = 0;
  }
  // When no shot is left and the timer is past 100, the timer restarts from 0, so the next volley
  // waits the full 100 calls.
  if (MoveWalkerShots(w.shot1, w.shot2, true) && timer > 100) timer = 0;
  e = FindSprite(w.a);
  if (e >= 0 && SpriteX[e] >= w.fall_x) {
    Sink({w.a, w.b, w.f}, 3);
    if (SpriteY[e] > 1739) {
      SpawnExplosion(SpriteX[e] + 4, SpriteY[e] + 4, w.explosion_key);
      if (Visible(w.a)) PlayEffect(w.sound, 1, 0, 64);
      KillAll({w.a, w.b, w.f});
      S(w.state_slot) = -1;
    }
  }
}

// ---- the fireballs ----

void OneFireball() {
  // A negative phase is a pause counted up to 0. It counts only in calls, and calls need the view
  // in the fireball zone or a positive phase.
  int& phase = S(kFireballPhase);
  if (phase < 0) {
    phase += 1;
    return;
  }
  if (FindSprite(4060) < 0) {
    CreateSprite(ImageSlots[kFireballImage], nullptr, 4060, 16, 16, 1414, 1718, 0);
    SoundWhenVisible(68, 0, 4060);
  }
  const int e = FindSprite(4060);
  if (e < 0) return;
  // Phase 1 marks the flight. The ball moves 6 left per call from 1414 while x is over 1362,
  // reaching 1360 after 9 calls, and contact costs 750.
  if (SpriteX[e] > 1362) {
    SpriteX[e] -= 6;
    phase = 1;
    Level1ContactDamage(4060, 750);
    return;
  }
  // The first burst call nudges the ball 2 right and 3 down. The phase then counts from 2 to 10,
  // showing CommonTable entries 131 to 139 where the table has them.
  if (phase == 1) {
    SpriteX[e] += 2;
    SpriteY[e] += 3;
  }
  phase += 1;
  const int frame = 129 + phase;
  if (frame < kCommonTableEntries) SpriteImage[e] = CommonTable[frame];
  SoundWhenVisible(22, 1, 4060);
  // After 8 bursts the phase is set to -40 for a 40-call pause; otherwise the next ball is made in
  // the next call.
  if (phase >= 10) {
    KillSprite(4060);
    S(kFireballBursts) += 1;
    if (S(kFireballBursts) >= 8) {
      S(kFireballBursts) = 0;
      phase = -40;
    } else {
      phase = 0;
    }
  }
}

// One of the three fireballs: made once its trigger holds, flown left and
// burst; true in the frame it bursts.
bool Fireball(int key, Slot done_slot, bool make, bool sound, int explosion_key) {
  // A set done slot stops the ball until ThreeFireballs clears it. The ball is made in one call
  // and first moves in the next; once x is 1362 or less, it bursts in the following call.
  if (S(done_slot) != 0) return false;
  if (FindSprite(key) < 0) {
    if (!make) return false;
    CreateSprite(ImageSlots[kFireballImage], nullptr, key, 16, 16, 1414, 1718, 0);
    if (sound) SoundWhenVisible(68, 0, key);
    return false;
  }
  const int e = FindSprite(key);
  if (SpriteX[e] > 1362) {
    SpriteX[e] -= 6;
    Level1ContactDamage(key, 750);
    return false;
  }
  SpawnSmallExplosion(SpriteX[e] + 2, SpriteY[e] + 3, explosion_key);
  SoundWhenVisible(23, 1, key);
  KillSprite(key);
  S(done_slot) = 1;
  return true;
}

bool FlyingLeftOf(int key, int x) {
  // Returns false when the sprite is missing, so a ball that has burst no longer triggers the next
  // one.
  const int e = FindSprite(key);
  return e >= 0 && SpriteX[e] < x;
}

// The three balls follow each other. B is made in the call in which A has moved to 1402, two moves
// after its start at 1414, and C follows B the same way; C alone is made without the launch sound.
void ThreeFireballs() {
  int& phase = S(kFireballPhase);
  // A negative phase pauses and clears the done flags, so the volley restarts when the phase
  // reaches 0.
  if (phase < 0) {
    phase += 1;
    S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    return;
  }
  // While A is still to come, the phase is set to 1, so the zone test that also accepts a positive
  // phase keeps calling this after the view leaves the zone.
  if (S(kFireballADone) == 0 && FindSprite(4060) < 0) phase = 1;
  Fireball(4060, kFireballADone, true, true, 200);
  Fireball(4171, kFireballBDone, FlyingLeftOf(4060, 1404), true, 201);
  // The volley ends when C bursts. After four volleys there is a 40-call pause; otherwise the
  // pause is 6 calls.
  if (Fireball(4170, kFireballCDone, FlyingLeftOf(4171, 1404), false, 202)) {
    S(kFireballBursts) += 1;
    if (S(kFireballBursts) >= 4) {
      S(kFireballBursts) = 0;
      phase = -40;
    } else {
      phase = -6;
      S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    }
  }
}

// ---- the walker pairs with shots ----

struct PairWalker {
  int a, b, f;
  int x, y, left, right;
  Slot phase_slot;
  int left_flee, right_flee;
  Slot state_slot, timer_slot;
  int shot1, shot2, shot_dy;
  bool shot_sound;
  bool hurt_anywhere;
  int wrap;    // the timer's value after 150
  int fall_x;  // 0: it never falls
  int fall_y, explosion_key, sound;
};
// Both cave pairs wrap to 84 as the walkers below do, and fall once past fall_x, 2 units beyond
// their right limit.
constexpr PairWalker kPair4070 = {4070,        4071, 4072, 1720, 1816, 1720,  1744, kPairAPhase, 1750, 1750, kPairADead,
                                  kPairATimer, 4141, 4143, 1,    true, false, 84,   1746,        1851, 212,  22};
constexpr PairWalker kPair4073 = {4073,        4074, 4075, 1848, 1816, 1848,  1872, kPairBPhase, 1878, 1878, kPairBDead,
                                  kPairBTimer, 4147, 4149, 2,    true, false, 84,   1874,        1861, 212,  24};
// The last pair never falls (fall_x 0). Its timer wraps to 24, so its volleys repeat every 126
// calls, and its shots hurt anywhere and make no sound.
constexpr PairWalker kPair4159 = {4159,
                                  4160,
                                  4161,
                                  1036,
                                  2857,
                                  1032,
                                  1070,
                                  kLastPairPhase,
                                  1100,
                                  1032,
                                  kLastPairDead,
                                  kLastPairTimer,
                                  4162,
                                  4164,
                                  12,
                                  false,
                                  true,
                                  24,
                                  0,
                                  0,
                                  0,
                                  0};

void WalkerPairWithShots(const PairWalker& w) {
  // State 0 walks, 1 falls, -2 has exploded with shots still flying, and -1 is dead; the caller
  // skips a pair whose state is -1.
  int& state = S(w.state_slot);
  int& timer = S(w.timer_slot);
  if (state == 0)
    CaveWalkerPair({.key_a = w.a,
                    .key_b = w.b,
                    .key_f = w.f,
                    .x = w.x,
                    .y = w.y,
                    .left = w.left,
                    .right = w.right,
                    .slot = w.phase_slot,
                    .left_flee = w.left_flee,
                    .right_flee = w.right_flee});
  const bool hurt = w.hurt_anywhere || (MovementState != 5 && EdgeYAbsPos >= 1710);
  if (MoveWalkerShots(w.shot1, w.shot2, hurt)) {
    if (timer > 100) timer = 0;
    // Dead is reported only after the last shot has gone, so an exploded walker's shots finish
    // their flight.
    if (state == -2) state = -1;
  }
  const int e = FindSprite(w.a);
  if (e >= 0 && state >= 0) {
    // Within 110 units of the view's x the timer counts up. Farther away it is parked at 30, so
    // the first shot comes 70 calls after the walker returns into range.
    if (SpriteX[e] <= EdgeXAbsPos + 110) {
      if (timer < 150) timer += 1;
      // A volley is skipped when the timer passes 100 or 135 while the walk phase is not 2; the
      // timer still wraps.
      if (S(w.phase_slot) == 2) {
        if (timer == 100) MakeWalkerShot(w.shot1, SpriteX[e], SpriteY[e] + w.shot_dy, kFireballImage, w.shot_sound);
        if (timer == 135) MakeWalkerShot(w.shot2, SpriteX[e], SpriteY[e] + w.shot_dy, kFireballImage, w.shot_sound);
      }
      if (timer >= 150) timer = w.wrap;
    } else {
      timer = 30;
    }
    // Falling sets state 1, which stops the walk call but keeps the shots. At fall_y the walker
    // explodes and waits in state -2 for its shots.
    if (w.fall_x != 0 && SpriteX[e] > w.fall_x) {
      state = 1;
      Sink({w.a, w.b, w.f}, 3);
      if (SpriteY[e] > w.fall_y) {
        SpawnExplosion(SpriteX[e] + 4, SpriteY[e] + 4, w.explosion_key);
        if (Visible(w.a)) PlayEffect(w.sound, 1, 0, 64);
        KillAll({w.a, w.b, w.f});
        state = -2;
      }
    }
  }
  // A missing or finished walker keeps its timer at 0.
  if (FindSprite(w.a) < 0 || state < 0) timer = 0;
}

// ---- falling shots, the staircase creature ----

void FallingShot(Slot slot, int key, int x, int explosion_x, int explosion_key) {
  // A slot below 0 is a pause counted up to 0. The shot is made at (x, 1818) and falls 3 lines a
  // call, costing 250 on contact. It reaches 1857 after 13 falls, then explodes at (explosion_x,
  // 1851) and pauses for 30 calls.
  int& s = S(slot);
  if (s < 0) {
    s += 1;
    return;
  }
  const int e = FindSprite(key);
  if (e < 0) {
    // A zero result is taken to mean the new sprite is the last entry, whose fine x is set to 1.
    if (CreateSprite(ImageSlots[148], nullptr, key, 16, 16, x, 1818, 0) == 0) SpriteFineX[SpriteCount - 1] = 1;
    SoundWhenVisible(68, 0, key);
    return;
  }
  Level1ContactDamage(key, 250);
  if (SpriteY[e] < 1857) {
    SpriteY[e] += 3;
    return;
  }
  s = -30;
  SoundWhenVisible(23, 1, key);
  KillSprite(key);
  SpawnExplosion(explosion_x, 1851, explosion_key);
}

// The staircase creature's walk: made at (x, y), pacing from x to right.
void StairPair(int x, int y, int right, int left_flee, int right_flee) {
  CaveWalkerPair({.key_a = 4084,
                  .key_b = 4085,
                  .key_f = 4086,
                  .x = x,
                  .y = y,
                  .left = x,
                  .right = right,
                  .slot = kStairWalker,
                  .left_flee = left_flee,
                  .right_flee = right_flee});
}

// kStairStep picks the creature's stair row; rows below step 10 lie at 1856 + 48 per step, so step
// 4 is at 2048. While kStairState is 0, each branch makes the pair on that row. Even steps below
// 10 step down at x 2012 or more, and odd steps pace from 1986 and step down at 1980 or less.
// Steps 10 and 11 use the other step forms, and after the form C step the creature explodes and
// kStairState becomes -1, which stops the caller.
void StaircaseCreature() {
  const int s = S(kStairStep);
  const int w = 1856 + 48 * s;
  const int e = FindSprite(4084);
  // e and hx are read before any call, so a pair made in this call is not tested for a step until
  // the next call.
  const int hx = SpriteField(SpriteX, e);
  if (s < 10 && s % 2 == 0) {
    // The nine-value calls take 1978 as their tenth value, the right flee
    // limit the other calls of the scene pass.
    if (S(kStairState) == 0) StairPair(1982, w, 2009, 2012, 1978);
    if (e >= 0 && (hx >= 2012 || S(kStairState) > 0)) WalkerStepDown(e, Level1StairForm::kA);
  } else if (s < 10) {
    if (S(kStairState) == 0) StairPair(1986, w, 2013, 2015, 1978);
    if (e >= 0 && (hx <= 1980 || S(kStairState) > 0)) {
      WalkerStepDown(e, Level1StairForm::kA);
      // If the step count read after the step-down is even and the state is still 0, the pair is
      // made on that row at once.
      if (S(kStairState) == 0 && S(kStairStep) % 2 == 0) StairPair(1982, 1856 + 48 * S(kStairStep), 2005, 2008, 1978);
    }
  } else if (s == 10) {
    if (S(kStairState) == 0) StairPair(1982, w, 2009, 2012, 1978);
    if (e >= 0 && (hx >= 2012 || S(kStairState) > 0)) {
      WalkerStepDown(e, Level1StairForm::kB);
      if (S(kStairState) == 0) StairPair(1978, 1888 + 48 * S(kStairStep), 2013, 2015, 1978);
    }
  } else if (s == 11) {
    if (S(kStairState) == 0) StairPair(1972, 1888 + 48 * s, 2013, 2015, 1966);
    if (e >= 0 && (hx <= 1967 || S(kStairState) > 0)) {
      WalkerStepDown(e, Level1StairForm::kC);
      if (S(kStairState) == 0) {
        if (Visible(4084)) PlayEffect(24, 1, 0, 64);
        StairPair(1969, 1914 + 48 * (S(kStairStep) - 1), 2013, 2015, 1966);
        const int a = FindSprite(4084);
        const int x = SpriteField(SpriteX, a), y = SpriteField(SpriteY, a);
        SpawnExplosion(x + 4, y + 7, 216);
        SpawnExplosion(x + 8, y + 14, 215);
        KillAll({4084, 4085, 4086});
        S(kStairState) = -1;
      }
    }
  }
}

// ---- the direction-sign trial ----

void HoldStick() {
  // Replaces the player's stick values with fixed ones in every call of the trial after it starts.
  JoyX = StickLeftEdge;
  JoyY = StickUpEdge;
}

struct Marker {
  int key, slot, x, y;
};
constexpr Marker kMarkers[7] = {{4088, 153, 1772, 2062}, {4089, 154, 1752, 2079}, {4090, 155, 1738, 2125},
                                {4091, 156, 1746, 2175}, {4093, 158, 1798, 2177}, {4094, 159, 1804, 2125},
                                {4095, 160, 1794, 2078}};
// The directions of the shots by the drawn number 1..8 (4 never comes).
constexpr int kShotDirections[9] = {0, 0, 1, 2, 3, 0, 5, 6, 7};
// The markers removed by the removal count 1..7.
constexpr int kMarkerRemoval[8] = {0, 4095, 4094, 4093, 4091, 4090, 4089, 4088};

void TrialDoors(bool open) {
  // Steps both doors at counts 0, 5 and 10, stages 0 to 2, with the door sound while sample 40 is
  // not playing. At count 15 the count becomes -1, and the trial moves to state 2 after opening or
  // state 6 after closing.
  int& count = S(kTrialDoor);
  if (count % 5 == 0 && count <= 10) {
    if (open) {
      RaiseBlockDoor(208, 134, count / 5, 6);
      RaiseBlockDoor(198, 134, count / 5, 6);
    } else {
      SinkBlockDoor(208, 134, count / 5, 11);
      SinkBlockDoor(198, 134, count / 5, 11);
    }
    if (count < 12 && SampleChannel(40) == -1) PlayEffect(40, 1, 0, 64);
  }
  count += 1;
  if (count == 15) {
    count = -1;
    S(kTrialState) = open ? 2 : 6;
  }
}

void Trial() {
  const int x = EdgeXAbsPos;
  switch (S(kTrialState)) {
    case 0:
      // State 0 waits for the view at y 2042 with x at most 1730. It then pushes the stick up and
      // fully left until x is 1708 or less, where the doors begin to open.
      if (EdgeYAbsPos == 2042 && x <= 1730) {
        JoyY = StickUpEdge;
        if (x > 1708) {
          JoyX = StickLeftFull;
        } else {
          S(kTrialState) = 1;
          JoyX = StickLeftEdge;
        }
      }
      break;
    case 1:
      HoldStick();
      TrialDoors(true);
      break;
    case 2: {
      HoldStick();
      const int n = ++S(kTrialTicks);
      // Every 4th tick from 4 to 28 adds the next marker, so tick 12 makes kMarkers[2]. Tick 28
      // makes the last one and starts the shooting.
      if (n % 4 == 0 && n >= 4 && n <= 28) {
        const Marker& m = kMarkers[n / 4 - 1];
        if (FindSprite(m.key) < 0) CreateSprite(ImageSlots[m.slot], nullptr, m.key, 16, 16, m.x, m.y, 0);
      }
      if (n == 28) S(kTrialState) = 3;
      break;
    }
    case 3:
      DirectionSign();
      HoldStick();
      if (S(kTrialShotDelay) > 0) S(kTrialShotDelay) -= 1;
      if (S(kShotDrawn) == 0) {
        // A new shot is drawn as Random(7) + 1, and each draw waits 4 calls before its shot. Once
        // more than 30 shots have been fired, the trial moves to state 4.
        S(kShotDrawn) = Random(7) + 1;
        if (S(kShotsFired) > 30) {
          S(kTrialTicks) = 0;
          S(kTrialState) = 4;
        }
        S(kTrialShotDelay) = 4;
      } else if (S(kTrialShotDelay) == 0) {
        // Shots speed up: 4 ticks while fewer than 3 have been fired, 3 while fewer than 8, then
        // 2.
        const int ticks = S(kShotsFired) < 3 ? 4 : S(kShotsFired) < 8 ? 3 : 2;
        const int drawn = S(kShotDrawn);
        if (drawn >= 1 && drawn <= 8) DirectionalShot(ticks, kShotDirections[drawn]);
      }
      break;
    case 4:
      HoldStick();
      // Every 5th call removes one marker, in the reverse of the order they were made. The first
      // removal also takes sprite 4087, and the seventh starts closing the doors from count 0.
      if (++S(kTrialTicks) > 4) {
        S(kTrialTicks) = 0;
        const int n = ++S(kMarkersRemoved);
        if (n >= 1 && n <= 7) KillSprite(kMarkerRemoval[n]);
        if (n == 1) KillSprite(4087);
        if (n == 7) {
          S(kTrialState) = 5;
          S(kTrialDoor) = 0;
        }
      }
      break;
    case 5:
      HoldStick();
      TrialDoors(false);
      break;
    case 6:
      // Once the view x is 1750 or more, every trial slot is set to 0, returning the trial to
      // state 0 so it can run again.
      if (x >= 1750)
        for (Slot slot = kTrialFirst; slot <= kTrialLast; slot = slot + 1) S(slot) = 0;
      break;
    default: break;
  }
}

// ---- shuttles, the switch lift, the hidden extra ----

void Shuttles() {
  // Each shuttle has its own pause and direction slot, at consecutive offsets from the first.
  Level1Shuttle(4118, 4119, 1958, 2452, kShuttlePauseFirst, kShuttleDirectionFirst, 1922, 1966);
  Level1Shuttle(4016, 4051, 1888, 2452, kShuttlePauseFirst + 1, kShuttleDirectionFirst + 1, 1782, 1874);
  Level1Shuttle(4052, 4053, 1752, 2452, kShuttlePauseFirst + 2, kShuttleDirectionFirst + 2, 1614, 1714);
}

void RideOnLift(int kind, int lift_key, int above) {
  // Keeps a placed extra at the lift's y minus above, so it moves with the lift; nothing happens
  // while either is missing.
  const int at = FindPlacedExtra(kind), lift = FindSprite(lift_key);
  if (at < 0 || lift < 0) return;
  SpriteField(SpriteY, PlacedExtras[at].sprite) = SpriteY[lift] - above;
}

void SwitchLift() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // Inside this box with JoyFire1 at 0, the lift is switched on once, with a sound and a block
  // change; kSwitchLiftOn is never cleared here.
  if (x >= 1949 && x <= 2050 && y >= 2320 && y <= 2347 && S(kSwitchLiftOn) == 0 && JoyFire1 == 0) {
    PlayEffect(48, 0, 0, 64);
    S(kSwitchLiftOn) = 1;
    ReplaceBlock(235, 153, 3, 157);
  }
  // Both lift halves are made again whenever they are missing, and the two extras are offered
  // until their Taken slots are set.
  if (FindSprite(4054) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, 4054, 16, 16, 1916, 2481, 0);
  if (FindSprite(4096) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, 4096, 16, 16, 1908, 2481, 0);
  if (S(kSwitchLiftEnergyTaken) == 0) PlaceIfGone(13, 1908, 2470);
  if (S(kSwitchLiftBombTaken) == 0) PlaceIfGone(8, 1918, 2468);
  if (S(kSwitchLiftOn) == 1) {
    RunLift({.a = 1700,
             .b = 2200,
             .key1 = 4096,
             .key2 = 4054,
             .x = 1908,
             .y = 2481,
             .c = kSwitchLift,
             .p = 17,
             .s = 80,
             .image1 = 30,
             .image2 = 30});
    // The extras follow the lift only while it runs; before the switch they stay where they were
    // placed.
    RideOnLift(13, 4054, 14);
    RideOnLift(8, 4054, 16);
  }
}

void HiddenExtra() {
  int& state = S(kHiddenExtra);
  // State 0 waits for a hero shot inside x 900..954, y 2644..2654, then reveals extra 51 with an
  // explosion. The loop index also stays below kEngineListEntries.
  if (state == 0 && HeroShotCount > 0) {
    for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
      const int e = HeroShots[i].sprite;
      if (!SpriteEntryValid(e)) continue;
      if (SpriteX[e] >= 900 && SpriteX[e] <= 954 && SpriteY[e] >= 2644 && SpriteY[e] <= 2654) {
        PlaceExtra(ExtraImages[51], 51, 954, 2658);
        SpawnExplosion(948, 2646, 210);
        SoundWhenVisible(23, 1, 210);
        state = 1;
        break;
      }
    }
  } else if (state > 0 && PlacedExtraGone(51) == 0) {
    state += 1;
    if (state <= 3) AnimateExtra(51, 1, 1, 51, 1, 3, 1);
    else if (state <= 6) AnimateExtra(51, 1, 1, 51, 1, 4, 2);
    else if (state <= 12) AnimateExtra(51, 1, 1, 51, 1, 0, 2);
  }
  // The bob runs in every call, whatever the state.
  ExtraBob(51, 2678, kBobHiddenExtra);
}

struct DarkBox {
  int x0, x1, y0, y1;  // exclusive
};
// Inside any of these boxes, the arrow zone sets the switch count to 0 instead of full.
constexpr DarkBox kArrowDarkBoxes[4] = {
    {1324, 1345, 2205, 2226}, {1124, 1145, 2240, 2258}, {1084, 1110, 2272, 2290}, {1004, 1030, 2340, 2354}};

}  // namespace

void Level1LowerTombsBelow() {
  AllColours();
  WallCannons();
  // The first walker runs only once the view y is past 1550. Each walker is no longer run once its
  // gone slot leaves 0.
  if (S(kWalkerBelowAGone) == 0 && EdgeYAbsPos > 1550) WalkerBelow(kWalker4064);
  if (S(kWalkerBelowBGone) == 0) WalkerBelow(kWalker4067);
}

void Level1LowerTombs() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // The pit band costs 2500 energy each call while the view is in it.
  if (x >= 822 && x <= 1277 && y >= 1660 && y <= 1720) ChangeEnergy(-2500);
  // A positive fireball phase keeps the fireballs running outside the zone until the current ball
  // is done. Formation D selects the three-ball volleys.
  if ((x > 1268 && x < 1368) || S(kFireballPhase) > 0) {
    if (V(kLevel1FormationD) == 0) OneFireball();
    else ThreeFireballs();
  }
  if (x >= 1641 && x <= 1853 && y >= 1778 && y <= 1840) ChangeEnergy(-2500);
  if (S(kPairADead) != -1) WalkerPairWithShots(kPair4070);
  if (S(kPairBDead) != -1) WalkerPairWithShots(kPair4073);
  // The chase walker is stepped twice in each call.
  for (int twice = 0; twice < 2; ++twice)
    CaveWalkerChase({.key_a = 4076,
                     .key_b = 4077,
                     .key_f = 4078,
                     .x = 1608,
                     .y = 1760,
                     .left = 1608,
                     .right = 1968,
                     .slot = kChaseWalker,
                     .left_flee = 1608,
                     .right_flee = 1968,
                     .dwarf_x = 1640,
                     .dwarf_y = 1764});
  // The falling shots run only in this y band, so their pauses wait while the view is elsewhere.
  if (y >= 1700 && y <= 2300) {
    FallingShot(kFallingShotA, 4082, 1588, 1584, 217);
    FallingShot(kFallingShotB, 4083, 1956, 1952, 218);
  }
  if (x > 1700 && y > 1550) {
    SpearTrap(4150, 2030, 1879, kSpearFirst, 20, 45);
    SpearTrap(4151, 2030, 1979, kSpearFirst + 1, 18, 50);
    SpearTrap(4152, 2030, 2070, kSpearFirst + 2, 16, 55);
    SpearTrap(4153, 2030, 2171, kSpearFirst + 3, 14, 42);
    SpearTrap(4154, 2030, 2265, kSpearFirst + 4, 20, 54);
    SpearTrap(4155, 2030, 2362, kSpearFirst + 5, 18, 48);
  }
  if (x > 1800 && S(kStairState) >= 0) StaircaseCreature();
  if (y >= 1900 && y <= 2100 && x >= 1500) Trial();
  // In the trial's extras band, ShotOnlyCount is 1 and the extras are offered. Crossing y
  // 2082..2085 resets it to 0 and removes the band's extras.
  if (x < 1770 && y >= 1980 && y <= 2080) {
    ShotOnlyCount = 1;
    if (S(kTrialRapidFireTaken) == 0) PlaceIfGone(21, 1702, 2156);
    if (S(kTrialWeaponTaken) == 0) PlaceIfGone(22, 1690, 2156);
    if (S(kTrialKind4Taken) == 0) PlaceIfGone(4, 1680, 2156);
    if (S(kTrialLifeTaken) == 0) PlaceIfGone(26, 1670, 2160);
  } else if (y >= 2082 && y <= 2085) {
    ShotOnlyCount = 0;
    for (int kind : {21, 22, 4, 26, 27}) RemovePlacedExtra(kind);
  }
  // Right of x 972, the colours are full above y 2370 and off below it. The band y 2373..2489 also
  // costs 500 energy each call.
  if (y >= 2065 && x > 972) {
    if (y < 2370) AllColours();
    else SwitchActiveCount = 0;
    if (y > 2372 && y < 2490) ChangeEnergy(-500);
    Shuttles();
  }
  if (y >= 2065 && x > 1800) SwitchLift();
  if (x > 1200 && x < 1600 && y > 2150) {
    int block = FindSprite(4097);
    // In the call where the block is made, StampingBlock gets -1 instead of its entry.
    if (block < 0) {
      CreateSprite(ImageSlots[169], Level1SecondImage(169), 4097, 32, 32, 1526, 2378, 0);
      block = -1;
    }
    StampingBlock(block);
    Level1ContactDamage(4097, 100);
  }
  // The breaking floors run while any of their four slots is still 0 or more.
  if (x < 1500 && y >= 2000 &&
      (S(kBreakingBlockA) >= 0 || S(kBreakingBlockB) >= 0 || S(kBreakingBlockC) >= 0 || S(kBreakingBlockD) >= 0)) {
    BreakingBlocks(4166, 1236, 2332, 1170, 2226, kBreakingBlockA);
    BreakingBlocks(4167, 1252, 2332, 1184, 2226, kBreakingBlockB);
    BreakingBlocks(4168, 1292, 2332, 1226, 2226, kBreakingBlockC);
    BreakingBlocks(4169, 1308, 2332, 1240, 2226, kBreakingBlockD);
  }
  if (x > 1100 && x < 1700 && y > 2150) {
    CaveWalkerPair({.key_a = 4099,
                    .key_b = 4100,
                    .key_f = 4101,
                    .x = 1374,
                    .y = 2416,
                    .left = 1368,
                    .right = 1538,
                    .slot = kArrowWalkerA,
                    .left_flee = 1572,
                    .right_flee = 1366});
    CaveWalkerPair({.key_a = 4102,
                    .key_b = 4103,
                    .key_f = 4104,
                    .x = 1530,
                    .y = 2416,
                    .left = 1368,
                    .right = 1538,
                    .slot = kArrowWalkerB,
                    .left_flee = 1572,
                    .right_flee = 1366});
  }
  if (x < 1450 && y > 2100) {
    if (x > 1120 && x < 1258 && y > 2226 && y < 2238) AllColours();
    Level1Lift(4116, 4117, 1370, 2340, kArrowLiftWait, kArrowLiftDirection, 1340, 1374);
    ArrowTrap(4108, 4109, 1396, 2316, kArrowTrapA, 80);
    ArrowTrap(4110, 4111, 1196, 2348, kArrowTrapB, 70);
    ArrowTrap(4112, 4113, 1156, 2380, kArrowTrapC, 110);
    ArrowTrap(4114, 4115, 1076, 2444, kArrowTrapD, 120);
    // The first box that holds the view sets the switch count to 0, overriding the colours set
    // above.
    for (const DarkBox& b : kArrowDarkBoxes) {
      if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) {
        SwitchActiveCount = 0;
        break;
      }
    }
  }
  if (x < 972) {
    AllColours();
    SideShot(1, 4060, 956, 2529, 1016, kSideShotA, 205, 60);
    SideShot(1, 4061, 956, 2769, 1016, kSideShotB, 206, 45);
    SideShot(0, 4062, 1008, 2673, 948, kSideShotC, 207, 50);
  }
  HiddenExtra();
  // Kinds 37 and 36 are shown with kind 22's image.
  if (x < 1200 && y > 2550) {
    if (S(kLastWeaponTaken) == 0) PlaceIfGone(52, 968, 2886);
    if (S(kLastKind37Taken) == 0) PlaceIfGone(37, ExtraImages[22], 978, 2876);
    if (S(kLastKind36Taken) == 0) PlaceIfGone(36, ExtraImages[22], 988, 2876);
  }
  if (S(kLastPairDead) != -1) WalkerPairWithShots(kPair4159);
}
