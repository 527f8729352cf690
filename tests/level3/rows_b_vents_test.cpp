// The floor vents of the first part as its script runs them: a vent's shot
// that reaches the hero bursts on him and is gone.
#include <algorithm>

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

// Where the shot ends, its small burst (key 209) stands 2 units left of and
// 2 lines above the shot: where it touched the hero, with sound 25 and 500
// energy, or after its last 3-line rise past line 16 * 81 - 100 above the
// vent, with sound 23.
TEST_F(VentRowsTest, AVentShotsBurstStandsUpAndLeftOfWhereTheShotEnded) {
  const struct {
    const char* end;
    bool on_hero;
    int rise, sound, energy;
  } cases[] = {{"on the hero", true, 0, 25, 500}, {"above the vent", false, 3, 23, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    SpriteCount = 0;
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    Silence();
    View(352, 1150);  // the vent at the screen's left, the hero well right of it
    objecttest::RunUntil([] { return objecttest::Alive(6428); }, 60, Frame);
    ASSERT_TRUE(objecttest::Alive(6428));
    if (c.on_hero) PutOnHero(6428);
    int x = 0, y = 0, lost = 0;
    for (int f = 0; f < 60 && objecttest::Alive(6428); ++f) {
      x = objecttest::Xof(6428);
      y = objecttest::Yof(6428);
      lost += objecttest::EnergyLost(Frame);
    }
    ASSERT_FALSE(objecttest::Alive(6428));
    ASSERT_TRUE(objecttest::Alive(209));
    EXPECT_EQ((objecttest::Place{objecttest::Xof(209), objecttest::Yof(209)}),
              (objecttest::Place{x - 2, y - c.rise - 2}));
    EXPECT_NE(SampleChannel(c.sound), -1);
    EXPECT_EQ(lost, c.energy);
    if (!c.on_hero) {
      EXPECT_LT(y - 3, 16 * 81 - 100);
    }
  }
}

}  // namespace
}  // namespace level3test
