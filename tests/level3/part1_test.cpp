// The first part's script and its zones: the start weapons, the falls and
// the lost life, the exit to the second part, the low passage's jump, the
// gate of kind 17, sound 26, the formation rules, the hanging extras and the
// potion's flyer on the way back.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "engine/enemy_bar.h"
#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level3test {

namespace {

class ScriptTest : public Part1Test {
 protected:
  // The live entry of a key (a killed one of the same key may come first).
  static int Live(int key) {
    for (int i = 0; i < SpriteCount; ++i)
      if (SpriteKeys[i] == key && SpriteRemoval[i] == -1) return i;
    return -1;
  }
};

TEST_F(ScriptTest, TheFirstFrameOfAGameGivesTheStartWeaponsOnce) {
  View(2300, 1000);
  CurrentWeapon = 2;
  WeaponShots[2] = 7;
  WeaponRange[1] = 20;
  MaxShots = 9;
  Frame();
  EXPECT_EQ(WeaponSetupDone, 1);
  EXPECT_EQ(CurrentWeapon, 0);
  EXPECT_EQ(MaxShots, 1);
  EXPECT_EQ(ShotRange, 6);
  EXPECT_EQ(WeaponShots[1], 3);
  EXPECT_EQ(WeaponRange[1], 9);
  EXPECT_EQ(WeaponShots[2], -1);
  MaxShots = 4;
  Frame();
  EXPECT_EQ(MaxShots, 4);
}

TEST_F(ScriptTest, AFallGoesOnOutsideItsZoneAndTheTwentySecondFrameEndsTheGame) {
  for (int on_ground : {0, 1}) {
    SCOPED_TRACE(on_ground);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Lives = 0;
    LevelRunning = 1;
    ViewLocked = 0;
    View(2300, 1150);  // the fall zone by the upper house
    DisplayOffset = 10000;
    for (int frame = 1; frame <= 21; ++frame) {
      HeroOnGround = on_ground;
      RenderFlag = 1;
      Frame();
      if (frame == 1) {
        EXPECT_EQ(FrozenViewX, 2300);
        EXPECT_EQ(FrozenDisplayOffset, 10000);
        View(2000, 1000);  // out of every zone: the fall goes on
      }
      ASSERT_EQ(LevelRunning, 1) << frame;
    }
    EXPECT_EQ(S(kLevel3FallSlot), 21);
    EXPECT_EQ(ViewLocked, 1);
    EXPECT_EQ(DisplayOffset, 10000 + 21 * (on_ground ? 756 : 432));
    EXPECT_EQ(Energy, 10000);
    RenderFlag = 1;
    Frame();
    EXPECT_EQ(LevelRunning, 0);  // no life left: the game ends after this frame
    EXPECT_EQ(RenderFlag, 1);
    EXPECT_EQ(ViewLocked, 0);
  }
}

TEST_F(ScriptTest, TheExitCorridorOnlyNeedsTheViewAtItsCorner) {
  const struct { int x, y, part; } cases[] = {{2850, 1340, 2}, {3100, 1500, 2}, {2849, 1400, 1}, {2900, 1339, 1}};
  for (const auto& c : cases) {
    LEVELPART = 1;
    View(c.x, c.y);
    Frame();
    EXPECT_EQ(LEVELPART, c.part) << c.x << "," << c.y;
  }
}

TEST_F(ScriptTest, TheLowPassageLowersTheNormalJumpAndRestoresIt) {
  const int normal[24] = {324, 324,  324,  324,  216,  216,  216,  216,  216,  108,  108,  0,
                          0,   -108, -108, -216, -216, -216, -216, -216, -324, -324, -324, -324};
  const int lowered[24] = {324, 324,  216,  216,  216,  216,  216,  216,  108,  108,  108,  0,
                           0,   -108, -108, -108, -216, -216, -216, -216, -216, -216, -324, -324};
  const struct {
    int x, y;
    bool high_jump;
    int slot;  // ScriptSlots[kLowJumpOn] afterwards
  } steps[] = {
      {470, 1200, false, 0}, {480, 1200, false, 1}, {520, 1355, false, 1}, {520, 1114, false, 1}, {520, 1113, false, 0},
      {570, 1115, false, 1}, {571, 1115, false, 0}, {500, 1300, false, 1}, {500, 1356, false, 0}, {500, 1300, true, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.x << "," << s.y);
    if (s.high_jump) SetHighJump();
    View(s.x, s.y);
    Part1WestFirstZones();
    EXPECT_EQ(S(kLowJumpOn), s.slot);
    if (s.high_jump) {
      EXPECT_EQ(JumpProfileLength, 38);
      EXPECT_NE(JumpProfile[2], 216);
      continue;
    }
    for (int i = 0; i < 24; ++i) ASSERT_EQ(JumpProfile[i], s.slot == 1 ? lowered[i] : normal[i]) << i;
  }
}

TEST_F(ScriptTest, WithoutTheKeyThePushIsRestAndWithItTheGateOpensIn22Frames) {
  View(620, 1360);
  JoyX = StickRightFull;
  Part1GateVentsSilence();
  EXPECT_EQ(JoyX, StickRightRest);
  JoyX = StickLeftFull;
  Part1GateVentsSilence();
  EXPECT_EQ(JoyX, StickLeftFull);

  Carry(17);
  View(594, 1351);
  JoyX = StickRightFull;
  Part1GateVentsSilence();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(S(kGateState), 1);
  std::vector<int> sound_at, door_at;
  for (int n = 1; n <= 22; ++n) {
    Silence();
    const auto before = Cell(68, 90 + (n - 1) / 5 < 94 ? 90 + (n - 1) / 5 : 93);
    Part1GateVentsSilence();
    if (IsSamplePlaying(40) == 1) sound_at.push_back(n);
    if (Cell(68, 90 + (n - 1) / 5 < 94 ? 90 + (n - 1) / 5 : 93) != before) door_at.push_back(n);
    EXPECT_EQ(V(kGateOpenVar), n == 22 ? 1 : 0) << n;
  }
  EXPECT_EQ(sound_at, (std::vector<int>{1, 6, 11}));
  EXPECT_EQ(door_at, (std::vector<int>{1, 6, 11, 16}));
  EXPECT_EQ(Cell(68, 90), std::make_pair(3, 184));
  EXPECT_EQ(Cell(68, 93), std::make_pair(3, 20));
  EXPECT_EQ(S(kGateState), -1);
  EXPECT_EQ(ExtraNotCarried(17), 1);
}

TEST_F(ScriptTest, Sound26StartsAndStopsByPlaceAndScene) {
  const struct {
    int x, y;
    bool playing;
    int parchment, phase;
    bool after;
  } cases[] = {
      {1378, 1350, false, 0, 0, false}, {1378, 1350, true, 0, 0, true},  {1700, 1350, false, 0, 0, false},
      {1700, 1350, true, 0, 0, true},   {1379, 1350, false, 0, 0, true}, {1699, 1350, false, -1, 1, true},
      {1377, 1350, true, 0, 0, false},  {1701, 1350, true, 0, 0, false}, {1500, 1350, true, 2, 0, false},
      {1500, 1350, false, 2, 0, false}, {1500, 1350, true, 0, 5, false}, {1500, 1350, false, 0, 11, true},
      {1000, 1250, true, 0, 0, false},  {1000, 1210, true, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.playing << c.parchment << c.phase);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kFormationBlocksSet) = 1;
    S(kParchmentPage) = c.parchment;
    V(kParchmentReadVar) = 1;
    S(kWitchPhaseSlot) = c.phase;
    StopAllSamples();
    if (c.playing) PlayEffect(26, 0, 1, 64);
    ASSERT_EQ(IsSamplePlaying(26), c.playing ? 1 : 0);
    View(c.x, c.y);
    Part1LowerFloor();
    EXPECT_EQ(IsSamplePlaying(26), c.after ? 1 : 0);
  }
}

