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
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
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
  PlaceExtraInZone(260, 1500, 1250, 1290, 66, 504, 1372, 1011);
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
             .s1 = 955,
             .s2 = 958,
             .s3 = 961,
             .s4 = 964});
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
  WalkerCrawlersAndSplinters(5303, 5312, 954, 44, 52, 1343);
  static const int kHops[5][2] = {{4, 508}, {5, 509}, {58, 510}, {1, 511}, {8, 512}};
  for (const auto& h : kHops)
    if (S(h[1]) > 0) ExtraHop(h[0], h[1], 1372);
}

// ---- the flyer waves: five flyers started 100 (or 140) frames apart, the
// fifth dropping an extra once the first four were shot down ----

struct Wave {
  void (*fly)(int, int, int, int, int);
  int first_key;
  int slots[5];  // hit slots; the state slot follows each
  int gap;       // frames between two flyers
};

bool FirstFourDown(const Wave& w) {
  for (int f = 0; f < 4; ++f)
    if (S(w.slots[f] + 1) != -2) return false;
  return true;
}

void CountWave(int slot) {
  if (S(slot) < 0) S(slot) += 1;
  else if (S(slot) < 10000) S(slot) += 1;
}

constexpr Wave kWaveUp = {FixedPathFlyerUp, 5320, {680, 682, 684, 686, 690}, 100};
constexpr Wave kWaveSine = {SineFlyer, 5335, {992, 994, 996, 998, 693}, 140};
constexpr Wave kWaveLow = {FixedPathFlyer, 5281, {730, 732, 734, 736, 738}, 100};

// The wave's fifth flyer, which carries the wave's extra; the extra routine
// runs before the flyer in the frame the first four are down.
void FifthFlyer(const Wave& w, int counter, int extra_slot, void (*drop)(int, int, int, int, int), int kind) {
  if (counter <= 4 * w.gap) return;
  const int key = w.first_key + 12;
  if (FirstFourDown(w) && S(extra_slot) == 0) drop(key, w.slots[4], kind, extra_slot, extra_slot + 1);
  w.fly(key, w.slots[4], w.slots[4] + 1, 237, 238);
}

void FirstFour(const Wave& w, int counter) {
  for (int f = 0; f < 4; ++f) {
    if (counter <= w.gap * f) break;
    w.fly(w.first_key + 3 * f, w.slots[f], w.slots[f] + 1, 229 + 2 * f, 230 + 2 * f);
  }
}

// ---- zone 4: the lower level ----

void Spikes(int x1, int x2, const int (*floor)[5], int floors, const int (*ceiling)[5], int ceilings) {
  for (int i = 0; i < floors; ++i)
    FloorSpike(x1, x2, 1000, 5000, floor[i][0], floor[i][1], floor[i][2], floor[i][3], floor[i][4]);
  for (int i = 0; i < ceilings; ++i)
    CeilingSpike(x1, x2, 1000, 5000, ceiling[i][0], ceiling[i][1], ceiling[i][2], ceiling[i][3], ceiling[i][4]);
}

void FirstSpikes() {
  static const int kFloor[][5] = {
      {548, 1597, 5363, 571, 5}, {596, 1613, 5364, 572, 3}, {644, 1565, 5365, 573, 10}, {692, 1613, 5366, 574, 3}};
  static const int kCeiling[][5] = {
      {548, 1517, 5367, 575, 8}, {596, 1533, 5368, 576, 10}, {644, 1485, 5369, 577, 5}, {692, 1533, 5370, 578, 12}};
  Spikes(300, 900, kFloor, 4, kCeiling, 4);
}

void LaterSpikes() {
  static const int kFloor[][5] = {{1780, 1629, 5371, 579, 5},  {1836, 1661, 5373, 581, 9},  {1892, 1613, 5374, 582, 20},
                                  {1940, 1661, 5375, 583, 12}, {1988, 1661, 5376, 584, 15}, {2036, 1613, 5377, 585, 8}};
  static const int kCeiling[][5] = {{1780, 1533, 5378, 580, 8},  {1836, 1589, 5379, 586, 18},
                                    {1892, 1533, 5380, 587, 5},  {1940, 1573, 5381, 588, 12},
                                    {1988, 1573, 5382, 589, 20}, {2036, 1533, 5383, 590, 10}};
  Spikes(1500, 3000, kFloor, 6, kCeiling, 6);
}

