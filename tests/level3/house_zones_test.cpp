// Rules of the upper house that the script applies by zone: the high jump
// laid out again, the emitters' sound, the deadly store-room floor.
#include <vector>

#include "house_fixture.h"
#include "levels/common/jump_profiles.h"
#include "platform/sprite_draw.h"

namespace level3test {
namespace {

class HouseZonesTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    S(kStalkersGone) = 1;  // no stalker pair in these tests
  }
};

TEST_F(HouseZonesTest, TheHighJumpComesBackOnlyWithTheNormalJumpInForce) {
  const struct {
    bool high;
    bool placed;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SpriteCount = 0;
    PlacedExtraCount = 0;
    S(kHighJumpTaken) = -1;  // kind 18 was taken
    if (c.high) SetHighJump();
    else SetNormalJump();
    View(1500, 1122);
    Part1UpperHouse();
    EXPECT_EQ(LyingExtraEntry(18) >= 0, c.placed) << c.high;
    EXPECT_EQ(JumpProfileLength, c.high ? 38 : 24);
  }
}

TEST_F(HouseZonesTest, SoundThreeStopsOnlyWhenEveryBallIsOutOfSight) {
  View(2000, 834);
  PlayEffect(3, 0, 1, 64);
  Sprite(6121, 2100, 900);  // one ball of the target room's emitters on screen
  Part1UpperHouse();
  EXPECT_NE(SampleChannel(3), -1);
  KillSprite(6121);
  Reap();
  Sprite(6121, 3000, 900);  // out of sight
  S(kFireBurst1) = S(kFireBurst2) = S(kFireBurst3) = 0;
  View(1700, 834);  // no house emitter near: their balls stay off screen
  Part1UpperHouse();
  EXPECT_EQ(SampleChannel(3), -1);
}

TEST_F(HouseZonesTest, TheStoreRoomFloorCostsFiveHundredEveryFrame) {
  const struct {
    int x, y, loss;
  } cases[] = {{1570, 1190, 500}, {2110, 1300, 500}, {1569, 1190, 0}, {1700, 1189, 0}, {2111, 1200, 0}};
  for (const auto& c : cases) {
    View(c.x, c.y);
    Energy = 5000;
    SpriteCount = 0;
    Part1UpperHouse();
    EXPECT_EQ(5000 - Energy, c.loss) << c.x << "," << c.y;
  }
}

TEST_F(HouseZonesTest, TheClimbingRoomsStepEndsAHighJumpOnlyOnItsThreeColumns) {
  const struct {
    int x, y;
    int length;  // of the jump profile after the frame
  } cases[] = {{1525, 770, 24}, {1527, 840, 24}, {1526, 800, 24}, {1524, 800, 38},
               {1528, 800, 38}, {1526, 769, 38}, {1526, 841, 38}};
  for (const auto& c : cases) {
    SetHighJump();
    View(c.x, c.y);
    Part1UpperHouse();
    EXPECT_EQ(JumpProfileLength, c.length) << c.x << "," << c.y;
  }
}

TEST_F(HouseZonesTest, TheClimbingRoomsRowHangsInPlaceUntilTheHeroComesToTheStep) {
  View(1400, 900);
  Part1UpperHouse();
  const struct { int key, x; } row[] = {{6080, 1604}, {6081, 1612}, {6082, 1620}};
  for (const auto& r : row) EXPECT_EQ(std::make_pair(X(r.key), Y(r.key)), std::make_pair(r.x, 940)) << r.key;
  // At the step the first object comes loose and falls a line a frame; the
  // others hang on.
  View(1525, 834);
  std::vector<int> first, second;
  for (int n = 0; n < 3; ++n) {
    Part1UpperHouse();
    first.push_back(Y(6080));
    second.push_back(Y(6081));
  }
  EXPECT_EQ(first, (std::vector<int>{941, 942, 943}));
  EXPECT_EQ(second, (std::vector<int>{940, 940, 940}));
  EXPECT_EQ(X(6080), 1604);
}

}  // namespace
}  // namespace level3test
