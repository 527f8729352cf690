// Rows of three loose objects that fall one after another when the hero
// reaches a spot, and the sprites of the vampire and his bombs.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// Falls of objects 1..3 by the frames since the trigger.
void FallSteps(int v, int (&steps)[3]) {
  // Example: frame 20 gives steps 4, 2, 1; the third object starts moving only from frame 18, and
  // from frame 42 all three fall by 10.
  if (v <= 7) steps[0] = 1, steps[1] = 0, steps[2] = 0;
  else if (v <= 17) steps[0] = 2, steps[1] = 1, steps[2] = 0;
  else if (v <= 29) steps[0] = 4, steps[1] = 2, steps[2] = 1;
  else if (v < 42) steps[0] = 6, steps[1] = 4, steps[2] = 2;
  else steps[0] = 10, steps[1] = 10, steps[2] = 10;
}

// Each object slot is 0 while resting, 1 while falling and -1 once gone; the trigger slot is 0
// while waiting, counts frames while positive and is -1 when the whole row is finished.
void Trio(bool rect, int x1, int x2, int k1, int k2, int k3, int x, int y, Slot s1, Slot s2, Slot s3, Slot trigger_slot,
          int trigger_x, int trigger_y) {
  const int keys[3] = {k1, k2, k3};
  int* slots[3] = {&S(s1), &S(s2), &S(s3)};
  int& trigger = S(trigger_slot);
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // The x band is narrowed by 6 on each side; outside it, or after the row is finished, only
  // objects whose slot is 0 or -1 are killed, and only when ZoneX reports kZoneBand.
  if (!(X >= x1 + 6 && X <= x2 - 6 && trigger >= 0)) {
    if (ZoneX(x1, x2) == kZoneBand)
      for (int i = 0; i < 3; ++i)
        if (*slots[i] <= 0) KillSprite(keys[i]);
    return;
  }
  // Missing sprites are recreated 8 apart from x, except for objects already marked gone (-1).
  for (int i = 0; i < 3; ++i)
    if (FindSprite(keys[i]) < 0 && *slots[i] >= 0)
      CreateSprite(ImageSlots[16], nullptr, keys[i], 16, 16, x + 8 * i, y, 0);
  // The rectangle trigger covers x trigger_x..trigger_x+50 and y trigger_y-40..trigger_y+16; the
  // line trigger tests only x trigger_x..trigger_x+6, so the y of 0 passed by FallingTrio is
  // ignored.
  const bool reached = rect ? (X >= trigger_x && X <= trigger_x + 50 && Y >= trigger_y - 40 && Y <= trigger_y + 16)
                            : (X >= trigger_x && X <= trigger_x + 6);
  if (trigger == 0 && reached) {
    trigger = 1;
    if (IsSamplePlaying(35) == 0) PlayEffect(35, 1, 0, 64);
  }
  if (trigger > 0) {
    // The counter is incremented before FallSteps, so the first falling frame uses v = 2.
    const int v = ++trigger;
    int steps[3];
    FallSteps(v, steps);
    for (int i = 0; i < 3; ++i) {
      if (steps[i] == 0) continue;
      *slots[i] = *slots[i] >= 0 ? 1 : *slots[i];
      AnimateSprite(keys[i], 1, 1, 175, 1, 0, steps[i]);
    }
  }
  // Objects leave through the bottom of the screen once the row falls; a
  // resting row out of sight waits for the hero.
  for (int i = 0; i < 3 && trigger > 0; ++i) {
    const int e = FindSprite(keys[i]);
    // Sprites still on screen or already pending removal (SpriteRemoval not -1) are left alone.
    if (e < 0 || SpriteOffScreen(keys[i]) == 0 || SpriteRemoval[e] != -1) continue;
    KillSprite(keys[i]);
    *slots[i] = -1;
    // The rectangle variant removes at most one object per frame; the line variant may remove all
    // three at once.
    if (rect) break;
  }
  // Once all three are gone the trigger becomes -1, which makes the first check return early on
  // every later frame.
  if (*slots[0] == -1 && *slots[1] == -1 && *slots[2] == -1) {
    for (int k : keys) KillSprite(k);
    trigger = -1;
  }
}

}  // namespace

void FallingTrio(const FallingTrioArgs& a) {
  Trio(false, a.x1, a.x2, a.k1, a.k2, a.k3, a.x, a.y, a.s1, a.s2, a.s3, a.trigger, a.trigger_x, 0);
}

void FallingTrioRect(const FallingTrioRectArgs& a) {
  Trio(true, a.x1, a.x2, a.k1, a.k2, a.k3, a.x, a.y, a.s1, a.s2, a.s3, a.trigger, a.trigger_x, a.trigger_y);
}