TEST_F(ScriptTest, TheFormationBlocksAreWrittenOnceByThePicks) {
  const struct {
    int pick29, pick30, c, d;
  } cases[] = {{0, 0, 153, 159}, {1, 1, 152, 158}, {2, 2, 151, 160}, {3, 0, 154, 159}, {5, 7, 154, 160}};
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.pick29 << "/" << k.pick30);
    LoadTheMap();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    V(kFallingRowAPickVar) = k.pick29;
    V(kFallingRowBPickVar) = k.pick30;
    View(300, 1250);
    Part1LowerFloor();
    EXPECT_EQ(S(kFormationBlocksSet), 1);
    for (int start : {k.c, k.d}) {
      EXPECT_EQ(Cell(start, 94), std::make_pair(3, 95));
      EXPECT_EQ(Cell(start + 1, 94), std::make_pair(3, 96));
      EXPECT_EQ(Cell(start + 2, 94), std::make_pair(3, 95));
    }
    ReplaceBlock(k.c, 94, 0, 0);
    Part1LowerFloor();
    EXPECT_EQ(Cell(k.c, 94), std::make_pair(0, 0));
  }
}

TEST_F(ScriptTest, BurstRulesCutPausesByTheFormation) {
  // A creature strikes limit + 1 times in a row, then pauses.
  for (int limit : {0, 1, 3}) {
    SCOPED_TRACE(limit);
    S(kCreatureCounterFirst) = 0;
    int cut = 0;
    for (int pause = 0; pause <= limit; ++pause) {
      S(kCreature1State) = -40;
      StrikeBurstRule(kCreature1State, -40, kCreatureCounterFirst, limit);
      if (S(kCreature1State) == -1) cut += 1;
    }
    EXPECT_EQ(cut, limit);
    EXPECT_EQ(S(kCreature1State), -40);
    EXPECT_EQ(S(kCreatureCounterFirst), 0);
  }
  S(kCreature1State) = -39;
  StrikeBurstRule(kCreature1State, -40, kCreatureCounterFirst, 5);
  EXPECT_EQ(S(kCreature1State), -39);

  // The growing hazards of formation 1 rest only every third time.
  V(kHazardRestsPickVar) = 1;
  std::vector<int> kept;
  for (int pause = 1; pause <= 6; ++pause) {
    S(kHazard6Phase) = -79;
    HazardRests();
    if (S(kHazard6Phase) == -79) kept.push_back(pause);
  }
  EXPECT_EQ(kept, (std::vector<int>{3, 6}));
  V(kHazardRestsPickVar) = 0;
  S(kHazard1Phase) = -59;
  HazardRests();
  EXPECT_EQ(S(kHazard1Phase), -59);
}

