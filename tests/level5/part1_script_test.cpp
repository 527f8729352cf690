// Level 5's first part run in-process, frame by frame, from chosen view
// positions: the door taking the key, the lift section's platform and lift
// legs, the captain's speech and the teleporters.
#include <vector>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level5/objects_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level5test {
namespace {

class Part1ScriptTest : public Part1MapTest {
 protected:
  void SetUp() override {
    Part1MapTest::SetUp();
    if (IsSkipped()) return;
    Invincible = 1;
  }
  // One frame of the part script; the killed sprites leave the table and
  // the replaced cells the queue, as the frame's drawing does.
  void Frame() {
    Level5Part1();
    Reap();
    ClearBlockQueue();
  }
};

TEST_F(Part1ScriptTest, DoorTakesTheKeyAndTheGateSinksAtCountsTwoFiveEightEleven) {
  // The generated map holds the gate.
  EXPECT_EQ(Cell(80, 25), (std::pair<int, int>{0, 212}));
  EXPECT_EQ(Cell(80, 27), (std::pair<int, int>{0, 213}));
  EdgeXAbsPos = 700;
  EdgeYAbsPos = 380;
  Frame();  // no key: the door stays
  EXPECT_EQ(S(kDoorAnimation), 0);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  std::vector<int> moved_at;
  auto column = [] { return std::vector<std::pair<int, int>>{Cell(80, 25), Cell(80, 26), Cell(80, 27)}; };
  auto before = column();
  for (int f = 0; f < 16; ++f) {
    Frame();
    const auto now = column();
    if (now != before) moved_at.push_back(S(kDoorAnimation));
    before = now;
  }
  EXPECT_EQ(moved_at, (std::vector<int>{2, 5, 8}));  // the call at 11 writes nothing
  EXPECT_EQ(S(kDoorAnimation), -1);
  EXPECT_EQ(Cell(80, 27), (std::pair<int, int>{3, 135}));
  EXPECT_EQ(Level5DoorOpened, 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
}

TEST_F(Part1ScriptTest, LiftSectionRunsItsFourLegs) {
  EdgeXAbsPos = 850;
  EdgeYAbsPos = 320;
  std::vector<int> states{S(kLiftSection)};
  for (int f = 0; f < 3000 && S(kLiftSection) < 4; ++f) {
    const int L = S(kLiftSection);
    if (L == 1 && S(kGuardMonkey1Hits) >= 0) {
      EXPECT_LE(S(kLiftCounter), 87);  // the lift waits at the top while the monkey lives
      if (f % 200 == 199) S(kGuardMonkey1Hits) = -1;
    }
    if (L == 2) EdgeXAbsPos = 930;
    if (L == 3 && S(kGuardMonkey2Hits) >= 0 && f % 200 == 199) S(kGuardMonkey2Hits) = -1;
    Frame();
    if (S(kLiftSection) != states.back()) states.push_back(S(kLiftSection));
  }
  EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4}));
  // The platform rests at its right end when the bar comes up.
  EXPECT_EQ(S(kPlatformDir), 0);
}

