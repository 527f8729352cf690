// The Indians of part 1: the rock throwers who rise out of cover, throw a
// rock that bounces or rolls, and sink back; and the tomahawk Indian who
// walks in from the right, throws a returning tomahawk and walks out.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level6/level6_private.h"
#include "platform/loaders.h"
#include "platform/random.h"

using namespace bykey;  // the sprite helpers of the object routines

namespace {

// Rock Indian images: the five frames of each facing, the arms, the rock's
// spin and the fall.
constexpr int kIndianFrames = 9;  // + 5 x facing
constexpr int kArmSlot = 19;      // + 2 x facing; the throwing arm one slot on
constexpr int kRockSlot = 23;
constexpr int kFallSlot[2] = {29, 37};
constexpr int kDeadState = -1000;
constexpr int kRockFirstFall[5] = {1, 1, 2, 2, 3};  // lines down at rock values 2..6

// Tomahawk Indian images.
constexpr int kWalkOutA = 45, kWalkOutB = 51;
constexpr int kThrowA = 59, kThrowB = 65;
constexpr int kWalkInA = 69, kWalkInB = 75;
constexpr int kTomahawkLeft = 81, kTomahawkRight = 85;
// The tomahawk's turn: pixels moved at the slot values 3..15.
constexpr int kTurnSteps[13] = {-2, -2, -1, -1, -1, 0, 0, 1, 1, 1, 2, 2, 2};

int& ClipRow(int key) { return SpriteField(SpriteClipRow, FindSprite(key), 0); }
int Mod(int v, int n) { return ((v % n) + n) % n; }

// An Indian acts inside his zone, or anywhere while his state is above 0.
// In the edge bands of the zone his two sprites go and a living one's state
// becomes -10.
bool IndianActs(int x1, int x2, int y1, int y2, int key1, int key2, int& state) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneActive || state > 0) return true;
  if (zone == kZoneBand) {
    KillSprite(key1);
    KillSprite(key2);
    if (state > kDeadState) state = -10;
  }
  return false;
}

// The rock: thrown at 1, a short drop at 2..6, then the arc of SIN2 down to
// the ground line, then a burst or a roll along SIN1 until off screen.
// Answers true when nothing more of the Indian happens this frame.
bool FlyRock(int rock_key, int rock_y, int ground_y, Slot burst_slot, int& rock, int rock_burst_key, int damage,
             int facing) {
  if (rock <= 0) return false;
  if (!Exists(rock_key)) {
    rock = 0;
    return true;
  }
  rock += 1;
  if (Touches(rock_key)) {
    Burst(rock_key, rock_burst_key);
    rock = 0;
    ChangeEnergy(damage);
    return true;
  }
  const int dir = facing == 1 ? 1 : -1;
  const signed char* sin1 = reinterpret_cast<const signed char*>(ImageSlots[27]);
  const signed char* sin2 = reinterpret_cast<const signed char*>(ImageSlots[28]);
  if (rock >= 2 && rock <= 6) {
    Move(rock_key, dir);
    Y(rock_key) += kRockFirstFall[rock - 2];
  } else if (rock >= 7 && rock <= 99) {
    Y(rock_key) = rock_y + 11 - sin2[Mod(rock - 7, 80)];
    if (Y(rock_key) >= ground_y) rock = 100;
  } else if (rock >= 100) {
    if (S(burst_slot) == 1) {
      Burst(rock_key, rock_burst_key);
      rock = 0;
    } else {
      Move(rock_key, 2 * dir);
      Y(rock_key) = ground_y + sin1[Mod(rock - 101, 50)];
      if (SpriteOffScreen(rock_key) == 1) {
        KillSprite(rock_key);
        rock = 0;
      }
    }
  }
  if (rock >= 7) {
    if (facing == 1) AnimateSpriteSymmetric(rock_key, 3, 4, kRockSlot, 1, 0, 0);
    else AnimateSpriteBackward(rock_key, 3, 4, kRockSlot, 1, 0, 0);
  }
  return false;
}

}  // namespace

