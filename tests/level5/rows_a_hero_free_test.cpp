// Where the hero of level 5 passes through the background: three boxes of
// the view, each edge one step inside (free) and one step outside (the
// background holds him as usual), and a box of one part in another part.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "levels/level5/level5.h"

namespace level5test {
namespace {

TEST(Level5HeroFree, TheHeroPassesThroughTheBackgroundInThreeBoxesOnly) {
  struct Box {
    int part, x1, x2, y1, y2;
  } boxes[] = {{1, 380, 524, 1485, 1508}, {2, 2253, 2363, 1160, 1189}, {2, 2525, 2626, 1633, 1661}};
  for (const Box& b : boxes) {
    const int mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
    const struct {
      int part, x, y, free;
    } cases[] = {
        {b.part, b.x1, my, 0},
        {b.part, b.x2, my, 0},
        {b.part, mx, b.y1, 0},
        {b.part, mx, b.y2, 0},
        {b.part, b.x1 - 1, my, 1},
        {b.part, b.x2 + 1, my, 1},
        {b.part, mx, b.y1 - 1, 1},
        {b.part, mx, b.y2 + 1, 1},
        {3 - b.part, mx, my, 1},  // the same place in the other part
        {3, mx, my, 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
      LEVELPART = c.part;
      EdgeXAbsPos = c.x;
      EdgeYAbsPos = c.y;
      EXPECT_EQ(Level5HeroFree(), c.free);
    }
  }
}

}  // namespace
}  // namespace level5test
