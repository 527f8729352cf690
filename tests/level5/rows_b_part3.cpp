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
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

const std::vector<ObjectRow>& Rows() {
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

LEVEL5_OBJECT_TABLE(Level5Part3MoreObjects, Part3Test, Rows());

}  // namespace
}  // namespace level5test
