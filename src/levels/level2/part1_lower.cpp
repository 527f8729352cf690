// Level 2 part 1 below the middle area: the zigzag shaft with its forced
// walks, the ledge above the route, the lower level along the auto-scrolling
// route (flyers, spikes, the gunner at the start, the breakable wall, fire
// emitters, the falling rock, up-down blocks, pistons) and the part-1 end
// monster in its three forms. Tested in this order every frame, after the
// zones of the upper level.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/zone_extras.h"
#include "levels/level2/level2_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace {

// ---- zones 1 and 2: the shaft ----

void Shaft() {
  // Forced walks happen only on ground (GroundBelow1 is 1) left of x 250. The listed y bands
  // alternate between a rightward and a leftward scroll. Each holds the stick up and re-arms three
  // frames of held stick in kSineFlyerPause. Any other place sets NoForcedWalk.
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  // In this 4-pixel band, sprites 5107..5110 are removed; the upper zones run FallingStone with
  // keys 5107 and 5109.
  if (765 < y && y < 770) KillRange(5107, 5110);
  if (x < 250 && GroundBelow1 == 1) {
    if (Between(y, 802, 889) || Between(y, 989, 1091) || Between(y, 1196, 1284)) {
      ForceHeroRightScroll();
      JoyY = StickUpEdge;
      S(kSineFlyerPause) = 3;
    } else if (Between(y, 718, 792) || Between(y, 906, 987) || Between(y, 1096, 1189) || Between(y, 1287, 1372)) {
      ForceHeroLeftScroll();
      JoyY = StickUpEdge;
      S(kSineFlyerPause) = 3;
    } else {
      NoForcedWalk = 1;
    }
  } else {
    NoForcedWalk = 1;
  }
}

// ---- zone 3: the ledge above the route, its walker ----

void LedgeWalker() {
  PlaceExtraInZone(260, 1500, 1250, 1290, 66, 504, 1372, kRapidFireKind66Taken);
  BigWalker({.column = 50,
             .row = 84,
             .key = 5299,
             .left_column = 44,
             .right_column = 50,
             .direction_slot = kLedgeWalkerDirection,
             .hit_slot = kLedgeWalkerHits,
             .b1 = 201,
             .b2 = 202,
             .b3 = 203,
             .b4 = 204,
             .b5 = 205,
             .k1 = 5303,
             .k2 = 5304,
             .k3 = 5305,
             .k4 = 5306,
             .s1 = kLedgeCrawlerSlots + 1,
             .s2 = kLedgeCrawlerSlots + 4,
             .s3 = kLedgeCrawlerSlots + 7,
             .s4 = kLedgeCrawlerSlots + 10});
  // While kSineFlyersGo is not negative, the walker's four sprites bob on a 40-step cycle read
  // from table 205, with the lower pair 32 pixels below the upper pair. The function then returns,
  // so crawlers and hops wait. A cycle value of 41 wraps to 1 and reads entry 0.
  if (S(kSineFlyersGo) >= 0) {
    S(kSineCycle) += 1;
    if (S(kSineCycle) > 40) S(kSineCycle) = 1;
    const int t = Level2TableByte(205, S(kSineCycle) - 1);
    SpriteField(SpriteY, FindSprite(5299)) = 1332 - t;
    SpriteField(SpriteY, FindSprite(5300)) = 1332 - t;
    SpriteField(SpriteY, FindSprite(5301)) = 1332 - t + 32;
    SpriteField(SpriteY, FindSprite(5302)) = 1332 - t + 32;
    return;
  }
  WalkerCrawlersAndSplinters(5303, 5312, kLedgeCrawlerSlots, 44, 52, 1343);
  struct Hop {
    int kind;
    Slot slot;
  };
  static const Hop kHops[5] = {{4, kLedgeExtraHopFirst},
                               {5, kLedgeExtraHopFirst + 1},
                               {58, kLedgeExtraHopFirst + 2},
                               {1, kLedgeExtraHopFirst + 3},
                               {8, kLedgeExtraHopFirst + 4}};
  // Each hop runs only while its slot is positive, landing at y 1372.
  for (const auto& h : kHops)
    if (S(h.slot) > 0) ExtraHop(h.kind, h.slot, 1372);
}

