// Scenery that moves by rewriting map blocks (torches, water, block rows,
// sliding columns, the floor vents) and the two droppers that let objects
// fall from a moving carrier.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

// One frame of the drops of a dropper: contact costs 250 energy with an
// explosion and the contact sound, a drop reaching the floor bursts with the
// floor sound. Each drop bursts under its own explosion key.
void FallDrops(const int (&keys)[3], const int (&bursts)[3], int floor_y, int contact_sound, int floor_sound) {
  for (int i = 0; i < 3; ++i) {
    const int k = keys[i];
    const int e = FindSprite(k);
    if (e < 0) continue;
    // A zero from SpriteMissesHero means contact: the drop bursts in place and skips its fall this
    // frame.
    if (SpriteMissesHero(k) == 0) {
      SpawnExplosion(SpriteX[e] - 4, SpriteY[e] - 3, bursts[i]);
      PlayEffect(contact_sound, 1, 0, 64);
      ChangeEnergy(-250);
      KillSprite(k);
      continue;
    }
    // Drops fall 3 pixels a frame and burst on the first frame y reaches floor_y, which can be up
    // to 2 pixels below it.
    SpriteY[e] += 3;
    if (SpriteY[e] >= floor_y) {
      SpawnExplosion(SpriteX[e] - 4, SpriteY[e] - 3, bursts[i]);
      PlayEffect(floor_sound, 1, 0, 64);
      KillSprite(k);
    }
  }
}

bool AllGone(const int (&keys)[3]) {
  return FindSprite(keys[0]) < 0 && FindSprite(keys[1]) < 0 && FindSprite(keys[2]) < 0;
}

// A drop is made only while its key is free, so a count held over several frames still gives one
// drop.
void CreateDrop(int key, int x, int y) {
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[121], nullptr, key, 16, 16, x, y, 0);
}

}  // namespace

// Two blocks tall: tile at row and tile + 3 under it, e.g. torch tile 224 over 227.
void SetBlockPair(int column, int row, int sheet, int tile) {
  ReplaceBlock(column, row, sheet, tile);
  ReplaceBlock(column, row + 1, sheet, tile + 3);
}

// Steps outside 0..3 write nothing; the step's own tile goes at row + step and the rows below it
// down to row + 3 take sheet 0 tiles 17, 37, 57 in turn, e.g. step 1 gives tiles[1], 17, 37 at
// rows 1..3 and leaves the rows above untouched.
void SlideBlockColumn4(const SlideBlockColumn4Args& a) {
  if (a.step < 0 || a.step >= 4) return;
  const int sheets[4] = {a.s0, a.s1, a.s2, a.s3}, tiles[4] = {a.t0, a.t1, a.t2, a.t3};
  ReplaceBlock(a.column, a.row + a.step, sheets[a.step], tiles[a.step]);
  const int moving[3] = {17, 37, 57};
  for (int r = a.row + a.step + 1, i = 0; r <= a.row + 3; ++r, ++i) ReplaceBlock(a.column, r, 0, moving[i]);
}

// Fills the bottom step + 1 rows with 17, 37, 57, 77 from the top down, so 17 always leads; e.g.
// step 1 puts 17 at row + 2 and 37 at row + 3.
void RiseBlockColumn4(int column, int row, int step) {
  if (step < 0 || step >= 4) return;
  const int moving[4] = {17, 37, 57, 77};
  for (int i = 0; i <= step; ++i) ReplaceBlock(column, row + 3 - step + i, 0, moving[i]);
}

void WitchDrops(const WitchDropsArgs& a) {
  (void)a.spare1, (void)a.spare2, (void)a.spare3;
  const int keys[3] = {a.k1, a.k2, a.k3};
  const int bursts[3] = {a.burst1, a.burst2, a.burst3};
  const bool any = !AllGone(keys);
  if (any && IsSamplePlaying(27) == 0) PlayEffect(27, 1, 1, 64);
  if (!any && IsSamplePlaying(27) == 1) StopSample(27);
  int& v = S(a.slot);
  // An idle or pausing dropper stays off once the witch phase reaches 5 or she has taken two bolt
  // hits; a run already under way finishes.
  if (v <= 0 && (S(kWitchPhaseSlot) >= 5 || S(kWitchBoltHits) >= 2)) return;
  const int w = FindSprite(6037);
  const bool in_place = w >= 0 && S(kWitchFacingSlot) == 0 && SpriteX[w] > 1824 && SpriteX[w] < 1880;
  // Negative counts are a pause and counts above 2 run every frame; only 0..2 wait for witch
  // sprite 6037 facing 0 at x 1825..1879.
  if (v < 0 || v > 2 || in_place) v += 1;
  if (v >= 1 && w >= 0) {
    if (v == 2) CreateDrop(a.k1, SpriteX[w], 1414);
    if (v == 12) CreateDrop(a.k2, SpriteX[w], 1414);
    if (v == 22) CreateDrop(a.k3, SpriteX[w], 1414);
  }
  // After count 30, once all three drops are gone, the run restarts with a pause of 100 plus
  // RandomByClock(100) frames.
  if (v > 30 && AllGone(keys)) v = -100 - RandomByClock(100);
  FallDrops(keys, bursts, 1469, 24, 23);
}

