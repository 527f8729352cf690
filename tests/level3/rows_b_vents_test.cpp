// The floor vents of the first part as its script runs them: a vent's shot
// that reaches the hero bursts on him and is gone.
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using VentRowsTest = HouseTest;

TEST_F(VentRowsTest, AVentShotThatTouchesTheHeroCosts500BurstsAndIsGone) {
  View(1100, 900);
  objecttest::RunUntil([] { return objecttest::Alive(6428); }, 60, Frame);
  ASSERT_TRUE(objecttest::Alive(6428));
  PutOnHero(6428);
  EXPECT_EQ(objecttest::EnergyLost(Frame), 500);
  EXPECT_FALSE(objecttest::Alive(6428));
  EXPECT_TRUE(objecttest::Alive(209));  // its small burst
  Reap();
  EXPECT_EQ(objecttest::EnergyLost(Frame), 0);
  EXPECT_FALSE(objecttest::Alive(6428));
}

}  // namespace
}  // namespace level3test
