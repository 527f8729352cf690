// What the player sees of level 5's third part's east end, run as the
// part's script places them: the RM creature of the RM room in both its
// appearances, the two RS creatures of the east rooms with their bodies,
// shots and deaths, where the scroll stops for the second one, the gauge
// that lets the view pass, and where the swarm spot's extras land.
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part3_fixture.h"

namespace level5test {
namespace {

// The shot bursts of both ground creatures: a burst (x - 4, y - 7) on the
// hero, a small one (x, y - 2) past him, both with the shot's own key 209.
struct ShotEnd {
  Place burst;
  int energy_lost;
  bool operator==(const ShotEnd&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ShotEnd& e) {
  return os << "burst at " << e.burst << ", " << e.energy_lost << " lost";
}

// Frames of the script until the first shot's burst 209 shows (at most
// `limit`), with the energy lost on the way.
ShotEnd FlyTheFirstShot(int limit) {
  int lost = 0;
  for (int n = 0; n < limit && FindSprite(209) < 0; ++n) lost += Loss(Part3Frame);
  if (FindSprite(209) < 0) return {{-1, -1}, lost};
  return {At(209), lost};
}

// The appearance of the RM room: the first rises at once, the second 100
// frames after the first has died.
struct Appearance {
  const char* name;
  bool second;
};
void StartAppearance(const Appearance& a) {
  if (!a.second) return;
  S(kRmFirstHits) = -100;
  S(kRmPause) = 99;
}
constexpr Appearance kAppearances[] = {{"first", false}, {"second", true}};

const std::vector<ObjectRow>& Level5Part3RoomsRows() {
  static const std::vector<ObjectRow> rows = {
      {"rm_creature_rises_at_its_place_and_its_shot_hits_only_within_its_14_lines",
       [] {
         // In step 4, with the view left of 3362, the room stops the scroll
         // and the creature rises at (3376, 2826) in 60 frames: its upper
         // segments, its hand at x + 36, y + 19 and its lower segments at
         // x + 10, y + 40. Ten frames on it fires at (3398, 2834), 4 pixels a
         // frame to the right, level while the hero was within 6 of the
         // line 2763; the shot is 14 lines tall, so it reaches the hero of
         // view y 2776, not one of 2777, and ends beyond the aimed x + 58.
         struct Case {
           int view_y;
           ShotEnd end;
         } cases[] = {{2776, {{3456, 2827}, 100}}, {2777, {{3460, 2832}, 0}}};
         for (const Appearance& a : kAppearances) {
           for (const Case& c : cases) {
             SCOPED_TRACE(testing::Message() << a.name << " appearance, view y " << c.view_y);
             ResetSpriteTable();
             for (Slot s = kRmFirstSpare; s <= kRmPause; s = s + 1) S(s) = 0;
             StartAppearance(a);
             Level5ScrollStep = 4;
             AutoScrollDirection = 0;
             View(3300, 2763);
             Part3Frame();
             EXPECT_EQ(AutoScrollDirection, -100);
             ASSERT_TRUE(Alive(7752));
             EXPECT_EQ(Yof(7752), 2826 + 59);
             View(3400, 2763);
             for (int n = 2; n <= 61; ++n) Part3Frame();
             EXPECT_EQ(At(7752), Place({3376, 2826}));
             EXPECT_EQ(At(7756), Place({3412, 2845}));
             EXPECT_EQ(At(7757), Place({3386, 2866}));
             EXPECT_FALSE(Alive(7682));
             objecttest::RunUntil([] { return Alive(7682); }, 20, Part3Frame);
             ASSERT_TRUE(Alive(7682));
             EXPECT_EQ(At(7682), Place({3398, 2834}));
             View(3400, c.view_y);
             EXPECT_EQ(FlyTheFirstShot(60), c.end);
           }
         }
       }},
      {"rm_creature_sinks_past_its_hit_limit_the_first_silently_the_second_in_bursts",
       [] {
         // The first appearance takes six hits and sinks at the seventh,
         // with no burst; the second sinks at the fifth, in a chain of
         // bursts 212..218. Either way it is gone for good 62 frames on.
         struct Case {
           Appearance a;
           Slot hits;
           int count;
           bool sinks;
         } cases[] = {{kAppearances[0], kRmFirstHits, 6, false},
                      {kAppearances[0], kRmFirstHits, 7, true},
                      {kAppearances[1], kRmSecondHits, 4, false},
                      {kAppearances[1], kRmSecondHits, 5, true}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.a.name << " appearance, " << c.count << " hits");
           ResetSpriteTable();
           for (Slot s = kRmFirstSpare; s <= kRmPause; s = s + 1) S(s) = 0;
           StartAppearance(c.a);
           Level5ScrollStep = 4;
           AutoScrollDirection = 0;
           View(3300, 2650);  // away from its grip and its shots
           for (int n = 0; n < 61; ++n) Part3Frame();
           S(c.hits) = c.count;
           int bursts = 0;
           for (int n = 0; n < 70; ++n) {
             Part3Frame();
             for (int key = 212; key <= 218; ++key) bursts += FindSprite(key) >= 0 && S(c.hits) < 0;
             if (S(c.hits) == -100) break;
           }
           EXPECT_EQ(S(c.hits) == -100, c.sinks);
           for (int key = 7752; key <= 7760; ++key) EXPECT_EQ(Alive(key), !c.sinks) << key;  // every segment
           EXPECT_EQ(bursts > 0, c.sinks && c.a.second);
         }
       }},
      {"rs_creatures_stand_at_their_places_and_their_shots_hit_only_within_14_lines",
       [] {
         // The first in step 7 at (3376, 2826), its shots aimed by the line
         // 2763; the second from step 9 at (3670, 3293), by the line 3230.
         // Each stands fully out at once, its hand at x - 4, y + 19 and its
         // lower segments from x + 4, y + 40; on the tenth frame it fires at
         // (x + 6, y + 8), 2 pixels a frame to the left. The shot is 14
         // lines tall: it reaches the hero of a view 13 below the line, not
         // one 14 below, and else bursts once left of the aimed x + 74.
         struct Case {
           int step, view_x, line;
           int x, y, key;
           int view_y;
           ShotEnd end;
         } cases[] = {{7, 3250, 2763, 3376, 2826, 7752, 2776, {{3320, 2827}, 100}},
                      {7, 3250, 2763, 3376, 2826, 7752, 2777, {{3322, 2832}, 0}},
                      {9, 3560, 3230, 3670, 3293, 7793, 3243, {{3630, 3294}, 100}},
                      {9, 3560, 3230, 3670, 3293, 7793, 3244, {{3632, 3299}, 0}}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "step " << c.step << ", view y " << c.view_y);
           ResetSpriteTable();
           for (Slot s = kRsFirstPause; s <= kRsSecondState; s = s + 1) S(s) = 0;
           Level5ScrollStep = c.step;
           AutoScrollDirection = 1;
           View(c.view_x, c.line);
           Part3Frame();
           ASSERT_TRUE(Alive(c.key));
           EXPECT_EQ(At(c.key), Place({c.x, c.y}));
           EXPECT_EQ(At(c.key + 4), Place({c.x - 4, c.y + 19}));
           EXPECT_EQ(At(c.key + 5), Place({c.x + 4, c.y + 40}));
           const int frames = 1 + objecttest::RunUntil([] { return Alive(7682); }, 20, Part3Frame);
           EXPECT_EQ(frames, 10);
           ASSERT_TRUE(Alive(7682));
           EXPECT_EQ(At(7682), Place({c.x + 6, c.y + 8}));
           View(c.view_x, c.view_y);
           EXPECT_EQ(FlyTheFirstShot(60), c.end);
         }
       }},
      {"rs_creatures_die_past_four_hits_in_bursts_and_the_way_goes_on",
       [] {
         // Four hits it survives; the fifth sinks it in bursts 212..218, and
         // once it is dead the scroll goes right again: the first in step 7,
         // the second in step 11 with the view beyond x 3578.
         struct Case {
           int step, view_x, view_y, key;
           Slot hits;
           int count;
           bool dies;
         } cases[] = {{7, 3250, 2650, 7752, kRsFirstState, 4, false},
                      {7, 3250, 2650, 7752, kRsFirstState, 5, true},
                      {9, 3500, 3150, 7793, kRsSecondState, 4, false},
                      {9, 3500, 3150, 7793, kRsSecondState, 5, true}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "step " << c.step << ", " << c.count << " hits");
           ResetSpriteTable();
           for (Slot s = kRsFirstPause; s <= kRsSecondState; s = s + 1) S(s) = 0;
           Level5ScrollStep = c.step;
           AutoScrollDirection = -99;
           View(c.view_x, c.view_y);
           Part3Frame();
           S(c.hits) = c.count;
           int bursts = 0;
           for (int n = 0; n < 70; ++n) {
             Part3Frame();
             for (int key = 212; key <= 218; ++key) bursts += FindSprite(key) >= 0 && S(c.hits) < 0;
           }
           EXPECT_EQ(S(c.hits) == -100, c.dies);
           for (int key = c.key; key <= c.key + 8; ++key) EXPECT_EQ(Alive(key), !c.dies) << key;  // every segment
           EXPECT_EQ(bursts > 0, c.dies);
           if (c.step == 9) {
             Level5ScrollStep = 11;
             View(3600, c.view_y);
           }
           Part3Frame();
           EXPECT_EQ(AutoScrollDirection, c.dies ? 1 : -99);
         }
       }},
      {"gauge_shot_open_drains_refills_350_frames_later_and_only_then_stops_the_view",
       [] {
         // A shot starts the draining: the gauge empties from the bottom in
         // four steps three frames apart, stays open 350 frames, then fills
         // again from the top; the octopus stop at y 2912..2914 of step 3
         // waits for the open gauge, and then the first octopus comes out.
         View(3500, 2913);
         Level5ScrollStep = 3;
         AutoScrollDirection = 4;
         S(kGaugeDrain) = 1;
         using Column = std::vector<std::pair<int, int>>;
         auto column = [] { return Column{Cell(445, 186), Cell(445, 187), Cell(445, 188)}; };
         std::vector<int> changed;
         std::vector<Column> columns;
         int stopped = 0;
         for (int n = 1; n <= 370; ++n) {
           const auto before = column();
           Part3Frame();
           if (column() != before) {
             changed.push_back(n);
             columns.push_back(column());
           }
           if (stopped == 0 && AutoScrollDirection == -99) stopped = n;
         }
         EXPECT_EQ(changed, (std::vector<int>{1, 4, 7, 362, 365, 368}));
         // The map's gauge (0, 170) drained down to the empty tiles (2, 88),
         // (2, 70), (2, 90); filled again with (1, 87) over (1, 144) over
         // (1, 164).
         EXPECT_EQ(columns, (std::vector<Column>{{{0, 170}, {0, 170}, {2, 88}},
                                                 {{0, 170}, {2, 88}, {2, 70}},
                                                 {{2, 88}, {2, 70}, {2, 90}},
                                                 {{1, 87}, {2, 88}, {2, 70}},
                                                 {{1, 87}, {1, 144}, {2, 88}},
                                                 {{1, 87}, {1, 144}, {1, 164}}}));
         EXPECT_EQ(stopped, 362);
         EXPECT_TRUE(Alive(7142));
       }},
      {"pool_piranhas_come_out_at_their_places_patrol_at_their_speeds_and_come_back_after_their_pauses",
       [] {
         // Each comes out at (3766, y) and shows its nine appearing pictures;
         // then it swims left its speed in pixels a frame, turns at its left
         // x and swims back. Its sixth hit of a life bursts it with its own
         // key, and it comes out again once its pause has run.
         struct Piranha {
           int key, y, speed, pause, burst;
           Slot hits;
         } fish[] = {{7628, 2566, 2, 20, 219, kPiranha1Hits},
                     {7629, 2534, 3, 5, 220, kPiranha2Hits},
                     {7630, 2502, 4, 10, 221, kPiranha3Hits},
                     {7631, 2470, 2, 5, 222, kPiranha4Hits},
                     {7632, 2438, 3, 8, 223, kPiranha5Hits}};
         View(3100, 2900);
         level5p3::CrusherHallAndPool();
         for (const Piranha& f : fish) {
           SCOPED_TRACE(f.key);
           ASSERT_TRUE(Alive(f.key));
           EXPECT_EQ(At(f.key), Place({3766, f.y}));
         }
         for (int n = 2; n <= 9; ++n) level5p3::CrusherHallAndPool();
         std::vector<std::vector<int>> steps;
         for (const Piranha& f : fish) steps.push_back({Pixel(f.key)});
         for (int n = 0; n < 3; ++n) {
           level5p3::CrusherHallAndPool();
           for (std::size_t i = 0; i < 5; ++i) steps[i].push_back(Pixel(fish[i].key));
         }
         for (std::size_t i = 0; i < 5; ++i) {
           SCOPED_TRACE(fish[i].key);
           EXPECT_EQ(steps[i][0], 2 * 3766);
           for (int n = 1; n <= 3; ++n) EXPECT_EQ(steps[i][n] - steps[i][n - 1], -fish[i].speed);
         }
         std::vector<int> lowest(5, 9999), back(5, 0);
         for (int n = 0; n < 250; ++n) {
           level5p3::CrusherHallAndPool();
           for (std::size_t i = 0; i < 5; ++i) {
             lowest[i] = std::min(lowest[i], Xof(fish[i].key));
             if (Xof(fish[i].key) > lowest[i]) back[i] = 1;
           }
         }
         EXPECT_EQ(lowest, (std::vector<int>{3632, 3540, 3540, 3540, 3632}));
         EXPECT_EQ(back, std::vector<int>(5, 1));
         for (const Piranha& f : fish) {
           SCOPED_TRACE(f.key);
           S(f.hits) = 5;
           level5p3::CrusherHallAndPool();
           ASSERT_TRUE(Alive(f.key));
           S(f.hits) = 6;
           const Place at = At(f.key);
           EXPECT_EQ(Changes(level5p3::CrusherHallAndPool).created, objecttest::Keys({f.burst}));
           EXPECT_FALSE(Alive(f.key));
           EXPECT_EQ(At(f.burst).y, at.y);
           objecttest::Reap();
           const int frames = objecttest::RunUntil([&f] { return Alive(f.key); }, 40,
                                                   [] {
                                                     level5p3::CrusherHallAndPool();
                                                     objecttest::Reap();
                                                   });
           EXPECT_EQ(frames, f.pause + 1);
           EXPECT_EQ(At(f.key), Place({3766, f.y}));
         }
       }},
      {"pool_piranhas_come_back_three_times_and_their_fourth_death_is_their_last",
       [] {
         // Each piranha has three lives after its first: burst by its sixth
         // hit it comes out again three times, and the fourth burst ends it
         // for good.
         struct Piranha {
           int key;
           Slot hits, lives;
         } fish[] = {{7628, kPiranha1Hits, kPiranha1Lives},
                     {7629, kPiranha2Hits, kPiranha2Lives},
                     {7630, kPiranha3Hits, kPiranha3Lives},
                     {7631, kPiranha4Hits, kPiranha4Lives},
                     {7632, kPiranha5Hits, kPiranha5Lives}};
         View(3100, 2900);
         const auto frame = [] {
           level5p3::CrusherHallAndPool();
           objecttest::Reap();
         };
         for (int n = 1; n <= 9; ++n) frame();
         for (const Piranha& f : fish) {
           SCOPED_TRACE(f.key);
           std::vector<bool> back;
           for (int death = 1; death <= 4; ++death) {
             ASSERT_TRUE(Alive(f.key)) << "death " << death;
             S(f.hits) = 6;
             frame();
             back.push_back(objecttest::RunUntil([&f] { return Alive(f.key); }, 40, frame) < 40);
           }
           EXPECT_EQ(back, (std::vector<bool>{true, true, true, false}));
           EXPECT_EQ(S(f.lives), -1);
         }
       }},
      {"pool_swarm_comes_once_the_piranhas_are_dead_and_bursts_fish_by_fish_with_its_own_keys",
       [] {
         // With the five piranhas dead for good the swarm swims out of
         // (3774, 2501), its followers on the leader's steps 10, 15, 20, 24,
         // 28 and 32. Ended on its way back (right of x 3690), it bursts:
         // the leader at once with 215, then followers 1..4 with 216..219
         // at the counts -6, -10, -13 and -16, followers 5 and 6 with 220
         // and 221 at -16 too.
         for (Slot s : {kPiranha1Lives, kPiranha2Lives, kPiranha3Lives, kPiranha4Lives, kPiranha5Lives}) S(s) = -1;
         View(3400, 2600);
         int frame = 0;
         auto step = [&frame] {
           ++frame;
           level5p3::CrusherHallAndPool();
           objecttest::Reap();
         };
         auto when = [&frame] { return frame; };
         const std::vector<FirstShow> fish = FirstShows(7784, 7790, 40, step, when);
         ASSERT_EQ(fish.size(), 7u);
         EXPECT_EQ(fish[0].at, Place({3774, 2501}));
         std::vector<int> joined;
         for (const FirstShow& f : fish) joined.push_back(1 + f.note - fish[0].note);  // the leader's step
         EXPECT_EQ(joined, (std::vector<int>{1, 10, 15, 20, 24, 28, 32}));
         // Back past its start the leader goes, and it shows again after a
         // pause of 50 frames, in the 51st.
         objecttest::RunUntil([] { return FindSprite(7784) < 0; }, 600, step);
         ASSERT_LT(FindSprite(7784), 0);
         const int gone = frame;
         objecttest::RunUntil([] { return FindSprite(7784) >= 0; }, 100, step);
         EXPECT_EQ(frame - gone, 51);
         objecttest::RunUntil([] { return S(kPoolSwarmLeaderStep) > 165 && Xof(7784) > 3690; }, 600, step);
         ASSERT_GT(Xof(7784), 3690);
         S(kPoolSwarmHits) = 8;
         std::vector<int> bursts;
         for (const FirstShow& f : FirstShows(215, 221, 20, step, [] { return S(kPoolSwarmHits); }))
           bursts.push_back(f.key * 1000 - f.note);
         EXPECT_EQ(bursts, (std::vector<int>{215002, 216006, 217010, 218013, 219016, 220016, 221016}));
         EXPECT_EQ(S(kPoolSwarmHits), -100);
       }},
      {"gauge_room_octopuses_stay_inside_their_zone_and_go_in_its_edge_bands",
       [] {
         // Their zone is x 3400..3800, y 2600..3100: a view 6 inside keeps
         // them, one in the bands (within 4 of an edge) takes all six away.
         struct Case {
           int x, y;
           bool kept;
         } cases[] = {{3500, 2605, true}, {3500, 2604, false}, {3405, 2913, true}, {3404, 2913, false},
                      {3794, 2913, true}, {3796, 2913, false}, {3500, 3094, true}, {3500, 3096, false}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
           ResetSpriteTable();
           for (Slot s = kOctopusStop; s <= kEmergingOctopus6Emerge; s = s + 1) S(s) = 0;
           Level5ScrollStep = 3;
           AutoScrollDirection = -99;
           View(3500, 2913);
           for (int n = 0; n < 70; ++n) level5p3::GaugeRoom();
           for (int key = 7142; key <= 7147; ++key) ASSERT_TRUE(Alive(key)) << key;
           View(c.x, c.y);
           level5p3::GaugeRoom();
           objecttest::Reap();
           for (int key = 7142; key <= 7147; ++key) EXPECT_EQ(Alive(key), c.kept) << key;
         }
       }},
      {"rm_room_stops_the_scroll_in_step_4_only_left_of_3362_and_lets_it_go_once_the_creature_is_dead",
       [] {
         struct Case {
           int step, view_x, hits, direction_before, direction_after;
         } cases[] = {{4, 3361, 0, 1, -100}, {4, 3362, 0, 1, 1},       {3, 3361, 0, 1, 1},
                      {4, 3361, -1, 1, 1},   {4, 3400, -100, -100, 0}, {4, 3400, -1, -100, -100}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "step " << c.step << ", x " << c.view_x << ", hits " << c.hits);
           ResetSpriteTable();
           for (Slot s = kRmFirstSpare; s <= kRmPause; s = s + 1) S(s) = 0;
           S(kRmSecondHits) = c.hits;
           Level5ScrollStep = c.step;
           AutoScrollDirection = c.direction_before;
           View(c.view_x, 2763);
           Part3Frame();
           EXPECT_EQ(AutoScrollDirection, c.direction_after);
         }
       }},
      {"gauge_room_octopuses_once_out_come_back_at_3716_2975_after_the_band",
       [] {
         ResetSpriteTable();
         for (Slot s = kOctopusStop; s <= kEmergingOctopus6Emerge; s = s + 1) S(s) = 0;
         Level5ScrollStep = 3;
         AutoScrollDirection = -99;
         View(3500, 2913);
         for (int n = 0; n < 70; ++n) level5p3::GaugeRoom();
         View(3500, 2604);
         level5p3::GaugeRoom();
         objecttest::Reap();
         View(3500, 2913);
         level5p3::GaugeRoom();
         for (int key = 7142; key <= 7147; ++key) {
           ASSERT_TRUE(Alive(key)) << key;
           EXPECT_EQ(At(key), Place({3716, 2975})) << key;
         }
       }},
  };
  return rows;
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's third-part routines, run as the
// part's script places them: where the scroll stops for the second RS
// creature and goes on again once it is dead; where the swarm spot's four
// extras lie once they have landed.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

