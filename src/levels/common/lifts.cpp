/*
 * Runs one frame of a lift. Inside its zone of EdgeXAbsPos the two sprites are made when missing,
 * and a counter in the script slot walks a cycle of rest, rising, rest and sinking. Within 50
 * outside either end the sprites are removed and the counter reset. When the hero is over the
 * lift, each phase moves the camera in vertical steps of 4 and records in HeroOnLift that the lift
 * holds the hero, and any hold fills SwitchActiveCount.
 */
#include "levels/common/lifts.h"

#include "engine/camera.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "platform/loaders.h"
#include "platform/modex.h"

namespace {

constexpr int kFixedLiftImage = 36;

// The first three steps of a jump that is not a duck: the camera does not
// step down then.
bool EarlyJump() { return NotJumping == 0 && JumpStep <= 3 && MovementState != 5; }

// A lift that meets a jump past its third step ends it.
void EndLateJump() {
  if (JumpStep > 3) {
    NotJumping = 1;
    JumpStep = 0;
  }
}

// HeroOnLift holds the phase of the hold: 0 at rest, 1 rising, 2 sinking; clearing LiftContactFree
// keeps the LiftContactFree == 1 tests in RunLiftCycle from dropping it.
void Claim(int how) {
  HeroOnLift = how;
  LiftContactFree = 0;
}

// One vertical camera step toward `target` (-4 up, +4 down).
void CameraStep(int target, bool retrace_wait) {
  VerticalTarget = target;
  // Without the wait, RetraceWaitOn is cleared for this one step and set to 1 after it, whatever
  // it was before.
  if (!retrace_wait) RetraceWaitOn = 0;
  ScrollVerticalStep();
  if (!retrace_wait) RetraceWaitOn = 1;
}

// The fields of RunLiftArgs plus fixed, which selects the fixed lift's hero window, retrace
// handling and sinking hold.
struct Lift {
  int a, b, key1, key2, x, y;
  Slot c;
  int p, s, image1, image2;
  bool fixed;
};

void AtRest(int ly) {
  Claim(0);
  EndLateJump();
  const int saved = VerticalTarget;
  // At rest the camera steps toward ly + 2 == EdgeYAbsPos + 108 from either side; VerticalStepFree
  // is cleared after a step, so a second step needs ScrollVerticalStep to have set it again.
  for (int steps = 0; steps < 2 && ly + 2 < EdgeYAbsPos + 108; ++steps) {
    if (GroundBelow4 != 1 || VerticalStepFree != 1) break;
    CameraStep(-4, false);
    VerticalStepFree = 0;
  }
  // No step down during the early steps of a jump.
  for (int steps = 0; steps < 2 && ly + 2 > EdgeYAbsPos + 108 && !EarlyJump(); ++steps) {
    if (GroundBelow4 != 1 || VerticalStepFree != 1) break;
    CameraStep(4, false);
    VerticalStepFree = 0;
  }
  VerticalTarget = saved;
}

void RidingUp(const Lift& lift, int ly) {
  EndLateJump();
  if (GroundBelow4 == 1) Claim(1);
  else HeroOnLift = 0;
  const int saved = VerticalTarget;
  // Rising takes up to four steps when the hero is off the ground, three when he is on it.
  const int most = HeroOnGround == 0 ? 4 : 3;
  for (int steps = 0; steps < most && ly + 2 <= EdgeYAbsPos + 108; ++steps) {
    if (GroundBelow4 != 1 || VerticalStepFree != 1) break;
    // The fixed lift turns the retrace wait off for its rising steps; the other lifts leave
    // RetraceWaitOn alone.
    CameraStep(-4, !lift.fixed);
    VerticalStepFree = 0;
  }
  // Once the lift's top is within 106 of the view, one more step up is taken and the hold
  // recorded, even when GroundBelow4 refused the loop above.
  if (ly <= EdgeYAbsPos + 106) {
    CameraStep(-4, !lift.fixed);
    Claim(1);
  }
  VerticalTarget = saved;
}

void RidingDown(const Lift& lift, int ly) {
  EndLateJump();
  // Sinking, the fixed lift holds the hero whenever GroundBelow4 is 1; the others only while ly is
  // above EdgeYAbsPos + 106.
  if (GroundBelow4 == 1 && (lift.fixed || ly < EdgeYAbsPos + 106)) Claim(2);
  else HeroOnLift = 0;
  const int saved = VerticalTarget;
  // One step down when GroundBelow1 is 0, else two; GroundBelow4 is not tested here.
  const int most = GroundBelow1 == 0 ? 1 : 2;
  for (int steps = 0; steps < most && ly + 2 >= EdgeYAbsPos + 108 && !EarlyJump(); ++steps) {
    if (VerticalStepFree != 1) break;
    CameraStep(4, false);
    VerticalStepFree = 0;
  }
  VerticalTarget = saved;
}

void RunLiftCycle(const Lift& lift) {
  if (!InScriptSlots(lift.c)) return;
  int& t = S(lift.c);
  const int x = EdgeXAbsPos;
  // Example with a = 1000: a view x of 950 to 999 removes the sprites and resets t, so entering
  // again starts the cycle at rest.
  if ((x > lift.b && x <= lift.b + 50) || (x >= lift.a - 50 && x < lift.a)) {
    KillSprite(lift.key1);
    KillSprite(lift.key2);
    t = 0;
    if (LiftContactFree == 1) HeroOnLift = 0;
  } else if (lift.a < x && x < lift.b) {
    // Only making the left sprite resets the counter; the right one is made 8 to its right without
    // a reset.
    if (FindSprite(lift.key1) == -1) {
      CreateSprite(SlotImage(lift.image1), nullptr, lift.key1, 16, 16, lift.x, lift.y, 0);
      t = 0;
    }
    if (FindSprite(lift.key2) == -1)
      CreateSprite(SlotImage(lift.image2), nullptr, lift.key2, 16, 16, lift.x + 8, lift.y, 0);
    t += 1;
    if (LiftContactFree == 1) HeroOnLift = 0;
    const int left = FindSprite(lift.key1);
    const int ly = SpriteField(SpriteY, left);
    // The right sprite is set to the left one's height each frame, so the two halves stay level.
    SpriteField(SpriteY, FindSprite(lift.key2)) = ly;

    const int s = lift.s;
    const int p = lift.p;
    // The view position must lie 47 to 73 left of the lift's x (47 included, 73 not).
    const bool over = x > lift.x - 73 && x <= lift.x - 47;
    // With s = 20, p = 40: rest at t 0..19 and 60..80, rising 21..59, sinking 81..119, reset at
    // 120; t == 20 falls in no phase.
    if (t < s || (s + p <= t && t <= 2 * s + p)) {
      if (over && EdgeYAbsPos + 100 < ly && ly < EdgeYAbsPos + 107) AtRest(ly);
    } else if (s < t && t < s + p) {
      // The fixed lift takes the hero from 99 below the view instead of 102.
      const int low = lift.fixed ? 99 : 102;
      if (over && EdgeYAbsPos + low < ly && ly < EdgeYAbsPos + 109) RidingUp(lift, ly);
      AnimateSprite(lift.key1, 1, 1, lift.image1, 1, 0, -1);
      AnimateSprite(lift.key2, 1, 1, lift.image2, 1, 0, -1);
    } else if (2 * s + p < t && t < 2 * s + 2 * p) {
      if (over && EdgeYAbsPos + 100 < ly && ly < EdgeYAbsPos + 110) RidingDown(lift, ly);
      AnimateSprite(lift.key1, 1, 1, lift.image1, 1, 0, 1);
      AnimateSprite(lift.key2, 1, 1, lift.image2, 1, 0, 1);
    }
    if (t >= 2 * s + 2 * p) t = 0;
  }
  // This runs outside the zone too, so a nonzero HeroOnLift from any branch, or one left from an
  // earlier frame, turns on all SwitchFullCount switch colours.
  if (HeroOnLift != 0) SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
}

}  // namespace

void RunLift(const RunLiftArgs& l) {
  RunLiftCycle(Lift{l.a, l.b, l.key1, l.key2, l.x, l.y, l.c, l.p, l.s, l.image1, l.image2, false});
}

void RunLiftFixed(int a, int b, int key1, int key2, int x, int y, Slot c, int p, int s) {
  RunLiftCycle(Lift{a, b, key1, key2, x, y, c, p, s, kFixedLiftImage, kFixedLiftImage, true});
}
