// Level 3's object routines on small sprites and a small map of their own.
#include <vector>

#include "engine/extras.h"
#include "house_monsters.h"
#include "level3_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/zone_extras.h"
#include "platform/controls.h"

namespace level3test {
namespace {

// Fixture for level 3's object routines, set up so that each routine finds a picture in every slot
// it asks for and the hero starts at full energy in the first part.
class ObjectsTest : public Level3Test {
 protected:
  // The base SetUp runs first, and the assignments below then override whatever it left in place.
  void SetUp() override {
    Level3Test::SetUp();
    LEVELPART = 1;
    SpriteViewLive = 1;
    View(1000, 1000);
    // Only empty slots 1 to 349 are filled, each with a 16 by 16 image of value 40 + s % 100, so
    // slot 163 gets 103; slots that are already set keep their own images.
    for (int s = 1; s < 350; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = rulestest::Image(16, 16, 40 + s % 100);
    // Slots 351 to 699 reuse the image 350 below them, so slot 400 shows the same picture as slot
    // 50; slot 350 is left as it is.
    for (int s = 351; s < 700; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = ImageSlots[s - 350];
    // Every empty extra picture among the first 50 gets one 16 by 16 image of value 90.
    for (int k = 0; k < 50; ++k)
      if (ExtraImages[k] == nullptr) ExtraImages[k] = rulestest::Image(16, 16, 90);
    // The energy losses checked below (250, 500 and 1000 from 10000) are counted from this full,
    // equal start.
    Energy = 10000;
    MaxEnergy = 10000;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
  }
  // Puts a plain 16 by 16 sprite under `key` at (x, y), with a single image of value 50.
  static void Sprite(int key, int x, int y) {
    CreateSprite(rulestest::Image(16, 16, 50), nullptr, key, 16, 16, x, y, 0);
  }
  // Makes a hero shot: a sprite keyed 20000 + HeroShotCount, so the first shot is 20000 and the
  // next 20001, plus a shot entry that points at that sprite. It returns the new shot's index.
  int ShotAt(int x, int y, int active, int phase) {
    CreateSprite(rulestest::Image(16, 16, 60), nullptr, 20000 + HeroShotCount, 16, 16, x, y, 0);
    HeroShot& s = AppendHeroShot();
    // The shot refers to the last entry in the sprite table, which is the sprite created two lines
    // above.
    s.sprite = SpriteCount - 1;
    s.active = active;
    s.impact_phase = phase;
    return HeroShotCount - 1;
  }
};

// A zone extra lies in x 100 to 200 and y 400 to 600. It stays while the view is inside both
// ranges, and it is reported gone once the view moves to the edge of the x range with y far
// outside.
TEST_F(ObjectsTest, ZoneExtrasComeAndGoInTheBands) {
  // Slot 300 is the extra's slot in both calls of the zone form.
  constexpr Slot kTaken = SlotNumber(300);  // a slot of the test's own
  View(150, 500);
  PlaceExtraInZone(100, 200, 400, 600, 7, 160, 550, kTaken);
  EXPECT_EQ(PlacedExtraGone(7), 0);
  View(102, 2000);  // an x band, y far outside
  PlaceExtraInZone(100, 200, 400, 600, 7, 160, 550, kTaken);
  EXPECT_EQ(PlacedExtraGone(7), 1);
  Reap();
  // Collected: not laid out again; leaving without a band frame keeps it.
  View(150, 500);
  // The x-range form is called twice inside the range without a band frame, and extra 9 must still
  // be there.
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  View(105, 500);
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  EXPECT_EQ(PlacedExtraGone(9), 0);
  RemovePlacedExtra(9);
  Reap();
  // A slot value of -1 makes the next call inside the range lay out nothing, so PlacedExtraGone(9)
  // reports 1.
  S(kShaftFireBurst2) = -1;
  View(150, 500);
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  EXPECT_EQ(PlacedExtraGone(9), 1);
}

// Runs the trap for 43 frames. On each frame the trap is visible, the value of its pause slot is
// recorded.
TEST_F(ObjectsTest, TrapStaysInTheBandsAndRunsItsCycle) {
  std::vector<int> shown;
  View(150, 500);
  for (int f = 0; f < 43; ++f) {
    // The pause argument is 50, which gives the final slot value of -50 checked at the end.
    AnimatedZoneTrap(100, 200, 400, 600, 6127, 300, 550, 50, kRealmTrapPauseFirst);
    const int e = FindSprite(6127);
    if (f == 0) {
      EXPECT_EQ(SpriteLayer[e], 0);
    }
    // On frame 5 the view is moved briefly to x 102 for one extra call, and the trap must survive
    // that call.
    if (f == 5) {
      View(102, 500);  // a band: nothing moves, nothing goes
      AnimatedZoneTrap(100, 200, 400, 600, 6127, 300, 550, 50, kRealmTrapPauseFirst);
      EXPECT_TRUE(Alive(6127));
      View(150, 500);
    }
    if (e >= 0 && SpriteRemoval[e] == -1) shown.push_back(S(kRealmTrapPauseFirst));
  }
  // The trap is first seen with the slot at 1 and last seen at 41. After 43 frames the slot holds
  // -50, the negated pause.
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 41);
  EXPECT_EQ(S(kRealmTrapPauseFirst), -50);
}

// The creature rises and strikes until its state slot turns negative. It then holds -40, the
// negated last argument, and the sprite is gone.
TEST_F(ObjectsTest, RiseAndStrikeAndTheCeilingDrop) {
  View(1500, 1400);
  std::vector<int> ys;
  for (int f = 0; f < 40 && S(kCreature1State) >= 0; ++f) {
    RiseAndStrike(1310, 1710, 6007, 1566, 1478, 1420, kCreature1State, 40);
    if (S(kCreature1State) == 1) {
      // While in state 1 the sprite stands at 1564, 2 left of the 1566 it is given.
      EXPECT_EQ(X(6007), 1564);  // the strike images are wider
    }
    ys.push_back(Y(6007));
  }
  EXPECT_EQ(ys[0], 1476);
  EXPECT_EQ(S(kCreature1State), -40);
  EXPECT_FALSE(Alive(6007));

  // fall 21, period 60: 19 frames of 2 lines, then 14 at once.
  View(1500, 900);
  // The first call places the drop at 957 without moving it.
  CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
  EXPECT_EQ(Y(6074), 957);
  // Calls 2 to 20 are 19 frames of 2 lines each, so the drop is at 957 + 38 = 995.
  for (int f = 2; f <= 20; ++f) CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
  EXPECT_EQ(Y(6074), 957 + 38);
  // Call 21 drops the remaining 14 lines at once, giving 957 + 52 = 1009.
  CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
  EXPECT_EQ(Y(6074), 957 + 52);
  // Calls 22 to 29 leave the drop alive. Call 30 removes it.
  for (int v = 22; v < 30; ++v) CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
  EXPECT_TRUE(Alive(6074));
  CeilingDrop(kCeilingDropFirst, 60, 1550, 6074, 21, 957);
  EXPECT_FALSE(Alive(6074));
}

// Both ferry keys sit at (1060, 1105) on the loaded map, and 6000 is made again as a 32 by 32
// sprite. The camera edge must move from 1000 to 1001 only once, although two ferries carry the
// hero.
TEST_F(ObjectsTest, TwoFerriesCarryingStepTheCameraOnce) {
  LoadTheMap();
  View(1000, 1000);
  for (int key : {6000, 6001}) Sprite(key, 1060, 1105);
  // Clears slots 5 to 8 so that both ferries start from zero. The second ferry uses the direction
  // and wait slots 2 above the first.
  for (int s : {5, 6, 7, 8}) ScriptSlots[s] = 0;
  CreateSprite(ImageSlots[9], nullptr, 6000, 32, 32, 1060, 1105, 0);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1000, 1105, 1200);
  FerryPlatform(900, 1200, 6001, kWestFerryDir + 2, kWestFerryWait + 2, 1000, 1105, 1200);
  EXPECT_EQ(EdgeXAbsPos, 1001);
  EXPECT_EQ(S(kUnusedFrameSlot), 1);
}

// The ferry starts at xa 1010 and travels toward xb 1020. The 80 recorded x values must show it at
// 1020 for 31 frames: the frame it arrives plus 30 frames standing.
TEST_F(ObjectsTest, FerryWaitsThirtyFramesAtEachEndAndComesBackAtXa) {
  View(1000, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  EXPECT_EQ(X(6000), 1010);
  std::vector<int> xs;
  for (int f = 0; f < 80; ++f) {
    FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
    xs.push_back(X(6000));
  }
  int still = 0;
  for (std::size_t i = 0; i < xs.size() && xs[i] == 1020; ++i) still += 1;
  // The run that is counted starts at the first frame where x is 1020.
  const auto at_end = std::find(xs.begin(), xs.end(), 1020) - xs.begin();
  for (std::size_t i = at_end; i < xs.size() && xs[i] == 1020; ++i) ++still;
  EXPECT_EQ(still, 31);  // the arriving frame, and 30 frames standing
  // Killed in a band, it comes back at xa.
  View(902, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  Reap();
  View(1000, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  EXPECT_EQ(X(6000), 1010);
}

// Two ferries share one stage slot and differ only in `side`. A riser under them strikes once per
// pass, and each strike should move the shared stage on by one.
TEST_F(ObjectsTest, StagedPairWearsDownInFiveStrikes) {
  View(1000, 1000);
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6012,
                       .dir = kWestFerryADir,
                       .wait = kWestFerryAWait,
                       .xa = 1100,
                       .y = 1212,
                       .xb = 1200,
                       .stage = kWestPairStage,
                       .side = 0});
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6013,
                       .dir = kWestFerryBDir,
                       .wait = kWestFerryBWait,
                       .xa = 1140,
                       .y = 1212,
                       .xb = 1240,
                       .stage = kWestPairStage,
                       .side = 1});
  // Direction slot A is set to 0, and the riser is given this same slot as `ferry_dir`.
  S(kWestFerryADir) = 0;
  struct Look {
    int stage, a, b;
  };
  std::vector<Look> looks;
  // Each of the 6 strikes clears the riser's trigger and state, then runs it for up to 200 frames
  // until the trigger turns negative.
  for (int strike = 0; strike < 6; ++strike) {
    S(kHallRiser1Trigger) = 0;
    S(kHallRiser1State) = 0;
    for (int f = 0; f < 200 && S(kHallRiser1Trigger) >= 0; ++f) {
      View(1000, 1000);
      RiseUnderFerry({.x1 = 600,
                      .x2 = 1900,
                      .key = 6005,
                      .x = 1000,
                      .y = 1300,
                      .top = 1280,
                      .slot = kHallRiser1State,
                      .pause = 30,
                      .ferry_a = 6012,
                      .ferry_b = 6013,
                      .stage = kWestPairStage,
                      .trigger = kHallRiser1Trigger,
                      .ferry_dir = kWestFerryADir});
    }
    Reap();
    const int a = FindSprite(6012), b = FindSprite(6013);
    looks.push_back({S(kWestPairStage), a >= 0 ? int(SpriteImage[a] - ImageSlots[0]) : -1,
                     b >= 0 ? int(SpriteImage[b] - ImageSlots[0]) : -1});
  }
  // The stage climbs 1, 2, 3, 4, 5 and stays at 5 on the sixth strike, by which time ferry 6012 is
  // gone.
  const int expected_stage[6] = {1, 2, 3, 4, 5, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(looks[i].stage, expected_stage[i]) << i;
  EXPECT_EQ(FindSprite(6012), -1);
  // Stage 4: the sides differ (slots 52 and 51).
  S(kWestPairStage) = 3;
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6012,
                       .dir = kWestFerryADir,
                       .wait = kWestFerryAWait,
                       .xa = 1100,
                       .y = 1212,
                       .xb = 1200,
                       .stage = kWestPairStage,
                       .side = 0});
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6013,
                       .dir = kWestFerryBDir,
                       .wait = kWestFerryBWait,
                       .xa = 1140,
                       .y = 1212,
                       .xb = 1240,
                       .stage = kWestPairStage,
                       .side = 1});
  S(kHallRiser1Trigger) = 0;
  S(kHallRiser1State) = 0;
  for (int f = 0; f < 200 && S(kHallRiser1Trigger) >= 0; ++f)
    RiseUnderFerry({.x1 = 600,
                    .x2 = 1900,
                    .key = 6005,
                    .x = 1000,
                    .y = 1300,
                    .top = 1280,
                    .slot = kHallRiser1State,
                    .pause = 30,
                    .ferry_a = 6012,
                    .ferry_b = 6013,
                    .stage = kWestPairStage,
                    .trigger = kHallRiser1Trigger,
                    .ferry_dir = kWestFerryADir});
  EXPECT_EQ(S(kWestPairStage), 4);
  EXPECT_EQ(SpriteImage[FindSprite(6012)], ImageSlots[52]);
  EXPECT_EQ(SpriteImage[FindSprite(6013)], ImageSlots[51]);
}

