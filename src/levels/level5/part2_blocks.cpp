// The parts of level 5's second part that work by rewriting map blocks:
// the bottle machine with its faces, the block animations that build a
// bridge or a column step by step, the gauges, the wall switch, the three
// charges that blink and blow up, and the destructible wall's step with
// its fragments.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"
#include "platform/loaders.h"

using namespace level5;

using level5p2::CreateSingle;
using level5p2::Field;
using level5p2::Show;
using namespace level5kit;

namespace {

// Sprite key of the single flying bottle; BottleMachine creates it only while no sprite with this
// key exists, so at most one bottle is ever in flight.
constexpr int kBottle = 7627;

}  // namespace

// ---------------------------------------------------------------- the bottle machine

void BottleMachine(const BottleMachineArgs& args) {
  // N is the machine's cycle counter: 0 shows block set 1, 30 and 65 show set 0, 59 may restart
  // the cycle and 60 launches the bottle. Any value of -1 makes the next unfrozen frame start
  // again at 0.
  int& N = S(args.cycle_slot);
  int& F = S(args.freeze_slot);
  int& P = S(args.flight_slot);
  int& Q = S(args.toggle_slot);
  int& H = S(args.hit_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(kBottle);
    return;
  }
  if (zone != kZoneActive) return;
  // Once the hit slot passes 5, the machine is beaten. It switches to block set 4, hides the enemy
  // bar and sets H to -1, which starts the countdown below on this same frame.
  if (H > 5) {
    HideEnemyBar();
    Level5BlockSet(4);
    SpawnExplosion(3140, 2065, 200);
    SpawnExplosion(3148, 2079, 201);
    H = -1;
  }
  // The beaten countdown lowers H by one each frame and stops at -100. It adds bursts at -8 and
  // -15, for example two more explosions eight frames after the first pair.
  if (-100 < H && H < 0) {
    H -= 1;
    if (H == -8) {
      SpawnExplosion(3136, 2075, 202);
      SpawnExplosion(3148, 2065, 203);
    } else if (H == -15) {
      SpawnExplosion(3144, 2070, 204);
      SpawnExplosion(3160, 2083, 205);
      SpawnExplosion(3138, 2090, 206);
    }
  }
  // Q alternates 0, 1, 0, 1 every frame. Its value on the launch frame picks a rising (0) or
  // falling (1) arc for the bottle.
  Q += 1;
  if (Q > 1) Q = 0;
  // A nonzero freeze slot holds N still and counts down by one a frame. When it reaches 0, the
  // cycle resumes.
  if (F == 0) N += 1;
  else F -= 1;
  if (H >= 0) {
    if (N == 0) {
      Level5BlockSet(1);
    } else if (N == 30 || N == 65) {
      Level5BlockSet(0);
    } else if (N == 59) {
      // With the arena slot at 0 or more, N goes to -1 here. The next unfrozen frame gives N = 0,
      // so block set 1 returns and the launch at 60 never comes.
      if (S(kArena) >= 0) N = -1;
    } else if (N == 60 && !Exists(kBottle)) {
      Level5BlockSet(2);
      CreateSingle("BOTTLE-1", kBottle, 16, 16, 3128, 2069, 0);
      P = Q == 0 ? 1 : -1;
    }
  }
  if (!Exists(kBottle)) return;
  // A bottle that leaves the screen ends the cycle the same way a hit does, by resetting N to -1.
  if (SpriteOffScreen(kBottle) == 1) {
    KillSprite(kBottle);
    N = -1;
  }
  AnimateSpriteSymmetric(kBottle, 4, 4, Level5Slot("BOTTLE-1"), 1, 0, 0);
  if (Touches(kBottle)) {
    // A touch costs 600 energy, bursts the bottle and restarts the cycle.
    ChangeEnergy(-600);
    N = -1;
    SpawnSmallExplosion(X(kBottle), Y(kBottle), args.burst);
    KillSprite(kBottle);
  }
  // P counts flight frames away from 0. The falling arc (P from -1) adds 3 lines for P -2..-4, 2
  // for -5..-7 and 1 at -8, 16 lines in all. The rising arc (P from 1) lifts 3 lines for P 2..6, 2
  // for 7..9 and 1 for 10..11, 23 lines in all. After that, only the shift of -3 with Move
  // remains.
  if (P <= 0) {
    P -= 1;
    Move(kBottle, -3);
    Y(kBottle) += P >= -4 ? 3 : P >= -7 ? 2 : P == -8 ? 1 : 0;
  } else {
    P += 1;
    Move(kBottle, -3);
    Y(kBottle) -= P <= 6 ? 3 : P <= 9 ? 2 : P <= 11 ? 1 : 0;
  }
}

