// The RM creature of the third part on a sprite fixture: its rise, its hit
// limits, the target its first shot fixes, its grab, and the bursts that
// only the second appearance makes.
#include <vector>

#include "level5/objects_fixture.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

RmMonsterArgs Args(int hit_limit) {
  return {3000,
          3800,
          2500,
          3200,
          kRmFirstSpare,
          kRmFirstShotCycle,
          kRmFirstGrab,
          kRmFirstTargetY,
          kRmFirstTargetX,
          kRmFirstHits,
          kRmFirstRiseCount,
          3376,
          2826,
          7752,
          30,
          {7682, 7683, 7684},
          2763,
          3361,
          {209, 210, 211},
          {212, 213, 214, 215, 216, 217, 218},
          hit_limit};
}

class RmTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    EdgeXAbsPos = 3200;  // in the room, out of its reach
    EdgeYAbsPos = 2700;
  }
  // Through its 60 frames of rising.
  static void Risen(const RmMonsterArgs& a) {
    for (int i = 0; i < 60; ++i) SilentRmMonster(a);
  }
};

TEST_F(RmTest, RisesInSixtyFramesDoingNothingElse) {
  const RmMonsterArgs a = Args(6);
  S(kRmFirstHits) = 50;  // hits made now are not looked at
  for (int i = 1; i < 60; ++i) {
    SilentRmMonster(a);
    ASSERT_EQ(S(kRmFirstRiseCount), i);
  }
  EXPECT_TRUE(Alive(7752));
  EXPECT_EQ(S(kRmFirstShotCycle), 0);
  EXPECT_EQ(S(kRmFirstHits), 50);
  SilentRmMonster(a);
  EXPECT_EQ(S(kRmFirstRiseCount), -1);
  SilentRmMonster(a);
  EXPECT_EQ(S(kRmFirstHits), -1);  // now the hits count: sinking starts
}

TEST_F(RmTest, SinksAfterMoreHitsThanItsLimit) {
  struct Case {
    int limit, hits;
    bool sinks;
  } cases[] = {{6, 6, false}, {6, 7, true}, {4, 4, false}, {4, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " " << c.hits);
    ResetSpriteTable();
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    const RmMonsterArgs a = Args(c.limit);
    Risen(a);
    S(kRmFirstHits) = c.hits;
    SilentRmMonster(a);
    EXPECT_EQ(S(kRmFirstHits) < 0, c.sinks);
  }
}

TEST_F(RmTest, TheFirstShotOfACycleFixesTheTargetForAllThree) {
  const RmMonsterArgs a = Args(6);
  Risen(a);
  EdgeXAbsPos = 3360;  // right of the creature (its shots fly right), out of its grab
  for (int i = 0; i < 10; ++i) SilentRmMonster(a);
  ASSERT_TRUE(Alive(7682));
  EXPECT_EQ(Xof(7682), 3376 + 22);
  EXPECT_EQ(S(kRmFirstTargetX), 3360);
  EXPECT_EQ(S(kRmFirstTargetY), 2700);
  EdgeYAbsPos = 2650;  // the hero moves; the cycle keeps the first target
  for (int i = 0; i < 20; ++i) SilentRmMonster(a);
  ASSERT_TRUE(Alive(7684));
  EXPECT_EQ(S(kRmFirstTargetX), 3360);
  EXPECT_EQ(S(kRmFirstTargetY), 2700);
  // The shots drift toward the target's height, above the reference line
  // 2763: up 2 lines a frame while the view is not right of x 3361.
  const int y = Yof(7684);
  SilentRmMonster(a);
  EXPECT_EQ(Yof(7684), y - 2);
  EdgeXAbsPos = 3362;
  SilentRmMonster(a);
  EXPECT_EQ(Yof(7684), y - 3);
}

TEST_F(RmTest, GrabDetachesTheOverlayAndHoldsTheHeroWhileItLives) {
  const RmMonsterArgs a = Args(6);
  Risen(a);
  EdgeXAbsPos = 3330;  // hero x + 23 < 3376 < hero x + 63
  EdgeYAbsPos = 2750;  // 2826 < Y + 104 < 2886
  OverlayOff = 0;
  EXPECT_EQ(Loss([&] { SilentRmMonster(a); }), 100);
  EXPECT_EQ(S(kRmFirstGrab), 1);
  EXPECT_EQ(OverlayOff, 1);
  EXPECT_EQ(HeroShown, 0);
  EXPECT_EQ(JoyX, StickRightEdge);
  EXPECT_EQ(Loss([&] { SilentRmMonster(a); }), 100);
  // A sinking creature grabs no one.
  for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
  ResetSpriteTable();
  Risen(a);
  S(kRmFirstHits) = -5;
  SilentRmMonster(a);
  EXPECT_EQ(S(kRmFirstGrab), 0);
}

TEST_F(RmTest, OnlyTheSecondAppearanceBurstsWhileItSinks) {
  for (bool silent : {true, false}) {
    SCOPED_TRACE(silent);
    ResetSpriteTable();
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    const RmMonsterArgs a = Args(4);
    Risen(a);
    S(kRmFirstHits) = -1;
    std::vector<int> bursts;
    int frames = 0;
    while (S(kRmFirstHits) > -100 && frames++ < 100) {
      silent ? SilentRmMonster(a) : RmMonster(a);
      for (int key = 212; key <= 218; ++key) {
        const int e = FindSprite(key);
        if (e < 0) continue;
        bursts.push_back(key);
        RemoveSpriteAt(e);
      }
    }
    EXPECT_EQ(S(kRmFirstHits), -100);
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(bursts.size(), silent ? 0u : 12u);
  }
}

}  // namespace
}  // namespace level5test
