// Level 5's second-part hazards on a sprite fixture: the balloons, the
// shells that burst crabs, the girders, the beams and the push of the view,
// the krakens, the rock, the fire jets, the lava balls, the hopping extras
// and the crab that throws its shells.
#include <set>
#include <vector>

#include "engine/extras.h"
#include "engine/shots.h"
#include "level5/part2_fixture.h"
#include "platform/loaders.h"

namespace level5test {
namespace {

using Part2HazardTest = Part2Test;

TEST_F(Part2HazardTest, BalloonRisesFiresAndRisesAgainEightyFramesAfterAHit) {
  View(1600, 400);
  const auto call = Part2Frame;
  call();
  ASSERT_TRUE(FirstAlive(7199));
  EXPECT_EQ(Yof(7199), 551);
  EXPECT_EQ(Clip(7199), 1);
  for (int i = 0; i < 31; ++i) call();
  EXPECT_EQ(Yof(7199), 520);
  EXPECT_EQ(Clip(7199), -1) << "whole once the clip row reaches 32";
  call();
  EXPECT_EQ(Yof(7199), 519);  // out of the ground after 32 frames
  // Rising on, it counts to the shot interval (8): the ninth frame fires.
  for (int i = 0; i < 8; ++i) call();
  EXPECT_FALSE(FirstAlive(7208));
  call();
  ASSERT_TRUE(FirstAlive(7208));
  EXPECT_EQ(Yof(7208), Yof(7199) + 22);
  EXPECT_EQ(SpriteField(SpriteHeight, FindSprite(7208)), 7);
  EXPECT_EQ(S(kBalloon1Rise), 100);
  const int shot_x = Pixel(7208);
  call();
  EXPECT_EQ(Pixel(7208), shot_x - 3);
  // A hero shot into the balloon: the hook bursts it and starts an 80-frame pause.
  const int shot = AddShot(Xof(7199) + 4, Yof(7199) + 10);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), 1);
  EXPECT_EQ(S(kBalloon1State), -80);
  Reap();
  for (int i = 0; i < 80; ++i) call();
  EXPECT_FALSE(FirstAlive(7199));
  call();
  ASSERT_TRUE(FirstAlive(7199));
  EXPECT_EQ(Yof(7199), 551);
}