// The profile is filled with 7 first, so any entry that keeps 7 shows that no setter wrote it. The
// cases run in order without a refill.
TEST_F(ObjectsTest, BounceProfilesWriteTheirEntriesOnly) {
  for (int& v : JumpProfile) v = 7;
  const struct {
    void (*set)();
    int length, e0, e8, e9, e23, last_written, last_value, untouched;
  } cases[] = {
      {SetBounceJump1, 45, 324, 324, 216, 0, 46, -324, 47},
      {SetBounceJump2, 46, 432, 432, 324, 0, 46, -432, 47},
      {SetBounceJump3, 56, 400, 400, 400, 300, 54, -400, 55},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_EQ(JumpProfileLength, c.length);
    EXPECT_EQ(JumpProfile[0], c.e0);
    EXPECT_EQ(JumpProfile[8], c.e8);
    EXPECT_EQ(JumpProfile[9], c.e9);
    EXPECT_EQ(JumpProfile[23], c.e23);
    EXPECT_EQ(JumpProfile[c.last_written], c.last_value);
    EXPECT_EQ(JumpProfile[c.untouched], 7);
  }
}

// With the view at (2279, 1122) the hero stands at the board, which starts at x 2322. Facing 0
// pushes it left.
TEST_F(ObjectsTest, SpringBoardPushDropFerryAndBounces) {
  View(2322 - 43, 1212 - 90);
  SpringBoard();
  EXPECT_EQ(X(6115), 2322);
  HeroFacing = 0;
  SpringBoard();
  EXPECT_LT(X(6115), 2322);  // pushed left
  // Pushed left past 2158 it drops into place.
  SpriteX[FindSprite(6115)] = 2150;
  for (int f = 0; f < 30 && S(kSpringboardDropped) == 0; ++f) SpringBoard();
  EXPECT_EQ(S(kSpringboardDropped), 1);
  EXPECT_EQ(S(kSpringboardPause), -30);
  // Bounces: the jump ends two steps before its length, three profiles.
  const int e = FindSprite(6115);
  View(SpriteX[e] - 60, SpriteY[e] - 106);
  S(kSpringboardPause) = 0;
  std::vector<int> lengths;
  // Each pass sets JumpStep two short of the current length, so the jump is at its end. The board
  // then ends it and loads the next profile: lengths 45, 46, 56, and 56 again.
  for (int b = 0; b < 4; ++b) {
    NotJumping = 0;
    JumpStep = JumpProfileLength - 2;
    SpringBoard();
    EXPECT_EQ(NotJumping, 1);
    lengths.push_back(JumpProfileLength);
  }
  EXPECT_EQ(lengths, (std::vector<int>{45, 46, 56, 56}));
  // Off the board: the 13th frame brings the normal jump back.
  NotJumping = 1;
  for (int f = 1; f <= 12; ++f) {
    SpringBoard();
    EXPECT_EQ(JumpProfileLength, 56) << f;
  }
  SpringBoard();
  EXPECT_EQ(JumpProfileLength, 24);
  EXPECT_EQ(S(kSpringboardBounces), 0);
}

