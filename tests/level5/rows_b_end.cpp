// What the player sees of the end room, run as the end fight's script places
// it: each mine where it lies, its burst when it is hit and its four
// splinters flying out and bursting one after the other; the eight octopuses
// each in its own box; the end octopus's shot flying to the place it aimed at.
// Each frame ends as the draw pass would, with the killed sprites taken
// away.
#include <algorithm>
#include <vector>

#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

void EndFrame() {
  Level5EndFight();
  objecttest::Reap();
}

// The lines of a hopping extra from y0 over `frames` frames: 2 up to step
// `up2`, 1 up to `up1`, 1 down to `down1`, then 2 down a frame onto the floor.
std::vector<int> HopLines(int y0, int floor, int up2, int up1, int down1, int frames) {
  std::vector<int> out;
  int y = y0;
  for (int n = 1; n <= frames; ++n) {
    y += n <= up2 ? -2 : n <= up1 ? -1 : n <= down1 ? 1 : y < floor ? 2 : 0;
    if (n > down1 && y > floor) y = floor;
    out.push_back(y);
  }
  return out;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"end_room_mines_lie_at_their_places_and_burst_into_four_splinters_with_their_own_keys",
       [] {
         // A hit mine bursts where it lies; its splinters leave from
         // (x + 3, y + 2), (x + 14, y + 3), (x, y + 14) and (x + 14, y + 14),
         // 4 units and 2 lines a frame outwards, and burst in the order
         // fourth, first, second, third (the 8th, 9th, 12th and 13th frame).
         struct Mine {
           int key, x, y;
           Slot state;
           int burst;
         } mines[] = {
             {7329, 222, 335, kEndMine1, 200}, {7334, 250, 288, kEndMine2, 205}, {7339, 274, 241, kEndMine3, 210}};
         View(100, 100);
         EndFrame();
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(Place({Xof(m.key), Yof(m.key)}), Place({m.x, m.y}));
         }
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           S(m.state) = 1;
           int frame = 0;
           auto step = [&frame] {
             ++frame;
             EndFrame();
           };
           const std::vector<FirstShow> want = {{m.burst, 1, {m.x, m.y}},
                                                {m.burst + 4, 8, {m.x + 38, m.y + 26}},
                                                {m.burst + 1, 9, {m.x - 25, m.y - 12}},
                                                {m.burst + 2, 12, {m.x + 54, m.y - 17}},
                                                {m.burst + 3, 13, {m.x - 44, m.y + 36}}};
           EXPECT_EQ(FirstShows(m.burst, m.burst + 4, 15, step, [&frame] { return frame; }), want);
           EXPECT_FALSE(Alive(m.key));
         }
       }},
      {"end_room_octopuses_come_out_at_their_places_and_each_bounces_in_its_own_box",
       [] {
         // Each starts at (x, y); moves dx pixels right (w 1) or left, dy
         // lines down (a 5) or up, and turns once it is past its box.
         struct Octopus {
           int key, x, y, left, top, right, bottom, dx, dy;
           bool right_first, down_first;
         } octopuses[] = {
             {7142, 230, 330, 214, 320, 250, 406, 3, 1, false, true},
             {7143, 270, 400, 214, 320, 250, 406, 2, 2, true, false},
             {7144, 270, 280, 248, 281, 278, 352, 3, 2, true, true},
             {7145, 280, 300, 248, 281, 278, 352, 2, 1, true, true},
             {7146, 280, 260, 264, 236, 292, 312, 2, 1, false, true},
             {7147, 280, 260, 264, 236, 292, 312, 2, 1, false, false},
             {7148, 300, 220, 292, 201, 318, 265, 2, 2, true, false},
             {7149, 300, 220, 292, 201, 318, 265, 2, 2, true, true},
         };
         View(100, 100);
         EndFrame();
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(At(o.key), Place({o.x, o.y}));
         }
         std::vector<int> pixel(std::size(octopuses)), lo_x(pixel.size(), 9999), hi_x(pixel.size(), -1),
             lo_y(pixel.size(), 9999), hi_y(pixel.size(), -1);
         for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = Pixel(octopuses[i].key);
         EndFrame();
         for (size_t i = 0; i < pixel.size(); ++i) {
           const Octopus& o = octopuses[i];
           SCOPED_TRACE(o.key);
           EXPECT_EQ(Pixel(o.key) - pixel[i], o.right_first ? o.dx : -o.dx);
           EXPECT_EQ(Yof(o.key) - o.y, o.down_first ? o.dy : -o.dy);
         }
         // Once each is inside its box (7143 starts right of it), it turns on
         // its first step past an edge: x moves in steps of 2 units.
         for (int n = 0; n < 60; ++n) EndFrame();
         for (int n = 0; n < 300; ++n) {
           EndFrame();
           for (size_t i = 0; i < pixel.size(); ++i) {
             const int k = octopuses[i].key;
             lo_x[i] = std::min(lo_x[i], Xof(k));
             hi_x[i] = std::max(hi_x[i], Xof(k));
             lo_y[i] = std::min(lo_y[i], Yof(k));
             hi_y[i] = std::max(hi_y[i], Yof(k));
           }
         }
         for (size_t i = 0; i < pixel.size(); ++i) {
           const Octopus& o = octopuses[i];
           SCOPED_TRACE(o.key);
           EXPECT_EQ(lo_x[i] < o.left && lo_x[i] >= o.left - 2, true) << lo_x[i];
           EXPECT_EQ(hi_x[i] > o.right && hi_x[i] <= o.right + 2, true) << hi_x[i];
           EXPECT_EQ(lo_y[i] < o.top && lo_y[i] >= o.top - o.dy, true) << lo_y[i];
           EXPECT_EQ(hi_y[i] > o.bottom && hi_y[i] <= o.bottom + o.dy, true) << hi_y[i];
         }
       }},
      {"end_room_spot_extras_hop_out_one_pixel_left_a_frame_and_land_on_their_lines",
       [] {
         // Once its spot is opened, each extra lies at its place and hops:
         // 12 (long hop) onto line 307, 33 (short) onto 337, 26 (long) onto
         // 370, drifting a pixel left in each frame it moves. Landed, its
         // hop counter is -1; it counts on from there, so the extra lies a
         // frame and then hops again.
         struct Spot {
           Slot opened, hop;
           int kind, x, y, floor, up2, up1, down1;
         } spots[] = {{kSpot12, kEndExtra12Hop, 12, 308, 298, 307, 7, 10, 13},
                      {kSpot33, kEndExtra33Hop, 33, 288, 324, 337, 5, 7, 10},
                      {kSpot26, kEndExtra26Hop, 26, 278, 355, 370, 7, 10, 13}};
         View(20, 20);
         auto pixel = [](int kind) {
           const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
           return 2 * SpriteField(SpriteX, e) + SpriteField(SpriteFineX, e);
         };
         for (const Spot& sp : spots) {
           SCOPED_TRACE(sp.kind);
           S(sp.opened) = 1;
           std::vector<int> lines;
           int first_pixel = -1;
           for (int n = 0; n < 40 && S(sp.hop) != -1; ++n) {
             EndFrame();
             ASSERT_GE(FindPlacedExtra(sp.kind), 0) << n;
             lines.push_back(ExtraAt(sp.kind).y);
             if (n == 0) first_pixel = pixel(sp.kind);
           }
           const std::vector<int> want = HopLines(sp.y, sp.floor, sp.up2, sp.up1, sp.down1, int(lines.size()));
           EXPECT_EQ(lines, want);
           EXPECT_EQ(lines.back(), sp.floor);
           EXPECT_EQ(first_pixel, 2 * sp.x - 1);
           EXPECT_EQ(first_pixel - pixel(sp.kind), int(lines.size()) - 1);
           const int landed = pixel(sp.kind);
           EndFrame();
           EXPECT_EQ(ExtraAt(sp.kind).y, sp.floor) << "a frame lying";
           EXPECT_EQ(pixel(sp.kind), landed);
           EndFrame();
           EXPECT_EQ(ExtraAt(sp.kind).y, sp.floor - 2) << "hopping again";
         }
       }},
      {"end_room_arrow_falls_ever_faster_to_line_238_and_climbs_back_to_140",
       [] {
         // A picked arrow falls 1 line, then 2 for three frames, 3 for four,
         // and 3 a frame on to line 238; then it climbs 2 a frame back to
         // 140 and its slot is free again.
         S(kEndStage) = -100;
         S(kArrowATimer) = -10;
         View(300, 60);
         objecttest::RunUntil([] { return S(kArrowA) > 0; }, 50, EndFrame);
         const int key = S(kArrowA);
         ASSERT_GE(key, 7805);
         ASSERT_EQ(Yof(key), 140);
         std::vector<int> want;
         int y = 140;
         for (int t = 1; t <= 8; ++t) want.push_back(y += t == 1 ? 1 : t <= 4 ? 2 : 3);
         while (y < 238) want.push_back(y = std::min(y + 3, 238));
         while (y > 140) want.push_back(y = std::max(y - 2, 140));
         std::vector<int> seen;
         for (int n = 0; n < 200 && S(kArrowA) == key; ++n) {
           EndFrame();
           seen.push_back(Yof(key));
         }
         EXPECT_EQ(seen, want);
         EXPECT_EQ(S(kArrowA), 0);
       }},
      {"end_octopus_shot_stops_in_each_axis_at_the_place_it_aimed_at_and_bursts_there",
       [] {
         // The octopus at (380, 130) turns this frame and fires from (408,
         // 177) at the view + (65, 87) = (365, 147): 2 pixels left and 1 line
         // up a frame; at y 147 it stops rising, at x 366 (within 2 of its
         // aim) it stops, and with both stopped it bursts (238) there. The
         // hero has gone 60 lines down meanwhile: he loses nothing.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         AddSprite(7820, 380, 130, 140, 112);
         View(300, 60);
         EndFrame();
         ASSERT_TRUE(Alive(7821));
         EXPECT_EQ(At(7821), Place({408, 177}));
         View(300, 120);
         // Pixel x and y frame by frame.
         std::vector<Place> want, seen;
         int lost = 0;
         for (int n = 1; n <= 41; ++n) {
           lost += Loss(EndFrame);
           want.push_back({2 * 408 - 2 * n, std::max(177 - n, 147)});
           seen.push_back(Alive(7821) ? Place{Pixel(7821), Yof(7821)} : Place{-1, -1});
         }
         EXPECT_EQ(seen, want);
         EXPECT_EQ(FindSprite(238), -1);
         lost += Loss(EndFrame);
         EXPECT_FALSE(Alive(7821));
         ASSERT_GE(FindSprite(238), 0);
         EXPECT_EQ(At(238), Place({366, 147}));
         EXPECT_EQ(lost, 0);
       }},
      {"end_octopus_swims_between_x_390_and_480_and_lines_134_and_159",
       [] {
         // Left 2 pixels a frame while its x is above 390, then right while
         // below 480; up a line a frame while above 134, then down while
         // below 159. Its shot is held back meanwhile.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         S(kOctopusShotState) = -10000;
         AddSprite(7820, 396, 140, 140, 112);
         View(0, 0);
         int px = Pixel(7820), y = Yof(7820), min_x = Xof(7820), max_x = min_x, min_y = y, max_y = y;
         std::vector<int> first_steps;
         for (int n = 0; n < 300; ++n) {
           EndFrame();
           ASSERT_TRUE(Alive(7820));
           const int dx = Pixel(7820) - px, dy = Yof(7820) - y;
           if (n < 2) first_steps.insert(first_steps.end(), {dx, dy});
           EXPECT_TRUE(dx == -2 || dx == 0 || dx == 2) << n;
           EXPECT_TRUE(dy == -1 || dy == 0 || dy == 1) << n;
           px = Pixel(7820);
           y = Yof(7820);
           min_x = std::min(min_x, Xof(7820));
           max_x = std::max(max_x, Xof(7820));
           min_y = std::min(min_y, y);
           max_y = std::max(max_y, y);
         }
         EXPECT_EQ(first_steps, (std::vector<int>{-2, -1, -2, -1}));
         EXPECT_EQ(min_x, 390);
         EXPECT_EQ(max_x, 480);
         EXPECT_EQ(min_y, 134);
         EXPECT_EQ(max_y, 159);
       }},
      {"end_octopus_eye_shows_for_nine_frames_where_the_octopus_was",
       [] {
         // After a counted hit the eye stands at the octopus's place + (30,
         // 25), taken before the octopus moves, for nine frames.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         S(kOctopusShotState) = -10000;
         AddSprite(7820, 420, 140, 140, 112);
         View(0, 0);
         S(kOctopusEyeFrames) = 10;
         for (int n = 1; n <= 9; ++n) {
           const Place was = At(7820);
           EndFrame();
           ASSERT_TRUE(Alive(7822)) << n;
           EXPECT_EQ(At(7822), Place({was.x + 30, was.y + 25})) << n;
         }
         EndFrame();
         EXPECT_FALSE(Alive(7822));
         EXPECT_TRUE(Alive(7820));
       }},
      {"end_octopus_shot_on_the_hero_costs_200_bursts_and_the_next_comes_26_frames_on",
       [] {
         // Fired from (408, 177) with the hero there: a pixel right, and the
         // touch.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         AddSprite(7820, 380, 130, 140, 112);
         View(408 - 60, 177 - 80);
         EndFrame();
         ASSERT_TRUE(Alive(7821));
         EXPECT_EQ(Loss(EndFrame), 200);
         EXPECT_FALSE(Alive(7821));
         ASSERT_GE(FindSprite(238), 0);
         EXPECT_EQ(Yof(238), 177);
         View(0, 0);
         const int frames = objecttest::RunUntil([] { return Alive(7821); }, 100, EndFrame);
         EXPECT_EQ(frames, 26);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5EndRoomMines, EndRoomTest, Rows());

}  // namespace
}  // namespace level5test
