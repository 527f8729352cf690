// The west end of the third part: the timed extra, the first prisoner's
// pages, the start area's extras, the three fire pots and their flames, and
// the extras the slope's walls hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "text_box.h"

namespace level4test {
namespace {

// The timed extra runs down only in the tower's box and only once the tower
// began to fill.
TEST_F(Level4Part3Test, TheTimedExtraRunsDownOnlyInTheTowerBoxOnceFillingBegan) {
  struct Case {
    int stage, x, y;
    int used;  // counter units used in one frame
  } cases[] = {
      {0, 1300, 950, 0}, {1, 1300, 950, 1}, {3, 1423, 979, 1}, {1, 1260, 950, 0},
      {1, 1424, 950, 0}, {1, 1300, 930, 0}, {1, 1300, 980, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stage << " " << c.x << " " << c.y);
    S(kTowerStage) = c.stage;
    S(kWaterFront) = 101;
    S(kWaterBack) = 98;
    ExtraTimer = 900;
    View(c.x, c.y);
    Level4Part3TimedExtra();
    EXPECT_EQ(ExtraTimer, 900 - c.used);
  }
  S(kTowerStage) = 1;
  ExtraTimer = 1;
  StoreExtra(35);
  View(1300, 950);
  Level4Part3TimedExtra();
  EXPECT_EQ(ExtraNotCarried(35), 1) << "used up at 0";
}

// The first prisoner turns a page after fire was released in 3 frames and
// then pressed in 3, draws it 3 frames later and ends after page 2 with
// 5000 energy and the two extras.
TEST_F(Level4Part3Test, TheFirstPrisonerTurnsItsPagesByReleaseThenFire) {
  View(200, 1298);
  S(kCaptiveInLightning) = 0;
  S(kPrisonerTalk) = 0;
  MaxEnergy = 9000;
  Energy = 1000;
  int energy_before_thanks = 0;
  struct Step {
    int frames;
    bool fire;
    int page, step;
  } steps[] = {
      {1, true, 0, 0},  {3, false, 0, 3}, {2, true, 0, 5},   {1, true, 0, 6}, {1, false, 1, 7},
      {2, false, 1, 9}, {1, false, 1, 0}, {3, false, 1, 3},  {3, true, 1, 6}, {4, false, 2, 0},
      {3, false, 2, 3}, {3, true, 2, 6},  {4, false, -1, 0},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    energy_before_thanks = Energy;
    for (int f = 0; f < s.frames; ++f) Frame(s.fire);
    EXPECT_EQ(S(kPrisonerTalk), s.page);
    EXPECT_EQ(S(kPrisonerTalkStep), s.step);
  }
  EXPECT_FALSE(FirstAlive(220));
  EXPECT_EQ(S(kPrisonerThanked), 1);
  EXPECT_EQ(Energy - energy_before_thanks, 5000) << "the thanks";
  Frame();
  EXPECT_GE(FindPlacedExtra(26), 0);
  EXPECT_GE(FindPlacedExtra(27), 0);
}

// A pot burns on its own counter: FEUER-2..4, then the flame rises 2 lines
// a frame, changes its picture twice, falls 3 a frame and goes at T5.
TEST_F(Level4Part3Test, AFirePotThrowsItsFlameOnItsCounter) {
  View(300, 1298);
  S(kPrisonerTalk) = -1;
  Frame();
  ASSERT_TRUE(FirstAlive(26));
  S(kPotTimerFirst) = 119;  // pot 26: T = 120, 140, 146, 150, 163
  Frame();
  ASSERT_TRUE(FirstAlive(30));
  const int y0 = Y(30);
  EXPECT_EQ(y0, 1359);
  Frame();
  EXPECT_EQ(Y(30), y0 - 2);
  Frames(19);
  EXPECT_EQ(S(kPotTimerFirst), 140);
  EXPECT_EQ(SpriteImage[FindSprite(30)], ImageSlots[8]);
  Frames(6);
  EXPECT_EQ(SpriteImage[FindSprite(30)], ImageSlots[9]);
  Frames(4);
  const int y1 = Y(30);
  Frame();
  EXPECT_EQ(Y(30), y1 + 3);
  Frames(11);
  EXPECT_EQ(S(kPotTimerFirst), 162);
  EXPECT_TRUE(FirstAlive(30));
  Frame();
  EXPECT_FALSE(FirstAlive(30));
  EXPECT_EQ(S(kPotTimerFirst), 0);
}

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Track;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;
using objecttest::YTrack;

// One frame of the west end (the first prisoner, the start extras, the fire
// pots, the cannons and the slope extras).
void WestFrame() {
  Level4Part3West();
  ReapAndClearBlockQueue();
}

void StartAreaExtrasLieAndThePotsGoWestOfThem() {
  ViewAt(300, 1298);
  WestFrame();
  EXPECT_EQ(ExtraAt(43), (Place{460, 1356}));
  EXPECT_EQ(ExtraAt(19), (Place{500, 1341}));
  EXPECT_EQ(ExtraAt(26), (Place{-1, -1}));  // the prisoner's gifts come with his thanks
  EXPECT_EQ(ExtraAt(27), (Place{-1, -1}));
  S(kPrisonerThanked) = 1;
  WestFrame();
  EXPECT_EQ(ExtraAt(26), (Place{230, 1392}));
  EXPECT_EQ(ExtraAt(27), (Place{210, 1392}));
  // The three fire pots come out one a frame, and go when the hero is back
  // at the west end.
  WestFrame();
  EXPECT_EQ(PlaceOf(26), (Place{331, 1373}));
  EXPECT_EQ(PlaceOf(27), (Place{371, 1373}));
  EXPECT_EQ(PlaceOf(28), (Place{411, 1373}));
  ViewAt(150, 1298);
  WestFrame();
  for (int pot : {26, 27, 28}) EXPECT_FALSE(Alive(pot)) << pot;
  // Taken extras stay away; all go at the band east of the start.
  RemovePlacedExtra(43);
  S(kStartExtraTakenFirst + 2) = 1;
  ReapAndClearBlockQueue();
  WestFrame();
  WestFrame();
  EXPECT_EQ(ExtraAt(43), (Place{-1, -1}));
  ViewAt(607, 1298);
  WestFrame();
  for (int kind : {19, 26, 27}) EXPECT_EQ(ExtraAt(kind), (Place{-1, -1})) << kind;
}

void SlopeExtrasLieOnceShotFreeAndGoWestOfTheSlope() {
  ViewAt(700, 1200);
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(21), (Place{-1, -1}));
  S(kSlopeShotsTaken) = 1;
  S(kSlopeRapidTaken) = 1;
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{782, 1221}));
  EXPECT_EQ(ExtraAt(21), (Place{943, 1132}));
  ViewAt(495, 1200);
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(21), (Place{-1, -1}));
}

