// What the player sees of level 5's second-part objects, run as the part's
// script places them: the cliff's monkeys and krakens at the foot of their
// zone, the volley shaft's projectiles, the goblins' hands and thrown arms,
// the jellyfish halves, the mines' splinters, the darts, the arrows of the
// cave floor, the first RS creature's shots, the girders and their chunks
// and the bottle machine's last bursts.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part2_fixture.h"

namespace level5test {
namespace {

const std::vector<ObjectRow>& Level5Part2CreatureMovesRows() {
  static const std::vector<ObjectRow> rows = {
      {"cliff_monkeys_come_while_the_view_is_above_495_and_go_from_496",
       [] {
         auto frame = [] {
           Level5Part2Steps();
           objecttest::Reap();
         };
         // Their zone reaches down to 500: at work down to 494, the band
         // from 496, nothing at 495 in between.
         View(1600, 494);
         frame();
         ASSERT_TRUE(Alive(7215));
         ASSERT_TRUE(Alive(7217));
         EXPECT_EQ((Place{Xof(7215), Yof(7215)}), Place({1708, 308}));
         EXPECT_EQ((Place{Xof(7217), Yof(7217)}), Place({1772, 324}));
         View(1600, 495);
         frame();
         EXPECT_TRUE(Alive(7215));
         EXPECT_TRUE(Alive(7217));
         View(1600, 496);
         frame();
         EXPECT_FALSE(Alive(7215));
         EXPECT_FALSE(Alive(7217));
         // Back up to 495 they stay away, and once the nuts in the air have
         // burst on the floor no more come down.
         View(1600, 495);
         frame();
         EXPECT_FALSE(Alive(7215));
         EXPECT_FALSE(Alive(7217));
         objecttest::RunUntil([] { return !Alive(7216) && !Alive(7218); }, 300, frame);
         ASSERT_FALSE(Alive(7216) || Alive(7218));
         objecttest::RunUntil([] { return Alive(7216) || Alive(7218); }, 300, frame);
         EXPECT_FALSE(Alive(7216));
         EXPECT_FALSE(Alive(7218));
       }},
      {"cliff_monkey_nut_bursts_on_its_floor_line_and_a_hit_does_not_end_the_series",
       [] {
         View(1600, 100);
         AddSprite(7215, 1708, 308);
         for (Slot s = kCliffNutMonkey1Pause; s <= kCliffNutMonkey1Face; s = s + 1) S(s) = 0;
         Part2Frame();
         ASSERT_TRUE(Alive(7216));
         EXPECT_EQ(Yof(7216), 329);  // 21 lines below the monkey
         EXPECT_EQ(PixelSteps(7216, 2, Part2Frame), (std::vector<int>{-2, -2}));
         objecttest::RunUntil([] { return !Alive(7216); }, 200, Part2Frame);
         EXPECT_TRUE(Alive(229));
         EXPECT_EQ(S(kCliffNutMonkey1Pause), -5);
         // A nut that meets the hero costs 150 and the series goes on.
         S(kCliffNutMonkey1Pause) = 0;
         Part2Frame();
         ASSERT_TRUE(Alive(7216));
         SpriteX[FindSprite(7216)] = HeroX();
         SpriteY[FindSprite(7216)] = HeroY();
         EXPECT_EQ(Loss(Part2Frame), 150);
         EXPECT_FALSE(Alive(7216));
         EXPECT_EQ(S(kCliffNutMonkey1Pause), -5);
       }},
      {"volley_shaft_middle_pair_flies_right_beside_the_lower_pair_flying_left",
       [] {
         auto frame = [] {
           Level5Part2Steps();
           objecttest::Reap();
         };
         // One pair out of its place, then the x of both over three frames.
         auto pair_flies = [&frame](int right, int left) {
           ASSERT_TRUE(Alive(right));
           ASSERT_TRUE(Alive(left));
           EXPECT_EQ((Place{Xof(right), Yof(right)}), Place({2222, 1456}));
           EXPECT_EQ((Place{Xof(left), Yof(left)}), Place({2326, 1616}));
           std::vector<std::pair<int, int>> flight;
           for (int f = 0; f < 3; ++f) {
             frame();
             flight.emplace_back(Xof(right), Xof(left));
           }
           EXPECT_EQ(flight, (std::vector<std::pair<int, int>>{{2224, 2324}, {2226, 2322}, {2228, 2320}}));
         };
         View(2300, 1300);
         for (Slot s : {kVolley1Counter, kVolley2Counter, kVolley3Counter}) S(s) = 0;
         // Each pair: its first 3 frames in, its second 24 frames later,
         // both from the same place, 2 units a frame.
         for (int f = 1; f <= 3; ++f) frame();
         pair_flies(7325, 7327);
         for (int f = 7; f <= 27; ++f) frame();
         pair_flies(7326, 7328);
       }},
      {"goblin_hand_waves_and_throws_an_arm_that_it_drops_again",
       [] {
         auto arm = [](int tick) { GoblinArm(7242, 7243, 7244, tick, 2534, 495); };
         EXPECT_EQ(Changes([&arm] { arm(0); }).created, Keys({7242, 7243}));  // body and hand, no arm
         EXPECT_EQ(Xof(7242), 2534);
         EXPECT_EQ(Yof(7242), 495);
         EXPECT_EQ(Pixel(7243), 2 * (2534 + 11) + 2);
         EXPECT_EQ(Yof(7243), 503);
         struct Stage {
           int tick;
           const char* hand;
           const char* arm;  // nullptr: no arm
         } stages[] = {{4, "KOB-H-2", nullptr},  {8, "KOB-H-3a", "KOB-H-3b"}, {12, "KOB-H-4a", "KOB-H-4b"},
                       {16, "KOB-H-5", nullptr}, {20, "KOB-H-6", nullptr},    {0, "KOB-H-1", nullptr}};
         for (const Stage& s : stages) {
           SCOPED_TRACE(s.tick);
           arm(s.tick);
           EXPECT_TRUE(Shows(7243, s.hand));
           ASSERT_EQ(Alive(7244), s.arm != nullptr);
           if (s.arm == nullptr) continue;
           EXPECT_TRUE(Shows(7244, s.arm));
           EXPECT_EQ(Pixel(7244), 2 * (2534 + 10) + 2);  // the body's fine x + 2
           EXPECT_EQ(Yof(7244), 525);
           objecttest::Reap();
         }
         // Between the stages nothing changes.
         objecttest::Reap();
         arm(8);
         EXPECT_TRUE(Changes([&arm] { arm(9); }).created.empty());
         EXPECT_TRUE(Shows(7243, "KOB-H-3a"));
       }},
      {"goblin_body_hand_and_arm_move_together",
       [] {
         AddSprite(7242, 2534, 495);
         AddSprite(7244, 2544, 525, 16, 16);
         const int body = Pixel(7242), arm = Pixel(7244);
         MoveSpriteTriple(7242, 7243, 7244, -2, 3);  // the hand is not there
         EXPECT_EQ(Pixel(7242), body - 2);
         EXPECT_EQ(Pixel(7244), arm - 2);
         EXPECT_EQ(Yof(7242), 498);
         EXPECT_EQ(Yof(7244), 528);
         EXPECT_FALSE(Alive(7243));
       }},
      {"jellyfish_is_two_halves_side_by_side_that_pulse_and_drift_together",
       [] {
         auto halves = [](int tick) { JellyfishHalves(7295, 7296, tick, 2666, 986); };
         EXPECT_EQ(Changes([&halves] { halves(0); }).created, Keys({7295, 7296}));
         EXPECT_EQ(Xof(7295), 2666);
         EXPECT_EQ(Xof(7296), 2676);
         EXPECT_EQ(Yof(7296), 986);
         struct Stage {
           int tick;
           const char *left, *right;
         } stages[] = {{0, "QUALLE-3", "QUALLE-4"}, {4, "QUALLE-5", "QUALLE-6"}, {8, "QUALLE-1", "QUALLE-2"}};
         for (const Stage& s : stages) {
           SCOPED_TRACE(s.tick);
           halves(s.tick);
           EXPECT_TRUE(Shows(7295, s.left));
           EXPECT_TRUE(Shows(7296, s.right));
         }
         halves(5);
         EXPECT_TRUE(Shows(7295, "QUALLE-1"));
         const int left = Pixel(7295), right = Pixel(7296);
         MoveSpritePair(7295, 7296, 3, -2);
         EXPECT_EQ(Pixel(7295), left + 3);
         EXPECT_EQ(Pixel(7296), right + 3);
         EXPECT_EQ(Yof(7295), 984);
         EXPECT_EQ(Yof(7296), 984);
       }},
      {"chain_mine_bursts_into_four_splinters_that_fly_until_they_leave_the_screen",
       [] {
         View(2300, 1800);
         Part2Frame();
         ASSERT_TRUE(Alive(7349));
         S(kChainMine1) = 1;  // shot
         const objecttest::Change burst = Changes(Part2Frame);
         EXPECT_EQ(Among(burst.created, 204, 204), Keys({204}));
         EXPECT_EQ(Among(burst.created, 7349, 7353), Keys({7350, 7351, 7352, 7353}));
         EXPECT_EQ(Among(burst.removed, 7349, 7353), Keys({7349}));
         EXPECT_EQ(Place({Xof(7350), Yof(7350)}), Place({2325, 1851}));
         EXPECT_EQ(Place({Xof(7351), Yof(7351)}), Place({2336, 1852}));
         EXPECT_EQ(Place({Xof(7352), Yof(7352)}), Place({2322, 1863}));
         EXPECT_EQ(Place({Xof(7353), Yof(7353)}), Place({2336, 1863}));
         // Up-left, up-right, down-left, down-right: 4 units and 2 lines a frame.
         EXPECT_EQ(Track(7350, 2, Part2Frame), (std::vector<Place>{{2321, 1849}, {2317, 1847}}));
         EXPECT_EQ(Place({Xof(7351), Yof(7351)}), Place({2344, 1848}));
         EXPECT_EQ(Place({Xof(7352), Yof(7352)}), Place({2314, 1867}));
         EXPECT_EQ(Place({Xof(7353), Yof(7353)}), Place({2344, 1867}));
         // A splinter meeting the hero costs 250, once however many touch.
         SpriteX[FindSprite(7350)] = HeroX();
         SpriteY[FindSprite(7350)] = HeroY();
         SpriteX[FindSprite(7351)] = HeroX();
         SpriteY[FindSprite(7351)] = HeroY();
         EXPECT_EQ(Loss(Part2Frame), 250);
         // They fly on until all are off the screen; then the mine is spent.
         auto all_gone = [] {
           for (int k = 7350; k <= 7353; ++k)
             if (Alive(k)) return false;
           return true;
         };
         objecttest::RunUntil(all_gone, 200, [] {
           Part2Frame();
           objecttest::Reap();
         });
         EXPECT_GE(S(kChainMine1), 2);
         Part2Frame();
         EXPECT_EQ(S(kChainMine1), -1);
         Part2Frame();
         EXPECT_FALSE(Alive(7349));
       }},
      {"dart_leaving_its_cave_is_gone_and_flies_again_from_its_start",
       [] {
         View(2300, 1800);
         Part2Frame();
         ASSERT_TRUE(Alive(7323));
         EXPECT_EQ(XTrack(7323, 2, Part2Frame), (std::vector<int>{2554, 2550}));
         View(2102, 1800);  // the edge band of its zone
         Part2Frame();
         EXPECT_FALSE(Alive(7323));
         EXPECT_EQ(S(kDart1), 0);
         objecttest::Reap();
         View(2300, 1800);
         EXPECT_EQ(XTrack(7323, 2, Part2Frame), (std::vector<int>{2558, 2554}));
         EXPECT_EQ(Yof(7323), 1920);
       }},
      {"cave_floor_arrow_rises_twenty_lines_and_goes_with_the_edge_band",
       [] {
         View(2300, 1700);
         Part2Frame();
         ASSERT_TRUE(Alive(7179));
         EXPECT_EQ(Xof(7179), 2728);
         EXPECT_EQ(Yof(7179), 1780);
         EXPECT_EQ(YTrack(7179, 3, Part2Frame), (std::vector<int>{1779, 1778, 1777}));
         objecttest::RunUntil([] { return S(kRisingArrowZone1) >= 20; }, 50, Part2Frame);
         EXPECT_EQ(Yof(7179), 1760);
         // Touching it costs 100.
         SpriteX[FindSprite(7179)] = HeroX();
         SpriteY[FindSprite(7179)] = HeroY();
         EXPECT_EQ(Loss(Part2Frame), 100);
         View(2896, 1700);  // the edge band
         Part2Frame();
         EXPECT_FALSE(Alive(7179));
         EXPECT_EQ(S(kRisingArrowZone1), 0);
         // Outside the zone and its bands nothing shows.
         objecttest::Reap();
         View(2300, 1400);
         Part2Frame();
         EXPECT_FALSE(Alive(7179));
       }},
  };
  return rows;
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's second-part routines, run as
// the part's script places them: the shots of the first RS creature on
// their way to the hero's height, the two krakens of the cliff at the foot
// of their zone, the splinter mines of the mine cave, the cliff's girders and their chunks,
// the arrow cave's east band and the bottle machine's last bursts.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

// One frame of the first RS creature of the ground caves, as the script
// places it.
void FirstRsCreature() {
  RsMonster(Level5RsCreatures[0]);
  objecttest::Reap();
}

const std::vector<ObjectRow>& Level5Part2PlacesAndBandsRows() {
  static const std::vector<ObjectRow> rows = {
      {"rs_shots_fly_left_toward_the_height_they_were_aimed_at_and_burst_on_the_hero_or_past_him",
       [] {
         // The first shot leaves the creature (2080, 2238) at (2086, 2246) on
         // the 10th frame, aimed at the view of that frame; it flies 2 units
         // left a frame, down (up) toward the aim while the aim lies more
         // than 6 below (above) the height line 2149: 1 line a frame while
         // the view is left of 1985, else 2. It ends on the hero (a burst at
         // x - 4, y - 7 and 100 energy) or once it is left of the aimed x + 74
         // (a small burst at x, y - 2, nothing lost).
         struct Case {
           int aim_x, aim_y;  // the view while the creature fires
           int view_y;        // the view while the shot flies
           int dy;            // lines a frame
           int frames;        // frames of flight, the last one ends it
           bool hits;
         } cases[] = {
             {1950, 2200, 2200, 1, 31, true},    // the hero stays where it aimed: hit just before x 2024
             {1950, 2200, 2150, 1, 32, false},   // he went up: it passes below him, bursts left of 2024
             {1950, 2100, 2100, -1, 32, false},  // aimed above the line: it rises
             {2000, 2300, 2300, 2, 7, false},    // right of the speed line: 2 lines a frame, ends left of 2074
         };
         CameraMode = 1;  // the view follows the hero
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "aimed at " << c.aim_x << "," << c.aim_y << ", view y " << c.view_y);
           ResetSpriteTable();
           for (Slot s : {kRs1Shot, kRs1Captured, kRs1SavedY, kRs1SavedX, kRs1Hits}) S(s) = 0;
           View(c.aim_x, c.aim_y);
           for (int n = 0; n < 10; ++n) FirstRsCreature();
           ASSERT_TRUE(Alive(7682));
           EXPECT_EQ(At(7682), Place({2086, 2246}));
           View(c.aim_x, c.view_y);
           std::vector<Place> want, seen;
           int lost = 0;
           for (int n = 1; n < c.frames; ++n) {
             lost += Loss(FirstRsCreature);
             want.push_back({2086 - 2 * n, 2246 + c.dy * n});
             seen.push_back(Alive(7682) ? At(7682) : Place{-1, -1});
           }
           EXPECT_EQ(seen, want);
           EXPECT_EQ(lost, 0);
           // The last frame of its flight.
           const int x = 2086 - 2 * c.frames, y = 2246 + c.dy * c.frames;
           EXPECT_EQ(Loss(FirstRsCreature), c.hits ? 100 : 0);
           EXPECT_FALSE(Alive(7682));
           ASSERT_GE(FindSprite(209), 0) << "its burst";
           EXPECT_EQ(At(209), c.hits ? Place({x - 4, y - 7}) : Place({x, y - 2}));
           EXPECT_EQ(SpriteExplosionTick[FindSprite(209)] >= 0, c.hits) << "a big burst only on the hero";
         }
       }},
      {"first_rs_creature_takes_its_firing_pose_around_each_of_its_three_shots",
       [] {
         // Its counter goes up a frame: the firing pose (RS5) while it is 7..12,
         // 17..22 or 27..32, else RS10; the shots fly on meanwhile.
         CameraMode = 1;
         View(1950, 2100);
         std::vector<int> seen, want;
         for (int n = 1; n <= 45; ++n) {
           FirstRsCreature();
           const bool pose = (6 < n && n < 13) || (16 < n && n < 23) || (26 < n && n <= 32);
           want.push_back(pose ? 5 : 10);
           seen.push_back(Shows(7672, "RS5") ? 5 : Shows(7672, "RS10") ? 10 : 0);
         }
         EXPECT_EQ(seen, want);
         EXPECT_TRUE(Alive(7684)) << "the third shot still flies";
       }},
      {"first_capture_rises_a_line_a_frame_out_of_the_ground",
       [] {
         // At (2100, 2654), its ground line 60 lower: in its n-th frame it
         // stands at depth 61 - n. Its four upper parts show from the second
         // frame at the line 2654 + depth, their first clip row 60 - depth
         // while deeper than 20; the hand shows at depth 40, the lower
         // parts at depth 19, each at 2713.
         View(2300, 2200);
         std::vector<Place> upper, want_upper;
         int hand = -1, lower = -1;
         for (int n = 1; n <= 45; ++n) {
           Part2Frame();
           const int depth = 61 - n;
           if (n == 1) {
             EXPECT_FALSE(Alive(7638));
             continue;
           }
           upper.push_back(Alive(7638) ? Place{Yof(7638), ClipRow(7638, 0)} : Place{-1, -1});
           want_upper.push_back({2654 + depth, depth > 20 ? 60 - depth : -1});
           if (hand < 0 && Alive(7642)) {
             hand = n;
             EXPECT_EQ(Yof(7642), 2713);
           }
           if (lower < 0 && Alive(7643)) {
             lower = n;
             EXPECT_EQ(Yof(7643), 2713);
           }
         }
         EXPECT_EQ(upper, want_upper);
         EXPECT_EQ(hand, 21);
         EXPECT_EQ(lower, 42);
         EXPECT_EQ(At(7638), Place({2100, 2670}));
         EXPECT_EQ(At(7641), Place({2130, 2670}));
       }},
      {"cliff_krakens_leap_while_the_view_is_above_595_and_go_from_596",
       [] {
         // Their zone reaches down to 600: at work down to 594, the band from
         // 596, nothing at 595 in between. Each kraken comes out of its water
         // line two frames after the first, its top first: 2 lines up and
         // two more rows shown a frame.
         View(2300, 594);
         Part2Frame();
         Part2Frame();
         EXPECT_FALSE(Alive(7142));
         struct Kraken {
           int key, x, y;
         } krakens[] = {{7142, 2312, 524}, {7144, 2360, 557}};
         for (int n = 0; n < 4; ++n) {
           Part2Frame();
           for (const Kraken& k : krakens) {
             SCOPED_TRACE(testing::Message() << k.key << " frame " << n);
             ASSERT_TRUE(Alive(k.key));
             EXPECT_EQ(At(k.key), Place({k.x, k.y - 2 * n}));
             EXPECT_EQ(ClipRow(k.key, 0), 1 + 2 * n);
           }
         }
         View(2300, 595);
         Part2Frame();
         EXPECT_EQ(At(7142), Place({2312, 518})) << "still, outside its zone";
         View(2300, 596);
         Part2Frame();
         EXPECT_FALSE(Alive(7142));
         EXPECT_FALSE(Alive(7144));
         for (Slot s : {kKraken1State, kKraken1Timer, kKraken1Count, kKraken2State, kKraken2Timer, kKraken2Count})
           EXPECT_EQ(S(s), 0);
       }},
      {"mine_cave_mines_stand_at_their_places_burst_into_four_splinters_and_go_in_the_band",
       [] {
         struct Mine {
           int key, x, y;
           Slot slot;
           int explosion;
         } mines[] = {{7329, 2324, 1744, kSplinterMine1, 229},
                      {7334, 2370, 1713, kSplinterMine2, 200},
                      {7339, 2430, 1735, kSplinterMine3, 205},
                      {7344, 2506, 1760, kSplinterMine4, 210}};
         View(2300, 1800);
         // A shot mine bursts where it stands into four splinters.
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           ResetSpriteTable();
           Part2Frame();
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(At(m.key), Place({m.x, m.y}));
           S(m.slot) = 1;
           Part2Frame();
           EXPECT_FALSE(Alive(m.key));
           ASSERT_GE(FindSprite(m.explosion), 0);
           EXPECT_EQ(At(m.explosion), Place({m.x, m.y}));
           EXPECT_EQ(At(m.key + 1), Place({m.x + 3, m.y + 2}));
           EXPECT_EQ(At(m.key + 2), Place({m.x + 14, m.y + 3}));
           EXPECT_EQ(At(m.key + 3), Place({m.x, m.y + 14}));
           EXPECT_EQ(At(m.key + 4), Place({m.x + 14, m.y + 14}));
           EXPECT_EQ(S(m.slot), 2);
           S(m.slot) = 0;
         }
         // The west band of the cave takes the mines and the splinters away
         // and keeps their states.
         Part2Frame();
         S(kSplinterMine2) = 1;
         Part2Frame();
         ASSERT_TRUE(Alive(7335));
         View(2102, 1800);
         Part2Frame();
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           for (int k = m.key; k <= m.key + 4; ++k) EXPECT_FALSE(Alive(k)) << k;
         }
         EXPECT_EQ(S(kSplinterMine1), 0);
         EXPECT_EQ(S(kSplinterMine2), 2);
       }},
      {"cliff_girders_come_at_their_places_and_move_apart",
       [] {
         // The girder pair: g1 7222 at (2130, 295), g2 7223 32 units right
         // and 72 lines higher; while its counter is up to 37, g1 rises a
         // line a frame and g2 sinks one, from the frame they are made in.
         View(2100, 300);
         Part2Frame();
         ASSERT_TRUE(Alive(7222));
         ASSERT_TRUE(Alive(7223));
         // Made at (2130, 295) and (2162, 223), then the first step apart.
         EXPECT_EQ(At(7222), Place({2130, 294}));
         EXPECT_EQ(At(7223), Place({2162, 224}));
         std::vector<Place> g1, g2;
         std::vector<Place> want1, want2;
         const Place start1 = At(7222), start2 = At(7223);
         for (int n = 1; n <= 5; ++n) {
           Part2Frame();
           g1.push_back(At(7222));
           g2.push_back(At(7223));
           want1.push_back({start1.x, start1.y - n});
           want2.push_back({start2.x, start2.y + n});
         }
         EXPECT_EQ(g1, want1);
         EXPECT_EQ(g2, want2);
       }},
      {"cliff_platform_runs_on_line_399_between_x_2240_and_2300",
       [] {
         // Its two halves, 8 units apart, go back and forth on line 399
         // from x 2240 to x 2300.
         View(2200, 300);
         Part2Frame();
         ASSERT_TRUE(Alive(7071));
         int left = Xof(7071), right = Xof(7071);
         for (int f = 0; f < 300; ++f) {
           Part2Frame();
           left = std::min(left, Xof(7071));
           right = std::max(right, Xof(7071));
           ASSERT_EQ(Xof(7072), Xof(7071) + 8) << f;
           ASSERT_EQ(Yof(7071), 399) << f;
         }
         EXPECT_EQ(left, 2240);
         EXPECT_EQ(right, 2300);
       }},
      {"cliff_girders_drop_chunks_that_fly_left_and_burst_on_the_hero_with_their_own_keys",
       [] {
         // On the 38th frame each girder drops a chunk 4 units left of it and
         // 13 lines below its top, g1 (2130, 258) and g2 (2162, 260) by then;
         // a chunk flies 3 pixels left a frame and bursts 2 up and 2 left of
         // where it meets the hero: 7230 with 207, 7231 with 208.
         View(2050, 200);
         for (int n = 1; n < 38; ++n) Part2Frame();
         EXPECT_FALSE(Alive(7230));
         Part2Frame();
         ASSERT_TRUE(Alive(7230));
         ASSERT_TRUE(Alive(7231));
         EXPECT_EQ(Pixel(7230), 2 * 2126 - 3);
         EXPECT_EQ(Yof(7230), 271);
         EXPECT_EQ(Pixel(7231), 2 * 2158 - 3);
         EXPECT_EQ(Yof(7231), 273);
         // The hero's near edge is at x 2116: 7230 meets it 5 frames on,
         // 7231 (32 units further right) 21 frames after that.
         struct Chunk {
           int key, burst, frames;
           Place at;
         } chunks[] = {{7230, 207, 5, {2114, 269}}, {7231, 208, 26, {2114, 271}}};
         int frame = 0;
         for (const Chunk& c : chunks) {
           SCOPED_TRACE(c.key);
           while (frame < c.frames - 1) {
             Part2Frame();
             ++frame;
           }
           EXPECT_TRUE(Alive(c.key));
           EXPECT_LT(FindSprite(c.burst), 0);
           Part2Frame();
           ++frame;
           EXPECT_FALSE(Alive(c.key));
           ASSERT_GE(FindSprite(c.burst), 0);
           EXPECT_EQ(At(c.burst), c.at);
         }
       }},
      {"arrow_cave_arrows_go_in_the_east_band_from_2896_and_stay_at_2895",
       [] {
         // The arrow cave's zone reaches to 2900: its east band 2896..2900
         // takes the arrow out of the floor and clears its slot; at 2895,
         // outside both, nothing changes.
         View(2300, 1700);
         objecttest::RunUntil([] { return Alive(7179); }, 200, Part2Frame);
         ASSERT_TRUE(Alive(7179));
         const Place arrow = At(7179);
         const int slot = S(kRisingArrowZone1);
         View(2895, 1700);
         Part2Frame();
         ASSERT_TRUE(Alive(7179));
         EXPECT_EQ(At(7179), arrow);
         EXPECT_EQ(S(kRisingArrowZone1), slot);
         View(2896, 1700);
         Part2Frame();
         EXPECT_FALSE(Alive(7179));
         EXPECT_EQ(S(kRisingArrowZone1), 0);
       }},
      {"volley_shaft_fires_its_three_pairs_from_their_holes_and_bursts_each_at_its_limit",
       [] {
         // The first of each pair leaves on the third frame of a volley, the
         // second 24 frames later, from (2328, 1264), (2220, 1456) and
         // (2328, 1616), 2 a frame left, right and left; each bursts (small)
         // one step beyond its limit once past it: x 2260, 2288, 2260.
         View(2300, 1300);
         int frame = 0;
         auto step = [&frame] {
           ++frame;
           Part2Frame();
         };
         auto when = [&frame] { return frame; };
         const std::vector<FirstShow> shots = {{7323, 3, {2326, 1264}},  {7325, 3, {2222, 1456}},
                                               {7327, 3, {2326, 1616}},  {7324, 27, {2326, 1264}},
                                               {7326, 27, {2222, 1456}}, {7328, 27, {2326, 1616}}};
         EXPECT_EQ(FirstShows(7323, 7328, 30, step, when), shots);
         const std::vector<FirstShow> bursts = {{200, 37, {2256, 1264}}, {202, 37, {2292, 1456}},
                                                {204, 37, {2256, 1616}}, {201, 61, {2256, 1264}},
                                                {203, 61, {2292, 1456}}, {205, 61, {2256, 1616}}};
         EXPECT_EQ(FirstShows(200, 205, 32, step, when), bursts);
       }},
      {"cliff_beams_fly_in_from_their_places_come_again_after_their_pauses_and_go_in_the_band",
       [] {
         // The three beams of the cliff top start at (2577, 352), (2617, 320)
         // and (2681, 288) and fly 6 pixels a frame to the left; off the
         // screen each is taken away and made anew once its pause (15, 10,
         // 5 frames) has run. In the zone's bottom band (y 496..500) all
         // three are taken away.
         struct Beam {
           int key, x, y, pause;
         } beams[] = {{7239, 2577, 352, 15}, {7240, 2617, 320, 10}, {7241, 2681, 288, 5}};
         View(2530, 300);
         Part2Frame();
         std::vector<int> before;
         for (const Beam& b : beams) {
           SCOPED_TRACE(b.key);
           ASSERT_TRUE(Alive(b.key));
           EXPECT_EQ(At(b.key), Place({b.x, b.y}));
           before.push_back(Pixel(b.key));
         }
         Part2Frame();
         for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Pixel(beams[i].key) - before[i], -6) << beams[i].key;
         // The frames each is away once it has left the screen.
         std::vector<int> gone(3, 0), away(3, 0);
         for (int n = 1; n <= 100; ++n) {
           Part2Frame();
           for (std::size_t i = 0; i < 3; ++i) {
             if (gone[i] == 0 && !Alive(beams[i].key)) gone[i] = n;
             if (gone[i] != 0 && away[i] == 0 && Alive(beams[i].key)) {
               away[i] = n - gone[i];
               EXPECT_EQ(At(beams[i].key), Place({beams[i].x, beams[i].y})) << beams[i].key;
             }
           }
         }
         for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(away[i], beams[i].pause + 1) << beams[i].key;
         objecttest::RunUntil([] { return Alive(7239) && Alive(7240) && Alive(7241); }, 40, Part2Frame);
         for (const Beam& b : beams) ASSERT_TRUE(Alive(b.key)) << b.key;
         View(2530, 497);
         Part2Frame();
         for (const Beam& b : beams) EXPECT_FALSE(Alive(b.key)) << b.key;
       }},
      {"volley_shaft_extras_lie_at_their_places_once_the_view_is_6_into_the_shaft",
       [] {
         // Their zone starts at x 2100 and y 1150: at x 2105 none lies, at
         // 2106 all five do (the y inside, 1300).
         struct Extra {
           int kind, x, y;
         } extras[] = {{33, 2428, 1276}, {12, 2464, 1278}, {13, 2448, 1278}, {8, 2482, 1276}, {26, 2502, 1281}};
         View(2105, 1300);
         Part2Frame();
         for (const Extra& e : extras) EXPECT_LT(FindPlacedExtra(e.kind), 0) << e.kind;
         View(2106, 1300);
         Part2Frame();
         for (const Extra& e : extras) {
           SCOPED_TRACE(e.kind);
           const int placed = FindPlacedExtra(e.kind);
           ASSERT_GE(placed, 0);
           EXPECT_EQ(SpriteField(SpriteX, PlacedExtras[placed].sprite), e.x);
           EXPECT_EQ(SpriteField(SpriteY, PlacedExtras[placed].sprite), e.y);
         }
       }},
      {"bottle_machine_wreck_bursts_in_three_waves_as_the_script_runs_the_arena",
       [] {
         // The sixth hit wrecks the machine: two bursts at once, two more
         // when its counter reaches -8 and the last three at -15 (each with
         // the counter of the frame it first shows in).
         View(3000, 1950);
         S(kArena) = -1;
         S(kBottleHits) = 6;
         const std::vector<FirstShow> want = {
             {200, -2, {3140, 2065}},  {201, -2, {3148, 2079}},  {202, -8, {3136, 2075}}, {203, -8, {3148, 2065}},
             {204, -15, {3144, 2070}}, {205, -15, {3160, 2083}}, {206, -15, {3138, 2090}}};
         EXPECT_EQ(FirstShows(200, 206, 20, Part2Frame, [] { return S(kBottleHits); }), want);
       }},
  };
  return rows;
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's second-part routines: a goblin's
// thrown arm from a body standing between two units.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

