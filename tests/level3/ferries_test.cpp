// The ferries, the springboard and the creatures under the staged ferry
// pairs: what carries the hero and how, and where each comes and goes.
#include <algorithm>
#include <vector>

#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level3test {

// The springboard on its ledge: the hero pushes it 2 pixels a frame; pushed
// left past the ledge's end it drops into its lower place, pushed right off
// the other end it falls away for good. In its lower place it throws the hero
// higher with every bounce, with its twang while he holds the stick up.
namespace {

using objecttest::Place;

class SpringboardRows : public Part1Test {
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

// In its lower place, as the house's script runs it, the board ferries the
// hero who stands on it: right to x 2158, where it turns and waits a hundred
// frames before it goes (101 frames at 2158 with the frame it comes in), left
// to 1880.
TEST_F(SpringboardRows, InItsLowerPlaceItFerriesTheHeroBetween1880And2158WithAHundredFramesAtTheEnd) {
  SpringBoard();  // made on the ledge
  const int e = FindSprite(6115);
  ASSERT_GE(e, 0);
  SpriteX[e] = 2150;  // dropped, its pause over
  SpriteY[e] = 1288;
  S(kSpringboardDropped) = 1;
  S(kSpringboardPause) = 0;
  std::vector<int> xs;
  for (int n = 0; n < 400; ++n) {
    const int b = FindSprite(6115);
    ASSERT_GE(b, 0) << n;
    View(SpriteX[b] - 57, SpriteY[b] - 107);  // standing on it
    NotJumping = 1;
    Energy = 10000;
    Part1UpperHouse();
    objecttest::Reap();
    xs.push_back(X(6115));
  }
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 2158);
  EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 1880);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 2158), 101);
  EXPECT_EQ(Y(6115), 1288);
}

}  // namespace

// A ferry carries the hero who stands on it: while it moves, the view goes
// with it one unit a frame, right or left; a hero one step off its top or its
// ends is left behind, and two ferries under him carry him only once a frame.
namespace {

class FerryCarryRows : public Part1Test {
 protected:
  // The west rooms' start ferry (6000, between 300 and 432 on line 1212) as
  // the rooms' zones run it.
  static void FerryFrame() {
    S(kFerryCarryFlag) = 0;  // as the part scripts clear it every frame
    Part1WestFirstZones();
    ClearBlockQueue();
  }
};

TEST_F(FerryCarryRows, TheViewGoesWithTheFerryOnlyWhileTheHeroStandsOnIt) {
  struct Case {
    int dx, dy;  // where the ferry stands from the view
    bool carried;
  };
  const Case cases[] = {{49, 105, true},  {48, 105, false}, {74, 106, true}, {75, 106, false},
                        {60, 104, false}, {60, 107, false}, {60, 105, true}, {60, 106, true}};
  for (int dir : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "dir " << dir << ", ferry at view + (" << c.dx << ", " << c.dy << ")");
      ResetSpriteTable();
      S(kWestFerryDir) = 0;
      S(kWestFerryWait) = 0;
      View(500, 1000);
      FerryFrame();  // made at its left end
      ASSERT_TRUE(objecttest::Alive(6000));
      const int e = FindSprite(6000);
      SpriteX[e] = 360;  // between its ends
      SpriteFineX[e] = 0;
      S(kWestFerryDir) = dir;
      // 2 pixels right leave its x at 360 (fine 2), 2 pixels left take it to
      // 358 (fine 2): the hero is tested where the step has put it.
      const int after = dir == 0 ? 360 : 358;
      View(after - c.dx, 1212 - c.dy);
      FerryFrame();
      EXPECT_EQ(Pixels(6000), dir == 0 ? 722 : 718);
      EXPECT_EQ(EdgeXAbsPos, after - c.dx + (c.carried ? (dir == 0 ? 1 : -1) : 0));
    }
  }
  // Standing on it, the hero goes with it, a unit a frame.
  for (int dir : {0, 1}) {
    SCOPED_TRACE(dir);
    S(kWestFerryDir) = dir;
    const int e = FindSprite(6000);
    SpriteX[e] = 360;
    SpriteFineX[e] = 0;
    View(300, 1107);
    for (int n = 1; n <= 6; ++n) {
      FerryFrame();
      EXPECT_EQ(Pixels(6000), 720 + (dir == 0 ? 2 : -2) * n);
      EXPECT_EQ(EdgeXAbsPos, 300 + (dir == 0 ? n : -n));
    }
  }
}

