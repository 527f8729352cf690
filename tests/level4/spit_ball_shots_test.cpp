// Level 4's rodent spits its ball only while the hero holds more than three
// shots.
#include "objects_fixture.h"

namespace level4test {
namespace {

TEST_F(Level4ObjectsFixture, TheSpitBallComesOnlyAboveThreeShots) {
  LoadLevel4();
  MovementState = 3;
  JumpStep = 0;
  View(5040, 178);
  CameraLead = 0;
  ASSERT_EQ(Level4ArenaEntry(), 1);
  Reap();
  S(kMouthCount) = S(kMouthStep) = 11;  // the mouth's intro is over
  View(4990, 178);                      // out of the ball's way
  for (const int shots : {3, 4}) {
    SCOPED_TRACE(shots);
    MaxShots = shots;
    for (int f = 0; f < 5; ++f) RodentSpitBall();
    EXPECT_EQ(FindSprite(1053) >= 0, shots > 3);
  }
}

}  // namespace
}  // namespace level4test