// Every 11 counted hits break one row of the two-column wall, five rows in all.
void BreakableWall() {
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

void LowerFireEmitters() {
  const int y = EdgeYAbsPos;
  if ((1470 < y && y < 1560) || S(kFireBurstA) > 0) FireBurstSideways(890, 990, 5145, 101, 104, 152, 25);
  if ((1534 < y && y < 1624) || S(kFireBurstB) > 0) FireBurstSidewaysLeft(890, 990, 5149, 106, 105, 153, 25);
  if ((1598 < y && y < 1688) || S(kFireBurstC) > 0) FireBurstSideways(890, 990, 5153, 101, 111, 154, 25);
  if ((1662 < y && y < 1752) || S(kFireBurstD) > 0) FireBurstSideways(890, 940, 5157, 101, 113, 155, 25);
  for (int i = 0; i < 4; ++i) FireBurstUp(940 + 40 * i, 1010 + 40 * i, 5161 + 4 * i, 111 + 5 * i, 116, 156 + i, 25);
}

void LowerUpDownBlocks() {
  struct Pair {
    int left, right, key, column, slot1, slot2, step;
  };
  static const Pair kPairs[4] = {{1190, 1380, 5188, 151, 162, 163, 3},
                                 {1270, 1460, 5190, 161, 164, 165, 4},
                                 {1350, 1540, 5192, 171, 174, 175, 3},
                                 {1430, 1620, 5194, 181, 176, 177, 4}};
  for (const Pair& p : kPairs) {
    UpDownBlock(p.left, p.right, p.key, p.column, 107, p.slot1, p.step);
    if (S(p.slot1) > 20 || S(p.slot2) > 0) UpDownBlock(p.left, p.right, p.key + 1, p.column, 107, p.slot2, p.step);
  }
}

// ---- the end monster ----

void DeathExplosions() {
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
  for (int n = 702; n <= 707; ++n) S(n) = 0;
}

void ArmAndShoot(int slot, int shot, int burst, int dx, int dy) {
  S(slot) = 11;
  ShotLeft(5089, shot, slot, dx, dy, 85, burst);
}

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
    if (t % 10 == 0) BossBomb(5273 + t / 10, 5089, 711 + t / 10, 101, 200 + t / 10);
  } else if (t <= 147) {
    S(kBossFacing) = 1;
  } else if (t <= 195) {
    S(kBossFacing) = 1;
    MoveGroup(5089, 0, 2, 1);
  } else if (t <= 283) {
    MoveGroup(5089, 2, 0, 1);
    if (t == 206) ArmAndShoot(724, 5269, 229, 8, 22);
    if (t == 219) ArmAndShoot(725, 5270, 230, 8, 22);
    if (t == 234) ArmAndShoot(726, 5271, 231, 8, 22);
  } else if (t <= 331) {
    MoveGroup(5089, 0, -2, 1);
    if (t == 289) ArmAndShoot(721, 5266, 226, 8, 22);
    if (t == 319) ArmAndShoot(722, 5267, 227, 8, 22);
    if (t == 325) ArmAndShoot(723, 5268, 228, 8, 22);
  } else if (t <= 391) {
  } else if (t <= 475) {
    S(kBossFacing) = 0;
    MoveGroup(5089, -2, 0, 0);
    if (t == 397) BossBomb(5273, 5089, 711, 101, 200);
    if (t == 420) BossBomb(5275, 5089, 713, 101, 202);
    if (t == 440) BossBomb(5276, 5089, 714, 101, 203);
    if (t == 464) BossBomb(5274, 5089, 712, 101, 201);
  } else if (t <= 559) {
    S(kBossFacing) = 1;
    MoveGroup(5089, 2, 0, 1);
    if (t == 496) ArmAndShoot(724, 5269, 229, 8, 22);
    if (t == 516) ArmAndShoot(725, 5270, 230, 8, 22);
    if (t == 546) ArmAndShoot(726, 5271, 231, 8, 22);
  }
}

void FormA() {
  MiniHeli(5089, 102, 95, kBoss, kBossShape, S(kBossFacing));
  if (S(kBoss) > 50) DeathExplosions();
  else if (S(kBoss) >= 0 && S(kBoss) < 30) FormATimeline();
  for (int i = 0; i <= 5; ++i)
    if (S(kBossShotFirst + i) > 0) ShotLeft(5089, 5266 + i, 721 + i, 4, 24, 85, 226 + i);
  for (int i = 0; i <= 8; ++i)
    if (S(kBossBombFirst + i) > 0) BossBomb(5273 + i, 5089, 711 + i, 101, 200 + i);
}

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

void FormBShots() {
  if (!(LV(kPickGunners) == 2 || EdgeXAbsPos > 820)) return;
  S(kBossCycle) += 1;
  const int c = S(kBossCycle);
  static const int kShots[5][3] = {{20, 166, 221}, {32, 167, 222}, {44, 168, 223}, {56, 169, 224}, {68, 170, 225}};
  for (int i = 0; i < 5; ++i) {
    const int at = kShots[i][0];
    const int slot = kShots[i][1];
    if (c == at && S(slot) < 11) S(slot) = 11;
    if (c > at) ShotLeft(5089, 5181 + i, slot, 4, 24, 84, kShots[i][2]);
  }
  if (c > 100) S(kBossCycle) = 0;
}