TEST_F(ScriptTest, AShotBringsDownTheHangingExtraItReaches) {
  const auto shot_at = [](int x, int y) {
    CreateSprite(rulestest::Image(16, 16, 60), nullptr, 20000 + HeroShotCount, 8, 5, x, y, 0);
    HeroShot& s = AppendHeroShot();
    s.sprite = SpriteCount - 1;
    s.active = 1;
    s.impact_phase = -1;
    return HeroShotCount - 1;
  };
  View(560, 1300);
  S(kHangingExtra39) = 2;  // kind 39 is down already
  PlaceExtra(ExtraImages[39], 39, 600, 1374);
  const int a = shot_at(615, 1364);
  const int b = shot_at(545, 1346);
  Part1LowerFloor();
  EXPECT_EQ(HeroShots[a].active, 1);
  EXPECT_EQ(HeroShots[b].active, 0);
  EXPECT_EQ(SpriteWidth[HeroShots[b].sprite], 16);
  EXPECT_EQ(S(kHangingExtra6), 1);
  const int e = LyingExtraEntry(6);
  ASSERT_GE(e, 0);
  // Placed at (554, 1336), then the same frame's glide toward (569, 1348).
  EXPECT_EQ(SpriteX[e], 557);
  EXPECT_EQ(SpriteY[e], 1337);
  for (int n = 0; n < 20; ++n) Part1LowerFloor();
  EXPECT_EQ(SpriteX[e], 569);
  EXPECT_EQ(SpriteY[e], 1348);
  EXPECT_EQ(S(kHangingExtra6), 2);
}

