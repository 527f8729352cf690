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
#include "levels/level3/house.h"
#include "levels/level3/level3_private.h"
#include "sound/channels.h"

namespace {

void StalkerAndWeapon() {
  if (ViewIn(1353, kOpen, 1001, 1129) && ScriptSlots[516] == 0) {
    ScriptSlots[516] = 1;
    PlayEffect(16, 0, 0, 64);
  }
  if (ScriptSlots[99] == 0 && ScriptSlots[516] == 1) HeroStalkerPair();
  int& cycle = ScriptSlots[521];
  if (cycle > 0) {
    cycle = cycle >= 15 ? 1 : cycle + 1;
    if (cycle == 1) CurrentWeapon = 2;
    if (cycle == 6) CurrentWeapon = 1;
    if (cycle == 11) CurrentWeapon = 0;
  }
}

void SignalOfKind31() {
  int& signal = ScriptSlots[659];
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
  if (ViewIn(1521, 1849, -kOpen, 710) && ScriptSlots[762] == 0) ScriptSlots[762] = 1;
  ScriptSlots[770] = 764;
  SineFlyerTrio(6401, 6402, 6403, 6404, 6405, 6406, 762, 1, 763, 764, 765, 766, 767, 768, 769, 770, 30);
  SineFlyerTrioCrash(6401, 6402, 6403, 6404, 6405, 6406, 1, 762, 763, 764, 765, 766, 767, 768, 769, 770, 10, 1876,
                     206, 207, 208);
  if (ViewIn(1521, 1699, -kOpen, 710) && ScriptSlots[782] == 0) ScriptSlots[782] = 1;
  ScriptSlots[790] = 764;
  SineFlyerTrio(6409, 6410, 6411, 6412, 6413, 6414, 782, 0, 783, 784, 785, 786, 787, 788, 789, 790, 30);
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
  if (!(ViewIn(1300, 1750, 700, 1220) || ScriptSlots[125] > 0)) return;
  if (ViewIn(1525, 1527, 770, 840)) SetNormalJump();
  if (ViewIn(1510, 1650, 800, 850)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  if ((EdgeYAbsPos >= 611 && EdgeYAbsPos <= 1149) || ScriptSlots[125] > 0)
    FallingTrioRect(1312, 1748, 6080, 6081, 6082, 1604, 940, 122, 123, 124, 125, 1525, 834);
}

void Ferries() {
  if (!ViewIn(1401, 1999, -kOpen, 1199)) return;
  FerryPlatform(1300, 2000, 6018, 126, 127, 1656, 948, 1744);
  FerryPlatform(1300, 2000, 6019, 128, 129, 1786, 948, 1856);
  FerryPlatform(1300, 2100, 6086, 130, 131, 1896, 948, 1920);
  if (ViewIn(1541, 1890, 711, 849) && ScriptSlots[525] == 0) ScriptSlots[525] = 1;
  if (ViewIn(1541, 1877, 711, 849) && ScriptSlots[791] == 0) ScriptSlots[791] = 1;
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
    {6091, 2054, {137, 138, 139, 140, 149}, 240, {2, 101, 3, 201}, 20, 219, {2044, 834, 2088, 932, 2068, 840}, 540,
     6325, 200},
    {6095, 2150, {141, 142, 143, 144, 150}, 252, {2, 100, 3, 29}, 25, 216, {2140, 834, 2184, 932, 2166, 840}, 542,
     6326, 201},
    {6099, 2246, {145, 146, 147, 148, 151}, 264, {2, 100, 3, 29}, 22, 213, {2236, 834, 2280, 932, 2260, 840}, 544,
     6327, 202},
};

void HatchMonsters() {
  if (!ViewIn(1800, 2399, 700, 900)) return;
  for (const Hatch& h : kHatches)
    HatchMonster(1810, 2390, h.keys, h.keys + 1, h.keys + 2, h.keys + 3, h.x, 827, h.slots[0], h.slots[1],
                 h.slots[2], h.slots[3], h.slots[4], h.column, 53, h.tiles[0], h.tiles[1], h.tiles[2], h.tiles[3],
                 h.wait, h.bursts, h.bursts + 1, h.bursts + 2, h.shot[0], h.shot[1], h.shot[2], h.shot[3], h.shot[4],
                 h.shot[5], h.shot_slots, h.shot_slots + 1, h.shot_key, h.burst_key);
}

void SpringboardFlyers() {
  if (ViewIn(2120, 2460, 1090, 1130) && ScriptSlots[685] == 0) ScriptSlots[685] = 1;
  SineFlyerTrio(6356, 6357, 6358, 6359, 6360, 6361, 685, 1, 686, 687, 688, 689, 690, 691, 692, 693, 40);
  ScriptSlots[693] = 1188;
  if (ScriptSlots[694] == 0) {
    ScriptSlots[694] = 1;
    ScriptSlots[696] = -20;
  }
  if (ViewIn(2120, 2400, 1090, 1130) && ScriptSlots[696] == 0) ScriptSlots[696] = 1;
  SineFlyerTrio(6362, 6363, 6364, 6365, 6366, 6367, 696, 0, 697, 698, 699, 700, 701, 702, 703, 704, 32);
  ScriptSlots[704] = 1188;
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
  if (EdgeYAbsPos <= 1099 && ScriptSlots[99] == 0) PlaceExtraInXRange(1200, 1750, 32, 1552, 941, 107);
  TopRoom();
  TopRoomFlyers();
  DrippingCeiling();
  ClimbingRoom();
  if (ViewIn(1300, 1669, 1034, kOpen) && JumpProfileLength == 24 && LyingExtraEntry(18) < 0) {
    ScriptSlots[106] = 0;
    PlaceExtraInXRange(1200, 1750, 18, 1600, 1215, 106);
  }
  Ferries();
  ScriptSlots[634] = 894;
  SineFlyerTrio(6083, 6084, 6313, 6314, 6315, 6316, 525, 1, 527, 528, 529, 530, 531, 532, 633, 634, 100);
  ScriptSlots[799] = 894;
  SineFlyerTrio(6415, 6416, 6417, 6418, 6419, 6420, 791, 0, 792, 793, 794, 795, 796, 797, 798, 799, 40);
  Sound26();
  if (ViewIn(1670, 1800, 1100, kOpen) && ScriptSlots[533] == 0) ScriptSlots[533] = 1;
  SineFlyerTrio(6317, 6318, 6319, 6320, 6321, 6322, 533, 1, 534, 535, 536, 537, 538, 539, 635, 636, 120);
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