// The monster is run until state 2, where it sits at y 1192. The view is then placed so the hero
// touches it while its hit count reaches 4. The single frame must add exactly one explosion
// sprite, set state 3, and take 1000 energy.
TEST_F(ObjectsTest, LoweredMonsterTouchedAndShotInOneFrameBurstsOnce) {
  View(800, 1100);
  for (int f = 0; f < 40 && S(kLoweredMonsterState) != 2; ++f) LoweredMonster(HallLoweredMonster());
  ASSERT_EQ(S(kLoweredMonsterState), 2);
  EXPECT_EQ(Y(6056), 1192);
  // Bring the hero onto it and count the fourth hit.
  const int a = FindSprite(6056);
  View(SpriteX[a] - 62, SpriteY[a] - 80);
  S(kLoweredMonsterHits) = 4;
  const int explosions_before = SpriteCount;
  LoweredMonster(HallLoweredMonster());
  EXPECT_EQ(S(kLoweredMonsterState), 3);
  EXPECT_EQ(SpriteCount, explosions_before + 1);
  EXPECT_EQ(Energy, 9000);
}

// The first call sets cells (240, 51) and (240, 53) to (2, 101) and brings out 6094. Ten hits kill
// the monster, and after the reap it is not made again.
TEST_F(ObjectsTest, HatchMonsterResetByABandDeadOneIncluded) {
  auto run = [] { HatchMonster(kFirstHatchMonster); };
  LoadTheMap();
  View(2000, 800);
  run();
  EXPECT_EQ(Cell(240, 53), std::make_pair(2, 101));
  EXPECT_EQ(Cell(240, 51), std::make_pair(2, 101));
  EXPECT_TRUE(Alive(6094));
  S(kHatch1Hits) = 10;  // a smart bomb
  run();
  EXPECT_EQ(S(kHatch1Dead), 1);
  EXPECT_FALSE(Alive(6091));
  Reap();
  run();
  EXPECT_EQ(FindSprite(6091), -1);  // stays dead
  // At view x 1812 the routine clears its slots 137 to 140, 149, 540 and 541, dead flag included.
  // Back at 2000 it builds 6091 again.
  View(1812, 800);
  run();
  for (int s : {137, 138, 139, 140, 149, 540, 541}) EXPECT_EQ(ScriptSlots[s], 0) << s;
  View(2000, 800);
  run();
  EXPECT_TRUE(Alive(6091));
}

