// The object routines of the house's second part: the door columns, a
// placed extra that hops, the monster pairs that rise out of the floor and
// walk, the objects that fall from fixed spots and shatter, the test for a
// shot that struck near a point, and the scenery cycles that rewrite blocks.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// The moving column's blocks of sheet 0, top first.
constexpr int kSlidingColumn[4] = {17, 37, 57, 57};
// RaiseBlockColumn3 reads this from index 1, so the three-cell column uses 37, 57 and 77.
constexpr int kRisingColumn[4] = {17, 37, 57, 77};

// Does nothing for a step outside 0..rows-1. Example with rows 5 and step 2: cell row+2 gets
// (sheets[2], tiles[2]), and rows row+3 and row+4 get 17 and 37 on sheet 0. The three-cell column
// starts at 37 instead.
void SlideColumn(int column, int row, int step, int rows, const int* sheets, const int* tiles) {
  if (step < 0 || step >= rows) return;
  ReplaceBlock(column, row + step, sheets[step], tiles[step]);
  const int* moving = rows == 5 ? kSlidingColumn : kSlidingColumn + 1;
  for (int r = row + step + 1, i = 0; r < row + rows; ++r, ++i) ReplaceBlock(column, r, 0, moving[i]);
}

// Shows an image slot with its second image on a sprite.
void Show(int key, int slot) { ShowSlotImages(FindSprite(key), slot); }

// Makes the sprite only if its key is free, with the slot's second image taken 350 slots further
// on.
void CreatePairSprite(int key, int slot, int x, int y) {
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[slot], ImageSlots[slot + 350], key, 32, 32, x, y, 0);
}

struct PairLooks {
  int first1, first2;  // the first walk look of key1 and key2
  int step;            // pixels per frame: -2 left, 2 right
};

// The sign of step gives the direction: walking left stops at or below stop_x, walking right at or
// above it.
bool PastStop(const PairLooks& looks, int x, int stop_x) { return looks.step < 0 ? x <= stop_x : x >= stop_x; }

void RisingPair(const PairLooks& looks, int key1, int key2, int trigger_x, int trigger_y, int x, int y, Slot pause_slot,
                Slot phase_slot, Slot hit_slot, int pause, int stop_x, int burst_key, Slot frame_slot) {
  // Phase 0 waits for the hero, phases 1 and 2 raise the pair out of the floor, and phase 3 walks
  // it. rest doubles as the rise height and, when negative, as a wait counted up before anything
  // else.
  int& rest = S(pause_slot);
  int& phase = S(phase_slot);
  int& frame = S(frame_slot);
  if (rest < 0) {
    rest += 1;
    return;
  }
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Triggers only when no key1 sprite exists and the hero is within 2 pixels of trigger_x and
  // between 60 above and 10 below trigger_y. Both sprites start 40 below y with clip row 0.
  if (FindSprite(key1) < 0 && X >= trigger_x - 2 && X <= trigger_x + 2 && Y >= trigger_y - 60 && Y <= trigger_y + 10 &&
      phase == 0) {
    CreatePairSprite(key1, looks.first1, x, y + 40);
    CreatePairSprite(key2, looks.first2, x + 16, y + 40);
    phase = 1;
    frame = 0;
    SpriteField(SpriteClipRow, FindSprite(key1), 0) = 0;
    SpriteField(SpriteClipRow, FindSprite(key2), 0) = 0;
    SpriteField(SpriteWidth, FindSprite(key2)) = 24;
    SpriteField(SpriteHeight, FindSprite(key1)) = 28;
    SpriteField(SpriteHeight, FindSprite(key2)) = 28;
    return;
  }
  const int e1 = FindSprite(key1), e2 = FindSprite(key2);
  if (phase == 1 || phase == 2) {
    if (phase == 1) {
      rest = 0;
      phase = 2;
    } else {
      // The pair rises 2 pixels a frame while rest, written as the clip row, grows by 2. On the
      // 15th frame rest is 30 > 28, so that step is undone and the pair ends 28 up, at y + 12.
      // rest = -1 then costs one frame before walking.
      rest += 2;
      SpriteField(SpriteY, e1) -= 2;
      SpriteField(SpriteY, e2) -= 2;
    }
    if (rest > 28) {
      SpriteField(SpriteY, e1) += 2;
      SpriteField(SpriteY, e2) += 2;
      rest = -1;
      phase = 3;
    }
    SpriteField(SpriteClipRow, e1, 0) = rest;
    SpriteField(SpriteClipRow, e2, 0) = rest;
    return;
  }
  if (phase != 3 || e1 < 0 || e2 < 0) return;
  frame += 1;
  // frame runs 1..35, and every fifth frame shows the next of seven looks, first..first + 6.
  if (frame == 36) frame = 1;
  if ((frame - 1) % 5 == 0) {
    Show(key1, looks.first1 + (frame - 1) / 5);
    Show(key2, looks.first2 + (frame - 1) / 5);
  }
  if (!PastStop(looks, SpriteX[e1], stop_x)) {
    MoveSpriteX(e1, looks.step);
    MoveSpriteX(e2, looks.step);
  }
  const auto burst = [&](int effect) {
    const int e = FindSprite(key1);
    SpawnExplosion(SpriteField(SpriteX, e), SpriteField(SpriteY, e) + 10, burst_key);
    PlayEffect(effect, 0, 0, 64);
    KillSprite(key1);
    KillSprite(key2);
    phase = 0;
  };
  // Three hits in hit_slot, or reaching stop_x, burst the pair with effect 24 and allow a new rise
  // after 30 frames.
  if (PastStop(looks, SpriteX[e1], stop_x) || S(hit_slot) > 2) {
    burst(24);
    rest = -30;
    S(hit_slot) = 0;
  }
  // Touching the hero bursts the pair with effect 25, costs 1000 energy and waits pause frames
  // before the next rise.
  if (SpriteMissesHero(key1) == 0 || SpriteMissesHero(key2) == 0) {
    burst(25);
    ChangeEnergy(-1000);
    rest = -pause;
  }
}

