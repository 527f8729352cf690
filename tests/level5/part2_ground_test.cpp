// The two large creatures of level 5 that grow out of the ground, on a
// sprite fixture: the bodies' segments, the creature that rises and grabs
// the hero, the RS creature's volleys and its chain of explosions; and the
// RM creature of the third part (drawn by the same routines): its rise, its
// hit limits, the target its first shot fixes, its grab, and the bursts that
// only the second appearance makes.
#include <algorithm>
#include <vector>

#include "level5/level5_fixture.h"
#include "level5/part2_fixture.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

using Part2GroundTest = Part2Test;

TEST_F(Part2GroundTest, BodySegmentsSinkIntoTheGroundLine) {
  // Depth e: the upper segments' y and clip row, the hand's clip row, the
  // lower ones' clip row (absent: not made at that depth).
  constexpr int kAbsent = 99;
  struct Case {
    int e, upper_y, upper_clip, hand_clip, lower_clip;
  } cases[] = {{0, 2000, -1, -1, -1},
               {10, 2010, -1, -1, 10},
               {19, 2019, -1, -1, 1},
               {20, 2020, -1, 21, kAbsent},
               {30, 2030, 30, 11, kAbsent},
               {40, 2040, 20, 1, kAbsent},
               {41, 2041, 19, kAbsent, kAbsent},
               {59, 2059, 1, kAbsent, kAbsent},
               {60, 0, kAbsent, kAbsent, kAbsent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.e);
    ResetSpriteTable();
    RmCreatureParts(2000, 2000, 7638, 0, c.e);
    auto clip = [&](int key) { return FirstAlive(key) ? Clip(key) : kAbsent; };
    EXPECT_EQ(clip(7638), c.upper_clip);
    if (c.upper_clip != kAbsent) {
      EXPECT_EQ(Yof(7641), c.upper_y);
    }
    EXPECT_EQ(clip(7642), c.hand_clip);
    EXPECT_EQ(clip(7643), c.lower_clip);
    EXPECT_EQ(clip(7646), c.lower_clip);
  }
  // Sinking from depth 0: the lower segments go at 20, the hand at 41.
  ResetSpriteTable();
  RmCreatureParts(2000, 2000, 7638, 0, 0);
  EXPECT_EQ(Xof(7642), 2036);
  EXPECT_EQ(Yof(7643), 2040);
  RmCreatureParts(2000, 2000, 7638, 0, 20);
  EXPECT_FALSE(FirstAlive(7643));
  EXPECT_EQ(Clip(7642), 21);
  // The grabbing pose's grip, 2 pixels right of its place; the RS body mirrors the hand.
  ResetSpriteTable();
  RmCreatureParts(2000, 2000, 7638, 2, 0);
  EXPECT_EQ(Pixel(7647), 2 * 2030 + 2);
  EXPECT_EQ(Yof(7647), 2040);
  RmCreatureParts(2000, 2000, 7638, 2, 70);
  EXPECT_TRUE(FirstAlive(7647)) << "the grip stays, hidden";
  EXPECT_EQ(Clip(7647), 0);
  ResetSpriteTable();
  RsCreatureParts(2000, 2000, 7672, 2, 0);
  EXPECT_EQ(Xof(7676), 2000 - 4);
  EXPECT_EQ(Xof(7677), 2004);
  EXPECT_EQ(Pixel(7681), 2 * 2000 + 2);
}

TEST_F(Part2GroundTest, CaptureCreatureRisesStaysSinksAndGrabs) {
  auto call = [] {
    CaptureHero({.x1 = 1800,
                 .x2 = 2800,
                 .y1 = 1500,
                 .y2 = 2900,
                 .phase_slot = kCapture1Phase,
                 .toggle_slot = kCapture1Toggle,
                 .captured_slot = kCapture1Captured,
                 .x = 2100,
                 .y = 2654,
                 .k0 = 7638,
                 .pause = 70,
                 .view_line = 2670});
  };
  View(2300, 2600);
  struct Step {
    int call, phase, upper_y;
  } steps[] = {{1, 1, 0},        {2, 2, 2654 + 59}, {60, 60, 2655}, {61, 61, 2654},
               {179, 179, 2654}, {200, 200, 2674},  {240, 240, 0},  {241, -70, 0}};
  int n = 0;
  for (const Step& s : steps) {
    while (n < s.call) {
      call();
      Reap();
      ++n;
    }
    SCOPED_TRACE(testing::Message() << "call " << n);
    EXPECT_EQ(S(kCapture1Phase), s.phase);
    EXPECT_EQ(Yof(7638), s.upper_y);
  }
  // A view below the line makes a risen creature sink at once, 2 a frame.
  ResetSpriteTable();
  S(kCapture1Phase) = 100;
  View(2300, 2671);
  call();
  EXPECT_EQ(S(kCapture1Phase), 181) << "101 becomes 180, then one more";
  // The pause ends only with the view at or above the line.
  S(kCapture1Phase) = -1;
  call();
  EXPECT_EQ(S(kCapture1Phase), -1);
  View(2300, 2670);
  call();
  EXPECT_EQ(S(kCapture1Phase), 0);
  // Grab: the hero close in front of it and his feet between its top and ground line.
  ResetSpriteTable();
  S(kCapture1Phase) = 100;
  View(2060, 2560);
  call();
  EXPECT_EQ(S(kCapture1Captured), 1);
  HeroShown = 1;
  const int loss = Loss(call);
  EXPECT_EQ(loss, 100);
  EXPECT_EQ(HeroShown, 0) << "no firing while held";
  EXPECT_EQ(S(kCapture1Phase), 101) << "the grip holds";
  EXPECT_TRUE(FirstAlive(7647));
}

