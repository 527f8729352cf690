// Every condition under which level 5 lays an extra out or opens a door or
// a way, probed met and not met through the part script the game calls each
// frame, on the generated map, with the view where the hero stands.
//
// An extra row lays the extra out with its condition met and, where the
// row has one, not at all with it unmet; then the hero takes it through the
// engine's pick-up (and so through the level's take hook) and the script,
// run on, must not lay it out again: the slot the take marks must be the
// one the layout reads.
#include <functional>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels_common/condition_row.h"

namespace level5test {
namespace {

using conditiontest::LaidOnlyWith;
using conditiontest::Lies;
using conditiontest::Place;
using conditiontest::SeenOnlyWith;
using conditiontest::Sees;
using conditiontest::Taken;
using Row = conditiontest::ConditionRow;
using Condition = std::function<void(bool holds)>;

// The condition held, as the state before an extra's take.
std::function<void()> Holding(Condition c) {
  return [c] { c(true); };
}

// A monster or wall whose hit slot goes negative when it is beaten.
Condition Beaten(Slot hits) {
  return [hits](bool holds) { S(hits) = holds ? -1 : 0; };
}
// A wall spot or hidden wall that a shot has opened.
Condition Opened(Slot flag) {
  return [flag](bool holds) { S(flag) = holds ? 1 : 0; };
}
// An extra's hop out of its spot is over.
Condition Landed(Slot hop) {
  return [hop](bool holds) { S(hop) = holds ? -1 : 0; };
}
// The route below the cabin that the hero took.
Condition Route(int route) {
  return [route](bool holds) { S(kCabinRoute) = holds ? route : 0; };
}
// The way to part 2 is still shut (the cabin still plays).
void WayShut(bool holds) { S(kWayToPart2Open) = holds ? 0 : 1; }
// Part 3's scroll has not yet reached its step 6.
void ScrollBeforeSix(bool holds) { Level5ScrollStep = holds ? 5 : 6; }
// Part 3's scroll has passed its step 8 (step 6 does not move on at the gate).
void ScrollPastEight(bool holds) { Level5ScrollStep = holds ? 9 : 6; }

// The hero stands at the extra: its place 57..80 units right of the view
// and 80..105 lines below it.
constexpr int kHeroToExtraX = 68;
constexpr int kHeroToExtraY = 92;

// The place where the hero stands at the extra laid out at (x, y).
Place At(int part, int x, int y) { return {part, x - kHeroToExtraX, y - kHeroToExtraY}; }

class LayoutConditionTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
  }

  // Everything a row may have changed back to the level start's values,
  // the part's map among them.
  static void Clean(int part) {
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    PlacedExtraCount = 0;
    InventoryCount = 0;
    SelectedExtra = 255;
    Level5ScrollStep = 0;
    Level5DoorOpened = 0;
    Level5Marker1Shown = 0;
    ASSERT_GT(LoadMap(part == 4 ? "Level52.inc" : "level5.inc"), 0);
    HeroAlive = 1;
    Invincible = 1;
    Energy = MaxEnergy = 100000;
    CameraMode = 1;
    AddVehX = AddVehY = 0;
  }

  // Frames of the part's script with the view held at (x, y); the killed
  // sprites leave the table and the replaced cells the queue, as the
  // frame's drawing does.
  static void Frames(int n, int part, int x, int y) {
    for (int i = 0; i < n; ++i) {
      LEVELPART = part;
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
      switch (part) {
        case 1: Level5Part1(); break;
        case 2: Level5Part2(); break;
        case 3: Level5Part3(); break;
        default: Level5Part4(); break;
      }
      Reap();
      ClearBlockQueue();
    }
  }

  static void CrabShot(bool alive);
  static void CaptainDoorShots(int hits, int door_x);
  static void SwarmSpotTaken(bool extra16, bool extra41);
  static void ShootGaugeSpot();
  static std::vector<Row> Table();
};