// ---- the flyer waves: five flyers started 100 (or 140) frames apart, the
// fifth dropping an extra once the first four were shot down ----

struct Wave {
  // Called once per flyer per frame with its key, hit slot, state slot and two burst numbers.
  void (*fly)(int, Slot, Slot, int, int);
  int first_key;
  Slot slots[5];  // hit slots; the state slot follows each
  int gap;        // frames between two flyers
};

// True only when all four state slots hold -2. PathFlyer and SineFlyer set -2 when hits bring a
// flyer down. A flyer that leaves the screen gets -1, which keeps this false, so no extra is
// dropped.
bool FirstFourDown(const Wave& w) {
  for (int f = 0; f < 4; ++f)
    if (S(w.slots[f] + 1) != -2) return false;
  return true;
}

// Steps the wave clock by one per call and stops at 10000 for non-negative values. A negative
// value is stepped too. Since FirstFour needs a count above 0, a negative value acts as a delay
// before the first flyer.
void CountWave(Slot slot) {
  if (S(slot) < 0) S(slot) += 1;
  else if (S(slot) < 10000) S(slot) += 1;
}

// The fifth flyer's key is first_key + 12, so 5320 + 12 = 5332, the key LowerLevel passes to
// ExtraDropPathUp.
constexpr Wave kWaveUp = {
    FixedPathFlyerUp, 5320, {kWaveUpHits1, kWaveUpHits2, kWaveUpHits3, kWaveUpHits4, kWaveUpHits5}, 100};
constexpr Wave kWaveSine = {
    SineFlyer, 5335, {kWaveSineHits1, kWaveSineHits2, kWaveSineHits3, kWaveSineHits4, kWaveSineHits5}, 140};
constexpr Wave kWaveLow = {
    FixedPathFlyer, 5281, {kWaveLowHits1, kWaveLowHits2, kWaveLowHits3, kWaveLowHits4, kWaveLowHits5}, 100};

// The wave's fifth flyer, which carries the wave's extra; the extra routine
// runs before the flyer in the frame the first four are down.
void FifthFlyer(const Wave& w, int counter, Slot extra_slot, void (*drop)(int, Slot, int, Slot, Slot), int kind) {
  // With a gap of 100, the fifth flyer starts at count 401. The drop runs only while the extra
  // slot is 0, and receives the slot after it as its second slot.
  if (counter <= 4 * w.gap) return;
  const int key = w.first_key + 12;
  if (FirstFourDown(w) && S(extra_slot) == 0) drop(key, w.slots[4], kind, extra_slot, extra_slot + 1);
  w.fly(key, w.slots[4], w.slots[4] + 1, 237, 238);
}

// Flyer f starts once the count passes f * gap. With gap 100, flyers start at counts 1, 101, 201
// and 301, with keys first_key, +3, +6 and +9. Bursts run from 229/230 for the first to 235/236
// for the fourth. The break stops at the first flyer not yet due.
void FirstFour(const Wave& w, int counter) {
  for (int f = 0; f < 4; ++f) {
    if (counter <= w.gap * f) break;
    w.fly(w.first_key + 3 * f, w.slots[f], w.slots[f] + 1, 229 + 2 * f, 230 + 2 * f);
  }
}

// ---- zone 4: the lower level ----

struct SpikeRow {
  int x, y, key;
  Slot slot;
  int delay;
};

