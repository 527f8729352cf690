// The town of part 1: the knife thrower whom a chicken wakes, the chickens,
// the cactus that grows, sways and shrinks, and the bandit who walks in
// from the right firing shots.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level6/level6_private.h"
#include "platform/loaders.h"

using namespace bykey;  // the sprite helpers of the object routines

namespace {

// Pose n uses slots 89 + 2 (n - 1) and the one after, so poses 1..4 fill slots 89..96; pose 4, for
// example, shows 95 and 96.
constexpr int kKnifeThrowerSlot = 89;  // MEX-nA at 89 + 2 (n - 1), MEX-nB one slot on
constexpr int kKnifeSlot = 97;
// Facing 0 uses slots 106..110 and facing 1 uses 101..105; the calm and flutter frames in Chicken
// are offsets 0..4 from these bases.
constexpr int kChickenSlot[2] = {106, 101};    // by facing; frames 1..5
constexpr int kCactusA = 110, kCactusB = 121;  // KAK-nA at 110 + n, KAK-nB at 121 + n
// The table in this slot is read as signed bytes, indexed 0..79 by the cactus sway.
constexpr int kSin3Slot = 133;
// The walk shows legs frames state / 4 = 0..6, so the front legs use slots 136..142 and the back
// legs 143..149.
constexpr int kBanditTop = 134, kBanditShot = 135, kLegsA = 136, kLegsB = 143;
// Below any pause countdown; a state at or below this means the figure is finished and is never
// run again.
constexpr int kDeadState = -1000;

// The knife thrower's pose n (1..4) on both halves.
void Pose(int key_a, int key_b, int n) {
  ShowSlot(key_a, kKnifeThrowerSlot + 2 * (n - 1));
  ShowSlot(key_b, kKnifeThrowerSlot + 2 * (n - 1) + 1);
}

// A knife step: (target - from) / 20 within -5..5; 0 becomes 1 or -1 by
// the side the thrower faces.
int KnifeStep(int target, int from, int toward_plus, bool one_more) {
  // Integer division truncates toward zero, so any gap of -19..19 pixels first gives 0.
  int step = (target - from) / 20;
  // The extra step is added only to a non-zero step. For example, a gap of 30 gives 1, then 2; a
  // gap of 100 gives 5, then 6, which the clamp cuts back to 5; a gap of 10 stays 0 and then
  // becomes 1 or -1.
  if (one_more && step != 0) step += step > 0 ? 1 : -1;
  if (step > 5) step = 5;
  if (step < -5) step = -5;
  if (step == 0) step = toward_plus ? 1 : -1;
  return step;
}

// A positive step is reached once pos is at or past target going up, and a negative step once it
// is at or past target going down.
bool Reached(int pos, int target, int step) { return step == 0 || (step > 0 ? pos >= target : pos <= target); }

void FlyKnife(int knife_key, int& target_x, int target_y, int step_x, int step_y, int burst_key, int damage) {
  // A target_x of 0 means that no knife is in flight.
  if (target_x == 0) return;
  if (!Exists(knife_key)) {
    target_x = 0;
    return;
  }
  AnimateSpriteSymmetric(knife_key, 3, 4, kKnifeSlot, 1, 0, 0);
  // The knife covers twice step_x horizontally but only step_y vertically each frame.
  Move(knife_key, 2 * step_x);
  Y(knife_key) += step_y;
  if (Touches(knife_key)) {
    Burst(knife_key, burst_key);
    target_x = 0;
    ChangeEnergy(damage);
    return;
  }
  // It bursts only when both axes have passed their targets, or when it leaves the screen, so the
  // axis that arrives first keeps going past its target.
  if ((Reached(X(knife_key), target_x, step_x) && Reached(Y(knife_key), target_y, step_y)) ||
      SpriteOffScreen(knife_key) == 1) {
    Burst(knife_key, burst_key);
    target_x = 0;
  }
}

// The bandit's shot: flies 3 pixels left until it hits the hero or leaves
// the screen; then the next one waits out the shot pause.
bool FlyShot(int shot_key, int& shot, int shot_pause, int burst_key) {
  // A positive shot is in flight; a negative one counts frames up to the next firing.
  if (shot <= 0) return false;
  if (!Exists(shot_key)) {
    // The shot sprite has gone without this routine, so the pause restarts and true tells Bandit
    // to skip the rest of this frame.
    shot = -shot_pause;
    return true;
  }
  Move(shot_key, -3);
  if (Touches(shot_key)) {
    SpawnSmallExplosion(X(shot_key), Y(shot_key), burst_key);
    ChangeEnergy(-200);
    shot = -shot_pause;
    KillSprite(shot_key);
  } else if (SpriteOffScreen(shot_key) == 1) {
    SpawnSmallExplosion(X(shot_key), Y(shot_key), burst_key);
    shot = -shot_pause;
    KillSprite(shot_key);
  }
  return false;
}

}  // namespace

