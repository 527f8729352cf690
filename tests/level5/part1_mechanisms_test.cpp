// The map-block and platform mechanisms of level 5's first part on a sprite
// and map fixture: the climb, the gate, the platform, the cabin doors and
// picture, the hidden wall spots and the hop of extras.
#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/extras.h"
#include "level5/part1_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level5test {
namespace {

using MechanismTest = Part1Test;

TEST_F(MechanismTest, ClimbStopsAtEachStageAndBlastsTheWayOut) {
  // Stage k waits at Y <= 1430 - 90 (k - 2) until its creature's hit slot is negative.
  struct Case {
    int stage, y, hit;
    int counter_after, stage_after;
  } cases[] = {
      {2, 1430, 0, 1, 2},  {2, 1431, 0, 50, 2}, {2, 1431, -1, 90, 3}, {2, 1430, -1, 90, 3},
      {5, 1160, 0, 1, 5},  {5, 1161, 0, 50, 5}, {12, 530, 0, 1, 12},  {1, 1455, 0, 50, 1},
      {1, 1454, 0, 50, 2}, {0, 1500, 0, 1, 0},  {15, 400, 0, 50, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " y " << c.y);
    S(kClimbLiftCounter) = 50;
    S(kClimbStage) = c.stage;
    for (Slot s = kClimbWall1Hits; s <= kClimbWall12Hits; s = s + 2) S(s) = 0;
    if (c.stage >= 2) S(kClimbWall1Hits + 2 * (c.stage - 2)) = c.hit;
    EdgeYAbsPos = c.y;
    ClimbSequence();
    EXPECT_EQ(S(kClimbLiftCounter), c.counter_after);
    EXPECT_EQ(S(kClimbStage), c.stage_after);
  }
  // The key spot holds the stick.
  S(kClimbStage) = 1;
  JoyX = 0;
  JoyY = 0;
  ClimbSequence();
  EXPECT_EQ(JoyX, StickRightEdge);
  EXPECT_EQ(JoyY, StickUpEdge);
  // The last stage blasts twelve cells.
  S(kClimbStage) = 13;
  S(kClimbWall12Hits) = -1;
  ClimbSequence();
  EXPECT_EQ(S(kClimbStage), 14);
  EXPECT_EQ(S(kClimbLiftCounter), 90);
  const std::pair<int, int> top[6] = {{2, 141}, {0, 17}, {0, 137}, {1, 112}, {1, 105}, {2, 147}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(61 + i, 32), top[i]) << i;
  EXPECT_EQ(Cell(61, 34), std::make_pair(0, 183));
  EXPECT_EQ(Cell(63, 34), std::make_pair(0, 184));
  EXPECT_EQ(Cell(66, 34), std::make_pair(0, 185));
  // Stage 14 parks the lift at its top.
  AddSprite(7069, 654, 487);
  ClimbSequence();
  EXPECT_EQ(S(kClimbStage), 14);
  SpriteY[FindSprite(7069)] = 486;
  ClimbSequence();
  EXPECT_EQ(S(kClimbStage), 15);
  EXPECT_EQ(S(kClimbLiftCounter), 1208);
}

// The sinking gate driven by itself, step by step; the door's own gate runs
// through the part's zones in part1_zones_test.cpp.
TEST_F(MechanismTest, GateSinksOneRowPerStepWithTestArguments) {
  ReplaceBlock(80, 25, 0, 212);
  ReplaceBlock(80, 26, 0, 213);
  ReplaceBlock(80, 27, 0, 213);
  using P = std::pair<int, int>;
  const P after[4][3] = {{{0, 0}, {0, 212}, {0, 213}},
                         {{0, 0}, {3, 115}, {0, 212}},
                         {{0, 0}, {3, 115}, {3, 135}},
                         {{0, 0}, {3, 115}, {3, 135}}};
  for (int step = 0; step < 4; ++step) {
    SinkingGate(80, 25, step, 0, 0, 3, 115, 3, 135);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(80, 25 + r), after[step][r]) << step << " row " << r;
  }
}

