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
  // The entry latch plays sample 16 once and from then on drives the stalker pair until
  // kStalkersGone is set.
  if (ViewIn(1353, kOpen, 1001, 1129) && S(kStalkersEntered) == 0) {
    S(kStalkersEntered) = 1;
    PlayEffect(16, 0, 0, 64);
  }
  if (S(kStalkersGone) == 0 && S(kStalkersEntered) == 1) HeroStalkerPair();
  int& cycle = S(kWeaponCycle);
  if (cycle > 0) {
    // Once started, cycle counts 1..15 and wraps, giving weapon 2 at 1, weapon 1 at 6 and weapon 0
    // at 11, so each weapon is held five frames.
    cycle = cycle >= 15 ? 1 : cycle + 1;
    if (cycle == 1) CurrentWeapon = 2;
    if (cycle == 6) CurrentWeapon = 1;
    if (cycle == 11) CurrentWeapon = 0;
  }
}

void SignalOfKind31() {
  int& signal = S(kKind31Signal);
  // Zero or negative means idle or finished, so after the run ends at -1 it never restarts here.
  if (signal <= 0) return;
  signal += 1;
  if (signal < 40) {
    // Every two frames the two blocks swap between tiles 154/155 on sheet 1 and tile 201 on sheet
    // 3; frame 40 restores 154/155 and ends the signal.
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
  // The top room runs only while the view is at y 899 or above.
  if (EdgeYAbsPos > 899) return;
  if (ViewIn(1526, 1812, 500, 707)) ColoursOff();
  const ExtraSpot extras[7] = {{12, 1610, 797, kTopRoomEnergyTaken},   {26, 1636, 800, kTopRoomLifeTaken},
                               {22, 1664, 797, kTopRoomWeapon22Taken}, {4, 1696, 796, kTopRoomWeapon4Taken},
                               {5, 1734, 796, kTopRoomWeapon5Taken},   {0, 1818, 800, kTopRoomWeapon0Taken},
                               {33, 1778, 797, kTopRoomEnergyCapTaken}};
  // Each extra is tied to its own taken slot, so a collected one is not placed again.
  for (const auto& e : extras) PlaceExtraInXRange(1300, 1900, e.kind, e.x, e.y, e.taken);
}

void TopRoomFlyers() {
  if (ViewIn(1521, 1849, -kOpen, 710) && S(kTopTrioARun) == 0) S(kTopTrioARun) = 1;
  // The base y is written every frame, just before the trio uses it.
  S(kTopTrioABaseY) = 764;
  SineFlyerTrio({.k1 = 6401,
                 .k2 = 6402,
                 .k3 = 6403,
                 .k4 = 6404,
                 .k5 = 6405,
                 .k6 = 6406,
                 .run = kTopTrioARun,
                 .side = 1,
                 .state1 = kTopTrioAState1,
                 .state2 = kTopTrioAState2,
                 .state3 = kTopTrioARun + 3,
                 .look1 = kTopTrioARun + 4,
                 .look2 = kTopTrioARun + 5,
                 .look3 = kTopTrioARun + 6,
                 .phase = kTopTrioAPhase,
                 .base_y = kTopTrioABaseY,
                 .pause = 30});
  // The crash step shares trio A's keys and state slots and bursts at x 1876; trio B has no crash
  // step.
  SineFlyerTrioCrash({.k1 = 6401,
                      .k2 = 6402,
                      .k3 = 6403,
                      .k4 = 6404,
                      .k5 = 6405,
                      .k6 = 6406,
                      .side = 1,
                      .run = kTopTrioARun,
                      .state1 = kTopTrioAState1,
                      .state2 = kTopTrioAState2,
                      .state3 = kTopTrioARun + 3,
                      .unused1 = kTopTrioARun + 4,
                      .unused2 = kTopTrioARun + 5,
                      .unused3 = kTopTrioARun + 6,
                      .unused4 = kTopTrioAPhase,
                      .unused5 = kTopTrioABaseY,
                      .unused6 = 10,
                      .crash_x = 1876,
                      .burst1 = 206,
                      .burst2 = 207,
                      .burst3 = 208});
  if (ViewIn(1521, 1699, -kOpen, 710) && S(kTopTrioBRun) == 0) S(kTopTrioBRun) = 1;
  S(kTopTrioBBaseY) = 764;
  SineFlyerTrio({.k1 = 6409,
                 .k2 = 6410,
                 .k3 = 6411,
                 .k4 = 6412,
                 .k5 = 6413,
                 .k6 = 6414,
                 .run = kTopTrioBRun,
                 .side = 0,
                 .state1 = kTopTrioBRun + 1,
                 .state2 = kTopTrioBRun + 2,
                 .state3 = kTopTrioBRun + 3,
                 .look1 = kTopTrioBRun + 4,
                 .look2 = kTopTrioBRun + 5,
                 .look3 = kTopTrioBRun + 6,
                 .phase = kTopTrioBRun + 7,
                 .base_y = kTopTrioBBaseY,
                 .pause = 30});
}

void DrippingCeiling() {
  // Leaving through the strip x 1602..1604 kills drop keys 6074..6078; since the strip is three
  // wide, the kill happens only while the view crosses it.
  if (ViewIn(1201, 1599, -kOpen, kOpen)) {
    CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
    CeilingDrop(kCeilingDropFirst + 1, 50, 1520, 6075, 22, 988);
    CeilingDrop(kCeilingDropFirst + 2, 55, 1488, 6076, 21, 1020);
    CeilingDrop(kCeilingDropFirst + 3, 60, 1520, 6077, 21, 1116);
    CeilingDrop(kCeilingDropFirst + 4, 55, 1550, 6078, 21, 1148);
  } else if (ViewIn(1602, 1604, -kOpen, kOpen)) {
    for (int key = 6074; key <= 6078; ++key) KillSprite(key);
  }
}

void ClimbingRoom() {
  // Once the row is triggered the room keeps running even after the view leaves it, so the falling
  // objects finish.
  if (!(ViewIn(1300, 1750, 700, 1220) || S(kClimbRowTrigger) > 0)) return;
  if (ViewIn(1525, 1527, 770, 840)) SetNormalJump();
  if (ViewIn(1510, 1650, 800, 850)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  // With trigger 1525/834 the row starts when the view is inside x 1525..1575 and y 794..850.
  if ((EdgeYAbsPos >= 611 && EdgeYAbsPos <= 1149) || S(kClimbRowTrigger) > 0)
    FallingTrioRect({.x1 = 1312,
                     .x2 = 1748,
                     .k1 = 6080,
                     .k2 = 6081,
                     .k3 = 6082,
                     .x = 1604,
                     .y = 940,
                     .s1 = kClimbRow1,
                     .s2 = kClimbRow2,
                     .s3 = kClimbRow3,
                     .trigger = kClimbRowTrigger,
                     .trigger_x = 1525,
                     .trigger_y = 834});
}

void Ferries() {
  if (!ViewIn(1401, 1999, -kOpen, 1199)) return;
  FerryPlatform(1300, 2000, 6018, kHouseFerryADir, kHouseFerryAWait, 1656, 948, 1744);
  FerryPlatform(1300, 2000, 6019, kHouseFerryBDir, kHouseFerryBWait, 1786, 948, 1856);
  FerryPlatform(1300, 2100, 6086, kHouseFerryCDir, kHouseFerryCWait, 1896, 948, 1920);
  // Each trio latch moves only from 0 to 1, so re-entering the area does not restart a trio
  // already run.
  if (ViewIn(1541, 1890, 711, 849) && S(kRiderTrioRun) == 0) S(kRiderTrioRun) = 1;
  if (ViewIn(1541, 1877, 711, 849) && S(kCeilingTrioRun) == 0) S(kCeilingTrioRun) = 1;
}

void Sound26() {
  if (ViewIn(1567, 2190, 971, 1219)) {
    // Sample 26 is started whenever it is not playing; it is stopped only once the view is outside
    // the zone at y 1219 or less.
    if (IsSamplePlaying(26) == 0) PlayEffect(26, 0, 1, 64);
  } else if (IsSamplePlaying(26) == 1 && EdgeYAbsPos <= 1219) {
    StopSample(26);
  }
}

// One entry per hatch feeding HatchMonster; keys is the first of four consecutive sprite keys, and
// shot_slots is the first of two slots, the second passed as the clear slot.
struct Hatch {
  int keys, x;
  Slot slots[5];
  int column, tiles[4], wait, bursts, shot[6];
  Slot shot_slots;
  int shot_key, burst_key;
};
// Hatches stand 96 apart with keys 4 apart, and each takes three burst keys counting from bursts.
constexpr Hatch kHatches[3] = {
    {6091,
     2054,
     {kHatch1Dead, kHatch1Look, kHatch1Dir, kHatch1Pause, kHatch1Hits},
     240,
     {2, 101, 3, 201},
     20,
     219,
     {2044, 834, 2088, 932, 2068, 840},
     kHatch1Shot,
     6325,
     200},
    {6095,
     2150,
     {kHatch1Dead + 4, kHatch1Look + 4, kHatch1Dir + 4, kHatch1Pause + 4, kHatch1Hits + 1},
     252,
     {2, 100, 3, 29},
     25,
     216,
     {2140, 834, 2184, 932, 2166, 840},
     kHatch1Shot + 2,
     6326,
     201},
    {6099,
     2246,
     {kHatch1Dead + 8, kHatch1Look + 8, kHatch1Dir + 8, kHatch1Pause + 8, kHatch1Hits + 2},
     264,
     {2, 100, 3, 29},
     22,
     213,
     {2236, 834, 2280, 932, 2260, 840},
     kHatch1Shot + 4,
     6327,
     202},
};

void HatchMonsters() {
  // All three hatches run only while the view is inside x 1800..2399 and y 700..900.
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
  if (ViewIn(2120, 2460, 1090, 1130) && S(kSpringTrioARun) == 0) S(kSpringTrioARun) = 1;
  SineFlyerTrio({.k1 = 6356,
                 .k2 = 6357,
                 .k3 = 6358,
                 .k4 = 6359,
                 .k5 = 6360,
                 .k6 = 6361,
                 .run = kSpringTrioARun,
                 .side = 1,
                 .state1 = kSpringTrioARun + 1,
                 .state2 = kSpringTrioARun + 2,
                 .state3 = kSpringTrioARun + 3,
                 .look1 = kSpringTrioARun + 4,
                 .look2 = kSpringTrioARun + 5,
                 .look3 = kSpringTrioARun + 6,
                 .phase = kSpringTrioARun + 7,
                 .base_y = kSpringTrioABaseY,
                 .pause = 40});
  S(kSpringTrioABaseY) = 1188;
  // Trio B's run slot is preset once to -20; the view latch below sets it to 1 only from 0.
  if (S(kSpringTrioBSet) == 0) {
    S(kSpringTrioBSet) = 1;
    S(kSpringTrioBRun) = -20;
  }
  if (ViewIn(2120, 2400, 1090, 1130) && S(kSpringTrioBRun) == 0) S(kSpringTrioBRun) = 1;
  SineFlyerTrio({.k1 = 6362,
                 .k2 = 6363,
                 .k3 = 6364,
                 .k4 = 6365,
                 .k5 = 6366,
                 .k6 = 6367,
                 .run = kSpringTrioBRun,
                 .side = 0,
                 .state1 = kSpringTrioBRun + 1,
                 .state2 = kSpringTrioBRun + 2,
                 .state3 = kSpringTrioBRun + 3,
                 .look1 = kSpringTrioBRun + 4,
                 .look2 = kSpringTrioBRun + 5,
                 .look3 = kSpringTrioBRun + 6,
                 .phase = kSpringTrioBRun + 7,
                 .base_y = kSpringTrioBBaseY,
                 .pause = 32});
  S(kSpringTrioBBaseY) = 1188;
}

void StoreRoom() {
  // The store room is handled only from x 1500..1900 and y 950 downward.
  if (!ViewIn(1500, 1900, 950, kOpen)) return;
  if (ViewIn(1630, 2000, 1080, 1139)) ColoursOn(0);
  const ExtraSpot extras[7] = {{26, 1802, 1224, kStoreLife26Taken},    {27, 1758, 1224, kStoreLife27Taken},
                               {21, 1780, 1220, kStoreRapidFireTaken}, {20, 1862, 1220, kStoreReverseTaken},
                               {8, 1822, 1220, kStoreBombTaken},       {4, 1842, 1220, kStoreWeaponTaken},
                               {12, 1740, 1221, kStoreEnergyTaken}};
  // Extras appear only inside the zone x 1510..1890, y 1052..1290, each tied to its own taken
  // slot.
  for (const auto& e : extras) PlaceLateExtraInZone(1510, 1890, 1052, 1290, e.kind, e.x, e.y, e.taken);
}

}  // namespace

void QuietFireBursts(int x1, int x2) {
  if (!ViewIn(x1, x2, -kOpen, kOpen)) return;
  // Sample 3 is stopped only when every fire-burst key in 6103..6114 and 6116..6123 is off screen
  // and the sample still has a channel.
  if (KeysOffScreen(6103, 6114) == 1 && KeysOffScreen(6116, 6123) == 1 && SampleChannel(3) != -1) StopSample(3);
}

void Part1UpperHouse() {
  StalkerAndWeapon();
  if (ViewIn(1400, 1510, -kOpen, 1129)) ColoursOn(0);
  // The kind 31 extra, whose signal SignalOfKind31 plays out, is placed while the view is at y
  // 1199 or above.
  if (EdgeYAbsPos <= 1199) PlaceExtraInXRange(600, 1000, 31, 810, 1218, kSignalExtraTaken);
  SignalOfKind31();
  if (EdgeYAbsPos <= 1299) {
    PlaceExtraInXRange(1200, 1750, 18, 1600, 1215, kHighJumpTaken);
    // The lying high-jump extra is put on layer 0 each frame.
    const int e = LyingExtraEntry(18);
    if (e >= 0) SpriteLayer[e] = 0;
  }
  // The super weapon is offered only until kStalkersGone is set.
  if (EdgeYAbsPos <= 1099 && S(kStalkersGone) == 0) PlaceExtraInXRange(1200, 1750, 32, 1552, 941, kSuperWeaponTaken);
  TopRoom();
  TopRoomFlyers();
  DrippingCeiling();
  ClimbingRoom();
  // With JumpProfileLength at 24 and no lying kind 18 extra, its taken flag is cleared and it is
  // placed again.
  if (ViewIn(1300, 1669, 1034, kOpen) && JumpProfileLength == 24 && LyingExtraEntry(18) < 0) {
    S(kHighJumpTaken) = 0;
    PlaceExtraInXRange(1200, 1750, 18, 1600, 1215, kHighJumpTaken);
  }
  Ferries();
  // Each base y is written every frame, just before its trio runs.
  S(kRiderTrioBaseY) = 894;
  SineFlyerTrio({.k1 = 6083,
                 .k2 = 6084,
                 .k3 = 6313,
                 .k4 = 6314,
                 .k5 = 6315,
                 .k6 = 6316,
                 .run = kRiderTrioRun,
                 .side = 1,
                 .state1 = kRiderTrioRun + 2,
                 .state2 = kRiderTrioRun + 3,
                 .state3 = kRiderTrioRun + 4,
                 .look1 = kRiderTrioRun + 5,
                 .look2 = kRiderTrioRun + 6,
                 .look3 = kRiderTrioRun + 7,
                 .phase = kRiderTrioPhase,
                 .base_y = kRiderTrioBaseY,
                 .pause = 100});
  S(kCeilingTrioBaseY) = 894;
  SineFlyerTrio({.k1 = 6415,
                 .k2 = 6416,
                 .k3 = 6417,
                 .k4 = 6418,
                 .k5 = 6419,
                 .k6 = 6420,
                 .run = kCeilingTrioRun,
                 .side = 0,
                 .state1 = kCeilingTrioRun + 1,
                 .state2 = kCeilingTrioRun + 2,
                 .state3 = kCeilingTrioRun + 3,
                 .look1 = kCeilingTrioRun + 4,
                 .look2 = kCeilingTrioRun + 5,
                 .look3 = kCeilingTrioRun + 6,
                 .phase = kCeilingTrioRun + 7,
                 .base_y = kCeilingTrioBaseY,
                 .pause = 40});
  Sound26();
  // The store trio latch moves only from 0 to 1.
  if (ViewIn(1670, 1800, 1100, kOpen) && S(kStoreTrioRun) == 0) S(kStoreTrioRun) = 1;
  StoreTrio();
  if (ViewIn(1870, 2200, 820, 1100)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  if (ViewIn(1630, 2400, 1101, 1190)) ColoursOn(7);
  // Inside this zone the hero loses 500 energy on every frame.
  if (ViewIn(1570, 2110, 1190, kOpen)) ChangeEnergy(-500);
  HatchMonsters();
  // The three bursts use keys 6103, 6107 and 6111, which QuietFireBursts covers when deciding
  // whether to stop sample 3.
  FireBurstDriftRight(1600, 2500, 6103, 271, 62, kFireBurst1, 40, 1);
  FireBurstDriftRight(1600, 2500, 6107, 280, 65, kFireBurst2, 40, 1);
  FireBurstDriftRight(1600, 2500, 6111, 287, 68, kFireBurst3, 40, 1);
  QuietFireBursts(1601, 2499);
  if (ViewIn(2191, 2530, 821, kOpen)) {
    ColoursOn(7);
    SideWallColours = 1;
  }
  // The springboard runs only while the view is within x 1700..2500.
  if (ViewIn(1700, 2500, -kOpen, kOpen)) SpringBoard();
  SpringboardFlyers();
  StoreRoom();
}
