// The springboard on its ledge: the hero pushes it 2 pixels a frame; pushed
// left past the ledge's end it drops into its lower place, pushed right off
// the other end it falls away for good. In its lower place it throws the hero
// higher with every bounce, with its twang while he holds the stick up.
#include <vector>

#include "house_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"
#include "platform/controls.h"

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

// In its lower place the board bounces a jump that comes down on it: while
// the hero jumps with the board's x within his x + 40 .. + 75, the jump ends
// two steps before its last (he leaves the board again at once), sound 136
// plays if he holds the stick up, and the next, higher profile is set (45
// steps after the normal 24). One step outside that window, or at another
// step of the jump, the jump goes on, silent.
TEST_F(SpringboardRows, ADroppedBoardBouncesAJumpAtItsSecondLastStepOverItWithSound136WhenUpIsHeld) {
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  EffectSamplesUpTo(140);
  SpringBoard();  // made on the ledge
  const int e = FindSprite(6115);
  ASSERT_GE(e, 0);
  SpriteX[e] = 2000;  // in its lower place, its pause over
  SpriteY[e] = 1288;
  S(kSpringboardDropped) = 1;
  S(kSpringboardPause) = 0;
  const struct {
    int board_from_view;  // the board's x - the view's x
    int steps_left;       // the jump's step is its length - this
    bool up;
    bool bounces;
  } cases[] = {
      {40, 2, true, true},  {75, 2, true, true},  {57, 2, false, true}, {39, 2, true, false},
      {76, 2, true, false}, {57, 3, true, false}, {57, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "board at view + " << c.board_from_view << ", " << c.steps_left
                                      << " steps left, up " << c.up);
    SetNormalJump();
    S(kSpringboardBounces) = 0;
    // In the air above the board: too high for it to carry him.
    View(2000 - c.board_from_view, 1288 - 130);
    NotJumping = 0;
    JumpStep = JumpProfileLength - c.steps_left;
    JoyY = c.up ? StickUpFull : StickUpEdge;
    Silence();
    SpringBoard();
    EXPECT_EQ(NotJumping, c.bounces ? 1 : 0);
    EXPECT_EQ(JumpStep, c.bounces ? 0 : 24 - c.steps_left);
    EXPECT_EQ(JumpProfileLength, c.bounces ? 45 : 24);
    EXPECT_EQ(IsSamplePlaying(136), c.bounces && c.up ? 1 : 0);
    EXPECT_EQ((objecttest::Place{X(6115), Y(6115)}), (objecttest::Place{2000, 1288}));
  }
}

}  // namespace
}  // namespace level3test
