// Level 2 part 2's frame, run by hand: the route's turns and half
// speed, the hold for the first helicopter pair, one wall target a frame and
// the end counter that starts the bonus count.
#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "part2_fixture.h"

namespace level2test {
namespace {

TEST_F(Part2Frame, TheRouteTurnsDownAndRightAndHalvesItsSpeed) {
  struct Case {
    int x, y, stage, half;
    int want_stage, want_direction, want_half;
  };
  const Case cases[] = {
      {2258, 242, 4, 1, 4, 1, 1}, {2259, 242, 4, 1, 5, 5, 1}, {2259, 754, 5, 1, 5, 5, 1},
      {2259, 755, 5, 1, 6, 1, 1}, {1167, 242, 4, 0, 4, 1, 0}, {1168, 242, 4, 0, 4, 1, 1},
  };
  for (const Case& c : cases) {
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Level2RouteStage = c.stage;
    AutoScrollDirection = c.stage == 5 ? 5 : 1;
    AutoScrollHalfSpeed = c.half;
    Level2Part2();
    EXPECT_EQ(Level2RouteStage, c.want_stage) << c.x << "," << c.y;
    EXPECT_EQ(AutoScrollDirection, c.want_direction) << c.x << "," << c.y;
    EXPECT_EQ(AutoScrollHalfSpeed, c.want_half) << c.x << "," << c.y;
  }
}

TEST_F(Part2Frame, TheRouteHoldsForTheFirstPairUntilBothAreGone) {
  EdgeYAbsPos = 242;
  Level2RouteStage = 4;
  for (int x : {1059, 1060, 1099, 1100}) {
    EdgeXAbsPos = x;
    AutoScrollDirection = 1;
    Level2Part2();
    EXPECT_EQ(AutoScrollDirection, (x >= 1060 && x < 1100) ? -99 : 1) << x;
  }
  S(kHeliADown) = 1;
  S(kHeliBDown) = 1;
  EdgeXAbsPos = 1080;
  AutoScrollDirection = -99;
  Level2Part2();
  EXPECT_EQ(AutoScrollDirection, 1);
}

TEST_F(Part2Frame, OneWallTargetIsBlownAFrame) {
  EdgeXAbsPos = 1900;
  EdgeYAbsPos = 242;
  Level2RouteStage = 4;
  S(kWallTargetHitFirst + 1) = 1006;  // wall 1, band 1
  S(kWallTargetHitFirst + 2) = 2006;  // wall 2, band 2
  Level2Part2();
  EXPECT_EQ(S(kWallTargetHitFirst + 1), 0);
  EXPECT_EQ(S(kWallTargetHitFirst + 2), 2006);
  EXPECT_GT(S(kWallTargetFirst + 1), 0);
}

TEST_F(Part2Frame, TheEndCounterRunsTo51ThenTheBonusCountStarts) {
  EdgeXAbsPos = 3300;
  EdgeYAbsPos = 800;
  S(kBonusWait) = 1;
  for (int f = 0; f < 50; ++f) Level2Part2();
  EXPECT_EQ(S(kBonusWait), 51);
  EXPECT_EQ(BonusCountState, 1);
  Level2Part2();
  EXPECT_EQ(BonusCountState, 0);
}

// An extra pops out of a helicopter while its hits are above the count and
// its slot is not finished, or once it has started.
TEST_F(Part2Frame, AnExtraPopsOutPastItsCountOrOnceStarted) {
  struct Case {
    int hits, slot, want_slot;
  };
  const Case cases[] = {
      {3, 0, 0},    // the count not passed
      {4, 0, 1},    // passed: the extra is placed
      {4, -1, -1},  // finished
      {0, 5, 6},    // started: it goes on whatever the hits
  };
  for (const Case& c : cases) {
    SpriteCount = 0;
    PlacedExtraCount = 0;
    Sprite(5511, 1000, 300, 32, 32);
    EdgeXAbsPos = 900;
    EdgeYAbsPos = 242;
    Level2RouteStage = 4;
    S(kHeliAHits) = c.hits;
    S(kPopOutFirst) = c.slot;
    if (c.slot > 0) PlaceExtra(ExtraImages[4], 4, 1006, 303);
    Level2Part2();
    EXPECT_EQ(S(kPopOutFirst), c.want_slot) << c.hits << "," << c.slot;
    EXPECT_EQ(FindPlacedExtra(4) >= 0, c.want_slot > 0) << c.hits << "," << c.slot;
  }
}

// A hopper pair's mover (which draws the second hopper's start the first
// time it runs) waits in the frame in which the second sprite is created.
TEST_F(Part2Frame, TheHopperMoverWaitsWhileTheSecondHopperIsCreated) {
  struct Case {
    bool a_there, b_there, mover_runs;
  };
  const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  for (const Case& c : cases) {
    SpriteCount = 0;
    S(kHoppersAMoved) = 0;
    if (c.a_there) Sprite(5060, 1880, 310, 32, 32);
    if (c.b_there) Sprite(5061, 1860, 290, 32, 32);
    EdgeXAbsPos = 1660;
    EdgeYAbsPos = 242;
    Level2RouteStage = 4;
    Level2Part2();
    ASSERT_GE(FindSprite(5060), 0);
    ASSERT_GE(FindSprite(5061), 0);
    EXPECT_EQ(S(kHoppersAMoved), c.mover_runs ? 1 : 0) << c.a_there << c.b_there;
    if (!c.mover_runs) {
      EXPECT_EQ(SpriteY[FindSprite(5061)], 290);
      EXPECT_EQ(SpriteX[FindSprite(5061)], 1860);
    }
  }
}

// The floor's walkers join one every 100 frames of their timer, which runs
// only beyond X 2287 and starts after a pause; a walker shot three times
// drops its extra, which goes on falling wherever the view is.
TEST_F(Part2Frame, TheWalkersJoinByTheirTimer) {
  struct Case {
    int x, timer, want_timer;
    std::vector<int> walkers;
  };
  const Case cases[] = {
      {2300, -3, -2, {}},
      {2287, 0, 0, {}},
      {2300, 0, 1, {5281}},
      {2300, 100, 101, {5281, 5284}},
      {2300, 300, 301, {5281, 5284, 5287, 5290}},
  };
  V(kPickPart2Walkers) = 1;
  for (const Case& c : cases) {
    SpriteCount = 0;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = 700;
    Level2RouteStage = 6;
    S(kPart2Walkers) = c.timer;
    Level2Part2();
    EXPECT_EQ(S(kPart2Walkers), c.want_timer) << c.x << "," << c.timer;
    for (int key : {5281, 5284, 5287, 5290, 5293}) {
      const bool want = std::find(c.walkers.begin(), c.walkers.end(), key) != c.walkers.end();
      EXPECT_EQ(FindSprite(key) >= 0, want) << key << " at " << c.x << "," << c.timer;
    }
  }
  // The last walker, shot three times once the four others are gone.
  SpriteCount = 0;
  PlacedExtraCount = 0;
  for (int slot : {751, 753, 755, 757}) ScriptSlots[slot] = -2;
  S(kWalkerEHits) = 3;
  S(kWalkerExtraDrop) = 0;
  Sprite(5293, 2500, 828, 32, 32);
  EdgeXAbsPos = 2300;
  S(kPart2Walkers) = 401;
  Level2Part2();
  ASSERT_GE(FindPlacedExtra(4), 0);
  EXPECT_EQ(S(kWalkerExtraDrop), 0);
  // The frame its drop starts runs it twice: once for the walkers, once
  // for a drop under way.
  Level2Part2();
  EXPECT_EQ(S(kWalkerExtraDrop), 2);
  EdgeXAbsPos = 2200;
  Level2Part2();
  EXPECT_GT(S(kWalkerExtraDrop), 2);
}

// The last walker's extra, once it springs out, drifts right only when it
// came out over one of the floor's hazard places.
TEST_F(Part2Frame, TheLastWalkersExtraDriftsRightOnlyFromAHazardPlace) {
  struct Case {
    int walker_x;
    bool drifts;
  } cases[] = {{2366, true}, {2512, false}};
  V(kPickPart2Walkers) = 1;
  for (const Case& c : cases) {
    SpriteCount = 0;
    PlacedExtraCount = 0;
    for (Slot gone : {kWalkerAState, kWalkerBState, kWalkerCState, kWalkerDState}) S(gone) = -2;
    S(kWalkerEHits) = 3;
    S(kWalkerExtraDrop) = 0;
    Sprite(5293, c.walker_x, 828, 32, 32);
    EdgeXAbsPos = 2300;
    EdgeYAbsPos = 700;
    Level2RouteStage = 6;
    S(kPart2Walkers) = 401;
    Level2Part2();
    ASSERT_GE(ExtraSpriteIndex(4), 0) << c.walker_x;
    const int x0 = SpriteX[ExtraSpriteIndex(4)];
    EXPECT_EQ(x0, c.walker_x + 8);
    for (int n = 0; n < 30; ++n) Level2Part2();
    const int drift = SpriteX[ExtraSpriteIndex(4)] - x0;
    if (c.drifts) {
      EXPECT_GT(drift, 0) << c.walker_x;
    } else {
      EXPECT_EQ(drift, 0) << c.walker_x;
    }
  }
}

// The route's fire emitters each start their first ball, at its place, one
// step inside each end of their reach, and not one step outside it: those
// above and below the route between x 1150 and 1700, those at the side from
// x 1800 on.
TEST_F(Part2Frame, TheRoutesFireEmittersStartInTheirReach) {
  struct Emitter {
    int key, left, right, x, y;  // the reach, and where the first ball is made
  };
  const Emitter emitters[] = {
      {5502, 1150, 1300, 8 * 145 + 146, 16 * 19 - 16}, {5506, 1150, 1300, 8 * 155 + 146, 16 * 19 - 16},
      {5531, 1300, 1600, 8 * 165 + 146, 16 * 19 - 16}, {5535, 1300, 1600, 8 * 175 + 146, 16 * 19 - 16},
      {5539, 1300, 1700, 8 * 185 + 146, 16 * 19 - 16}, {5543, 1150, 1300, 8 * 140 + 146, 16 * 22 - 16},
      {5547, 1150, 1300, 8 * 150 + 146, 16 * 22 - 16}, {5551, 1200, 1600, 8 * 160 + 146, 16 * 22 - 16},
      {5555, 1200, 1600, 8 * 170 + 146, 16 * 22 - 16}, {5559, 1200, 1700, 8 * 180 + 146, 16 * 22 - 16},
      {5563, 1200, 1700, 8 * 190 + 146, 16 * 22 - 16}, {5574, 1800, 3000, 8 * 275 + 150, 16 * 28 - 20},
      {5578, 1800, 3000, 8 * 270 + 148, 16 * 32 - 20}, {5582, 1800, 3000, 8 * 275 + 150, 16 * 36 - 20},
      {5586, 1800, 3000, 8 * 270 + 148, 16 * 40 - 20}, {5590, 1800, 3000, 8 * 275 + 150, 16 * 44 - 20},
  };
  for (const Emitter& e : emitters) {
    for (const auto& [x, made] :
         {std::pair{e.left + 1, true}, {e.left, false}, {e.right - 1, true}, {e.right, false}}) {
      SCOPED_TRACE(testing::Message() << e.key << " at " << x);
      ResetSpriteTable();
      ClearScriptSlots();
      S(kHelisAway) = 1;
      EdgeXAbsPos = x;
      EdgeYAbsPos = 242;
      Level2RouteStage = 4;
      Level2Part2();
      ClearBlockQueue();
      ASSERT_EQ(FindSprite(e.key) >= 0, made);
      if (made) {
        EXPECT_EQ(std::make_pair(SpriteX[FindSprite(e.key)], SpriteY[FindSprite(e.key)]), std::make_pair(e.x, e.y));
      }
    }
  }
}

}  // namespace
}  // namespace level2test