// The block of a scenery look and the cells right of it.
void SetRow(int column, int row, int width, int sheet, int block) {
  ReplaceBlock(column, row, sheet, block);
  // A width-7 row gets block, then five cells of block + 1, then block + 2 at its right end.
  for (int i = 1; i + 1 < width; ++i) ReplaceBlock(column + i, row, sheet, block + 1);
  ReplaceBlock(column + width - 1, row, sheet, block + 2);
}

}  // namespace

void SlideBlockColumn5(const SlideBlockColumn5Args& a) {
  const int sheets[5] = {a.s0, a.s1, a.s2, a.s3, a.s4}, tiles[5] = {a.t0, a.t1, a.t2, a.t3, a.t4};
  SlideColumn(a.column, a.row, a.step, 5, sheets, tiles);
}

void SlideBlockColumn3(int column, int row, int step, int s0, int t0, int s1, int t1, int s2, int t2) {
  const int sheets[3] = {s0, s1, s2}, tiles[3] = {t0, t1, t2};
  SlideColumn(column, row, step, 3, sheets, tiles);
}

void RaiseBlockColumn4(int column, int row, int step) { RiseBlockColumn4(column, row, step); }

// Step s fills rows row+2-s..row+2 from the top with 37, 57, 77 in turn, so the column grows up
// from the floor. Step 0 puts 37 at row+2; step 2 puts 37, 57, 77 at rows row..row+2. Steps
// outside 0..2 do nothing.
void RaiseBlockColumn3(int column, int row, int step) {
  if (step < 0 || step >= 3) return;
  for (int t = 0; t <= step; ++t) ReplaceBlock(column, row + 2 - step + t, 0, kRisingColumn[t + 1]);
}

// The slot is a frame counter. Values below 0 or from 100 up, or an extra that is not placed,
// leave it still. The extra rises 3 pixels a frame for 11 frames (33 pixels), then falls 2 a frame
// until it reaches floor_y + 2, is set to floor_y and parks at 100.
void HopPlacedExtra(int kind, Slot slot, int floor_y) {
  int& v = S(slot);
  const int at = FindPlacedExtra(kind);
  if (v < 0 || v >= 100 || at < 0) return;
  int& y = SpriteField(SpriteY, PlacedExtras[at].sprite);
  v += 1;
  if (v < 12) {
    y -= 3;
  } else if (y < floor_y + 2) {
    y += 2;
  } else {
    y = floor_y;
    v = 100;
  }
}

void RisingPairWalkLeft(const RisingPairArgs& a) {
  // Left-walking pairs use looks from 243 and 250 with step -2; right-walking pairs use looks from
  // 257 and 264 with step 2.
  RisingPair({243, 250, -2}, a.key1, a.key2, a.trigger_x, a.trigger_y, a.x, a.y, a.pause_slot, a.phase_slot, a.hit_slot,
             a.pause, a.stop_x, a.burst_key, a.frame_slot);
}

void RisingPairWalkRight(const RisingPairArgs& a) {
  RisingPair({257, 264, 2}, a.key1, a.key2, a.trigger_x, a.trigger_y, a.x, a.y, a.pause_slot, a.phase_slot, a.hit_slot,
             a.pause, a.stop_x, a.burst_key, a.frame_slot);
}