const RsMonsterArgs& kRs = Level5RsCreatures[0];

TEST_F(Part2GroundTest, RsCreatureFiresVolleysOfThreeAndDiesInAChainOfExplosions) {
  View(1950, 2200);
  std::vector<int> fired;
  int lowest = 0;
  for (int i = 0; i < 70; ++i) {
    RsMonster(kRs);
    for (int k : kRs.shots)
      if (FirstAlive(k) && SpriteField(SpriteHeight, FindSprite(k)) == 14 && Xof(k) == 2086) fired.push_back(i + 1);
    lowest = std::min(lowest, S(kRs1Shot));
    Reap();
  }
  EXPECT_EQ(fired, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(S(kRs1SavedY), 2200);
  EXPECT_EQ(lowest, -29) << "paused once all three were gone, counting up in the same frame";
  // Dying: past the hits to survive, then 61 frames of sinking with explosions.
  ResetSpriteTable();
  S(kRs1Hits) = 6;
  RsMonster(kRs);
  EXPECT_EQ(S(kRs1Hits), -1);
  std::vector<std::pair<int, int>> bursts;  // (H, explosion key) first seen
  std::vector<int> seen;
  for (int i = 0; i < 70 && S(kRs1Hits) > -100; ++i) {
    RsMonster(kRs);
    for (int e = 212; e <= 218; ++e)
      if (FindSprite(e) >= 0 && std::find(seen.begin(), seen.end(), e) == seen.end()) {
        seen.push_back(e);
        bursts.push_back({S(kRs1Hits), e});
      }
  }
  EXPECT_EQ(S(kRs1Hits), -100);
  // A key whose explosion still shows is not spawned again: E1 at -39, E2
  // at -42, E3 at -56, E4 and E5 at -58 find theirs alive (no draw passes here).
  EXPECT_EQ(bursts, (std::vector<std::pair<int, int>>{
                        {-2, 212}, {-8, 213}, {-20, 214}, {-24, 215}, {-28, 216}, {-47, 217}, {-54, 218}}));
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// The RM creature of the third part on a sprite fixture: its rise, its hit
// limits, the target its first shot fixes, its grab, and the bursts that
// only the second appearance makes.

namespace level5test {
namespace {

// The first appearance's slots, keys and place in a zone of the test's own,
// wider than the room, and with a hit limit of the test's choosing: the
// view's moves below stay inside it.
RmMonsterArgs ArgsOfTheTest(int hit_limit) {
  return {2900,
          3900,
          2400,
          3300,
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

TEST_F(RmTest, RisesInSixtyFramesDoingNothingElseWithTestArguments) {
  const RmMonsterArgs a = ArgsOfTheTest(6);
  S(kRmFirstHits) = 50;  // hits made now are not looked at
  for (int i = 1; i < 60; ++i) {
    SilentRmMonster(a);
    ASSERT_EQ(S(kRmFirstRiseCount), i);
  }
  EXPECT_TRUE(FirstAlive(7752));
  EXPECT_EQ(S(kRmFirstShotCycle), 0);
  EXPECT_EQ(S(kRmFirstHits), 50);
  SilentRmMonster(a);
  EXPECT_EQ(S(kRmFirstRiseCount), -1);
  SilentRmMonster(a);
  EXPECT_EQ(S(kRmFirstHits), -1);  // now the hits count: sinking starts
}

TEST_F(RmTest, SinksAfterMoreHitsThanItsLimitWithTestArguments) {
  struct Case {
    int limit, hits;
    bool sinks;
  } cases[] = {{6, 6, false}, {6, 7, true}, {4, 4, false}, {4, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " " << c.hits);
    ResetSpriteTable();
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    const RmMonsterArgs a = ArgsOfTheTest(c.limit);
    Risen(a);
    S(kRmFirstHits) = c.hits;
    SilentRmMonster(a);
    EXPECT_EQ(S(kRmFirstHits) < 0, c.sinks);
  }
}

TEST_F(RmTest, TheFirstShotOfACycleFixesTheTargetForAllThreeWithTestArguments) {
  const RmMonsterArgs a = ArgsOfTheTest(6);
  Risen(a);
  EdgeXAbsPos = 3360;  // right of the creature (its shots fly right), out of its grab
  for (int i = 0; i < 10; ++i) SilentRmMonster(a);
  ASSERT_TRUE(FirstAlive(7682));
  EXPECT_EQ(Xof(7682), 3376 + 22);
  EXPECT_EQ(S(kRmFirstTargetX), 3360);
  EXPECT_EQ(S(kRmFirstTargetY), 2700);
  EdgeYAbsPos = 2650;  // the hero moves; the cycle keeps the first target
  for (int i = 0; i < 20; ++i) SilentRmMonster(a);
  ASSERT_TRUE(FirstAlive(7684));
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

TEST_F(RmTest, GrabDetachesTheOverlayAndHoldsTheHeroWhileItLivesWithTestArguments) {
  const RmMonsterArgs a = ArgsOfTheTest(6);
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

TEST_F(RmTest, OnlyTheSecondAppearanceBurstsWhileItSinksWithTestArguments) {
  for (bool silent : {true, false}) {
    SCOPED_TRACE(silent);
    ResetSpriteTable();
    for (Slot s = kRmFirstSpare; s <= kRmFirstRiseCount; s = s + 1) S(s) = 0;
    const RmMonsterArgs a = ArgsOfTheTest(4);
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