// Every row gets the section limits x1..x2 and the fixed pair 1000, 5000. Floor rows go to
// FloorSpike and ceiling rows to CeilingSpike.
void Spikes(int x1, int x2, const SpikeRow* floor, int floors, const SpikeRow* ceiling, int ceilings) {
  for (int i = 0; i < floors; ++i)
    FloorSpike(x1, x2, 1000, 5000, floor[i].x, floor[i].y, floor[i].key, floor[i].slot, floor[i].delay);
  for (int i = 0; i < ceilings; ++i)
    CeilingSpike(x1, x2, 1000, 5000, ceiling[i].x, ceiling[i].y, ceiling[i].key, ceiling[i].slot, ceiling[i].delay);
}

void FirstSpikes() {
  constexpr Slot s = kFirstSpikes;
  static const SpikeRow kFloor[] = {
      {548, 1597, 5363, s, 5}, {596, 1613, 5364, s + 1, 3}, {644, 1565, 5365, s + 2, 10}, {692, 1613, 5366, s + 3, 3}};
  static const SpikeRow kCeiling[] = {{548, 1517, 5367, s + 4, 8},
                                      {596, 1533, 5368, s + 5, 10},
                                      {644, 1485, 5369, s + 6, 5},
                                      {692, 1533, 5370, s + 7, 12}};
  Spikes(300, 900, kFloor, 4, kCeiling, 4);
}

// Slots are not in row order: the first ceiling spike takes s + 1, between the first two floor
// spikes.
void LaterSpikes() {
  constexpr Slot s = kLaterSpikes;
  static const SpikeRow kFloor[] = {{1780, 1629, 5371, s, 5},      {1836, 1661, 5373, s + 2, 9},
                                    {1892, 1613, 5374, s + 3, 20}, {1940, 1661, 5375, s + 4, 12},
                                    {1988, 1661, 5376, s + 5, 15}, {2036, 1613, 5377, s + 6, 8}};
  static const SpikeRow kCeiling[] = {{1780, 1533, 5378, s + 1, 8},   {1836, 1589, 5379, s + 7, 18},
                                      {1892, 1533, 5380, s + 8, 5},   {1940, 1573, 5381, s + 9, 12},
                                      {1988, 1573, 5382, s + 10, 20}, {2036, 1533, 5383, s + 11, 10}};
  Spikes(1500, 3000, kFloor, 6, kCeiling, 6);
}

// Every 11 counted hits break one row of the two-column wall, five rows in all.
void BreakableWall() {
  // Runs only after 11 counted hits and while fewer than five rows are broken. Explosions fire at
  // blast steps 0, 8 and 16. At step 25, row 94 + r of columns 85 and 86 gets its two blocks from
  // kRows[r], and hits and step return to 0. For example, the first break writes sheet 0 tile 80
  // and sheet 2 tile 155 in row 94.
  if (!(S(kWallHits) > 10 && S(kWallRowsBroken) < 5)) return;
  if (S(kWallBlastStep) == 0) SpawnExplosion(S(kWallHitX), S(kWallHitY), 200);
  if (S(kWallBlastStep) == 8) SpawnExplosion(S(kWallHitX) + 6, S(kWallHitY), 201);
  if (S(kWallBlastStep) == 16) SpawnExplosion(S(kWallHitX) + 4, S(kWallHitY), 202);
  S(kWallBlastStep) += 1;
  if (S(kWallBlastStep) <= 24) return;
  static const int kRows[5][4] = {{0, 80, 2, 155}, {2, 48, 2, 49}, {2, 68, 2, 69}, {2, 88, 2, 89}, {2, 109, 2, 46}};
  const int r = S(kWallRowsBroken);
  ReplaceBlock(85, 94 + r, kRows[r][0], kRows[r][1]);
  ReplaceBlock(86, 94 + r, kRows[r][2], kRows[r][3]);
  S(kWallHits) = 0;
  S(kWallBlastStep) = 0;
  S(kWallRowsBroken) += 1;
}

