// The sine-flyer trio of the second part's upper floor as the part's own
// script runs it: its three flyers crash one by one past x 4044, each in its
// own burst and with its own sound, the trio waits out its pause of 40 and
// comes in again; shot down, a flyer bursts into three explosions keyed by
// its place in the trio.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

constexpr std::array<int, 3> kFronts = {6441, 6443, 6445};  // the back half of each is the next key

class UpperFloorTrio : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    FixedRandomMode = 1;            // RandomByClock(30) answers 15: bursts from 500 + 9 * 15
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
  }
  // The view inside the trio's zone for one frame: the trio sets off.
  static void Start() {
    View(3800, 480);
    ScriptFrame();
  }
  static bool AnyFlyer() {
    for (int front : kFronts)
      if (objecttest::Alive(front) || objecttest::Alive(front + 1)) return true;
    return false;
  }
  std::uint8_t flat_curve_[120] = {};
};

TEST_F(UpperFloorTrio, EachFlyerCrashesPastX4044InItsBurstThenTheTrioComesBackAfterItsPause) {
  Start();
  for (int front : kFronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
  // The view further right: the crash line lies on screen, so each flyer
  // reaches it before it could fly off the view.
  View(3960, 480);
  struct Crash {
    int frame = -1;
    int x = -1, fine = -1;  // the front's x and fine pixel in the frame before
    objecttest::Change change;
  };
  std::array<Crash, 3> crashes;
  const std::array<int, 3> bursts = {200, 201, 202}, sounds = {23, 22, 24};
  int frame = 0;
  for (; frame < 700 && AnyFlyer(); ++frame) {
    std::array<std::array<int, 2>, 3> before;
    for (std::size_t k = 0; k < 3; ++k) {
      const int e = FindSprite(kFronts[k]);
      before[k] = {SpriteField(SpriteX, e), SpriteField(SpriteFineX, e)};
    }
    Silence();
    const objecttest::Change c = objecttest::Changes(ScriptFrame);
    for (std::size_t k = 0; k < 3; ++k) {
      if (crashes[k].frame >= 0 || objecttest::Alive(kFronts[k])) continue;
      crashes[k] = {frame, before[k][0], before[k][1], c};
      EXPECT_NE(SampleChannel(sounds[k]), -1) << "flyer " << k + 1;
    }
    objecttest::Reap();
  }
  ASSERT_LT(frame, 700) << "the flyers never all went";
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
    const Crash& c = crashes[k];
    ASSERT_GE(c.frame, 0);
    // It moves k + 1 pixels a frame and goes in the frame its x passes 4044
    // (the table's x steps by 2 every 4 pixels), both halves with it, in its
    // own burst 2 units right of and 8 lines below its front.
    const int after = c.fine + int(k) + 1 > 3 ? c.x + 2 : c.x;
    EXPECT_LE(c.x, 4044);
    EXPECT_GT(after, 4044);
    const auto has = [](const std::vector<int>& keys, int key) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    EXPECT_TRUE(has(c.change.removed, kFronts[k]));
    EXPECT_TRUE(has(c.change.removed, kFronts[k] + 1));
    ASSERT_TRUE(has(c.change.created, bursts[k]));
    for (int other : bursts)
      if (other != bursts[k]) {
        EXPECT_FALSE(has(c.change.created, other)) << other;
      }
    EXPECT_EQ(objecttest::Xof(bursts[k]), after + 2);
    EXPECT_EQ(objecttest::Yof(bursts[k]), 480 + 78 + 8);  // the flat curve keeps it at the view's y + 78
  }
  // The fastest flyer crashes first, the slowest last.
  EXPECT_LT(crashes[2].frame, crashes[1].frame);
  EXPECT_LT(crashes[1].frame, crashes[0].frame);

  // Back in the zone: nothing for the 40 frames of the pause (and the frame
  // that finds all three gone), then the three come in again.
  View(3800, 480);
  int away = 0;
  while (!AnyFlyer() && away < 100) {
    ScriptFrame();
    ++away;
  }
  EXPECT_EQ(away, 42);
  for (int front : kFronts) {
    EXPECT_TRUE(objecttest::Alive(front)) << front;
    EXPECT_TRUE(objecttest::Alive(front + 1)) << front + 1;
  }
}

// Shot down by its fourth hit, each flyer bursts into its own three
// explosions: keys 500 + e + 3 (k - 1) onward for flyer k (e = 9 times the
// clock's number of 30), at (x - 2, y - 6), (x + 6, y + 6) and (x + 2, y) of
// its front half, with sound 23; the hero gets 50 points and the other two
// fly on.
TEST_F(UpperFloorTrio, AFlyerShotDownBurstsIntoItsOwnThreeKeysForFiftyPoints) {
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
    for (int s = 848; s <= 856; ++s) ScriptSlots[s] = 0;
    SpriteCount = 0;
    HeroShotCount = 0;
    Start();
    for (int hit = 1; hit <= 4; ++hit) {
      const int e = FindSprite(kFronts[k]);
      ASSERT_GE(e, 0) << "hit " << hit;
      const int x = SpriteX[e], fine = SpriteFineX[e];
      HeroShotCount = 0;
      ShotAt(x + 2, SpriteY[e] + 10, 1, -1);
      if (hit < 4) {
        ScriptFrame();
        continue;
      }
      Silence();
      objecttest::Change change;
      const int score = objecttest::ScoreGained([&change] { change = objecttest::Changes(ScriptFrame); });
      EXPECT_EQ(score, 50);
      EXPECT_NE(SampleChannel(23), -1);
      const int fx = fine + int(k) + 1 > 3 ? x + 2 : x, fy = 480 + 78;  // where the front was shot down
      const int first = 500 + 9 * 15 + 3 * int(k);
      const auto at = [](int key) { return objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}; };
      EXPECT_EQ(at(first), (objecttest::Place{fx - 2, fy - 6}));
      EXPECT_EQ(at(first + 1), (objecttest::Place{fx + 6, fy + 6}));
      EXPECT_EQ(at(first + 2), (objecttest::Place{fx + 2, fy}));
      for (int key : change.created) {
        EXPECT_FALSE(key >= 500 && key < 800 && (key < first || key >= first + 3)) << "another flyer's burst " << key;
      }
      EXPECT_FALSE(objecttest::Alive(kFronts[k]));
      EXPECT_FALSE(objecttest::Alive(kFronts[k] + 1));
      for (int other : kFronts)
        if (other != kFronts[k]) {
          EXPECT_TRUE(objecttest::Alive(other)) << other;
        }
    }
    HeroShotCount = 0;
  }
}

}  // namespace
}  // namespace level3test