const std::vector<ObjectRow>& Level5Part2WalkedObjectsRows() {
  static const std::vector<ObjectRow> rows = {
      {"goblin_arm_leaves_two_pixels_right_of_the_body_whatever_its_fine_x",
       [] {
         // The arm comes 10 units right and 30 lines below the body, 2 pixels
         // further right than the body's own fine x; every 4 pixels of that
         // are 2 whole units, so the arm's pixel is the body's + 22 and its
         // fine x stays below 4.
         for (int fine = 0; fine < 4; ++fine) {
           SCOPED_TRACE(fine);
           ResetSpriteTable();
           AddSprite(7242, 2534, 495);
           AddSprite(7243, 2545, 503, 16, 22);
           SpriteFineX[FindSprite(7242)] = fine;
           GoblinArm(7242, 7243, 7244, 8, 2534, 495);
           ASSERT_TRUE(Alive(7244));
           EXPECT_EQ(Pixel(7244), 2 * 2534 + fine + 22);
           EXPECT_EQ(Xof(7244), 2544 + 2 * ((fine + 2) / 4));
           EXPECT_EQ(Yof(7244), 525);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2ScriptObjects, Part2Test,
                    Joined({Level5Part2CreatureMovesRows(), Level5Part2PlacesAndBandsRows(),
                            Level5Part2WalkedObjectsRows()}));

}  // namespace
}  // namespace level5test
