// Level 2's two falling rocks of the middle area as the zone routine runs
// them: a rock falls, crumbles and, after the long wait of its phase, comes
// back at the top; each new rock is counted, and while the count is past 1
// the next rock comes as soon as the last has crumbled away. The count runs
// back to 1 past the rock's limit (5 for the right rock, 4 for the left).
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"

namespace level2test {
namespace {

using namespace objecttest;

TEST_F(Level2, TheMiddleAreaRocksComeBackInTheirCountedRhythm) {
  EdgeXAbsPos = 500;  // in the middle area, above 711, right of the bobbers
  EdgeYAbsPos = 600;
  Energy = MaxEnergy = 1000000;
  constexpr int kLong = 110 + 1;          // the whole phase, then a new rock
  constexpr int kShort = 30 + 7 * 2 + 1;  // the fall, the crumbling, a new rock
  struct Rock {
    int key;
    std::vector<int> gaps;  // frames between one new rock and the next
  };
  const Rock rocks[] = {
      {5075, {kLong, kLong, kShort, kShort, kShort, kShort, kLong, kShort}},
      {5076, {kLong, kLong, kShort, kShort, kShort, kLong, kShort}},
  };
  std::vector<int> born[2];
  bool was[2] = {false, false};
  for (int frame = 1; frame <= 900; ++frame) {
    Level2Part1UpperZones();
    ClearBlockQueue();
    Reap();
    for (int r = 0; r < 2; ++r) {
      const bool is = Alive(rocks[r].key);
      if (is && !was[r]) born[r].push_back(frame);
      was[r] = is;
    }
  }
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(rocks[r].key);
    ASSERT_GT(born[r].size(), rocks[r].gaps.size());
    std::vector<int> gaps;
    for (std::size_t n = 1; n <= rocks[r].gaps.size(); ++n) gaps.push_back(born[r][n] - born[r][n - 1]);
    EXPECT_EQ(gaps, rocks[r].gaps);
  }
}

}  // namespace
}  // namespace level2test
