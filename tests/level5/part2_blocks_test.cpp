// Level 5's second-part block mechanisms on the generated map: the bottle
// machine, the gauges and flips, the wall switch and the destructible wall's
// step.
#include <array>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "level5/objects_rows.h"
#include "level5/part2_fixture.h"
#include "platform/controls.h"

namespace level5test {
namespace {

using Part2BlockTest = Part2Test;

// A hero shot into the machine's face: the hook counts the hit.
void ShootTheMachine() {
  const int shot = AddShot(3150, 2060);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), 1);
}

TEST_F(Part2BlockTest, BottleMachineIdlesUntilTheFightThenThrowsUpOrDown) {
  View(3000, 1950);
  for (int i = 0; i < 30; ++i) ArenaFrame();
  EXPECT_EQ(Cell(373, 129), std::make_pair(4, 148)) << "face 0 at 30";
  for (int i = 0; i < 29; ++i) ArenaFrame();
  EXPECT_EQ(S(kBottleCycle), -1) << "idle at 59 before the fight";
  ArenaFrame();
  EXPECT_EQ(Cell(373, 129), std::make_pair(4, 152)) << "face 1 at 0";
  S(kArena) = -1;
  for (int i = 0; i < 60; ++i) ArenaFrame();
  ASSERT_TRUE(FirstAlive(7627));
  EXPECT_EQ(Cell(373, 129), std::make_pair(4, 176)) << "face 2 while throwing";
  EXPECT_EQ(S(kBottleFlight) > 0, S(kBottleToggle) == 0) << "up when the toggle is 0";
  const int y = Yof(7627);
  ArenaFrame();
  EXPECT_EQ(Yof(7627), S(kBottleFlight) > 0 ? y - 3 : y + 3);
}

TEST_F(Part2BlockTest, AHitMakesTheMachineFlinchAndTheSixthDestroysIt) {
  View(3000, 1900);
  S(kArena) = -1;
  for (int i = 0; i < 10; ++i) ArenaFrame();
  ShootTheMachine();
  EXPECT_EQ(S(kBottleHits), 1);
  EXPECT_EQ(Cell(373, 129), std::make_pair(4, 4)) << "face 3";
  for (int i = 0; i < 5; ++i) ArenaFrame();
  EXPECT_EQ(S(kBottleCycle), 28) << "frozen for 5 frames";
  ArenaFrame();
  ArenaFrame();
  EXPECT_EQ(S(kBottleCycle), 30);
  EXPECT_EQ(Cell(373, 129), std::make_pair(4, 148));
  for (int hit = 2; hit <= 5; ++hit) ShootTheMachine();
  ArenaFrame();
  EXPECT_EQ(S(kBottleHits), 5);
  ShootTheMachine();
  ArenaFrame();
  EXPECT_LT(S(kBottleHits), 0);
  EXPECT_EQ(Cell(373, 129), std::make_pair(0, 164)) << "the wreck";
  EXPECT_EQ(Cell(376, 132), std::make_pair(3, 130));
  EXPECT_GE(FindSprite(200), 0);
  for (int i = 0; i < 120; ++i) ArenaFrame();
  EXPECT_EQ(S(kBottleHits), -100);
}

TEST_F(Part2BlockTest, SmartBombCountsSixHitsInTheFrozenArena) {
  View(3000, 1900);
  ViewLocked = 1;
  S(kArena) = -1;
  Level5SmartBomb();
  EXPECT_EQ(S(kBottleHits), 6);
  ArenaFrame();
  EXPECT_LT(S(kBottleHits), 0);
}

TEST_F(Part2BlockTest, GaugeWritesItsStepAndThePiecesBelowIt) {
  constexpr BlockPair kPairs[4] = {{1, 109}, {1, 96}, {1, 71}, {1, 91}};
  const auto before = Column(257, 166);
  using Col = std::array<std::pair<int, int>, 4>;
  struct Case {
    int k;
    Col expect;
  } cases[] = {
      {0, {{{1, 109}, {2, 101}, {2, 88}, {2, 70}}}},
      {2, {{before[0], before[1], {1, 71}, {2, 101}}}},
      {3, {{before[0], before[1], before[2], {1, 91}}}},
      {4, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "k " << c.k);
    LoadTheMap();
    BlockColumnGauge(257, 166, c.k, kPairs);
    EXPECT_EQ(Column(257, 166), c.expect);
  }
}

