// The springboard on its ledge: the hero pushes it 2 pixels a frame; pushed
// left past the ledge's end it drops into its lower place, pushed right off
// the other end it falls away for good.
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class SpringboardRows : public HouseTest {
 protected:
  // One frame with the hero standing beside the board and pushing it:
  // facing left from its right side, or facing right from its left side.
  static void Push(bool left) {
    const int e = FindSprite(6115);
    if (e >= 0) View(SpriteX[e] + (left ? -43 : -76), SpriteY[e] - 90);
    HeroFacing = left ? 0 : 1;
    SpringBoard();
    objecttest::Reap();
  }
};

TEST_F(SpringboardRows, PushedLeftItLeavesTheLedgeBelow2158AndDropsIntoPlace) {
  SpringBoard();
  ASSERT_TRUE(objecttest::Alive(6115));
  EXPECT_EQ((Place{X(6115), Y(6115)}), (Place{2322, 1212}));
  SpriteX[FindSprite(6115)] = 2160;
  // Still on the ledge at 2158 (two frames there); at 2156 it falls 4 lines
  // a frame.
  EXPECT_EQ(objecttest::Track(6115, 4, [] { Push(true); }),
            (std::vector<Place>{{2158, 1212}, {2158, 1212}, {2156, 1212}, {2156, 1216}}));
  const int frames = objecttest::RunUntil([] { return S(kSpringboardDropped) == 1; }, 40, [] { Push(true); });
  EXPECT_EQ(frames, 18);  // below line 1285: in place at 1288
  EXPECT_EQ(Y(6115), 1288);
  EXPECT_EQ(S(kSpringboardPause), -30);
  EXPECT_EQ(S(kSpringboardGone), 0);
}

TEST_F(SpringboardRows, PushedRightPast2348ItFallsAwayForGood) {
  SpringBoard();
  SpriteX[FindSprite(6115)] = 2346;
  // Still on the ledge at 2348 (two frames there); at 2350 it falls.
  EXPECT_EQ(objecttest::Track(6115, 5, [] { Push(false); }),
            (std::vector<Place>{{2346, 1212}, {2348, 1212}, {2348, 1212}, {2350, 1212}, {2350, 1216}}));
  // It falls until it is below line 1292, then it is gone and never comes back.
  const int frames = objecttest::RunUntil([] { return !objecttest::Alive(6115); }, 40, [] { Push(false); });
  EXPECT_EQ(frames, 20);  // 1216 + 20 * 4 = 1296
  EXPECT_EQ(S(kSpringboardGone), 1);
  for (int n = 0; n < 3; ++n) Push(false);
  EXPECT_FALSE(objecttest::Alive(6115));
  EXPECT_EQ(S(kSpringboardDropped), 0);
}

}  // namespace
}  // namespace level3test