// Each sideways emitter runs while the hero's y is in its band or its slot is positive, so a
// started burst finishes after the hero leaves. The bands overlap by 26 pixels. The four upward
// emitters run every call; emitter i spans x 940+40i..1010+40i with key 5161+4i and column 111+5i.
void LowerFireEmitters() {
  const int y = EdgeYAbsPos;
  if ((1470 < y && y < 1560) || S(kFireBurstA) > 0) FireBurstSideways(890, 990, 5145, 101, 104, kFireBurstA, 25);
  if ((1534 < y && y < 1624) || S(kFireBurstB) > 0) FireBurstSidewaysLeft(890, 990, 5149, 106, 105, kFireBurstB, 25);
  if ((1598 < y && y < 1688) || S(kFireBurstC) > 0) FireBurstSideways(890, 990, 5153, 101, 111, kFireBurstC, 25);
  if ((1662 < y && y < 1752) || S(kFireBurstD) > 0) FireBurstSideways(890, 940, 5157, 101, 113, kFireBurstD, 25);
  for (int i = 0; i < 4; ++i)
    FireBurstUp(940 + 40 * i, 1010 + 40 * i, 5161 + 4 * i, 111 + 5 * i, 116, kFireBurstUpFirst + i, 25);
}

// The two blocks of a pair share range and column. The second block (key + 1) starts once the
// first's slot passes 20, and then runs while its own slot stays positive.
void LowerUpDownBlocks() {
  struct Pair {
    int left, right, key, column;
    Slot slot1, slot2;
    int step;
  };
  static const Pair kPairs[4] = {{1190, 1380, 5188, 151, kUpDownBlock5188, kUpDownBlock5189, 3},
                                 {1270, 1460, 5190, 161, kUpDownBlock5190, kUpDownBlock5191, 4},
                                 {1350, 1540, 5192, 171, kUpDownBlock5192, kUpDownBlock5193, 3},
                                 {1430, 1620, 5194, 181, kUpDownBlock5194, kUpDownBlock5195, 4}};
  for (const Pair& p : kPairs) {
    UpDownBlock(p.left, p.right, p.key, p.column, 107, p.slot1, p.step);
    if (S(p.slot1) > 20 || S(p.slot2) > 0) UpDownBlock(p.left, p.right, p.key + 1, p.column, 107, p.slot2, p.step);
  }
}

// ---- the end monster ----

void DeathExplosions() {
  // Acts only once the boss sprite has reached left of x 956 and below y 1596. It then sets off
  // three explosions around the sprite and sets kBoss to 101.
  const int i = FindSprite(5089);
  if (i < 0) return;
  const int x = SpriteX[i];
  const int y = SpriteY[i];
  if (!(x < 956 && y > 1596)) return;
  SpawnExplosion(x + 4, y + 5, 209);
  SpawnExplosion(x, y + 12, 213);
  SpawnExplosion(x + 12, y + 18, 214);
  S(kBoss) = 101;
}

void ClearSweepSlots() {
  for (int n = 0; n <= 5; ++n) S(kBossSweepSlots + n) = 0;
}

// Arms the slot at 11 and fires the first frame with offset (8, 22). FormA's loop continues the
// shot with (4, 24).
void ArmAndShoot(Slot slot, int shot, int burst, int dx, int dy) {
  S(slot) = 11;
  ShotLeft(5089, shot, slot, dx, dy, 85, burst);
}