// The cave crab that drops bomb 9 where it is shot, at (400, 1400), shot
// while it still lives or after it was beaten.
void LayoutConditionTest::CrabShot(bool alive) {
  S(kCaveCrab4State) = alive ? 0 : 1;
  LEVELPART = 1;
  EdgeXAbsPos = 400 - kHeroToExtraX;
  EdgeYAbsPos = 1400 - kHeroToExtraY;
  AddSprite(7872, 400, 1403);
  const int shot = AddShot(404, 1410);
  Level5ShotHitSprite(shot, 0);
  RequestSpriteRemoval(HeroShots[shot].sprite);
  HeroShotCount = 0;
}

// The cabin's left door (7110) at door_x with its two arrows (7123, 7124),
// shot that many times through the shot hook.
void LayoutConditionTest::CaptainDoorShots(int hits, int door_x) {
  LEVELPART = 1;
  EdgeXAbsPos = 1240;
  EdgeYAbsPos = 300;
  AddSprite(7110, door_x, 360, 20, 40);
  AddSprite(7123, door_x + 40, 330, 16, 16);
  AddSprite(7124, door_x + 40, 380, 16, 16);
  for (int i = 0; i < hits; ++i) {
    const int shot = AddShot(door_x + 4, 370);
    Level5ShotHitSprite(shot, 0);
    RequestSpriteRemoval(HeroShots[shot].sprite);
    HeroShotCount = 0;
    Reap();
  }
}

// Part 3 at scroll step 6, the view pushed right and the swarm beaten, its
// extras 16 and 41 landed and taken or not.
void LayoutConditionTest::SwarmSpotTaken(bool extra16, bool extra41) {
  Level5ScrollStep = 6;
  AutoScrollDirection = -99;
  S(kPoolSwarmHits) = -100;
  S(kExtra16Hop) = S(kExtra41Hop) = -1;
  S(kExtra16Taken) = extra16 ? 1 : 0;
  S(kExtra41Taken) = extra41 ? 1 : 0;
}

// A hero shot stopped on the gauge room's spot, through the block hook.
void LayoutConditionTest::ShootGaugeSpot() {
  LEVELPART = 3;
  const int shot = AddShot(2700, 3100);
  HeroShots[shot].impact_phase = 1;
  Level5ShotHitBlock(shot);
  RequestSpriteRemoval(HeroShots[shot].sprite);
  HeroShotCount = 0;
  Reap();
}