TEST_F(Part2HazardTest, AShellBurstsOnlyAnUntouchedCrabInsideItsWindow) {
  struct Case {
    int dx, dy, state, expect;
  } cases[] = {{4, 0, 0, 1},   {3, 0, 0, 0}, {14, 0, 0, 1}, {15, 0, 0, 0}, {9, -22, 0, 1},
               {9, -23, 0, 0}, {9, 5, 0, 1}, {9, 6, 0, 0},  {9, 0, 2, 2},  {9, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
    ResetSpriteTable();
    for (Slot s = kCrabShore1State; s <= kCrabShore5State; s = s + 2) S(s) = 0;
    AddSprite(7220, 2000, 300, 8, 5);          // a shell of the fifth crab's set
    AddSprite(7004, 2000 + c.dx, 300 + c.dy);  // the fifth crab
    S(kCrabShore5State) = c.state;
    ShellHitTest(kCrabShore1State, kCrabShore2State, kCrabShore3State, kCrabShore4State, kCrabShore5State);
    EXPECT_EQ(S(kCrabShore5State), c.expect);
    EXPECT_EQ(S(kCrabShore1State), 0);
  }
}

TEST_F(Part2HazardTest, GirdersDropChunksAtTheirFourCounts) {
  View(2000, 300);
  std::vector<int> p1_drops, p2_drops;
  int k = 0;
  for (int call = 0; call < 229; ++call) {
    KillSprite(7230);
    KillSprite(7231);
    Reap();
    const int g1_before = Yof(7222);
    Part2Frame();
    k = S(kGirder1Counter);
    if (FirstAlive(7230)) p1_drops.push_back(k);
    if (FirstAlive(7231)) p2_drops.push_back(k);
    if (k == 82) {
      EXPECT_EQ(Yof(7222), g1_before) << "a drop count keeps the girders still";
    }
    if (k == 37) {
      EXPECT_EQ(Yof(7222), 295 - 37);
    }
  }
  EXPECT_EQ(p1_drops, (std::vector<int>{38, 82, 141, 211}));
  EXPECT_EQ(p2_drops, (std::vector<int>{38, 82, 211}));
  EXPECT_EQ(Yof(7222), 295) << "back down at the cycle's end";
  EXPECT_EQ(Yof(7223), 295 - 72);
  EXPECT_EQ(k, 0) << "the cycle of rest + 211 frames ends";
}

TEST_F(Part2HazardTest, ABeamHitPushesTheViewOnlyWhileTheFirstFlagIsSetWithTestArguments) {
  struct Case {
    int first, second, push, loss;
  } cases[] = {{1, 1, 7, 750}, {0, 1, 0, 0}, {1, 0, 7, 0}, {0, 0, 0, 0}};
  View(2300, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.first << c.second);
    ResetSpriteTable();
    S(kBeam1State) = 0;
    S(kBeamPush) = 0;
    ProtectionEnded = c.first;
    AngelAbsent = c.second;
    FlyingBeam({.x1 = 2000,
                .x2 = 2600,
                .y1 = 80,
                .y2 = 500,
                .key = 7239,
                .x = HeroX() + 3,
                .y = HeroY(),
                .state_slot = kBeam1State,
                .push_slot = kBeamPush,
                .pause = 15,
                .push_length = 7,
                .burst = 217});
    ASSERT_TRUE(FirstAlive(7239));
    const int loss = Loss([] {
      FlyingBeam({.x1 = 2000,
                  .x2 = 2600,
                  .y1 = 80,
                  .y2 = 500,
                  .key = 7239,
                  .x = HeroX() + 3,
                  .y = HeroY(),
                  .state_slot = kBeam1State,
                  .push_slot = kBeamPush,
                  .pause = 15,
                  .push_length = 7,
                  .burst = 217});
    });
    EXPECT_EQ(loss, c.loss);
    EXPECT_EQ(S(kBeamPush), c.push);
    EXPECT_EQ(S(kBeam1State), -15);
    EXPECT_FALSE(FirstAlive(7239));
  }
}

TEST_F(Part2HazardTest, ForcedScrollPushesTwentyEightUnitsOverSevenFrames) {
  View(2300, 300);
  FineX = 1;
  S(kBeamPush) = 7;
  for (int i = 0; i < 7; ++i) ForcedScrollLeft(kBeamPush, 4);
  EXPECT_EQ(EdgeXAbsPos, 2300 - 28);
  EXPECT_EQ(FineX, 1);
  EXPECT_EQ(S(kBeamPush), 0);
  for (int slot : {0, -3}) {
    S(kBeamPush) = slot;
    ForcedScrollLeft(kBeamPush, 4);
    EXPECT_EQ(EdgeXAbsPos, 2300 - 28);
    EXPECT_EQ(S(kBeamPush), slot);
  }
}

TEST_F(Part2HazardTest, KrakenComesOutOfTheWaterTopFirstAndVanishesUpward) {
  View(2300, 300);
  struct Step {
    int call, state, clip1, clip2, y;
  } steps[] = {{3, -2, 1, -1, 524},   {4, -2, 3, -1, 522},   {22, -2, 39, -1, 486}, {23, -3, -1, -1, 484},
               {28, -3, -1, -1, 474}, {29, -4, -1, 38, 472}, {30, -4, -1, 36, 470}, {47, -4, -1, 2, 436}};
  int call = 0;
  for (const Step& s : steps) {
    while (call < s.call) {
      Part2Frame();
      ++call;
    }
    SCOPED_TRACE(testing::Message() << "call " << call);
    EXPECT_EQ(S(kKraken1State), s.state);
    EXPECT_EQ(Clip(7142, 0), s.clip1);
    EXPECT_EQ(Clip(7142, 1), s.clip2);
    EXPECT_EQ(Yof(7142), s.y);
  }
  Part2Frame();
  EXPECT_EQ(S(kKraken1State), 0);
  EXPECT_FALSE(FirstAlive(7142));
  EXPECT_EQ(S(kKraken1Count), 1) << "one jump of the series of four";
}