TEST_F(Part1ScriptTest, CaptainsSpeechPagesAndTheFloorOpening) {
  struct Case {
    int fire;  // JoyFire1: 0 pressed
    std::vector<int> gaps;
    int end_after_last;
  } cases[] = {{1, {307, 308, 308, 308}, 308}, {0, {9, 9, 9, 9}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fire);
    ResetSpriteTable();
    for (int s = 100; s < 1100; ++s) ScriptSlots[s] = 0;
    LoadTheMap();
    EXPECT_EQ(Cell(143, 27), (std::pair<int, int>{0, 232}));
    EXPECT_EQ(Cell(152, 24), (std::pair<int, int>{4, 21}));  // the picture
    EdgeXAbsPos = 1240;
    EdgeYAbsPos = 300;
    JoyFire1 = c.fire;
    Frame();
    ASSERT_EQ(S(kCaptainScene), 1);
    // The left doors rise and close in; the shot hook takes the two arrows.
    for (int f = 0; f < 400 && S(kCaptainScene) == 1; ++f) {
      if (S(kDoorPair1State) >= 59 && SpriteField(SpriteX, FindSprite(7110)) >= 1290) {
        KillSprite(7123);
        KillSprite(7124);
      }
      Frame();
    }
    ASSERT_EQ(S(kCaptainScene), 2);
    Frame();
    ASSERT_EQ(S(kCaptainScene), 3);
    std::vector<int> drawn;
    int ended = -1;
    for (int f = 0; f < 2000 && ended < 0; ++f) {
      const int g = S(kSpeechPage);
      Frame();
      if (S(kSpeechPage) > g) drawn.push_back(f);
      if (S(kCaptainScene) == 4) ended = f;
    }
    ASSERT_EQ(drawn.size(), 5u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < drawn.size(); ++i) gaps.push_back(drawn[i] - drawn[i - 1]);
    EXPECT_EQ(gaps, c.gaps);
    EXPECT_EQ(ended - drawn.back(), c.end_after_last);
    EXPECT_EQ(Cell(144, 27), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(S(kSpeechPage), -1);
  }
}

TEST_F(Part1ScriptTest, ShaftTeleporterTakesTheHeroIntoTheCave) {
  EdgeXAbsPos = 476;  // the teleporter at x 536 touches the hero here
  EdgeYAbsPos = 866;
  StartDelay = -1;
  Frame();
  ASSERT_GE(FindSprite(7045), 0);
  Frame();
  EXPECT_EQ(StartDelay, 0);
  StartDelay = -2;  // the engine's hold of 21 frames is over
  Frame();
  // The teleport's own rendered frame may let the view follow the hero down
  // a few lines.
  EXPECT_EQ(EdgeXAbsPos, 354);
  EXPECT_GE(EdgeYAbsPos, 1042);
  EXPECT_LE(EdgeYAbsPos, 1042 + 8);
  EXPECT_EQ(FineX, 1);
  EXPECT_EQ(LEVELPART, 1);
}

TEST_F(Part1ScriptTest, RoutesOneAndTwoReturnBelowTheCabin) {
  struct Case {
    int route, x, y;
    int back_x, route_after;
  } cases[] = {{1, 1500, 1123, 1355, 1}, {2, 1690, 900, 1282, 0}};  // above the pit
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ResetSpriteTable();
    S(kCabinRoute) = c.route;
    S(kWhaleHits) = c.route == 2 ? -1 : 0;  // the whale is dead
    S(kCabinLiftCounter) = 50;
    S(kFallingArrowState) = 18;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    StartDelay = -1;
    // Route 2's exit rises out of the ground first (32 frames).
    for (int f = 0; f < 40 && StartDelay == -1; ++f) Frame();
    ASSERT_EQ(StartDelay, 0);
    if (c.route == 2) {
      EXPECT_EQ(S(kWhaleTeleRise), 32);
    }
    StartDelay = -2;
    Frame();
    EXPECT_EQ(EdgeXAbsPos, c.back_x);
    EXPECT_GE(EdgeYAbsPos, 836);
    EXPECT_LE(EdgeYAbsPos, 836 + 8);
    EXPECT_EQ(S(kCabinRoute), c.route_after);
    if (c.route == 1) {
      EXPECT_EQ(S(kFallingArrowState), 0);  // the falling arrow can fall again
    } else {
      EXPECT_EQ(S(kWhaleHits), 0);
    }
    EXPECT_EQ(LEVELPART, 1);
  }
}

TEST_F(Part1ScriptTest, RouteThreeHandsTheGameToPartTwo) {
  S(kCabinRoute) = 3;
  EdgeXAbsPos = 1876;
  EdgeYAbsPos = 1123;
  StartDelay = -1;
  Frame();
  ASSERT_GE(FindSprite(7186), 0);
  Frame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(S(kWayToPart2Open), 1);
  EXPECT_EQ(Cell(144, 27), (std::pair<int, int>{0, 233}));  // the cabin floor is whole again
  // The hero jumps in diving, wet and under water.
  HeroFigureA = HeroFigureB = 0;
  UnderWater = 1;
  StartDelay = -2;
  Frame();
  EXPECT_EQ(EdgeXAbsPos, 1241);
  EXPECT_GE(EdgeYAbsPos, 306);
  EXPECT_LE(EdgeYAbsPos, 306 + 8);
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(UnderWater, 0);
  EXPECT_EQ(FineX, 3);
  EXPECT_EQ(HeroFigureA, 1);  // he lands not diving
  EXPECT_EQ(HeroFigureB, 1);  // and dry
}

}  // namespace
}  // namespace level5test