void RockThrowingIndian(const RockThrowingIndianArgs& args) {
  const int key = args.key, arm_key = args.arm_key, rock_key = args.rock_key, facing = args.facing;
  const int x = args.x, y = args.y;
  int& state = S(args.state_slot);
  int& rock = S(args.rock_slot);
  int& hit = S(args.hit_slot);
  if (FlyRock(rock_key, args.rock_y, args.ground_y, args.burst_slot, rock, args.rock_burst_key, args.rock_damage,
              facing)) {
    return;
  }

  if (!IndianActs(args.x1, args.x2, args.y1, args.y2, key, arm_key, state)) return;

  const int frame_slot = kIndianFrames + 5 * facing;
  if (hit >= args.hits) {
    hit = -1;
    KillSprite(arm_key);
    if (!Exists(key)) {
      CreateFromSlot(frame_slot, key, 32, 32, x, y + 30, 1);
      ClipRow(key) = 2;
    }
    ShowSlot(key, kFallSlot[facing]);
  }
  if (hit == -1) {
    if (rock <= 0) KillSprite(rock_key);
    int& clip = ClipRow(key);
    if (clip == -1 || clip > 30) {
      hit = -2;
      clip = -1;
    } else {
      Y(key) -= 2;
      clip += 2;
    }
    return;
  }
  if (hit <= -2 && hit >= -99) {
    if (Y(key) < args.ground_y - 16) {
      Y(key) += 3;
      AnimateSpriteSymmetric(key, 3, 8, kFallSlot[facing], 1, 0, 0);
    } else {
      SpawnExplosion(X(key), Y(key), args.explosion_key);
      KillSprite(key);
      AddScore(500);
      state = kDeadState;
      hit = -100;
    }
    return;
  }

  if (state <= kDeadState) return;
  if (state < 0) {
    if (rock <= 0) state += 1;
    return;
  }
  state += 1;
  if (state == 1) {
    if (!Exists(key)) CreateFromSlot(frame_slot, key, 32, 32, x, y + 30, 1);
    ClipRow(key) = 2;
  } else if (state >= 2 && state <= 16) {
    Y(key) -= 2;
    ClipRow(key) += 2;
  } else if (state == 25) {
    ShowSlot(key, frame_slot + 1);
  } else if (state == 30) {
    if (!Exists(rock_key)) CreateFromSlot(kRockSlot, rock_key, 16, 16, args.rock_x, args.rock_y + 14, 0);
    ClipRow(rock_key) = 2;
  } else if (state >= 31 && state <= 37) {
    Y(rock_key) -= 2;
    ClipRow(rock_key) += 2;
  } else if (state == 44) {
    ShowSlot(key, frame_slot + 2);
  } else if (state == 52) {
    ShowSlot(key, frame_slot + 3);
    if (!Exists(arm_key)) CreateFromSlot(kArmSlot + 2 * facing, arm_key, 16, 22, x - 8 + 24 * facing, y + 8, 0);
  } else if (state == 60) {
    ShowSlot(key, frame_slot + 4);
    ShowSlot(arm_key, kArmSlot + 1 + 2 * facing);
    S(args.burst_slot) = Random(3);
    rock = 1;
  } else if (state == 68) {
    ShowSlot(key, frame_slot + 2);
    KillSprite(arm_key);
  } else if (state == 76) {
    ShowSlot(key, frame_slot);
    ClipRow(key) = 32;
  } else if (state >= 77 && state <= 91) {
    Y(key) += 2;
    ClipRow(key) -= 2;
  } else if (state == 92) {
    KillSprite(key);
    state = -args.pause;
  }
}

void TomahawkIndian(const TomahawkIndianArgs& args) {
  const int key_a = args.key_a, key_b = args.key_b, tomahawk_key = args.tomahawk_key;
  int& state = S(args.state_slot);
  int& tomahawk = S(args.tomahawk_slot);
  int& walk = S(args.walk_slot);
  const int view_x = EdgeXAbsPos;

  if (tomahawk > 0) {
    if (Touches(tomahawk_key)) {
      Burst(tomahawk_key, args.burst_key);
      tomahawk = -1;
      ChangeEnergy(args.damage);
    } else if (!Exists(tomahawk_key)) {
      tomahawk = 0;
      return;
    } else if (tomahawk == 1) {
      Move(tomahawk_key, -3);
      AnimateSpriteSymmetric(tomahawk_key, 3, 4, kTomahawkLeft, 1, 0, 0);
      if (X(tomahawk_key) < view_x + 35) tomahawk = 2;
    } else if (tomahawk <= 14) {
      tomahawk += 1;
      Move(tomahawk_key, kTurnSteps[tomahawk - 3]);
      AnimateSpriteSymmetric(tomahawk_key, 3, 4, tomahawk <= 8 ? kTomahawkLeft : kTomahawkRight, 1, 0, 0);
    } else {
      Move(tomahawk_key, 3);
      AnimateSpriteSymmetric(tomahawk_key, 3, 4, kTomahawkRight, 1, 0, 0);
      if (X(tomahawk_key) > view_x + 100) {
        Burst(tomahawk_key, args.burst_key);
        tomahawk = -1;
      }
    }
  }

  if (!IndianActs(args.x1, args.x2, args.y1, args.y2, key_a, key_b, state)) return;

  // Once dead he stays dead: the points are paid on the frame he dies only.
  if (S(args.hit_slot) > args.hits && state > kDeadState) {
    state = kDeadState;
    if (Exists(key_a)) SpawnExplosion(X(key_a) + 4, Y(key_a) + 4, args.explosion_key);
    KillSprite(key_a);
    KillSprite(key_b);
    AddScore(1000);
    return;
  }
  if (state <= kDeadState) return;
  if (state < 0) {
    state += 1;
  } else if (state == 0) {
    state = 1;
    KillSprite(key_a);
    KillSprite(key_b);
    KillSprite(tomahawk_key);
    CreateFromSlot(kWalkInA + 2, key_a, 20, 40, view_x + 180, args.y, 1);
    CreateFromSlot(kWalkInB + 2, key_b, 20, 40, view_x + 190, args.y, 1);
  } else if (state == 1) {
    if (X(key_a) > view_x + 104 || (walk + 1) / 3 != 2) {
      walk += 1;
      if (walk > 17) walk = 0;
      ShowSlot(key_a, kWalkInA + walk / 3);
      ShowSlot(key_b, kWalkInB + walk / 3);
      Move(key_a, -2);
      Move(key_b, -2);
    } else {
      ShowSlot(key_a, kThrowA);
      ShowSlot(key_b, kThrowB);
      S(args.pick_slot) = Random(3);
      CreateFromSlot(kTomahawkLeft, tomahawk_key, 16, 16, X(key_a), S(args.pick_slot) == 2 ? args.low_y : args.high_y,
                     0);
      tomahawk = 1;
      state = 2;
    }
  } else if (state <= 9) {
    state += 1;
  } else if (state == 10) {
    walk += 1;
    if (walk > 11) walk = 0;
    ShowSlot(key_a, kWalkOutA + walk / 2);
    ShowSlot(key_b, kWalkOutB + walk / 2);
    Move(key_a, 4);
    Move(key_b, 4);
    if (SpriteOffScreen(key_a) == 1) {
      KillSprite(key_a);
      KillSprite(key_b);
      state = 11;
    }
  } else if (tomahawk < 0) {
    state = -args.pause;
  }
}
