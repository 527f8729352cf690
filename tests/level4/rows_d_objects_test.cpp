// What the player sees of more objects of the cave and of the third part, a
// row per routine: where each one's sprites come and go frame by frame, with
// the places, speeds and timers of the level's own calls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;

Place PlaceOf(int key) { return Place{Xof(key), Yof(key)}; }
bool Shows(int key, int slot) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ImageSlots[slot];
}

struct ViewRig : Level4Test {
  using Level4Test::View;
};
void ViewAt(int x, int y) { ViewRig::View(x, y); }

// ---- the cave ----

struct CaveRig : Level4CaveFixture {
  static void Frame(bool fire = false) {
    JoyFire1 = fire ? 0 : 1;
    Level4Part2Cave();
    Reap();
  }
};
void CaveFrame() { CaveRig::Frame(); }

constexpr int kSinMinus5 = 116;  // the genie's hover table

// The lamp comes at (1166, 302), the genie at (1160, 316) with his tail at
// (1162, 341) and (1170, 341); after his speech he rises a line, hovers on
// his table and follows the hero 2 pixels a frame while he is less than 100
// ahead; at x 1668 he bursts and his tail goes with him.
void GenieComesOutOfTheLampAndLeadsTheWay() {
  Invincible = 1;
  ViewAt(1060, 262);
  CaveFrame();
  EXPECT_EQ(PlaceOf(130), (Place{1166, 302}));
  EXPECT_EQ(RunUntil([] { return Alive(131); }, 40, CaveFrame), 27);
  EXPECT_EQ(PlaceOf(131), (Place{1160, 316}));
  EXPECT_EQ(PlaceOf(132), (Place{1162, 341}));
  EXPECT_EQ(PlaceOf(133), (Place{1170, 341}));
  RunUntil([] { return S(kSpeechOver) == 1; }, 100, [] { CaveRig::Frame(true); });
  ASSERT_EQ(S(kSpeechOver), 1);
  // In the frame the speech ends he and his tail rise a line, once.
  EXPECT_EQ(Yof(131), 315);
  EXPECT_EQ(Yof(132), 340);
  EXPECT_EQ(Yof(133), 340);
  ViewAt(1100, 274);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int dy = Level4TableByte(kSinMinus5, i);
    EXPECT_EQ(objecttest::PixelSteps(131, 1, CaveFrame), (std::vector<int>{2}));
    EXPECT_EQ(Yof(131), 306 + dy);
    EXPECT_EQ(Yof(132), 331 + dy);
    EXPECT_EQ(Yof(133), 331 + dy);
    EXPECT_EQ(Xof(132) * 2 + SpriteFineX[FindSprite(132)] - (Xof(131) * 2 + SpriteFineX[FindSprite(131)]), 4);
  }
  // 100 ahead of the hero he waits; 99 ahead he goes on.
  ViewAt(Xof(131) - 100, 274);
  EXPECT_EQ(objecttest::PixelSteps(131, 3, CaveFrame), (std::vector<int>{0, 0, 0}));
  ViewAt(Xof(131) - 99, 274);
  EXPECT_EQ(objecttest::PixelSteps(131, 2, CaveFrame), (std::vector<int>{2, 2}));
  // At 1668 he bursts where he is.
  const int e = FindSprite(131);
  SpriteX[e] = 1666;
  SpriteFineX[e] = 0;
  ViewAt(1600, 274);
  CaveFrame();
  CaveFrame();
  ASSERT_TRUE(Alive(131));
  EXPECT_EQ(objecttest::PixelX(131), 2 * 1668);
  const int y = Yof(131);
  CaveFrame();
  EXPECT_FALSE(Alive(131));
  EXPECT_FALSE(Alive(132));
  EXPECT_FALSE(Alive(133));
  ASSERT_TRUE(Alive(200));
  EXPECT_EQ(PlaceOf(200), (Place{1668, y}));
  EXPECT_TRUE(objecttest::Exploding(200));
  CaveFrame();
  EXPECT_FALSE(Alive(131)) << "gone for good";
}

