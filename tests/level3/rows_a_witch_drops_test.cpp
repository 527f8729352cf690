// The four extras that hop out of the witch as her hits add up, as the lair
// script runs them: each rises, glides and falls onto its own floor line,
// then bounces there once and lands with sound 32.
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class WitchDropRows : public HouseTest {};

TEST_F(WitchDropRows, EachExtraHopsOutOfHerByItsOwnArcAndBouncesOnItsFloor) {
  struct DropRow {
    int kind, floor, rise, glide;
  };
  const DropRow drops[] = {{12, 1469, 18, 8}, {21, 1469, 14, 4}, {30, 1469, 24, 10}, {29, 1470, 30, 15}};
  View(1790, 1330);
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1791, 1415);
  S(kWitchPhaseSlot) = 6;  // she can be shot
  S(kWitchHits) = 22;      // enough for all four drops, one a frame
  S(kWitchFastBoltDone) = 1;
  std::map<int, std::vector<int>> ys;
  std::map<int, std::vector<bool>> sound32;
  for (int n = 0; n < 220; ++n) {
    Energy = 10000;
    Silence();
    Part1Lair();
    for (const DropRow& d : drops) {
      const int e = LyingExtraEntry(d.kind);
      if (e < 0) continue;
      ys[d.kind].push_back(SpriteY[e]);
      sound32[d.kind].push_back(IsSamplePlaying(32) == 1);
    }
  }
  for (const DropRow& d : drops) {
    SCOPED_TRACE(d.kind);
    const std::vector<int>& y = ys[d.kind];
    // At rest: the first frame on its floor, the bounce's last.
    std::size_t rest = 0;
    while (rest < y.size() && y[rest] != d.floor) ++rest;
    ASSERT_LT(rest, y.size());
    ASSERT_GE(rest, 10u);
    EXPECT_TRUE(sound32[d.kind][rest]);
    EXPECT_EQ(y.back(), d.floor);
    // The bounce: it lands and goes up 3, 2, 1 in that frame and the next
    // two, stays a frame, and comes down 1, 2 and 3 onto the floor.
    EXPECT_EQ(
        std::vector<int>(y.begin() + long(rest) - 6, y.begin() + long(rest) + 1),
        (std::vector<int>{d.floor - 3, d.floor - 5, d.floor - 6, d.floor - 6, d.floor - 5, d.floor - 3, d.floor}));
    // The hop, up to the frame before it lands (its first frame, 4 lines up
    // from where it came out, is not a step here).
    std::map<int, int> steps;  // lines a frame -> frames
    for (std::size_t i = 1; i + 6 < rest; ++i) steps[y[i] - y[i - 1]] += 1;
    EXPECT_EQ(steps[-4] + 1, d.rise - 2);
    EXPECT_EQ(steps[-2], d.glide);
    EXPECT_EQ(steps[-1], 4);
    EXPECT_EQ(steps[1], 4);
    EXPECT_EQ(steps[2], d.glide);
  }
}

}  // namespace
}  // namespace level3test
