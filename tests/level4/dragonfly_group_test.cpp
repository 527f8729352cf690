// The group of four dragonflies that guards the way down in the third part,
// as the captive's script runs it: the four come, the last one shot leaves
// its extra, an escaped one leaves none, the band ends the wave; and the
// extra's hop and fall, the floors of the part and the three-sprite move on
// arguments of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"
#include "zone_probe.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

constexpr int kBodies[4] = {1010, 1013, 1016, 1019};

// One frame of the captive's script, which runs the wave.
void CaptiveFrame() {
  Level4Part3Captive();
  ReapAndClearBlockQueue();
}
// The hero with four shots: the wave comes.
void FourShots() { MaxShots = 4; }
// Shoots the flying ones down one by one (a hit count above 5), the given
// one last; where its body was.
Place ShootAllDown(int last) {
  for (int i = 0; i < 4; ++i) {
    if (i == last) continue;
    S(kGuardWaveHitsFirst + i) = 6;
    CaptiveFrame();
  }
  const Place at = PlaceOf(kBodies[last]);
  S(kGuardWaveHitsFirst + last) = 6;
  CaptiveFrame();
  return at;
}
// A wave's four out, the fourth made in the 91st frame.
void FourOut() {
  for (int f = 0; f < 92; ++f) CaptiveFrame();
}

using Level4DragonflyGroupTest = Level4Part3Test;

TEST_F(Level4DragonflyGroupTest, FourComeFromTheRightThirtyFramesApartAndFlyWest) {
  FourShots();
  View(2030, 600);
  CaptiveFrame();  // passing 2014..2041 starts the wave
  EXPECT_EQ(PlaceOf(1010), (Place{2190, 636}));
  EXPECT_EQ(PlaceOf(1011), (Place{2206, 648}));
  EXPECT_EQ(PlaceOf(1012), (Place{2198, 632}));
  EXPECT_FALSE(FirstAlive(1013));
  // Each next one 30 frames after the one before, all at X + 160.
  EXPECT_EQ(RunUntil([] { return FirstAlive(1013); }, 40, CaptiveFrame), 30);
  EXPECT_EQ(Xof(1013), 2190);
  EXPECT_EQ(RunUntil([] { return FirstAlive(1016); }, 40, CaptiveFrame), 30);
  EXPECT_EQ(RunUntil([] { return FirstAlive(1019); }, 40, CaptiveFrame), 30);
  // Two pixels a frame westward, the three parts together.
  EXPECT_EQ(objecttest::PixelSteps(1019, 3, CaptiveFrame), (std::vector<int>{-2, -2, -2}));
  EXPECT_TRUE(FirstAlive(1020) && FirstAlive(1021));  // its tail and wings
  View(2100, 600);                                    // past the start: no next wave yet
  // None shot down: each bursts once its body has passed x 1940, and the
  // wave ends with no extra.
  EXPECT_EQ(RunUntil([] { return !FirstAlive(1010); }, 400, CaptiveFrame), 2190 - 1939 - 93);
  for (int key : {1011, 1012}) EXPECT_FALSE(FirstAlive(key)) << key;
  EXPECT_GT(objecttest::CountAlive(204), 0);  // its burst
  EXPECT_LT(RunUntil([] { return !FirstAlive(1019); }, 400, CaptiveFrame), 400);
  CaptiveFrame();
  for (int key = 1010; key <= 1021; ++key) EXPECT_FALSE(FirstAlive(key)) << key;
  EXPECT_EQ(ExtraAt(12), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  EXPECT_EQ(S(kGuardWaveLast), 1);
}

// All four shot down: the last leaves extra 12 four lines right and below its
// body, which climbs 4, 4, 4, 4, 3, ... lines and falls to the floor.
TEST_F(Level4DragonflyGroupTest, TheLastShotDownLeavesAnExtraThatHopsAndFallsToTheFloor) {
  FourShots();
  View(2030, 600);
  FourOut();
  const Place last = ShootAllDown(2);
  for (int key : {1016, 1017, 1018}) EXPECT_FALSE(FirstAlive(key)) << key;
  EXPECT_GT(objecttest::CountAlive(204), 0);  // its burst
  // Four right and below where its body was after its last move west.
  const Place at = ExtraAt(12);
  EXPECT_NEAR(at.x, last.x + 4 - 1, 1);
  EXPECT_NEAR(at.y, last.y + 4, 2);
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  std::vector<int> steps;
  int y = at.y;
  for (int f = 0; f < 16; ++f) {
    CaptiveFrame();
    steps.push_back(ExtraAt(12).y - y);
    y = ExtraAt(12).y;
  }
  EXPECT_EQ(steps, (std::vector<int>{-4, -4, -4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, 0, 1}));
  // It comes to lie on the floor under it, after one bounce.
  EXPECT_LT(RunUntil([] { return S(kGuardWaveExtra) == -1; }, 200, CaptiveFrame), 200);
  ASSERT_TRUE(at.x > 2114 && at.x < 2187) << at.x;
  const int floor_y = 684;  // the floor there
  EXPECT_EQ(ExtraAt(12), (Place{at.x, floor_y}));
  // A second wave shot down while it still lies leaves nothing.
  View(2060, 600);
  CaptiveFrame();
  View(2030, 600);
  FourOut();
  ShootAllDown(3);
  for (int f = 0; f < 5; ++f) CaptiveFrame();
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(12), (Place{at.x, floor_y}));
}