// The slot runs the drop: negative waits, 0 places, 1 falls, 2 shatters. In the band zone the
// object is removed and the slot reset to 0; outside the active zone nothing moves.
void DropFromSpot(int x1, int x2, int y1, int y2, int key, Slot slot, int pause, int armed, int spot) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  int& v = S(slot);
  if (zone == kZoneBand) {
    KillSprite(key);
    v = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // An unarmed drop waits 10 frames before its first placement.
  if (armed == 0 && v == 0) {
    v = -10;
    return;
  }
  if (v < 0) {
    v += 1;
    return;
  }
  if (v == 0) {
    static const int kSpots[5][2] = {{3356, 1106}, {3316, 1057}, {3276, 1089}, {3252, 1089}, {3332, 1074}};
    // Spots 1..4 pick their row of kSpots, and any other spot gets the fifth.
    const int* at = kSpots[spot >= 1 && spot <= 4 ? spot - 1 : 4];
    if (FindSprite(key) < 0) CreateSprite(ImageSlots[166], ImageSlots[166 + 350], key, 32, 32, at[0], at[1], 0);
    else KillSprite(key);
    v = 1;
    return;
  }
  if (v == 1) {
    if (SpriteMissesHero(key) == 0) ChangeEnergy(-150);
    const int e = FindSprite(key);
    if (e < 0) return;
    // The object falls 3 pixels a frame while y <= 1153, then lands at 1157. From 1106 that is 16
    // frames of falling with the landing on the 17th. Each falling frame that touches the hero
    // costs 150 energy.
    if (SpriteY[e] <= 1153) {
      SpriteY[e] += 3;
      return;
    }
    SpriteY[e] = 1157;
    v = 2;
    if (SpriteOffScreen(key) == 0) PlayEffect(43, 0, 0, 64);
    return;
  }
  if (v == 2) {
    // The shatter look plays from slot 167. Once the sprite is gone, the drop waits pause frames
    // before its next placement.
    AnimateSprite(key, 2, 6, 167, 0, 0, 0);
    if (FindSprite(key) < 0) v = -pause;
  }
}

int ShotNearPoint(int x, int y) {
  // Only shots with impact_phase -2 count, the state CountWallHits gives the shots it takes. The
  // box reaches 6 pixels each way in x and 10 in y.
  for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
    const HeroShot& s = HeroShots[i];
    if (s.impact_phase != -2) continue;
    const int sx = SpriteField(SpriteX, s.sprite), sy = SpriteField(SpriteY, s.sprite);
    if (sx >= x - 6 && sx <= x + 6 && sy >= y - 10 && sy <= y + 10) return 0;
  }
  return 1;
}

void SetAnimBlockRow7(int column, int row, int frame) {
  static const int kBase[5] = {15, 35, 57, 77, 97};
  // Frames 1..5 pick a base block on sheet 2; any other frame draws nothing.
  if (frame < 1 || frame > 5) return;
  SetRow(column, row, 7, 2, kBase[frame - 1]);
}

void AnimatePart2Scenery() {
  int& n = S(kSceneryCycle);
  n += 1;
  // n runs 0..24. f = n / 5 + 1 gives frames 1..5, and n % 5 picks which of three rows to draw, so
  // offsets 3 and 4 draw nothing. Example n = 12: frame 3 of the seven-wide row at (469, 108).
  if (n > 24) n = 0;
  const int f = n / 5 + 1;
  switch (n % 5) {
    case 0: SetAnimBlockRow3(464, 96, f); break;
    case 1: SetAnimBlockRow3(478, 96, f); break;
    case 2: SetAnimBlockRow7(469, 108, f); break;
    default: break;
  }
}

void AnimatePart1Scenery() {
  int& n = S(kSceneryCycle);
  n += 1;
  // Shares kSceneryCycle with AnimatePart2Scenery but wraps after 29. n % 6 picks one of six rows
  // at columns 226, 231 … 251, and n / 6 + 1 picks the frame. Example n = 14: column 236, frame 3.
  if (n > 29) n = 0;
  SetAnimBlockRow3(226 + 5 * (n % 6), 46, n / 6 + 1);
}

void AnimatePart2Blocks() {
  struct Group {
    int cells[5][2];
    int count;
    int patch_c, patch_r;  // 0: none
  };
  static const Group kGroups[4] = {
      {{{370, 88}, {384, 88}, {396, 88}, {429, 90}}, 4, 494, 71},
      {{{444, 90}, {462, 90}, {476, 90}, {484, 89}, {383, 72}}, 5, 476, 102},
      {{{491, 81}, {481, 78}, {476, 71}, {464, 69}, {460, 36}}, 5, 464, 64},
      {{{452, 53}, {466, 51}, {487, 46}, {484, 36}, {478, 36}}, 5, 0, 0},
  };
  int& n = S(kPart2BlockCycle);
  n += 1;
  // n runs 0..11, and each frame redraws group n % 4 with phase q = n / 4, so every group passes
  // phases 0, 1 and 2. Example n = 6: group 2's cells get pair 224, and its 3 by 2 patch at (464,
  // 64) gets 7..9 over 27..29 on sheet 2.
  if (n >= 12) n = 0;
  const int q = n / 4;
  const Group& g = kGroups[n % 4];
  for (int i = 0; i < g.count; ++i) SetBlockPair(g.cells[i][0], g.cells[i][1], 0, 223 + q);
  if (g.patch_c == 0) return;
  for (int i = 0; i < 3; ++i) {
    ReplaceBlock(g.patch_c + i, g.patch_r, 2, 4 * q + 3 + i);
    ReplaceBlock(g.patch_c + i, g.patch_r + 1, 2, 4 * q + 23 + i);
  }
}

void BlinkTrapBlock() {
  int& n = S(kTrapBlockCycle);
  n += 1;
  // A 31-frame cycle: sheet 3 block 0 at 0 and sheet 0 block 220 at 15.
  if (n > 30) n = 0;
  if (n == 0) ReplaceBlock(460, 70, 3, 0);
  if (n == 15) ReplaceBlock(460, 70, 0, 220);
}
