// What the player sees of level 5's third-part objects, run as the part's
// script places them: the crabs of the west half and their shells, the X
// creatures and morays of the moray cave, the crusher hall, the gauge room's
// octopuses, the west octopuses out of the ground, the lava balls, the arena
// swarm, the lightning shafts, the west mines and the path follower.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part3_fixture.h"

namespace level5test {
namespace {

// One frame of the part's script with the view in the moray cave: there it
// runs the cave's first hole moray, head 7053 out of the hole at (2100,
// 3356) up to the line 3242 once the hero is within 6 of x 2042.
void CaveMoray() { Part3Frame(); }

using CellValue = std::pair<int, int>;

// The gate's column (425, 206..209) and the bridge's row (422..425, 206).
std::vector<CellValue> GateColumn() { return {Cell(425, 206), Cell(425, 207), Cell(425, 208), Cell(425, 209)}; }
std::vector<CellValue> GateRow() { return {Cell(422, 206), Cell(423, 206), Cell(424, 206), Cell(425, 206)}; }

// The frames (from 1) of `frames` calls of the gate's step in which
// `cells` changed, with the cells after each of those frames.
struct CellChanges {
  std::vector<int> frames;
  std::vector<std::vector<CellValue>> cells;
};
CellChanges GateFrames(int frames, std::vector<CellValue> (*cells)()) {
  CellChanges out;
  std::vector<CellValue> last = cells();
  for (int f = 1; f <= frames; ++f) {
    level5p3::RsCreaturesAndGate();
    objecttest::Reap();
    const std::vector<CellValue> now = cells();
    if (now != last) {
      out.frames.push_back(f);
      out.cells.push_back(now);
    }
    last = now;
  }
  return out;
}

// One frame of the teleporter to the end room (its jump is watched with
// the part's script).
void EndRoomTeleporter() {
  level5p3::TeleporterToTheEndRoom();
  objecttest::Reap();
}

const std::vector<ObjectRow>& Level5Part3RoomsAndScrollRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_crab_bursts_where_it_stands_and_each_of_its_three_shells_flies_its_own_line",
       [] {
         View(1800, 2050);
         Part3Frame();
         ASSERT_TRUE(Alive(7000));
         EXPECT_EQ(At(7000), Place({1900, 2118}));
         Part3Frame();
         const Place crab = At(7000);
         S(kPart3Crab1State) = 1;  // as a smart bomb sets it off
         Part3Frame();
         EXPECT_FALSE(Alive(7000));
         ASSERT_TRUE(Alive(200));
         EXPECT_EQ(At(200), crab);
         // Out of the crab at (x + 4, y + 8), then straight on: left 5 and
         // up 1, up 5, right 5 and down 2 each frame.
         struct Shell {
           int key, dx, dy;
         } shells[] = {{7007, -5, -1}, {7008, 0, -5}, {7009, 5, 2}};
         std::vector<std::pair<int, int>> start;
         for (const Shell& s : shells) {
           SCOPED_TRACE(s.key);
           ASSERT_TRUE(Alive(s.key));
           EXPECT_EQ(At(s.key), Place({crab.x + 4, crab.y + 8}));
           start.emplace_back(Pixel(s.key), Yof(s.key));
         }
         for (int frame = 1; frame <= 3; ++frame) {
           Part3Frame();
           for (std::size_t i = 0; i < 3; ++i) {
             SCOPED_TRACE(testing::Message() << shells[i].key << " frame " << frame);
             ASSERT_TRUE(Alive(shells[i].key));
             EXPECT_EQ(Pixel(shells[i].key), start[i].first + frame * shells[i].dx);
             EXPECT_EQ(Yof(shells[i].key), start[i].second + frame * shells[i].dy);
           }
         }
       }},
      {"moray_cave_chasers_each_swim_as_two_halves_side_by_side",
       [] {
         View(2300, 3200);
         for (int frame = 0; frame < 3; ++frame) Part3Frame();
         for (const int left : {7734, 7736}) {
           SCOPED_TRACE(left);
           ASSERT_TRUE(Alive(left));
           ASSERT_TRUE(Alive(left + 1));
           EXPECT_EQ(Pixel(left + 1), Pixel(left) + 20);  // the right half 10 units on
           EXPECT_EQ(Yof(left + 1), Yof(left));
         }
         // Both swim 3 pixels a frame, the halves together.
         const int a = Pixel(7734), b = Pixel(7736);
         Part3Frame();
         EXPECT_EQ(std::abs(Pixel(7734) - a), 3);
         EXPECT_EQ(std::abs(Pixel(7736) - b), 3);
         EXPECT_EQ(Pixel(7735), Pixel(7734) + 20);
         EXPECT_EQ(Pixel(7737), Pixel(7736) + 20);
       }},
      {"moray_from_the_hole_leaves_through_its_top_line_two_lines_a_frame",
       [] {
         View(2042, 3200);
         CaveMoray();
         ASSERT_TRUE(Alive(7053));
         EXPECT_EQ(At(7053), Place({2100, 3356}));
         EXPECT_EQ(YTrack(7053, 3, CaveMoray), (std::vector<int>{3354, 3352, 3350}));
         // At the top line it starts to vanish: 2 rows of the head a frame.
         objecttest::RunUntil([] { return S(kHoleMoray1Leave) > 0; }, 200, CaveMoray);
         EXPECT_EQ(Yof(7053), 3240);
         const int tail = Yof(7054);
         EXPECT_EQ(YTrack(7053, 3, CaveMoray), (std::vector<int>{3238, 3236, 3234}));
         EXPECT_EQ(ClipRow(7053, 1), 33);
         EXPECT_EQ(Yof(7054), tail - 6);
         // The head is gone after 40 rows; then the tail's 16 rows go.
         objecttest::RunUntil([] { return !Alive(7053); }, 100, CaveMoray);
         ASSERT_TRUE(Alive(7054));
         EXPECT_EQ(ClipRow(7054, 1), 15);
         const int top = Yof(7054);
         EXPECT_EQ(YTrack(7054, 2, CaveMoray), (std::vector<int>{top - 2, top - 4}));
         EXPECT_EQ(ClipRow(7054, 1), 11);
         objecttest::RunUntil([] { return !Alive(7054); }, 100, CaveMoray);
         EXPECT_EQ(S(kHoleMoray1State), -20);
         EXPECT_EQ(S(kHoleMoray1Cycle), 1);
       }},
      {"crusher_hall_shows_five_crushers_of_four_pieces_at_their_places",
       [] {
         View(3300, 2600);
         Part3Frame();
         // Left edges in pixels: the rests beside the horizontal jaws 16
         // units out, those above and below the vertical ones 5 pixels in.
         struct Piece {
           int key, pixel_x, y;
         } pieces[] = {
             {7762, 6608, 2724}, {7763, 6576, 2729}, {7764, 6736, 2724}, {7765, 6768, 2729},  // across 2724
             {7766, 6608, 2628}, {7767, 6576, 2633}, {7768, 6736, 2628}, {7769, 6768, 2633},  // across 2628
             {7770, 6760, 2465}, {7771, 6765, 2433}, {7772, 6760, 2545}, {7773, 6765, 2577},  // at x 3380
             {7774, 6888, 2465}, {7775, 6893, 2433}, {7776, 6888, 2545}, {7777, 6893, 2577},  // at x 3444
             {7778, 7016, 2465}, {7779, 7021, 2433}, {7780, 7016, 2545}, {7781, 7021, 2577},  // at x 3508
         };
         for (const Piece& p : pieces) {
           SCOPED_TRACE(p.key);
           ASSERT_TRUE(Alive(p.key));
           EXPECT_EQ(Pixel(p.key), p.pixel_x);
           EXPECT_EQ(Yof(p.key), p.y);
         }
       }},
      {"swarm_spot_turns_the_scroll_left_a_hundred_frames_after_extras_16_and_41_are_taken",
       [] {
         View(3300, 2500);
         S(kPoolSwarmHits) = -1;  // the pool's swarm is beaten
         S(kExtra16Hop) = -1;     // both extras have landed
         S(kExtra41Hop) = -1;
         S(kExtra16Taken) = 1;  // and both are taken
         S(kExtra41Taken) = 1;
         for (const int step : {5, 6}) {
           SCOPED_TRACE(step);
           Level5ScrollStep = step;
           AutoScrollDirection = 1;
           S(kSwarmExtrasTimer) = 0;
           const int frames = objecttest::RunUntil([] { return AutoScrollDirection == 0; }, 150, level5p3::SwarmSpot);
           EXPECT_EQ(frames, step == 6 ? 100 : 150);  // only in the scroll's sixth step
         }
       }},
      {"first_rs_creature_dead_the_scroll_runs_right_again_and_the_lightning_is_gone",
       [] {
         View(3300, 2700);
         Level5ScrollStep = 7;
         S(kRsFirstState) = -100;  // dead
         AutoScrollDirection = -99;
         for (int k = 7726; k <= 7729; ++k) AddSprite(k, 3496, 3100, 20, 40);
         EXPECT_EQ(Changes(level5p3::RsCreaturesAndGate).removed, Keys({7726, 7727, 7728, 7729}));
         EXPECT_EQ(AutoScrollDirection, 1);
       }},
      {"gate_column_fills_in_four_steps_below_the_line_3200_and_uses_up_extra_16",
       [] {
         Level5ScrollStep = 10;
         StoreExtra(16);
         View(3500, 3200);  // on the line: nothing yet
         EXPECT_TRUE(GateFrames(3, GateColumn).frames.empty());
         EXPECT_EQ(ExtraNotCarried(16), 0);
         View(3500, 3201);
         const CellChanges column = GateFrames(30, GateColumn);
         EXPECT_EQ(column.frames, (std::vector<int>{1, 4, 7, 10}));
         EXPECT_EQ(column.cells, (std::vector<std::vector<CellValue>>{
                                     {{1, 164}, {2, 101}, {2, 88}, {2, 70}},
                                     {{1, 164}, {1, 142}, {2, 101}, {2, 88}},
                                     {{1, 164}, {1, 142}, {1, 162}, {2, 101}},
                                     {{1, 164}, {1, 142}, {1, 162}, {1, 145}},
                                 }));
         EXPECT_EQ(ExtraNotCarried(16), 1);
         // The bridge row waits for the view beyond x 3565.
         EXPECT_TRUE(GateFrames(3, GateRow).frames.empty());
       }},
      {"gate_bridge_grows_left_one_cell_a_step_once_the_view_passes_x_3565",
       [] {
         Level5ScrollStep = 10;
         View(3565, 3100);
         EXPECT_TRUE(GateFrames(3, GateRow).frames.empty());
         const std::vector<CellValue> before = GateRow();
         View(3566, 3100);
         const CellChanges row = GateFrames(20, GateRow);
         EXPECT_EQ(row.frames, (std::vector<int>{1, 4, 7, 10}));
         const CellValue a = before[0], b = before[1], c = before[2];
         EXPECT_EQ(row.cells, (std::vector<std::vector<CellValue>>{
                                  {a, b, c, {2, 27}},
                                  {a, b, {2, 27}, {2, 28}},
                                  {a, {2, 27}, {2, 28}, {2, 23}},
                                  {{2, 27}, {2, 28}, {2, 23}, {2, 24}},
                              }));
         EXPECT_TRUE(GateFrames(3, GateColumn).frames.empty());  // above the line 3200
       }},
      {"gate_stays_shut_outside_the_tenth_scroll_step_and_its_extras_1_and_5_lie_from_step_nine",
       [] {
         StoreExtra(16);
         View(3566, 3201);
         for (const int step : {9, 11}) {
           SCOPED_TRACE(step);
           Level5ScrollStep = step;
           EXPECT_TRUE(GateFrames(16, GateColumn).frames.empty());
           EXPECT_TRUE(GateFrames(16, GateRow).frames.empty());
           EXPECT_EQ(ExtraNotCarried(16), 0);
         }
         for (const auto& [kind, x, y] : {std::tuple{1, 3720, 3329}, std::tuple{5, 3732, 3328}}) {
           SCOPED_TRACE(kind);
           const int placed = FindPlacedExtra(kind);
           ASSERT_GE(placed, 0);
           EXPECT_EQ(SpriteField(SpriteX, PlacedExtras[placed].sprite), x);
           EXPECT_EQ(SpriteField(SpriteY, PlacedExtras[placed].sprite), y);
         }
       }},
      {"end_room_teleporter_stands_at_its_place_from_step_eight_and_ends_the_way",
       [] {
         View(3708, 3232);
         StartDelay = -1;
         Level5ScrollStep = 7;
         AutoScrollDirection = 1;
         EndRoomTeleporter();
         EXPECT_FALSE(Alive(7045));
         EXPECT_EQ(AutoScrollDirection, 1);
         Level5ScrollStep = 8;
         EndRoomTeleporter();
         ASSERT_TRUE(Alive(7045));
         EXPECT_EQ(At(7045), Place({3768, 3312}));
         EXPECT_EQ(AutoScrollDirection, -99);  // the way ends beyond x 3629, y 3100
         // Short of either line the scroll is left alone.
         for (const auto& [x, y] : {std::pair{3629, 3232}, std::pair{3708, 3100}}) {
           View(x, y);
           AutoScrollDirection = 1;
           EndRoomTeleporter();
           EXPECT_EQ(AutoScrollDirection, 1) << x << ", " << y;
         }
       }},
      {"gauge_room_stops_the_scroll_and_its_octopuses_come_out_ten_frames_apart",
       [] {
         View(3500, 2913);
         Level5ScrollStep = 3;
         AutoScrollDirection = 4;
         auto frame = [] {
           level5p3::GaugeRoom();
           objecttest::Reap();
         };
         std::vector<int> first_frames;
         int frames = 0;
         for (int key = 7142; key <= 7147; ++key) {
           const int key_now = key;
           frames += objecttest::RunUntil([key_now] { return Alive(key_now); }, 100, frame);
           first_frames.push_back(frames);
         }
         EXPECT_EQ(AutoScrollDirection, -99);
         EXPECT_EQ(first_frames, (std::vector<int>{1, 11, 21, 31, 41, 51}));
       }},
  };
  return rows;
}