void FlameGoesWhenTheHeroLeavesItsPotsStretch() {
  const struct {
    int pot, flame;
    Slot timer;
    int start;  // the timer one frame before the flame comes
    Place at;
    int last_x;  // the view's last x over the pot's stretch
  } flames[] = {{26, 30, kPotTimerFirst, 119, {337, 1359}, 365},
                {27, 31, kPotTimerFirst + 1, 89, {377, 1359}, 405},
                {28, 32, kPotTimerFirst + 2, 79, {417, 1359}, 445}};
  const Kept kept = Keep();
  for (const auto& f : flames) {
    SCOPED_TRACE(f.flame);
    Back(kept);
    ViewAt(300, 1298);
    WestFrame();
    S(f.timer) = f.start;  // the pot throws its flame
    WestFrame();
    ASSERT_TRUE(Alive(f.flame));
    EXPECT_EQ(PlaceOf(f.flame), f.at);
    ViewAt(f.last_x, 1298);  // still over the pot's stretch
    WestFrame();
    EXPECT_TRUE(Alive(f.flame));
    ViewAt(f.last_x + 1, 1298);
    WestFrame();
    EXPECT_FALSE(Alive(f.flame));
    EXPECT_TRUE(Alive(f.pot));  // the pot stays
  }
}

void Part3Frame() { Level4Part3Test::Frame(); }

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
    ReapAndClearBlockQueue();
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

const objecttest::ObjectRow kRows[] = {
    {"start_extras_lie_and_the_fire_pots_go_at_the_west_end", StartAreaExtrasLieAndThePotsGoWestOfThem},
    {"slope_extras_lie_once_shot_free_and_go_west_of_the_slope", SlopeExtrasLieOnceShotFreeAndGoWestOfTheSlope},
    {"each_flame_goes_when_the_hero_leaves_its_pots_stretch", FlameGoesWhenTheHeroLeavesItsPotsStretch},
    {"each_fire_pot_throws_its_flame_on_its_own_five_times", EachFirePotThrowsItsFlameOnItsOwnTimes},
    {"fire_pots_come_and_go_one_step_inside_their_edges_and_not_outside", PotsComeAndGoAtTheirOwnEdges},
};

class Level4Part3WestRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3WestRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3WestRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