TEST_F(ScriptTest, ThePotionsFlyerRebuildsTheEastPairThenTheWestPair) {
  static const std::uint8_t flat[20] = {};
  ImageSlots[220] = const_cast<std::uint8_t*>(flat);
  S(kWitchPhaseSlot) = 10;
  S(kPotionPoured) = 1;
  View(1100, 1320);
  Part1Lair();
  ASSERT_GE(FindSprite(6051), 0);
  EXPECT_EQ(X(6051), 1167);
  EXPECT_EQ(Y(6051), 1482);
  int frames = 0;
  while (S(kPotionFlyerPhase) == 1 && frames++ < 100) Part1Lair();
  EXPECT_EQ(S(kPotionFlyerPhase), 2);
  EXPECT_LE(X(6051), 1120);
  EXPECT_LE(Y(6051), 1469);
  EXPECT_EQ(S(kEastPairRebuilt), 0);
  Part1Lair();
  EXPECT_EQ(S(kEastPairRebuilt), 1);
  EXPECT_EQ(S(kWestPairRebuilt), 0);
  ASSERT_GE(Live(6014), 0);
  EXPECT_NEAR(SpriteX[Live(6014)], 1120, 2);
  EXPECT_NEAR(SpriteX[Live(6015)], 1136, 2);
  for (int n = 0; n < 25; ++n) Part1Lair();
  EXPECT_EQ(S(kPotionFlyerPhase), 3);
  EXPECT_EQ(S(kPotionFlyerLastX), 1100);
  View(891, 1320);  // the view walks west: the flyer keeps pace
  Part1Lair();
  EXPECT_EQ(X(6051), 891 + 14 - 1);
  EXPECT_EQ(SpriteFineX[FindSprite(6051)], 2);
  EXPECT_EQ(S(kPotionFlyerPhase), 4);
  EXPECT_EQ(S(kWestPairRebuilt), 0);
  Part1Lair();
  EXPECT_EQ(S(kWestPairRebuilt), 1);
  EXPECT_NEAR(SpriteX[Live(6012)], 886, 2);
  EXPECT_NEAR(SpriteX[Live(6013)], 902, 2);
  for (int n = 0; n < 25; ++n) Part1Lair();
  EXPECT_EQ(S(kPotionFlyerPhase), 5);
}

}  // namespace
namespace {

class LairTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    View(1780, 1378);
  }
};

TEST_F(LairTest, TheFightStartsOnlyWhenTheCameraRestsAndNoShotFlies) {
  CreateSprite(rulestest::Image(16, 16, 50), nullptr, 6100, 16, 16, 1800, 1400, 0);
  CameraLead = 4;
  JoyX = StickRightFull;
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 0);
  EXPECT_EQ(JoyX, StickRightRest);
  EXPECT_EQ(JoyY, StickDownEdge);
  CameraLead = 0;
  AppendHeroShot().sprite = 0;
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 0);
  HeroShotCount = 0;
  V(kWitchSetLoadedVar) = 1;  // the witch set is in already: not read again
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 1);
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(FrozenViewX, 1780);
  EXPECT_NE(EnemyEnergy, -9999);  // the enemy bar is shown
}

TEST_F(LairTest, TheDoorClosesInFiveStepsAndTheWitchComesDown) {
  S(kWitchPhaseSlot) = 1;
  std::vector<int> steps;
  for (int frame = 1; frame <= 23; ++frame) {
    const auto top = Cell(204, 90);
    const auto bottom = Cell(204, 93);
    Part1Lair();
    if (Cell(204, 90) != top || Cell(204, 93) != bottom) steps.push_back(frame);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 6, 11, 16}));
  EXPECT_EQ(Cell(204, 90), std::make_pair(0, 17));
  EXPECT_EQ(Cell(204, 93), std::make_pair(0, 77));
  EXPECT_EQ(S(kFrontDoorCounter), -1);
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 2);
  EXPECT_EQ(X(6037), 1850);
  int frames = 0;
  while (S(kWitchPhaseSlot) == 2 && frames++ < 100) Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 3);
  EXPECT_GE(Y(6037), 1360);
}