// The third part on the generated map, the hero alive.

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's third-part routines, run as the
// part's script places them: the west octopuses out of the ground and back
// at their own place after the edge band, the lava balls of the RM room,
// the morays of the east caves at the east edge of their zone, the west
// crabs and the end of a crab's hop, the arena swarm, the east lightning's
// bursts and the start of its second pair, a moray's trigger, the RM room
// lava balls' own bursts, every cave lava ball's flight and burst and the
// aim of the cave X creature's shot.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

const std::vector<ObjectRow>& Level5Part3CaveCreaturesRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_octopuses_grow_out_of_the_ground_and_after_the_band_come_back_at_their_own_place",
       [] {
         // After the fish arena, each of the four grows at x 1812 on its own
         // line; once grown it swims, and when the view has been in the
         // zone's west band (x 1600..1604) it is made anew at (1750, 3000),
         // now one that homing shots can choose.
         FishArenaState = 2;
         View(1750, 2900);
         Part3Frame();
         struct Octopus {
           int key, y;
         } octopuses[] = {{7142, 2911}, {7143, 2941}, {7144, 2974}, {7145, 3005}};
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(At(o.key), Place({1812, o.y}));
           EXPECT_EQ(SpriteTargetable[FindSprite(o.key)], 0);
         }
         for (int n = 0; n < 10; ++n) Part3Frame();
         View(1603, 2900);
         Part3Frame();
         for (const Octopus& o : octopuses) EXPECT_FALSE(Alive(o.key)) << o.key;
         View(1750, 2900);
         Part3Frame();
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(At(o.key), Place({1750, 3000}));
           EXPECT_EQ(SpriteTargetable[FindSprite(o.key)], 1);
         }
       }},
      {"rm_room_lava_balls_start_at_their_places_and_fly_their_own_way",
       [] {
         // The fourth lava group: out of (x, 2874), 2 pixels a frame to the
         // left or the right.
         View(3300, 2700);
         Part3Frame();
         struct Ball {
           int key, x, dx;
         } balls[] = {{7748, 3602, -2}, {7749, 3610, -2}, {7750, 3594, 2}, {7751, 3600, 2}};
         for (const Ball& b : balls) {
           SCOPED_TRACE(b.key);
           ASSERT_TRUE(Alive(b.key));
           EXPECT_EQ(At(b.key), Place({b.x, 2874}));
         }
         std::vector<std::vector<int>> steps;
         for (int n = 0; n < 3; ++n) {
           std::vector<int> before;
           for (const Ball& b : balls) before.push_back(Pixel(b.key));
           Part3Frame();
           std::vector<int> step;
           for (std::size_t i = 0; i < 4; ++i) step.push_back(Pixel(balls[i].key) - before[i]);
           steps.push_back(step);
         }
         EXPECT_EQ(steps, (std::vector<std::vector<int>>(3, {-2, -2, 2, 2})));
       }},
      {"east_cave_moray_stays_with_the_view_at_3795_and_goes_from_3796",
       [] {
         // The ceiling moray of the third group (tail 7065 at x 3396) comes
         // down once the hero is within 6 of x 3331. Its zone reaches to
         // 3800: nothing at 3795, the east band from 3796 takes it and
         // gives it a pause of 10 frames.
         View(3331, 3200);
         for (int n = 0; n < 3; ++n) Part3Frame();
         ASSERT_TRUE(Alive(7065));
         const Place tail = At(7065);
         EXPECT_EQ(tail.x, 3396);
         View(3795, 3200);
         Part3Frame();
         ASSERT_TRUE(Alive(7065));
         EXPECT_EQ(At(7065), tail);
         View(3796, 3200);
         Part3Frame();
         EXPECT_FALSE(Alive(7065));
         EXPECT_EQ(S(kCeilingMoray5State), -10);
       }},
      {"west_crabs_come_at_their_own_places",
       [] {
         View(1800, 2050);
         Part3Frame();
         struct Crab {
           int key, x;
         } crabs[] = {{7000, 1900}, {7001, 1822}, {7002, 1954}};
         for (const Crab& c : crabs) {
           SCOPED_TRACE(c.key);
           ASSERT_TRUE(Alive(c.key));
           EXPECT_EQ(At(c.key), Place({c.x, 2118}));
         }
       }},
      {"arena_swarm_leader_and_its_four_followers_all_swim_in_the_fight",
       [] {
         // The leader out at (1812, 2837); the followers join it 10, 15, 20
         // and 24 steps later: two big fish and two small ones.
         FishArenaState = 1;
         View(1812, 2771);
         const std::vector<FirstShow> want = {{7720, 1, {1812, 2837}},
                                              {7721, 10, {1812, 2837}},
                                              {7722, 15, {1812, 2837}},
                                              {7723, 20, {1812, 2837}},
                                              {7724, 24, {1812, 2837}}};
         EXPECT_EQ(FirstShows(7720, 7724, 30, Part3Frame, [] { return S(kArenaSwarmLeaderStep); }), want);
         for (int key = 7720; key <= 7724; ++key) EXPECT_TRUE(Alive(key)) << key;
         EXPECT_TRUE(Shows(7721, "FISK-2"));
         EXPECT_TRUE(Shows(7722, "FISK-2"));
         EXPECT_TRUE(Shows(7723, "FISK-3"));
         EXPECT_TRUE(Shows(7724, "FISK-4"));
       }},
      {"east_lightning_pairs_each_burst_at_their_top_with_their_own_two_bursts",
       [] {
         // Both pairs rise out of (3496, 3347) a line a frame; the second
         // starts once the first has passed 3219. Each bursts above 3091:
         // its first burst at (x, y - 4), its second at (x + 10, y).
         View(3400, 3100);
         const std::vector<FirstShow> want = {
             {212, 0, {3496, 3086}}, {213, 0, {3506, 3090}}, {214, 0, {3496, 3086}}, {215, 0, {3506, 3090}}};
         EXPECT_EQ(FirstShows(212, 215, 420, Part3Frame), want);
       }},
      {"east_lightning_second_pair_rises_only_once_the_first_is_above_3219",
       [] {
         // The first pair comes out at 3347 and rises a line a frame. The
         // second pair waits until 7726's y is under 3219 and then starts
         // on the next frame its own wait has not just run out (every other
         // frame, from the second): it comes out at (3496, 3347), having
         // risen its first line, when 7726 is at 3217.
         View(3400, 3100);
         int a_y = -1;
         for (int n = 0; n < 200 && !Alive(7728); ++n) {
           Part3Frame();
           a_y = Alive(7726) ? Yof(7726) : -1;
         }
         ASSERT_TRUE(Alive(7728));
         EXPECT_EQ(a_y, 3217);
         EXPECT_EQ(At(7728), Place({3496, 3346}));
       }},
      {"first_cave_ceiling_moray_starts_only_with_the_hero_within_6_of_2192",
       [] {
         // The fifth moray of the first group (tail 7059 at x 2250).
         struct Case {
           int x;
           bool starts;
         } cases[] = {{2185, false}, {2186, true}, {2198, true}, {2199, false}};
         for (const Case& c : cases) {
           SCOPED_TRACE(c.x);
           ResetSpriteTable();
           S(kCeilingMoray2State) = 0;
           View(c.x, 3200);
           Part3Frame();
           EXPECT_EQ(Alive(7059), c.starts);
           EXPECT_EQ(S(kCeilingMoray2State) > 0, c.starts);
         }
       }},
      {"rm_room_lava_balls_each_burst_with_their_own_burst",
       [] {
         // Balls on the second table burst after 40 steps, the one on the
         // first after 80, each with its own burst: 202, 203, 204, 205 for
         // 7748..7751.
         View(3300, 2700);
         std::vector<int> bursts;
         for (int n = 0; n < 90; ++n) {
           Part3Frame();
           for (int key = 202; key <= 205; ++key)
             if (FindSprite(key) >= 0 && std::find(bursts.begin(), bursts.end(), key) == bursts.end())
               bursts.push_back(key);
         }
         std::sort(bursts.begin(), bursts.end());
         EXPECT_EQ(bursts, (std::vector<int>{202, 203, 204, 205}));
       }},
      {"every_lava_ball_of_the_caves_starts_at_its_place_flies_its_table_and_bursts_with_its_own_key",
       [] {
         // From (3100, 3100) all four lava groups of the caves fly. Each
         // ball is made at its place; each step it moves its dx pixels and
         // stands table[step] lines above its place; after the table's last
         // step (40 on the second table, 80 on the first) it bursts there
         // with its own burst. Flights are followed in pixels (left edge,
         // y); the place and the burst, after an even count of steps, in the
         // table's 2-pixel units.
         struct Ball {
           int key, x, y, dx, table, burst;
         } balls[] = {{7668, 3034, 3338, -2, 0, 236}, {7669, 3038, 3338, 2, 1, 237},  {7670, 3032, 3338, -2, 1, 238},
                      {7671, 3040, 3338, 2, 0, 239},  {7740, 3570, 3177, -2, 1, 216}, {7741, 3560, 3175, 2, 1, 217},
                      {7742, 3550, 3175, 2, 1, 218},  {7743, 3555, 3175, 2, 0, 219},  {7744, 3670, 3177, -2, 1, 220},
                      {7745, 3684, 3175, -2, 0, 221}, {7746, 3656, 3175, 2, 1, 222},  {7747, 3675, 3175, -2, 1, 223},
                      {7748, 3602, 2874, -2, 1, 202}, {7749, 3610, 2874, -2, 0, 203}, {7750, 3594, 2874, 2, 1, 204},
                      {7751, 3600, 2874, 2, 1, 205}};
         constexpr int kSteps = 3, kFrames = 85;
         View(3100, 3100);
         Part3Frame();
         std::vector<std::vector<Place>> flights(std::size(balls));
         std::vector<Place> bursts(std::size(balls), Place{-1, -1});
         std::vector<int> burst_frames(std::size(balls), -1);
         std::vector<Place> made;
         auto flight_place = [](int key) { return Place{Pixel(key), Yof(key)}; };
         for (const Ball& b : balls) {
           made.push_back(At(b.key));
           flights[made.size() - 1].push_back(flight_place(b.key));
         }
         for (int n = 1; n <= kFrames; ++n) {
           Part3Frame();
           for (std::size_t i = 0; i < std::size(balls); ++i) {
             if (n <= kSteps) flights[i].push_back(flight_place(balls[i].key));
             if (burst_frames[i] < 0 && FindSprite(balls[i].burst) >= 0) {
               burst_frames[i] = n;
               bursts[i] = At(balls[i].burst);
             }
           }
         }
         for (std::size_t i = 0; i < std::size(balls); ++i) {
           const Ball& b = balls[i];
           SCOPED_TRACE(b.key);
           const std::uint8_t* heights = ImageSlots[Level5Slot(b.table == 0 ? "LAV_FLUG" : "LAV_FL2")];
           auto y_at = [&](int steps) { return steps == 0 ? b.y : b.y - static_cast<std::int8_t>(heights[steps - 1]); };
           EXPECT_EQ(made[i], Place({b.x, b.y}));
           std::vector<Place> want;
           for (int n = 0; n <= kSteps; ++n) want.push_back({2 * b.x + n * b.dx, y_at(n)});
           EXPECT_EQ(flights[i], want);
           const int last = b.table == 0 ? 80 : 40;
           EXPECT_EQ(burst_frames[i], last);
           EXPECT_EQ(bursts[i], Place({b.x + last * b.dx / 2, y_at(last)}));
         }
       }},
      {"west_crab_walks_right_with_its_three_pictures_and_its_step_jitter",
       [] {
         // Made at (1900, 2118) showing KREBS_1, it walks 2 pixels right a
         // frame; at steps 3, 6 and 9 it shows KREBS_2, KREBS_3 and KREBS_1
         // again; at step 6 it steps a pixel back (x - 2 units, fine x 3),
         // at step 9 forward (x + 2 units, fine x 0).
         View(1800, 1950);
         Part3Frame();
         ASSERT_TRUE(Alive(7000));
         EXPECT_EQ(At(7000), Place({1900, 2118}));
         EXPECT_TRUE(Shows(7000, "KREBS_1"));
         std::vector<int> steps;
         std::vector<bool> pictures;
         int last = Pixel(7000);
         for (int step = 1; step <= 9; ++step) {
           Part3Frame();
           steps.push_back(Pixel(7000) - last);
           last = Pixel(7000);
           if (step == 3) pictures.push_back(Shows(7000, "KREBS_2"));
           if (step == 6) pictures.push_back(Shows(7000, "KREBS_3"));
           if (step == 9) pictures.push_back(Shows(7000, "KREBS_1"));
         }
         EXPECT_EQ(steps, (std::vector<int>{2, 2, 2, 2, 2, 1, 2, 2, 5}));
         EXPECT_EQ(pictures, (std::vector<bool>{true, true, true}));
         EXPECT_EQ(Pixel(7000), 2 * 1900 + 20);
       }},
      {"west_crab_hops_once_at_its_hop_x_and_walks_level_again",
       [] {
         // The first crab walks right from 1900 to its right bound 1954,
         // back left, and hops at x 1904 for 40 frames; then it walks on
         // at its own line 2118 (the hero above it, out of its reach).
         View(1800, 1950);
         Part3Frame();
         ASSERT_TRUE(Alive(7000));
         objecttest::RunUntil([] { return Yof(7000) != 2118; }, 300, Part3Frame);
         ASSERT_NE(Yof(7000), 2118) << "the hop began";
         const int hop = 1 + objecttest::RunUntil([] { return Yof(7000) == 2118; }, 60, Part3Frame);
         EXPECT_LE(hop, 41);
         std::vector<int> after;
         for (int n = 0; n < 15; ++n) {
           Part3Frame();
           after.push_back(Yof(7000));
         }
         EXPECT_EQ(after, std::vector<int>(15, 2118));
       }},
      {"cave_x_creature_shot_flies_up_level_or_down_by_where_the_view_was_as_it_fired",
       [] {
         // The X creature at (1984, 3300) aims by the line 3240: its shot,
         // made at (1986, 3310), flies 3 pixels left a frame and a line up
         // while the view was above 3232 as it fired, down below 3248.
         struct Case {
           int view_y, dy;
         } cases[] = {{3200, -1}, {3231, -1}, {3232, 0}, {3248, 0}, {3249, 1}};
         for (const Case& c : cases) {
           SCOPED_TRACE(c.view_y);
           ResetSpriteTable();
           S(kWestXShot) = 0;
           View(1900, c.view_y);
           objecttest::RunUntil([] { return Alive(7732); }, 5, Part3Frame);
           ASSERT_TRUE(Alive(7732));
           EXPECT_EQ(At(7732), Place({1986, 3310}));
           std::vector<int> steps, ys;
           for (int n = 1; n <= 3; ++n) {
             const int before = Pixel(7732);
             Part3Frame();
             steps.push_back(Pixel(7732) - before);
             ys.push_back(Yof(7732));
           }
           EXPECT_EQ(steps, std::vector<int>(3, -3));
           EXPECT_EQ(ys, (std::vector<int>{3310 + c.dy, 3310 + 2 * c.dy, 3310 + 3 * c.dy}));
         }
       }},
      {"swimmers_drop_each_bomb_at_its_own_x_and_it_bursts_with_its_own_key_below_its_floor",
       [] {
         // The four swimmers of the west cave patrol and drop bombs 2 lines
         // a frame, from their own line + 16 (shown 18 below it), at their
         // three drop x; each
         // bomb bursts (small) with its own key on the first line below its
         // floor. The hero is away east, out of their way.
         struct Bomb {
           int key, x, y, burst, floor;
         } bombs[] = {{7705, 1774, 2206, 203, 2278}, {7706, 1750, 2206, 204, 2278}, {7707, 1720, 2206, 205, 2390},
                      {7708, 1750, 2318, 206, 2390}, {7709, 1778, 2318, 207, 2390}, {7710, 1802, 2318, 208, 2502},
                      {7711, 1772, 2430, 209, 2502}, {7712, 1744, 2430, 210, 2502}, {7713, 1720, 2430, 211, 2614},
                      {7714, 1748, 2542, 212, 2614}, {7715, 1778, 2542, 213, 2614}, {7716, 1806, 2542, 214, 2726}};
         View(2300, 2300);
         std::vector<Place> dropped(12, Place{-1, -1}), burst(12, Place{-1, -1});
         for (int n = 0; n < 450; ++n) {
           Part3Frame();
           for (std::size_t i = 0; i < 12; ++i) {
             if (dropped[i].x < 0 && Alive(bombs[i].key)) dropped[i] = At(bombs[i].key);
             if (burst[i].x < 0 && FindSprite(bombs[i].burst) >= 0) burst[i] = At(bombs[i].burst);
           }
         }
         for (std::size_t i = 0; i < 12; ++i) {
           SCOPED_TRACE(bombs[i].key);
           EXPECT_EQ(dropped[i], Place({bombs[i].x, bombs[i].y}));
           EXPECT_EQ(burst[i], Place({bombs[i].x, bombs[i].floor}));
         }
       }},
      {"every_cave_moray_pauses_20_frames_between_passes_and_150_after_its_fifth",
       [] {
         // Each moray comes out once the hero is within 6 of its trigger x,
         // passes and vanishes; four times it waits 20 frames, after the
         // fifth pass 150, and then the count starts again.
         struct Moray {
           int trigger;
           Slot state;
         } morays[] = {{1992, kCeilingMoray1State}, {2042, kHoleMoray1State},    {2092, kHoleMoray2State},
                       {2142, kHoleMoray3State},    {2192, kCeilingMoray2State}, {2767, kCeilingMoray3State},
                       {2817, kHoleMoray4State},    {2867, kCeilingMoray4State}, {3011, kHoleMoray5State},
                       {3171, kHoleMoray6State},    {3251, kHoleMoray7State},    {3291, kHoleMoray8State},
                       {3331, kCeilingMoray5State}, {3371, kHoleMoray9State}};
         for (const Moray& m : morays) {
           SCOPED_TRACE(m.trigger);
           ResetSpriteTable();
           View(m.trigger, 3200);
           std::vector<int> pauses;
           int before = S(m.state);
           for (int n = 0; n < 2000 && pauses.size() < 6; ++n) {
             Part3Frame();
             if (before >= 0 && S(m.state) < 0) pauses.push_back(S(m.state));
             before = S(m.state);
           }
           EXPECT_EQ(pauses, (std::vector<int>{-20, -20, -20, -20, -150, -20}));
         }
       }},
      {"every_cave_moray_grows_out_at_its_own_place_leading_segment_first",
       [] {
         // A moray out of a hole: its head at (x, start y), its tail 2
         // above once the head has grown (40 rows). One from the ceiling:
         // its small leading segment at (x, start y - 17), the head at
         // (x, start y - 39) once the leader has grown, both then 2 lines
         // down in that frame.
         struct Moray {
           int trigger, lead, x, start_y;
           bool ceiling;
         } morays[] = {
             {1992, 7051, 2050, 3242, true},  {2042, 7053, 2100, 3356, false}, {2092, 7055, 2150, 3356, false},
             {2142, 7057, 2200, 3356, false}, {2192, 7059, 2250, 3242, true},  {2767, 7051, 2832, 3258, true},
             {2817, 7053, 2882, 3338, false}, {2867, 7055, 2932, 3258, true},  {3011, 7057, 3076, 3340, false},
             {3171, 7059, 3236, 3340, false}, {3251, 7061, 3316, 3340, false}, {3291, 7063, 3356, 3340, false},
             {3331, 7065, 3396, 3258, true},  {3371, 7067, 3436, 3340, false}};
         for (const Moray& m : morays) {
           SCOPED_TRACE(m.trigger);
           ResetSpriteTable();
           View(m.trigger, 3200);
           const std::vector<FirstShow> want =
               m.ceiling
                   ? std::vector<FirstShow>{{m.lead, 0, {m.x, m.start_y - 17}}, {m.lead + 1, 0, {m.x, m.start_y - 37}}}
                   : std::vector<FirstShow>{{m.lead, 0, {m.x, m.start_y}}, {m.lead + 1, 0, {m.x, m.start_y - 2}}};
           EXPECT_EQ(FirstShows(m.lead, m.lead + 1, 40, Part3Frame), want);
         }
       }},
  };
  return rows;
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's third-part routines, run as the
// part's script places them: the gauge room's six octopuses, each at its
// own speeds in the room's box once grown, and their bursts; the west
// lightning shaft's pairs, their bursts and pause; the three west mines'
// bursts and splinters; the path follower sinking away at its end.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

