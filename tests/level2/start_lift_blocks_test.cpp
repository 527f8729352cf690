// Level 2's six start lifts as the zone routine runs them: each lift puts
// its shaft blocks into the map at its own column as its phase passes 48
// (the top blocks), 66 (the lift down a row) and 147 (the shaft closed).
#include <utility>
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/random.h"

namespace level2test {
namespace {

TEST_F(Level2, EachStartLiftPutsItsShaftBlocksAtItsColumn) {
  EdgeXAbsPos = 470;  // inside all six lifts' zones
  EdgeYAbsPos = 200;
  Energy = MaxEnergy = 1000000;
  FixedRandomMode = 1;  // the rests: Random(8) = 4
  struct Lift {
    int key, column;
    Slot phase;
  } lifts[] = {{5000, 35, kStartLift1}, {5002, 40, kStartLift2}, {5004, 45, kStartLift3},
               {5006, 50, kStartLift4}, {5008, 55, kStartLift5}, {5010, 60, kStartLift6}};
  using Cells = std::vector<std::pair<int, int>>;
  for (const Lift& l : lifts) {
    SCOPED_TRACE(l.key);
    std::vector<int> seen;
    for (int n = 0; n < 400 && seen.size() < 3; ++n) {
      Level2Part1UpperZones();
      ClearBlockQueue();
      objecttest::Reap();
      const int c = l.column;
      const Cells top = {Cell(c, 20), Cell(c + 1, 20)}, low = {Cell(c, 21), Cell(c + 1, 21)};
      switch (S(l.phase)) {
        case 48:
          EXPECT_EQ(low, (Cells{{1, 198}, {1, 199}}));
          seen.push_back(48);
          break;
        case 66:
          EXPECT_EQ(top, (Cells{{1, 198}, {1, 199}}));
          EXPECT_EQ(low, (Cells{{1, 218}, {1, 219}}));
          seen.push_back(66);
          break;
        case 147:
          EXPECT_EQ(top, (Cells{{2, 90}, {2, 90}}));
          seen.push_back(147);
          break;
        default: break;
      }
    }
    EXPECT_EQ(seen, (std::vector<int>{48, 66, 147}));
    EXPECT_TRUE(objecttest::Alive(l.key));
  }
}

}  // namespace
}  // namespace level2test
