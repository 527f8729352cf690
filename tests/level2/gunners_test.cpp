// Level 2's gunners: where they come out, how they follow the hero or
// patrol, when they arm their shots and how they fall.
#include <vector>

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- gunners ----

// The gunners on the test's own columns (190, the level's 196; 45, the
// level's 49; 90, the level's 102): their heights and timing are the level's.
void TestGunner() { Gunner(5046, 190, 38, kGunnerA, 384, 900); }
void TestHeliGunner() { HeliGunner(5086, 45, 10, kHeliGunnerHits, 50, 250); }
void TestHoverHeli() { HoverHeli(5089, 90, 100, kBoss, 1400, 1600); }

// The arrow platforms' zone with its patrolling gunners (the level's third
// choice), the view at (1100, 600): left of the gunners, energy to spare.
void PatrolZoneAt() {
  V(kPickArrowPlatforms) = 2;
  EnergyToSpare();
  EdgeXAbsPos = 1100;
  EdgeYAbsPos = 600;
}
// The start area's helicopter gunner, the view at (300, y) in the area.
void HeliZoneAt(int y) {
  EdgeXAbsPos = 300;
  EdgeYAbsPos = y;
}

const ObjectRow kGunners[] = {
    {"lower_gunners_come_out_once_the_hero_is_down_and_stay_away_after_a_start_there",
     [] {
       // The hero down on the middle floor left of x 1275.
       const auto frame = UpperZonesFrame;
       EdgeXAbsPos = 1100;
       EdgeYAbsPos = 765;
       frame();
       EXPECT_FALSE(Alive(5204)) << "armed in the first frame";
       EXPECT_TRUE(CreatedAll(Changes(frame), {5204, 5205, 5206}));
       EXPECT_EQ((objecttest::Place{Xof(5204), Yof(5204)}), (objecttest::Place{8 * 160 + 146, 16 * 58 - 32}));
       Run(3, frame);
       EXPECT_FALSE(Alive(5207)) << "the second waits for the first to be shot down";
       S(kGunnerLowerTimer) = 21;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5207, 5208, 5209}));
       EXPECT_EQ((objecttest::Place{Xof(5207), Yof(5207)}), (objecttest::Place{8 * 169 + 146, 16 * 58 - 32}));
       // A start at the middle floor's place keeps them away.
       ResetSpriteTable();
       ClearScriptSlots();
       Level2PlaceOneMarks();
       Run(5, frame);
       ExpectNoneAlive({5204, 5207});
     }},
    {"patrolling_gunner_goes_up_and_down_2_lines_and_fires_at_its_line",
     [] {
       const auto frame = UpperZonesFrame;
       PatrolZoneAt();
       frame();
       EXPECT_EQ(Xof(5225), 8 * 160 + 148);
       EXPECT_EQ(Yof(5225), 16 * 60 - 32);
       EXPECT_EQ(Xof(5226), 8 * 160 + 140);
       EXPECT_EQ(Yof(5227), 16 * 60 - 6);
       EXPECT_EQ(YTrack(5225, 3, frame), (Ints{926, 924, 922}));
       EXPECT_EQ(ImageCycle(5225, 16, frame), (Ints{30, 31, 32, 33, 34, 35, 36, 37})) << "its body's eight frames";
       RunUntil([] { return Yof(5227) <= 852; }, 100, frame);
       EXPECT_GE(S(kGunner5225Hits + 1), 12) << "armed at its line";
       RunUntil([] { return S(kGunner5225Direction) == 1; }, 300, frame);
       EXPECT_LT(Yof(5227), 672);
       const int turned_at = Yof(5225);
       EXPECT_EQ(YTrack(5225, 2, frame), (Ints{turned_at + 2, turned_at + 4})) << "and down again";
     }},
    {"mol_gunner_follows_the_hero_a_line_a_frame_on_test_arguments",
     [] {
       auto frame = [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); };
       EdgeYAbsPos = 800;
       frame();
       EXPECT_EQ(Xof(5217), 8 * 150 + 144);
       EXPECT_EQ(Yof(5217), 16 * 50 - 29);
       EXPECT_EQ(Xof(5218), 8 * 150 + 160);
       EXPECT_EQ(Yof(5218), 16 * 50 - 22);
       EXPECT_EQ(Yof(5219), 16 * 50 - 32);
       EXPECT_EQ(YTrack(5217, 3, frame), (Ints{772, 773, 774}));
       EXPECT_EQ(YTrack(5219, 1, frame), (Ints{772}));
       EdgeYAbsPos = Yof(5217) - 72;
       Run(11, frame);
       EXPECT_EQ(S((kGunnerWalkerTimer + 1)), 11) << "level with the hero it arms its shot";
     }},
    {"mol_patrol_goes_down_2_lines_and_fires_at_its_line_on_test_arguments",
     [] {
       auto frame = [] {
         GunnerMoLPatrol(5231, 150, 30, kGunner5231Hits, 672, 976, kGunner5231Frame, kGunner5231Direction);
       };
       HeroFarBelow();
       frame();
       EXPECT_EQ(Xof(5231), 8 * 150 + 140);
       EXPECT_EQ(Yof(5231), 16 * 30 - 29);
       EXPECT_EQ(Xof(5232), 8 * 150 + 156);
       EXPECT_EQ(Yof(5233), 16 * 30 - 32);
       S(kGunner5231Direction) = 1;
       EXPECT_EQ(YTrack(5231, 3, frame), (Ints{453, 455, 457}));
       // Body and gun go through their eight images, two frames each.
       EXPECT_EQ(ImageCycle(5231, 16, frame), (Ints{126, 127, 128, 129, 130, 131, 132, 133}));
       EXPECT_EQ(ImageCycle(5233, 16, frame), (Ints{134, 135, 136, 137, 138, 139, 140, 141}));
       RunUntil([] { return Yof(5231) >= 827; }, 300, frame);
       EXPECT_GE(S(kGunner5231Hits + 1), 12);
     }},
    {"heli_gunner_follows_the_hero_two_lines_a_frame",
     [] {
       const auto frame = UpperZonesFrame;
       HeliZoneAt(200);
       frame();
       EXPECT_EQ(Xof(5086), 8 * 49 + 148);
       EXPECT_EQ(Xof(5087), 8 * 49 + 164);
       EXPECT_EQ(Xof(5088), 8 * 49 + 180);
       EXPECT_EQ(Yof(5088), 16 * 10 - 20);
       EXPECT_EQ(YTrack(5086, 3, frame), (Ints{142, 144, 146}));
       EXPECT_EQ(Yof(5088), 146);
       HeliZoneAt(259);  // the area's lowest view, above it: it stops at its bottom
       RunUntil([] { return Yof(5086) >= 250; }, 100, frame);
       Run(5, frame);
       EXPECT_LE(Yof(5086), 251);
     }},
    {"shot_down_gunners_fall_and_end_their_way_on_test_arguments",
     [] {
       auto mol = [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); };
       HeroFarBelow();
       mol();
       for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5217 + k)] = 700;
       S(kGunnerWalkerTimer) = 66;
       EXPECT_EQ(YTrack(5217, 3, mol), (Ints{703, 706, 709})) << "a MO-L gunner falls 3 lines a frame";
       RunUntil([] { return S(kGunnerWalkerTimer) == 999; }, 100, mol);
       EXPECT_GT(Yof(5217), 826);
       EXPECT_LE(Yof(5217), 826 + 3);
       ExpectAllAlive({219, 220, 221});
       ExpectNoneAlive({5217, 5218, 5219});
       // The helicopter gunner falls 4 lines a frame and goes without bursts.
       ResetSpriteTable();
       const auto heli = TestHeliGunner;
       heli();
       S(kHeliGunnerHits) = 66;
       EXPECT_EQ(YTrack(5088, 3, heli), (Ints{144, 148, 152}));
       RunUntil([] { return S(kHeliGunnerHits) == 999; }, 100, heli);
       ExpectNoneAlive({5086, 5087, 5088, 219});
     }},
    {"a_falling_wreck_takes_all_three_parts_down_on_test_arguments",
     [] {
       // Each falling wreck: every part steps down each frame, and shows
       // the picture it falls with.
       struct Wreck {
         const char* name;
         std::function<void()> frame;
         int key;
         Slot hits;
         int step;
         int images[3];  // -1: the part keeps counting its frames
       };
       const Wreck wrecks[] = {
           {"L3_MO1 gunner", TestGunner, 5046, kGunnerA, 4, {32, 28, 29}},
           {"MO-L gunner",
            [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); },
            5217,
            kGunnerWalkerTimer,
            3,
            {-1, 125, -1}},
           {"helicopter gunner", TestHeliGunner, 5086, kHeliGunnerHits, 4, {81, 85, 89}},
       };
       for (const Wreck& w : wrecks) {
         SCOPED_TRACE(w.name);
         ResetSpriteTable();
         HeroFarBelow();
         w.frame();
         for (int n = 0; n < 6; ++n) w.frame();  // the parts animate a while
         for (int k = 0; k < 3; ++k) SpriteY[FindSprite(w.key + k)] = 600 + 10 * k;
         S(w.hits) = 66;
         w.frame();
         const int body = Yof(w.key);
         for (int k = 0; k < 3; ++k) {
           const int at = FindSprite(w.key + k);
           const int image = w.images[k];
           if (image >= 0) {
             EXPECT_EQ(SpriteImage[at], SlotImage(image)) << "part " << k;
           }
         }
         for (int k = 1; k < 3; ++k) {
           const int first = Yof(w.key + k);
           w.frame();
           EXPECT_EQ(Yof(w.key + k) - first, w.step) << "part " << k << " falls with the body";
         }
         EXPECT_EQ(Yof(w.key), body + 2 * w.step);
         if (w.key == 5046) {
           EXPECT_EQ(Yof(5047), Yof(5046) + 9);
           EXPECT_EQ(Yof(5048), Yof(5046) + 26);
         }
       }
     }},
};

