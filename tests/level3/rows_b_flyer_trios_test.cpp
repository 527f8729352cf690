// The sine-flyer trios of the second part as the part's own script runs
// them: their three flyers crash one by one past the trio's x, each in its
// own burst and with its own sound, the trio waits out its pause and comes in
// again; shot down, a flyer bursts into three explosions keyed by its place
// in the trio.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "flyer_looks.h"
#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

// A trio of the second part that crashes at a given x.
struct CrashingTrio {
  const char* name;
  std::function<void()> state;  // what its zone waits for
  std::array<int, 3> fronts;    // the back half of each is the next key
  int side;                     // 0: from the right flying left, 1: from the left flying right
  int start_x, y;               // a view inside its zone
  int fly_x;                    // a view showing the crash line before the flyers could leave it
  int crash_x;
  std::array<int, 3> bursts;
  int pause;
  std::function<void()> unmet = nullptr;  // on top of `state`: the trio does not come even in its zone
};

class PartTwoTrios : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    FixedRandomMode = 1;            // RandomByClock(30) answers 15: bursts from 500 + 9 * 15
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
    MaxShots = 2;
  }
  static bool AnyFlyer(const std::array<int, 3>& fronts) {
    for (int front : fronts)
      if (objecttest::Alive(front) || objecttest::Alive(front + 1)) return true;
    return false;
  }
  // A fresh game with the trio's zone waiting for the view.
  static void Fresh(const CrashingTrio& t) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    HeroShotCount = 0;
    MaxShots = 2;
    t.state();
  }
  // The same, and one frame with the view in the zone: the trio sets off.
  static void Begin(const CrashingTrio& t) {
    Fresh(t);
    View(t.start_x, t.y);
    ScriptFrame();
  }
  std::uint8_t flat_curve_[120] = {};
};

std::vector<CrashingTrio> CrashingTrios() {
  const auto rock_read = [] { S(kRockTextPage) = -1; };
  return {
      {"upper floor", [] {}, {6441, 6443, 6445}, 1, 3800, 480, 3960, 4044, {200, 201, 202}, 40},
      {"lower room, riders",
       rock_read,
       {6083, 6313, 6315},
       0,
       3700,
       1000,
       3700,
       3732,
       {202, 203, 204},
       100,
       [] { S(kWeight) = 1; }},
      {"lower room, second", rock_read, {6447, 6449, 6451}, 1, 3700, 1000, 4050, 4132, {212, 213, 214}, 30},
      {"lower room, third, with more than two shots",
       [rock_read] {
         rock_read();
         MaxShots = 3;
         S(kWeight) = 1;  // the riders, flying the same line, stay away
       },
       {6435, 6437, 6439},
       0,
       3700,
       1000,
       3700,
       3732,
       {206, 207, 208},
       30,
       [] { MaxShots = 2; }},
  };
}