// The west half past the fish arena, the view at (1700, 3050) over the
// lightning shaft and the mines.
void WestShaft() {
  FishArenaState = 2;
  View(1700, 3050);
}

void GaugeFrame() {
  level5p3::GaugeRoom();
  objecttest::Reap();
}

// The gauge room with its octopus stop on: step 3, the view stopped at
// (3500, 2913).
void StopInTheGaugeRoom() {
  for (Slot s = kOctopusStop; s <= kEmergingOctopus6Emerge; s = s + 1) S(s) = 0;
  Level5ScrollStep = 3;
  AutoScrollDirection = -99;
  View(3500, 2913);
}

struct GaugeOctopus {
  int key, dx, dy, burst;
};
// Pixels and lines a frame, and burst key, of each.
constexpr GaugeOctopus kGaugeOctopuses[] = {{7142, 1, 3, 224}, {7143, 1, 3, 225}, {7144, 1, 2, 226},
                                            {7145, 1, 2, 227}, {7146, 2, 2, 228}, {7147, 2, 3, 229}};

const std::vector<ObjectRow>& Level5Part3WestAndGaugeRoomsRows() {
  static const std::vector<ObjectRow> rows = {
      {"west_lightning_rises_from_3363_to_above_3135_bursts_and_comes_again_21_frames_on",
       [] {
         // Pair A comes out at (1792, 3363), B 10 units right of it at a
         // fine x of 2, having risen their first line; a line a frame up,
         // A bursts above 3135 at (x, y - 4) (224) and (x + 10, y) (225),
         // B's pair the same with 226 and 227. After a pause of 20 frames
         // A rises again.
         WestShaft();
         Part3Frame();
         ASSERT_TRUE(Alive(7726) && Alive(7727));
         EXPECT_EQ(At(7726), Place({1792, 3362}));
         EXPECT_EQ(At(7727), Place({1802, 3362}));
         EXPECT_EQ(SpriteField(SpriteFineX, FindSprite(7727)), 2);
         std::vector<int> ys;
         for (int n = 0; n < 300 && FindSprite(224) < 0; ++n) {
           ys.push_back(Yof(7726));
           Part3Frame();
         }
         ASSERT_GE(FindSprite(224), 0);
         EXPECT_EQ(ys.front(), 3362);
         EXPECT_EQ(ys.back(), 3135);
         EXPECT_EQ(ys.size(), size_t(3362 - 3135 + 1));
         EXPECT_EQ(At(224), Place({1792, 3130}));
         ASSERT_GE(FindSprite(225), 0);
         EXPECT_EQ(At(225), Place({1802, 3134}));
         EXPECT_FALSE(Alive(7726) || Alive(7727));
         EXPECT_EQ(objecttest::RunUntil([] { return Alive(7726); }, 100, Part3Frame), 21);
         EXPECT_EQ(At(7726), Place({1792, 3362}));
         const std::vector<FirstShow> want = {{226, 0, {1792, 3130}}, {227, 0, {1802, 3134}}};
         EXPECT_EQ(FirstShows(226, 227, 300, Part3Frame), want);
       }},
      {"west_lightning_pauses_for_good_once_the_path_follower_is_done",
       [] {
         // The path follower done (its counter -1), a pair that has burst
         // does not come back; B, still rising, finishes its rise.
         WestShaft();
         objecttest::RunUntil([] { return FindSprite(224) >= 0; }, 300, Part3Frame);
         ASSERT_GE(FindSprite(224), 0);
         S(kPathFollower) = -1;
         for (int n = 0; n < 300; ++n) {
           Part3Frame();
           ASSERT_FALSE(Alive(7726)) << n;
         }
         EXPECT_GE(FindSprite(226), 0) << "B burst at its top";
         for (int n = 0; n < 100; ++n) {
           Part3Frame();
           ASSERT_FALSE(Alive(7728)) << n;
         }
       }},
      {"west_mines_burst_at_their_places_and_each_splinter_flies_up_right_at_its_own_speed",
       [] {
         // A mine set off bursts at (x - 4, y - 3) and (x + 4, y + 2); the
         // next frame its four splinters lie at (x - 4, y - 4), (x, y),
         // (x + 2, y + 3) and (x + 4, y + 7), and then each rises 5 lines
         // and moves 1, 2, 3 or 4 pixels right a frame until it leaves the
         // screen.
         struct Mine {
           Slot state;
           int first_splinter, x, y, burst1, burst2;
         } mines[] = {{kMine1, 7330, 1728, 3100, 228, 229},
                      {kMine2, 7335, 1759, 3145, 230, 231},
                      {kMine3, 7340, 1770, 3180, 232, 233}};
         constexpr int kAt[4][2] = {{-4, -4}, {0, 0}, {2, 3}, {4, 7}};
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.first_splinter);
           WestShaft();
           S(m.state) = 1;
           Part3Frame();
           ASSERT_GE(FindSprite(m.burst1), 0);
           ASSERT_GE(FindSprite(m.burst2), 0);
           EXPECT_EQ(At(m.burst1), Place({m.x - 4, m.y - 3}));
           EXPECT_EQ(At(m.burst2), Place({m.x + 4, m.y + 2}));
           Part3Frame();
           for (int i = 0; i < 4; ++i) {
             ASSERT_TRUE(Alive(m.first_splinter + i)) << i;
             EXPECT_EQ(At(m.first_splinter + i), Place({m.x + kAt[i][0], m.y + kAt[i][1]})) << i;
           }
           // Pixel and line steps of each splinter over three frames.
           std::vector<Place> want, seen, was(4);
           for (int i = 0; i < 4; ++i) was[i] = {Pixel(m.first_splinter + i), Yof(m.first_splinter + i)};
           for (int n = 0; n < 3; ++n) {
             Part3Frame();
             for (int i = 0; i < 4; ++i) {
               const int key = m.first_splinter + i;
               const Place now{Pixel(key), Yof(key)};
               want.push_back({i + 1, -5});
               seen.push_back({now.x - was[i].x, now.y - was[i].y});
               was[i] = now;
             }
           }
           EXPECT_EQ(seen, want);
           const int frames = objecttest::RunUntil(
               [&m] {
                 for (int i = 0; i < 4; ++i)
                   if (Alive(m.first_splinter + i)) return false;
                 return true;
               },
               100, Part3Frame);
           EXPECT_LT(frames, 100);
           ResetSpriteTable();
         }
       }},
      {"path_follower_at_its_end_sinks_two_lines_a_frame_until_it_leaves_the_screen",
       [] {
         // With the three mines gone off, its last point is (1796, 3171);
         // then it sinks 2 lines a frame and is gone once off the screen,
         // the view at (1700, 3050) showing down to line 3209.
         WestShaft();
         S(kMine1) = S(kMine2) = S(kMine3) = -1;
         S(kPathFollower) = 114;
         Part3Frame();
         ASSERT_TRUE(Alive(7172));
         EXPECT_EQ(At(7172), Place({1796, 3171}));
         std::vector<int> want;
         for (int y = 3173; y < 3210; y += 2) want.push_back(y);
         want.push_back(-1);
         EXPECT_EQ(YTrack(7172, int(want.size()), Part3Frame), want);
         EXPECT_EQ(S(kPathFollower), -1);
       }},
      {"gauge_room_octopuses_once_grown_each_swim_their_own_speeds_within_the_rooms_box",
       [] {
         // Grown at (3716, 2975), each sets off right and down, dx pixels
         // and dy lines a frame; already right of the box's right edge
         // (3700) it turns back left at once. It turns on its first step
         // past an edge of the box x 3654..3700, y 2814..3067 (x moves in
         // steps of 2 units).
         StopInTheGaugeRoom();
         constexpr size_t kN = std::size(kGaugeOctopuses);
         std::vector<std::vector<Place>> steps(kN);
         std::vector<Place> last(kN, Place{-1, -1});
         std::vector<int> lo_x(kN, 9999), hi_x(kN, -1), lo_y(kN, 9999), hi_y(kN, -1);
         for (int n = 0; n < 700; ++n) {
           GaugeFrame();
           for (size_t i = 0; i < kN; ++i) {
             const int key = kGaugeOctopuses[i].key;
             if (!Alive(key)) continue;
             const Place now{Pixel(key), Yof(key)};
             const bool moving = !steps[i].empty() || (last[i].x >= 0 && !(now == last[i]));
             if (moving && steps[i].size() < 2) steps[i].push_back({now.x - last[i].x, now.y - last[i].y});
             last[i] = now;
             if (n < 200) continue;
             lo_x[i] = std::min(lo_x[i], Xof(key));
             hi_x[i] = std::max(hi_x[i], Xof(key));
             lo_y[i] = std::min(lo_y[i], Yof(key));
             hi_y[i] = std::max(hi_y[i], Yof(key));
           }
         }
         for (size_t i = 0; i < kN; ++i) {
           const GaugeOctopus& o = kGaugeOctopuses[i];
           SCOPED_TRACE(o.key);
           EXPECT_EQ(steps[i], (std::vector<Place>{{o.dx, o.dy}, {-o.dx, o.dy}}));
           EXPECT_TRUE(lo_x[i] < 3654 && lo_x[i] >= 3652) << lo_x[i];
           EXPECT_TRUE(hi_x[i] > 3700 && hi_x[i] <= 3702) << hi_x[i];
           EXPECT_TRUE(lo_y[i] < 2814 && lo_y[i] >= 2814 - o.dy) << lo_y[i];
           EXPECT_TRUE(hi_y[i] > 3067 && hi_y[i] <= 3067 + o.dy) << hi_y[i];
         }
       }},
      {"gauge_room_octopuses_burst_at_their_fourth_hit_with_their_own_keys_and_grow_again",
       [] {
         // Each bursts where it swims, with its own key, and grows again
         // at (3716, 2975) ten frames later.
         StopInTheGaugeRoom();
         for (int n = 0; n < 80; ++n) GaugeFrame();
         const Slot hits[] = {kEmergingOctopus1Hits, kEmergingOctopus2Hits, kEmergingOctopus3Hits,
                              kEmergingOctopus4Hits, kEmergingOctopus5Hits, kEmergingOctopus6Hits};
         for (size_t i = 0; i < std::size(kGaugeOctopuses); ++i) {
           const GaugeOctopus& o = kGaugeOctopuses[i];
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           S(hits[i]) = 3;
           GaugeFrame();
           EXPECT_TRUE(Alive(o.key)) << "three hits";
           S(hits[i]) = 4;
           const Place was = At(o.key);
           GaugeFrame();
           EXPECT_FALSE(Alive(o.key));
           ASSERT_GE(FindSprite(o.burst), 0);
           EXPECT_EQ(At(o.burst), was);
           const int frames = objecttest::RunUntil([&o] { return Alive(o.key); }, 50, GaugeFrame);
           EXPECT_EQ(frames, 11);
           EXPECT_EQ(At(o.key), Place({3716, 2975}));
           KillSprite(o.burst);
           objecttest::Reap();
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3ScriptObjects, Part3Test,
                    Joined({Level5Part3RoomsAndScrollRows(), Level5Part3CaveCreaturesRows(),
                            Level5Part3WestAndGaugeRoomsRows()}));

}  // namespace
}  // namespace level5test
