// The teleporter of the secret room: its first touch after arriving only
// starts the start delay; once the delay has run out a touch takes the hero
// out beside the baby, the room marked as left; nothing of the room (its
// extras, its lasers) follows him.
#include "engine/extras.h"
#include "level1_fixture.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"

namespace level1test {
namespace {

class SecretRoom : public Level1ObjectTest {
 protected:
  // The view where the hero's box lies on the teleporter at (1369, 528).
  static void OnTheTeleporter() {
    EdgeXAbsPos = 1369 - 66;
    EdgeYAbsPos = 528 - 70;
  }
  // The room as the hero finds it: teleporter, extras and the three lasers
  // made in one frame, the wall spot's extra 22 lying elsewhere in the level.
  void Furnish() {
    OnTheTeleporter();
    StartDelay = 0;
    S(kLaserFirst) = 14;
    S(kLaserFirst + 1) = 19;
    S(kLaserFirst + 2) = 9;
    PlaceExtra(ExtraImages[22], 22, 765, 504);
    Level1Part1();
    ASSERT_TRUE(Present(75));
    for (int key : {1006, 1007, 1008}) ASSERT_TRUE(Present(key)) << key;
    for (int kind : {21, 49, 18, 22}) ASSERT_GE(FindPlacedExtra(kind), 0) << kind;
  }
};

TEST_F(SecretRoom, TheFirstTouchAfterArrivingOnlyStartsTheDelay) {
  Furnish();
  StartDelay = -1;
  Level1Part1();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(EdgeXAbsPos, 1303);
  EXPECT_EQ(EdgeYAbsPos, 458);
  EXPECT_EQ(S(kLeftSecretRoom), 0);
  for (int kind : {21, 22}) EXPECT_GE(FindPlacedExtra(kind), 0) << kind;
}

TEST_F(SecretRoom, LeavingPutsTheHeroBesideTheBabyAndLeavesTheRoomBehind) {
  Furnish();
  StartDelay = -2;
  Level1Part1();
  EXPECT_EQ(EdgeXAbsPos, 848);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(S(kLeftSecretRoom), 1);
  EXPECT_EQ(StartDelay, -1);
  EXPECT_LT(FindPlacedExtra(21), 0);
  EXPECT_LT(FindPlacedExtra(22), 0);
  for (int key : {1006, 1007, 1008}) EXPECT_FALSE(Present(key)) << key;
}

}  // namespace
}  // namespace level1test
