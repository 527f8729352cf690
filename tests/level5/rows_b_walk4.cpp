// Where the school of piranhas, the wall creature's fan of shots and the
// second RS creature of level 5's second part live: the view is walked to
// each edge of their zones that the part's script lets it reach, with the
// script running as the game runs it once a frame.
#include <functional>
#include <vector>

#include "level5/part2_fixture.h"
#include "level5/rows_b_walk.h"

namespace level5test {
namespace {

constexpr int kSchool[6] = {7027, 7028, 7029, 7030, 7622, 7623};

int SchoolAlive() {
  int n = 0;
  for (int k : kSchool) n += Alive(k) ? 1 : 0;
  return n;
}

// From an empty school with the view at (x, 2400): frames until all six
// are out (the first waits the 80-frame pause, the last starts at 125).
int SchoolOut(int x) {
  ResetSpriteTable();
  S(kPiranhaSchoolCounter) = 0;
  View(x, 2400);
  return objecttest::RunUntil([] { return SchoolAlive() == 6; }, 400, ScriptFrame);
}

// One edge of a zone: one step inside the object goes on, in the band it
// is taken away, between band and inside nothing happens. `start` sets the
// object going at home; `on` tells it is there; `count` is its own counter,
// which the band keeps.
struct EdgeCase {
  bool along_x;
  int inner, step;
};
void WalkCounterEdge(const EdgeCase& e, int hx, int hy, const std::function<void()>& start,
                     const std::function<bool()>& on, Slot count) {
  SCOPED_TRACE(testing::Message() << (e.along_x ? "x " : "y ") << e.inner);
  auto go = [&](int v) {
    if (e.along_x) View(v, hy);
    else View(hx, v);
    ScriptFrame();
  };
  start();
  ASSERT_TRUE(on()) << "at home";
  const int before = S(count);
  go(e.inner);
  EXPECT_TRUE(on()) << "inside";
  EXPECT_EQ(S(count), before + 1) << "inside: it goes on";
  go(e.inner + 2 * e.step);
  EXPECT_FALSE(on()) << "in the band: taken away";
  EXPECT_EQ(S(count), before + 1) << "in the band: its counter kept";
  go(e.inner + e.step);
  EXPECT_FALSE(on()) << "between band and inside: not made";
  EXPECT_EQ(S(count), before + 1) << "between band and inside: it waits";
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"piranha_school_comes_out_of_its_hole_one_after_another",
       [] {
         // The first is made at (2926, 2127) and waits there the pause of 80
         // frames; then it and the others follow the path out, the sixth
         // made 125 frames after the first moved.
         ResetSpriteTable();
         S(kPiranhaSchoolCounter) = 0;
         View(2500, 2400);
         ScriptFrame();
         ASSERT_TRUE(Alive(7027));
         EXPECT_EQ(At(7027), Place({2926, 2127}));
         EXPECT_EQ(SchoolAlive(), 1);
         EXPECT_EQ(S(kPiranhaSchoolCounter), -80);
         for (int i = 0; i < 80; ++i) ScriptFrame();
         EXPECT_EQ(At(7027), Place({2926, 2127})) << "it waits the pause";
         const int more = objecttest::RunUntil([] { return SchoolAlive() == 6; }, 400, ScriptFrame);
         EXPECT_EQ(more, 125);
         EXPECT_EQ(At(7623), Place({2926, 2127}));
       }},
      {"piranha_school_is_made_only_with_the_view_left_of_2806",
       [] {
         EXPECT_EQ(SchoolOut(2805), 206);
         EXPECT_EQ(SchoolOut(2806), 400);
         EXPECT_EQ(SchoolAlive(), 0);
       }},
      {"piranha_school_edges",
       [] {
         // The script runs the lower caves only right of x 2200 and below y
         // 1950; the school's zone is (2000..3200, 2000..2800).
         for (const EdgeCase& e : {EdgeCase{true, 3194, 1}, EdgeCase{false, 2006, -1}, EdgeCase{false, 2794, 1}})
           WalkCounterEdge(
               e, 2500, 2400, [] { SchoolOut(2500); }, [] { return SchoolAlive() == 6; }, kPiranhaSchoolCounter);
       }},
      {"fan_shots_leave_the_wall_creature_and_end_at_their_edges",
       [] {
         // Out of the hole at (2877, 2285): the first shot goes up and left,
         // the second left, the third down and left; they start at the
         // shooter's frames 1, 5 and 10 and each bursts past its limit.
         ResetSpriteTable();
         S(kFanWatched) = 28;
         S(kFanShooter) = 0;
         View(2500, 2400);
         const std::vector<FirstShow> shots = FirstShows(7624, 7626, 12, ScriptFrame, [] { return S(kFanShooter); });
         ASSERT_EQ(shots.size(), 3u);
         EXPECT_EQ(shots[0].note, 1);
         EXPECT_EQ(shots[1].note, 5);
         EXPECT_EQ(shots[2].note, 10);
         EXPECT_EQ(shots[0].at.y, 2283);
         EXPECT_EQ(shots[1].at.y, 2285);
         EXPECT_EQ(shots[2].at.y, 2287);
       }},
      {"fan_shots_edges",
       [] {
         // The script runs the lower caves only right of x 2200; the fan's
         // zone is (2000..3200, 2050..2700).
         for (const EdgeCase& e : {EdgeCase{true, 3194, 1}, EdgeCase{false, 2056, -1}, EdgeCase{false, 2694, 1}})
           WalkCounterEdge(
               e, 2500, 2400,
               [] {
                 ResetSpriteTable();
                 S(kFanWatched) = 28;
                 S(kFanShooter) = 0;
                 View(2500, 2400);
                 ScriptFrame();
               },
               [] { return Alive(7624); }, kFanShooter);
       }},
      {"cliff_girders_rise_apart_and_drop_both_chunks_at_count_38",
       [] {
         // The pair at (2130, 295) and (2162, 223) moves a line apart a frame;
         // at the 38th frame each drops a chunk 13 lines below itself.
         ResetSpriteTable();
         S(kGirder1Counter) = 0;
         View(2000, 300);
         EXPECT_EQ(objecttest::Track(7222, 2, ScriptFrame), (std::vector<Place>{{2130, 294}, {2130, 293}}));
         EXPECT_EQ(At(7223), Place({2162, 225}));
         for (int i = 2; i < 37; ++i) ScriptFrame();
         EXPECT_FALSE(Alive(7230) || Alive(7231));
         ScriptFrame();
         ASSERT_TRUE(Alive(7230) && Alive(7231));
         EXPECT_EQ(Yof(7230), 295 - 37 + 13);
         EXPECT_EQ(Yof(7231), 223 + 37 + 13);
       }},
      {"second_rs_creature_after_the_first",
       [] {
         // Once the first is gone, its four body parts side by side from
         // (2152, 2238); the script runs the ground creatures only left of x
         // 2700.
         WalkZone({1800,
                   2800,
                   1500,
                   2900,
                   2300,
                   2200,
                   kLeft | kTop | kBottom,
                   {7692, 7693, 7694, 7695, 7696, 7697, 7698, 7699, 7700},
                   {},
                   2,
                   [] { S(kRs1Hits) = -100; },
                   {{7692, 2152, 2238}, {7693, 2162, 2238}, {7694, 2172, 2238}, {7695, 2182, 2238}}});
         EXPECT_FALSE(Alive(7672)) << "the first stays gone";
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2SchoolFanAndRs, Part2Test, Rows());

}  // namespace
}  // namespace level5test