// Beside the west ferry, a second one of the test's own (key 6001 on the hall
// ferry's slots) under the hero: the two carry him one unit a frame, not two.
TEST_F(FerryCarryRows, TwoFerriesUnderTheHeroCarryHimOneUnitAFrameTheSecondWithTestArguments) {
  View(500, 1000);
  FerryFrame();
  FerryPlatform(0, 1200, 6001, kHallFerryADir, kHallFerryAWait, 300, 1212, 432);
  for (int key : {6000, 6001}) SpriteX[FindSprite(key)] = 360;
  View(300, 1107);
  for (int n = 1; n <= 3; ++n) {
    FerryFrame();
    FerryPlatform(0, 1200, 6001, kHallFerryADir, kHallFerryAWait, 300, 1212, 432);
    EXPECT_EQ(EdgeXAbsPos, 300 + n);
  }
}

}  // namespace

namespace {

TEST_F(RoutineWithTestArguments, TwoFerriesCarryingStepTheCameraOnce) {
  LoadTheMap();
  View(1000, 1000);
  for (int key : {6000, 6001}) Sprite(key, 1060, 1105);
  for (int s : {5, 6, 7, 8}) ScriptSlots[s] = 0;
  CreateSprite(ImageSlots[9], nullptr, 6000, 32, 32, 1060, 1105, 0);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1000, 1105, 1200);
  FerryPlatform(900, 1200, 6001, kWestFerryDir + 2, kWestFerryWait + 2, 1000, 1105, 1200);
  EXPECT_EQ(EdgeXAbsPos, 1001);
  EXPECT_EQ(S(kUnusedFrameSlot), 1);
}

TEST_F(RoutineWithTestArguments, FerryWaitsThirtyFramesAtEachEndAndComesBackAtXa) {
  View(1000, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  EXPECT_EQ(X(6000), 1010);
  std::vector<int> xs;
  for (int f = 0; f < 80; ++f) {
    FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
    xs.push_back(X(6000));
  }
  int still = 0;
  for (std::size_t i = 0; i < xs.size() && xs[i] == 1020; ++i) still += 1;
  const auto at_end = std::find(xs.begin(), xs.end(), 1020) - xs.begin();
  for (std::size_t i = at_end; i < xs.size() && xs[i] == 1020; ++i) ++still;
  EXPECT_EQ(still, 31);  // the arriving frame, and 30 frames standing
  // Killed in a band, it comes back at xa.
  View(902, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  objecttest::Reap();
  View(1000, 1000);
  FerryPlatform(900, 1200, 6000, kWestFerryDir, kWestFerryWait, 1010, 1212, 1020);
  EXPECT_EQ(X(6000), 1010);
}

TEST_F(RoutineWithTestArguments, StagedPairWearsDownInFiveStrikes) {
  View(1000, 1000);
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6012,
                       .dir = kWestFerryADir,
                       .wait = kWestFerryAWait,
                       .xa = 1100,
                       .y = 1212,
                       .xb = 1200,
                       .stage = kWestPairStage,
                       .side = 0});
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6013,
                       .dir = kWestFerryBDir,
                       .wait = kWestFerryBWait,
                       .xa = 1140,
                       .y = 1212,
                       .xb = 1240,
                       .stage = kWestPairStage,
                       .side = 1});
  S(kWestFerryADir) = 0;
  struct Look {
    int stage, a, b;
  };
  std::vector<Look> looks;
  for (int strike = 0; strike < 6; ++strike) {
    S(kHallRiser1Trigger) = 0;
    S(kHallRiser1State) = 0;
    for (int f = 0; f < 200 && S(kHallRiser1Trigger) >= 0; ++f) {
      View(1000, 1000);
      RiseUnderFerry(TestHallRiser());
    }
    objecttest::Reap();
    const int a = FindSprite(6012), b = FindSprite(6013);
    looks.push_back({S(kWestPairStage), a >= 0 ? int(SpriteImage[a] - ImageSlots[0]) : -1,
                     b >= 0 ? int(SpriteImage[b] - ImageSlots[0]) : -1});
  }
  const int expected_stage[6] = {1, 2, 3, 4, 5, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(looks[i].stage, expected_stage[i]) << i;
  EXPECT_EQ(FindSprite(6012), -1);
  // Stage 4: the sides differ (slots 52 and 51).
  S(kWestPairStage) = 3;
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6012,
                       .dir = kWestFerryADir,
                       .wait = kWestFerryAWait,
                       .xa = 1100,
                       .y = 1212,
                       .xb = 1200,
                       .stage = kWestPairStage,
                       .side = 0});
  StagedFerryPlatform({.x1 = 600,
                       .x2 = 1900,
                       .key = 6013,
                       .dir = kWestFerryBDir,
                       .wait = kWestFerryBWait,
                       .xa = 1140,
                       .y = 1212,
                       .xb = 1240,
                       .stage = kWestPairStage,
                       .side = 1});
  S(kHallRiser1Trigger) = 0;
  S(kHallRiser1State) = 0;
  for (int f = 0; f < 200 && S(kHallRiser1Trigger) >= 0; ++f) RiseUnderFerry(TestHallRiser());
  EXPECT_EQ(S(kWestPairStage), 4);
  EXPECT_EQ(SpriteImage[FindSprite(6012)], ImageSlots[52]);
  EXPECT_EQ(SpriteImage[FindSprite(6013)], ImageSlots[51]);
}

