// The first part's torches and water as its per-frame scenery runs them: a
// twelve-frame counter lights one group of torches each frame (four groups
// in turn) in one of three flames, and the two pools flow with it.
#include <utility>
#include <vector>

#include "part1_fixture.h"

namespace level3test {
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