TEST_F(MechanismTest, PlatformCarriesTheViewOnlyUnderTheHeroWithTestArguments) {
  struct Case {
    int dy, dx;
    bool carries;
  } cases[] = {{105, 49, true},  {106, 74, true}, {104, 60, false}, {107, 60, false},
               {105, 48, false}, {105, 75, false}};  // the first 2-pixel step leaves x as it was (fine x 0 -> 2)
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dy << "," << c.dx);
    ResetSpriteTable();
    EdgeXAbsPos = 800;
    EdgeYAbsPos = 324;
    S(kPlatformDir) = 0;
    S(kPlatformPause) = 0;
    AddSprite(7071, EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy, 16, 16);
    AddSprite(7072, EdgeXAbsPos + c.dx + 8, EdgeYAbsPos + c.dy, 16, 16);
    const int before = EdgeXAbsPos;
    MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 700, 429, 1100);
    EXPECT_EQ(EdgeXAbsPos != before, c.carries);
    EXPECT_EQ(Xof(7072), Xof(7071) + 8);
  }
  // At the right end it rests 30 frames, then goes back.
  ResetSpriteTable();
  EdgeXAbsPos = 800;
  AddSprite(7071, 1100, 429, 16, 16);
  AddSprite(7072, 1108, 429, 16, 16);
  S(kPlatformDir) = 0;
  S(kPlatformPause) = 0;
  MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 700, 429, 1100);
  EXPECT_EQ(S(kPlatformDir), 1);
  EXPECT_EQ(S(kPlatformPause), 30);
  for (int f = 0; f < 29; ++f) MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 700, 429, 1100);
  EXPECT_EQ(Xof(7071), 1100);
  MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 700, 429, 1100);
  EXPECT_LT(Xof(7071) * 4 + SpriteFineX[FindSprite(7071)], 1100 * 4);
  // A missing first sprite brings both back at the left end.
  ResetSpriteTable();
  S(kPlatformDir) = 1;
  MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 700, 429, 1100);
  EXPECT_EQ(Xof(7071), 700);
  EXPECT_EQ(Xof(7072), 708);
}

// The cabin's door pairs, their keys, places and slots, in a zone of the
// test's own.
constexpr int kDoorZone[4] = {950, 1550, 50, 600};
void RightDoorPairOnTestArguments() {
  RisingDoorPair({.x1 = kDoorZone[0],
                  .x2 = kDoorZone[1],
                  .y1 = kDoorZone[2],
                  .y2 = kDoorZone[3],
                  .door = 7110,
                  .top1 = 7111,
                  .top2 = 7112,
                  .x = 1240,
                  .y = 360,
                  .arrow1 = 7121,
                  .arrow2 = 7122,
                  .arrow3 = 7123,
                  .arrow4 = 7124,
                  .side = 1,
                  .state_slot = kDoorPair1State,
                  .ignored = 132});
}
void LeftDoorPairOnTestArguments() {
  RisingDoorPair({.x1 = kDoorZone[0],
                  .x2 = kDoorZone[1],
                  .y1 = kDoorZone[2],
                  .y2 = kDoorZone[3],
                  .door = 7113,
                  .top1 = 7114,
                  .top2 = 7115,
                  .x = 1332,
                  .y = 360,
                  .arrow1 = 7125,
                  .arrow2 = 7126,
                  .arrow3 = 7127,
                  .arrow4 = 7128,
                  .side = 0,
                  .state_slot = kDoorPair2State,
                  .ignored = 134});
}

TEST_F(MechanismTest, DoorPairRisesInFiftyNineFramesWithTestArguments) {
  S(kDoorPair1State) = 1;
  int frames = 0;
  while (S(kDoorPair1State) != 60 && frames < 100) {
    RightDoorPairOnTestArguments();
    ++frames;
  }
  EXPECT_EQ(frames, 59);
  EXPECT_EQ(Yof(7110), 360 + 41 - 48);
  EXPECT_EQ(Yof(7111), 360 + 39 - 7);
  for (int k : {7121, 7122, 7123, 7124}) {
    ASSERT_GE(FindSprite(k), 0) << k;
    EXPECT_EQ(Xof(k), 1248);
    EXPECT_EQ(SpriteFineX[FindSprite(k)], 2);
  }
  const int y4 = Yof(7124);
  RightDoorPairOnTestArguments();
  EXPECT_EQ(Yof(7124), y4);  // it stays at 60
  // The left pair puts its arrows 8 units left.
  ResetSpriteTable();
  S(kDoorPair2State) = 1;
  LeftDoorPairOnTestArguments();
  EXPECT_EQ(Xof(7125), 1324);
}

