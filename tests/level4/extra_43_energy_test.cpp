// What level 4's energy extra 43 gives at each of its places, with room
// under the energy cap so that every amount shows.
#include "engine/game_state.h"
#include "level4_fixture.h"

namespace level4test {
namespace {

TEST_F(Level4Test, Extra43GivesTheAmountOfItsPlace) {
  struct Case {
    int part, x, y, flag, amount;
  } cases[] = {
      {1, 351, 300, 263, 5000},  {1, 1251, 300, 264, 5000}, {1, 4751, 300, 268, 5000}, {1, 4401, 449, 118, 4000},
      {1, 3000, 699, 82, 2500},  {1, 3000, 701, 89, 2500},  {2, 100, 100, 134, 4000},  {3, 399, 300, 314, 7000},
      {3, 1801, 339, 183, 5000}, {3, 1000, 249, 179, 5000}, {3, 1301, 300, 331, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = c.part;
    View(c.x, c.y);
    MaxEnergy = 9000;
    Energy = 100;
    ProtectionEnded = AngelAbsent = 1;
    EXPECT_EQ(c.part == 3 ? Level4Part3TakeExtra(43) : Level4TakeExtra(43), 1);
    EXPECT_EQ(ScriptSlots[c.flag], 1);
    EXPECT_EQ(Energy, 100 + c.amount);
  }
}

}  // namespace
}  // namespace level4test