TEST_F(RoutineWithTestArguments, BounceProfilesWriteTheirEntriesOnly) {
  for (int& v : JumpProfile) v = 7;
  const struct {
    void (*set)();
    int length, e0, e8, e9, e23, last_written, last_value, untouched;
  } cases[] = {
      {SetBounceJump1, 45, 324, 324, 216, 0, 46, -324, 47},
      {SetBounceJump2, 46, 432, 432, 324, 0, 46, -432, 47},
      {SetBounceJump3, 56, 400, 400, 400, 300, 54, -400, 55},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_EQ(JumpProfileLength, c.length);
    EXPECT_EQ(JumpProfile[0], c.e0);
    EXPECT_EQ(JumpProfile[8], c.e8);
    EXPECT_EQ(JumpProfile[9], c.e9);
    EXPECT_EQ(JumpProfile[23], c.e23);
    EXPECT_EQ(JumpProfile[c.last_written], c.last_value);
    EXPECT_EQ(JumpProfile[c.untouched], 7);
  }
}

TEST_F(RoutineWithTestArguments, SpringBoardPushDropFerryAndBounces) {
  View(2322 - 43, 1212 - 90);
  SpringBoard();
  EXPECT_EQ(X(6115), 2322);
  HeroFacing = 0;
  SpringBoard();
  EXPECT_LT(X(6115), 2322);  // pushed left
  // Pushed left past 2158 it drops into place.
  SpriteX[FindSprite(6115)] = 2150;
  for (int f = 0; f < 30 && S(kSpringboardDropped) == 0; ++f) SpringBoard();
  EXPECT_EQ(S(kSpringboardDropped), 1);
  EXPECT_EQ(S(kSpringboardPause), -30);
  // Bounces: the jump ends two steps before its length, three profiles.
  const int e = FindSprite(6115);
  View(SpriteX[e] - 60, SpriteY[e] - 106);
  S(kSpringboardPause) = 0;
  std::vector<int> lengths;
  for (int b = 0; b < 4; ++b) {
    NotJumping = 0;
    JumpStep = JumpProfileLength - 2;
    SpringBoard();
    EXPECT_EQ(NotJumping, 1);
    lengths.push_back(JumpProfileLength);
  }
  EXPECT_EQ(lengths, (std::vector<int>{45, 46, 56, 56}));
  // Off the board: the 13th frame brings the normal jump back.
  NotJumping = 1;
  for (int f = 1; f <= 12; ++f) {
    SpringBoard();
    EXPECT_EQ(JumpProfileLength, 56) << f;
  }
  SpringBoard();
  EXPECT_EQ(JumpProfileLength, 24);
  EXPECT_EQ(S(kSpringboardBounces), 0);
}

}  // namespace

}  // namespace level3test