// The biter is made at (1768, 364); it walks west 2 units every third frame
// while the hero is east of 1578 (and lower than line 240) and it is east of
// 1668, and snaps in place otherwise.
void BiterWalksWestWhileTheHeroComesAndStopsAt1668() {
  Invincible = 1;
  ViewAt(1578, 290);
  CaveFrame();
  ASSERT_TRUE(Alive(135));
  EXPECT_EQ(PlaceOf(135), (Place{1768, 364}));
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1768))) << "the hero at 1578";
  ViewAt(1579, 290);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>{1768, 1768, 1766, 1766, 1766, 1764}));
  ViewAt(1579, 240);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1764))) << "the view at line 240";
  ViewAt(1579, 241);
  EXPECT_EQ(RunUntil([] { return Xof(135) <= 1668; }, 400, CaveFrame), 144);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1668)));
  EXPECT_EQ(Yof(135), 364);
}

const objecttest::ObjectRow kCaveRows[] = {
    {"genie_comes_from_the_lamp_at_his_places_leads_2_pixels_a_frame_and_bursts_at_1668",
     GenieComesOutOfTheLampAndLeadsTheWay},
    {"biter_walks_west_2_units_every_3rd_frame_while_the_hero_is_east_of_1578_and_stops_at_1668",
     BiterWalksWestWhileTheHeroComesAndStopsAt1668},
};

class Level4CaveRowsD : public Level4CaveFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};
TEST_P(Level4CaveRowsD, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4CaveRowsD, ::testing::ValuesIn(kCaveRows), objecttest::RowName);

// ---- the third part ----

struct Part3Rig : Level4Part3Test {
  using Level4ObjectsFixture::Reap;
  using Level4Part3Test::Frame;
};
void Part3Frame() { Part3Rig::Frame(); }
constexpr int kBalloonPicture = 53;

// The three fire pots, each on its own counter from the hero's first frame
// among them: its flame comes at T1 at (x, 1359), rises 2 lines a frame, shows
// its second picture at T2 and its third at T3, falls 3 lines a frame from
// T4 and is gone at T5.
struct Pot {
  int pot, flame, x, t[5];
};
constexpr Pot kPots[] = {
    {26, 30, 337, {120, 140, 146, 150, 163}},
    {27, 31, 377, {90, 110, 116, 120, 133}},
    {28, 32, 417, {80, 100, 106, 110, 123}},
};
constexpr int kFlameRising = 7, kFlameTop = 8, kFlameThird = 9;

void EachFirePotThrowsItsFlameOnItsOwnTimes() {
  ViewAt(300, 1298);
  for (int n = 1; n <= 163; ++n) {
    Part3Frame();
    for (const Pot& p : kPots) {
      if (n > p.t[4]) continue;
      SCOPED_TRACE(testing::Message() << "flame " << p.flame << ", frame " << n);
      const int top = 1359 - 2 * (p.t[1] - 1 - p.t[0]);
      if (n < p.t[0] || n == p.t[4]) {
        EXPECT_FALSE(Alive(p.flame));
        continue;
      }
      ASSERT_TRUE(Alive(p.flame));
      if (n < p.t[1]) {
        EXPECT_EQ(PlaceOf(p.flame), (Place{p.x, 1359 - 2 * (n - p.t[0])}));
        if (n == p.t[0]) {
          EXPECT_TRUE(Shows(p.flame, kFlameRising));
        }
      } else if (n < p.t[3]) {
        EXPECT_EQ(PlaceOf(p.flame), (Place{p.x, top}));
        EXPECT_TRUE(Shows(p.flame, n < p.t[2] ? kFlameTop : kFlameThird));
      } else {
        EXPECT_EQ(PlaceOf(p.flame), (Place{p.x, top + 3 * (n - p.t[3] + 1)}));
      }
    }
  }
}