// ---------------------------------------------------------------- gauges and flips

void BlockColumnGauge(int column, int row, int k, const BlockPair (&pairs)[4]) {
  // Stages outside 0..3 are ignored; RunGauge's last step asks for 4.
  if (k < 0 || k >= 4) return;
  ReplaceBlock(column, row + k, pairs[k].sheet, pairs[k].tile);
  constexpr int kBelow[3] = {101, 88, 70};
  // Rows under stage k, down to row + 3, are reset to sheet 2 tiles 101, 88 and 70 in that order.
  // For k = 1, rows +2 and +3 get 101 and 88; for k = 3, nothing is reset.
  for (int r = row + k + 1, i = 0; r <= row + 3; ++r, ++i) ReplaceBlock(column, r, 2, kBelow[i]);
}

namespace {

// The flips' counter: the step 0..3 to write this call, or -1.
int FlipStep(Slot slot) {
  // The slot counts calls up to 12 and then stays there. Writes fall on counts 2, 5, 8 and 11
  // (stages 0..3), so each stage lasts three calls.
  int& v = S(slot);
  // From count 12 on, every call returns -1 and the flip stays finished.
  if (v >= 12) return -1;
  v += 1;
  return v % 3 == 2 ? v / 3 : -1;
}

}  // namespace

void BlockRowFlip(int column, int row, Slot slot) {
  constexpr int kTiles[4] = {27, 28, 23, 24};
  const int k = FlipStep(slot);
  // A stage of -1 writes nothing. Stage k writes k + 1 cells leftward: the cell at `column` gets
  // kTiles[k] and column - k gets kTiles[0]. For k = 2, that is 23, 28 and 27 from right to left.
  for (int s = 0; s <= k; ++s) ReplaceBlock(column - s, row, 2, kTiles[k - s]);
}

void BlockColumnFlip(int column, int row, Slot slot) {
  constexpr int kLeft[4] = {70, 90, 116, 116};
  constexpr int kRight[4] = {100, 120, 61, 81};
  // Same staging as the row flip, but two columns wide and growing upward from `row`.
  const int k = FlipStep(slot);
  for (int s = 0; s <= k; ++s) {
    ReplaceBlock(column, row - s, 2, kLeft[k - s]);
    ReplaceBlock(column + 1, row - s, 2, kRight[k - s]);
  }
}

// ---------------------------------------------------------------- the wall switch

void WallSwitch() {
  // W is 0 before the switch is thrown and 1 after; nothing in this routine sets it back.
  constexpr int kSwitch = 7322;
  int& W = S(kWallSwitch);
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  // Outside the view window the switch sprite is not drawn. It is only killed when the view lies
  // in the three-unit bands just past the right edge (2505..2507) or the bottom edge (1105..1107).
  if (!(2000 <= vx && vx <= 2500 && 780 < vy && vy < 1100)) {
    if ((2505 <= vx && vx <= 2507) || (1105 <= vy && vy <= 1107)) KillSprite(kSwitch);
    return;
  }
  // The sprite is recreated with the picture that matches W, so a thrown switch reappears thrown.
  if (!Exists(kSwitch)) CreateSingle(W == 0 ? "SW-RE-1" : "SW-RE-2", kSwitch, 16, 16, 2226, 893, 0);
  // The throw needs the view inside the small box around the switch, JoyFire1 reading 0 and an
  // unthrown switch. It then rewrites columns 266..269 of rows 65 and 66, and column 268 of row
  // 67, all on sheet 1.
  if (2160 <= vx && vx <= 2180 && 790 <= vy && vy <= 815 && JoyFire1 == 0 && W == 0) {
    W = 1;
    Show(kSwitch, "SW-RE-2");
    constexpr int kRow65[4] = {110, 111, 167, 168};
    constexpr int kRow66[4] = {130, 131, 187, 188};
    for (int i = 0; i < 4; ++i) {
      ReplaceBlock(266 + i, 65, 1, kRow65[i]);
      ReplaceBlock(266 + i, 66, 1, kRow66[i]);
    }
    ReplaceBlock(268, 67, 1, 68);
  }
}

// ---------------------------------------------------------------- the charges

void BlinkThenBurst(int key, const std::uint8_t* image, int x, int y, Slot slot, int explosion) {
  int& T = S(slot);
  // A slot at 0 has not been started (ChargeTrio sets it to 1). A slot at -1 has already burst.
  if (T <= 0) return;
  T += 1;
  // The charge blinks for 90 frames: it is created at T 2, 17, ..., 77 and killed at T 8, 23, ...,
  // 83, so it shows six times for six frames each.
  if (T <= 90) {
    if (T % 15 == 2 && !Exists(key)) CreateSprite(const_cast<std::uint8_t*>(image), nullptr, key, 16, 16, x, y, 0);
    if (T % 15 == 8) KillSprite(key);
    return;
  }
  // At T = 91 the charge is removed and the explosion is placed 4 units left and 4 lines up from
  // the charge.
  T = -1;
  KillSprite(key);
  SpawnExplosion(x - 4, y - 4, explosion);
}