TEST_F(Part2HazardTest, RockChangesStateAtExactlyItsThreeTurningPoints) {
  View(2650, 500);
  std::vector<std::pair<int, int>> turns;  // (state, x before the call) when the state changed
  int state = 0;
  for (int i = 0; i < 200 && S(kRollingRockState) >= 0; ++i) {
    const int x = Xof(7266);
    Part2Frame();
    if (S(kRollingRockState) != state) {
      state = S(kRollingRockState);
      turns.push_back({state, x});
    }
  }
  EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{1, 0}, {2, 2760}, {3, 2780}, {4, 2804}, {-20, 2804}}));
}

TEST_F(Part2HazardTest, RockHopsFollowTheirArcs) {
  // Each arc of 6 f steps ends 4 lines below its start; then the rock
  // sinks by (y2 - y1) / (N - 6 f) a step to the end line.
  struct Case {
    int x1, y1, x2, y2, steps_to_x2, f, lowest, per_step;
  } cases[] = {{2718, 614, 2760, 647, 28, 3, 594, 3},
               {2760, 647, 2780, 670, 14, 1, 643, 3},
               {2780, 670, 2804, 709, 16, 2, 658, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hop to " << c.x2);
    ResetSpriteTable();
    AddSprite(7266, c.x1, c.y1);
    S(kRollingRockStep) = 0;
    int lowest = c.y1;
    int steps = 0;
    while (Xof(7266) != c.x2 && steps < 50) {
      RockHop(c.x1, c.y1, c.x2, c.y2, kRollingRockStep, 7266);
      ++steps;
      lowest = std::min(lowest, Yof(7266));
      if (steps == 6 * c.f - 1) {
        EXPECT_EQ(Yof(7266), c.y1 + 4);
      }
      if (steps == 6 * c.f) {
        EXPECT_EQ(Yof(7266), c.y1 + 4 + c.per_step);
      }
    }
    EXPECT_EQ(steps, c.steps_to_x2);
    EXPECT_EQ(lowest, c.lowest);
    for (int i = 0; i < 20; ++i) RockHop(c.x1, c.y1, c.x2, c.y2, kRollingRockStep, 7266);
    EXPECT_EQ(Yof(7266), c.y2) << "it lands on the end line";
  }
}

TEST_F(Part2HazardTest, FireJetsDropOneAfterAnotherAndTheRowRests) {
  View(2500, 700);
  const int px = 8 * 332 + 146, py = 16 * 49 - 16;
  std::vector<int> created;
  for (int k = 1; k <= 30; ++k) {
    std::set<int> before;
    for (int i = 0; i < 4; ++i)
      if (FirstAlive(7267 + i)) before.insert(i);
    Part2Frame();
    for (int i = 0; i < 4; ++i)
      if (FirstAlive(7267 + i) && !before.count(i)) created.push_back(k);
    if (k == 1) {
      EXPECT_EQ(Xof(7267), px);
    }
    if (k == 20) {
      EXPECT_EQ(Yof(7267), py + 2 * 19) << "2 lines a frame";
    }
  }
  EXPECT_EQ(created, (std::vector<int>{1, 5, 9, 13}));
  // Outside the active range with the counter at rest the jets go.
  S(kFireJet1Counter) = 0;
  View(2900, 700);
  Part2Frame();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(FirstAlive(7267 + i));
  // The end of the rest starts the row again, nothing moving in that frame.
  View(2500, 700);
  S(kFireJet1Counter) = 23 + 20 + 72;
  Part2Frame();
  EXPECT_EQ(S(kFireJet1Counter), 0);
  // The left-hand row drifts 2 pixels left a frame without falling.
  ResetSpriteTable();
  S(kFireJetLeftCounter) = 0;
  Part2Frame();
  const int x0 = Pixel(7291), y0 = Yof(7291);
  EXPECT_EQ(y0, 16 * 46 - 20);
  Part2Frame();
  EXPECT_EQ(Pixel(7291), x0 - 2);
  EXPECT_EQ(Yof(7291), y0);
}

TEST_F(Part2HazardTest, LavaBallBurstsAfterItsTableRunsOut) {
  // The first two balls of the ground creatures, one on each height table.
  struct Case {
    int key;
    Slot slot;
    int table, steps, pause;
  } cases[] = {{7668, kLavaBall1, 0, 80, 30}, {7669, kLavaBall2, 1, 40, 35}};
  View(2000, 2000);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table);
    ResetSpriteTable();
    S(c.slot) = 0;
    Part2Frame();
    ASSERT_TRUE(FirstAlive(c.key));
    const std::uint8_t* heights = ImageSlots[Level5Slot(c.table == 0 ? "LAV_FLUG" : "LAV_FL2")];
    Part2Frame();
    EXPECT_EQ(Yof(c.key), 2277 - static_cast<std::int8_t>(heights[0]));
    for (int i = 1; i < c.steps - 1; ++i) Part2Frame();
    EXPECT_TRUE(FirstAlive(c.key));
    Part2Frame();
    EXPECT_FALSE(FirstAlive(c.key));
    EXPECT_EQ(S(c.slot), -c.pause);
  }
}