// Counts frames in kBossMove. When the old value is 599, the count restarts at 1 and both sprites,
// if present, snap back, so t runs 1..599. Phases: left to 87, pause facing right to 147, down to
// 195, right to 283, up to 331, idle to 391, left to 475, right to 559, then idle.
void FormATimeline() {
  const int old = S(kBossMove);
  int t = old + 1;
  S(kBossMove) = t;
  if (old == 599) {
    t = 1;
    S(kBossMove) = 1;
    const int a = FindSprite(5089);
    const int b = FindSprite(5090);
    if (a >= 0 && b >= 0) {
      SpriteX[a] = 964;
      SpriteY[a] = 1500;
      SpriteX[b] = 980;
      SpriteY[b] = 1500;
    }
  }
  if (t == 48 || t == 412) ClearSweepSlots();
  if (t <= 87) {
    S(kBossFacing) = 0;
    MoveGroup(5089, -2, 0, 0);
    // At t = 10, 20 … 80 this drops bombs 1..8. For example, t 30 uses key 5276, slot
    // kBossBombFirst + 3 and burst 203.
    if (t % 10 == 0) BossBomb(5273 + t / 10, 5089, kBossBombFirst + t / 10, 101, 200 + t / 10);
  } else if (t <= 147) {
    S(kBossFacing) = 1;
  } else if (t <= 195) {
    S(kBossFacing) = 1;
    MoveGroup(5089, 0, 2, 1);
  } else if (t <= 283) {
    MoveGroup(5089, 2, 0, 1);
    if (t == 206) ArmAndShoot(kBossShotFirst + 3, 5269, 229, 8, 22);
    if (t == 219) ArmAndShoot(kBossShotFirst + 4, 5270, 230, 8, 22);
    if (t == 234) ArmAndShoot(kBossShotFirst + 5, 5271, 231, 8, 22);
  } else if (t <= 331) {
    MoveGroup(5089, 0, -2, 1);
    if (t == 289) ArmAndShoot(kBossShotFirst, 5266, 226, 8, 22);
    if (t == 319) ArmAndShoot(kBossShotFirst + 1, 5267, 227, 8, 22);
    if (t == 325) ArmAndShoot(kBossShotFirst + 2, 5268, 228, 8, 22);
  } else if (t <= 391) {
  } else if (t <= 475) {
    S(kBossFacing) = 0;
    MoveGroup(5089, -2, 0, 0);
    if (t == 397) BossBomb(5273, 5089, kBossBombFirst, 101, 200);
    if (t == 420) BossBomb(5275, 5089, kBossBombFirst + 2, 101, 202);
    if (t == 440) BossBomb(5276, 5089, kBossBombFirst + 3, 101, 203);
    if (t == 464) BossBomb(5274, 5089, kBossBombFirst + 1, 101, 201);
  } else if (t <= 559) {
    S(kBossFacing) = 1;
    MoveGroup(5089, 2, 0, 1);
    if (t == 496) ArmAndShoot(kBossShotFirst + 3, 5269, 229, 8, 22);
    if (t == 516) ArmAndShoot(kBossShotFirst + 4, 5270, 230, 8, 22);
    if (t == 546) ArmAndShoot(kBossShotFirst + 5, 5271, 231, 8, 22);
  }
}

// MiniHeli runs every frame. kBoss above 50 plays the death, 0..29 follows the timeline, and other
// values hold the script. Shots and bombs continue while their slots are positive, so they outlive
// the phase that armed them.
void FormA() {
  MiniHeli(5089, 102, 95, kBoss, kBossShape, S(kBossFacing));
  if (S(kBoss) > 50) DeathExplosions();
  else if (S(kBoss) >= 0 && S(kBoss) < 30) FormATimeline();
  for (int i = 0; i <= 5; ++i)
    if (S(kBossShotFirst + i) > 0) ShotLeft(5089, 5266 + i, kBossShotFirst + i, 4, 24, 85, 226 + i);
  for (int i = 0; i <= 8; ++i)
    if (S(kBossBombFirst + i) > 0) BossBomb(5273 + i, 5089, kBossBombFirst + i, 101, 200 + i);
}