TEST_F(LairTest, WhileTheFloorBreaksHerDropsGoOnOnlyInTheDroppingFormation) {
  const struct {
    int pick;
    bool drops;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pick);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    View(1701, 1300);  // in the lair, the hero well away from where they fall
    V(kWitchDropsPickVar) = c.pick;
    S(kWitchPhaseSlot) = 5;
    S(kWitchFacingSlot) = 1;
    S(kWitchDropsCycle) = 11;  // the second drop is due next
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1834, 1360);
    Silence();
    PlayEffect(27, 1, 1, 64);
    std::vector<int> ys;
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      ys.push_back(FirstAlive(6351) ? Y(6351) : -1);
      if (frame == 0 && c.drops) {
        EXPECT_EQ(X(6351), 1834);  // under her, where she was
      }
    }
    EXPECT_EQ(ys, c.drops ? (std::vector<int>{1417, 1420, 1423}) : (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(IsSamplePlaying(27), c.drops ? 1 : 0);
  }
}

TEST_F(LairTest, BeatenSheSinksThreeLinesAFrameToLine1430AndThenDies) {
  using objecttest::PixelSteps;
  using objecttest::YTrack;
  S(kWitchPhaseSlot) = 7;
  S(kWitchFacingSlot) = 1;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1788, 1415);
  const int pixel_x = objecttest::PixelX(6037);
  EXPECT_EQ(YTrack(6037, 5, Part1Lair), (std::vector<int>{1418, 1421, 1424, 1427, 1430}));
  EXPECT_EQ(objecttest::PixelX(6037) - pixel_x, 5 * 2);  // 2 pixels right a frame
  EXPECT_EQ(S(kWitchPhaseSlot), 7);
  for (int k = 6038; k <= 6041; ++k) {
    EXPECT_EQ(Y(k), 1430) << k;
    EXPECT_EQ(objecttest::PixelX(k), objecttest::PixelX(6037) + 16 * (k - 6037)) << k;
  }
  // At 1430 she stays and her death begins.
  EXPECT_EQ(PixelSteps(6037, 1, Part1Lair), (std::vector<int>{0}));
  EXPECT_EQ(Y(6037), 1430);
  EXPECT_EQ(S(kWitchPhaseSlot), 8);
  Part1Lair();
  EXPECT_EQ(Y(6037), 1430);
  EXPECT_EQ(S(kWitchDeathCount), 1);
}

TEST_F(LairTest, SheLeavesOnlyWhenDiamondAndPotionAreCarried) {
  S(kWitchPhaseSlot) = 8;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1790, 1430);
  for (int frame = 0; frame < 95; ++frame) Part1Lair();
  EXPECT_EQ(S(kWitchDeathCount), 91);
  EXPECT_FALSE(FirstAlive(6037));
  EXPECT_EQ(S(kWitchPhaseSlot), 8);
  Carry(29);
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 8);
  Carry(30);
  Part1Lair();
  EXPECT_EQ(S(kWitchPhaseSlot), 9);
}

