// The group of four dragonflies the part-3 script sends once the hero has
// four shots: four from the right 30 frames apart, the last one shot down
// leaving an extra that hops and falls to the floor; none while one lies.
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

constexpr int kBodies[4] = {1010, 1013, 1016, 1019};

class Level4DragonflyGroupTest : public Level4Part3Test {
 protected:
  void SetUp() override {
    Level4Part3Test::SetUp();
    if (IsSkipped()) return;
    MaxShots = 4;
  }
  static void GroupFrame() {
    Level4Part3Captive();
    Reap();
  }
  static Place PlaceOf(int key) { return Place{Xof(key), Yof(key)}; }
  // Where the lying extra of that kind is, or (-1, -1).
  static Place ExtraAt(int kind) {
    if (PlacedExtraGone(kind) == 1) return Place{-1, -1};
    const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
    return Place{SpriteX[e], SpriteY[e]};
  }
  // Shoots the flying ones down one by one (a hit count above 5), the given
  // one last; where its body was.
  static Place ShootAllDown(int last) {
    for (int i = 0; i < 4; ++i) {
      if (i == last) continue;
      S(kGuardWaveHitsFirst + i) = 6;
      GroupFrame();
    }
    const Place at = PlaceOf(kBodies[last]);
    S(kGuardWaveHitsFirst + last) = 6;
    GroupFrame();
    return at;
  }
  // A wave's four out, the fourth made in the 91st frame.
  static void FourOut() {
    for (int f = 0; f < 92; ++f) GroupFrame();
  }
};

TEST_F(Level4DragonflyGroupTest, FourComeFromTheRightThirtyFramesApartAndFlyWest) {
  View(2030, 600);
  GroupFrame();  // passing 2014..2041 starts the wave
  EXPECT_EQ(PlaceOf(1010), (Place{2190, 636}));
  EXPECT_EQ(PlaceOf(1011), (Place{2206, 648}));
  EXPECT_EQ(PlaceOf(1012), (Place{2198, 632}));
  EXPECT_FALSE(Alive(1013));
  // Each next one 30 frames after the one before, all at X + 160.
  EXPECT_EQ(RunUntil([] { return Alive(1013); }, 40, GroupFrame), 30);
  EXPECT_EQ(Xof(1013), 2190);
  EXPECT_EQ(RunUntil([] { return Alive(1016); }, 40, GroupFrame), 30);
  EXPECT_EQ(RunUntil([] { return Alive(1019); }, 40, GroupFrame), 30);
  // Two pixels a frame westward, the three parts together.
  EXPECT_EQ(objecttest::PixelSteps(1019, 3, GroupFrame), (std::vector<int>{-2, -2, -2}));
  EXPECT_TRUE(Alive(1020) && Alive(1021));  // its tail and wings
  View(2100, 600);                          // past the start: no next wave yet
  // None shot down: each bursts once its body has passed x 1940, and the
  // wave ends with no extra.
  EXPECT_EQ(RunUntil([] { return !Alive(1010); }, 400, GroupFrame), 2190 - 1939 - 93);
  for (int key : {1011, 1012}) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_GT(objecttest::CountAlive(204), 0);  // its burst
  EXPECT_LT(RunUntil([] { return !Alive(1019); }, 400, GroupFrame), 400);
  GroupFrame();
  for (int key = 1010; key <= 1021; ++key) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_EQ(ExtraAt(12), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  EXPECT_EQ(S(kGuardWaveLast), 1);
}

// All four shot down: the last leaves extra 12 four lines right and below its
// body, which climbs 4, 4, 4, 4, 3, ... lines and falls to the floor.
TEST_F(Level4DragonflyGroupTest, TheLastShotDownLeavesAnExtraThatHopsAndFallsToTheFloor) {
  View(2030, 600);
  FourOut();
  const Place last = ShootAllDown(2);
  for (int key : {1016, 1017, 1018}) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_GT(objecttest::CountAlive(204), 0);  // its burst
  // Four right and below where its body was after its last move west.
  const Place at = ExtraAt(12);
  EXPECT_NEAR(at.x, last.x + 4 - 1, 1);
  EXPECT_NEAR(at.y, last.y + 4, 2);
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  std::vector<int> steps;
  int y = at.y;
  for (int f = 0; f < 16; ++f) {
    GroupFrame();
    steps.push_back(ExtraAt(12).y - y);
    y = ExtraAt(12).y;
  }
  EXPECT_EQ(steps, (std::vector<int>{-4, -4, -4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, 0, 1}));
  // It comes to lie on the floor under it, after one bounce.
  EXPECT_LT(RunUntil([] { return S(kGuardWaveExtra) == -1; }, 200, GroupFrame), 200);
  ASSERT_TRUE(at.x > 2114 && at.x < 2187) << at.x;
  const int floor_y = 684;  // the floor there
  EXPECT_EQ(ExtraAt(12), (Place{at.x, floor_y}));
  // A second wave shot down while it still lies leaves nothing.
  View(2060, 600);
  GroupFrame();
  View(2030, 600);
  FourOut();
  ShootAllDown(3);
  for (int f = 0; f < 5; ++f) GroupFrame();
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(12), (Place{at.x, floor_y}));
}

// Stepping into the group's band (x 1900 on) while none of the four is in
// flight ends the wave: all twelve sprites go and the counts start afresh, so
// that back at the start all four come again, one shot down before too.
TEST_F(Level4DragonflyGroupTest, TheBandEndsTheWaveAndAllFourComeAgain) {
  View(2030, 600);
  GroupFrame();
  for (int key = 1010; key <= 1021; ++key) {
    KillSprite(key);
    Reap();
    CreateSprite(ImageSlots[1], nullptr, key, 16, 16, 2100 + key - 1010, 600, 0);
  }
  for (int i = 0; i < 4; ++i) {
    S(kGuardWaveHitsFirst + i) = i == 0 ? -2 : 3;
    S(kGuardWavePhaseFirst + i) = 0;
  }
  View(1902, 600);
  GroupFrame();
  for (int key = 1010; key <= 1021; ++key) EXPECT_FALSE(Alive(key)) << key;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(S(kGuardWaveHitsFirst + i), 0) << i;
  EXPECT_EQ(S(kGuardWaveStarted), 0);
  View(2030, 600);
  FourOut();
  for (int body : kBodies) EXPECT_TRUE(Alive(body)) << body;
}

}  // namespace
}  // namespace level4test