// At view x 1400, left of trigger_x 1420, the trigger stays 0. At 1420 the first row starts
// falling.
TEST_F(ObjectsTest, FallingRowsTimingAndTheRectKillingOneAFrame) {
  View(1400, 1400);
  FallingTrio({.x1 = 1150,
               .x2 = 1675,
               .k1 = 6071,
               .k2 = 6072,
               .k3 = 6022,
               .x = 1450,
               .y = 1484,
               .s1 = kFallingRowA1,
               .s2 = kFallingRowA2,
               .s3 = kFallingRowA3,
               .trigger = kFallingRowATrigger,
               .trigger_x = 1420});
  EXPECT_EQ(S(kFallingRowATrigger), 0);
  View(1420, 1400);
  const int y0 = Y(6071);
  for (int f = 0; f < 6; ++f)
    FallingTrio({.x1 = 1150,
                 .x2 = 1675,
                 .k1 = 6071,
                 .k2 = 6072,
                 .k3 = 6022,
                 .x = 1450,
                 .y = 1484,
                 .s1 = kFallingRowA1,
                 .s2 = kFallingRowA2,
                 .s3 = kFallingRowA3,
                 .trigger = kFallingRowATrigger,
                 .trigger_x = 1420});
  EXPECT_EQ(S(kFallingRowA1), 1);
  EXPECT_EQ(S(kFallingRowA2), 0);
  EXPECT_EQ(Y(6071), y0 + 6);  // the trigger's frame counts 2: 6 frames of 1 line
  EXPECT_EQ(Y(6072), 1484);
  // Two more frames move row 1 by 4 lines, 2 a frame, to y0 + 10. Row 2 has started and moved 2
  // lines from 1484.
  for (int f = 0; f < 2; ++f)
    FallingTrio({.x1 = 1150,
                 .x2 = 1675,
                 .k1 = 6071,
                 .k2 = 6072,
                 .k3 = 6022,
                 .x = 1450,
                 .y = 1484,
                 .s1 = kFallingRowA1,
                 .s2 = kFallingRowA2,
                 .s3 = kFallingRowA3,
                 .trigger = kFallingRowATrigger,
                 .trigger_x = 1420});
  EXPECT_EQ(Y(6071), y0 + 10);
  EXPECT_EQ(Y(6072), 1486);
  EXPECT_EQ(S(kFallingRowA2), 1);
  EXPECT_EQ(S(kFallingRowA3), 0);

  // The rect form kills at most one object a frame.
  Reap();
  View(1525, 834);
  // The three rect-form sprites are placed at y 3000, and the trigger is preset to 20.
  for (int k : {6080, 6081, 6082}) Sprite(k, 1604, 3000);
  S(kClimbRowTrigger) = 20;
  // One call ends row 1 (-1) and starts row 2 (1), the next call does the same for rows 2 and 3,
  // and the third sets the trigger to -1. This gives one kill per frame.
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
  EXPECT_EQ(S(kClimbRow1), -1);
  EXPECT_EQ(S(kClimbRow2), 1);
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
  EXPECT_EQ(S(kClimbRow2), -1);
  EXPECT_EQ(S(kClimbRow3), 1);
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
  EXPECT_EQ(S(kClimbRowTrigger), -1);
}