TEST_F(LairTest, OnTheWayBackOnlyTheThirdPairShuttlesUntilThePotionBringsTheOthers) {
  using objecttest::PixelSteps;
  S(kWitchPhaseSlot) = 10;
  View(1000, 1300);  // in the hall, away from the ferries and the creatures under them
  Part1Lair();
  EXPECT_EQ(std::make_pair(X(6016), Y(6016)), std::make_pair(1186, 1484));
  EXPECT_EQ(std::make_pair(X(6017), Y(6017)), std::make_pair(1202, 1484));
  for (int key = 6012; key <= 6015; ++key) EXPECT_FALSE(FirstAlive(key)) << key;
  EXPECT_EQ(PixelSteps(6016, 3, Part1Lair), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(PixelSteps(6017, 3, Part1Lair), (std::vector<int>{2, 2, 2}));
  for (int key = 6012; key <= 6015; ++key) EXPECT_FALSE(FirstAlive(key)) << key;

  // Brought back, each pair runs from its west end, the west one 804 .. 886
  // and 820 .. 902, the east one from 944 and 960.
  S(kWestPairRebuilt) = 1;
  Part1Lair();
  EXPECT_EQ(std::make_pair(X(6012), Y(6012)), std::make_pair(804, 1484));
  EXPECT_EQ(X(6013), 820);
  EXPECT_FALSE(FirstAlive(6014));
  S(kEastPairRebuilt) = 1;
  Part1Lair();
  EXPECT_EQ(X(6014), 944);
  EXPECT_EQ(X(6015), 960);
  EXPECT_EQ(objecttest::RunUntil([] { return X(6012) >= 886; }, 200, Part1Lair), 886 - 804 - 1);
  EXPECT_EQ(X(6013), 902);
  EXPECT_EQ(objecttest::RunUntil([] { return X(6012) < 886; }, 200, Part1Lair),
            30 + 1);  // stands 30 frames, then turns
  EXPECT_EQ(PixelSteps(6012, 2, Part1Lair), (std::vector<int>{-2, -2}));
}

TEST_F(LairTest, OnceThePotionIsPouredItsSignalBlinksEveryThirtyOneFramesBelowTheRooms) {
  V(kPotionSignalVar) = 1;
  View(1000, 1201);
  std::vector<int> lit, dark;  // frames the cell turned to the lit and to the dark block
  auto cell = Cell(55, 91);
  for (int frame = 1; frame <= 70; ++frame) {
    Part1PlatformResetAndPotionSignal();
    ClearBlockQueue();
    const auto now = Cell(55, 91);
    if (now != cell && now == std::make_pair(0, 220)) lit.push_back(frame);
    if (now != cell && now == std::make_pair(3, 21)) dark.push_back(frame);
    cell = now;
  }
  EXPECT_EQ(lit, (std::vector<int>{15, 46}));
  EXPECT_EQ(dark, (std::vector<int>{31, 62}));
  // Up in the rooms it stands.
  View(1000, 1200);
  for (int frame = 0; frame < 40; ++frame) Part1PlatformResetAndPotionSignal();
  EXPECT_EQ(Cell(55, 91), cell);
}

TEST_F(LairTest, TheBackDoorOpensAndItsCounterGoesOn) {
  S(kWitchPhaseSlot) = 10;
  for (int frame = 1; frame <= 30; ++frame) {
    Part1Lair();
    EXPECT_EQ(V(kLairDoneVar), frame >= 22 ? 1 : 0) << frame;
  }
  EXPECT_EQ(S(kBackDoorCounter), 30);
  EXPECT_EQ(S(kFallingRowB2), 11);
  EXPECT_EQ(Cell(204, 90), std::make_pair(3, 183));
  EXPECT_EQ(Cell(204, 93), std::make_pair(3, 96));
}

}  // namespace

// The switchable colours and the side flag across the first part: for a view
// in each colour zone of the west rooms, the lower floor, the upper house,
// the target room and the exit corridor, one frame of the part 1 script
// leaves the colours that the last zone there asks for (off, on, on + 7 or
// on + 10) and its side flag.
namespace {

constexpr int kOff = -1;        // colours off: no switchable colour blocks
constexpr int kUntouched = -9;  // the frame leaves the flag as it was

struct ColourView {
  const char* name;
  int x, y;
  int extra;  // kOff, or the count above the full count
  int side;   // 0, 1 or kUntouched
  std::function<void()> state = nullptr;
};
void PrintTo(const ColourView& v, std::ostream* os) { *os << v.name; }

class ColourZones : public Part1Test, public ::testing::WithParamInterface<ColourView> {};

constexpr int kFull = 12;

TEST_P(ColourZones, TheLastZoneSetsTheColoursAndTheSideFlag) {
  const ColourView& v = GetParam();
  SwitchFullCount = kFull;
  if (v.state) v.state();
  SwitchActiveCount = kFull + 3;  // a count no zone sets
  SideWallColours = kUntouched;
  View(v.x, v.y);
  Frame();
  EXPECT_EQ(int(SwitchActiveCount), v.extra == kOff ? 0 : kFull + v.extra);
  EXPECT_EQ(SideWallColours, v.side);
}

void InTheRealm() {
  VampireRealm = 1;
  VampireSetRead = 1;     // no image swap here
  S(kVampireBeaten) = 3;  // the vampire's fight is over
}

// The witch stands in her lair in that phase of the fight.
template <int kPhase>
void InTheFight() {
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1850, 1360);
  S(kWitchPhaseSlot) = kPhase;
}

