// Key door 1 of level 1, open with its key used up, closes behind the hero
// from view x 1355 on, not a pixel before.
#include "level1_fixture.h"
#include "platform/controls.h"

namespace level1test {
namespace {

TEST_F(Level1ObjectTest, KeyDoor1ClosesFromX1355) {
  JoyFire1 = 1;
  const struct { int x, after; } rows[] = {{1354, -1}, {1355, -2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.x);
    S(kPart1Phase) = 1;  // back from the side area
    S(kKeyDoorA) = -1;   // open, its key used up
    EdgeXAbsPos = r.x;
    EdgeYAbsPos = 162;
    BlockReplaceCount = 0;
    Level1Part1();
    EXPECT_EQ(S(kKeyDoorA), r.after);
  }
}

}  // namespace
}  // namespace level1test