// The count of queued cells on the given map row (from 1).
int QueuedOnRow(int row) {
  int n = 0;
  for (int i = 0; i < BlockReplaceCount; ++i) n += BlockReplaceQueue[i].row == row - 1;
  return n;
}

TEST_F(Part2BlockTest, BridgeAndCliffColumnBuildTheirCellsInTwelveSteps) {
  // The bridge starts when the view comes below the volley shaft; its first
  // frame sets it going and takes the first step.
  S(kSwitchRow) = 0;
  View(2200, 1700);
  for (int i = 0; i < 11; ++i) Part2Frame();
  EXPECT_EQ(S(kSwitchRow), 12);
  const std::pair<int, int> row[4] = {Cell(264, 106), Cell(265, 106), Cell(266, 106), Cell(267, 106)};
  EXPECT_EQ(row[0], std::make_pair(2, 27)) << "the newest cell shows 27";
  EXPECT_EQ(row[1], std::make_pair(2, 28));
  EXPECT_EQ(row[2], std::make_pair(2, 23));
  EXPECT_EQ(row[3], std::make_pair(2, 24));
  Part2Frame();
  EXPECT_EQ(QueuedOnRow(106), 0) << "done after 12";
  // The cliff column, set going from its first step, by the krakens' cliff.
  S(kCliffColumn) = 1;
  View(2300, 300);
  for (int i = 0; i < 11; ++i) Part2Frame();
  EXPECT_EQ(Cell(279, 33), std::make_pair(2, 70));
  EXPECT_EQ(Cell(279, 36), std::make_pair(2, 116));
  EXPECT_EQ(Cell(280, 33), std::make_pair(2, 100));
  EXPECT_EQ(Cell(280, 36), std::make_pair(2, 81));
}

TEST_F(Part2BlockTest, WallSwitchNeedsFireInsideItsSmallBox) {
  struct Case {
    int x, y, fire, pressed;
  } cases[] = {{2170, 800, 0, 1}, {2170, 800, 1, 0}, {2181, 800, 0, 0}, {2170, 789, 0, 0}, {2160, 815, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " fire " << c.fire);
    LoadTheMap();
    ResetSpriteTable();
    S(kWallSwitch) = 0;
    View(c.x, c.y);
    JoyFire1 = c.fire;
    WallSwitch();
    EXPECT_TRUE(FirstAlive(7322));
    EXPECT_EQ(S(kWallSwitch), c.pressed);
    EXPECT_EQ(Cell(266, 65) == std::make_pair(1, 110), c.pressed == 1);
    EXPECT_EQ(Cell(268, 67) == std::make_pair(1, 68), c.pressed == 1);
  }
  JoyFire1 = 1;
  View(2506, 900);
  WallSwitch();
  EXPECT_FALSE(FirstAlive(7322)) << "gone in its removal band";
}

TEST_F(Part2BlockTest, WallFragmentsBreakOnlyIntactNeighbours) {
  View(2240, 1950);
  struct Case {
    int neighbour_before, neighbour_after;
  } cases[] = {{0, 1}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "neighbour state " << c.neighbour_before);
    ResetSpriteTable();
    for (int k = 0; k < kWallCellCount; ++k) S(kWallCellFirst + k) = -1;
    S(kWallCellFirst + 0) = 2;
    S(kWallCellFirst + 3) = c.neighbour_before;  // cell (273, 128)
    AddSprite(7420, 2340, 2040, 8, 5);           // moves (-4, -2) into its window
    Level5WallStep();
    EXPECT_EQ(Xof(7420), 2336);
    EXPECT_EQ(S(kWallCellFirst + 3), c.neighbour_after);
  }
}