const ColourView kViews[] = {
    // The west rooms.
    {"start_room_corner_on_plus_ten", 200, 1100, 10, kUntouched},
    {"start_room_corner_below_off", 200, 1121, kOff, kUntouched},
    {"hall_door_on_side_off", 520, 1130, 0, 0},
    {"hall_door_upper_on_side_off", 500, 1100, 0, 0},
    {"beside_the_hall_door_side_on", 474, 1100, 0, 1},
    {"east_of_the_door_side_on", 578, 1130, kOff, 1, [] { S(kGuardsDeal) = 1; }},
    {"west_rooms_above_on", 700, 1100, 0, kUntouched},
    {"west_rooms_below_off", 700, 1130, kOff, kUntouched},
    // The lower floor.
    {"lift_shaft_side_off", 320, 1300, kOff, 0},
    {"lift_shaft_east_side_on", 353, 1300, kOff, 1},
    {"lift_running_on", 330, 1300, 0, 0, [] { S(kLeverPulled) = 1; }},
    {"platform_hall_on_side_off", 800, 1300, 0, 0},
    {"platform_hall_after_the_fight_began_off", 800, 1300, kOff, kUntouched, [] { S(kWitchPhaseSlot) = 1; }},
    {"falling_rows_over_the_hall_plus_seven", 1200, 1350, 7, 1},
    {"falling_rows_plus_seven", 1400, 1350, 7, 1},
    {"parchment_corner_off", 1650, 1350, kOff, 1},
    {"way_back_hall_on_side_off", 1150, 1300, 0, 0, [] { S(kWitchPhaseSlot) = 10; }},
    // The witch's fight: dark while the view is at x 1761..1805.
    {"lair_patrol_on", 1820, 1300, 0, kUntouched, InTheFight<3>},
    {"lair_patrol_dark_off", 1761, 1300, kOff, kUntouched, InTheFight<3>},
    {"lair_floor_breaks_on", 1806, 1300, 0, kUntouched, InTheFight<5>},
    {"lair_shootable_on", 1820, 1300, 0, kUntouched, InTheFight<6>},
    {"lair_shootable_dark_off", 1805, 1300, kOff, kUntouched, InTheFight<6>},
    {"lair_sinks_on", 1760, 1300, 0, kUntouched, InTheFight<7>},
    {"lair_dies_on", 1820, 1300, 0, kUntouched, InTheFight<8>},
    // The upper house.
    {"upper_passage_on_side_off", 1450, 1000, 0, 0},
    {"upper_passage_dark_spot_off", 1490, 835, kOff, 0},
    {"top_room_off", 1600, 600, kOff, kUntouched},
    {"climbing_room_plus_seven", 1550, 820, 7, 1},
    {"hatch_hall_plus_seven", 2000, 900, 7, 1},
    {"lower_corridor_plus_seven", 2000, 1150, 7, kUntouched},
    {"store_room_door_on", 1700, 1120, 0, kUntouched},
    {"springboard_hall_plus_seven", 2300, 900, 7, 1},
    // The target room and the exit corridor.
    {"target_room_west_on", 2500, 1120, 0, 1},
    {"target_room_on", 2600, 1120, 0, kUntouched},
    {"target_room_first_dark_strip_off", 2650, 1120, kOff, kUntouched},
    {"target_room_second_dark_strip_off", 2690, 1120, kOff, kUntouched},
    {"exit_corridor_on_side_on", 2900, 1140, 0, 1},
    // The vampire's realm.
    {"realm_west_on", 2400, 800, 0, kUntouched, InTheRealm},
    {"realm_first_plus_seven", 2450, 800, 7, kUntouched, InTheRealm},
    {"realm_plus_seven_side_off", 2500, 800, 7, 0, InTheRealm},
    {"realm_east_plus_seven_side_on", 2700, 800, 7, 1, InTheRealm},
};
INSTANTIATE_TEST_SUITE_P(PartOne, ColourZones, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ColourView>& i) { return std::string(i.param.name); });

}  // namespace

