// Level 2 part 1's frame in the level fixture: the pushed pair of the fire
// zone and the wall colours it shuts, and the stick held still for a forced
// walk.
#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/controls.h"

namespace level2test {
namespace {

using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

// A frame of the zones, its block changes drawn and its killed sprites
// reaped as the draw passes do.
void UpperFrame() {
  Level2Part1UpperZones();
  ClearBlockQueue();
  objecttest::Reap();
}

// The pair stands at the fire zone's end; each shot pushes it 2 pixels left,
// and from the fifth push on its wall colours are solid. Dropping below the
// zone takes it away, and coming back makes it anew with the count restarted.
TEST_F(Level2, ThePushedPairShutsItsWallAfterFivePushes) {
  SwitchFullCount = 6;
  auto expect_made = [] {
    EXPECT_EQ((objecttest::Place{Xof(5035), Yof(5035)}), (objecttest::Place{1612, 204}));
    EXPECT_EQ((objecttest::Place{Xof(5036), Yof(5036)}), (objecttest::Place{1628, 204}));
    EXPECT_EQ(SwitchActiveCount, 0u) << "open while not pushed";
  };
  HeroAt(1400, 200);
  UpperFrame();
  expect_made();
  for (int push = 1; push <= 5; ++push) {
    const int x = PixelX(5035);
    EXPECT_EQ(Level2ShotHitSprite(Shot(Xof(5035) + 2, 210), 70), 1);
    UpperFrame();
    EXPECT_EQ(PixelX(5035), x - 2) << push;
    EXPECT_EQ(PixelX(5036) - PixelX(5035), 32) << push;
    EXPECT_EQ(SwitchActiveCount, push < 5 ? 0u : 6u) << push;
  }
  HeroAt(1400, 310);
  UpperFrame();
  EXPECT_FALSE(objecttest::Alive(5035));
  EXPECT_FALSE(objecttest::Alive(5036));
  HeroAt(1400, 200);
  UpperFrame();
  expect_made();
}

// While a forced walk runs, the frame first centres the stick on the side the
// hero faces; otherwise the stick stays as the player holds it.
TEST_F(Level2, AForcedWalkCentresTheStickOnTheSideTheHeroFaces) {
  const int right = StickRightEdge, left = StickLeftEdge, up = StickUpEdge;
  StickRightEdge = 140;
  StickLeftEdge = 110;
  StickUpEdge = 95;
  constexpr int kHeld = 12345;  // the stick as the player held it
  struct Case {
    int facing, no_forced_walk, want_x, want_y;
  } cases[] = {{1, 0, 140, 95}, {0, 0, 110, 95}, {1, 1, kHeld, kHeld}, {0, 1, kHeld, kHeld}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facing << "/" << c.no_forced_walk);
    HeroAt(500, 150);
    HeroFacing = c.facing;
    NoForcedWalk = c.no_forced_walk;
    JoyX = JoyY = kHeld;
    Level2Part1();
    EXPECT_EQ(JoyX, c.want_x);
    EXPECT_EQ(JoyY, c.want_y);
  }
  StickRightEdge = right;
  StickLeftEdge = left;
  StickUpEdge = up;
}

}  // namespace
}  // namespace level2test
