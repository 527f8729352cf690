// The first part's upper house, above the guards' hall: the stalker pair and
// its super weapon, the rooms of extras, the flyer trios, the dripping
// ceiling, the climbing room with the high jump and the falling row, the
// ferries over the store room, the hatch monsters, the fire bursts, the
// springboard and the store room.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/level3/level3_private.h"
#include "sound/channels.h"

namespace {

void StalkerAndWeapon() {
  if (ViewIn(1353, kOpen, 1001, 1129) && ScriptSlots[kStalkersEntered] == 0) {
    ScriptSlots[kStalkersEntered] = 1;
    PlayEffect(16, 0, 0, 64);
  }
  if (ScriptSlots[kStalkersGone] == 0 && ScriptSlots[kStalkersEntered] == 1) HeroStalkerPair();
  int& cycle = ScriptSlots[kWeaponCycle];
  if (cycle > 0) {
    cycle = cycle >= 15 ? 1 : cycle + 1;
    if (cycle == 1) CurrentWeapon = 2;
    if (cycle == 6) CurrentWeapon = 1;
    if (cycle == 11) CurrentWeapon = 0;
  }
}

void SignalOfKind31() {
  int& signal = ScriptSlots[kKind31Signal];
  if (signal <= 0) return;
  signal += 1;
  if (signal < 40) {
    if (signal % 4 == 0) {
      ReplaceBlock(163, 58, 1, 154);
      ReplaceBlock(164, 58, 1, 155);
    } else if (signal % 4 == 2) {
      ReplaceBlock(163, 58, 3, 201);
      ReplaceBlock(164, 58, 3, 201);
    }
  } else if (signal == 40) {
    ReplaceBlock(163, 58, 1, 154);
    ReplaceBlock(164, 58, 1, 155);
    signal = -1;
  }
}

void TopRoom() {
  if (EdgeYAbsPos > 899) return;
  if (ViewIn(1526, 1812, 500, 707)) ColoursOff();
  const int extras[7][4] = {{12, 1610, 797, 110}, {26, 1636, 800, 111}, {22, 1664, 797, 112}, {4, 1696, 796, 113},
                            {5, 1734, 796, 114},  {0, 1818, 800, 115},  {33, 1778, 797, 116}};
  for (const auto& e : extras) PlaceExtraInXRange(1300, 1900, e[0], e[1], e[2], e[3]);
}

void TopRoomFlyers() {
  if (ViewIn(1521, 1849, -kOpen, 710) && ScriptSlots[kTopTrioARun] == 0) ScriptSlots[kTopTrioARun] = 1;
  ScriptSlots[kTopTrioABaseY] = 764;
  SineFlyerTrio({.k1 = 6401,
                 .k2 = 6402,
                 .k3 = 6403,
                 .k4 = 6404,
                 .k5 = 6405,
                 .k6 = 6406,
                 .run = 762,
                 .side = 1,
                 .state1 = 763,
                 .state2 = 764,
                 .state3 = 765,
                 .look1 = 766,
                 .look2 = 767,
                 .look3 = 768,
                 .phase = 769,
                 .base_y = 770,
                 .pause = 30});
  SineFlyerTrioCrash({.k1 = 6401,
                      .k2 = 6402,
                      .k3 = 6403,
                      .k4 = 6404,
                      .k5 = 6405,
                      .k6 = 6406,
                      .side = 1,
                      .run = 762,
                      .state1 = 763,
                      .state2 = 764,
                      .state3 = 765,
                      .unused1 = 766,
                      .unused2 = 767,
                      .unused3 = 768,
                      .unused4 = 769,
                      .unused5 = 770,
                      .unused6 = 10,
                      .crash_x = 1876,
                      .burst1 = 206,
                      .burst2 = 207,
                      .burst3 = 208});
  if (ViewIn(1521, 1699, -kOpen, 710) && ScriptSlots[kTopTrioBRun] == 0) ScriptSlots[kTopTrioBRun] = 1;
  ScriptSlots[kTopTrioBBaseY] = 764;
  SineFlyerTrio({.k1 = 6409,
                 .k2 = 6410,
                 .k3 = 6411,
                 .k4 = 6412,
                 .k5 = 6413,
                 .k6 = 6414,
                 .run = 782,
                 .side = 0,
                 .state1 = 783,
                 .state2 = 784,
                 .state3 = 785,
                 .look1 = 786,
                 .look2 = 787,
                 .look3 = 788,
                 .phase = 789,
                 .base_y = 790,
                 .pause = 30});
}

void DrippingCeiling() {
  if (ViewIn(1201, 1599, -kOpen, kOpen)) {
    CeilingDrop(117, 60, 1550, 6074, 21, 957);
    CeilingDrop(118, 50, 1520, 6075, 22, 988);
    CeilingDrop(119, 55, 1488, 6076, 21, 1020);
    CeilingDrop(120, 60, 1520, 6077, 21, 1116);
    CeilingDrop(121, 55, 1550, 6078, 21, 1148);
  } else if (ViewIn(1602, 1604, -kOpen, kOpen)) {
    for (int key = 6074; key <= 6078; ++key) KillSprite(key);
  }
}

void ClimbingRoom() {
  if (!(ViewIn(1300, 1750, 700, 1220) || ScriptSlots[kClimbRowTrigger] > 0)) return;
  if (ViewIn(1525, 1527, 770, 840)) SetNormalJump();
  if (ViewIn(1510, 1650, 800, 850)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  if ((EdgeYAbsPos >= 611 && EdgeYAbsPos <= 1149) || ScriptSlots[kClimbRowTrigger] > 0)
    FallingTrioRect({.x1 = 1312,
                     .x2 = 1748,
                     .k1 = 6080,
                     .k2 = 6081,
                     .k3 = 6082,
                     .x = 1604,
                     .y = 940,
                     .s1 = 122,
                     .s2 = 123,
                     .s3 = 124,
                     .trigger = 125,
                     .trigger_x = 1525,
                     .trigger_y = 834});
}

void Ferries() {
  if (!ViewIn(1401, 1999, -kOpen, 1199)) return;
  FerryPlatform(1300, 2000, 6018, 126, 127, 1656, 948, 1744);
  FerryPlatform(1300, 2000, 6019, 128, 129, 1786, 948, 1856);
  FerryPlatform(1300, 2100, 6086, 130, 131, 1896, 948, 1920);
  if (ViewIn(1541, 1890, 711, 849) && ScriptSlots[kRiderTrioRun] == 0) ScriptSlots[kRiderTrioRun] = 1;
  if (ViewIn(1541, 1877, 711, 849) && ScriptSlots[kCeilingTrioRun] == 0) ScriptSlots[kCeilingTrioRun] = 1;
}

void Sound26() {
  if (ViewIn(1567, 2190, 971, 1219)) {
    if (IsSamplePlaying(26) == 0) PlayEffect(26, 0, 1, 64);
  } else if (IsSamplePlaying(26) == 1 && EdgeYAbsPos <= 1219) {
    StopSample(26);
  }
}

struct Hatch {
  int keys, x, slots[5], column, tiles[4], wait, bursts, shot[6], shot_slots, shot_key, burst_key;
};
constexpr Hatch kHatches[3] = {
    {6091,
     2054,
     {137, 138, 139, 140, 149},
     240,
     {2, 101, 3, 201},
     20,
     219,
     {2044, 834, 2088, 932, 2068, 840},
     540,
     6325,
     200},
    {6095,
     2150,
     {141, 142, 143, 144, 150},
     252,
     {2, 100, 3, 29},
     25,
     216,
     {2140, 834, 2184, 932, 2166, 840},
     542,
     6326,
     201},
    {6099,
     2246,
     {145, 146, 147, 148, 151},
     264,
     {2, 100, 3, 29},
     22,
     213,
     {2236, 834, 2280, 932, 2260, 840},
     544,
     6327,
     202},
};

void HatchMonsters() {
  if (!ViewIn(1800, 2399, 700, 900)) return;
  for (const Hatch& h : kHatches)
    HatchMonster({.x1 = 1810,
                  .x2 = 2390,
                  .k1 = h.keys,
                  .k2 = h.keys + 1,
                  .k3 = h.keys + 2,
                  .k4 = h.keys + 3,
                  .x = h.x,
                  .y = 827,
                  .dead = h.slots[0],
                  .look = h.slots[1],
                  .dir = h.slots[2],
                  .pause_slot = h.slots[3],
                  .hits = h.slots[4],
                  .column = h.column,
                  .row = 53,
                  .down_sheet = h.tiles[0],
                  .down_tile = h.tiles[1],
                  .up_sheet = h.tiles[2],
                  .up_tile = h.tiles[3],
                  .wait = h.wait,
                  .burst1 = h.bursts,
                  .burst2 = h.bursts + 1,
                  .burst3 = h.bursts + 2,
                  .shot_left = h.shot[0],
                  .spare = h.shot[1],
                  .shot_right = h.shot[2],
                  .shot_bottom = h.shot[3],
                  .shot_x = h.shot[4],
                  .shot_y = h.shot[5],
                  .shot_slot = h.shot_slots,
                  .clear_slot = h.shot_slots + 1,
                  .shot_key = h.shot_key,
                  .shot_burst_key = h.burst_key});
}

void SpringboardFlyers() {
  if (ViewIn(2120, 2460, 1090, 1130) && ScriptSlots[kSpringTrioARun] == 0) ScriptSlots[kSpringTrioARun] = 1;
  SineFlyerTrio({.k1 = 6356,
                 .k2 = 6357,
                 .k3 = 6358,
                 .k4 = 6359,
                 .k5 = 6360,
                 .k6 = 6361,
                 .run = 685,
                 .side = 1,
                 .state1 = 686,
                 .state2 = 687,
                 .state3 = 688,
                 .look1 = 689,
                 .look2 = 690,
                 .look3 = 691,
                 .phase = 692,
                 .base_y = 693,
                 .pause = 40});
  ScriptSlots[kSpringTrioABaseY] = 1188;
  if (ScriptSlots[kSpringTrioBSet] == 0) {
    ScriptSlots[kSpringTrioBSet] = 1;
    ScriptSlots[kSpringTrioBRun] = -20;
  }
  if (ViewIn(2120, 2400, 1090, 1130) && ScriptSlots[kSpringTrioBRun] == 0) ScriptSlots[kSpringTrioBRun] = 1;
  SineFlyerTrio({.k1 = 6362,
                 .k2 = 6363,
                 .k3 = 6364,
                 .k4 = 6365,
                 .k5 = 6366,
                 .k6 = 6367,
                 .run = 696,
                 .side = 0,
                 .state1 = 697,
                 .state2 = 698,
                 .state3 = 699,
                 .look1 = 700,
                 .look2 = 701,
                 .look3 = 702,
                 .phase = 703,
                 .base_y = 704,
                 .pause = 32});
  ScriptSlots[kSpringTrioBBaseY] = 1188;
}

void StoreRoom() {
  if (!ViewIn(1500, 1900, 950, kOpen)) return;
  if (ViewIn(1630, 2000, 1080, 1139)) ColoursOn(0);
  const int extras[7][4] = {{26, 1802, 1224, 162}, {27, 1758, 1224, 163}, {21, 1780, 1220, 164}, {20, 1862, 1220, 165},
                            {8, 1822, 1220, 166},  {4, 1842, 1220, 167},  {12, 1740, 1221, 168}};
  for (const auto& e : extras) PlaceLateExtraInZone(1510, 1890, 1052, 1290, e[0], e[1], e[2], e[3]);
}

}  // namespace

void QuietFireBursts(int x1, int x2) {
  if (!ViewIn(x1, x2, -kOpen, kOpen)) return;
  if (KeysOffScreen(6103, 6114) == 1 && KeysOffScreen(6116, 6123) == 1 && SampleChannel(3) != -1) StopSample(3);
}

void Part1UpperHouse() {
  StalkerAndWeapon();
  if (ViewIn(1400, 1510, -kOpen, 1129)) ColoursOn(0);
  if (EdgeYAbsPos <= 1199) PlaceExtraInXRange(600, 1000, 31, 810, 1218, 105);
  SignalOfKind31();
  if (EdgeYAbsPos <= 1299) {
    PlaceExtraInXRange(1200, 1750, 18, 1600, 1215, 106);
    const int e = LyingExtraEntry(18);
    if (e >= 0) SpriteLayer[e] = 0;
  }
  if (EdgeYAbsPos <= 1099 && ScriptSlots[kStalkersGone] == 0) PlaceExtraInXRange(1200, 1750, 32, 1552, 941, 107);
  TopRoom();
  TopRoomFlyers();
  DrippingCeiling();
  ClimbingRoom();
  if (ViewIn(1300, 1669, 1034, kOpen) && JumpProfileLength == 24 && LyingExtraEntry(18) < 0) {
    ScriptSlots[kHighJumpTaken] = 0;
    PlaceExtraInXRange(1200, 1750, 18, 1600, 1215, 106);
  }
  Ferries();
  ScriptSlots[kRiderTrioBaseY] = 894;
  SineFlyerTrio({.k1 = 6083,
                 .k2 = 6084,
                 .k3 = 6313,
                 .k4 = 6314,
                 .k5 = 6315,
                 .k6 = 6316,
                 .run = 525,
                 .side = 1,
                 .state1 = 527,
                 .state2 = 528,
                 .state3 = 529,
                 .look1 = 530,
                 .look2 = 531,
                 .look3 = 532,
                 .phase = 633,
                 .base_y = 634,
                 .pause = 100});
  ScriptSlots[kCeilingTrioBaseY] = 894;
  SineFlyerTrio({.k1 = 6415,
                 .k2 = 6416,
                 .k3 = 6417,
                 .k4 = 6418,
                 .k5 = 6419,
                 .k6 = 6420,
                 .run = 791,
                 .side = 0,
                 .state1 = 792,
                 .state2 = 793,
                 .state3 = 794,
                 .look1 = 795,
                 .look2 = 796,
                 .look3 = 797,
                 .phase = 798,
                 .base_y = 799,
                 .pause = 40});
  Sound26();
  if (ViewIn(1670, 1800, 1100, kOpen) && ScriptSlots[kStoreTrioRun] == 0) ScriptSlots[kStoreTrioRun] = 1;
  SineFlyerTrio({.k1 = 6317,
                 .k2 = 6318,
                 .k3 = 6319,
                 .k4 = 6320,
                 .k5 = 6321,
                 .k6 = 6322,
                 .run = 533,
                 .side = 1,
                 .state1 = 534,
                 .state2 = 535,
                 .state3 = 536,
                 .look1 = 537,
                 .look2 = 538,
                 .look3 = 539,
                 .phase = 635,
                 .base_y = 636,
                 .pause = 120});
  if (ViewIn(1870, 2200, 820, 1100)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  if (ViewIn(1630, 2400, 1101, 1190)) ColoursOn(7);
  if (ViewIn(1570, 2110, 1190, kOpen)) ChangeEnergy(-500);
  HatchMonsters();
  FireBurstDriftRight(1600, 2500, 6103, 271, 62, 152, 40, 1);
  FireBurstDriftRight(1600, 2500, 6107, 280, 65, 153, 40, 1);
  FireBurstDriftRight(1600, 2500, 6111, 287, 68, 154, 40, 1);
  QuietFireBursts(1601, 2499);
  if (ViewIn(2191, 2530, 821, kOpen)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  if (ViewIn(1700, 2500, -kOpen, kOpen)) SpringBoard();
  SpringboardFlyers();
  StoreRoom();
}