// Stepping into the group's band (x 1900 on) while none of the four is in
// flight ends the wave: all twelve sprites go and the counts start afresh, so
// that back at the start all four come again, one shot down before too.
TEST_F(Level4DragonflyGroupTest, TheBandEndsTheWaveAndAllFourComeAgain) {
  FourShots();
  View(2030, 600);
  CaptiveFrame();
  for (int key = 1010; key <= 1021; ++key) {
    KillSprite(key);
    ReapAndClearBlockQueue();
    CreateSprite(ImageSlots[1], nullptr, key, 16, 16, 2100 + key - 1010, 600, 0);
  }
  for (int i = 0; i < 4; ++i) {
    S(kGuardWaveHitsFirst + i) = i == 0 ? -2 : 3;
    S(kGuardWavePhaseFirst + i) = 0;
  }
  View(1902, 600);
  CaptiveFrame();
  for (int key = 1010; key <= 1021; ++key) EXPECT_FALSE(FirstAlive(key)) << key;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(S(kGuardWaveHitsFirst + i), 0) << i;
  EXPECT_EQ(S(kGuardWaveStarted), 0);
  View(2030, 600);
  FourOut();
  for (int body : kBodies) EXPECT_TRUE(FirstAlive(body)) << body;
}

// The wave's zone (x 1900..3000, lines 400..900): a wave begun but with none
// of the four out yet comes only with the view one step inside an edge; in
// the band it is called off, and short of the inside it waits.
TEST_F(Level4DragonflyGroupTest, ABegunWaveComesOnlyOneStepInsideItsZone) {
  const ZoneWalk wave = {1900, 3000, 400, 900, 2400, 600, {1010, 1011, 1012}, CaptiveFrame, [] {
                           FourShots();
                           S(kGuardWaveStarted) = 1;
                         }};
  ProbeMadeOnlyInside(wave, Keep());
}

// The wave of four that guards the way down once the hero has four shots,
// as the captive's script runs it: four shots, none of the wave's extras
// lying elsewhere, the view where the wave starts.
void AtTheWaveStart() {
  FourShots();
  for (int kind : {12, 33}) RemovePlacedExtra(kind);
  ReapAndClearBlockQueue();
  Level4Test::View(2030, 500);
}

using Level4GuardWaveTest = Level4Part3Test;

