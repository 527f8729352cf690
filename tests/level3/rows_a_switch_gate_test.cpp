// The gate behind the lower switch of the exit corridor: three hits of the
// hero's shots on the switch open it, its five blocks change and three
// bursts show along it.
#include <vector>

#include "engine/extras.h"
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class SwitchGateTest : public HouseTest {};

TEST_F(SwitchGateTest, TheThirdHitOnTheLowerSwitchOpensTheGateWithThreeBursts) {
  View(2950, 1250);
  ShotAt(3030, 1328, 0, -2);  // a shot bursting on the lower switch
  const std::pair<int, int> shut = Cell(356, 86);
  ShotTargetSwitches();
  ShotTargetSwitches();
  EXPECT_EQ(Cell(356, 86), shut);
  EXPECT_FALSE(objecttest::Alive(209));
  const objecttest::Change opened = objecttest::Changes(ShotTargetSwitches);
  // Extra 16 comes out of the switch with its burst 201, and the gate's three
  // bursts show.
  ASSERT_EQ(PlacedExtraGone(16), 0);
  const int extra = SpriteKeys[PlacedExtras[FindPlacedExtra(16)].sprite];
  EXPECT_EQ(opened.created, objecttest::Keys({extra, 201, 209, 210, 211}));
  const struct { int key, x, y; } bursts[] = {{209, 2986, 1340}, {210, 3001, 1350}, {211, 3016, 1340}};
  for (const auto& b : bursts)
    EXPECT_EQ((Place{objecttest::Xof(b.key), objecttest::Yof(b.key)}), (Place{b.x, b.y})) << b.key;
  const int tiles[5] = {166, 76, 21, 2, 20};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Cell(356 + i, 86), std::make_pair(3, tiles[i])) << 356 + i;
}

// While the lower switch still shuts the gate, extra 22 from the upper
// switch falls 4 lines a frame onto the ledge at line 1340, lies there, then
// bounces once (up 3, 2 and 1 lines, a frame still, down 1, 2 and 3) and
// lands on the ledge again with sound 32.
TEST_F(SwitchGateTest, ExtraTwentyTwoLandsAndBouncesOnTheLedgeWhileTheGateIsShut) {
  View(2950, 1250);
  ShotAt(3030, 1278, 0, -2);  // a shot bursting on the upper switch
  std::vector<int> ys;
  bool sound = false;
  for (int n = 0; n < 60; ++n) {
    StopSample(32);
    ShotTargetSwitches();
    const int e = LyingExtraEntry(22);
    if (e < 0) continue;
    ys.push_back(SpriteY[e]);
    sound = IsSamplePlaying(32) == 1;
    if (S(kSwitch1) == -2 && S(kSwitchExtra22BounceHigh) < 0) break;
  }
  ASSERT_GE(ys.size(), 9u);
  EXPECT_TRUE(sound);
  const std::vector<int> landing(ys.end() - 9, ys.end());
  EXPECT_EQ(landing, (std::vector<int>{1340, 1340, 1337, 1335, 1334, 1334, 1335, 1337, 1340}));
}

}  // namespace
}  // namespace level3test