namespace {

// Each charge has an extra (kind, position and taken slot), a trigger box with the slot that
// drives BlinkThenBurst, the blinking sprite and its explosion, and the gauge slot with the block
// column it rewrites.
struct Charge {
  int kind, extra_x, extra_y;
  Slot extra_slot;
  int spot_x1, spot_x2, spot_y1, spot_y2;
  Slot spot_slot;
  int key, x, y, explosion;
  Slot gauge_slot;
  int column;
  BlockPair pairs[4];
};
constexpr Charge kCharges[3] = {
    {46,
     2104,
     2127,
     kCharge1ExtraTaken,
     2019,
     2036,
     1987,
     1999,
     kCharge1,
     7702,
     2092,
     2041,
     200,
     kChargeColumn1,
     240,
     {{1, 176}, {1, 73}, {1, 93}, {1, 87}}},
    {47,
     2090,
     2125,
     kCharge2ExtraTaken,
     2112,
     2125,
     1989,
     2037,
     kCharge2,
     7703,
     2198,
     2092,
     201,
     kChargeColumn2,
     231,
     {{1, 93}, {1, 110}, {1, 93}, {1, 130}}},
    {48,
     2052,
     2125,
     kCharge3ExtraTaken,
     2112,
     2125,
     2130,
     2167,
     kCharge3,
     7704,
     2198,
     2236,
     202,
     kChargeColumn3,
     228,
     {{1, 165}, {1, 95}, {1, 106}, {1, 126}}},
};

// first_slot is the first of three consecutive slots: x direction, y direction and hits, handed to
// BoxOctopus in that order.
struct ChargeOctopus {
  int key, x, y;
  Slot first_slot;
  int burst, dx, dy, w, a;
};
constexpr ChargeOctopus kChargeOctopuses[4] = {{7195, 2100, 2030, kMachineOctopus1XDir, 219, 2, 2, 1, 5},
                                               {7196, 2100, 2030, kMachineOctopus2XDir, 220, 2, 2, 0, 5},
                                               {7197, 2090, 2020, kMachineOctopus3XDir, 221, 3, 2, 0, 4},
                                               {7198, 2080, 2011, kMachineOctopus4XDir, 222, 3, 2, 1, 4}};

// One step of a gauge that runs 1..15 and ends at -1, writing its column
// at 2, 5, 8, 11 and 14.
void RunGauge(Slot slot, int column, int row, const BlockPair (&pairs)[4]) {
  int& G = S(slot);
  if (G <= 0) return;
  G += 1;
  // At 16 the gauge ends at -1. The writes fall on G 2, 5, 8, 11 and 14, with stages 0..4; stage 4
  // is dropped by BlockColumnGauge, so the visible stages end at 11.
  if (G >= 16) G = -1;
  if (G % 3 == 2) BlockColumnGauge(column, row, (G - 2) / 3, pairs);
}

}  // namespace

void ChargeTrio() {
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  if (!(1700 < vx && vx < 2500 && 1900 < vy && vy < 2500)) return;
  // The charges' extras are placed on every frame while the view is in the charge area.
  for (const Charge& c : kCharges) PlaceExtraInZone(1700, 2500, 1900, 2500, c.kind, c.extra_x, c.extra_y, c.extra_slot);
  // A charge starts only once, on the first frame that the view stands in its box while its slot
  // is still 0.
  for (const Charge& c : kCharges)
    if (S(c.spot_slot) == 0 && c.spot_x1 <= vx && vx <= c.spot_x2 && c.spot_y1 <= vy && vy <= c.spot_y2)
      S(c.spot_slot) = 1;
  for (const Charge& c : kCharges) {
    BlinkThenBurst(c.key, ExtraImages[c.kind], c.x, c.y, c.spot_slot, c.explosion);
    // Its slot is 1 on the frame it is triggered and 2 after that frame's blink step. The count of
    // 3 comes one frame later and is the frame on which the charge's extra is removed.
    if (S(c.spot_slot) == 3) RemoveExtra(c.kind);
  }
  // A burst charge (slot -1) starts its gauge once; after that the gauge runs by itself in
  // RunGauge.
  for (const Charge& c : kCharges)
    if (S(c.spot_slot) == -1 && S(c.gauge_slot) == 0) S(c.gauge_slot) = 1;
  for (const Charge& c : kCharges) RunGauge(c.gauge_slot, c.column, 131, c.pairs);
  for (const ChargeOctopus& o : kChargeOctopuses)
    BoxOctopus({.x1 = 1700,
                .x2 = 2500,
                .y1 = 1900,
                .y2 = 2300,
                .octopus = o.key,
                .x = o.x,
                .y = o.y,
                .box_left = 2088,
                .box_top = 2051,
                .box_right = 2182,
                .box_bottom = 2143,
                .xdir_slot = o.first_slot,
                .ydir_slot = o.first_slot + 1,
                .hit_slot = o.first_slot + 2,
                .burst_key = o.burst,
                .dx = o.dx,
                .dy = o.dy,
                .w = o.w,
                .a = o.a});
}

