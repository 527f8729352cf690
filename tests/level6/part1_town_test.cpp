// The town of part 1 with the script run frame by frame: the knife thrower
// whom a chicken wakes and his knife, the three chickens, the cactus that
// grows, sways and shrinks, and the bandit who walks in firing shots.
#include <initializer_list>
#include <vector>

#include "part1_fixture.h"

namespace level6test {
namespace {

TEST_F(Part1Test, ChickenWakesTheKnifeThrowerWhoAimsAtTheView) {
  View(650);  // in the throw box, beside the chickens
  Frames(50);
  ASSERT_TRUE(Alive(8018));
  EXPECT_EQ(Xof(8019), 824);
  EXPECT_EQ(S(kKnifeState), 0);
  EXPECT_FALSE(Alive(8020));
  EXPECT_EQ(Image(8018), ImageSlots[89]);

  View(700);  // the hero stands at the first chicken
  Frames(1);
  EXPECT_EQ(S(kKnifeState), 1);
  EXPECT_EQ(S(kChicken1Flutter), 19);  // fluttering: 20, one frame gone
  int frames = 0;
  while (!Alive(8020) && frames < 40) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(Alive(8020));
  EXPECT_EQ(S(kKnifeState), 20);  // delay 10 + 10
  EXPECT_EQ(Image(8018), ImageSlots[95]);
  EXPECT_EQ(Xof(8020), 810);
  EXPECT_EQ(Yof(8020), 294);
  EXPECT_EQ(S(kKnifeTargetX), 700 + 66);
  EXPECT_EQ(S(kKnifeTargetY), 274 + 79);
  EXPECT_EQ(S(kKnifeStepX), -3);  // (766 - 814) / 20, one more
  EXPECT_EQ(S(kKnifeStepY), 4);

  // The hero steps back: the knife flies on to where he stood and bursts there.
  View(660);
  frames = 0;
  while (S(kKnifeTargetX) != 0 && frames < 40) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  ASSERT_TRUE(Alive(210));
  EXPECT_EQ(Xof(210), 764);  // 810 less 15 steps of 6 pixels, on the even unit
  EXPECT_EQ(Yof(210), 354);
}

// Awake, the knife thrower throws only while the view's x lies strictly
// between 640 and 773; elsewhere in his zone he starts his throw again.
TEST_F(Part1Test, KnifeThrowerThrowsOnlyWhileTheViewIsInsideHisThrowBox) {
  struct Case {
    int view_x;
    bool throws;
  } cases[] = {{640, false}, {641, true}, {772, true}, {773, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_x);
    Fresh();
    View(c.view_x);
    Frames(1);
    ASSERT_TRUE(Alive(8018));
    S(kKnifeState) = 1;
    bool thrown = false;
    for (int f = 0; f < 40; ++f) {
      Frames(1);
      thrown = thrown || Alive(8020);
    }
    EXPECT_EQ(thrown, c.throws);
  }
  // Inside the box he throws again and again, a knife every 29 frames.
  Fresh();
  View(660);
  AddVehY = -300;  // the hero's box far above: no chicken wakes him again
  Frames(1);
  S(kKnifeState) = 1;
  std::vector<int> throws;
  for (int f = 1; f <= 100; ++f) {
    const bool flying = S(kKnifeTargetX) != 0;
    Frames(1);
    if (!flying && S(kKnifeTargetX) != 0) throws.push_back(f);
  }
  AddVehY = 0;
  ASSERT_EQ(throws.size(), 3u);
  for (std::size_t i = 1; i < throws.size(); ++i) EXPECT_EQ(throws[i] - throws[i - 1], 29);
}

// Once awake, in the throw box, the knife thrower goes through his 29-frame
// cycle: ready (MEX-2) as it starts, drawing back (MEX-3) 13 frames on,
// throwing (MEX-4) 5 later and ready again 5 after the throw.
TEST_F(Part1Test, KnifeThrowerPosesThroughHisThrowCycle) {
  Fresh();
  View(660);
  AddVehY = -300;  // the hero's box far above: no chicken wakes him again
  Frames(1);
  S(kKnifeState) = 1;
  const auto slot_of = [](int key) {
    for (int s = 89; s <= 96; ++s)
      if (Image(key) == ImageSlots[s]) return s;
    return -1;
  };
  struct Pose {
    int frame, a, b;
  };
  std::vector<Pose> poses;
  int a = slot_of(8018), b = slot_of(8019);
  EXPECT_EQ(a, 89);
  EXPECT_EQ(b, 90);
  for (int f = 1; f <= 58; ++f) {
    Frames(1);
    if (slot_of(8018) != a || slot_of(8019) != b) {
      a = slot_of(8018);
      b = slot_of(8019);
      poses.push_back({f, a, b});
    }
  }
  AddVehY = 0;
  const std::vector<Pose> expected = {{1, 91, 92},  {14, 93, 94}, {19, 95, 96}, {24, 91, 92},
                                      {43, 93, 94}, {48, 95, 96}, {53, 91, 92}};
  ASSERT_EQ(poses.size(), expected.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(poses[i].frame, expected[i].frame);
    EXPECT_EQ(poses[i].a, expected[i].a);
    EXPECT_EQ(poses[i].b, expected[i].b);
  }
}

// The knife's way per frame, aimed from (814, 270) at the view + (66, 79):
// a twentieth of the way (across one more), within 5 units either way, and
// never 0: then toward the side the view lies on. Across it moves two
// pixels a unit. (From a view left of 648 it is thrown off the screen.)
TEST_F(Part1Test, KnifeFliesATwentiethOfItsWayAFrameWithinFiveUnits) {
  struct Case {
    int view_x, view_y;
    int dx, dy;  // pixels and lines a frame
  } cases[] = {
      {648, 274, -10, 4}, {700, 274, -6, 4},  {740, 274, -2, 4}, {760, 274, 2, 4},
      {772, 274, 4, 4},   {700, 191, -6, -1}, {700, 192, -6, 1}, {700, 250, -6, 2},
  };
  AddVehY = -300;  // the hero's box far above: the knife passes him by
  const auto pixel_x = [] { return 2 * Xof(8020) + SpriteFineX[FindSprite(8020)]; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view_x << ", " << c.view_y);
    Fresh();
    View(c.view_x, c.view_y);
    Frames(1);
    S(kKnifeState) = 1;
    for (int f = 0; f < 40 && !Alive(8020); ++f) Frames(1);
    ASSERT_TRUE(Alive(8020));
    for (int f = 0; f < 3; ++f) {
      const int x = pixel_x(), y = Yof(8020);
      Frames(1);
      ASSERT_TRUE(Alive(8020));
      EXPECT_EQ(pixel_x() - x, c.dx);
      EXPECT_EQ(Yof(8020) - y, c.dy);
    }
  }
  AddVehY = 0;
}

// The three chickens, each on its own place, facing and pace: calm they show
// the frames 1, 2, 3, 2, each for their phase length; touched by the hero
// one flutters (frames 4 and 5) for 20 frames and wakes the knife thrower.
TEST_F(Part1Test, EachChickenPecksAtItsOwnPaceAndFluttersWhenTheHeroTouchesIt) {
  struct Case {
    int key, x, first_slot, phase_length;
    Slot flutter;
  } cases[] = {
      {8022, 756, 106, 4, kChicken1Flutter},
      {8023, 790, 101, 5, kChicken2Flutter},
      {8024, 822, 106, 6, kChicken3Flutter},
  };
  const auto frame_of = [](const Case& c) {
    for (int n = 1; n <= 5; ++n)
      if (Image(c.key) == ImageSlots[c.first_slot + n - 1]) return n;
    return 0;
  };
  constexpr int kCalm[4] = {1, 2, 3, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Fresh();
    View(600);
    AddVehY = -300;  // the hero's box far above
    Frames(1);
    ASSERT_TRUE(Alive(c.key));
    EXPECT_EQ(Xof(c.key), c.x);
    EXPECT_EQ(Yof(c.key), 349);
    EXPECT_EQ(frame_of(c), 1);
    std::vector<int> calm, expected;
    for (int k = 1; k <= 8 * c.phase_length; ++k) {
      Frames(1);
      calm.push_back(frame_of(c));
      expected.push_back(kCalm[(k % (4 * c.phase_length)) / c.phase_length]);
    }
    EXPECT_EQ(calm, expected);
    EXPECT_EQ(S(kKnifeState), 0);

    // The hero at the chicken: it flutters and the knife thrower wakes.
    AddVehY = 0;
    View(c.x - 56);
    Frames(1);
    EXPECT_EQ(S(c.flutter), 19);
    EXPECT_EQ(S(kKnifeState), 1);
    AddVehY = -300;
    // Phase 0 shows frame 4, phase 2 frame 5, phases 1 and 3 keep the image;
    // the touch came in the first frame of a cycle.
    EXPECT_EQ(frame_of(c), 4);
    std::vector<int> flutter, expected_flutter;
    int shown = 4;
    for (int k = 1; k <= 19; ++k) {
      Frames(1);
      flutter.push_back(frame_of(c));
      const int phase = ((1 + k) % (4 * c.phase_length)) / c.phase_length;
      if (phase == 0) shown = 4;
      if (phase == 2) shown = 5;
      expected_flutter.push_back(shown);
    }
    EXPECT_EQ(flutter, expected_flutter);
    EXPECT_EQ(S(c.flutter), 0);
    Frames(c.phase_length * 4);
    EXPECT_LE(frame_of(c), 3) << "calm again";
    EXPECT_GE(frame_of(c), 1);
    AddVehY = 0;
  }
}

TEST_F(Part1Test, CactusGrowsSwaysAndShrinksAndOnlyItsFirstSpriteLeavesInTheBands) {
  View(100);
  Frames(1);
  ASSERT_TRUE(Alive(8026));
  EXPECT_EQ(Xof(8027), 262);
  EXPECT_EQ(S(kCactusCounter), 0);
  Frames(5);
  View(22);  // a band
  Frames(1);
  EXPECT_FALSE(Alive(8026));
  EXPECT_TRUE(Alive(8027));
  EXPECT_EQ(S(kCactusCounter), 5);
  View(100);
  Frames(10);  // counter 15: the tall pair
  EXPECT_EQ(S(kCactusCounter), 15);
  EXPECT_FALSE(Alive(8027));
  ASSERT_TRUE(Alive(8028));
  EXPECT_EQ(Xof(8028), 254);
  EXPECT_EQ(Xof(8029), 264);
  const signed char* sway = reinterpret_cast<const signed char*>(ImageSlots[133]);
  Frames(8);  // 23
  EXPECT_EQ(Image(8028), ImageSlots[114]);
  EXPECT_EQ(Image(8029), ImageSlots[125]);
  EXPECT_EQ(Yof(8029), 349 - 8 + sway[23 - 15]);
  EXPECT_EQ(Yof(8028), Yof(8029));
  View(296);  // the tall pair stays in the band
  Frames(1);
  EXPECT_TRUE(Alive(8028));
  EXPECT_EQ(S(kCactusCounter), 23);
  View(100);
  Frames(72);  // 95: short again
  EXPECT_EQ(S(kCactusCounter), 0);
  EXPECT_TRUE(Alive(8026));
  EXPECT_FALSE(Alive(8028));

  // The hero at the cactus loses 40 a frame.
  View(190);
  const int energy = Energy;
  Frames(3);
  EXPECT_EQ(Energy, energy - 120);
}

TEST_F(Part1Test, BanditWalksInFiresAndFallsToSevenHits) {
  View(250);
  Frames(1);
  ASSERT_TRUE(Alive(8030));
  EXPECT_EQ(Xof(8030), 450);
  EXPECT_EQ(Yof(8030), 332);
  EXPECT_EQ(Xof(8031), 446);
  EXPECT_EQ(Xof(8032), 456);
  EXPECT_EQ(Yof(8031), 364);
  EXPECT_EQ(SpriteHeight[FindSprite(8031)], 16);
  EXPECT_EQ(S(kBanditShotFlight), -100);
  Frames(4);  // state 5: the second step
  EXPECT_EQ(Image(8031), ImageSlots[137]);
  EXPECT_EQ(Image(8032), ImageSlots[144]);
  EXPECT_EQ(Xof(8030), 448);  // a pixel a frame
  Frames(96);
  ASSERT_TRUE(Alive(8033));
  EXPECT_EQ(S(kBanditShotFlight), 1);
  EXPECT_EQ(Xof(8033), Xof(8030));
  EXPECT_EQ(Yof(8033), 358);
  EXPECT_EQ(SpriteWidth[FindSprite(8033)], 12);
  EXPECT_EQ(SpriteHeight[FindSprite(8033)], 5);
  EXPECT_EQ(SpriteSizeClass[FindSprite(8033)], kSize16x16);  // drawn as a 16 x 16 image
  const int energy = Energy;
  int frames = 0;
  while (Alive(8033) && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(Energy, energy - 200);  // it met the hero
  EXPECT_TRUE(Alive(216));
  EXPECT_EQ(S(kBanditShotFlight), -99);  // the pause runs from the same frame

  for (int i = 0; i < 7; ++i) EXPECT_EQ(Shoot(8031), 1);
  Frames(1);
  EXPECT_FALSE(Alive(8030));
  EXPECT_TRUE(Alive(213));
  EXPECT_TRUE(Alive(214));
  EXPECT_TRUE(Alive(215));
  EXPECT_EQ(S(kBanditState), -1000);
  EXPECT_EQ(Score, 0);
}

// A frame of the town script with the bandit shot down for good: no one
// but the cactus reaches the hero while he stands at it.
void CactusFrame() {
  S(kBanditState) = -1000;
  Frame();
}
// Each of the cactus's four sprites costs the hero 40 a frame where he
// touches it alone, and nothing a unit further off; both of a pair at once
// cost 40 too.
void CactusHurtsThroughEachOfItsSprites() {
  View(100);
  CactusFrame();  // the short pair: A1 at 246, B1 16 units on
  ASSERT_TRUE(Alive(8026));
  ASSERT_TRUE(Alive(8027));
  struct Side {
    int key;
    bool right_end;
  };
  const auto touch_each = [](std::initializer_list<Side> sides) {
    for (const Side& s : sides) {
      for (const int past : {0, 1}) {
        if (s.right_end) HeroAtRightEndOf(s.key, past);
        else HeroAtLeftEndOf(s.key, past);
        EXPECT_EQ(objecttest::EnergyLost(CactusFrame), past == 0 ? 40 : 0)
            << s.key << (s.right_end ? " right end" : " left end") << (past == 0 ? "" : ", a unit off");
      }
    }
  };
  touch_each({{8026, false}, {8027, true}});
  View(195 + BoxShift());  // over both
  EXPECT_EQ(objecttest::EnergyLost(CactusFrame), 40);
  // The tall pair from counter 15.
  HeroAway();
  ASSERT_LT(objecttest::RunUntil([] { return Alive(8028); }, 20, CactusFrame), 20);
  ASSERT_TRUE(Alive(8029));
  touch_each({{8028, false}, {8029, true}});
}

const objecttest::ObjectRow kRows[] = {
    {"cactus_costs_40_a_frame_through_each_of_its_four_sprites", CactusHurtsThroughEachOfItsSprites},
    {"cactus_shows_kak_1_to_11_through_its_cycle",
     [] {
       View(100);
       HeroAway();
       CactusFrame();  // made: KAK-1, counter 0
       EXPECT_EQ(SlotShown(8026), 111);
       EXPECT_EQ(SlotShown(8027), 122);
       struct Change {
         int counter, n;
       } const changes[] = {{8, 2}, {15, 3}, {23, 4}, {40, 5}, {44, 6}, {48, 7}, {68, 8}, {89, 9}, {91, 10}, {93, 11}};
       for (const Change& c : changes) {
         while (S(kCactusCounter) < c.counter) CactusFrame();
         const bool tall = c.counter >= 15;
         EXPECT_EQ(SlotShown(tall ? 8028 : 8026), 110 + c.n) << c.counter;
         EXPECT_EQ(SlotShown(tall ? 8029 : 8027), 121 + c.n) << c.counter;
       }
     }},
    {"knife_thrower_stands_five_hits_and_bursts_at_the_sixth",
     [] {
       View(650);
       Frames(2);
       ASSERT_TRUE(Alive(8018));
       EXPECT_EQ(Xof(8018), 814);
       EXPECT_EQ(Yof(8018), 270);
       EXPECT_EQ(Xof(8019), 824);
       S(kKnifeHits) = 5;
       Frame();
       EXPECT_TRUE(Alive(8018));
       S(kKnifeHits) = 6;
       Frame();
       EXPECT_FALSE(Alive(8018));
       EXPECT_FALSE(Alive(8019));
       ASSERT_TRUE(Alive(211));
       EXPECT_EQ(Xof(211), 814 + 4);
       EXPECT_EQ(Yof(211), 270 + 6);
       Frames(30);
       EXPECT_FALSE(Alive(8018));  // for good
     }},
    {"chickens_peck_in_four_phases_and_flutter_when_the_hero_comes",
     [] {
       View(650);
       Frame();
       ASSERT_TRUE(Alive(8022));
       EXPECT_EQ(Xof(8022), 756);
       EXPECT_EQ(Yof(8022), 349);
       EXPECT_EQ(Xof(8023), 790);
       EXPECT_EQ(Xof(8024), 822);
       // The first faces left (HUHN-R from slot 106), 4 frames a phase:
       // frames 1, 2, 3, 2.
       EXPECT_EQ(SlotsShown(8022, 16),
                 (std::vector<int>{106, 106, 106, 107, 107, 107, 107, 108, 108, 108, 108, 107, 107, 107, 107, 106}));
       // The second faces right (HUHN-L from slot 101), 5 frames a phase.
       S(kChicken2Cycle) = 0;
       EXPECT_EQ(SlotsShown(8023, 10), (std::vector<int>{101, 101, 101, 101, 102, 102, 102, 102, 102, 103}));
       // The hero at the first: frame 4 in the first phase, 5 in the third.
       View(700);
       S(kChicken1Cycle) = 0;
       EXPECT_EQ(SlotsShown(8022, 12), (std::vector<int>{109, 109, 109, 109, 109, 109, 109, 110, 110, 110, 110, 110}));
       EXPECT_GT(S(kKnifeState), 0);  // and the knife thrower wakes
     }},
    {"each_chicken_flutters_and_wakes_the_knife_thrower_when_the_hero_meets_either_end_of_it",
     [] {
       // A chicken is 32 pixels wide: the hero's box meets it from 74 units
       // left of its x to 47 right (see BoxShift).
       struct Chicken {
         int key, x;
         Slot flutter;
       } const chickens[] = {
           {8022, 756, kChicken1Flutter}, {8023, 790, kChicken2Flutter}, {8024, 822, kChicken3Flutter}};
       for (const Chicken& c : chickens) {
         for (const bool right_end : {false, true}) {
           for (const int past : {0, 1}) {
             SCOPED_TRACE(testing::Message()
                          << c.key << (right_end ? " right end" : " left end") << (past == 0 ? "" : ", a unit off"));
             View(650);
             HeroAway();
             Frames(2);
             S(c.flutter) = 0;
             S(kKnifeState) = 0;
             AddVehX = AddVehY = 0;
             View(right_end ? c.x - 47 + BoxShift() + past : c.x - 74 + BoxShift() - past);
             Frame();
             EXPECT_EQ(S(c.flutter) > 0, past == 0);
             EXPECT_EQ(S(kKnifeState), past == 0 ? 1 : 0);
           }
         }
       }
     }},
    {"knife_thrower_and_chickens_leave_in_the_edge_band",
     [] {
       View(650);
       Frames(2);
       ASSERT_TRUE(Alive(8018));
       ASSERT_TRUE(Alive(8022));
       S(kKnifeState) = 7;
       View(442);  // the band at the left of their zone
       Frame();
       EXPECT_FALSE(Alive(8018));
       EXPECT_FALSE(Alive(8019));
       EXPECT_FALSE(Alive(8022));
       EXPECT_FALSE(Alive(8024));
       EXPECT_EQ(S(kKnifeState), 1);  // still awake, from the start of his throw
       View(650);
       Frames(2);
       EXPECT_TRUE(Alive(8018));
       EXPECT_TRUE(Alive(8022));
     }},
    {"bandits_shot_flies_left_3_a_frame_and_bursts_off_the_screen",
     [] {
       View(250);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return Alive(8033); }, 200));
       EXPECT_EQ(PixelSteps(8033, 4, Frame), std::vector<int>(4, -3));
       ASSERT_TRUE(RunTo([] { return !Alive(8033); }, 300));
       ASSERT_TRUE(Alive(216));
       EXPECT_LE(Xof(216), 250 - 20);         // out past the view's left
       EXPECT_EQ(S(kBanditShotFlight), -99);  // the pause of 100 runs from that frame
     }},
    {"bandits_legs_step_through_their_seven_frames_every_fourth_frame",
     [] {
       View(250);
       HeroAway();
       Frame();
       ASSERT_TRUE(Alive(8030));
       EXPECT_EQ(SlotShown(8031), 136);
       EXPECT_EQ(SlotsShown(8031, 28),
                 (std::vector<int>{136, 136, 136, 137, 137, 137, 137, 138, 138, 138, 138, 139, 139, 139,
                                   139, 140, 140, 140, 140, 141, 141, 141, 141, 142, 142, 142, 142, 136}));
       EXPECT_EQ(SlotsShown(8032, 8), (std::vector<int>{143, 143, 143, 144, 144, 144, 144, 145}));
     }},
    {"bandit_walks_out_to_the_left_and_comes_again_after_70_frames",
     [] {
       View(250);
       HeroAway();
       Frame();
       ASSERT_TRUE(Alive(8030));
       EXPECT_EQ(PixelSteps(8030, 3, Frame), std::vector<int>(3, -1));
       EXPECT_EQ(Xof(8031), Xof(8030) - 4);  // his legs under him
       EXPECT_EQ(Xof(8032), Xof(8030) + 6);
       ASSERT_TRUE(RunTo([] { return !Alive(8030); }, 1000));
       EXPECT_FALSE(Alive(8031));
       EXPECT_FALSE(Alive(8032));
       EXPECT_EQ(S(kBanditState), -70);
       const int pause = Frames([] { return Alive(8030); }, 200);  // 70 frames
       EXPECT_GE(pause, 70);
       EXPECT_LE(pause, 71);
       EXPECT_EQ(Xof(8030), 250 + 200);
     }},
};

class Part1TownRows : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part1TownRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part1TownRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level6test