void FlyerDrops(int carrier, int k1, int k2, int k3, Slot slot, int burst1, int burst2, int burst3, int pause) {
  const int keys[3] = {k1, k2, k3};
  const int bursts[3] = {burst1, burst2, burst3};
  int& v = S(slot);
  const int c = FindSprite(carrier);
  // The count, pause included, moves only while the carrier is within x 2180..2332; drops leave at
  // counts 2, 9 and 16, 10 pixels right of and 28 below it.
  if (c >= 0 && SpriteX[c] >= 2180 && SpriteX[c] <= 2332) v += 1;
  if (c >= 0 && v < 30) {
    const int x = SpriteX[c] + 10, y = SpriteY[c] + 28;
    if (v == 2) CreateDrop(k1, x, y);
    if (v == 9) CreateDrop(k2, x, y);
    if (v == 16) CreateDrop(k3, x, y);
  }
  if (v > 30 && AllGone(keys)) v = -pause - RandomByClock(10);
  FallDrops(keys, bursts, 700, 23, 24);
}

void VentShooter(const VentShooterArgs& a) {
  int& c = S(a.cycle);
  int& s = S(a.shot_state);
  const int X = EdgeXAbsPos;
  // Outside the open range x1..x2 nothing runs; InBand decides whether vent and shot are also
  // cleared and both counters zeroed.
  if (!(X > a.x1 && X < a.x2)) {
    if (InBand(X, a.x1, a.x2)) {
      KillSprite(a.vent);
      KillSprite(a.shot);
      c = 0;
      s = 0;
    }
    return;
  }
  if (s > 0) {
    const int e = FindSprite(a.shot);
    if (e < 0) {
      s = 0;
    } else {
      // s cycles 1..11 and shows image 225 + s / 3, i.e. 225..228; s 11 wraps to 1.
      s = s >= 11 ? 1 : s + 1;
      SpriteImage[e] = ImageSlots[225 + s / 3];
      if (SpriteMissesHero(a.shot) == 0) {
        SpawnSmallExplosion(SpriteX[e] - 2, SpriteY[e] - 2, a.burst_key);
        if (SpriteOffScreen(a.shot) == 0) PlayEffect(25, 0, 0, 64);
        KillSprite(a.shot);
        s = 0;
        ChangeEnergy(-500);
      } else {
        SpriteY[e] -= 3;
        // From its start at 16 * row - 20 it rises 3 pixels a frame and bursts on its 27th frame,
        // 81 pixels up.
        if (SpriteY[e] < 16 * a.row - 100) {
          SpawnSmallExplosion(SpriteX[e] - 2, SpriteY[e] - 2, a.burst_key);
          if (IsSamplePlaying(23) == 0 && SpriteOffScreen(a.shot) == 0) PlayEffect(23, 1, 0, 64);
          KillSprite(a.shot);
          s = 0;
        }
      }
    }
  }
  // Below period the vent stays shut; at period it opens and fires, and at period + 12 it closes,
  // stepping images 221..224 meanwhile.
  c += 1;
  if (c < a.period) return;
  if (c == a.period) {
    ReplaceBlock(a.column, a.row, 3, 201);
    ReplaceBlock(a.column, a.row + 1, 3, 201);
    if (FindSprite(a.vent) < 0) {
      CreateSprite(ImageSlots[221], ImageSlots[221 + 350], a.vent, 32, 32, 8 * a.column + 146, 16 * a.row - 18, 0);
      const int e = FindSprite(a.vent);
      SpriteField(SpriteWidth, e) = 20;
      SpriteField(SpriteFineX, e) = 1;
    }
    if (FindSprite(a.shot) < 0) {
      CreateSprite(ImageSlots[225], nullptr, a.shot, 16, 16, 8 * a.column + 148, 16 * a.row - 20, 0);
      const int e = FindSprite(a.shot);
      SpriteField(SpriteWidth, e) = 8;
      SpriteField(SpriteHeight, e) = 10;
    }
    s = 1;
  } else if (c >= a.period + 12) {
    // Closing restores tiles 133 and 153 and removes only the vent; a shot in flight flies on.
    c = 0;
    ReplaceBlock(a.column, a.row, 1, 133);
    ReplaceBlock(a.column, a.row + 1, 1, 153);
    KillSprite(a.vent);
    return;
  }
  const int e = FindSprite(a.vent);
  if (e >= 0) ShowSlotImages(e, 221 + (c - a.period) / 3);
}

