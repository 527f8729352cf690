// The monster that the guards' hall lowers from its ceiling once the deal is
// made, as the hall's script calls it: where it comes down for views from
// its trigger to its limit, and its pause of 50 frames before the next one
// after its fragments are gone.
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class GuardsHallRows : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    S(kGuardsDeal) = 1;
    S(kGuardAPage) = -1;
    S(kGuardBPage) = -1;
  }
};

TEST_F(GuardsHallRows, TheLoweredMonsterComesDownBetweenItsTriggerAndItsLimit) {
  struct Case {
    int view_x;
    bool made;
  };
  const Case cases[] = {{730, false}, {731, true}, {1000, true}, {1313, true}, {1314, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_x);
    ResetSpriteTable();
    S(kLoweredMonsterState) = 0;
    S(kLoweredMonsterDone) = 0;
    View(c.view_x, 1060);
    Part1GuardsHall();
    ASSERT_EQ(objecttest::Alive(6056), c.made);
    ASSERT_EQ(objecttest::Alive(6057), c.made);
    if (!c.made) continue;
    // Both halves 150 lines above its floor at line 1192, in front of the hero.
    EXPECT_EQ((Place{X(6056), Y(6056)}), (Place{c.view_x + 146, 1042}));
    EXPECT_EQ((Place{X(6057), Y(6057)}), (Place{c.view_x + 162, 1042}));
  }
}

TEST_F(GuardsHallRows, AfterItsFragmentsAreGoneTheNextComesFiftyFramesLater) {
  View(800, 1060);
  S(kLoweredMonsterState) = 4;  // bursting done: its fragments are gone
  Part1GuardsHall();
  EXPECT_FALSE(objecttest::Alive(6056));
  const int frames = objecttest::RunUntil([] { return objecttest::Alive(6056); }, 100, [] { Part1GuardsHall(); });
  EXPECT_EQ(frames, 51);  // 50 frames of pause, then it comes
  EXPECT_EQ((Place{X(6056), Y(6056)}), (Place{800 + 146, 1042}));
}

}  // namespace
}  // namespace level3test
