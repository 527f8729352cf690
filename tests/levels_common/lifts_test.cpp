// Lifts carrying the hero.
#include "levels/common/lifts.h"
#include "engine/rules_fixture.h"

namespace rulestest {
namespace {

constexpr int kKey1 = 6000, kKey2 = 6001;
constexpr int kX = 300, kY = 600;
// Two slots of ScriptSlots and one past its end.
constexpr Slot kSlot = SlotNumber(50), kOtherSlot = SlotNumber(51);
constexpr Slot kSlotPastTheEnd = SlotNumber(5000);
constexpr int kTravel = 20, kStop = 10;

class LiftTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ImageSlots[10] = Image(16, 16, 40);
    ImageSlots[11] = Image(16, 16, 41);
    LevelNumber = 3;
    EdgeXAbsPos = 240;
    EdgeYAbsPos = 496;
    PageBase = 14688;
    GroundBelow1 = GroundBelow4 = 1;
    SwitchFullCount = 21;
  }
  // One frame as the game runs it: the frame's claims reset, then the lift.
  void Frame(int a = 100, int b = 400, int stop = kStop) {
    HeroOnLift = 0;
    LiftContactFree = 1;
    VerticalStepFree = 1;
    SwitchActiveCount = 0;
    RunLift({.a = a,
             .b = b,
             .key1 = kKey1,
             .key2 = kKey2,
             .x = kX,
             .y = kY,
             .c = kSlot,
             .p = kTravel,
             .s = stop,
             .image1 = 10,
             .image2 = 11});
  }
  int LiftY() { return SpriteField(SpriteY, FindSprite(kKey1)); }
};

TEST_F(LiftTest, FullCycleCarriesTheHeroUpAndDown) {
  std::string phases;
  int settled_y = 0;
  for (int frame = 1; frame <= 2 * kStop + 2 * kTravel; ++frame) {
    Frame();
    ASSERT_GE(FindSprite(kKey1), 0);
    ASSERT_GE(FindSprite(kKey2), 0);
    EXPECT_EQ(SpriteY[FindSprite(kKey2)], LiftY());
    EXPECT_EQ(SpriteX[FindSprite(kKey2)], kX + 8);
    const int t = frame % (2 * kStop + 2 * kTravel);
    EXPECT_EQ(S(kSlot), t);
    // The hero stays on the platform: the view follows it.
    const int gap = LiftY() - EdgeYAbsPos;
    EXPECT_GE(gap, 101) << "frame " << frame;
    EXPECT_LE(gap, 109) << "frame " << frame;
    phases += char('0' + HeroOnLift);
    if (HeroOnLift != 0) {
      EXPECT_EQ(SwitchActiveCount, 21u);
    }
    if (frame == kStop) settled_y = EdgeYAbsPos;
  }
  // Rest, a still frame, 19 frames up carrying the hero, rest at the top, 19
  // frames down. Going down the view steps with the platform; the claim of a
  // sinking lift needs the hero a little lower in its window (the fall of the
  // hero brings him there in the game), see the next test.
  EXPECT_EQ(phases, std::string(kStop, '0') + std::string(kTravel - 1, '1') + std::string(kStop + 1, '0') +
                        std::string(kTravel - 1, '0') + "0");
  EXPECT_EQ(LiftY(), kY);
  EXPECT_EQ(EdgeYAbsPos, settled_y);
  EXPECT_EQ(S(kSlot), 0);
}

TEST_F(LiftTest, SinkingLiftClaimsTheHeroStandingOnIt) {
  for (int frame = 0; frame < 2 * kStop + kTravel; ++frame) Frame();
  ASSERT_EQ(S(kSlot), 2 * kStop + kTravel);
  const int before = LiftY();
  EdgeYAbsPos = LiftY() - 104;  // the hero landed on the platform
  Frame();
  EXPECT_EQ(HeroOnLift, 2);
  EXPECT_EQ(LiftContactFree, 0);
  EXPECT_EQ(LiftY(), before + 1);
  // Standing on ground that the probe four lines down does not see: no claim.
  GroundBelow4 = 0;
  EdgeYAbsPos = LiftY() - 104;
  Frame();
  EXPECT_EQ(HeroOnLift, 0);
}

TEST_F(LiftTest, RestingLiftEndsALateJumpAndAlignsTheView) {
  Frame();
  NotJumping = 0;
  JumpStep = 5;
  Frame();
  EXPECT_EQ(NotJumping, 1);
  EXPECT_EQ(JumpStep, 0);
  EXPECT_EQ(LiftContactFree, 0);
  EXPECT_EQ(HeroOnLift, 0);
}

TEST_F(LiftTest, WithoutStopTheLiftRisesAtOnce) {
  Frame(100, 400, 0);
  EXPECT_EQ(LiftY(), kY - 1);
}

TEST_F(LiftTest, LeavingTheZoneRemovesTheLiftAndRestartsIt) {
  for (int frame = 0; frame < 15; ++frame) Frame();
  EXPECT_EQ(LiftY(), kY - 5);
  EdgeXAbsPos = 420;  // within 50 beyond the right bound
  Frame();
  EXPECT_EQ(S(kSlot), 0);
  EXPECT_EQ(SpriteRemoval[FindSprite(kKey1)], 0);
  EXPECT_EQ(SpriteRemoval[FindSprite(kKey2)], 0);
  // Further away nothing happens at all.
  S(kSlot) = 7;
  EdgeXAbsPos = 460;
  Frame();
  EXPECT_EQ(S(kSlot), 7);
  // Back in the zone the lift starts again from the bottom.
  SpriteCount = 0;
  EdgeXAbsPos = 240;
  Frame();
  EXPECT_EQ(LiftY(), kY);
  EXPECT_EQ(S(kSlot), 1);
}

TEST_F(LiftTest, SecondLiftDoesNotTakeTheFirstOnesClaim) {
  for (int frame = 0; frame < 12; ++frame) Frame();  // rising with the hero
  HeroOnLift = 0;
  LiftContactFree = 1;
  VerticalStepFree = 1;
  RunLift({.a = 100,
           .b = 400,
           .key1 = kKey1,
           .key2 = kKey2,
           .x = kX,
           .y = kY,
           .c = kSlot,
           .p = kTravel,
           .s = kStop,
           .image1 = 10,
           .image2 = 11});
  EXPECT_EQ(HeroOnLift, 1);
  RunLift({.a = 100,
           .b = 400,
           .key1 = 6002,
           .key2 = 6003,
           .x = kX + 100,
           .y = kY,
           .c = kOtherSlot,
           .p = kTravel,
           .s = kStop,
           .image1 = 10,
           .image2 = 11});
  EXPECT_EQ(HeroOnLift, 1);
}

TEST_F(LiftTest, FixedLiftUsesItsOwnImage) {
  ImageSlots[36] = Image(16, 16, 42);
  RunLiftFixed(100, 400, kKey1, kKey2, kX, kY, kSlot, kTravel, kStop);
  EXPECT_EQ(SpriteImage[FindSprite(kKey1)], ImageSlots[36]);
  EXPECT_EQ(SpriteImage[FindSprite(kKey2)], ImageSlots[36]);
  // A slot outside ScriptSlots makes no lift.
  SpriteCount = 0;
  RunLiftFixed(100, 400, kKey1, kKey2, kX, kY, kSlotPastTheEnd, kTravel, kStop);
  EXPECT_EQ(SpriteCount, 0);
}

}  // namespace
}  // namespace rulestest