void SetAnimBlockRow3(int column, int row, int frame) {
  // Frames 1..5 write tiles 220 + 3 * (frame - 1) onward to three columns, e.g. frame 2 gives 223,
  // 224, 225.
  if (frame < 1 || frame > 5) return;
  const int t = 220 + 3 * (frame - 1);
  for (int i = 0; i < 3; ++i) ReplaceBlock(column + i, row, 2, t + i);
}

void SetAnimBlockRowLong(int column, int row, int frame) {
  static const int kFirst[5] = {15, 35, 57, 77, 97};
  if (frame < 1 || frame > 5) return;
  // The row is 68 columns: the first tile at the left, the next over the 66 middle columns and the
  // one after at column + 67; frame 3 gives 57, 58, 59.
  const int a = kFirst[frame - 1];
  ReplaceBlock(column, row, 2, a);
  for (int i = 1; i <= 66; ++i) ReplaceBlock(column + i, row, 2, a + 1);
  ReplaceBlock(column + 67, row, 2, a + 2);
}

void AnimateBlockRows() {
  int& counter = S(kSceneryCycle);
  // The counter runs 0..24; counter / 5 + 1 gives frame 1..5 and counter % 5 the row, so each row
  // changes every fifth call; e.g. 13 puts frame 3 on the long row.
  counter = counter >= 24 ? 0 : counter + 1;
  const int n = counter / 5 + 1;
  switch (counter % 5) {
    case 0: SetAnimBlockRow3(176, 94, n); break;
    case 1: SetAnimBlockRow3(183, 94, n); break;
    case 2: SetAnimBlockRow3(190, 94, n); break;
    case 3:
      if (EdgeYAbsPos > 1000 && EdgeYAbsPos < 1350 && EdgeXAbsPos > 1400 && EdgeXAbsPos < 2184)
        SetAnimBlockRowLong(186, 82, n);
      break;
    default: break;
  }
}

void AnimateLevel3Blocks() {
  RunBomb();
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if ((X > 1340 && X < 1855 && Y > 1200) || (Y > 1000 && Y < 1350 && X > 1400 && X < 2184)) AnimateBlockRows();
  int& counter = S(kTorchCycle);
  counter = counter >= 11 ? 0 : counter + 1;
  // The counter runs 0..11, giving torch tile 223..225 and water offset 0, 4 or 8; e.g. 9 is case
  // 1, torch 225 over 228, water tiles 11..13 over 31..33.
  const int n = counter / 4, m = 4 * n, torch = 223 + n;
  auto water = [m](int first_column) {
    for (int i = 0; i < 3; ++i) {
      ReplaceBlock(first_column + i, 93, 2, m + 3 + i);
      ReplaceBlock(first_column + i, 94, 2, m + 23 + i);
    }
  };
  switch (counter % 4) {
    case 0:
      SetBlockPair(76, 75, 0, torch);
      SetBlockPair(71, 92, 0, torch);
      SetBlockPair(37, 92, 0, torch);
      water(133);
      break;
    case 1:
      SetBlockPair(120, 94, 0, torch);
      SetBlockPair(105, 94, 0, torch);
      SetBlockPair(87, 94, 0, torch);
      water(125);
      break;
    case 2:
      SetBlockPair(60, 92, 0, torch);
      SetBlockPair(51, 92, 0, torch);
      SetBlockPair(41, 92, 0, torch);
      break;
    default:
      SetBlockPair(31, 92, 0, torch);
      SetBlockPair(27, 92, 0, torch);
      break;
  }
}
