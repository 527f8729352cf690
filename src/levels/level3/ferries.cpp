// Ferries that shuttle the hero across gaps, the staged pairs that creatures
// below wear down, the springboard and its bounce profiles.
#include "engine/camera.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/carrier.h"
#include "levels/common/jump_profiles.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// One frame of a ferry's movement (the sprite exists): waits, turns at the
// ends, and carries the hero by one camera step per frame at most.
void MoveFerry(int key, Slot dir_slot, Slot wait_slot, int xa, int xb, int look, int end_wait) {
  // dir holds 0 while the ferry moves right and 1 while it moves left. wait counts down the pause
  // at either end.
  int& dir = S(dir_slot);
  int& wait = S(wait_slot);
  // A negative direction stops the ferry for good. StagedFerryPlatform also refuses to create a
  // ferry in that state.
  if (dir < 0) return;
  // The ferry moves on the frame the wait reaches zero. An end_wait of 30 therefore leaves it
  // standing for 29 frames after it turns.
  if (wait > 0) wait -= 1;
  if (wait != 0) return;
  const int e = FindSprite(key);
  const bool right = dir == 0;
  // Moving right it keeps going while SpriteX is below xb; moving left, while SpriteX is above xa.
  // Otherwise it turns.
  if (right ? SpriteX[e] < xb : SpriteX[e] > xa) {
    AnimateSpriteSymmetric(key, 1, 1, look, 1, right ? 2 : -2, 0);
    // The position is read after the move, so the carry test uses where the ferry now stands.
    const int m = FindSprite(key);
    // kFerryCarryFlag is shared by all ferries. Once one of them has stepped the camera and raised
    // the flag, the others skip the step until the flag is zero again. Nothing in this file lowers
    // it.
    if (HeroOnCarrier(SpriteX[m], SpriteY[m], kPlatformReach) && S(kFerryCarryFlag) == 0) {
      CameraStepX(right ? 1 : 0);
      S(kFerryCarryFlag) += 1;
    }
  } else {
    // At an end the ferry starts the end pause and flips its direction between 0 and 1.
    wait = end_wait;
    dir = right ? 1 : 0;
  }
}

// Stage 0 gives slot 9 and stages 1 to 3 give 48 to 50 on both sides. From stage 4 on, side 0 gets
// 52 and side 1 gets 51. For example, stage 2 gives 49.
int StageLook(int stage, int side) {
  if (stage == 0) return 9;
  if (stage <= 3) return 47 + stage;
  return side == 0 ? 52 : 51;
}

// Expands (count, value) runs into JumpProfile starting at first. JumpProfileLength comes from
// length, not from the number of entries written; SetBounceJump1 writes 47 entries and sets the
// length to 45.
void WriteRuns(std::initializer_list<std::pair<int, int>> runs, int first, int length) {
  int k = first;
  for (const auto& r : runs)
    for (int i = 0; i < r.first; ++i) JumpProfile[k++] = r.second;
  JumpProfileLength = length;
}