void KnifeThrower(const KnifeThrowerArgs& args) {
  const int key_a = args.key_a, key_b = args.key_b, knife_key = args.knife_key;
  const int x = args.x, y = args.y, delay = args.delay;
  int& state = S(args.state_slot);
  int& hit = S(args.hit_slot);
  int& target_x = S(args.target_x_slot);
  int& target_y = S(args.target_y_slot);
  int& step_x = S(args.step_x_slot);
  int& step_y = S(args.step_y_slot);
  // The knife is flown before the zone test, so a knife already thrown keeps flying after the
  // thrower leaves his zone.
  FlyKnife(knife_key, target_x, target_y, step_x, step_y, args.burst_key, args.damage);

  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone != kZoneActive) {
    if (zone == kZoneBand) {
      KillSprite(key_a);
      KillSprite(key_b);
      // An awake thrower restarts his throw cycle when he returns; a sleeping one (state 0) stays
      // asleep.
      if (state > 0) state = 1;
    }
    return;
  }
  // A hit value of -1 marks him as dead, which is set below.
  if (hit < 0) return;
  // He dies on the hit after hits, for example on the sixth when hits is 5.
  if (hit > args.hits) {
    if (Exists(key_a)) {
      SpawnExplosion(X(key_a) + 4, Y(key_a) + 6, args.explosion_key);
      KillSprite(key_a);
    }
    KillSprite(key_b);
    hit = -1;
    return;
  }
  if (!Exists(key_a)) {
    CreateFromSlot(kKnifeThrowerSlot, key_a, 20, 40, x, y, 1);
    CreateFromSlot(kKnifeThrowerSlot + 1, key_b, 20, 40, x + 10, y, 1);
  }
  // State 0 is asleep in pose 1 until something else writes a non-zero value into the state slot;
  // the chickens do this through their alarm slot.
  if (state == 0) {
    Pose(key_a, key_b, 1);
    return;
  }
  if (state < 0) return;
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Inside the box the state counts up; outside it the state is held at 2, in pose 2. With delay
  // 10, pose 2 shows at 2 and 25, pose 3 at 15, pose 4 and the throw at 20, and at 30 the state
  // returns to 1.
  if (args.box_x1 < X && X < args.box_x2 && args.box_y1 < Y && Y < args.box_y2) state += 1;
  else state = 2;
  if (state == 2 || state == delay + 15) {
    Pose(key_a, key_b, 2);
  } else if (state == delay + 5) {
    Pose(key_a, key_b, 3);
  } else if (state == delay + 10) {
    Pose(key_a, key_b, 4);
    // A new knife is thrown only when none is in flight.
    if (target_x == 0) {
      if (!Exists(knife_key)) CreateFromSlot(kKnifeSlot, knife_key, 16, 16, x - 4, y + 24, 0);
      // The target is fixed from the edge position at the moment of the throw, so the knife does
      // not follow later movement.
      target_x = X + 66;
      target_y = Y + 79;
      step_x = KnifeStep(target_x, x, X + 63 > x, true);
      step_y = KnifeStep(target_y, y, Y + 79 > y, false);
    }
  } else if (state == delay + 20) {
    state = 1;
  }
}