const std::vector<ObjectRow>& Level5Part3WalkedObjectsRows() {
  static const std::vector<ObjectRow> rows = {
      {"second_rs_creature_stops_the_scroll_past_x_3578_and_lets_it_go_once_dead",
       [] {
         // In the last scroll step the view stops once it is past x 3578
         // while the creature lives; with the creature dead it scrolls right
         // again from there.
         struct Case {
           int view_x;
           bool dead;
           int direction_before, direction_after;
         } cases[] = {{3578, false, 1, 1}, {3579, false, 1, -99}, {3578, true, -99, -99}, {3579, true, -99, 1}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "x " << c.view_x << (c.dead ? ", dead" : ", alive"));
           ResetSpriteTable();
           for (Slot s = kRsFirstPause; s <= kRsSecondState; s = s + 1) S(s) = 0;
           S(kRsFirstState) = -100;
           S(kRsSecondState) = c.dead ? -100 : 0;
           Level5ScrollStep = 11;
           AutoScrollDirection = c.direction_before;
           View(c.view_x, 3150);
           Part3Frame();
           EXPECT_EQ(AutoScrollDirection, c.direction_after);
         }
       }},
      {"swarm_spot_extras_lie_side_by_side_once_landed",
       [] {
         // Landed, bomb 16, energy 12, extra shot 0 and extra 41 lie 8 units
         // apart from x 3774 on line 2540.
         for (Slot s : {kExtra16Hop, kSwarmExtra12Hop, kSwarmExtra0Hop, kExtra41Hop}) S(s) = -1;
         View(3500, 2500);
         Part3Frame();
         struct Lying {
           int kind, x;
         } extras[] = {{16, 3774}, {12, 3782}, {0, 3790}, {41, 3798}};
         for (const Lying& e : extras) {
           SCOPED_TRACE(e.kind);
           const int i = FindPlacedExtra(e.kind);
           ASSERT_GE(i, 0);
           const int sprite = PlacedExtras[i].sprite;
           EXPECT_EQ(Place({SpriteField(SpriteX, sprite), SpriteField(SpriteY, sprite)}), Place({e.x, 2540}));
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3Rooms, Part3Test, Joined({Level5Part3RoomsRows(), Level5Part3WalkedObjectsRows()}));

}  // namespace
}  // namespace level5test
