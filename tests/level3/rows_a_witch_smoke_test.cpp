// The witch's smoke while she patrols after her third bolt hit, as the lair
// script runs it: a burst every 12th frame beside her while she walks left,
// every 8th above her while she walks right, each with its own key and the
// sounds 22 and 23.
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class WitchSmokeRows : public HouseTest {};

TEST_F(WitchSmokeRows, TheSmokeFollowsHerFacing) {
  struct Puff {
    int frame, key, dx, dy;  // from her place in that frame
  };
  const struct {
    int facing, x;
    std::vector<Puff> puffs;
  } cases[] = {
      {0, 1880, {{12, 204, -7, 18}, {24, 205, -4, 12}, {36, 206, -1, 6}}},
      {1, 1840, {{8, 204, 0, -12}, {16, 205, 2, -20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    View(1790, 1330);
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, c.x, 1360);
    S(kWitchPhaseSlot) = 4;
    S(kWitchBoltHits) = 3;
    S(kWitchFacingSlot) = c.facing;
    std::vector<Puff> seen;
    const int last = c.puffs.back().frame;
    for (int n = 1; n <= last; ++n) {
      Energy = 10000;
      Silence();
      const objecttest::Change change = objecttest::Changes([] { Part1Lair(); });
      for (int key : change.created) {
        if (key < 203 || key > 210) continue;
        seen.push_back({n, key, X(key) - X(6037), Y(key) - Y(6037)});
        EXPECT_TRUE(IsSamplePlaying(22)) << n;
        EXPECT_TRUE(IsSamplePlaying(23)) << n;
      }
      objecttest::Reap();
    }
    ASSERT_EQ(seen.size(), c.puffs.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].frame, c.puffs[i].frame) << i;
      EXPECT_EQ(seen[i].key, c.puffs[i].key) << i;
      EXPECT_EQ(seen[i].dx, c.puffs[i].dx) << i;
      EXPECT_EQ(seen[i].dy, c.puffs[i].dy) << i;
    }
    EXPECT_EQ(S(kWitchPhaseSlot), 4);
  }
}

}  // namespace
}  // namespace level3test