class Level2Gunners : public Part1Rows {};
TEST_P(Level2Gunners, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Gunners, ::testing::ValuesIn(kGunners), RowName);

TEST_F(Level2, AGunnerLevelWithTheHeroArmsItsShotWithTestArguments) {
  EdgeYAbsPos = 600;
  TestGunner();  // created
  const int body = FindSprite(5046);
  for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5046 + k)] = 672;
  for (int n = 0; n < 11; ++n) TestGunner();
  EXPECT_EQ(SpriteY[body], 672) << "level with the hero: it stays";
  EXPECT_EQ(S(kGunnerA + 1), 11);  // its shot's slot follows its hits
  // Far below the hero it climbs, never above its top.
  EdgeYAbsPos = 0;
  for (int n = 0; n < 400; ++n) TestGunner();
  EXPECT_EQ(SpriteY[body], 384);
  EXPECT_EQ(SpriteY[FindSprite(5048)], 384 + 26);
}

TEST_F(Level2, AShotDownGunnerFallsAndExplodesWithTestArguments) {
  EdgeYAbsPos = 600;
  TestGunner();
  for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5046 + k)] = 700;
  S(kGunnerA) = 20;
  int frames = 0;
  while (S(kGunnerA) != 999 && frames < 200) {
    TestGunner();
    ++frames;
  }
  EXPECT_EQ(S(kGunnerA), 999);
  for (int key : {200, 201, 202, 203, 219, 220, 221}) EXPECT_GE(FindSprite(key), 0) << key;
  EXPECT_GE(SpriteRemoval[FindSprite(5046)], 0);
}

