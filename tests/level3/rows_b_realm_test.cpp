// The vampire's realm after his fight, as the realm's own zones run it: a
// shot into one of the four boxes frees its extra under the box's own burst,
// the extra slides to its ledge and settles there.
#include <algorithm>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class RealmAfterTheFight : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    VampireRealm = 1;
    VampireSetRead = 1;     // no image swap in these tests
    S(kVampireBeaten) = 3;  // the vampire's fight is over
    S(kWayHomeTaken) = 1;
  }
  static void RealmFrame() {
    Part1Realm();
    objecttest::Reap();
    ClearBlockQueue();
  }
};

TEST_F(RealmAfterTheFight, AShotIntoABoxFreesItsExtraUnderItsBurstAndTheExtraSettlesOnItsLedge) {
  const struct {
    int kind;
    int shot_x, shot_y;  // inside the box
    int burst;
    int placed_x, placed_y;
    int ledge_x, ledge_y;
    Slot slot;
  } cases[] = {
      {9, 2490, 734, 239, 2488, 727, 2502, 732, kRealmBoxExtra9},
      {21, 2472, 718, 240, 2465, 714, 2483, 716, kRealmBoxExtra21},
      {26, 2446, 702, 241, 2442, 700, 2460, 705, kRealmBoxExtra26},
      {49, 2344, 704, 242, 2344, 701, 2324, 710, kRealmBoxExtra49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    View(2300, 660);  // below the flyer trios' zones
    const int shot = ShotAt(c.shot_x, c.shot_y, 1, 0);
    RealmFrame();
    EXPECT_EQ(HeroShots[shot].active, 0) << "the box stops the shot";
    ASSERT_TRUE(objecttest::Alive(c.burst));
    EXPECT_EQ(objecttest::Xof(c.burst), c.shot_x);
    EXPECT_EQ(objecttest::Yof(c.burst), c.shot_y - 4);
    const int e = LyingExtraEntry(c.kind);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteX[e], c.placed_x);
    EXPECT_EQ(SpriteY[e], c.placed_y);
    EXPECT_EQ(S(c.slot), 1);
    // A second shot into the same box frees nothing more.
    const int again = ShotAt(c.shot_x, c.shot_y, 1, 0);
    RealmFrame();
    EXPECT_EQ(HeroShots[again].active, 1);
    // It rises as it moves a pixel a frame toward its ledge, then settles
    // there and stays.
    const int toward = c.ledge_x > c.placed_x ? 1 : -1;
    const int key = SpriteKeys[e];
    EXPECT_EQ(objecttest::PixelSteps(key, 6, RealmFrame), std::vector<int>(6, toward));
    int highest = c.placed_y;
    for (int n = 0; n < 120; ++n) {
      RealmFrame();
      highest = std::min(highest, SpriteY[LyingExtraEntry(c.kind)]);
    }
    EXPECT_LT(highest, c.placed_y);
    EXPECT_EQ(SpriteX[LyingExtraEntry(c.kind)], c.ledge_x);
    EXPECT_EQ(SpriteY[LyingExtraEntry(c.kind)], c.ledge_y);
  }
}

}  // namespace
}  // namespace level3test
