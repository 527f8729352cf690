// The realm's three sine-flyer trios as the realm's script runs them: flyer
// k flies k pixels a frame; in the two trios that crash, each flyer bursts
// past the trio's crash line with its own burst and sound; once all three
// are gone the trio comes again after its own pause.
#include <array>
#include <cstdint>
#include <vector>

#include "flyer_looks.h"
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

struct RealmTrio {
  const char* name;
  int view_x, view_y;
  std::array<int, 3> fronts;  // the back half of each is the next key
  int side;                   // 0: flying left, 1: flying right
  int crash_x;                // 0: it does not crash here
  std::array<int, 3> bursts;
  int pause;
};

class RealmTrioRows : public HouseTest, public ::testing::WithParamInterface<RealmTrio> {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    VampireRealm = 1;
    VampireSetRead = 1;             // no image swap here
    S(kVampireBeaten) = 3;          // the vampire's fight is over
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
  }
  static bool AnyFlyer(const std::array<int, 3>& fronts) {
    for (int front : fronts)
      if (objecttest::Alive(front) || objecttest::Alive(front + 1)) return true;
    return false;
  }
  static void RealmFrame() {
    Energy = 10000;
    Part1Realm();
    ClearBlockQueue();
  }
  std::uint8_t flat_curve_[120] = {};
};

TEST_P(RealmTrioRows, FlyersFlyByTheirSpeedsGoAndComeBackAfterThePause) {
  const RealmTrio& t = GetParam();
  View(t.view_x, t.view_y);
  RealmFrame();
  for (int front : t.fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
  const int h = t.side == 0 ? -1 : 1;
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(objecttest::PixelSteps(t.fronts[std::size_t(k)], 3, RealmFrame),
              (std::vector<int>{(k + 1) * h, (k + 1) * h, (k + 1) * h}))
        << t.fronts[std::size_t(k)];
  const std::array<int, 3> sounds = {23, 22, 24};
  std::array<int, 3> gone_at = {-1, -1, -1};
  int frame = 4;
  for (; frame < 1000 && AnyFlyer(t.fronts); ++frame) {
    std::array<int, 3> x{};
    for (std::size_t k = 0; k < 3; ++k) x[k] = objecttest::Xof(t.fronts[k]);
    Silence();
    const objecttest::Change c = objecttest::Changes(RealmFrame);
    for (std::size_t k = 0; k < 3; ++k) {
      if (gone_at[k] >= 0 || objecttest::Alive(t.fronts[k])) continue;
      gone_at[k] = frame;
      SCOPED_TRACE(t.fronts[k]);
      EXPECT_FALSE(objecttest::Alive(t.fronts[k] + 1));  // both halves go
      if (t.crash_x == 0) continue;
      // It crashes as it passes the line, in its own burst at its (x + 2,
      // y + 8) and with its own sound.
      EXPECT_TRUE(t.side == 0 ? x[k] >= t.crash_x : x[k] <= t.crash_x) << x[k];
      EXPECT_EQ(c.created, objecttest::Keys({t.bursts[k]}));
      EXPECT_EQ(objecttest::Xof(t.bursts[k]), objecttest::Xof(t.fronts[k]) + 2);
      EXPECT_EQ(objecttest::Yof(t.bursts[k]), objecttest::Yof(t.fronts[k]) + 8);
      EXPECT_TRUE(t.side == 0 ? objecttest::Xof(t.fronts[k]) < t.crash_x : objecttest::Xof(t.fronts[k]) > t.crash_x);
      EXPECT_TRUE(IsSamplePlaying(sounds[k]));
    }
    objecttest::Reap();
  }
  ASSERT_FALSE(AnyFlyer(t.fronts));
  // The faster flyers go first.
  EXPECT_LT(gone_at[2], gone_at[1]);
  EXPECT_LT(gone_at[1], gone_at[0]);
  // The frame after the last goes the pause begins; counted out, the zone
  // starts the trio again the frame after.
  int away = 0;
  for (; away < 200 && !objecttest::Alive(t.fronts[0]); ++away) RealmFrame();
  EXPECT_EQ(away, t.pause + 2);
}

INSTANTIATE_TEST_SUITE_P(Realm, RealmTrioRows,
                         ::testing::Values(RealmTrio{"A", 2400, 620, {6368, 6370, 6372}, 0, 2468, {200, 201, 202}, 22},
                                           RealmTrio{"B", 2200, 620, {6374, 6376, 6378}, 1, 2332, {203, 204, 205}, 20},
                                           RealmTrio{"C", 2130, 620, {6380, 6382, 6384}, 0, 0, {0, 0, 0}, 35}),
                         [](const ::testing::TestParamInfo<RealmTrio>& i) { return std::string(i.param.name); });

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames; looks from slot 79 on the trios flying left, 176 on
// the one flying right, the back half 5 slots on.
TEST_P(RealmTrioRows, EachFlyerFlapsThroughItsFiveLooksOnItsOwnCount) {
  const RealmTrio& t = GetParam();
  View(t.view_x, t.view_y);
  ExpectFlyersFlapOnTheirOwnCounts(t.fronts, t.side == 0 ? 79 : 176, RealmFrame);
}

}  // namespace
}  // namespace level3test
