// The way back from the witch's lair as the first part's script runs it: a
// restart behind the won fight without the potion brings the hall's two
// staged ferry pairs back once, at their places, and they shuttle from there.
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {
namespace {

using objecttest::Place;

class WayBackTest : public Part1Test {
 protected:
  // A frame of the script; the sprites it killed go as the drawing would
  // take them.
  static void Step() {
    Frame();
    objecttest::Reap();
  }
};

TEST_F(WayBackTest, ARestartBehindTheFightRebuildsBothStagedPairsOnceAndTheyShuttle) {
  View(1000, 1300);  // in the hall, on the way back west
  S(kPlatformsReset) = 1;
  Step();
  EXPECT_EQ(S(kWitchPhaseSlot), 10);  // the fight counts as won: the lair's back door opens
  const struct { int key, x; } rebuilt[] = {{6012, 804}, {6013, 820}, {6014, 1120}, {6015, 1136}};
  for (const auto& r : rebuilt) {
    SCOPED_TRACE(r.key);
    ASSERT_EQ(objecttest::CountAlive(r.key), 1);
    EXPECT_EQ((Place{objecttest::Xof(r.key), objecttest::Yof(r.key)}), (Place{r.x, 1484}));
  }
  // Made once: from the next frame on the west pair runs east from 804 to its
  // far end 886, 2 pixels a frame, and is not put back at its start.
  EXPECT_EQ(objecttest::PixelSteps(6012, 6, Step), (std::vector<int>{2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(objecttest::RunUntil([] { return objecttest::Xof(6012) >= 886; }, 200, Step), 886 - 810);
  EXPECT_EQ(objecttest::Xof(6013), 902);
  for (const auto& r : rebuilt) EXPECT_EQ(objecttest::CountAlive(r.key), 1) << r.key;
}

// Worn pairs are whole again after the rebuild: both show the first stage's
// look (image slot 9) as they shuttle, and the creatures under them need all
// five strikes again.
TEST_F(WayBackTest, TheRebuiltPairsShowTheirFirstLookAgain) {
  View(1000, 1300);
  S(kWestPairStage) = 3;
  S(kEastPairStage) = 4;
  S(kPlatformsReset) = 1;
  Step();
  for (int n = 0; n < 8; ++n) {
    Step();
    for (int key = 6012; key <= 6015; ++key) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      EXPECT_TRUE(SpriteImage[e] == ImageSlots[9] || SpriteImage[e] == ImageSlots[9 + kImageSlotsPerTable])
          << key << " at frame " << n;
    }
  }
}

}  // namespace
}  // namespace level3test
