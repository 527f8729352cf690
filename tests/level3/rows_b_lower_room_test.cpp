// The second part's lower room as the part's own script runs it: the
// teleporter back stands at its place only while the view is in the room,
// the pit floor costs the hero 200 a frame, and going up out of the room
// clears it.
#include <algorithm>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

class LowerRoomTest : public Part2Test {
 protected:
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    PlacedExtraCount = 0;
  }
};

TEST_F(LowerRoomTest, TheTeleporterStandsAtItsPlaceOnlyWithTheViewInTheRoom) {
  const struct {
    int x, y;
    bool in;
  } views[] = {{3751, 1401, true},  {3949, 1500, true},  {3750, 1500, false},
               {3950, 1500, false}, {3800, 1400, false}, {3751, 1700, true}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    Fresh();
    View(v.x, v.y);
    ScriptFrame();
    ASSERT_EQ(objecttest::Alive(6126), v.in);
    if (v.in) {
      EXPECT_EQ(objecttest::Xof(6126), 3976);
      EXPECT_EQ(objecttest::Yof(6126), 1663);
    }
  }
}

TEST_F(LowerRoomTest, ThePitFloorCostsTwoHundredAFrame) {
  const struct { int y, lost; } rows[] = {{1619, 200}, {1650, 200}, {1618, 0}};
  for (const auto& r : rows) {
    Fresh();
    View(3800, r.y);
    for (int f = 0; f < 3; ++f) {
      Energy = 10000;
      HeroAlive = 1;
      EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), r.lost) << r.y << " frame " << f;
      ClearBlockQueue();
    }
  }
}

TEST_F(LowerRoomTest, GoingUpOutOfTheRoomTakesTheTeleporterAndTheFerryAway) {
  Fresh();
  View(3800, 1500);
  ScriptFrame();
  ASSERT_TRUE(objecttest::Alive(6126));
  ASSERT_TRUE(objecttest::Alive(6334));
  for (const int y : {1393, 1392}) {
    View(3800, y);
    ScriptFrame();
    EXPECT_EQ(objecttest::Alive(6126), y == 1393) << y;
    EXPECT_EQ(objecttest::Alive(6334), y == 1393) << y;
  }
}

}  // namespace
}  // namespace level3test