// The cabin's picture in the door pairs' zone of the test's own.
TEST_F(MechanismTest, PictureFlashesElevenFourFiveFramesWithTestArguments) {
  EdgeXAbsPos = 1250;
  EdgeYAbsPos = 300;
  S(kPictureCycle) = 10;
  S(kPictureFlash) = 1;
  std::vector<int> bases;
  for (int f = 0; f < 21; ++f) {
    ReplaceBlock(151, 23, 0, 5);
    BlinkingTileField(kDoorZone[0], kDoorZone[1], kDoorZone[2], kDoorZone[3], 151, 23, kPictureCycle, kPictureFlash);
    const auto c = Cell(151, 23);
    bases.push_back(c.first == 4 ? c.second : -1);
  }
  std::vector<int> want;
  want.push_back(160);
  for (int i = 1; i < 11; ++i) want.push_back(-1);
  want.push_back(16);
  for (int i = 12; i < 15; ++i) want.push_back(-1);
  want.push_back(160);
  for (int i = 16; i < 21; ++i) want.push_back(-1);
  EXPECT_EQ(bases, want);
  EXPECT_EQ(S(kPictureFlash), 0);
  // The 4x4 field: block base + i + 20 j.
  TileField4x4(151, 23, 4, 80);
  EXPECT_EQ(Cell(154, 26), std::make_pair(4, 80 + 3 + 60));
  OpenWhalePassage();
  EXPECT_EQ(Cell(151, 23), std::make_pair(0, 0));
  EXPECT_EQ(Cell(152, 26), std::make_pair(0, 8));
  EXPECT_EQ(Cell(146, 27), std::make_pair(0, 234));
}

TEST_F(MechanismTest, HiddenWallCountsAStoppedShotOnce) {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 300;
  S(kHiddenWall1State) = 0;
  S(kHiddenWall1Hits) = 0;
  const int shot = AddShot(776, 430);
  HeroShots[shot].impact_phase = -2;
  Level5Part1Zones();
  EXPECT_EQ(S(kHiddenWall1Hits), 1);
  HeroShots[shot].impact_phase = 0;  // the explosion of the same shot
  Level5Part1Zones();
  EXPECT_EQ(S(kHiddenWall1Hits), 1);
  const int far = AddShot(776 + 9, 430);
  HeroShots[far].impact_phase = -2;
  Level5Part1Zones();
  EXPECT_EQ(S(kHiddenWall1Hits), 1);
  const int second = AddShot(776 - 6, 429 + 12);
  HeroShots[second].impact_phase = -2;
  Level5Part1Zones();
  EXPECT_EQ(S(kHiddenWall1Hits), 2);
  EXPECT_EQ(S(kHiddenWall1State), 1);
  EXPECT_EQ(Cell(79, 28), std::make_pair(3, 67));
  Level5Part1Zones();
  EXPECT_GE(FindPlacedExtra(35), 0);
}

TEST_F(MechanismTest, HopTablesWithTestArguments) {
  // y after each call of the hop from s 0, and with fall only.
  struct Case {
    int fall_only;
    std::vector<int> dy;
  } cases[] = {
      {0, {-4, -4, -4, -4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}},
      {1, {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fall_only);
    ResetSpriteTable();
    PlacedExtraCount = 0;
    ASSERT_EQ(PlaceExtra(ExtraImages[8], 8, 500, 900), 0);
    const int sprite = PlacedExtras[FindPlacedExtra(8)].sprite;
    S(kHopExtra8) = 0;
    for (std::size_t i = 0; i < c.dy.size(); ++i) {
      const int before = SpriteY[sprite];
      ExtraHopOutBounce(8, 2000, kHopExtra8, 0, c.fall_only);
      EXPECT_EQ(SpriteY[sprite] - before, c.dy[i]) << i;
    }
  }
  // The landing and the bounce.
  S(kHopExtra8) = 500;
  const int sprite = PlacedExtras[FindPlacedExtra(8)].sprite;
  SpriteY[sprite] = 1998;
  ExtraHopOutBounce(8, 2000, kHopExtra8, 0, 0);
  EXPECT_EQ(SpriteY[sprite], 2000);
  EXPECT_EQ(S(kHopExtra8), 1000);
  std::vector<int> dy;
  while (S(kHopExtra8) > 0) {
    const int before = SpriteY[sprite];
    ExtraHopOutBounce(8, 2000, kHopExtra8, 0, 0);
    dy.push_back(SpriteY[sprite] - before);
  }
  EXPECT_EQ(dy, (std::vector<int>{-3, -3, -3, -2, -2, -2, -1, -1, 0, 1, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(S(kHopExtra8), -1);
}

}  // namespace
}  // namespace level5test