// A cell makes its explosion when it breaks, in any crowd; at the next step
// it throws its four fragments only while at most 85 sprites are alive, the
// shot and the explosion counted, else it ends broken without them.
TEST_F(Part2BlockTest, ABrokenCellAlwaysExplodesAndThrowsFragmentsOnlyAmongAtMost85Sprites) {
  View(2240, 1950);
  for (int alive : {85, 86, 99}) {
    SCOPED_TRACE(testing::Message() << alive << " sprites at the step");
    ResetSpriteTable();
    S(kWallCellFirst) = 0;
    for (int i = 2; i < alive; ++i) AddSprite(100 + i, 0, 0);
    EXPECT_EQ(Level5WallHit(AddShot(2295, 1970)), 1);  // into cell 0 (268, 124)
    EXPECT_EQ(S(kWallCellFirst), 1);
    EXPECT_EQ(Cell(268, 124).first, 1);
    EXPECT_GE(FindSprite(7369), 0) << "the cell's explosion";
    EXPECT_EQ(SpriteCount, alive);
    Level5WallStep();
    EXPECT_EQ(S(kWallCellFirst), alive > 85 ? -1 : 2);
    for (int f = 7420; f < 7424; ++f) EXPECT_EQ(FindSprite(f) >= 0, alive <= 85) << f;
  }
}

TEST_F(Part2BlockTest, TheTwiceListedCellBreaksTwiceAndTheWallBurnsOnlyWhileIntact) {
  View(2240, 1950);
  // (298, 131): block (2532, 2076); both of its entries break in turn.
  const int first = AddShot(2535, 2080);
  EXPECT_EQ(Level5WallHit(first), 1);
  EXPECT_EQ(S(kWallCellTwiceA), 1);
  EXPECT_EQ(S(kWallCellTwiceB), 0);
  EXPECT_EQ(Cell(299, 132), std::make_pair(1, 190));
  const int second = AddShot(2535, 2080);
  EXPECT_EQ(Level5WallHit(second), 1);
  EXPECT_EQ(S(kWallCellTwiceB), 1);
  EXPECT_EQ(Level5WallHit(AddShot(2535, 2080)), 128);
  // Pressing against intact cell 0 (268, 124) costs 50 a frame.
  ResetSpriteTable();
  View(2230, 1890);
  S(kWallCellFirst) = 0;
  EXPECT_EQ(Loss(Level5WallStep), 50);
  S(kWallCellFirst) = -1;
  EXPECT_EQ(Loss(Level5WallStep), 0);
}

// A broken cell's four blocks move to sheet 1: the four cells by the
// opening (298, 131), (292, 131), (289, 130) and (284, 129) become the open
// tile 190; every other cell, (284, 150) among them, keeps its tiles.
TEST_F(Part2BlockTest, ABrokenCellOpensOrShowsItsBrokenTwin) {
  View(2240, 1950);
  struct Case {
    int column, row;
    bool opens;
  } cases[] = {{284, 129, true}, {289, 130, true}, {292, 131, true}, {284, 150, false}, {268, 124, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
    LoadTheMap();
    ResetSpriteTable();
    for (int k = 0; k < kWallCellCount; ++k) S(kWallCellFirst + k) = -1;
    int k = 0;
    while (Level5WallCells[k].column != c.column || Level5WallCells[k].row != c.row) ++k;
    S(kWallCellFirst + k) = 0;
    std::array<int, 4> tiles{};
    for (int i = 0; i < 4; ++i) tiles[i] = Cell(c.column + i % 2, c.row + i / 2).second;
    EXPECT_EQ(Level5WallHit(AddShot(8 * c.column + 151, 16 * c.row - 16)), 1);
    EXPECT_EQ(S(kWallCellFirst + k), 1);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Cell(c.column + i % 2, c.row + i / 2), std::make_pair(1, c.opens ? 190 : tiles[i])) << i;
  }
}

}  // namespace
}  // namespace level5test
