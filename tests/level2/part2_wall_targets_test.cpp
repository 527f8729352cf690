// Level 2 part 2's wall targets: what each blow writes
// and starts, and the block fall.
#include "part2_fixture.h"

namespace level2test {
namespace {

// Distinct (sheet, block) pairs per cell: row r, left column = (1, 10 r),
// right column = (2, 10 r + 1).
constexpr int kPairs[16] = {1, 190, 2, 191, 1, 200, 2, 201, 1, 210, 2, 211, 1, 220, 2, 221};

// Wall 3's blow counter (its blows take offset 30).
constexpr Slot kWall3Counter = kWallTargetFirst + 3;

using rows::MapCell;

// Rows (19..22) of wall 3 (columns 232 and 233) that hold the wall's pairs.
std::vector<int> RowsWritten() {
  std::vector<int> rows;
  for (int row = 19; row <= 22; ++row)
    if (MapCell(232, row) == std::make_pair(1, 10 * row) && MapCell(233, row) == std::make_pair(2, 10 * row + 1))
      rows.push_back(row);
  return rows;
}

TEST_F(Part2, EachBlowOpensItsRowsAndStartsItsFallWithTestArguments) {
  struct Case {
    int blown, band;
    std::vector<int> rows;
    int fall_count, fall_rows, fall_row;  // the fall started (count 0: none)
    int y5571, y5572;                     // chunk sprites' y, 0 = none
  } cases[] = {
      {0, 0, {19}, 0, 0, 0, 0, 0},
      {0, 1, {19, 20}, 1, 1, 20, 284, 0},
      {0, 2, {19, 20, 21}, 1, 2, 20, 284, 0},
      {0, 3, {19, 20, 21, 22}, 2, 3, 20, 284, 316},
      {1, 0, {19}, 0, 0, 0, 0, 0},
      {1, 1, {19, 20}, 0, 0, 0, 0, 0},
      {1, 2, {19, 20, 21}, 1, 1, 21, 300, 0},
      {1, 3, {19, 20, 21, 22}, 1, 2, 21, 300, 0},
      {2, 1, {19}, 0, 0, 0, 0, 0},
      {2, 2, {19, 21}, 0, 0, 0, 0, 0},
      {2, 3, {19, 21, 22}, 1, 1, 22, 316, 0},
      {3, 0, {20, 21, 22}, 0, 0, 0, 0, 0},
      {3, 3, {20, 21, 22}, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::fill(sheets_.begin(), sheets_.end(), 0);
    std::fill(tiles_.begin(), tiles_.end(), 0);
    ClearBlockQueue();
    ResetSpriteTable();
    for (Slot n = kWallTargetFirst; n <= kBlockFallRow; n = n + 1) S(n) = 0;
    S(kWall3Counter) = c.blown;
    BlowWallBlocks(c.band, c.blown, kWall3Counter, kPairs, 30);
    EXPECT_EQ(S(kWall3Counter), c.blown + 1);
    EXPECT_EQ(RowsWritten(), c.rows) << c.blown << "/" << c.band;
    EXPECT_EQ(S(kBlockFall), c.fall_count) << c.blown << "/" << c.band;
    if (c.fall_count > 0) {
      EXPECT_EQ(S(kBlockFallRows), c.fall_rows);
      EXPECT_EQ(S(kBlockFallColumn), 232);
      EXPECT_EQ(S(kBlockFallRow), c.fall_row);
      EXPECT_EQ(S(kBlockFallBusy), 1);
    }
    for (auto [key, y] : {std::pair{5571, c.y5571}, std::pair{5572, c.y5572}}) {
      const int i = FindSprite(key);
      if (y == 0) {
        EXPECT_LT(i, 0) << key;
      } else {
        ASSERT_GE(i, 0) << key;
        EXPECT_EQ(SpriteX[i], 8 * 30 + 1764);
        EXPECT_EQ(SpriteY[i], y);
      }
    }
    // Three explosions in the band of the hit.
    for (int k = 0; k < 3; ++k) EXPECT_GE(FindSprite(200 + k), 0);
  }
}

// The part script blows each of its seven walls, hit in the lowest band,
// into that wall's own blocks: its two columns 202 + 10 k and 203 + 10 k,
// rows 19 to 22, a pair of blocks a row.
TEST_F(Part2, TheScriptBlowsEachWallIntoItsOwnBlocks) {
  using Cell = std::pair<int, int>;
  using Wall = std::vector<Cell>;
  const Wall kOther = {{2, 136}, {2, 137}, {2, 32}, {2, 31}, {2, 52}, {2, 31}, {2, 52}, {2, 31}};
  const Wall walls[7] = {
      Wall(8, Cell{0, 80}),
      {{0, 80}, {2, 176}, {2, 93}, {2, 130}, {2, 70}, {2, 71}, {2, 46}, {2, 91}},
      {{0, 80}, {0, 80}, {2, 93}, {2, 93}, {2, 70}, {2, 71}, {2, 90}, {2, 91}},
      kOther,
      kOther,
      kOther,
      kOther,
  };
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    std::fill(sheets_.begin(), sheets_.end(), 0);
    std::fill(tiles_.begin(), tiles_.end(), 0);
    ClearBlockQueue();
    ResetSpriteTable();
    ClearScriptSlots();
    LEVELPART = 2;
    Level2FirstCallFlag = 1;
    V(kPickHeliMode) = 1;
    S(kHelisAway) = 1;
    HeroAt(1650, 242);
    Level2RouteStage = 4;
    S(kWallTargetHitFirst + k) = 3 * 1000 + 6;
    Level2Part2();
    Wall written;
    for (int row = 19; row <= 22; ++row) {
      written.push_back(MapCell(202 + 10 * k, row));
      written.push_back(MapCell(203 + 10 * k, row));
    }
    EXPECT_EQ(written, walls[k]);
    EXPECT_EQ(S(kWallTargetHitFirst + k), 0) << "its hits are used up";
    EXPECT_EQ(S(kWallTargetFirst + k), 1) << "one blow counted";
  }
}

TEST_F(Part2, ASecondBlowInTheUpperBandExplodesThereWithTestArguments) {
  BlowWallBlocks(1, 1, kWallTargetFirst, kPairs, 0);
  const int want_y[3] = {277, 282, 289};
  const int want_x[3] = {1765, 1761, 1767};
  for (int k = 0; k < 3; ++k) {
    const int i = FindSprite(200 + k);
    ASSERT_GE(i, 0);
    // The explosion sprite sits a little above and left of its point.
    EXPECT_EQ(SpriteY[i] - SpriteY[FindSprite(200)], want_y[k] - want_y[0]);
    EXPECT_EQ(SpriteX[i] - SpriteX[FindSprite(200)], want_x[k] - want_x[0]);
  }
}

TEST_F(Part2, NoBlowWhileAChunkFallsWithTestArguments) {
  StartBlockFall(1, 5571, 0, 1, 232, 20);
  BlowWallBlocks(3, 0, kWall3Counter, kPairs, 30);
  EXPECT_EQ(S(kWall3Counter), 0);
  EXPECT_TRUE(RowsWritten().empty());
  EXPECT_LT(FindSprite(200), 0);
}

// The chunk sinks two lines a frame for seven frames and becomes blocks
// 136/137 in the eighth, for as many rows as the fall was given.
TEST_F(Part2, TheFallLandsInItsEighthFrameWithTestArguments) {
  for (int rows = 1; rows <= 3; ++rows) {
    ResetSpriteTable();
    ClearBlockQueue();
    Sprite(5571, 1764, 284, 32, 32);
    Sprite(5572, 1764, 316, 32, 32);
    StartBlockFall(2, 5571, 5572, rows, 202, 20);
    for (int frame = 1; frame <= 7; ++frame) {
      RunBlockFall();
      EXPECT_EQ(SpriteY[FindSprite(5571)], 284 + 2 * frame);
      EXPECT_EQ(SpriteY[FindSprite(5572)], 316 + 2 * frame);
      EXPECT_NE(Cell(202, 20), std::make_pair(0, 136));
    }
    RunBlockFall();
    EXPECT_EQ(S(kBlockFall), 0);
    EXPECT_GE(SpriteRemoval[FindSprite(5571)], 0);
    for (int row = 20; row < 20 + rows; ++row) {
      EXPECT_EQ(Cell(202, row), std::make_pair(0, 136)) << rows;
      EXPECT_EQ(Cell(203, row), std::make_pair(0, 137)) << rows;
    }
    EXPECT_NE(Cell(202, 20 + rows), std::make_pair(0, 136));
    RunBlockFall();
    EXPECT_EQ(S(kBlockFallBusy), 0);
    std::fill(tiles_.begin(), tiles_.end(), 0);
    std::fill(sheets_.begin(), sheets_.end(), 0);
  }
}

TEST_F(Part2, TheRisingColumnAlwaysEndsIn81WithTestArguments) {
  for (int n = 0; n <= 4; ++n) {
    std::fill(tiles_.begin(), tiles_.end(), 0);
    std::fill(sheets_.begin(), sheets_.end(), 0);
    ClearBlockQueue();
    RisingBlockColumn(50, 10, n);
    for (int row = 10; row <= 13; ++row) {
      const bool written = n < 4 && row >= 13 - n;
      if (!written) {
        EXPECT_EQ(Cell(50, row), std::make_pair(0, 0)) << n << "/" << row;
        continue;
      }
      const int entry = n - (13 - row);
      EXPECT_EQ(Cell(50, row), std::make_pair(1, entry % 2 == 0 ? 81 : 101)) << n << "/" << row;
    }
    if (n < 4) {
      EXPECT_EQ(Cell(50, 13 - n), std::make_pair(1, 81));
    }
  }
}

}  // namespace
}  // namespace level2test