void CreateVampire(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, Slot tick, Slot frame,
                   int x, int y, int period) {
  (void)spare1, (void)spare2, (void)spare3;
  // Touching either of the first two pieces costs 150 energy on every frame of contact.
  if (SpriteMissesHero(k1) == 0 || SpriteMissesHero(k2) == 0) ChangeEnergy(-150);
  const int keys[5] = {k1, k2, k3, k4, k5};
  // Four pieces sit in a row 8 apart, and the fifth sits 32 below the first.
  const int at[5][2] = {{x, y}, {x + 8, y}, {x + 16, y}, {x + 24, y}, {x, y + 32}};
  for (int i = 0; i < 5; ++i) {
    if (FindSprite(keys[i]) >= 0) continue;
    const int slot = 9 + i;
    // Piece i uses image slot 9+i; all but the first also pass slot+350 as the second image.
    CreateSprite(ImageSlots[slot], i == 0 ? nullptr : ImageSlots[slot + 350], keys[i], 16, 16, at[i][0], at[i][1], 1);
    const int e = FindSprite(keys[i]);
    SpriteField(SpriteHeight, e) = 87;
    SpriteField(SpriteLayer, e) = 0;
  }
  int& t = S(tick);
  t += 1;
  // The frame advances once every period+1 calls: with period 3, calls 1 to 3 return here and call
  // 4 resets t and advances.
  if (t <= period) return;
  t = 0;
  int& f = S(frame);
  // The frame cycles 0..6, seven frames in all.
  f = f >= 6 ? 0 : f + 1;
  // The base set depends on kVampireLook; the image is base + 5*frame + piece, for example look 1,
  // frame 2, piece 4 gives slot 123+10+4 = 137.
  const int b = S(kVampireLook) <= 0 ? 9 : S(kVampireLook) == 1 ? 123 : 273;
  for (int i = 0; i < 5; ++i) {
    const int e = FindSprite(keys[i]);
    if (e >= 0) SpriteImage[e] = ImageSlots[b + 5 * f + i];
  }
}

void PlaceVampire(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, int x, int y, int fine) {
  (void)spare1, (void)spare2, (void)spare3;
  const int keys[5] = {k1, k2, k3, k4, k5};
  // Nothing is moved unless all five pieces exist.
  for (int k : keys)
    if (FindSprite(k) < 0) return;
  for (int i = 0; i < 5; ++i) {
    const int e = FindSprite(keys[i]);
    SpriteX[e] = x + 8 * i;
    SpriteY[e] = y;
    SpriteFineX[e] = fine;
  }
}

void VampireDropBomb(int key, int vampire_key) {
  // A key holds at most one bomb; a new one appears 2 to the right of and 76 below the given
  // vampire sprite.
  if (FindSprite(key) >= 0) return;
  const int v = FindSprite(vampire_key);
  if (v < 0) return;
  CreateSprite(ImageSlots[163], nullptr, key, 16, 16, SpriteX[v] + 2, SpriteY[v] + 76, 0);
  const int e = FindSprite(key);
  SpriteField(SpriteWidth, e) = 12;
  SpriteField(SpriteHeight, e) = 11;
}

void VampireBombs() {
  // Bomb keys run 6144..6153, each with its own look slot at kVampireBombLookFirst + i.
  for (int i = 0; i < 10; ++i) {
    const int key = 6144 + i;
    const int e = FindSprite(key);
    if (e < 0) continue;
    int& look = S(kVampireBombLookFirst + i);
    // The look runs 0..23, so 163 + look/3 steps through eight images, each held three frames.
    look = look >= 23 ? 0 : look + 1;
    SpriteImage[e] = ImageSlots[163 + look / 3];
    // Bombs fall 2 per frame; a hit costs 250 energy with a large burst, while reaching y 710
    // without a hit ends in a small burst.
    SpriteY[e] += 2;
    if (SpriteMissesHero(key) == 0) {
      SpawnExplosion(SpriteX[e] - 4, SpriteY[e] - 6, 209 + i);
      PlayEffect(25, 0, 0, 64);
      KillSprite(key);
      ChangeEnergy(-250);
    } else if (SpriteY[e] >= 710) {
      SpawnSmallExplosion(SpriteX[e], SpriteY[e], 209 + i);
      PlayEffect(24, 0, 0, 64);
      KillSprite(key);
    }
  }
}

void VampireMoveBy(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, int dx, int dy) {
  (void)spare1, (void)spare2, (void)spare3;
  // Missing pieces are skipped; the rest still move.
  for (int k : {k1, k2, k3, k4, k5}) {
    const int e = FindSprite(k);
    if (e < 0) continue;
    MoveSpriteX(e, dx);
    SpriteY[e] += dy;
  }
}

void VampireStepTo(int key, int target_x, int target_y, int dx, int dy, Slot phase_slot, int phase, int next,
                   Slot wait_slot, int wait) {
  int& p = S(phase_slot);
  int& w = S(wait_slot);
  // Acts only in its own phase; a pending wait is counted down first, one frame per call.
  if (p != phase) return;
  if (w > 0) {
    w -= 1;
    return;
  }
  const int e = FindSprite(key);
  if (e < 0) return;
  // An axis is done once the sprite reaches the target in the direction of travel, and a zero step
  // counts as done at once.
  const bool x_done = dx == 0 || (dx > 0 ? SpriteX[e] >= target_x : SpriteX[e] <= target_x);
  const bool y_done = dy == 0 || (dy > 0 ? SpriteY[e] >= target_y : SpriteY[e] <= target_y);
  if (x_done && y_done) {
    // When both axes are done the phase moves to next and the wait for that phase is loaded.
    p = next;
    w = wait;
    return;
  }
  // Moves keys key..key+4, so a vampire's five keys must be consecutive; an axis already done is
  // passed a 0 step.
  VampireMoveBy(key, key + 1, key + 2, key + 3, key + 4, 0, 0, 0, x_done ? 0 : dx, y_done ? 0 : dy);
}