// In sweep mode (kPickBossSweep 1), the bob counter at 122 picks one of three lines by the clock
// and sets state 1. Until the boss's y equals the line or one less, it bobs. The counter wraps 281
// to 120 in sweep mode (up 1 to 200, down 1 to 281), otherwise 320 to 60 (up 2 at 120..160, down 2
// at 220..260). It does not move while kBoss is 21 or more. On the line it sweeps left to x < 884
// (state 1000), then right past 963, then state 0.
void FormBMove() {
  const bool sweeping = LV(kPickBossSweep) == 1;
  if (S(kBossSweep) == 122 && sweeping) {
    const int pick = RandomByClock(3);
    S(kBossSweepLine) = pick == 0 ? 1500 : (pick == 1 ? 1548 : 1580);
    S(kBossSweepState) = 1;
    ClearSweepSlots();
  }
  const int y = SpriteField(SpriteY, FindSprite(5089));
  if (S(kBossSweepState) < 1 || !(y == S(kBossSweepLine) - 1 || y == S(kBossSweepLine))) {
    S(kBossSweep) += 1;
    if (sweeping && S(kBossSweep) > 281) S(kBossSweep) = 120;
    if (!sweeping && S(kBossSweep) > 320) S(kBossSweep) = 60;
    if (S(kBoss) >= 21) return;
    const int w = S(kBossSweep);
    if (!sweeping) {
      if (Between(w, 120, 160)) MoveGroup(5089, 0, -2, 0);
      if (Between(w, 220, 260)) MoveGroup(5089, 0, 2, 0);
    } else {
      if (Between(w, 120, 200)) MoveGroup(5089, 0, -1, 0);
      if (Between(w, 201, 281)) MoveGroup(5089, 0, 1, 0);
    }
  } else if (S(kBossSweepState) > 999) {
    MoveGroup(5089, 2, 0, 0);
    if (SpriteField(SpriteX, FindSprite(5089)) > 963) {
      S(kBossSweepState) = 0;
      S(kBossSweep) += 1;
    }
  } else {
    MoveGroup(5089, -2, 0, 0);
    if (SpriteField(SpriteX, FindSprite(5089)) < 884) S(kBossSweepState) = 1000;
  }
}

// Runs if kPickGunners is 2 or the hero is right of x 820. The cycle counts 1..101, then restarts
// at 0. Shot i is armed (slot raised to 11) at count 20 + 12i, and its ShotLeft with key 5181 + i
// runs on every later frame of the cycle.
void FormBShots() {
  if (!(LV(kPickGunners) == 2 || EdgeXAbsPos > 820)) return;
  S(kBossCycle) += 1;
  const int c = S(kBossCycle);
  struct Shot {
    int at;
    Slot slot;
    int burst;
  };
  constexpr Slot s = kHoverShotFirst;
  static const Shot kShots[5] = {{20, s, 221}, {32, s + 1, 222}, {44, s + 2, 223}, {56, s + 3, 224}, {68, s + 4, 225}};
  for (int i = 0; i < 5; ++i) {
    const int at = kShots[i].at;
    const Slot slot = kShots[i].slot;
    if (c == at && S(slot) < 11) S(slot) = 11;
    if (c > at) ShotLeft(5089, 5181 + i, slot, 4, 24, 84, kShots[i].burst);
  }
  if (c > 100) S(kBossCycle) = 0;
}

// HoverHeli runs first. If the boss sprite is then gone, the frame ends with no moves or shots.
void FormB() {
  HoverHeli(5089, 102, 100, kBoss, 1400, 1600);
  if (FindSprite(5089) < 0) return;
  if (S(kBoss) > 50) DeathExplosions();
  else FormBMove();
  FormBShots();
}

// The enemy bar shows once, on the first frame with kBoss below 1000 and kBossMusic still 0.
// kPickBossSweep 2 gives form A, 0 or 1 gives form B, and any other value runs no boss routine.
void EndMonster() {
  if (S(kBoss) < 1000 && S(kBossMusic) == 0) {
    ShowEnemyBar();
    S(kBossMusic) = 1;
  }
  if (LV(kPickBossSweep) == 2) FormA();
  else if (LV(kPickBossSweep) == 0 || LV(kPickBossSweep) == 1) FormB();
}

