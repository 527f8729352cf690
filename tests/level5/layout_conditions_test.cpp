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
#include "level5/objects_fixture.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

using Condition = std::function<void(bool holds)>;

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

struct ExtraRow {
  const char* what;
  int part, kind;
  int x, y;  // where the extra is laid out; the hero stands at it
  Condition when = nullptr;
};

// A door or a way that opens under its condition: the view held where the
// hero stands for the frames, then what he sees.
struct WayRow {
  const char* what;
  int part, x, y, frames;
  Condition when;
  std::function<bool()> open;
};

class LayoutConditionTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
  }

  // Everything a row may have changed back to the level start's values,
  // the part's map among them.
  void Clean(int part) {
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

  // An extra of that kind lies in the level for the hero to take.
  static bool Lies(int kind) {
    for (int p = 0; p < PlacedExtraCount; ++p) {
      const int s = PlacedExtras[p].sprite;
      if (PlacedExtras[p].kind == kind && PlacedExtras[p].lying == 1 && SpriteEntryValid(s) && SpriteRemoval[s] == -1)
        return true;
    }
    return false;
  }

  // The hero, with the view at (x, y), takes the lying extra of that kind
  // through the engine's pick-up; the other lying extras are held out of
  // his reach meanwhile.
  static void TakeAt(int kind, int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    std::vector<std::pair<int, int>> moved;
    for (int p = 0; p < PlacedExtraCount; ++p) {
      const int s = PlacedExtras[p].sprite;
      if (PlacedExtras[p].kind == kind) {
        SpriteX[s] = x + kHeroToExtraX;
        SpriteY[s] = y + kHeroToExtraY;
      } else {
        moved.emplace_back(s, SpriteX[s]);
        SpriteX[s] += 1000;
      }
    }
    UpdateExtras();
    for (auto [s, old_x] : moved) SpriteX[s] = old_x;
    Reap();
  }

  static void CrabShot(bool alive);
  static void CaptainDoorShots(int hits, int door_x);
  static void SwarmSpotTaken(bool extra16, bool extra41);
  static void ShootGaugeSpot();
  static const std::vector<ExtraRow>& ExtraRows();
  static const std::vector<WayRow>& WayRows();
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

const std::vector<ExtraRow>& LayoutConditionTest::ExtraRows() {
  static const std::vector<ExtraRow> rows = {
      // ---- part 1 ----
      {"cave: extra shot behind the third wall", 1, 0, 360, 1342, Beaten(kCaveWall3Hits)},
      {"cave: air", 1, 35, 322, 1598},
      {"cave crab's drop: bomb 9", 1, 9, 400, 1400, CrabShot},
      {"cave: energy 13", 1, 13, 337, 1598},
      {"cave: energy 12 behind the seventh wall", 1, 12, 445, 1470, Beaten(kCaveWall7Hits)},
      {"cave: energy 14 behind the sixth wall", 1, 14, 300, 1470, Beaten(kCaveWall6Hits)},
      {"door key after the second pop-up", 1, 15, 636, 1586, Beaten(kPopUp2Hits)},
      {"hidden wall 1: air", 1, 35, 774, 428, Opened(kHiddenWall1State)},
      {"hidden wall 2: bomb", 1, 8, 770, 492, Opened(kHiddenWall2State)},
      {"hidden wall 3: energy", 1, 12, 768, 480, Opened(kHiddenWall3State)},
      {"cabin: air while the way on is shut", 1, 35, 1264, 382, WayShut},
      {"lift cave on route 1: extra 34", 1, 34, 1570, 1068, Route(1)},
      // ---- part 2 ----
      {"shore: energy 12", 2, 12, 1392, 383},
      {"shore: weapon 4", 2, 4, 1560, 525},
      {"shore: weapon 5", 2, 5, 1570, 524},
      {"crab shore: energy 13", 2, 13, 1896, 383},
      {"crab shore: high jump 18", 2, 18, 1908, 385},
      {"cliff: reversed controls 20", 2, 20, 2270, 476},
      {"cliff: air", 2, 35, 2658, 285},
      {"cliff spot: protection 19", 2, 19, 2508, 400, Opened(kCliffSpot)},
      {"krakens' spot: energy 12", 2, 12, 2370, 558, Opened(kKrakenSpot)},
      {"cliff cave spot: extra shot", 2, 0, 2752, 653, Opened(kCaveSpot)},
      {"fire-jet cave: weapon 6", 2, 6, 2806, 828},
      {"fire-jet cave: energy 13", 2, 13, 2874, 910},
      {"jellyfish spot 1: energy 12", 2, 12, 2276, 990, Opened(kJellySpot1)},
      {"jellyfish water: maximum 33", 2, 33, 2260, 940},
      {"jellyfish spot 2: life", 2, 26, 2244, 925, Opened(kJellySpot2)},
      {"volley shaft: maximum 33", 2, 33, 2428, 1276},
      {"volley shaft: energy 12", 2, 12, 2464, 1278},
      {"volley shaft: energy 13", 2, 13, 2448, 1278},
      {"volley shaft: bomb", 2, 8, 2482, 1276},
      {"volley shaft: life", 2, 26, 2502, 1281},
      {"mine cave: swim extra", 2, 45, 2278, 1775},
      {"arrows: energy 12", 2, 12, 2782, 1757},
      {"arrows: extra shot", 2, 0, 2800, 1760},
      {"arrows: weapon 4", 2, 4, 2764, 1755},
      {"charges: charge 46", 2, 46, 2104, 2127},
      {"charges: charge 47", 2, 47, 2090, 2125},
      {"charges: charge 48", 2, 48, 2052, 2125},
      {"deep water: maximum 33", 2, 33, 2576, 2718},
      {"deep water: energy 13", 2, 13, 2594, 2703},
      {"low spot 1: energy 12", 2, 12, 2684, 2318, Opened(kLowSpot1)},
      {"low spot 2: weapon 4", 2, 4, 2722, 2300, Opened(kLowSpot2)},
      {"lower caves: reversed controls 20", 2, 20, 2734, 2285},
      {"arena: key after the bottle machine", 2, 15, 3148, 2081, Beaten(kBottleHits)},
      {"ground creatures: energy 14", 2, 14, 2020, 2271},
      // ---- part 3 ----
      {"fish arena: energy 12", 3, 12, 1754, 2717},
      {"moray cave: energy 12", 3, 12, 2298, 3341},
      {"moray cave: bomb", 3, 8, 2316, 3340},
      {"lava: life", 3, 26, 3338, 3329},
      {"lava: weapon 4", 3, 4, 3400, 3325},
      {"gauge room: energy 13", 3, 13, 3670, 3166},
      {"RM room: overlay 24 before scroll step 6", 3, 24, 3550, 2861, ScrollBeforeSix},
      {"crusher hall: extra 30", 3, 30, 3484, 2540},
      {"swarm spot: bomb 16 once landed", 3, 16, 3774, 2540, Landed(kExtra16Hop)},
      {"swarm spot: energy 12 once landed", 3, 12, 3782, 2540, Landed(kSwarmExtra12Hop)},
      {"swarm spot: extra shot once landed", 3, 0, 3790, 2540, Landed(kSwarmExtra0Hop)},
      {"swarm spot: extra 41 once landed", 3, 41, 3798, 2540, Landed(kExtra41Hop)},
      {"gate: weapon 1 after scroll step 8", 3, 1, 3720, 3329, ScrollPastEight},
      {"gate: weapon 5 after scroll step 8", 3, 5, 3732, 3328, ScrollPastEight},
      // ---- part 4 ----
      {"end room: reversed controls 20", 4, 20, 226, 435},
      {"end room spot 12: energy", 4, 12, 308, 298, Opened(kSpot12)},
      {"end room spot 33: maximum", 4, 33, 288, 324, Opened(kSpot33)},
      {"end room spot 26: life", 4, 26, 278, 355, Opened(kSpot26)},
  };
  return rows;
}

TEST_F(LayoutConditionTest, EachExtraIsLaidOutOnlyUnderItsConditionAndNeverAgainOnceTaken) {
  for (const ExtraRow& row : ExtraRows()) {
    SCOPED_TRACE(row.what);
    const int vx = row.x - kHeroToExtraX, vy = row.y - kHeroToExtraY;
    if (row.when) {
      Clean(row.part);
      row.when(false);
      Frames(3, row.part, vx, vy);
      EXPECT_FALSE(Lies(row.kind)) << "condition unmet: not laid out";
    }
    Clean(row.part);
    if (row.when) row.when(true);
    Frames(3, row.part, vx, vy);
    EXPECT_TRUE(Lies(row.kind)) << "laid out";
    if (!Lies(row.kind)) continue;
    TakeAt(row.kind, vx, vy);
    ASSERT_FALSE(Lies(row.kind)) << "taken";
    Frames(3, row.part, vx, vy);
    EXPECT_FALSE(Lies(row.kind)) << "taken: not laid out again";
  }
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

const std::vector<WayRow>& LayoutConditionTest::WayRows() {
  static const std::vector<WayRow> rows = {
      // The key of part 2's arena is kind 15 too: a door already opened does
      // not take it.
      {"part 1: the door sinks while it has not yet opened", 1, 700, 380, 16,
       [](bool holds) {
         StoreExtra(15);
         S(kDoorAnimation) = holds ? 0 : -1;
       },
       [] { return ExtraNotCarried(15) != 0 && Cell(80, 27) == std::make_pair(3, 135); }},
      {"part 1: the climb starts and its teleporters come with the key carried", 1, 600, 1507, 2,
       [](bool holds) {
         if (holds) StoreExtra(15);
       },
       [] { return S(kClimbStage) > 0 && FindSprite(7104) >= 0 && Level5Marker1Shown == 1; }},
      {"part 1: the climb's teleporters once it is past its tenth stage", 1, 600, 500, 1,
       [](bool holds) { S(kClimbStage) = holds ? 11 : 10; }, [] { return FindSprite(7104) >= 0; }},
      {"part 1: route 1's floor breaks once", 1, 1470, 960, 1,
       [](bool holds) {
         S(kCabinRoute) = 1;
         S(kLiftCaveBlast1Done) = holds ? 0 : 1;
       },
       [] { return Cell(174, 69) == std::make_pair(1, 86); }},
      {"part 1: route 1's second floor breaks once", 1, 1418, 960, 1,
       [](bool holds) {
         S(kCabinRoute) = 1;
         S(kLiftCaveBlast2Done) = holds ? 0 : 1;
       },
       [] { return Cell(168, 69) == std::make_pair(1, 106); }},
      {"part 1: route 2's teleporter rises once the whale is beaten", 1, 1690, 900, 2,
       [](bool holds) {
         S(kCabinRoute) = 2;
         S(kWhaleHits) = holds ? -1 : 0;
       },
       [] { return FindSprite(7165) >= 0; }},
      {"part 1: route 3's teleporter to part 2 on route 3 only", 1, 1876, 1123, 1, Route(3),
       [] { return FindSprite(7186) >= 0; }},
      {"part 1: the floor under the climb's top once the checkpoint marker shows", 1, 300, 300, 1,
       [](bool holds) { Level5Marker1Shown = holds ? 1 : 0; },
       [] { return Cell(46, 32) == std::make_pair(0, 183) && Cell(50, 32) == std::make_pair(0, 185); }},
      // The captain's doors, shot in the cabin: the lower arrow bursts at the
      // third hit, the upper one at the sixth once the door is pushed past
      // x 1270.
      {"part 1: the captain's lower arrow bursts at the third hit", 1, 1240, 300, 0,
       [](bool holds) { CaptainDoorShots(holds ? 3 : 2, 1280); }, [] { return !Alive(7124); }},
      {"part 1: the captain's upper arrow bursts at the sixth hit, the door past 1270", 1, 1240, 300, 0,
       [](bool holds) { CaptainDoorShots(6, holds ? 1271 : 1270); }, [] { return !Alive(7123); }},
      {"part 1: the captain's scene moves on once both arrows are gone", 1, 1240, 300, 1,
       [](bool holds) {
         S(kCaptainScene) = 1;
         S(kDoorPair1State) = 59;
         AddSprite(7110, 1290, 360, 20, 40);
         if (holds) return;
         AddSprite(7123, 1330, 330, 16, 16);
         AddSprite(7124, 1330, 380, 16, 16);
       },
       [] { return S(kCaptainScene) == 2; }},
      {"part 2: the cliff's column flips while it has not yet flipped", 2, 2364, 411, 13,
       [](bool holds) { S(kCliffColumn) = holds ? 0 : 12; }, [] { return Cell(279, 36) == std::make_pair(2, 116); }},
      {"part 2: the volley shaft's row flips while it has not yet flipped", 2, 2200, 1640, 13,
       [](bool holds) { S(kSwitchRow) = holds ? 0 : 12; }, [] { return Cell(264, 106) == std::make_pair(2, 27); }},
      // Each charge, once it has burst on its spot, runs its gauge column.
      {"part 2: charge 1's gauge once the charge has burst", 2, 2200, 2200, 16,
       [](bool holds) { S(kCharge1) = holds ? -1 : 0; }, [] { return Cell(240, 134) == std::make_pair(1, 87); }},
      {"part 2: charge 2's gauge once the charge has burst", 2, 2200, 2200, 16,
       [](bool holds) { S(kCharge2) = holds ? -1 : 0; }, [] { return Cell(231, 134) == std::make_pair(1, 130); }},
      {"part 2: charge 3's gauge once the charge has burst", 2, 2200, 2200, 16,
       [](bool holds) { S(kCharge3) = holds ? -1 : 0; }, [] { return Cell(228, 134) == std::make_pair(1, 126); }},
      // A mine of part 3 gone off opens its four blocks.
      {"part 3: mine 1's blocks open once it has gone off", 3, 1900, 2900, 1,
       [](bool holds) { S(kMine1) = holds ? 1 : 0; },
       [] { return Cell(197, 194) == std::make_pair(1, 111) && Cell(198, 195) == std::make_pair(2, 204); }},
      {"part 3: mine 2's blocks open once it has gone off", 3, 1900, 2900, 1,
       [](bool holds) { S(kMine2) = holds ? 1 : 0; },
       [] { return Cell(200, 197) == std::make_pair(1, 110) && Cell(201, 198) == std::make_pair(2, 204); }},
      {"part 3: mine 3's blocks open once it has gone off", 3, 1900, 2900, 1,
       [](bool holds) { S(kMine3) = holds ? 1 : 0; },
       [] { return Cell(202, 199) == std::make_pair(1, 110) && Cell(203, 200) == std::make_pair(2, 204); }},
      {"part 3: the teleporter to the end room after scroll step 7", 3, 3600, 3050, 1,
       [](bool holds) { Level5ScrollStep = holds ? 8 : 7; }, [] { return FindSprite(7045) >= 0; }},
      // The swarm beaten, the view held at the swarm spot: the way on opens
      // 100 frames after extras 16 and 41 are both taken.
      {"part 3: the way on past the swarm spot once extra 16 is taken too", 3, 3631, 2500, 102,
       [](bool holds) { SwarmSpotTaken(holds, true); }, [] { return AutoScrollDirection == 0; }},
      {"part 3: the way on past the swarm spot once extra 41 is taken too", 3, 3631, 2500, 102,
       [](bool holds) { SwarmSpotTaken(true, holds); }, [] { return AutoScrollDirection == 0; }},
      {"part 3: the way on past the swarm spot once the swarm is beaten", 3, 3631, 2500, 102,
       [](bool holds) {
         SwarmSpotTaken(true, true);
         S(kPoolSwarmHits) = holds ? -100 : 0;
       },
       [] { return AutoScrollDirection == 0; }},
      // The gauge room's spot, shot, drains the gauge and opens its gate
      // only while the gauge neither drains nor fills.
      {"part 3: the gauge spot takes a shot while the gauge does not fill", 3, 3600, 3000, 0,
       [](bool holds) {
         S(kGaugeFill) = holds ? 0 : 5;
         ShootGaugeSpot();
       },
       [] { return FindSprite(200) >= 0; }},
      {"part 3: the gauge spot takes a shot while the gauge does not drain", 3, 3600, 3000, 0,
       [](bool holds) {
         S(kGaugeDrain) = holds ? 0 : 5;
         ShootGaugeSpot();
       },
       [] { return FindSprite(200) >= 0; }},
      // The view held while a boss of part 3 lives moves on once it is
      // beaten.
      {"part 3: the view moves on once the first RS creature is beaten", 3, 3400, 2800, 1,
       [](bool holds) {
         Level5ScrollStep = 7;
         AutoScrollDirection = -99;
         S(kRsFirstState) = holds ? -100 : 0;
       },
       [] { return AutoScrollDirection == 1; }},
      {"part 3: the view moves on once the second RS creature is beaten", 3, 3600, 3300, 1,
       [](bool holds) {
         Level5ScrollStep = 11;
         S(kDiveClosed) = 1;  // long since dived
         AutoScrollDirection = -99;
         S(kRsSecondState) = holds ? -100 : 0;
       },
       [] { return AutoScrollDirection == 1; }},
      {"part 3: the view moves on once the second RM creature is beaten", 3, 3300, 2800, 1,
       [](bool holds) {
         Level5ScrollStep = 4;
         AutoScrollDirection = -100;
         S(kRmSecondHits) = holds ? -100 : 0;
       },
       [] { return AutoScrollDirection == 0; }},
      {"part 3: the gate by the end room opens at scroll step 10", 3, 3600, 3210, 16,
       [](bool holds) { Level5ScrollStep = holds ? 10 : 9; }, [] { return Cell(425, 209) == std::make_pair(1, 145); }},
  };
  return rows;
}

TEST_F(LayoutConditionTest, EachDoorAndWayOpensOnlyUnderItsCondition) {
  for (const WayRow& row : WayRows()) {
    for (const bool holds : {false, true}) {
      SCOPED_TRACE(testing::Message() << row.what << (holds ? ": condition met" : ": condition unmet"));
      Clean(row.part);
      row.when(holds);
      Frames(row.frames, row.part, row.x, row.y);
      EXPECT_EQ(row.open(), holds);
    }
  }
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
    TakeAt(c.kind, vx, vy);
    ASSERT_FALSE(Lies(c.kind)) << "taken";
    shoot();
    Frames(3, 4, vx, vy);
    EXPECT_FALSE(Lies(c.kind)) << "shot again: not laid out again";
  }
}

}  // namespace
}  // namespace level5test
