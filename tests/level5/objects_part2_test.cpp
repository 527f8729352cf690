// What the player sees of the object routines of level 5's second part that
// no other test watches: the cliff's two monkeys at the foot of their zone,
// the volley shaft's two lower pairs of projectiles, the goblins' hands and
// thrown arms, the two halves of a jellyfish, the chain mines' splinters, a
// dart leaving its cave and the arrows rising out of the cave floor. One row
// per routine. Each frame ends as the draw pass would, with the killed
// sprites taken away.
#include <utility>
#include <vector>

#include "level5/objects_rows.h"
#include "level5/part2_fixture.h"

namespace level5test {
namespace {

// The first chain mine (7349 at 2322, 1849; splinters 7350..7353).
void FirstChainMine() {
  ChainMine(2100, 2700, 1550, 2100, 7349, 7350, 7351, 7352, 7353, 2322, 1849, kChainMine1, 204);
  objecttest::Reap();
}

// The first dart of the chain mines' cave: 7323 from (2558, 1920) left to
// (2514, 1920), 80 frames between darts.
void ChainCaveDart() {
  StraightDart(2100, 2800, 1650, 2100, 7323, 2558, 1920, 2514, 1920, kDart1, 80, 204);
  objecttest::Reap();
}

// The first arrow of the arrow cave: 7179 out of the floor at (2728, 1760),
// 20 frames up, 40 frames' pause.
void CaveFloorArrow() {
  RisingArrowZone({.x1 = 2100,
                   .x2 = 2900,
                   .y1 = 1550,
                   .y2 = 2100,
                   .arrow = 7179,
                   .x = 2728,
                   .y = 1760,
                   .trigger_x = 0,
                   .trigger_y = 1650,
                   .slot = kRisingArrowZone1,
                   .hold = 20,
                   .pause = 40});
  objecttest::Reap();
}

const std::vector<ObjectRow>& Rows() {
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
         FirstChainMine();
         ASSERT_TRUE(Alive(7349));
         S(kChainMine1) = 1;  // shot
         const objecttest::Change burst = Changes(FirstChainMine);
         EXPECT_EQ(burst.created, Keys({204, 7350, 7351, 7352, 7353}));
         EXPECT_EQ(burst.removed, Keys({7349}));
         EXPECT_EQ(Place({Xof(7350), Yof(7350)}), Place({2325, 1851}));
         EXPECT_EQ(Place({Xof(7351), Yof(7351)}), Place({2336, 1852}));
         EXPECT_EQ(Place({Xof(7352), Yof(7352)}), Place({2322, 1863}));
         EXPECT_EQ(Place({Xof(7353), Yof(7353)}), Place({2336, 1863}));
         // Up-left, up-right, down-left, down-right: 4 units and 2 lines a frame.
         EXPECT_EQ(Track(7350, 2, FirstChainMine), (std::vector<Place>{{2321, 1849}, {2317, 1847}}));
         EXPECT_EQ(Place({Xof(7351), Yof(7351)}), Place({2344, 1848}));
         EXPECT_EQ(Place({Xof(7352), Yof(7352)}), Place({2314, 1867}));
         EXPECT_EQ(Place({Xof(7353), Yof(7353)}), Place({2344, 1867}));
         // A splinter meeting the hero costs 250, once however many touch.
         SpriteX[FindSprite(7350)] = HeroX();
         SpriteY[FindSprite(7350)] = HeroY();
         SpriteX[FindSprite(7351)] = HeroX();
         SpriteY[FindSprite(7351)] = HeroY();
         EXPECT_EQ(Loss(FirstChainMine), 250);
         // They fly on until all are off the screen; then the mine is spent.
         auto all_gone = [] {
           for (int k = 7350; k <= 7353; ++k)
             if (Alive(k)) return false;
           return true;
         };
         objecttest::RunUntil(all_gone, 200, [] {
           FirstChainMine();
           objecttest::Reap();
         });
         EXPECT_GE(S(kChainMine1), 2);
         FirstChainMine();
         EXPECT_EQ(S(kChainMine1), -1);
         FirstChainMine();
         EXPECT_FALSE(Alive(7349));
       }},
      {"dart_leaving_its_cave_is_gone_and_flies_again_from_its_start",
       [] {
         View(2300, 1800);
         ChainCaveDart();
         ASSERT_TRUE(Alive(7323));
         EXPECT_EQ(XTrack(7323, 2, ChainCaveDart), (std::vector<int>{2554, 2550}));
         View(2102, 1800);  // the edge band of its zone
         ChainCaveDart();
         EXPECT_FALSE(Alive(7323));
         EXPECT_EQ(S(kDart1), 0);
         objecttest::Reap();
         View(2300, 1800);
         EXPECT_EQ(XTrack(7323, 2, ChainCaveDart), (std::vector<int>{2558, 2554}));
         EXPECT_EQ(Yof(7323), 1920);
       }},
      {"cave_floor_arrow_rises_twenty_lines_and_goes_with_the_edge_band",
       [] {
         View(2300, 1700);
         CaveFloorArrow();
         ASSERT_TRUE(Alive(7179));
         EXPECT_EQ(Xof(7179), 2728);
         EXPECT_EQ(Yof(7179), 1780);
         EXPECT_EQ(YTrack(7179, 3, CaveFloorArrow), (std::vector<int>{1779, 1778, 1777}));
         objecttest::RunUntil([] { return S(kRisingArrowZone1) >= 20; }, 50, CaveFloorArrow);
         EXPECT_EQ(Yof(7179), 1760);
         // Touching it costs 100.
         SpriteX[FindSprite(7179)] = HeroX();
         SpriteY[FindSprite(7179)] = HeroY();
         EXPECT_EQ(Loss(CaveFloorArrow), 100);
         View(2896, 1700);  // the edge band
         CaveFloorArrow();
         EXPECT_FALSE(Alive(7179));
         EXPECT_EQ(S(kRisingArrowZone1), 0);
         // Outside the zone and its bands nothing shows.
         objecttest::Reap();
         View(2300, 1400);
         CaveFloorArrow();
         EXPECT_FALSE(Alive(7179));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2Objects, Part2Test, Rows());

}  // namespace
}  // namespace level5test