void Level5KeyGauge() {
  constexpr BlockPair kKeyGauge[4] = {{1, 109}, {1, 96}, {1, 71}, {1, 91}};
  int& G = S(kKeyGaugeStep);
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  // The gauge starts only from 0, with the view in the water box and extra 15 carried. The start
  // frame returns early, so the first gauge step runs on the next frame.
  if (2000 < vx && vx < 2170 && 2530 < vy && vy < 2640 && G == 0) {
    if (ExtraNotCarried(15) != 0) return;
    G = 1;
    RemoveExtra(15);
    return;
  }
  RunGauge(kKeyGaugeStep, 257, 166, kKeyGauge);
}

// ---------------------------------------------------------------- the destructible wall

void Level5WallStep() {
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  // Each intact cell (state 0) drains 50 energy per frame while the view is within its box. For
  // column 270 that box is vx 2238..2254, and its lines run from 16 * row - 119 to 16 * row - 68.
  for (int k = 0; k < kWallCellCount; ++k) {
    const WallCell& c = Level5WallCells[k];
    if (S(kWallCellFirst + k) == 0 && 8 * c.column + 78 <= vx && vx <= 8 * c.column + 94 && 16 * c.row - 119 <= vy &&
        vy <= 16 * c.row - 68)
      ChangeEnergy(-50);
  }
  using level5p2::kSplinterImages;
  using level5p2::kSplinterMove;
  using level5p2::kSplinterStart;
  for (int k = 0; k < kWallCellCount; ++k) {
    int& St = S(kWallCellFirst + k);
    const WallCell& c = Level5WallCells[k];
    // Cell k owns the four splinter keys 7420 + 4k .. 7420 + 4k + 3.
    const int first = 7420 + 4 * k;
    // If the sprite count is over the limit when a cell bursts, the cell is marked done (-1)
    // without any splinters.
    if (St == 1 && SpriteCount > kWallBurstMostSprites) {
      St = -1;
    } else if (St == 1) {
      // The splinters start from the corner at 8 * column + 149 and 16 * row - 13, plus each
      // splinter's own start offset.
      const int ex = 8 * c.column + 149, ey = 16 * c.row - 13;
      for (int i = 0; i < 4; ++i)
        if (!Exists(first + i))
          CreateSingle(kSplinterImages[i], first + i, 8, 5, ex + kSplinterStart[i][0], ey + kSplinterStart[i][1], 0);
      St = 2;
    } else if (St == 2) {
      // The cell is done once none of its splinters is left; it leaves the loop before any touch
      // check.
      if (!Exists(first) && !Exists(first + 1) && !Exists(first + 2) && !Exists(first + 3)) {
        St = -1;
        continue;
      }
      // Any number of touching splinters costs 500 energy once per frame.
      if (Touches(first) || Touches(first + 1) || Touches(first + 2) || Touches(first + 3)) ChangeEnergy(-500);
      for (int i = 0; i < 4; ++i) {
        const int f = first + i;
        if (!Exists(f)) continue;
        if (SpriteOffScreen(f) == 1) {
          KillSprite(f);
        } else {
          // Splinter i moves kSplinterMove[i] each frame; splinter 0, for example, moves by -4
          // units and -2 lines.
          Field(SpriteX, f) += kSplinterMove[i][0];
          Y(f) += kSplinterMove[i][1];
        }
      }
    }
  }
  for (int k = 0; k < kWallCellCount; ++k) {
    if (S(kWallCellFirst + k) != 2) continue;
    for (int i = 0; i < 4; ++i) {
      const int fragment = FindSprite(7420 + 4 * k + i);
      for (int j = 0; j < kWallCellCount; ++j) {
        const WallCell& c = Level5WallCells[j];
        // Every live splinter is tested against every cell j, with the pair 2j and j and the
        // cell's offset from column 264 and row 123. Column 266, row 125 gives the offset 16, 32.
        WallFragmentHit(fragment, 2 * j, j, 8 * (c.column - 264), 16 * (c.row - 123));
      }
    }
  }
}
