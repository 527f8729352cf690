// Level 2's climbing crushers of the middle area put the pieces of their
// shafts into the map as they climb: each block at its phase, and the three
// upper crushers their first blocks once. Run by the zone routine, with the
// hero high in the middle area, so that all six climb.
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"

namespace level2test {
namespace {

struct Block {
  int phase, column, row, sheet, tile;
};
struct Crusher {
  int key;
  Slot phase;
  std::vector<Block> first;  // put once, on the first frame
  std::vector<Block> blocks;
};

TEST_F(Level2, TheMiddleAreaCrushersPutTheirShaftBlocksAtTheirPhases) {
  EdgeXAbsPos = 500;  // in the middle area, above 711
  EdgeYAbsPos = 600;
  Energy = MaxEnergy = 1000000;
  const Crusher crushers[] = {
      {5063,
       kClimber5063Phase,
       {{0, 98, 37, 4, 92}, {0, 98, 38, 4, 112}, {0, 98, 39, 4, 132}},
       {{1, 98, 40, 4, 152},
        {16, 98, 41, 4, 172},
        {32, 98, 42, 4, 192},
        {48, 98, 43, 4, 212},
        {80, 98, 43, 3, 190},
        {96, 98, 42, 2, 84},
        {112, 98, 41, 2, 163}}},
      {5060,
       kClimber5060Phase,
       {},
       {{1, 100, 53, 4, 173},
        {16, 100, 52, 4, 153},
        {32, 100, 51, 4, 133},
        {48, 100, 50, 4, 193},
        {72, 100, 50, 3, 34},
        {88, 100, 51, 3, 10},
        {108, 100, 52, 3, 30},
        {115, 100, 53, 3, 50}}},
      {5061,
       kClimber5061Phase,
       {},
       {{1, 59, 53, 4, 235},
        {16, 59, 52, 4, 235},
        {32, 59, 51, 4, 215},
        {48, 59, 50, 4, 195},
        {72, 59, 50, 2, 91},
        {88, 59, 51, 3, 23},
        {108, 59, 52, 0, 80},
        {115, 59, 53, 0, 80}}},
      {5062,
       kClimber5062Phase,
       {},
       {{1, 41, 53, 4, 214},
        {16, 41, 52, 4, 194},
        {32, 41, 51, 4, 174},
        {48, 41, 50, 4, 154},
        {72, 41, 50, 2, 91},
        {88, 41, 51, 2, 90},
        {108, 41, 52, 2, 71},
        {115, 41, 53, 2, 30}}},
      {5064,
       kClimber5064Phase,
       {{0, 89, 37, 4, 92}, {0, 89, 38, 4, 112}, {0, 89, 39, 4, 132}},
       {{1, 89, 40, 4, 152},
        {16, 89, 41, 4, 172},
        {32, 89, 42, 4, 93},
        {48, 89, 43, 4, 113},
        {80, 89, 43, 3, 47},
        {96, 89, 42, 3, 27},
        {112, 89, 41, 2, 163}}},
      {5065,
       kClimber5065Phase,
       {{0, 59, 37, 4, 94}, {0, 59, 38, 4, 94}, {0, 59, 39, 4, 94}},
       {{1, 59, 40, 4, 94},
        {16, 59, 41, 4, 94},
        {32, 59, 42, 4, 114},
        {48, 59, 43, 4, 134},
        {80, 59, 43, 0, 80},
        {96, 59, 42, 3, 54},
        {112, 59, 41, 3, 34}}},
  };
  // Each frame, the blocks of the crushers' cells that changed, with the
  // phase of the crusher at that frame.
  std::vector<Block> changed[6];
  std::vector<Block> last[6];
  bool climbed[6] = {};
  auto look = [&crushers](int c) {
    std::vector<Block> now;
    for (const Block& b : crushers[c].blocks) {
      bool again = false;  // a cell that an earlier phase also writes
      for (const Block& o : now) again = again || (o.column == b.column && o.row == b.row);
      if (again) continue;
      const auto [sheet, tile] = Cell(b.column, b.row);
      now.push_back({S(crushers[c].phase), b.column, b.row, sheet, tile});
    }
    return now;
  };
  // What a player sees change: the table's writes that put a new block into
  // their cell (a crusher that puts back the map's own block changes nothing).
  std::vector<Block> wanted[6];
  for (int c = 0; c < 6; ++c) {
    last[c] = look(c);
    std::vector<Block> cells = last[c];
    for (const Block& b : crushers[c].blocks)
      for (Block& cell : cells)
        if (cell.column == b.column && cell.row == b.row && (cell.sheet != b.sheet || cell.tile != b.tile)) {
          cell = b;
          wanted[c].push_back(b);
        }
  }
  for (int frame = 1; frame <= 160; ++frame) {
    Level2Part1UpperZones();
    ClearBlockQueue();
    objecttest::Reap();
    for (int c = 0; c < 6; ++c) {
      if (S(crushers[c].phase) > 128) climbed[c] = true;  // one climb up and down is enough
      if (climbed[c]) continue;
      const std::vector<Block> now = look(c);
      for (std::size_t n = 0; n < now.size(); ++n)
        if (now[n].sheet != last[c][n].sheet || now[n].tile != last[c][n].tile) changed[c].push_back(now[n]);
      last[c] = now;
      if (frame == 1) {
        for (const Block& b : crushers[c].first)
          EXPECT_EQ(Cell(b.column, b.row), std::make_pair(b.sheet, b.tile)) << crushers[c].key << " first blocks";
      }
    }
  }
  auto text = [](const std::vector<Block>& blocks) {
    std::vector<std::vector<int>> rows;
    for (const Block& b : blocks) rows.push_back({b.phase, b.column, b.row, b.sheet, b.tile});
    return rows;
  };
  for (int c = 0; c < 6; ++c) {
    EXPECT_GE(wanted[c].size(), crushers[c].blocks.size() - 1) << crushers[c].key;
    EXPECT_EQ(text(changed[c]), text(wanted[c])) << crushers[c].key;
  }
}

}  // namespace
}  // namespace level2test
