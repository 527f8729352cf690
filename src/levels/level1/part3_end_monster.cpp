// The end monster of the tombs: one big creature of eight 20 x 40 sprites in
// two rows of four, with five frames, a jump across the boss room and back,
// and a spit attack of two projectiles of two halves each.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level1/images.h"
#include "levels/level1/level1_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

// Drives the tomb end monster as a group of part sprites keyed from kFirstKey on, all switched to
// one frame's images and moved together. LoadLevel1BossImages fills the image slots, and
// PlaceLevel1Boss must make the parts before the frame, move and jump calls can find them; those
// calls stop at a part they cannot find. The caller drives the jump one step at a time. The spit
// attack launches two projectile pairs from the anchor part, kFirstKey + 4, and keeps its
// countdown in the kBossSpit slot between calls.
constexpr int kFirstKey = 4120, kAnchorKey = 4124;
constexpr int kSpitLeft = 132, kSpitRight = 133;
constexpr int kRemoveBelowX = 284;

int& SpitCounter() { return S(kBossSpit); }

// Images are stored frame by frame: frame 2, part 3 maps to kLevel1BossFirstSlot + 2 *
// kLevel1BossParts + 3.
int PartSlot(int frame, int part) { return kLevel1BossFirstSlot + kLevel1BossParts * frame + part; }

// The jump's vertical steps: (last step of the range, lines per frame).
struct JumpRange {
  int last_step, dy;
};
// Steps 0 to 18 rise by 6 x 8 + 6 x 4 + 7 x 2 = 86 lines, and steps 19 to 37 fall by the same 86,
// so a full jump over steps 0..37 lands at the height it started from.
constexpr JumpRange kJumpRanges[6] = {{5, -8}, {11, -4}, {18, -2}, {25, 2}, {31, 4}, {37, 8}};

// Makes one projectile half at the anchor's left with the launch sound.
void SpitHalf(int slot, int key, int x, int y) {
  CreateSprite(ImageSlots[slot], nullptr, key, 16, 16, x, y, 0);
  Level1GuardedEffect(67, 0, key);
}

// The hero is hit by a projectile head at (x, y).
void SpitContact(int x, int y) {
  // A zero SpeedFactor is read as 1 so the division cannot fault; the quotient is what the head's
  // x is compared against.
  const int view_x = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  const bool ducked = MovementState == 5;
  const int top = EdgeYAbsPos + (ducked ? 64 : 56);
  const int bottom = EdgeYAbsPos + (ducked ? 107 : 99);
  // The head must fall inside a narrow band of the view: with view_x 300 it hits for x from 361 to
  // 374. The vertical band is 56..99 below the view top and moves 8 lines down while MovementState
  // is 5.
  if (x + 10 > view_x + 70 && x < view_x + 75 && top <= y && y <= bottom) ChangeEnergy(-100);
}

// Both halves 2 units left, the head's contact; true when they were removed.
bool FlySpit(int head_key, int tail_key) {
  const int head = FindSprite(head_key), tail = FindSprite(tail_key);
  if (head < 0 || tail < 0) return false;
  SpriteX[head] -= 2;
  SpriteX[tail] -= 2;
  SpitContact(SpriteX[head], SpriteY[head]);
  // A head at x 284 or more keeps flying; once it is below 284 both halves are removed together.
  if (SpriteX[head] >= kRemoveBelowX) return false;
  KillSprite(head_key);
  KillSprite(tail_key);
  return true;
}

}  // namespace

// The music interrupt stays installed only while loading. Part names are built from 1-based frame
// and part numbers, and the three single images fill slots 131 to 133, which include kSpitLeft and
// kSpitRight.
void LoadLevel1BossImages() {
  InstallMusicIsr();
  for (int f = 0; f < kLevel1BossFrames; ++f)
    for (int p = 0; p < kLevel1BossParts; ++p) {
      char name[32];
      Level1BossPartName(f + 1, p + 1, name);
      LoadDtaDt2Slot(PartSlot(f, p), name);
    }
  for (int i = 0; i < 3; ++i) LoadDtaSlot(131 + i, kLevel1BossSingles[i]);
  RemoveMusicIsr();
}

void PlaceLevel1Boss() {
  for (int p = 0; p < kLevel1BossParts; ++p) {
    const int key = kFirstKey + p;
    // Parts that already exist are left alone, so repeated calls never duplicate a sprite.
    if (FindSprite(key) != -1) continue;
    const int slot = PartSlot(0, p);
    // Parts below 4 form the top row at y 133 and the rest the row 40 lines lower. Their x is 420,
    // 430, 440 or 450 by p % 4, and all start on frame 0.
    CreateSprite(ImageSlots[slot], Level1SecondImage(slot), key, 20, 40, 420 + 10 * (p % 4), p < 4 ? 133 : 173, 0);
  }
}

