// The witch's last stand in her lair, as the lair's own zones run it: she
// bobs on the spot, the fast bolt still in the air finishes before her slow
// bolts begin, and the four extras her hits knock out of her hop onto the
// floor and bounce once there.
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

constexpr int kWitch = 6037;
constexpr int kBolt = 6042;

class LairLastStand : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    View(1790, 1330);
    S(kWitchPhaseSlot) = 6;
    // She stands west of her walk-in mark, so she only bobs.
    CreateWitchBody(kWitch, kWitch + 1, kWitch + 2, kWitch + 3, kWitch + 4, 1780, 1415);
  }
  // One frame of the lair; the drawing then takes killed sprites away.
  static void LairFrame() {
    Part1Lair();
    objecttest::Reap();
    ClearBlockQueue();
  }
};

// Her y climbs a line a frame for five frames and sinks back for five; after
// the first ten frames of standing the cycle is thirteen frames long.
TEST_F(LairLastStand, SheBobsFiveLinesUpAndDownEveryThirteenFrames) {
  S(kWitchFastBoltDone) = 1;
  S(kWitchBoltState) = -10000;  // no bolt comes in these frames
  const std::vector<int> ys = objecttest::YTrack(kWitch, 35, LairFrame);
  std::vector<int> want;
  for (int n = 1; n <= 9; ++n) want.push_back(1415);
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int d = 1; d <= 5; ++d) want.push_back(1415 - d);
    for (int d = 4; d >= 0; --d) want.push_back(1415 - d);
    want.insert(want.end(), {1415, 1415, 1415});
  }
  ASSERT_EQ(want.size(), 35u);
  EXPECT_EQ(ys, want);
  for (int k = kWitch + 1; k <= kWitch + 4; ++k) EXPECT_EQ(objecttest::Yof(k), ys.back()) << k;
}

// The fast bolt in flight when she reaches her last stand falls on three
// lines a frame and bursts on the floor; twenty frames later her first slow
// bolt leaves her, one line a frame.
TEST_F(LairLastStand, TheFastBoltInFlightFinishesThenHerBoltsAreSlow) {
  S(kWitchFacingSlot) = 1;
  CreateSprite(ImageSlots[32], nullptr, kBolt, 16, 16, 1700, 1460, 0);
  S(kWitchBoltState) = 1;
  S(kWitchBoltStep) = 0;
  EXPECT_EQ(objecttest::YTrack(kBolt, 7, LairFrame), (std::vector<int>{1463, 1466, 1469, 1472, 1475, 1478, -1}));
  for (int n = 0; n < 20; ++n) {
    LairFrame();
    ASSERT_FALSE(objecttest::Alive(kBolt)) << "frame " << n + 1 << " of the pause";
  }
  const int witch_y = objecttest::Yof(kWitch);  // she bobs after casting
  LairFrame();
  ASSERT_TRUE(objecttest::Alive(kBolt));
  EXPECT_EQ(objecttest::Xof(kBolt), objecttest::Xof(kWitch) + 32);
  EXPECT_EQ(objecttest::Yof(kBolt), witch_y + 20);
  std::vector<int> falls;
  int y = objecttest::Yof(kBolt);
  for (int n = 0; n < 5; ++n) {
    LairFrame();
    falls.push_back(objecttest::Yof(kBolt) - y);
    y = objecttest::Yof(kBolt);
  }
  EXPECT_EQ(falls, (std::vector<int>{1, 1, 1, 1, 1}));
}

// At 4, 10, 16 and 22 hits an extra hops out of her: it rises four lines a
// frame for its rise less two frames, glides two lines a frame for its glide,
// comes down onto its floor, bounces once there (3, 2, 1 up, 0, 1, 2, 3
// down) and lands with sound 32.
TEST_F(LairLastStand, EachExtraHopsOutAtItsHitCountAndBouncesOnItsFloor) {
  const struct {
    int hits, kind, rise, glide, floor;
    Slot bounce;
  } cases[] = {
      {4, 12, 18, 8, 1469, kLairBounceFirst},
      {10, 21, 14, 4, 1469, kLairBounceFirst + 1},
      {16, 30, 24, 10, 1469, kLairBounceFirst + 2},
      {22, 29, 30, 15, 1470, kLairBounceFirst + 3},
  };
  const Slot hops[4] = {kWitchDropEnergy, kWitchDropRapidFire, kWitchDropPotion, kWitchDropDiamond};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    PlacedExtraCount = 0;
    for (Slot s : hops) S(s) = 1000;  // the earlier ones are out
    for (int i = 0; i < 4; ++i) S(kLairBounceFirst + i) = 0;
    const int n = c.hits / 6;
    S(hops[n]) = 0;
    S(kWitchHits) = c.hits;
    S(kWitchFacingSlot) = 0;
    S(kWitchFastBoltDone) = 1;
    S(kWitchBoltState) = -10000;
    Silence();
    LairFrame();
    ASSERT_GE(LyingExtraEntry(c.kind), 0);
    const auto y_of = [&c] { return SpriteY[LyingExtraEntry(c.kind)]; };
    // Placed 30 units right of her and 42 lines above, then its first step.
    EXPECT_EQ(SpriteX[LyingExtraEntry(c.kind)], objecttest::Xof(kWitch) + 30);
    std::vector<int> steps, ys;
    int y = y_of();
    const int limit = objecttest::RunUntil([&c] { return S(c.bounce) == -1; }, 300,
                                           [&] {
                                             LairFrame();
                                             steps.push_back(y_of() - y);
                                             y = y_of();
                                             ys.push_back(y);
                                           });
    ASSERT_LT(limit, 300);
    EXPECT_EQ(y, c.floor);
    EXPECT_NE(SampleChannel(32), -1);
    // The rise and glide: the placing call was the rise's first step.
    int up4 = 1, up2 = 0;
    std::size_t i = 0;
    while (i < steps.size() && steps[i] == -4) ++up4, ++i;
    while (i < steps.size() && steps[i] == -2) ++up2, ++i;
    EXPECT_EQ(up4, c.rise - 2);
    EXPECT_EQ(up2, c.glide);
    ASSERT_GE(ys.size(), 7u);
    const int f = c.floor;
    EXPECT_EQ(std::vector<int>(ys.end() - 7, ys.end()), (std::vector<int>{f - 3, f - 5, f - 6, f - 6, f - 5, f - 3, f}))
        << "its bounce on line " << f;
  }
}

}  // namespace
}  // namespace level3test