void Chicken(const ChickenArgs& args) {
  const int key = args.key, facing = args.facing;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) KillSprite(key);
  // A negative off slot keeps the chicken inactive.
  if (zone != kZoneActive || S(args.off_slot) < 0) return;
  int& flutter = S(args.flutter_slot);
  if (!Exists(key)) {
    CreateFromSlot(kChickenSlot[facing], key, 32, 32, args.x, args.y, 1);
    flutter = 0;
    return;
  }
  if (Touches(key)) {
    // A touch makes the chicken flutter for 20 frames and wakes the knife thrower, but only if his
    // state is still 0.
    flutter = 20;
    if (S(args.alarm_slot) == 0) S(args.alarm_slot) = 1;
  }
  int& cycle = S(args.cycle_slot);
  cycle += 1;
  // The cycle runs from 0 to 4 * phase_length - 1, so the phase is 0..3; with a phase_length of 4,
  // cycles 0..3 give phase 0 and 12..15 give phase 3.
  if (cycle > 4 * args.phase_length - 1) cycle = 0;
  const int phase = cycle / args.phase_length;
  static constexpr int kCalmFrames[4] = {1, 2, 3, 2};
  if (flutter == 0) {
    ShowSlot(key, kChickenSlot[facing] + kCalmFrames[phase] - 1);
  } else {
    // A fluttering chicken shows frame 4 in phase 0 and frame 5 in phase 2; in phases 1 and 3 the
    // last frame shown stays.
    if (phase == 0) ShowSlot(key, kChickenSlot[facing] + 3);
    if (phase == 2) ShowSlot(key, kChickenSlot[facing] + 4);
    flutter -= 1;
  }
}

void Cactus(const CactusArgs& args) {
  const int key_a1 = args.key_a1, key_b1 = args.key_b1, key_a2 = args.key_a2, key_b2 = args.key_b2;
  const int x = args.x, y = args.y;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) KillSprite(key_a1);
  if (zone != kZoneActive) return;
  int& counter = S(args.counter_slot);
  counter += 1;
  // The counter runs 1..95: the short pair is current up to 15 and from 95, and the tall pair in
  // between.
  const bool short_pair = counter <= 15 || counter >= 95;
  const int a = short_pair ? key_a1 : key_a2;
  const int b = short_pair ? key_b1 : key_b2;
  auto create_short = [&] {
    CreateFromSlot(kCactusA + 1, key_a1, 32, 32, x, y, 0);
    CreateFromSlot(kCactusB + 1, key_b1, 32, 32, x + 16, y, 0);
    counter = 0;
  };
  // The pair is built only at counter 1, and create_short puts the counter back to 0.
  if (!Exists(a) && counter == 1) {
    create_short();
    return;
  }
  // From 15 to 94 the index counter - 15 runs 0..79 through the table, and both halves take the
  // same height.
  if (counter >= 15 && counter <= 94 && Exists(a)) {
    const signed char* sin3 = reinterpret_cast<const signed char*>(ImageSlots[kSin3Slot]);
    Y(b) = y - 8 + sin3[counter - 15];
    Y(a) = Y(b);
  }
  // Touching any of the four sprites costs 40 energy on every frame of contact.
  if (Touches(key_a1) || Touches(key_b1) || Touches(key_a2) || Touches(key_b2)) ChangeEnergy(-40);
  auto show = [&](int n) {
    ShowSlot(a, kCactusA + n);
    ShowSlot(b, kCactusB + n);
  };
  switch (counter) {
    case 8: show(2); break;
    case 15:
      KillSprite(key_a1);
      KillSprite(key_b1);
      // The tall pair starts 8 pixels right of and 8 pixels above the short pair.
      CreateFromSlot(kCactusA + 3, key_a2, 20, 40, x + 8, y - 8, 0);
      CreateFromSlot(kCactusB + 3, key_b2, 20, 40, x + 18, y - 8, 0);
      break;
    case 23: show(4); break;
    case 40: show(5); break;
    case 44: show(6); break;
    case 48: show(7); break;
    case 68: show(8); break;
    case 89: show(9); break;
    case 91: show(10); break;
    case 93: show(11); break;
    case 95:
      KillSprite(key_a2);
      KillSprite(key_b2);
      create_short();
      break;
    default: break;
  }
}