// A bomb dropped from the vampire at (1040, 560) appears at (1042, 636), 12 wide. It is still
// alive after 36 frames and bursts on the 37th. At 2 lines a frame that is 74 lines, reaching 710,
// and no energy is lost.
TEST_F(ObjectsTest, VampireBombs) {
  View(1000, 600);
  Sprite(6136, 1040, 560);
  VampireDropBomb(6144, 6136);
  EXPECT_EQ(X(6144), 1042);
  EXPECT_EQ(Y(6144), 636);
  EXPECT_EQ(SpriteWidth[FindSprite(6144)], 12);
  for (int f = 0; f < 36; ++f) VampireBombs();
  EXPECT_TRUE(Alive(6144));
  VampireBombs();
  EXPECT_FALSE(Alive(6144));  // burst at 710 without harm
  EXPECT_EQ(Energy, 10000);
  Reap();
  // A bomb placed at (1060, 680) bursts on its first frame and costs 250 energy.
  Sprite(6145, 1060, 680);
  VampireBombs();
  EXPECT_FALSE(Alive(6145));
  EXPECT_EQ(Energy, 9750);
}

TEST_F(ObjectsTest, BlockColumnsPairsAndRows) {
  LoadTheMap();
  ClearBlockQueue();
  // Step 1 writes the second tile (3, 76) into row 21, while rows 22 and 23 keep the map's own
  // tiles.
  SlideBlockColumn4({.column = 10,
                     .row = 20,
                     .step = 1,
                     .s0 = 3,
                     .t0 = 184,
                     .s1 = 3,
                     .t1 = 76,
                     .s2 = 3,
                     .t2 = 21,
                     .s3 = 3,
                     .t3 = 20});
  EXPECT_EQ(Cell(10, 21), std::make_pair(3, 76));
  EXPECT_EQ(Cell(10, 22), std::make_pair(0, 17));
  EXPECT_EQ(Cell(10, 23), std::make_pair(0, 37));
  RiseBlockColumn4(12, 20, 2);
  EXPECT_EQ(Cell(12, 21), std::make_pair(0, 17));
  EXPECT_EQ(Cell(12, 23), std::make_pair(0, 57));
  // Step 4 of the slide and of the rise must queue no block replacements.
  const int queued = BlockReplaceCount;
  SlideBlockColumn4({.column = 10,
                     .row = 20,
                     .step = 4,
                     .s0 = 3,
                     .t0 = 184,
                     .s1 = 3,
                     .t1 = 76,
                     .s2 = 3,
                     .t2 = 21,
                     .s3 = 3,
                     .t3 = 20});
  RiseBlockColumn4(12, 20, 4);
  EXPECT_EQ(BlockReplaceCount, queued);
  // Writing the pair at (30, 30) with tile 224 puts tile 227 in the cell below.
  SetBlockPair(30, 30, 0, 224);
  EXPECT_EQ(Cell(30, 31), std::make_pair(0, 227));
  ClearBlockQueue();
  View(1500, 1100);
  // The largest number of replacements queued in any one of 60 animated frames must be 80 (68 + 6
  // + 6), which keeps it under 200.
  int most = 0;
  for (int f = 0; f < 60; ++f) {
    const int before = BlockReplaceCount;
    AnimateLevel3Blocks();
    most = std::max(most, BlockReplaceCount - before);
    ClearBlockQueue();
  }
  EXPECT_EQ(most, 68 + 6 + 6);
  EXPECT_LT(most, 200);
}