// kBossEntry counts the first ten calls up to 10. Call 1 drops six extra kinds, and call 3 removes
// two sprite ranges.
void LowerLevel() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (S(kBossEntry) < 10) {
    S(kBossEntry) += 1;
    if (S(kBossEntry) == 1)
      for (int kind : {4, 0, 5, 1, 8, 12}) Drop(kind);
    if (S(kBossEntry) == 3) {
      KillRange(5139, 5142);
      KillRange(5130, 5134);
    }
  }
  // The up wave runs only with CameraMode 0, right of x 379, and while its clock is not negative.
  // Its extra drop goes on regardless once the extra's slot is positive.
  if (CameraMode == 0 && S(kFlyersUp) >= 0 && x > 379) {
    CountWave(kFlyersUp);
    FirstFour(kWaveUp, S(kFlyersUp));
    FifthFlyer(kWaveUp, S(kFlyersUp), kFlyersUpExtra, ExtraDropPathUp, 38);
  }
  if (S(kFlyersUpExtra) > 0) ExtraDropPathUp(5332, kWaveUpHits5, 38, kFlyersUpExtra, kFlyersUpExtra + 1);
  PlaceExtraInZone(200, 1300, 1300, 1700, 59, 564, 1615, kCollectibleFirst + 2);
  Level2RouteStart();
  // The gunner's fifth argument switches from 1532 to 1400 once kGunnerLower exceeds 899. Touching
  // sprite 5117 costs 500 energy per frame.
  if (x < 600 && S(kRouteGunnerAway) == 0) {
    Gunner(5117, 23, 98, kLedgeGunner, S(kGunnerLower) > 899 ? 1400 : 1532, 1600);
    ShotLeft(5119, 5143, kLedgeGunner + 1, 0, 0, 15, 219);
    if (TouchesHero(5117)) ChangeEnergy(-500);
  }
  // Three extras are laid once at x 461..749 (flag 1) and dropped once past x 770 (flag 2), so
  // neither step repeats.
  if (460 < x && x < 750 && S(kExtrasLaidShaft) == 0) {
    Place(12, 618, 1612);
    Place(4, 630, 1612);
    Place(0, 668, 1612);
    S(kExtrasLaidShaft) = 1;
  }
  FirstSpikes();
  BreakableWall();
  if (x > 770 && S(kExtrasLaidShaft) == 1) {
    for (int kind : {12, 4, 0}) Drop(kind);
    S(kExtrasLaidShaft) = 2;
  }
  if (x > 775) EndMonster();
  // Past x 1000, the form-B shots 5181..5185 are removed once.
  if (S(kExtrasLaidLower) == 0 && x > 1000) {
    KillRange(5181, 5185);
    S(kExtrasLaidLower) = 1;
  }
  LowerFireEmitters();
  PlaceExtraInZone(800, 1500, 1300, 1900, 67, 1088, 1836, kRapidFireKind67Taken);
  if ((1480 < y && y < 1650) || S(kFireBurstE) > 0) FireBurstSidewaysLeft(1070, 1156, 5177, 135, 107, kFireBurstE, 15);
  // Right of x 1070, the rock is armed above y 1644 and released above y 1610. FallingRock then
  // runs while kRockFalling stays 1.
  if (x > 1070 && y < 1644 && S(kRockZone) == 0) S(kRockZone) = 1;
  if (x > 1070 && y < 1610 && S(kRockZone) > 0 && S(kRockFalling) == 0) S(kRockFalling) = 1;
  if (S(kRockFalling) == 1) FallingRock(1110, 1160, 5187, 134, 98, kLowerRock, 51, 76);
  // Any zero in kBurstKey is replaced by 199 on every call.
  if (S(kBurstKey) == 0) S(kBurstKey) = 199;
  LowerUpDownBlocks();
}