// All four shot down (each past its fifth hit), the wave leaves an extra:
// 12 the first time, then 33, then 12 again.
TEST_F(Level4GuardWaveTest, GroupOfFourLeavesTwelveThenThirtyThree) {
  AtTheWaveStart();
  for (int want : {12, 33, 12}) {
    SCOPED_TRACE(want);
    CaptiveFrame();
    ASSERT_TRUE(FirstAlive(1010));  // the first of the four out
    for (int i = 0; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 5;
    CaptiveFrame();
    EXPECT_TRUE(FirstAlive(1010));  // five hits are not enough
    for (int i = 0; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 6;
    CaptiveFrame();
    EXPECT_FALSE(FirstAlive(1010) || FirstAlive(1011) || FirstAlive(1012));
    EXPECT_EQ(PlacedExtraGone(want), 0);
    EXPECT_NE(PlacedExtraGone(want == 12 ? 33 : 12), 0);
    RemovePlacedExtra(want);
    ReapAndClearBlockQueue();
    S(kGuardWaveExtra) = 0;
    S(kGuardWaveLast) = 0;
  }
}

// One that flies past the wave's west end (x 1940) escapes: the wave ends
// with no extra.
TEST_F(Level4GuardWaveTest, GroupMemberThatEscapesLeavesNoExtra) {
  AtTheWaveStart();
  CaptiveFrame();
  ASSERT_TRUE(FirstAlive(1010));
  for (int i = 1; i < 4; ++i) S(kGuardWaveHitsFirst + i) = 6;  // three shot down
  CaptiveFrame();
  EXPECT_EQ(S(kGuardWaveHitsFirst + 1), -2);
  int last_x = 0;
  const int frames = RunUntil(
      [&] {
        if (FirstAlive(1010)) last_x = Xof(1010);
        return S(kGuardWaveLast) != 0;
      },
      600, CaptiveFrame);
  EXPECT_LT(frames, 600);
  EXPECT_GE(last_x, 1939) << "flew on past its end";
  EXPECT_LE(last_x, 1941) << "gone short of its end";
  EXPECT_NE(PlacedExtraGone(33), 0);
  EXPECT_NE(PlacedExtraGone(12), 0);
}

TEST_F(Level4ObjectsTest, FloorTables) {
  struct Case {
    int x, a, b;
  };
  const Case cases[] = {{1940, 732, 428}, {1941, 604, 428}, {1995, 620, 428}, {2019, 636, 428}, {2050, 636, 412},
                        {2051, 652, 412}, {2091, 668, 412}, {2115, 684, 412}, {2187, 700, 412}, {2242, 716, 412},
                        {2243, 732, 412}, {1907, 732, 412}, {1908, 732, 428}, {2027, 636, 428}, {2028, 636, 412}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloorHeightPart3A(c.x), c.a) << c.x;
    EXPECT_EQ(FloorHeightPart3B(c.x), c.b) << c.x;
  }
}

TEST_F(Level4ObjectsTest, ExtraHopsFallsAndBouncesToTheFloorWithTestArguments) {
  constexpr Slot kFallSlot = kFreeSlots;
  ExtraImages[12] = rulestest::Image(16, 16, 60);
  PlaceExtra(ExtraImages[12], 12, 2000, 500);
  const int e = PlacedExtras[FindPlacedExtra(12)].sprite;
  S(kFallSlot) = 1;
  int top = 500, frames = 0;
  bool landed = false;
  while (S(kFallSlot) > 0 && frames < 300) {
    ExtraFallToFloor(12, kFallSlot, 604);
    top = std::min(top, SpriteY[e]);
    if (S(kFallSlot) == 1000) landed = true;
    ++frames;
  }
  EXPECT_EQ(top, 500 - 16 - 12 - 8 - 2);
  EXPECT_TRUE(landed);
  EXPECT_EQ(S(kFallSlot), -1);
  EXPECT_EQ(SpriteY[e], 604);
}

TEST_F(Level4ObjectsTest, MoveThreeSpritesOnlyWhenAllExistWithTestArguments) {
  Sprite(80, 100, 100);
  Sprite(81, 200, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 100);
  Sprite(82, 300, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 104);
  EXPECT_EQ(X(82), 304);
  EXPECT_EQ(Y(81), 103);
}

}  // namespace
}  // namespace level4test