TEST_F(PartTwoTrios, EachFlyerCrashesPastItsXInItsBurstThenTheTrioComesBackAfterItsPause) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    if (t.unmet) {
      Fresh(t);
      t.unmet();
      View(t.start_x, t.y);
      ScriptFrame();
      EXPECT_FALSE(AnyFlyer(t.fronts)) << "came though what it waits for is unmet";
    }
    Begin(t);
    for (int front : t.fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
    View(t.fly_x, t.y);
    struct Crash {
      int frame = -1;
      int x = -1, fine = -1;  // the front's x and fine pixel in the frame before
      objecttest::Change change;
    };
    std::array<Crash, 3> crashes;
    const std::array<int, 3> sounds = {23, 22, 24};
    int frame = 0;
    for (; frame < 1200 && AnyFlyer(t.fronts); ++frame) {
      std::array<std::array<int, 2>, 3> before;
      for (std::size_t k = 0; k < 3; ++k) {
        const int e = FindSprite(t.fronts[k]);
        before[k] = {SpriteField(SpriteX, e), SpriteField(SpriteFineX, e)};
      }
      Silence();
      const objecttest::Change c = objecttest::Changes(ScriptFrame);
      for (std::size_t k = 0; k < 3; ++k) {
        if (crashes[k].frame >= 0 || objecttest::Alive(t.fronts[k])) continue;
        crashes[k] = {frame, before[k][0], before[k][1], c};
        EXPECT_NE(SampleChannel(sounds[k]), -1) << "flyer " << k + 1;
      }
      objecttest::Reap();
    }
    ASSERT_LT(frame, 1200) << "the flyers never all went";
    const auto has = [](const std::vector<int>& keys, int key) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      const Crash& c = crashes[k];
      ASSERT_GE(c.frame, 0);
      // It moves k + 1 pixels a frame and goes in the frame its x passes the
      // crash line (the table's x steps by 2 every 4 pixels), both halves
      // with it, in its own burst 2 units right of and 8 lines below its front.
      const int step = int(k) + 1;
      int after = c.x;
      if (t.side == 1) {
        if (c.fine + step > 3) after += 2;
        EXPECT_LE(c.x, t.crash_x);
        EXPECT_GT(after, t.crash_x);
      } else {
        if (c.fine - step < 0) after -= 2;
        EXPECT_GE(c.x, t.crash_x);
        EXPECT_LT(after, t.crash_x);
      }
      EXPECT_TRUE(has(c.change.removed, t.fronts[k]));
      EXPECT_TRUE(has(c.change.removed, t.fronts[k] + 1));
      ASSERT_TRUE(has(c.change.created, t.bursts[k]));
      for (int other : t.bursts)
        if (other != t.bursts[k]) {
          EXPECT_FALSE(has(c.change.created, other)) << other;
        }
      EXPECT_EQ(objecttest::Xof(t.bursts[k]), after + 2);
      EXPECT_EQ(objecttest::Yof(t.bursts[k]),
                t.y + 78 + 8);  // the flat curve keeps it at the view's y + 78
    }
    // The fastest flyer crashes first, the slowest last.
    EXPECT_LT(crashes[2].frame, crashes[1].frame);
    EXPECT_LT(crashes[1].frame, crashes[0].frame);

    // Back in the zone: nothing for the frames of the pause (and the frame
    // that finds all three gone), then the three come in again.
    View(t.start_x, t.y);
    int away = 0;
    while (!AnyFlyer(t.fronts) && away < 200) {
      ScriptFrame();
      ++away;
    }
    EXPECT_EQ(away, t.pause + 2);
    for (int front : t.fronts) {
      EXPECT_TRUE(objecttest::Alive(front)) << front;
      EXPECT_TRUE(objecttest::Alive(front + 1)) << front + 1;
    }
  }
}