void Bandit(const BanditArgs& args) {
  const int top_key = args.top_key, legs_a = args.legs_a, legs_b = args.legs_b, shot_key = args.shot_key;
  const int y = args.y, speed = args.speed, shot_pause = args.shot_pause;
  int& state = S(args.state_slot);
  int& shot = S(args.shot_slot);
  // True means the shot sprite vanished, and nothing else of the bandit runs this frame.
  if (FlyShot(shot_key, shot, shot_pause, args.shot_burst_key)) return;

  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone != kZoneActive) {
    if (zone == kZoneBand) {
      KillAll({top_key, legs_a, legs_b});
      // Leaving through the band removes him and starts the return pause, so he can come back
      // later.
      state = -args.return_pause;
    }
    return;
  }
  if (state <= kDeadState) return;
  // The return pause counts up only while he is in his zone; when it reaches 0, the trigger test
  // below can fire again.
  if (state < 0) state += 1;
  if (S(args.hit_slot) > args.hits) {
    if (Exists(top_key)) {
      SpawnExplosion(X(top_key), Y(top_key), args.explosion1);
      SpawnExplosion(X(legs_a), Y(legs_a), args.explosion2);
      SpawnExplosion(X(legs_b), Y(legs_b), args.explosion3);
    }
    KillAll({top_key, legs_a, legs_b});
    state = kDeadState;
    return;
  }
  const int X0 = EdgeXAbsPos;
  if (state == 0 && args.trigger_x1 < X0 && X0 < args.trigger_x2) {
    // Leftover sprites are removed first, and the walk-in starts on a later frame.
    if (Exists(top_key)) {
      KillAll({top_key, legs_a, legs_b});
      return;
    }
    const int x = X0 + 200;
    CreateFromSlot(kBanditTop, top_key, 32, 32, x, y, 1);
    CreateFromSlot(kLegsA, legs_a, 20, 40, x - 4, y + 32, 1);
    CreateFromSlot(kLegsB, legs_b, 20, 40, x + 6, y + 32, 1);
    SpriteField(SpriteHeight, FindSprite(legs_a)) = 16;
    SpriteField(SpriteHeight, FindSprite(legs_b)) = 16;
    // The first shot waits the full shot pause.
    shot = -shot_pause;
    state = 1;
    return;
  }
  if (state <= 0) return;
  state += 1;
  // The walk cycle is states 1..28; legs frames change at 1, 5, ..., 25.
  if (state > 28) state = 1;
  if (state % 4 == 1) {
    ShowSlot(legs_a, kLegsA + state / 4);
    ShowSlot(legs_b, kLegsB + state / 4);
  }
  Move(top_key, -speed);
  Move(legs_a, -speed);
  Move(legs_b, -speed);
  if (shot < 0) {
    shot += 1;
    if (shot == 0) {
      // If an old shot sprite still exists, the pause restarts and this frame ends before the
      // touch test.
      if (Exists(shot_key)) {
        shot = -shot_pause;
        return;
      }
      CreateFromSlot(kBanditShot, shot_key, 16, 16, X(top_key), y + 26, 0);
      const int e = FindSprite(shot_key);
      SpriteField(SpriteWidth, e) = 12;
      SpriteField(SpriteHeight, e) = 5;
      shot = 1;
    }
  }
  // Contact with any of his three sprites costs 200 energy each frame.
  if (Touches(top_key) || Touches(legs_a) || Touches(legs_b)) ChangeEnergy(-200);
  // He is removed only when he is off screen and his left edge is more than 30 pixels left of X0,
  // which means he has walked out past the left side.
  if (SpriteOffScreen(top_key) == 1 && X(top_key) + 30 < X0) {
    KillAll({top_key, legs_a, legs_b});
    state = -args.return_pause;
  }
}
