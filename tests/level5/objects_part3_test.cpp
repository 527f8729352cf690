// What the player sees of the object routines of level 5's third part that
// no other test watches: the first crab of the west half and its shells, the
// two chasing X creatures of the moray cave as the part's script places
// them, a moray leaving through its top line, the crusher hall's five
// crushers of four pieces each, the gauge room's octopuses, the swarm spot's
// turn of the scroll, the first RS creature's end, the gate of the tenth
// scroll step and the teleporter to the end room.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

// The first moray of the moray cave: head 7053 out of the hole at
// (2100, 3356), up to the line 3242, when the hero is within 6 of x 2042.
void CaveMoray() {
  MorayFromHole({.x1 = 1600,
                 .x2 = 2300,
                 .y1 = 3000,
                 .y2 = 3500,
                 .head = 7053,
                 .tail = 7054,
                 .x = 2100,
                 .start_y = 3356,
                 .top_y = 3242,
                 .state_slot = kHoleMoray1State,
                 .leave_slot = kHoleMoray1Leave,
                 .cycle_slot = kHoleMoray1Cycle,
                 .delay_slot = kHoleMoray1Delay,
                 .hit_slot = kHoleMoray1Hits,
                 .cycles = 5,
                 .b1 = 243,
                 .b2 = 244,
                 .b3 = 245,
                 .trigger_x = 2042});
  objecttest::Reap();
}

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

const std::vector<ObjectRow>& Rows() {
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
LEVEL5_OBJECT_TABLE(Level5Part3Objects, Part3Test, Rows());

}  // namespace
}  // namespace level5test