// The creature under a staged pair; `back` rises while the ferry moves left.
void RiseUnder(bool back, int x1, int x2, int key, int x, int y, int top, Slot slot, int pause, int ferry_a,
               int ferry_b, Slot stage_slot, Slot trigger_slot, Slot ferry_dir) {
  // The creature dies in the zone's edge band and runs only while the zone is active.
  if (ZoneX(x1, x2) == kZoneBand) KillSprite(key);
  if (ZoneX(x1, x2) != kZoneActive) return;
  int& v = S(slot);
  int& trigger = S(trigger_slot);
  int& stage = S(stage_slot);
  // Until it is triggered, the creature waits for the hero's x to come within 3 of x. Once trigger
  // is positive, it runs wherever the hero is.
  if (trigger <= 0 && (EdgeXAbsPos < x - 3 || EdgeXAbsPos > x + 3)) return;
  // A negative v counts up through the pause that was set after the last strike.
  if (v < 0) {
    v += 1;
    return;
  }
  // Spawns only while the ferry pair has taken fewer than five strikes and the ferry moves the
  // matching way: direction 0 for the forward creature and 1 for the back one. It appears 92 or 52
  // px right of x, and spawning also sets trigger.
  if (FindSprite(key) < 0 && stage < 5 && S(ferry_dir) == (back ? 1 : 0)) {
    trigger = 1;
    CreateSprite(ImageSlots[10], nullptr, key, 16, 16, x + (back ? 52 : 92), y, 0);
  }
  const int e = FindSprite(key);
  if (e < 0) return;
  // Every frame of contact costs 150 energy.
  if (SpriteMissesHero(key) == 0) ChangeEnergy(-150);
  // Rises 2 px per frame until its y reaches top.
  if (SpriteY[e] > top) {
    AnimateSprite(key, 1, 2, 10, 1, 0, -2);
    return;
  }
  // At the top, v counts frames: image 12 shows at 1, image 13 at 4, and the strike ends at 7.
  v += 1;
  if (v == 1) SpriteImage[e] = ImageSlots[12];
  if (v == 4) SpriteImage[e] = ImageSlots[13];
  if (v != 7 || trigger < 0) return;
  // NoFollowUp is raised only for the length of this PlayEffect call.
  NoFollowUp = 1;
  PlayEffect(25, 0, 0, 64);
  NoFollowUp = 0;
  // The pause is stored negative so that the v < 0 branch above counts it back up to zero.
  v = -pause;
  KillSprite(key);
  trigger = -1;
  // A strike advances the shared stage only while both ferries exist. Reaching stage 5 removes
  // both ferries. An earlier stage swaps their looks; for example, going from stage 3 to 4 gives
  // side 0 look 52 and side 1 look 51.
  const int a = FindSprite(ferry_a), b = FindSprite(ferry_b);
  if (a < 0 || b < 0 || stage >= 5) return;
  stage += 1;
  if (stage == 5) {
    KillSprite(ferry_a);
    KillSprite(ferry_b);
  } else {
    ShowSlotImages(a, StageLook(stage, 0));
    ShowSlotImages(b, StageLook(stage, 1));
  }
}

}  // namespace

void FerryPlatform(int x1, int x2, int key, Slot dir, Slot wait, int xa, int y, int xb) {
  // Uses an end pause of 30 frames and image slot 9, the look StageLook gives stage 0.
  CustomFerryPlatform(x1, x2, key, dir, wait, xa, y, xb, 30, 9);
}

void CustomFerryPlatform(int x1, int x2, int key, Slot dir, Slot wait, int xa, int y, int xb, int pause, int slot) {
  const int zone = ZoneX(x1, x2);
  if (zone == kZoneBand) KillSprite(key);
  if (zone != kZoneActive) return;
  // On the first active frame the ferry is created at xa, with the image 350 slots on as its
  // second image. Movement starts on the next frame.
  if (FindSprite(key) < 0) {
    CreateSprite(ImageSlots[slot], ImageSlots[slot + 350], key, 32, 32, xa, y, 0);
    return;
  }
  MoveFerry(key, dir, wait, xa, xb, slot, pause);
}

void StagedFerryPlatform(const StagedFerryPlatformArgs& a) {
  const int zone = ZoneX(a.x1, a.x2);
  if (zone == kZoneBand) KillSprite(a.key);
  if (zone != kZoneActive) return;
  // The look follows the shared stage, so a ferry created after strikes shows the current damage.
  // No ferry is created once the direction is negative or stage 5 is reached.
  const int look = StageLook(S(a.stage), a.side);
  if (FindSprite(a.key) < 0) {
    if (S(a.dir) >= 0 && S(a.stage) < 5)
      CreateSprite(ImageSlots[look], ImageSlots[look + 350], a.key, 32, 32, a.xa, a.y, 0);
    return;
  }
  MoveFerry(a.key, a.dir, a.wait, a.xa, a.xb, look, 30);
}

void RiseUnderFerry(const RiseUnderFerryArgs& a) {
  RiseUnder(false, a.x1, a.x2, a.key, a.x, a.y, a.top, a.slot, a.pause, a.ferry_a, a.ferry_b, a.stage, a.trigger,
            a.ferry_dir);
}

void RiseUnderFerryBack(const RiseUnderFerryArgs& a) {
  RiseUnder(true, a.x1, a.x2, a.key, a.x, a.y, a.top, a.slot, a.pause, a.ferry_a, a.ferry_b, a.stage, a.trigger,
            a.ferry_dir);
}