// The cliff spot's extra 19 (the cliff top's script, which runs right of
// x 1995): its hop counts on while the view is left of the extra's zone, so
// the extra, laid at (2508, 400) once the view is in the zone, goes on
// from that count.
TEST_F(Part2HazardTest, CliffSpotExtraHopCountsBeforeItLiesAndGoesOnFromThatCount) {
  S(kCliffSpot) = 1;  // the block hook opened it
  S(kCliffSpotHop) = 0;
  View(1997, 300);
  for (int i = 0; i < 6; ++i) Part2Frame();
  EXPECT_EQ(S(kCliffSpotHop), 6);
  ASSERT_LT(FindPlacedExtra(19), 0) << "not laid left of its zone";
  View(2300, 300);
  std::vector<objecttest::Place> hop;
  while (S(kCliffSpotHop) >= 0 && hop.size() < 40) {
    Part2Frame();
    ASSERT_GE(FindPlacedExtra(19), 0);
    const int e = PlacedExtras[FindPlacedExtra(19)].sprite;
    hop.push_back({2 * SpriteX[e] + SpriteFineX[e], SpriteY[e]});
  }
  // K 7: up 2, left 1 pixel; 8..10: up 1, left 2; 11..13: down 1, left 2;
  // then down 2, left 1, to the floor at 400.
  const int x = 2 * 2508;
  EXPECT_EQ(hop, (std::vector<objecttest::Place>{{x - 1, 398},
                                                 {x - 3, 397},
                                                 {x - 5, 396},
                                                 {x - 7, 395},
                                                 {x - 9, 396},
                                                 {x - 11, 397},
                                                 {x - 13, 398},
                                                 {x - 14, 400}}));
  EXPECT_EQ(S(kCliffSpotHop), -1);
}

TEST_F(Part2HazardTest, ThrowingCrabBurstsAgainstTheHeroIntoThreeShells) {
  View(1800, 2050);
  const auto call = Part2Frame;
  call();
  ASSERT_TRUE(FirstAlive(7001));
  const int start = Pixel(7001);
  call();
  EXPECT_EQ(Pixel(7001), start + 2);
  // Against the hero, not higher than Y + 89: it bursts.
  SpriteX[FindSprite(7001)] = HeroX();
  SpriteY[FindSprite(7001)] = EdgeYAbsPos + 89;
  call();
  EXPECT_EQ(S(kPart3Crab2State), 2);
  for (int k : {7010, 7011, 7012}) EXPECT_TRUE(FirstAlive(k));
  EXPECT_FALSE(FirstAlive(7001));
  // A shot kill (state -1) leaves the crab alone for good.
  S(kPart3Crab2State) = -1;
  Reap();
  call();
  EXPECT_FALSE(FirstAlive(7001));
}

}  // namespace
}  // namespace level5test