// Shot down by its fourth hit, each flyer bursts into its own three
// explosions: keys 500 + e + 3 (k - 1) onward for flyer k (e = 9 times the
// clock's number of 30), at (x - 2, y - 6), (x + 6, y + 6) and (x + 2, y) of
// its front half, with sound 23; the hero gets 50 points and the flyers not
// yet shot fly on. Each flyer counts its own hits: shot one after the other,
// every one of the three takes four.
TEST_F(PartTwoTrios, EachFlyerShotDownByItsFourthHitBurstsIntoItsOwnThreeKeysForFiftyPoints) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      for (int hit = 1; hit <= 4; ++hit) {
        const int e = FindSprite(t.fronts[k]);
        ASSERT_GE(e, 0) << "hit " << hit;
        const int x = SpriteX[e], fine = SpriteFineX[e];
        HeroShotCount = 0;
        ShotAt(x + 2, SpriteY[e] + 10, 1, -1);
        Silence();
        objecttest::Change change;
        const int score = objecttest::ScoreGained([&change] { change = objecttest::Changes(ScriptFrame); });
        objecttest::Reap();
        if (hit < 4) {
          EXPECT_TRUE(objecttest::Alive(t.fronts[k])) << "hit " << hit;
          EXPECT_EQ(score, 0) << "hit " << hit;
          continue;
        }
        EXPECT_EQ(score, 50);
        EXPECT_NE(SampleChannel(23), -1);
        const int step = int(k) + 1;
        int fx = x;  // where the front was shot down
        if (t.side == 1 && fine + step > 3) fx += 2;
        if (t.side == 0 && fine - step < 0) fx -= 2;
        const int fy = t.y + 78;
        const int first = 500 + 9 * 15 + 3 * int(k);
        const auto at = [](int key) { return objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}; };
        EXPECT_EQ(at(first), (objecttest::Place{fx - 2, fy - 6}));
        EXPECT_EQ(at(first + 1), (objecttest::Place{fx + 6, fy + 6}));
        EXPECT_EQ(at(first + 2), (objecttest::Place{fx + 2, fy}));
        for (int key : change.created) {
          EXPECT_FALSE(key >= 500 && key < 800 && (key < first || key >= first + 3)) << "another flyer's burst " << key;
        }
        EXPECT_FALSE(objecttest::Alive(t.fronts[k]));
        EXPECT_FALSE(objecttest::Alive(t.fronts[k] + 1));
        for (std::size_t later = k + 1; later < 3; ++later) EXPECT_TRUE(objecttest::Alive(t.fronts[later]));
      }
    }
    HeroShotCount = 0;
  }
}

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames; looks from slot 79 on the trios from the right, 176 on
// those from the left. The store's trio flies on without a crash line.
TEST_F(PartTwoTrios, EachFlyerFlapsThroughItsFiveLooksOnItsOwnCount) {
  std::vector<CrashingTrio> trios = CrashingTrios();
  trios.push_back({"store", [] { S(kWeight) = 2; }, {6317, 6319, 6321}, 1, 3400, 1070, 3400, 0, {}, 120});
  for (const CrashingTrio& t : trios) {
    SCOPED_TRACE(t.name);
    Fresh(t);
    View(t.start_x, t.y);
    ExpectFlyersFlapOnTheirOwnCounts(t.fronts, t.side == 0 ? 79 : 176, ScriptFrame);
    if (HasFatalFailure()) return;
  }
}

// The store's trio, once the weight is down: flying right, each flyer is gone
// when both its halves have left the view past its middle; the trio waits out
// its pause of 120 and comes in again.
TEST_F(PartTwoTrios, TheStoreTrioFliesOffTheViewAndComesBackAfterItsPause) {
  S(kWeight) = 2;
  View(3400, 1070);
  ScriptFrame();
  const std::array<int, 3> fronts = {6317, 6319, 6321};
  for (int front : fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
  std::array<int, 3> gone_at = {-1, -1, -1};
  int frame = 0;
  for (; frame < 1000 && AnyFlyer(fronts); ++frame) {
    ScriptFrame();
    for (std::size_t k = 0; k < 3; ++k)
      if (gone_at[k] < 0 && !objecttest::Alive(fronts[k])) {
        gone_at[k] = frame;
        EXPECT_FALSE(objecttest::Alive(fronts[k] + 1));
      }
    objecttest::Reap();
  }
  ASSERT_LT(frame, 1000);
  // Made at 3370, 3345, 3320 (view + 70 - 100, - 125, - 150), moving 1, 2, 3
  // pixels a frame: flyer 3 leaves first.
  EXPECT_LT(gone_at[2], gone_at[1]);
  EXPECT_LT(gone_at[1], gone_at[0]);
  int away = 0;
  while (!AnyFlyer(fronts) && away < 200) {
    ScriptFrame();
    ++away;
  }
  EXPECT_EQ(away, 122);
  for (int front : fronts) EXPECT_TRUE(objecttest::Alive(front)) << front;
}

// Any of the six halves touching the hero costs him 50 a frame, once however
// many touch him.
TEST_F(PartTwoTrios, AFlyerTouchingTheHeroCostsFiftyAFrame) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (int key : {t.fronts[0], t.fronts[1] + 1}) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      HeroAt(SpriteX[e] + 4, SpriteY[e] + 8);
      Energy = 10000;
      HeroAlive = 1;
      EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), 50) << key;
      ClearBlockQueue();
    }
  }
}

}  // namespace
}  // namespace level3test