// Where the hero makes each pot (26 between 166 and 366, 27 between 206 and
// 406, 28 between 246 and 446, all bounds outside) and takes them away (26
// and 27 between 417 and 474, 28 east of 474).
struct PotProbe {
  int x;
  bool p26, p27, p28;
};
void PotsComeAndGoAtTheirOwnEdges() {
  auto none_left = [] {
    KillAll({26, 27, 28});
    Part3Rig::Reap();
    S(kPotTimerFirst) = S(kPotTimerFirst + 1) = S(kPotTimerFirst + 2) = 0;
  };
  const PotProbe made[] = {{166, false, false, false}, {167, true, false, false}, {206, true, false, false},
                           {207, true, true, false},   {246, true, true, false},  {247, true, true, true},
                           {365, true, true, true},    {366, false, true, true},  {405, false, true, true},
                           {406, false, false, true},  {445, false, false, true}, {446, false, false, false}};
  for (const PotProbe& p : made) {
    SCOPED_TRACE(testing::Message() << "made at " << p.x);
    none_left();
    ViewAt(p.x, 1298);
    for (int f = 0; f < 3; ++f) Part3Frame();
    EXPECT_EQ(Alive(26), p.p26);
    EXPECT_EQ(Alive(27), p.p27);
    EXPECT_EQ(Alive(28), p.p28);
  }
  const PotProbe kept[] = {{417, true, true, true},
                           {418, false, false, true},
                           {473, false, false, true},
                           {474, true, true, true},
                           {475, true, true, false}};
  for (const PotProbe& p : kept) {
    SCOPED_TRACE(testing::Message() << "taken away at " << p.x);
    none_left();
    ViewAt(300, 1298);
    for (int f = 0; f < 3; ++f) Part3Frame();
    ASSERT_TRUE(Alive(26) && Alive(27) && Alive(28));
    ViewAt(p.x, 1298);
    Part3Frame();
    EXPECT_EQ(Alive(26), p.p26);
    EXPECT_EQ(Alive(27), p.p27);
    EXPECT_EQ(Alive(28), p.p28);
  }
}

// The emptied tower's balloon: the floor's small picture 169 gives way to
// the balloon (BALLON) at (1410, 1084), which then rises a line a frame. The
// hero leaves the floor by its east band and the balloon goes with it; back
// on the floor it is made again, still keyed 169, at its top stop
// (1410, 426) and not on the floor, and stays there.
void BalloonComesBackAtItsTopStopWhenTheHeroReturnsToTheFloor() {
  ViewAt(1300, 950);
  Part3Frame();
  ASSERT_TRUE(Alive(169));
  S(kWaterFront) = 101;
  S(kWaterBack) = 98;  // the water has run out of the path
  Part3Frame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 1084}));
  EXPECT_TRUE(Shows(169, kBalloonPicture));
  Part3Frame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 1083}));
  ViewAt(1554, 950);
  Part3Frame();
  EXPECT_FALSE(Alive(169)) << "gone with the hero out of the east band";
  ViewAt(1300, 950);
  for (int f = 1; f <= 3; ++f) {
    Part3Frame();
    EXPECT_EQ(PlaceOf(169), (Place{1410, 426})) << "frame " << f << " back on the floor";
    EXPECT_TRUE(Shows(169, kBalloonPicture)) << "frame " << f;
  }
}

const objecttest::ObjectRow kPart3Rows[] = {
    {"each_fire_pot_throws_its_flame_on_its_own_five_times", EachFirePotThrowsItsFlameOnItsOwnTimes},
    {"fire_pots_come_and_go_one_step_inside_their_edges_and_not_outside", PotsComeAndGoAtTheirOwnEdges},
    {"balloon_comes_back_at_1410_426_when_the_hero_returns_to_the_floor",
     BalloonComesBackAtItsTopStopWhenTheHeroReturnsToTheFloor},
};

class Level4Part3RowsD : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};
TEST_P(Level4Part3RowsD, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3RowsD, ::testing::ValuesIn(kPart3Rows), objecttest::RowName);

}  // namespace
}  // namespace level4test