void SetLevel1BossFrame(int frame) {
  if (frame < 0 || frame >= kLevel1BossFrames) return;
  int entries[kLevel1BossParts];
  for (int p = 0; p < kLevel1BossParts; ++p) {
    entries[p] = FindSprite(kFirstKey + p);
    // Every part is looked up before any image changes, so a missing part leaves every part on its
    // old frame.
    if (entries[p] < 0) return;
  }
  for (int p = 0; p < kLevel1BossParts; ++p) {
    const int slot = PartSlot(frame, p);
    SpriteImage[entries[p]] = ImageSlots[slot];
    SpriteImage2[entries[p]] = Level1SecondImage(slot);
  }
}

void MoveLevel1Boss(int dx, int dy) {
  for (int p = 0; p < kLevel1BossParts; ++p) {
    const int e = FindSprite(kFirstKey + p);
    if (e < 0) return;
    SpriteX[e] += dx;
    SpriteY[e] += dy;
  }
}

void Level1BossJump(int direction, int step) {
  // Direction 1 moves right 2 units a step and any other value moves left. Step 0 shows frame 3,
  // step 3 frame 4 and step 37 frame 0. The first kJumpRanges entry whose last_step is not below
  // the step gives dy, so step 12 rises 2 and step 30 falls 4. Steps past 37 and negative steps
  // move nothing.
  const int dx = direction == 1 ? 2 : -2;
  if (step == 0) SetLevel1BossFrame(3);
  if (step == 3) SetLevel1BossFrame(4);
  if (step >= 0) {
    for (const JumpRange& r : kJumpRanges)
      if (step <= r.last_step) {
        MoveLevel1Boss(dx, r.dy);
        break;
      }
  }
  if (step == 37) SetLevel1BossFrame(0);
}

void Level1BossAttack(int key1, int key2, int key3, int key4) {
  const int anchor = FindSprite(kAnchorKey);
  // Presence is sampled before anything is spawned, so a half made in this call is not flown until
  // the next call.
  const bool had1 = FindSprite(key1) >= 0, had2 = FindSprite(key2) >= 0;
  const bool had3 = FindSprite(key3) >= 0, had4 = FindSprite(key4) >= 0;
  int launch_y = 0;
  // A new first pair launches at y 156 or y 184 with even odds.
  if (!had1) launch_y = Random(100) < 50 ? 156 : 184;
  if (!had3 && !had4 && anchor >= 0) {
    const int ax = SpriteX[anchor];
    if (!had1) SpitHalf(kSpitLeft, key1, ax - 16, launch_y);
    if (!had2) SpitHalf(kSpitRight, key2, ax - 8, launch_y);
    // Counter trace: a fresh first pair with the counter at 0 sets it to 25. Each later call with
    // the first pair present counts down, and the 25th such call spawns the second pair at the
    // first pair's y. It then parks the counter at -1, so no further pair comes while the second
    // pair flies.
    if (!had1 && !had2 && SpitCounter() == 0) {
      SpitCounter() = 25;
    } else {
      SpitCounter() -= 1;
      if (SpitCounter() == 0) {
        const int y = SpriteField(SpriteY, FindSprite(key1));
        SpitHalf(kSpitLeft, key3, ax - 16, y);
        SpitHalf(kSpitRight, key4, ax - 8, y);
        SpitCounter() = -1;
      }
    }
  }
  if (had1 && had2) FlySpit(key1, key2);
  // Removing the second pair returns the counter to 0, so the next call that finds no first pair
  // starts a new volley.
  if (had3 && had4 && FlySpit(key3, key4)) SpitCounter() = 0;
}

int Level1BossAttackWindow(int start) {
  const int t = S(kBossTimeline);
  // The attack runs only in the frame where the timeline equals start, so each window fires one
  // attack step and returns 1. Frames start + 8, + 20 and + 30 only switch the pose.
  if (t == start) {
    SetLevel1BossFrame(2);
    Level1BossAttack(4108, 4109, 4110, 4111);
    return 1;
  }
  if (t == start + 8 || t == start + 30) SetLevel1BossFrame(0);
  if (t == start + 20) SetLevel1BossFrame(2);
  return 0;
}