// Each profile rises, holds 0 for two steps and falls back. The peaks grow from 324 to 432, and
// the third profile holds 400 for 23 steps on the way up.
void SetBounceJump1() { WriteRuns({{9, 324}, {10, 216}, {4, 108}, {2, 0}, {4, -108}, {10, -216}, {8, -324}}, 0, 45); }
void SetBounceJump2() { WriteRuns({{9, 432}, {10, 324}, {4, 216}, {2, 0}, {4, -216}, {10, -324}, {8, -432}}, 0, 46); }
void SetBounceJump3() { WriteRuns({{23, 400}, {4, 300}, {2, 0}, {4, -300}, {22, -400}}, 0, 56); }

// A pushable board that later drops down and turns into a bouncing platform. Each landing on it
// raises the jump to the next bounce profile.
void SpringBoard() {
  constexpr int kKey = 6115;
  int& gone = S(kSpringboardGone);
  int& dropped = S(kSpringboardDropped);
  int& pause = S(kSpringboardPause);
  int& off_frames = S(kSpringboardOffFrames);
  int& bounces = S(kSpringboardBounces);
  // The board is created once at (2322, 1212) and is not created again after it has fallen off the
  // right end.
  if (FindSprite(kKey) < 0 && gone == 0) {
    CreateSprite(ImageSlots[106], ImageSlots[106 + 350], kKey, 32, 32, 2322, 1212, 0);
    SpriteFineX[FindSprite(kKey)] = 1;
    return;
  }
  if (gone == 1) return;
  int e = FindSprite(kKey);
  if (e < 0) return;
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Before the board drops, the hero can push it sideways. Past x 2348 it sinks and vanishes below
  // y 1292. Below x 2158 it sinks to 1285, becomes the drop board and starts a 30-frame pause.
  if (dropped == 0) {
    const int x = SpriteX[e], y = SpriteY[e];
    if (x > 2348) {
      SpriteY[e] += 4;
      if (SpriteY[e] > 1292) {
        gone = 1;
        KillSprite(kKey);
      }
    } else if (x < 2158) {
      SpriteY[e] += 4;
      if (SpriteY[e] > 1285) {
        dropped = 1;
        pause = -30;
      }
    } else if (Y >= y - 91 && Y <= y - 89) {
      if (X >= x - 44 && X <= x - 41 && HeroFacing == 0) MoveSpriteX(e, -2);
      if (X >= x - 77 && X <= x - 74 && HeroFacing == 1) MoveSpriteX(e, 2);
    }
    e = FindSprite(kKey);
    const int bx = SpriteX[e], by = SpriteY[e];
    // While the hero stands at either push spot the board goes to layer 0; otherwise it goes to
    // layer 1.
    const bool beside =
        Y >= by - 91 && Y <= by - 89 && ((X >= bx - 80 && X <= bx - 73) || (X >= bx - 45 && X <= bx - 38));
    SpriteLayer[e] = beside ? 0 : 1;
    return;
  }
  // over holds when the board's x is 40 to 75 px right of the hero's edge x.
  const bool over = SpriteX[e] >= X + 40 && SpriteX[e] <= X + 75;
  // The -30 pause from the drop counts up first. After that, the board moves as a ferry between
  // 1880 and 2158, but only on frames when it sits 104 to 110 px below the hero.
  if (pause < 0) {
    pause += 1;
  } else if (over && SpriteY[e] >= Y + 104 && SpriteY[e] <= Y + 110) {
    CustomFerryPlatform(1700, 2200, kKey, kSpringFerryDir, kSpringFerryWait, 1880, 1288, 2158, 100, 106);
  }
  // While the hero is off the board or not jumping, off_frames counts up. At 12 the bounces reset
  // and the normal jump returns; off_frames then stays at 13, so the reset happens only once.
  if (NotJumping != 0 || !over) {
    if (off_frames < 12) {
      off_frames += 1;
    } else if (off_frames == 12) {
      off_frames = 13;
      bounces = 0;
      SetNormalJump();
    }
    return;
  }
  // A bounce fires two steps before the end of the current profile. The jump restarts from step 0,
  // and the next, higher profile is loaded.
  if (JumpStep != JumpProfileLength - 2) return;
  NotJumping = 1;
  JumpStep = 0;
  // Effect 136 plays only when JoyY is above StickUpEdge.
  if (JoyY > StickUpEdge) PlayEffect(136, 0, 0, 64);
  off_frames = 0;
  // After three bounces the third profile stays loaded, and each landing keeps restarting it.
  if (bounces >= 3) return;
  bounces += 1;
  if (bounces == 1) SetBounceJump1();
  if (bounces == 2) SetBounceJump2();
  if (bounces == 3) SetBounceJump3();
}