TEST_F(ObjectsTest, DoorBreaksAndTheFallingBlock) {
  LoadTheMap();
  // Each case reloads the map and sprite table. An expected cell of (-1, -1) means that cell keeps
  // the tile it had before the call.
  const struct {
    int half, state, slot_after;
    std::pair<int, int> upper, lower;
    bool block;
  } cases[] = {
      {1, 0, 1, {1, 31}, {-1, -1}, false},
      {2, 0, 1, {1, 31}, {1, 51}, true},
      {2, 1, 1, {-1, -1}, {1, 51}, false},
      {0, 0, 0, {-1, -1}, {-1, -1}, false},
  };
  for (const auto& c : cases) {
    LoadTheMap();
    ResetSpriteTable();
    S(kDoorAStep) = 0;
    S(kFallingBlockRunning) = 0;
    const auto up = Cell(318, 76), low = Cell(318, 77);
    BreakDoorStep({.half = c.half,
                   .state = c.state,
                   .slot = kDoorAStep,
                   .s1 = 1,
                   .t1 = 31,
                   .s2 = 1,
                   .t2 = 32,
                   .s3 = 1,
                   .t3 = 51,
                   .s4 = 1,
                   .t4 = 52,
                   .offset = 0});
    EXPECT_EQ(S(kDoorAStep), c.slot_after) << c.half << c.state;
    EXPECT_EQ(Cell(318, 76), c.upper.first < 0 ? up : c.upper) << c.half << c.state;
    EXPECT_EQ(Cell(318, 77), c.lower.first < 0 ? low : c.lower) << c.half << c.state;
    EXPECT_EQ(S(kFallingBlockRunning) == 1, c.block);
    // Sprite 200 exists exactly when a half was broken.
    EXPECT_EQ(FindSprite(200) >= 0, c.half != 0);
  }
  // The falling block: 7 frames of 2 lines, then cells.
  ASSERT_EQ(S(kFallingBlockRunning), 0);
  BreakDoorStep({.half = 2,
                 .state = 0,
                 .slot = kDoorAStep,
                 .s1 = 1,
                 .t1 = 31,
                 .s2 = 1,
                 .t2 = 32,
                 .s3 = 1,
                 .t3 = 51,
                 .s4 = 1,
                 .t4 = 52,
                 .offset = 0});
  const int y = Y(6125);
  // Seven frames at 2 lines move the block 14 lines. On the eighth frame it is removed and its
  // tiles are written into (318, 77) and (319, 77).
  for (int f = 0; f < 7; ++f) RunFallingBlock(0, 108, 0, 109);
  EXPECT_EQ(Y(6125), y + 14);
  RunFallingBlock(0, 108, 0, 109);
  EXPECT_FALSE(Alive(6125));
  EXPECT_EQ(Cell(318, 77), std::make_pair(0, 108));
  EXPECT_EQ(Cell(319, 77), std::make_pair(0, 109));
  EXPECT_EQ(S(kFallingBlockRunning), 0);
}