void FormB() {
  HoverHeli(5089, 102, 100, 150, 1400, 1600);
  if (FindSprite(5089) < 0) return;
  if (S(kBoss) > 50) DeathExplosions();
  else FormBMove();
  FormBShots();
}

void EndMonster() {
  if (S(kBoss) < 1000 && S(kBossMusic) == 0) {
    ShowEnemyBar();
    S(kBossMusic) = 1;
  }
  if (LV(kPickBossSweep) == 2) FormA();
  else if (LV(kPickBossSweep) == 0 || LV(kPickBossSweep) == 1) FormB();
}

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
  if (CameraMode == 0 && S(kFlyersUp) >= 0 && x > 379) {
    CountWave(679);
    FirstFour(kWaveUp, S(kFlyersUp));
    FifthFlyer(kWaveUp, S(kFlyersUp), 688, ExtraDropPathUp, 38);
  }
  if (S(kFlyersUpExtra) > 0) ExtraDropPathUp(5332, 690, 38, 688, 689);
  PlaceExtraInZone(200, 1300, 1300, 1700, 59, 564, 1615, 594);
  Level2RouteStart();
  if (x < 600 && S(kRouteGunnerAway) == 0) {
    Gunner(5117, 23, 98, kLedgeGunner, S(kGunnerLower) > 899 ? 1400 : 1532, 1600);
    ShotLeft(5119, 5143, 131, 0, 0, 15, 219);
    if (TouchesHero(5117)) ChangeEnergy(-500);
  }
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
  if (S(kExtrasLaidLower) == 0 && x > 1000) {
    KillRange(5181, 5185);
    S(kExtrasLaidLower) = 1;
  }
  LowerFireEmitters();
  PlaceExtraInZone(800, 1500, 1300, 1900, 67, 1088, 1836, 1012);
  if ((1480 < y && y < 1650) || S(kFireBurstE) > 0) FireBurstSidewaysLeft(1070, 1156, 5177, 135, 107, 160, 15);
  if (x > 1070 && y < 1644 && S(kRockZone) == 0) S(kRockZone) = 1;
  if (x > 1070 && y < 1610 && S(kRockZone) > 0 && S(kRockFalling) == 0) S(kRockFalling) = 1;
  if (S(kRockFalling) == 1) FallingRock(1110, 1160, 5187, 134, 98, 173, 51, 76);
  if (S(kBurstKey) == 0) S(kBurstKey) = 199;
  LowerUpDownBlocks();
}

// The fireballs' rhythm: a random number of short passes, then long ones.
void FireballRhythm() {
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
  if (S(kSineFlyerPause) > 0) {
    JoyY = StickUpEdge;
    S(kSineFlyerPause) -= 1;
  }
  if (x > 260 && 1250 < y && y < 1290) LedgeWalker();
  if (y > 1400 && x < 5000) LowerLevel();
  if (y > 1300 && 1165 < x && x < 1700) {
    CountWave(991);
    FirstFour(kWaveSine, S(kSineFlyers));
    FifthFlyer(kWaveSine, S(kSineFlyers), 1013, ExtraDropSine, 21);
    if (S(kSineFlyersExtra) > 0) ExtraDropSine(5347, 693, 21, 1013, 1014);
  }
  PlaceExtraInZone(1400, 2000, 1300, 1700, 60, 1812, 1663, 595);
  if (1499 < x && x < 1801 && 1299 < y && y < 1701) FireballRhythm();
  if (1499 < x && x < 2201 && 1299 < y && y < 1701 && ((1599 < x && x < 2001) || S(kShaftBursts) > 0)) {
    FireBurstUp(1605, 1795, 5502, 207, 105, 204, 40);
    FireBurstDown(1645, 1855, 5506, 215, 97, 205, 40);
  }
  if (1720 < x && x < 1723 && y > 1300) RemovePlacedExtra(4);
  if (x > 1730 && y > 1300) {
    CountWave(729);
    FirstFour(kWaveLow, S(kFlyersLow));
    FifthFlyer(kWaveLow, S(kFlyersLow), 742, ExtraDrop, 4);
  }
  if (S(kFlyersLowExtra) > 0) ExtraDrop(5293, 738, 4, 742, 743);
  if (x > 1499 && 1299 < y && y < 1701) LaterSpikes();
  if (1600 < x && x < 2401 && y > 1300) {
    S(kShaftCycle) += 1;
    if (S(kShaftCycle) > 4) S(kShaftCycle) = 0;
    PistonBlocks(248, 100, kPistonClock, 30);
    PistonBlocks(255, 99, 208, 32);
    PistonBlocks(262, 100, 209, 38);
    PistonBlocks(271, 101, 211, 36);
  }
}