// The exit corridor and the runes at its end, as the part 1 script runs
// them: the two traps that grow out of its floor and the runes' page that
// waits there.
namespace {

using objecttest::Place;

class ExitCorridorRows : public Part1Test {};

// The two traps grow at their spots on line 1196, are gone in their 42nd
// frame and grow again after their own pauses; near the hero each costs 150
// a frame.
TEST_F(ExitCorridorRows, TheTwoTrapsGrowAtTheirSpotsAndComeBackAfterTheirPauses) {
  struct Trap {
    int key, x, pause;
  };
  const Trap traps[] = {{6134, 2820, 50}, {6155, 2890, 70}};
  std::map<int, std::vector<int>> alive_frames;
  for (int n = 1; n <= 130; ++n) {
    View(2600, 1100);
    Frame();
    for (const Trap& t : traps) {
      if (objecttest::Alive(t.key)) {
        if (alive_frames[t.key].empty() || alive_frames[t.key].back() != n - 1) {
          EXPECT_EQ((Place{X(t.key), Y(t.key)}), (Place{t.x, 1196})) << t.key << " at " << n;
        }
        alive_frames[t.key].push_back(n);
      }
    }
    objecttest::Reap();
  }
  for (const Trap& t : traps) {
    SCOPED_TRACE(t.key);
    const std::vector<int>& f = alive_frames[t.key];
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front(), 1);
    EXPECT_EQ(std::count_if(f.begin(), f.end(), [](int n) { return n <= 41; }), 41);  // there 41 frames
    EXPECT_EQ(std::find(f.begin(), f.end(), 42), f.end());
    const auto again = std::find_if(f.begin(), f.end(), [](int n) { return n > 42; });
    ASSERT_NE(again, f.end());
    EXPECT_EQ(*again, 44 + t.pause);
  }
  // The first trap beside the hero: 150 a frame.
  View(2820 - 66, 1196 - 60);
  Frame();
  EXPECT_EQ(objecttest::EnergyLost([] { Frame(); }), 150);
}

// The runes' page lies at (2936, 1214) for the talk; east of x 2841 high up
// the hero cannot jump there until he has read it.
TEST_F(ExitCorridorRows, TheRunesLieAtTheEndAndNoJumpNearThem) {
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  ASSERT_NE(StickUpEdge, StickDownEdge);
  View(2840, 1100);
  JoyY = StickDownEdge;
  Frame();
  const int e = LyingExtraEntry(23);
  ASSERT_GE(e, 0);
  EXPECT_EQ((Place{SpriteX[e], SpriteY[e]}), (Place{2936, 1214}));
  EXPECT_EQ(SpriteLayer[e], 0);
  EXPECT_EQ(TalkFrames, 24);
  EXPECT_EQ(JoyY, StickDownEdge);
  View(2841, 1123);
  Frame();
  EXPECT_EQ(JoyY, StickUpEdge);
  JoyY = StickDownEdge;
  View(2841, 1124);
  Frame();
  EXPECT_EQ(JoyY, StickDownEdge);
}

// Entering the lair or the realm empties the table at once: every entry in use
// is erased from both pages, however full the table is.
TEST_F(ScriptTest, EmptyingTheTableAtOnceErasesEveryEntryFromBothPages) {
  constexpr int kEntries = 150;  // more than the shot and extras lists hold
  for (int i = 0; i < kEntries; ++i) Sprite(9000 + i, 100 + i, 200);
  ASSERT_EQ(SpriteCount, kEntries);
  for (int e = 0; e < kEntries; ++e) SpritePageFlags[e][0] = SpritePageFlags[e][1] = 0;
  EmptySpritesAtOnce();
  EXPECT_EQ(SpriteCount, 0);
  int erased = 0;
  for (int e = 0; e < kEntries; ++e) erased += SpritePageFlags[e][0] + SpritePageFlags[e][1];
  EXPECT_EQ(erased, 2 * kEntries);
}

}  // namespace
}  // namespace level3test
