// The second part's object routines: the door columns, the hopping extra,
// the rising monster pairs, the growing hazard in its second-part use, the
// objects falling from spots, the shot test near a point and the scenery.
#include <algorithm>
#include <utility>
#include <vector>

#include "part1_fixture.h"
#include "part2_fixture.h"
#include "zone_walk.h"

namespace level3test {

namespace {

using Part2ObjectsTest = Part2Test;

TEST_F(Part2ObjectsTest, DoorColumnStepsWriteTheStepRowAndTheColumnBelowIt) {
  struct Case {
    int rows, step;
    std::vector<std::pair<int, int>> cells;  // rows row.. row + rows - 1, (sheet, tile)
  };
  // Five-row column: the pairs are (3, 100 + s); the moving column 17, 37, 57, 57.
  const Case slides[] = {
      {5, 0, {{3, 100}, {0, 17}, {0, 37}, {0, 57}, {0, 57}}},
      {5, 2, {{-1, -1}, {-1, -1}, {3, 102}, {0, 17}, {0, 37}}},
      {5, 4, {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {3, 104}}},
      {3, 0, {{3, 100}, {0, 37}, {0, 57}}},
      {3, 2, {{-1, -1}, {-1, -1}, {3, 102}}},
  };
  for (const Case& c : slides) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, step " << c.step);
    for (int r = 0; r < 5; ++r) ReplaceBlock(300, 40 + r, 1, 1);
    if (c.rows == 5)
      SlideBlockColumn5({.column = 300,
                         .row = 40,
                         .step = c.step,
                         .s0 = 3,
                         .t0 = 100,
                         .s1 = 3,
                         .t1 = 101,
                         .s2 = 3,
                         .t2 = 102,
                         .s3 = 3,
                         .t3 = 103,
                         .s4 = 3,
                         .t4 = 104});
    else SlideBlockColumn3(300, 40, c.step, 3, 100, 3, 101, 3, 102);
    for (int r = 0; r < c.rows; ++r) {
      const auto want = c.cells[r].first < 0 ? std::pair{1, 1} : c.cells[r];
      EXPECT_EQ(Cell(300, 40 + r), want) << "row " << r;
    }
  }
  // A step past the last does nothing.
  ReplaceBlock(300, 40, 1, 1);
  SlideBlockColumn5({.column = 300,
                     .row = 40,
                     .step = 5,
                     .s0 = 3,
                     .t0 = 100,
                     .s1 = 3,
                     .t1 = 101,
                     .s2 = 3,
                     .t2 = 102,
                     .s3 = 3,
                     .t3 = 103,
                     .s4 = 3,
                     .t4 = 104});
  SlideBlockColumn3(300, 40, 3, 3, 100, 3, 101, 3, 102);
  EXPECT_EQ(Cell(300, 40), std::pair(1, 1));
}

TEST_F(Part2ObjectsTest, RaisedColumnsGrowUpOutOfTheFloor) {
  const struct {
    int rows, step;
    int tiles[4];  // rows row.. (-1 untouched)
  } cases[] = {
      {4, 0, {-1, -1, -1, 17}}, {4, 1, {-1, -1, 17, 37}}, {4, 3, {17, 37, 57, 77}}, {4, 4, {-1, -1, -1, -1}},
      {3, 0, {-1, -1, 37}},     {3, 2, {37, 57, 77}},     {3, 3, {-1, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, step " << c.step);
    for (int r = 0; r < 4; ++r) ReplaceBlock(300, 40 + r, 1, 1);
    if (c.rows == 4) RaiseBlockColumn4(300, 40, c.step);
    else RaiseBlockColumn3(300, 40, c.step);
    for (int r = 0; r < c.rows; ++r)
      EXPECT_EQ(Cell(300, 40 + r), c.tiles[r] < 0 ? std::pair(1, 1) : std::pair(0, c.tiles[r])) << r;
  }
}

TEST_F(Part2ObjectsTest, APlacedExtraHopsElevenFramesUpAndFallsOntoItsFloorWithTestArguments) {
  // Floors of the test's own (the level's are lines 796 and 797).
  PlaceExtra(ExtraImages[5], 5, 3000, 800);
  const int e = PlacedExtras[FindPlacedExtra(5)].sprite;
  S(kPairExtra5Hop) = 0;
  std::vector<int> ys;
  for (int i = 0; i < 40 && S(kPairExtra5Hop) != 100; ++i) {
    HopPlacedExtra(5, kPairExtra5Hop, 790);
    ys.push_back(SpriteY[e]);
  }
  EXPECT_EQ(ys[10], 800 - 33);  // eleven rises of 3 lines
  EXPECT_EQ(ys[11], 800 - 31);  // then 2 lines down a frame
  EXPECT_EQ(SpriteY[e], 790);
  EXPECT_EQ(S(kPairExtra5Hop), 100);
  // Done, before its start, or without the extra: nothing moves.
  for (int v : {100, -1}) {
    S(kPairExtra5Hop) = v;
    HopPlacedExtra(5, kPairExtra5Hop, 790);
    EXPECT_EQ(SpriteY[e], 790);
  }
  S(kPairExtra12Hop) = 0;
  HopPlacedExtra(12, kPairExtra12Hop, 791);
  EXPECT_EQ(S(kPairExtra12Hop), 0);
}

class RisingPairTest : public Part2Test {
 protected:
  static constexpr int kKey1 = 6216, kKey2 = 6217;
  static void Left() {
    RisingPairWalkLeft({.key1 = kKey1,
                        .key2 = kKey2,
                        .trigger_x = 3795,
                        .trigger_y = 722,
                        .x = 3906,
                        .y = 788,
                        .pause_slot = kPair1Pause,
                        .phase_slot = kPair1Phase,
                        .hit_slot = kPair1Hits,
                        .pause = 20,
                        .stop_x = 3830,
                        .burst_key = 200,
                        .frame_slot = kPair1Frame});
  }
  static void Right() {
    RisingPairWalkRight({.key1 = kKey1,
                         .key2 = kKey2,
                         .trigger_x = 3795,
                         .trigger_y = 722,
                         .x = 3806,
                         .y = 788,
                         .pause_slot = kPair1Pause,
                         .phase_slot = kPair1Phase,
                         .hit_slot = kPair1Hits,
                         .pause = 20,
                         .stop_x = 3830,
                         .burst_key = 200,
                         .frame_slot = kPair1Frame});
  }
  // Triggers the pair, lets it rise out of the floor (16 frames) and waits
  // out the one frame of pause before the walk.
  void Rise(void (*run)()) {
    View(3795, 722);
    run();
    for (int i = 0; i < 17; ++i) run();
    HeroAway();
  }
};

TEST_F(RisingPairTest, OnlyTheViewWithinTwoUnitsOfTheTriggerStartsIt) {
  const struct {
    int x, y;
    bool starts;
  } cases[] = {{3793, 722, true}, {3797, 722, true}, {3792, 722, false}, {3798, 722, false},
               {3795, 662, true}, {3795, 732, true}, {3795, 661, false}, {3795, 733, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    for (int s = 262; s <= 264; ++s) ScriptSlots[s] = 0;
    SpriteCount = 0;
    View(c.x, c.y);
    Left();
    EXPECT_EQ(FindSprite(kKey1) >= 0, c.starts);
    EXPECT_EQ(S(kPair1Phase), c.starts ? 1 : 0);
  }
}

TEST_F(RisingPairTest, ItRisesTwoRowsAFrameUnclippedThenWalksInSevenLooks) {
  View(3795, 722);
  Left();
  EXPECT_EQ(Y(kKey1), 828);
  EXPECT_EQ(X(kKey2), 3922);
  EXPECT_EQ(SpriteWidth[FindSprite(kKey2)], 24);
  EXPECT_EQ(SpriteHeight[FindSprite(kKey1)], 28);
  Left();  // phase 1 -> 2
  for (int i = 1; i <= 15; ++i) {
    Left();
    if (i < 15) {
      EXPECT_EQ(SpriteClipRow[FindSprite(kKey1)][0], 2 * i);
    }
  }
  EXPECT_EQ(S(kPair1Phase), 3);
  EXPECT_EQ(SpriteClipRow[FindSprite(kKey1)][0], -1);
  EXPECT_EQ(Y(kKey1), 828 - 28);
  HeroAway();
  const int x0 = X(kKey1);
  for (int i = 0; i < 37; ++i) Left();  // a frame of pause, then 36 walk frames
  EXPECT_EQ(X(kKey1), x0 - 36);
  EXPECT_EQ(SpriteImage[FindSprite(kKey1)], ImageSlots[243]);  // frame 36 starts the looks again
}

TEST_F(RisingPairTest, StopXTouchAndHitsEachEndThePairTheirOwnWay) {
  enum End { kStopX, kTouch, kHits };
  for (End end : {kStopX, kTouch, kHits}) {
    for (bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << end << (right ? " right" : " left"));
      for (int s = 262; s <= 264; ++s) ScriptSlots[s] = 0;
      S(kPair1Frame) = 0;
      SpriteCount = 0;
      Energy = 10000;
      Silence();
      void (*run)() = right ? Right : Left;
      Rise(run);
      if (end == kStopX) {  // one step short of the stop x
        SpriteX[FindSprite(kKey1)] = right ? 3828 : 3832;
        SpriteFineX[FindSprite(kKey1)] = right ? 2 : 0;
      }
      if (end == kHits) S(kPair1Hits) = 3;
      if (end == kTouch) HeroAt(X(kKey1), Y(kKey1));
      run();
      EXPECT_EQ(S(kPair1Phase), 0);
      EXPECT_FALSE(FirstAlive(kKey1));
      EXPECT_FALSE(FirstAlive(kKey2));
      EXPECT_EQ(Energy, end == kTouch ? 9000 : 10000);
      EXPECT_EQ(IsSamplePlaying(24), end == kTouch ? 0 : 1);
      EXPECT_EQ(IsSamplePlaying(25), end == kTouch ? 1 : 0);
      const int pause = end == kTouch ? 20 : 30;  // the pair's pause argument, or the stop's
      EXPECT_EQ(S(kPair1Pause), -pause);
      EXPECT_EQ(S(kPair1Hits), 0);
      // The pause counts up before anything else happens.
      objecttest::Reap();
      View(3795, 722);
      for (int i = 0; i < pause; ++i) run();
      EXPECT_LT(FindSprite(kKey1), 0);
      run();
      EXPECT_GE(FindSprite(kKey1), 0);
    }
  }
}

TEST_F(RisingPairTest, TwoHitsLeaveThePairWalking) {
  Rise(Left);
  S(kPair1Hits) = 2;
  Left();
  EXPECT_EQ(S(kPair1Phase), 3);
  EXPECT_TRUE(FirstAlive(kKey1));
}

class GrowingHazardWithTestArguments : public Part2Test {
 protected:
  // A hazard of the test's own in the middle floor's zone (the level's
  // first stands at x 3620, keys 6240 ..).
  static void Run() {
    GrowingHazard({.x1 = 3300,
                   .x2 = 3900,
                   .y1 = 500,
                   .y2 = 1300,
                   .k1 = 7240,
                   .k2 = 7250,
                   .k3 = 7241,
                   .k4 = 7251,
                   .upper_x = 3600,
                   .upper_y = 1132,
                   .lower_x = 3602,
                   .lower_y = 1164,
                   .phase_slot = kLeverHazardPhase,
                   .hold_slot = kLeverHazardHold,
                   .pause = 60,
                   .hold_frames = 25});
  }
};

TEST_F(GrowingHazardWithTestArguments, ItGrowsHoldsShrinksAndPausesHurtingInEveryPhase) {
  View(3600, 1074);
  Run();  // created
  const int lower = FindSprite(7241);
  EXPECT_EQ(SpriteY[lower], 1178);
  EXPECT_EQ(SpriteClipRow[lower][0], 2);
  EXPECT_EQ(SpriteLayer[lower], 0);
  EXPECT_EQ(SpriteImage[FindSprite(7240)], ImageSlots[157]);
  // Growing: phases 2..12, one step each even phase.
  for (int i = 0; i < 11; ++i) Run();
  EXPECT_EQ(S(kLeverHazardPhase), 12);
  EXPECT_EQ(S(kLeverHazardHold), 25);
  EXPECT_EQ(SpriteY[FindSprite(7241)], 1178 - 12);
  EXPECT_EQ(SpriteImage[FindSprite(7240)], ImageSlots[152]);
  // The hold: 25 frames, and contact costs 150 in each of them.
  HeroAt(X(7241), Y(7241));
  Energy = 10000;
  for (int i = 0; i < 25; ++i) Run();
  EXPECT_EQ(Energy, 10000 - 25 * 150);
  EXPECT_EQ(S(kLeverHazardHold), 0);
  EXPECT_EQ(S(kLeverHazardPhase), 12);
  // Shrinking to phase 24, still hurting; the 25th ends it with the pause.
  Energy = 10000;
  for (int i = 0; i < 12; ++i) Run();
  EXPECT_EQ(Energy, 10000 - 12 * 150);
  EXPECT_EQ(SpriteY[FindSprite(7241)], 1178);
  EXPECT_EQ(S(kLeverHazardPhase), 24);
  Run();
  EXPECT_EQ(S(kLeverHazardPhase), -60);
  EXPECT_FALSE(FirstAlive(7240));
  objecttest::Reap();
  for (int i = 0; i < 60; ++i) Run();
  EXPECT_LT(FindSprite(7240), 0);
  Run();
  EXPECT_GE(FindSprite(7240), 0);
}

TEST_F(GrowingHazardWithTestArguments, TheEdgeBandKillsItAndResetsBothSlots) {
  View(3600, 1074);
  for (int i = 0; i < 12; ++i) Run();
  ASSERT_EQ(S(kLeverHazardHold), 25);
  View(3302, 1074);
  Run();
  EXPECT_EQ(S(kLeverHazardPhase), 0);
  EXPECT_EQ(S(kLeverHazardHold), 0);
  for (int k : {7240, 7250, 7241, 7251}) EXPECT_FALSE(FirstAlive(k));
}

class DropFromSpotWithTestArguments : public Part2Test {
 protected:
  // The first drop's zone and slot, on a key of the test's own and a pause
  // of 8 (the level's: 6260, 6).
  static void Run(int armed, int spot = 1) { DropFromSpot(2800, 3424, 600, 1100, 7260, kDrop1State, 8, armed, spot); }
};

TEST_F(DropFromSpotWithTestArguments, UnarmedItWaitsTenFramesArmedItFallsAndShatters) {
  View(3300, 1000);
  Run(0);
  EXPECT_EQ(S(kDrop1State), -10);
  for (int i = 0; i < 10; ++i) Run(1);
  EXPECT_EQ(S(kDrop1State), 0);
  Run(1);
  EXPECT_EQ(X(7260), 3356);
  EXPECT_EQ(Y(7260), 1106);
  int frames = 0;
  while (S(kDrop1State) == 1 && frames < 100) {
    Run(1);
    ++frames;
  }
  EXPECT_EQ(Y(7260), 1157);
  EXPECT_EQ(S(kDrop1State), 2);
  for (int i = 0; i < 30 && S(kDrop1State) == 2; ++i) {
    Run(1);
    objecttest::Reap();
  }
  EXPECT_EQ(S(kDrop1State), -8);
}

TEST_F(DropFromSpotWithTestArguments, SpotsGiveTheirStartsAndAPendingKeyIsKilledInstead) {
  const int starts[6][3] = {{1, 3356, 1106}, {2, 3316, 1057}, {3, 3276, 1089},
                            {4, 3252, 1089}, {5, 3332, 1074}, {9, 3332, 1074}};
  View(3300, 1000);
  for (const auto& s : starts) {
    SpriteCount = 0;
    S(kDrop1State) = 0;
    Run(1, s[0]);
    EXPECT_EQ(X(7260), s[1]) << s[0];
    EXPECT_EQ(Y(7260), s[2]) << s[0];
  }
  // The key still waits for its removal: it is killed, and nothing falls.
  KillSprite(7260);
  S(kDrop1State) = 0;
  Run(1);
  EXPECT_EQ(S(kDrop1State), 1);
  EXPECT_FALSE(FirstAlive(7260));
  objecttest::Reap();
  Run(1);
  EXPECT_LT(FindSprite(7260), 0);
  // The band resets it.
  View(2802, 1000);
  Run(1);
  EXPECT_EQ(S(kDrop1State), 0);
}

TEST_F(DropFromSpotWithTestArguments, ItHurtsWhileFalling) {
  View(3300, 1000);
  Run(1);
  HeroAt(X(7260), Y(7260) + 3);
  Run(1);
  EXPECT_EQ(Energy, 10000 - 150);
}

// The falling objects of the middle floor as the part's script drops them,
// walked across the edges of their zone, x 2800..3424 and y 600..1100.
void FallingObjectsFrame() {
  Energy = 10000;
  HeroAlive = 1;
  Level3Part2();
  ClearBlockQueue();
}

TEST_F(Part2ObjectsTest, TheFallingObjectsComeInsideTheirZoneGoInItsBandsAndStayAwayOutside) {
  WalkZoneEdges({"falling_objects",
                 2800,
                 3424,
                 true,
                 600,
                 1100,
                 3100,
                 900,
                 {6260, 6261, 6337, 6338, 6339},
                 {},
                 FallingObjectsFrame,
                 [] {
                   std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
                   SpriteCount = 0;
                 }});
}

TEST_F(Part2ObjectsTest, ShotNearPointSeesOnlyAShotWaitingForItsBurst) {
  const struct {
    int x, y, phase;
    int answer;
  } cases[] = {
      {3090, 1119, -2, 0}, {3084, 1109, -2, 0}, {3096, 1129, -2, 0}, {3083, 1119, -2, 1}, {3097, 1119, -2, 1},
      {3090, 1108, -2, 1}, {3090, 1130, -2, 1}, {3090, 1119, -1, 1}, {3090, 1119, 0, 1},  {3090, 1119, 3, 1},
  };
  EXPECT_EQ(ShotNearPoint(3090, 1119), 1);  // no shot out
  for (const auto& c : cases) {
    SpriteCount = 0;
    HeroShotCount = 0;
    ShotAt(c.x, c.y, 0, c.phase);
    EXPECT_EQ(ShotNearPoint(3090, 1119), c.answer) << c.x << "," << c.y << " phase " << c.phase;
  }
}

TEST_F(Part2ObjectsTest, SceneryCyclesRewriteTheirRowsInTurn) {
  // The long row: base block by look, its middle and its end.
  SetAnimBlockRow7(469, 108, 3);
  EXPECT_EQ(Cell(469, 108), std::pair(2, 57));
  for (int c = 470; c <= 474; ++c) EXPECT_EQ(Cell(c, 108), std::pair(2, 58));
  EXPECT_EQ(Cell(475, 108), std::pair(2, 59));
  ReplaceBlock(469, 108, 1, 1);
  SetAnimBlockRow7(469, 108, 6);
  EXPECT_EQ(Cell(469, 108), std::pair(1, 1));
  // The second part's scenery: slot 632 wraps after 24, the long row is
  // written at counts 2, 7, .., 22 with looks 1..5.
  std::vector<int> long_row_looks;
  for (int i = 0; i < 25; ++i) {
    ReplaceBlock(469, 108, 1, 1);
    AnimatePart2Scenery();
    if (Cell(469, 108).first == 2) long_row_looks.push_back(Cell(469, 108).second);
  }
  EXPECT_EQ(S(kSceneryCycle), 0);
  EXPECT_EQ(long_row_looks, (std::vector<int>{15, 35, 57, 77, 97}));
  // The blocks: slot 547 wraps at 12; group 0 at counts 0, 4 (look 1), 8.
  S(kPart2BlockCycle) = 3;
  AnimatePart2Blocks();
  EXPECT_EQ(Cell(370, 88), std::pair(0, 224));
  EXPECT_EQ(Cell(370, 89), std::pair(0, 227));
  EXPECT_EQ(Cell(494, 71), std::pair(2, 7));
  EXPECT_EQ(Cell(496, 72), std::pair(2, 29));
  S(kPart2BlockCycle) = 11;
  AnimatePart2Blocks();
  EXPECT_EQ(S(kPart2BlockCycle), 0);
  EXPECT_EQ(Cell(370, 88), std::pair(0, 223));
  // The first part's scenery: six rows, slot 632 wraps after 29.
  S(kSceneryCycle) = 28;
  AnimatePart1Scenery();
  AnimatePart1Scenery();
  EXPECT_EQ(S(kSceneryCycle), 0);
}

// Once the rock's text is read and until the weight is taken, the part's
// script blinks the trap block at (460, 70); with the weight taken it stays
// solid.
TEST_F(Part2ObjectsTest, TheTrapBlockBlinksFifteenFramesOpenAndSixteenSolid) {
  S(kRockTextPage) = -1;
  View(3700, 600);
  std::vector<int> runs;
  std::pair<int, int> last{-1, -1};
  for (int i = 0; i < 31 * 3; ++i) {
    ScriptFrame();
    const auto cell = Cell(460, 70);
    if (cell != last) runs.push_back(0);
    runs.back() += 1;
    last = cell;
  }
  // Counts 1..14 keep the map's cell; from then on 16 and 15 frames.
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[1], 16);
  EXPECT_EQ(runs[2], 15);
  EXPECT_EQ(runs[3], 16);
  // Open now: the weight taken shuts it for good.
  for (int i = 0; i < 40 && Cell(460, 70) != std::pair(0, 220); ++i) ScriptFrame();
  ASSERT_EQ(Cell(460, 70), std::pair(0, 220));
  S(kWeight) = 1;
  for (int i = 0; i < 40; ++i) {
    ScriptFrame();
    EXPECT_EQ(Cell(460, 70), std::pair(3, 0)) << i;
  }
}

}  // namespace

// The first part's torches and water as its per-frame scenery runs them: a
// twelve-frame counter lights one group of torches each frame (four groups
// in turn) in one of three flames, and the two pools flow with it.
namespace {

using Part1Scenery = Part1Test;

struct TorchGroup {
  int turn;  // the counter modulo 4 that lights it
  std::vector<std::pair<int, int>> cells;
};

TEST_F(Part1Scenery, EachTorchGroupFlamesOnItsTurnAndThePoolsFlow) {
  const TorchGroup groups[] = {
      {0, {{76, 75}, {71, 92}, {37, 92}}},
      {1, {{120, 94}, {105, 94}, {87, 94}}},
      {2, {{60, 92}, {51, 92}, {41, 92}}},
      {3, {{31, 92}, {27, 92}}},
  };
  const struct { int turn, column; } pools[] = {{0, 133}, {1, 125}};
  View(100, 100);  // away from the block rows
  for (int frame = 1; frame <= 24; ++frame) {
    SCOPED_TRACE(frame);
    AnimateLevel3Blocks();
    ClearBlockQueue();
    const int counter = frame % 12, n = counter / 4;
    for (const TorchGroup& g : groups) {
      if (g.turn != counter % 4) continue;
      for (const auto& [column, row] : g.cells) {
        EXPECT_EQ(Cell(column, row), std::make_pair(0, 223 + n)) << column << "," << row;
        EXPECT_EQ(Cell(column, row + 1), std::make_pair(0, 226 + n)) << column << "," << row + 1;
      }
    }
    for (const auto& p : pools) {
      if (p.turn != counter % 4) continue;
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(p.column + i, 93), std::make_pair(2, 4 * n + 3 + i)) << p.column + i;
        EXPECT_EQ(Cell(p.column + i, 94), std::make_pair(2, 4 * n + 23 + i)) << p.column + i;
      }
    }
  }
}

}  // namespace

}  // namespace level3test
