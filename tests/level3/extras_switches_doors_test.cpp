// The gate behind the lower switch of the exit corridor: three hits of the
// hero's shots on the switch open it, its five blocks change and three
// bursts show along it.
#include <vector>

#include "engine/extras.h"
#include "levels/common/zone_extras.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {
namespace {

using objecttest::Place;

class SwitchGateTest : public Part1Test {};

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
namespace {

TEST_F(RoutineWithTestArguments, ZoneExtrasComeAndGoInTheBands) {
  constexpr Slot kTaken = SlotNumber(300);  // a slot of the test's own
  View(150, 500);
  PlaceExtraInZone(100, 200, 400, 600, 7, 160, 550, kTaken);
  EXPECT_EQ(PlacedExtraGone(7), 0);
  View(102, 2000);  // an x band, y far outside
  PlaceExtraInZone(100, 200, 400, 600, 7, 160, 550, kTaken);
  EXPECT_EQ(PlacedExtraGone(7), 1);
  objecttest::Reap();
  // Collected: not laid out again; leaving without a band frame keeps it.
  View(150, 500);
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  View(105, 500);
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  EXPECT_EQ(PlacedExtraGone(9), 0);
  RemovePlacedExtra(9);
  objecttest::Reap();
  S(kShaftFireBurst2) = -1;
  View(150, 500);
  PlaceExtraInXRange(100, 200, 9, 160, 550, kShaftFireBurst2);
  EXPECT_EQ(PlacedExtraGone(9), 1);
}

// A break of the first door with tiles of the test's own (the door's
// broken halves 1/33 1/34 over 1/53 1/54).
void BreakWithTestTiles(int half, int state) {
  BreakDoorStep({.half = half,
                 .state = state,
                 .slot = kDoorAStep,
                 .s1 = 1,
                 .t1 = 33,
                 .s2 = 1,
                 .t2 = 34,
                 .s3 = 1,
                 .t3 = 53,
                 .s4 = 1,
                 .t4 = 54,
                 .offset = 0});
}

TEST_F(RoutineWithTestArguments, DoorBreaksAndTheFallingBlock) {
  LoadTheMap();
  const struct {
    int half, state, slot_after;
    std::pair<int, int> upper, lower;
    bool block;
  } cases[] = {
      {1, 0, 1, {1, 33}, {-1, -1}, false},
      {2, 0, 1, {1, 33}, {1, 53}, true},
      {2, 1, 1, {-1, -1}, {1, 53}, false},
      {0, 0, 0, {-1, -1}, {-1, -1}, false},
  };
  for (const auto& c : cases) {
    LoadTheMap();
    ResetSpriteTable();
    S(kDoorAStep) = 0;
    S(kFallingBlockRunning) = 0;
    const auto up = Cell(318, 76), low = Cell(318, 77);
    BreakWithTestTiles(c.half, c.state);
    EXPECT_EQ(S(kDoorAStep), c.slot_after) << c.half << c.state;
    EXPECT_EQ(Cell(318, 76), c.upper.first < 0 ? up : c.upper) << c.half << c.state;
    EXPECT_EQ(Cell(318, 77), c.lower.first < 0 ? low : c.lower) << c.half << c.state;
    EXPECT_EQ(S(kFallingBlockRunning) == 1, c.block);
    EXPECT_EQ(FindSprite(200) >= 0, c.half != 0);
  }
  // The falling block: 7 frames of 2 lines, then cells.
  ASSERT_EQ(S(kFallingBlockRunning), 0);
  BreakWithTestTiles(2, 0);
  const int y = Y(6125);
  for (int f = 0; f < 7; ++f) RunFallingBlock(0, 110, 0, 111);
  EXPECT_EQ(Y(6125), y + 14);
  RunFallingBlock(0, 110, 0, 111);
  EXPECT_FALSE(FirstAlive(6125));
  EXPECT_EQ(Cell(318, 77), std::make_pair(0, 110));
  EXPECT_EQ(Cell(319, 77), std::make_pair(0, 111));
  EXPECT_EQ(S(kFallingBlockRunning), 0);
}

TEST_F(RoutineWithTestArguments, SwitchesCountAShotOncePerFrameAndOpenTheGate) {
  LoadTheMap();
  View(2950, 1250);
  ShotAt(3030, 1330, 0, -2);
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch2), 1);
  ShotTargetSwitches();
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch2), -1);
  EXPECT_EQ(PlacedExtraGone(16), 0);
  EXPECT_EQ(Cell(356, 86), std::make_pair(3, 166));
  EXPECT_EQ(Cell(360, 86), std::make_pair(3, 20));
  EXPECT_TRUE(FirstAlive(209));
  // A shot not in its -2 phase does not count.
  ShotAt(3030, 1270, 1, -1);
  ShotTargetSwitches();
  EXPECT_EQ(S(kSwitch1), 0);
}

}  // namespace

}  // namespace level3test