// A probe stands with the view at the place, on the part's map as the level
// starts; each frame holds the view there and ends as the frame's drawing
// ends it.
std::vector<Row> LayoutConditionTest::Table() {
  const conditiontest::Level level = {[](const Place& at) {
                                        Clean(at.part);
                                        LEVELPART = at.part;
                                        EdgeXAbsPos = at.x;
                                        EdgeYAbsPos = at.y;
                                      },
                                      [](const Place& at) { Frames(1, at.part, at.x, at.y); }, 3};
  return {
      // ---- extras: each laid out only under its condition, and not again
      // once taken ----
      // ---- part 1 ----
      LaidOnlyWith(level, "CaveExtraShotBehindTheThirdWall", At(1, 360, 1342), 0, Beaten(kCaveWall3Hits)),
      Taken(level, "CaveExtraShotBehindTheThirdWallUntilTaken", At(1, 360, 1342), 0, Holding(Beaten(kCaveWall3Hits))),
      Taken(level, "CaveAirUntilTaken", At(1, 322, 1598), 35),
      LaidOnlyWith(level, "CaveCrabsDropBomb9", At(1, 400, 1400), 9, CrabShot),
      Taken(level, "CaveCrabsDropBomb9UntilTaken", At(1, 400, 1400), 9, Holding(CrabShot)),
      Taken(level, "CaveEnergy13UntilTaken", At(1, 337, 1598), 13),
      LaidOnlyWith(level, "CaveEnergy12BehindTheSeventhWall", At(1, 445, 1470), 12, Beaten(kCaveWall7Hits)),
      Taken(level, "CaveEnergy12BehindTheSeventhWallUntilTaken", At(1, 445, 1470), 12, Holding(Beaten(kCaveWall7Hits))),
      LaidOnlyWith(level, "CaveEnergy14BehindTheSixthWall", At(1, 300, 1470), 14, Beaten(kCaveWall6Hits)),
      Taken(level, "CaveEnergy14BehindTheSixthWallUntilTaken", At(1, 300, 1470), 14, Holding(Beaten(kCaveWall6Hits))),
      LaidOnlyWith(level, "DoorKeyAfterTheSecondPopUp", At(1, 636, 1586), 15, Beaten(kPopUp2Hits)),
      Taken(level, "DoorKeyAfterTheSecondPopUpUntilTaken", At(1, 636, 1586), 15, Holding(Beaten(kPopUp2Hits))),
      LaidOnlyWith(level, "HiddenWall1Air", At(1, 774, 428), 35, Opened(kHiddenWall1State)),
      Taken(level, "HiddenWall1AirUntilTaken", At(1, 774, 428), 35, Holding(Opened(kHiddenWall1State))),
      LaidOnlyWith(level, "HiddenWall2Bomb", At(1, 770, 492), 8, Opened(kHiddenWall2State)),
      Taken(level, "HiddenWall2BombUntilTaken", At(1, 770, 492), 8, Holding(Opened(kHiddenWall2State))),
      LaidOnlyWith(level, "HiddenWall3Energy", At(1, 768, 480), 12, Opened(kHiddenWall3State)),
      Taken(level, "HiddenWall3EnergyUntilTaken", At(1, 768, 480), 12, Holding(Opened(kHiddenWall3State))),
      LaidOnlyWith(level, "CabinAirWhileTheWayOnIsShut", At(1, 1264, 382), 35, WayShut),
      Taken(level, "CabinAirWhileTheWayOnIsShutUntilTaken", At(1, 1264, 382), 35, Holding(WayShut)),
      LaidOnlyWith(level, "LiftCaveOnRoute1Extra34", At(1, 1570, 1068), 34, Route(1)),
      Taken(level, "LiftCaveOnRoute1Extra34UntilTaken", At(1, 1570, 1068), 34, Holding(Route(1))),
      // ---- part 2 ----
      Taken(level, "ShoreEnergy12UntilTaken", At(2, 1392, 383), 12),
      Taken(level, "ShoreWeapon4UntilTaken", At(2, 1560, 525), 4),
      Taken(level, "ShoreWeapon5UntilTaken", At(2, 1570, 524), 5),
      Taken(level, "CrabShoreEnergy13UntilTaken", At(2, 1896, 383), 13),
      Taken(level, "CrabShoreHighJump18UntilTaken", At(2, 1908, 385), 18),
      Taken(level, "CliffReversedControls20UntilTaken", At(2, 2270, 476), 20),
      Taken(level, "CliffAirUntilTaken", At(2, 2658, 285), 35),
      LaidOnlyWith(level, "CliffSpotProtection19", At(2, 2508, 400), 19, Opened(kCliffSpot)),
      Taken(level, "CliffSpotProtection19UntilTaken", At(2, 2508, 400), 19, Holding(Opened(kCliffSpot))),
      LaidOnlyWith(level, "KrakensSpotEnergy12", At(2, 2370, 558), 12, Opened(kKrakenSpot)),
      Taken(level, "KrakensSpotEnergy12UntilTaken", At(2, 2370, 558), 12, Holding(Opened(kKrakenSpot))),
      LaidOnlyWith(level, "CliffCaveSpotExtraShot", At(2, 2752, 653), 0, Opened(kCaveSpot)),
      Taken(level, "CliffCaveSpotExtraShotUntilTaken", At(2, 2752, 653), 0, Holding(Opened(kCaveSpot))),
      Taken(level, "FireJetCaveWeapon6UntilTaken", At(2, 2806, 828), 6),
      Taken(level, "FireJetCaveEnergy13UntilTaken", At(2, 2874, 910), 13),
      LaidOnlyWith(level, "JellyfishSpot1Energy12", At(2, 2276, 990), 12, Opened(kJellySpot1)),
      Taken(level, "JellyfishSpot1Energy12UntilTaken", At(2, 2276, 990), 12, Holding(Opened(kJellySpot1))),
      Taken(level, "JellyfishWaterMaximum33UntilTaken", At(2, 2260, 940), 33),
      LaidOnlyWith(level, "JellyfishSpot2Life", At(2, 2244, 925), 26, Opened(kJellySpot2)),
      Taken(level, "JellyfishSpot2LifeUntilTaken", At(2, 2244, 925), 26, Holding(Opened(kJellySpot2))),
      Taken(level, "VolleyShaftMaximum33UntilTaken", At(2, 2428, 1276), 33),
      Taken(level, "VolleyShaftEnergy12UntilTaken", At(2, 2464, 1278), 12),
      Taken(level, "VolleyShaftEnergy13UntilTaken", At(2, 2448, 1278), 13),
      Taken(level, "VolleyShaftBombUntilTaken", At(2, 2482, 1276), 8),
      Taken(level, "VolleyShaftLifeUntilTaken", At(2, 2502, 1281), 26),
      Taken(level, "MineCaveSwimExtraUntilTaken", At(2, 2278, 1775), 45),
      Taken(level, "ArrowsEnergy12UntilTaken", At(2, 2782, 1757), 12),
      Taken(level, "ArrowsExtraShotUntilTaken", At(2, 2800, 1760), 0),
      Taken(level, "ArrowsWeapon4UntilTaken", At(2, 2764, 1755), 4),
      Taken(level, "ChargesCharge46UntilTaken", At(2, 2104, 2127), 46),
      Taken(level, "ChargesCharge47UntilTaken", At(2, 2090, 2125), 47),
      Taken(level, "ChargesCharge48UntilTaken", At(2, 2052, 2125), 48),
      Taken(level, "DeepWaterMaximum33UntilTaken", At(2, 2576, 2718), 33),
      Taken(level, "DeepWaterEnergy13UntilTaken", At(2, 2594, 2703), 13),
      LaidOnlyWith(level, "LowSpot1Energy12", At(2, 2684, 2318), 12, Opened(kLowSpot1)),
      Taken(level, "LowSpot1Energy12UntilTaken", At(2, 2684, 2318), 12, Holding(Opened(kLowSpot1))),
      LaidOnlyWith(level, "LowSpot2Weapon4", At(2, 2722, 2300), 4, Opened(kLowSpot2)),
      Taken(level, "LowSpot2Weapon4UntilTaken", At(2, 2722, 2300), 4, Holding(Opened(kLowSpot2))),
      Taken(level, "LowerCavesReversedControls20UntilTaken", At(2, 2734, 2285), 20),
      LaidOnlyWith(level, "ArenaKeyAfterTheBottleMachine", At(2, 3148, 2081), 15, Beaten(kBottleHits)),
      Taken(level, "ArenaKeyAfterTheBottleMachineUntilTaken", At(2, 3148, 2081), 15, Holding(Beaten(kBottleHits))),
      Taken(level, "GroundCreaturesEnergy14UntilTaken", At(2, 2020, 2271), 14),
      // ---- part 3 ----
      Taken(level, "FishArenaEnergy12UntilTaken", At(3, 1754, 2717), 12),
      Taken(level, "MorayCaveEnergy12UntilTaken", At(3, 2298, 3341), 12),
      Taken(level, "MorayCaveBombUntilTaken", At(3, 2316, 3340), 8),
      Taken(level, "LavaLifeUntilTaken", At(3, 3338, 3329), 26),
      Taken(level, "LavaWeapon4UntilTaken", At(3, 3400, 3325), 4),
      Taken(level, "GaugeRoomEnergy13UntilTaken", At(3, 3670, 3166), 13),
      LaidOnlyWith(level, "RMRoomOverlay24BeforeScrollStep6", At(3, 3550, 2861), 24, ScrollBeforeSix),
      Taken(level, "RMRoomOverlay24BeforeScrollStep6UntilTaken", At(3, 3550, 2861), 24, Holding(ScrollBeforeSix)),
      Taken(level, "CrusherHallExtra30UntilTaken", At(3, 3484, 2540), 30),
      LaidOnlyWith(level, "SwarmSpotBomb16OnceLanded", At(3, 3774, 2540), 16, Landed(kExtra16Hop)),
      Taken(level, "SwarmSpotBomb16OnceLandedUntilTaken", At(3, 3774, 2540), 16, Holding(Landed(kExtra16Hop))),
      LaidOnlyWith(level, "SwarmSpotEnergy12OnceLanded", At(3, 3782, 2540), 12, Landed(kSwarmExtra12Hop)),
      Taken(level, "SwarmSpotEnergy12OnceLandedUntilTaken", At(3, 3782, 2540), 12, Holding(Landed(kSwarmExtra12Hop))),
      LaidOnlyWith(level, "SwarmSpotExtraShotOnceLanded", At(3, 3790, 2540), 0, Landed(kSwarmExtra0Hop)),
      Taken(level, "SwarmSpotExtraShotOnceLandedUntilTaken", At(3, 3790, 2540), 0, Holding(Landed(kSwarmExtra0Hop))),
      LaidOnlyWith(level, "SwarmSpotExtra41OnceLanded", At(3, 3798, 2540), 41, Landed(kExtra41Hop)),
      Taken(level, "SwarmSpotExtra41OnceLandedUntilTaken", At(3, 3798, 2540), 41, Holding(Landed(kExtra41Hop))),
      LaidOnlyWith(level, "GateWeapon1AfterScrollStep8", At(3, 3720, 3329), 1, ScrollPastEight),
      Taken(level, "GateWeapon1AfterScrollStep8UntilTaken", At(3, 3720, 3329), 1, Holding(ScrollPastEight)),
      LaidOnlyWith(level, "GateWeapon5AfterScrollStep8", At(3, 3732, 3328), 5, ScrollPastEight),
      Taken(level, "GateWeapon5AfterScrollStep8UntilTaken", At(3, 3732, 3328), 5, Holding(ScrollPastEight)),
      // ---- part 4 ----
      Taken(level, "EndRoomReversedControls20UntilTaken", At(4, 226, 435), 20),
      LaidOnlyWith(level, "EndRoomSpot12Energy", At(4, 308, 298), 12, Opened(kSpot12)),
      Taken(level, "EndRoomSpot12EnergyUntilTaken", At(4, 308, 298), 12, Holding(Opened(kSpot12))),
      LaidOnlyWith(level, "EndRoomSpot33Maximum", At(4, 288, 324), 33, Opened(kSpot33)),
      Taken(level, "EndRoomSpot33MaximumUntilTaken", At(4, 288, 324), 33, Holding(Opened(kSpot33))),
      LaidOnlyWith(level, "EndRoomSpot26Life", At(4, 278, 355), 26, Opened(kSpot26)),
      Taken(level, "EndRoomSpot26LifeUntilTaken", At(4, 278, 355), 26, Holding(Opened(kSpot26))),
      // ---- doors and ways ----
      // The key of part 2's arena is kind 15 too: a door already opened does
      // not take it.
      SeenOnlyWith(
          level, "Part1TheDoorSinksWhileItHasNotYetOpened", {1, 700, 380}, 16,
          [](bool holds) {
            StoreExtra(15);
            S(kDoorAnimation) = holds ? 0 : -1;
          },
          Sees([] { return ExtraNotCarried(15) != 0 && Cell(80, 27) == std::make_pair(3, 135); })),
      SeenOnlyWith(
          level, "Part1TheClimbStartsAndItsTeleportersComeWithTheKeyCarried", {1, 600, 1507}, 2,
          [](bool holds) {
            if (holds) StoreExtra(15);
          },
          Sees([] { return S(kClimbStage) > 0 && FindSprite(7104) >= 0 && Level5Marker1Shown == 1; })),
      SeenOnlyWith(
          level, "Part1TheClimbsTeleportersOnceItIsPastItsTenthStage", {1, 600, 500}, 1,
          [](bool holds) { S(kClimbStage) = holds ? 11 : 10; }, Sees([] { return FindSprite(7104) >= 0; })),
      SeenOnlyWith(
          level, "Part1Route1sFloorBreaksOnce", {1, 1470, 960}, 1,
          [](bool holds) {
            S(kCabinRoute) = 1;
            S(kLiftCaveBlast1Done) = holds ? 0 : 1;
          },
          Sees([] { return Cell(174, 69) == std::make_pair(1, 86); })),
      SeenOnlyWith(
          level, "Part1Route1sSecondFloorBreaksOnce", {1, 1418, 960}, 1,
          [](bool holds) {
            S(kCabinRoute) = 1;
            S(kLiftCaveBlast2Done) = holds ? 0 : 1;
          },
          Sees([] { return Cell(168, 69) == std::make_pair(1, 106); })),
      SeenOnlyWith(
          level, "Part1Route2sTeleporterRisesOnceTheWhaleIsBeaten", {1, 1690, 900}, 2,
          [](bool holds) {
            S(kCabinRoute) = 2;
            S(kWhaleHits) = holds ? -1 : 0;
          },
          Sees([] { return FindSprite(7165) >= 0; })),
      SeenOnlyWith(level, "Part1Route3sTeleporterToPart2OnRoute3Only", {1, 1876, 1123}, 1, Route(3),
                   Sees([] { return FindSprite(7186) >= 0; })),
      SeenOnlyWith(
          level, "Part1TheFloorUnderTheClimbsTopOnceTheCheckpointMarkerShows", {1, 300, 300}, 1,
          [](bool holds) { Level5Marker1Shown = holds ? 1 : 0; },
          Sees([] { return Cell(46, 32) == std::make_pair(0, 183) && Cell(50, 32) == std::make_pair(0, 185); })),
      // The captain's doors, shot in the cabin: the lower arrow bursts at the
      // third hit, the upper one at the sixth once the door is pushed past
      // x 1270.
      SeenOnlyWith(
          level, "Part1TheCaptainsLowerArrowBurstsAtTheThirdHit", {1, 1240, 300}, 0,
          [](bool holds) { CaptainDoorShots(holds ? 3 : 2, 1280); }, Sees([] { return !FirstAlive(7124); })),
      SeenOnlyWith(
          level, "Part1TheCaptainsUpperArrowBurstsAtTheSixthHitTheDoorPast1270", {1, 1240, 300}, 0,
          [](bool holds) { CaptainDoorShots(6, holds ? 1271 : 1270); }, Sees([] { return !FirstAlive(7123); })),
      SeenOnlyWith(
          level, "Part1TheCaptainsSceneMovesOnOnceBothArrowsAreGone", {1, 1240, 300}, 1,
          [](bool holds) {
            S(kCaptainScene) = 1;
            S(kDoorPair1State) = 59;
            AddSprite(7110, 1290, 360, 20, 40);
            if (holds) return;
            AddSprite(7123, 1330, 330, 16, 16);
            AddSprite(7124, 1330, 380, 16, 16);
          },
          Sees([] { return S(kCaptainScene) == 2; })),
      SeenOnlyWith(
          level, "Part2TheCliffsColumnFlipsWhileItHasNotYetFlipped", {2, 2364, 411}, 13,
          [](bool holds) { S(kCliffColumn) = holds ? 0 : 12; },
          Sees([] { return Cell(279, 36) == std::make_pair(2, 116); })),
      SeenOnlyWith(
          level, "Part2TheVolleyShaftsRowFlipsWhileItHasNotYetFlipped", {2, 2200, 1640}, 13,
          [](bool holds) { S(kSwitchRow) = holds ? 0 : 12; },
          Sees([] { return Cell(264, 106) == std::make_pair(2, 27); })),
      // Each charge, once it has burst on its spot, runs its gauge column.
      SeenOnlyWith(
          level, "Part2Charge1sGaugeOnceTheChargeHasBurst", {2, 2200, 2200}, 16,
          [](bool holds) { S(kCharge1) = holds ? -1 : 0; },
          Sees([] { return Cell(240, 134) == std::make_pair(1, 87); })),
      SeenOnlyWith(
          level, "Part2Charge2sGaugeOnceTheChargeHasBurst", {2, 2200, 2200}, 16,
          [](bool holds) { S(kCharge2) = holds ? -1 : 0; },
          Sees([] { return Cell(231, 134) == std::make_pair(1, 130); })),
      SeenOnlyWith(
          level, "Part2Charge3sGaugeOnceTheChargeHasBurst", {2, 2200, 2200}, 16,
          [](bool holds) { S(kCharge3) = holds ? -1 : 0; },
          Sees([] { return Cell(228, 134) == std::make_pair(1, 126); })),
      // A mine of part 3 gone off opens its four blocks.
      SeenOnlyWith(
          level, "Part3Mine1sBlocksOpenOnceItHasGoneOff", {3, 1900, 2900}, 1,
          [](bool holds) { S(kMine1) = holds ? 1 : 0; },
          Sees([] { return Cell(197, 194) == std::make_pair(1, 111) && Cell(198, 195) == std::make_pair(2, 204); })),
      SeenOnlyWith(
          level, "Part3Mine2sBlocksOpenOnceItHasGoneOff", {3, 1900, 2900}, 1,
          [](bool holds) { S(kMine2) = holds ? 1 : 0; },
          Sees([] { return Cell(200, 197) == std::make_pair(1, 110) && Cell(201, 198) == std::make_pair(2, 204); })),
      SeenOnlyWith(
          level, "Part3Mine3sBlocksOpenOnceItHasGoneOff", {3, 1900, 2900}, 1,
          [](bool holds) { S(kMine3) = holds ? 1 : 0; },
          Sees([] { return Cell(202, 199) == std::make_pair(1, 110) && Cell(203, 200) == std::make_pair(2, 204); })),
      SeenOnlyWith(
          level, "Part3TheTeleporterToTheEndRoomAfterScrollStep7", {3, 3600, 3050}, 1,
          [](bool holds) { Level5ScrollStep = holds ? 8 : 7; }, Sees([] { return FindSprite(7045) >= 0; })),
      // The swarm beaten, the view held at the swarm spot: the way on opens
      // 100 frames after extras 16 and 41 are both taken.
      SeenOnlyWith(
          level, "Part3TheWayOnPastTheSwarmSpotOnceExtra16IsTakenToo", {3, 3631, 2500}, 102,
          [](bool holds) { SwarmSpotTaken(holds, true); }, Sees([] { return AutoScrollDirection == 0; })),
      SeenOnlyWith(
          level, "Part3TheWayOnPastTheSwarmSpotOnceExtra41IsTakenToo", {3, 3631, 2500}, 102,
          [](bool holds) { SwarmSpotTaken(true, holds); }, Sees([] { return AutoScrollDirection == 0; })),
      SeenOnlyWith(
          level, "Part3TheWayOnPastTheSwarmSpotOnceTheSwarmIsBeaten", {3, 3631, 2500}, 102,
          [](bool holds) {
            SwarmSpotTaken(true, true);
            S(kPoolSwarmHits) = holds ? -100 : 0;
          },
          Sees([] { return AutoScrollDirection == 0; })),
      // The gauge room's spot, shot, drains the gauge and opens its gate
      // only while the gauge neither drains nor fills.
      SeenOnlyWith(
          level, "Part3TheGaugeSpotTakesAShotWhileTheGaugeDoesNotFill", {3, 3600, 3000}, 0,
          [](bool holds) {
            S(kGaugeFill) = holds ? 0 : 5;
            ShootGaugeSpot();
          },
          Sees([] { return FindSprite(200) >= 0; })),
      SeenOnlyWith(
          level, "Part3TheGaugeSpotTakesAShotWhileTheGaugeDoesNotDrain", {3, 3600, 3000}, 0,
          [](bool holds) {
            S(kGaugeDrain) = holds ? 0 : 5;
            ShootGaugeSpot();
          },
          Sees([] { return FindSprite(200) >= 0; })),
      // The view held while a boss of part 3 lives moves on once it is
      // beaten.
      SeenOnlyWith(
          level, "Part3TheViewMovesOnOnceTheFirstRSCreatureIsBeaten", {3, 3400, 2800}, 1,
          [](bool holds) {
            Level5ScrollStep = 7;
            AutoScrollDirection = -99;
            S(kRsFirstState) = holds ? -100 : 0;
          },
          Sees([] { return AutoScrollDirection == 1; })),
      SeenOnlyWith(
          level, "Part3TheViewMovesOnOnceTheSecondRSCreatureIsBeaten", {3, 3600, 3300}, 1,
          [](bool holds) {
            Level5ScrollStep = 11;
            S(kDiveClosed) = 1;  // long since dived
            AutoScrollDirection = -99;
            S(kRsSecondState) = holds ? -100 : 0;
          },
          Sees([] { return AutoScrollDirection == 1; })),
      SeenOnlyWith(
          level, "Part3TheViewMovesOnOnceTheSecondRMCreatureIsBeaten", {3, 3300, 2800}, 1,
          [](bool holds) {
            Level5ScrollStep = 4;
            AutoScrollDirection = -100;
            S(kRmSecondHits) = holds ? -100 : 0;
          },
          Sees([] { return AutoScrollDirection == 0; })),
      SeenOnlyWith(
          level, "Part3TheGateByTheEndRoomOpensAtScrollStep10", {3, 3600, 3210}, 16,
          [](bool holds) { Level5ScrollStep = holds ? 10 : 9; },
          Sees([] { return Cell(425, 209) == std::make_pair(1, 145); })),
  };
}

