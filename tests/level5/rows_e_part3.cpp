// What the player sees of more of level 5's third-part routines, run as the
// part's script places them: the gauge room's six octopuses, each at its
// own speeds in the room's box once grown, and their bursts; the west
// lightning shaft's pairs, their bursts and pause; the three west mines'
// bursts and splinters; the path follower sinking away at its end.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.
#include <algorithm>
#include <vector>

#include "level5/rows_b_rows.h"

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

const std::vector<ObjectRow>& Rows() {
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

LEVEL5_OBJECT_TABLE(Level5Part3MoreRooms, Part3Test, Rows());

}  // namespace
}  // namespace level5test
