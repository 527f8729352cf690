// Level 5's life extra gives one life at each of its places.
#include "engine/game_state.h"
#include "level5/level5_fixture.h"

namespace level5test {
namespace {

TEST_F(Level5Test, TheLifeExtraGivesALifeAtEachOfItsPlaces) {
  struct Case {
    int part, x, y, slot;
  } cases[] = {{2, 2300, 1200, 410}, {2, 2200, 900, 403}, {3, 3300, 3200, 750}, {4, 100, 100, 896}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Lives = 3;
    EXPECT_EQ(Level5TakeExtra(26), 1);
    EXPECT_EQ(Lives, 4);
    EXPECT_EQ(ScriptSlots[c.slot], 1);
  }
}

}  // namespace
}  // namespace level5test