TEST_F(LayoutConditionTest, EachExtraAndWayIsThereOnlyUnderItsConditionAndNoExtraAgainOnceTaken) {
  conditiontest::ProbeEach(Table());
}

// The end room's wall spots open to a shot once: the take of the spot's
// extra closes the spot, and a shot at it later neither opens it again nor
// brings the extra back.
TEST_F(LayoutConditionTest, AnEndRoomSpotShotAgainAfterItsExtraWasTakenStaysShut) {
  struct Case {
    int kind, shot_x, shot_y, extra_x, extra_y;
    Slot spot;
  } cases[] = {
      {12, 308, 300, 308, 298, kSpot12},
      {33, 285, 325, 288, 324, kSpot33},
      {26, 275, 355, 278, 355, kSpot26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Clean(4);
    const int vx = c.extra_x - kHeroToExtraX, vy = c.extra_y - kHeroToExtraY;
    auto shoot = [&c] {
      LEVELPART = 4;
      const int shot = AddShot(c.shot_x, c.shot_y);
      HeroShots[shot].impact_phase = 1;
      Level5ShotHitBlock(shot);
      RequestSpriteRemoval(HeroShots[shot].sprite);
      HeroShotCount = 0;
      Reap();
    };
    Frames(2, 4, vx, vy);
    EXPECT_FALSE(Lies(c.kind)) << "spot shut";
    shoot();
    EXPECT_EQ(S(c.spot), 1);
    Frames(3, 4, vx, vy);
    ASSERT_TRUE(Lies(c.kind)) << "spot open";
    EdgeXAbsPos = vx;
    EdgeYAbsPos = vy;
    conditiontest::TakeLying(c.kind);
    ASSERT_FALSE(Lies(c.kind)) << "taken";
    shoot();
    Frames(3, 4, vx, vy);
    EXPECT_FALSE(Lies(c.kind)) << "shot again: not laid out again";
  }
}

}  // namespace
}  // namespace level5test