// A gunner arms its shot only level with the hero: its body more than 67 and
// less than 77 lines below the view's top. The hovering form stays where it
// is, so the band shows at its very edges.
TEST_F(Level2, AGunnerArmsItsShotOnlyLevelWithTheHeroWithTestArguments) {
  const auto frame = TestHoverHeli;
  frame();
  const int y = SpriteY[FindSprite(5089)];
  ASSERT_EQ(y, 16 * 100 - 20);
  struct Case {
    int below;  // the body's y less the view's top
    bool arms;
  } cases[] = {{67, false}, {68, true}, {72, true}, {76, true}, {77, false}};
  for (const Case& c : cases) {
    S(kBoss + 1) = 0;
    EdgeYAbsPos = y - c.below;
    frame();
    EXPECT_EQ(S(kBoss + 1), c.arms ? 1 : 0) << c.below;
  }
}

TEST_F(Level2, HoverHeliTakes30HitsWithTestArguments) {
  TestHoverHeli();
  S(kBoss) = 29;
  TestHoverHeli();
  EXPECT_EQ(S(kBoss), 29);
  S(kBoss) = 30;
  for (int n = 0; n < 6; ++n) TestHoverHeli();
  EXPECT_LT(FindSprite(200), 0);
  EXPECT_GE(FindSprite(201), 0);
}

}  // namespace
}  // namespace level2test