// The fireballs' rhythm: a random number of short passes, then long ones.
void FireballRhythm() {
  // A pass count of 0 draws r from the clock and sets the count to 1. Counts below r +
  // short_passes fire with pause 3, counts below r + 4 fire with the long pause, and higher counts
  // return to 0. For example, with kPickFireballs 1 and r 1: counts 1..3 are short, 4 is long, 5
  // restarts. kPickFireballs above 2 fires nothing.
  int& passes = S(kFireballPasses);
  int& r = S(kFireballPause);
  const int short_passes = LV(kPickFireballs) <= 1 ? 3 : 1;
  const int short_pause = 3;
  const int long_pause = LV(kPickFireballs) <= 1 ? 100 : 80;
  if (LV(kPickFireballs) > 2) return;
  if (passes == 0) {
    r = RandomByClock(3);
    passes = 1;
  } else if (passes < r + short_passes) {
    FireballPair(short_pause);
  } else if (passes < r + 4) {
    FireballPair(long_pause);
  } else {
    passes = 0;
  }
}

}  // namespace

void Level2Part1LowerZones() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (x < 260 && 680 < y && y < 1410) Shaft();
  // Keeps the stick up for the frames Shaft last armed, counting down, even after the hero leaves
  // the shaft.
  if (S(kSineFlyerPause) > 0) {
    JoyY = StickUpEdge;
    S(kSineFlyerPause) -= 1;
  }
  if (x > 260 && 1250 < y && y < 1290) LedgeWalker();
  if (y > 1400 && x < 5000) LowerLevel();
  // The sine wave's clock and extra drop run only inside this box.
  if (y > 1300 && 1165 < x && x < 1700) {
    CountWave(kSineFlyers);
    FirstFour(kWaveSine, S(kSineFlyers));
    FifthFlyer(kWaveSine, S(kSineFlyers), kSineFlyersExtra, ExtraDropSine, 21);
    if (S(kSineFlyersExtra) > 0) ExtraDropSine(5347, kWaveSineHits5, 21, kSineFlyersExtra, kSineFlyersExtra + 1);
  }
  PlaceExtraInZone(1400, 2000, 1300, 1700, 60, 1812, 1663, kCollectibleFirst + 3);
  if (1499 < x && x < 1801 && 1299 < y && y < 1701) FireballRhythm();
  // The two shaft bursts start only at x 1600..2000. While kShaftBursts is positive they continue
  // anywhere in x 1500..2200.
  if (1499 < x && x < 2201 && 1299 < y && y < 1701 && ((1599 < x && x < 2001) || S(kShaftBursts) > 0)) {
    FireBurstUp(1605, 1795, 5502, 207, 105, kShaftBurstUp, 40);
    FireBurstDown(1645, 1855, 5506, 215, 97, kShaftBurstDown, 40);
  }
  // In the two-pixel column at x 1721..1722, placed extra 4 is removed on every frame.
  if (1720 < x && x < 1723 && y > 1300) RemovePlacedExtra(4);
  if (x > 1730 && y > 1300) {
    CountWave(kFlyersLow);
    FirstFour(kWaveLow, S(kFlyersLow));
    FifthFlyer(kWaveLow, S(kFlyersLow), kFlyersLowExtra, ExtraDrop, 4);
  }
  if (S(kFlyersLowExtra) > 0) ExtraDrop(5293, kWaveLowHits5, 4, kFlyersLowExtra, kFlyersLowExtra + 1);
  if (x > 1499 && 1299 < y && y < 1701) LaterSpikes();
  // kShaftCycle loops 0..4 here. Each of the four pistons keeps its own clock slot.
  if (1600 < x && x < 2401 && y > 1300) {
    S(kShaftCycle) += 1;
    if (S(kShaftCycle) > 4) S(kShaftCycle) = 0;
    PistonBlocks(248, 100, kPistonClock, 30);
    PistonBlocks(255, 99, kPistonBClock, 32);
    PistonBlocks(262, 100, kPistonCClock, 38);
    PistonBlocks(271, 101, kPistonDClock, 36);
  }
}