TEST_F(ObjectsTest, SwitchesCountAShotOncePerFrameAndOpenTheGate) {
  LoadTheMap();
  View(2950, 1250);
  // A shot in its -2 impact phase at (3030, 1330) counts one hit on switch 2.
  ShotAt(3030, 1330, 0, -2);
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch2), 1);
  // Two more frames turn switch 2 to -1. That places extra 16, rewrites cells in row 86, and shows
  // burst 209.
  ShotTargetSwitches();
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch2), -1);
  EXPECT_EQ(PlacedExtraGone(16), 0);
  EXPECT_EQ(Cell(356, 86), std::make_pair(3, 166));
  EXPECT_EQ(Cell(360, 86), std::make_pair(3, 20));
  EXPECT_TRUE(Alive(209));
  // A shot not in its -2 phase does not count.
  ShotAt(3030, 1270, 1, -1);
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch1), 0);
}

TEST_F(ObjectsTest, VentShooterCycle) {
  LoadTheMap();
  View(500, 1200);
  // Calls 1 to 49 produce no vent. The 50th call, matching period 50, opens it.
  for (int f = 1; f < 50; ++f)
    VentShooter({.x1 = 0,
                 .x2 = 1190,
                 .vent = 6422,
                 .shot = 6428,
                 .column = 28,
                 .row = 81,
                 .cycle = kVent1Cycle,
                 .shot_state = kVent1ShotState,
                 .period = 50,
                 .burst_key = 209});
  EXPECT_EQ(FindSprite(6422), -1);
  VentShooter({.x1 = 0,
               .x2 = 1190,
               .vent = 6422,
               .shot = 6428,
               .column = 28,
               .row = 81,
               .cycle = kVent1Cycle,
               .shot_state = kVent1ShotState,
               .period = 50,
               .burst_key = 209});
  // The vent's cell becomes (3, 201). The vent stands at 8 * 28 + 146 = 370, and the shot starts
  // at 16 * 81 - 20 = 1276.
  EXPECT_EQ(Cell(28, 81), std::make_pair(3, 201));
  EXPECT_EQ(X(6422), 8 * 28 + 146);
  EXPECT_EQ(Y(6428), 16 * 81 - 20);
  EXPECT_EQ(S(kVent1ShotState), 1);
  VentShooter({.x1 = 0,
               .x2 = 1190,
               .vent = 6422,
               .shot = 6428,
               .column = 28,
               .row = 81,
               .cycle = kVent1Cycle,
               .shot_state = kVent1ShotState,
               .period = 50,
               .burst_key = 209});
  // Each later frame lifts the shot 3 lines, to 1273.
  EXPECT_EQ(Y(6428), 16 * 81 - 23);
  for (int f = 0; f < 10; ++f)
    VentShooter({.x1 = 0,
                 .x2 = 1190,
                 .vent = 6422,
                 .shot = 6428,
                 .column = 28,
                 .row = 81,
                 .cycle = kVent1Cycle,
                 .shot_state = kVent1ShotState,
                 .period = 50,
                 .burst_key = 209});
  // The cycle count runs 50, 51, and after ten more calls reaches 61. The next call resets it to
  // 0, puts back tiles (1, 133) and (1, 153), and removes the vent.
  EXPECT_EQ(S(kVent1Cycle), 61);
  EXPECT_TRUE(Alive(6422));
  VentShooter({.x1 = 0,
               .x2 = 1190,
               .vent = 6422,
               .shot = 6428,
               .column = 28,
               .row = 81,
               .cycle = kVent1Cycle,
               .shot_state = kVent1ShotState,
               .period = 50,
               .burst_key = 209});
  EXPECT_EQ(S(kVent1Cycle), 0);
  EXPECT_EQ(Cell(28, 81), std::make_pair(1, 133));
  EXPECT_EQ(Cell(28, 82), std::make_pair(1, 153));
  EXPECT_FALSE(Alive(6422));
  // The projectile bursts above 16 * row - 100.
  for (int f = 0; f < 40 && Alive(6428); ++f)
    VentShooter({.x1 = 0,
                 .x2 = 1190,
                 .vent = 6422,
                 .shot = 6428,
                 .column = 28,
                 .row = 81,
                 .cycle = kVent1Cycle,
                 .shot_state = kVent1ShotState,
                 .period = 50,
                 .burst_key = 209});
  EXPECT_FALSE(Alive(6428));
  EXPECT_EQ(S(kVent1ShotState), 0);
}

}  // namespace
}  // namespace level3test
