// The Indians of part 1 with the town script run frame by frame: the four
// rock Indians who rise out of cover, throw a rock that bursts or rolls, and
// sink back; the tomahawk Indian who walks in, throws a returning tomahawk
// and walks out; how many hits fell each, and where they wait when the view
// leaves them.
#include <vector>

#include "part1_fixture.h"

namespace level6test {
namespace {

TEST_F(Part1Test, RockIndianRisesThrowsSinksAndDiesAtThreeHits) {
  View(450);
  Frames(1);
  ASSERT_TRUE(Alive(8000));
  EXPECT_EQ(Xof(8000), 562);
  EXPECT_EQ(Yof(8000), 287);  // in cover, two rows showing
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], 2);
  Frames(15);
  EXPECT_EQ(Yof(8000), 257);
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], 32);
  Frames(14);  // state 30: the rock comes up behind cover
  ASSERT_TRUE(Alive(8010));
  EXPECT_EQ(Yof(8010), 286);
  Frames(22);  // state 52: the arm
  EXPECT_TRUE(Alive(8001));
  EXPECT_EQ(Image(8000), ImageSlots[12]);
  Frames(8);  // state 60: thrown
  EXPECT_EQ(S(kRockIndian1Rock), 1);
  EXPECT_EQ(Image(8001), ImageSlots[20]);
  Frames(32);  // state 92: gone until the pause has run out behind the rock
  EXPECT_FALSE(Alive(8000));
  EXPECT_FALSE(Alive(8001));
  EXPECT_LE(S(kRockIndian1State), 0);
  EXPECT_GE(S(kRockIndian1State), -20);
  // The next round, up to the moment he is fully out.
  for (int i = 0; i < 400 && S(kRockIndian1State) != 17; ++i) Frames(1);
  ASSERT_EQ(S(kRockIndian1State), 17);
  EXPECT_EQ(Yof(8000), 257);
  EXPECT_EQ(Shoot(8000), 1);
  EXPECT_EQ(Shoot(8000), 1);
  EXPECT_EQ(Shoot(8000), 1);
  Frames(1);
  EXPECT_EQ(S(kRockIndian1Hits), -2);  // out already: he falls at once
  EXPECT_EQ(Shoot(8000), 128);         // no more hits counted
  int frames = 0;
  while (Alive(8000) && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 31);  // 30 frames from 257 down to the ground line 361 - 16, then the burst
  EXPECT_TRUE(Alive(204));
  EXPECT_EQ(Score, 500);
  EXPECT_EQ(S(kRockIndian1State), -1000);
  EXPECT_EQ(S(kRockIndian1Hits), -100);
  Frames(100);
  EXPECT_FALSE(Alive(8000));
  EXPECT_EQ(Score, 500);
}

// Each of the four rock Indians with his own numbers: the pause after he
// sinks, the burst of a rock that drew a one, the hits that fell him and the
// explosion where he lands.
TEST_F(Part1Test, EachRockIndianHasHisOwnPauseBurstHitsAndExplosion) {
  struct Case {
    const char* who;
    int key, rock_key;
    Slot state, hits_slot, rock, burst;
    int hits, pause, rock_burst, explosion;
    int arm_key, arm_x, arm_y, arm_image;  // the throwing arm, raised
  } cases[] = {
      {"first", 8000, 8010, kRockIndian1State, kRockIndian1Hits, kRockIndian1Rock, kRockIndian1Burst, 3, 20, 200, 204,
       8001, 554, 265, 20},
      {"second", 8002, 8011, kRockIndian2State, kRockIndian2Hits, kRockIndian2Rock, kRockIndian2Burst, 4, 30, 201, 205,
       8003, 618, 266, 22},
      {"third", 8004, 8012, kRockIndian3State, kRockIndian3Hits, kRockIndian3Rock, kRockIndian3Burst, 5, 25, 202, 206,
       8005, 650, 266, 20},
      {"fourth", 8006, 8013, kRockIndian4State, kRockIndian4Hits, kRockIndian4Rock, kRockIndian4Burst, 4, 15, 203, 207,
       8007, 686, 266, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Fresh();
    Score = 0;
    View(560);       // inside all four zones
    AddVehY = -300;  // the hero's box far above: the rocks pass him by
    int n = 0;
    while (S(c.rock) != 1 && n++ < 300) Frames(1);
    ASSERT_EQ(S(c.rock), 1) << "never thrown";
    ASSERT_TRUE(Alive(c.arm_key)) << "the arm is up as the rock leaves";
    EXPECT_EQ(Xof(c.arm_key), c.arm_x);
    EXPECT_EQ(Yof(c.arm_key), c.arm_y);
    EXPECT_EQ(Image(c.arm_key), ImageSlots[c.arm_image]);
    S(c.burst) = 1;
    bool burst = false;
    while (S(c.state) >= 0 && n++ < 400) {
      Frames(1);
      burst = burst || Alive(c.rock_burst);
    }
    EXPECT_EQ(S(c.state), -c.pause);
    EXPECT_FALSE(Alive(c.arm_key)) << "the arm goes when he ducks";
    while (Alive(c.rock_key) && n++ < 600) {
      Frames(1);
      burst = burst || Alive(c.rock_burst);
    }
    EXPECT_TRUE(burst) << "the rock bursts where it lands";
    // The next round, shot as soon as he is fully out.
    while (S(c.state) != 17 && n++ < 800) Frames(1);
    ASSERT_EQ(S(c.state), 17);
    for (int i = 1; i < c.hits; ++i) EXPECT_EQ(Shoot(c.key), 1);
    Frames(1);
    EXPECT_EQ(S(c.hits_slot), c.hits - 1) << "one hit short stands";
    EXPECT_EQ(Shoot(c.key), 1);
    Frames(1);
    EXPECT_LT(S(c.hits_slot), 0) << "falls";
    while (Alive(c.key) && n++ < 900) Frames(1);
    EXPECT_FALSE(Alive(c.key));
    EXPECT_TRUE(Alive(c.explosion));
    EXPECT_EQ(Score, 500);
  }
  AddVehY = 0;
}

// Shot down while still rising out of cover, a rock Indian first comes fully
// out, 2 lines a frame, and only then falls.
TEST_F(Part1Test, RockIndianShotWhileRisingComesFullyOutBeforeHeFalls) {
  Fresh();
  View(450);
  AddVehY = -300;
  for (int f = 0; f < 20 && S(kRockIndian1State) != 8; ++f) Frames(1);
  ASSERT_EQ(S(kRockIndian1State), 8);  // 7 rows up, 8 still in cover
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shoot(8000), 1);
  std::vector<int> ys;
  for (int f = 0; f < 40 && S(kRockIndian1Hits) != -2; ++f) {
    Frames(1);
    ys.push_back(Yof(8000));
  }
  EXPECT_EQ(ys, (std::vector<int>{271, 269, 267, 265, 263, 261, 259, 257, 257}));
  EXPECT_EQ(S(kRockIndian1Hits), -2);
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], -1);  // all of him shows
  Frames(1);
  EXPECT_EQ(Yof(8000), 260);  // falling, 3 lines a frame
  AddVehY = 0;
}

// The tomahawk Indian comes in at the view's right, walks in 2 pixels a
// frame, throws on the first frame that finds him within 104 units of the
// view with his step counter at 5, 6 or 7, watches the tomahawk fly, walks
// out 4 a frame, comes again 60 frames after he has gone, and dies at the
// fourth hit.
TEST_F(Part1Test, TomahawkIndianWalksInThrowsWalksOutComesAgainAndDiesAtFourHits) {
  View(450);
  HeroAway();
  Frame();
  ASSERT_TRUE(Alive(8008));
  ASSERT_TRUE(Alive(8009));
  EXPECT_EQ(Xof(8008), 450 + 180);
  EXPECT_EQ(Xof(8009), 450 + 190);
  EXPECT_EQ(Yof(8008), 341);
  EXPECT_EQ(PixelSteps(8008, 6, Frame), std::vector<int>(6, -2));
  EXPECT_EQ(Xof(8009), Xof(8008) + 10);  // his two halves go together
  ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
  // At 554 his step counter reads 4, one more step takes him to 552 (his x
  // changes by 2 units every other frame).
  EXPECT_EQ(Xof(8008), 552);
  ASSERT_TRUE(Alive(8017));
  EXPECT_EQ(Xof(8017), 552);
  EXPECT_EQ(Yof(8017), S(kTomahawkPick) == 2 ? 368 : 332);
  EXPECT_EQ(PixelSteps(8008, 8, Frame), std::vector<int>(8, 0));  // he watches it fly
  EXPECT_EQ(PixelSteps(8008, 5, Frame), std::vector<int>(5, 4));
  EXPECT_EQ(Xof(8009), Xof(8008) + 10);
  ASSERT_TRUE(RunTo([] { return !Alive(8008); }, 100));
  EXPECT_FALSE(Alive(8009));
  ASSERT_TRUE(RunTo([] { return S(kTomahawkState) < 0; }, 200));
  EXPECT_EQ(S(kTomahawkState), -60);
  const int pause = Frames([] { return Alive(8008); }, 200);  // 60 frames, then at the view's right
  EXPECT_GE(pause, 60);
  EXPECT_LE(pause, 61);
  EXPECT_EQ(Xof(8008), 450 + 180);
  EXPECT_EQ(Xof(8009), 450 + 190);

  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shoot(8008), 1);
  Frame();
  EXPECT_TRUE(Alive(8008));  // three hits do not kill him
  EXPECT_EQ(Shoot(8008), 1);
  Frame();
  EXPECT_FALSE(Alive(8008));
  EXPECT_FALSE(Alive(8009));
  EXPECT_TRUE(Alive(209));
  EXPECT_EQ(S(kTomahawkState), -1000);
  EXPECT_EQ(Score, 1000);
  Frames(50);
  EXPECT_EQ(Score, 1000);  // paid once
  EXPECT_FALSE(Alive(8008));
}

// An Indian waiting between his rounds whom the view leaves through the
// edge band of his zone starts a fresh wait of ten frames there, and comes
// in the eleventh after the view is back; one who has fallen stays gone.
TEST_F(Part1Test, IndiansLeftThroughTheirBandWaitTenFramesUnlessTheyFell) {
  struct Case {
    const char* who;
    int key, x1;
    Slot state;
  } cases[] = {
      {"first rock Indian", 8000, 435, kRockIndian1State}, {"second rock Indian", 8002, 456, kRockIndian2State},
      {"third rock Indian", 8004, 486, kRockIndian3State}, {"fourth rock Indian", 8006, 510, kRockIndian4State},
      {"tomahawk Indian", 8008, 440, kTomahawkState},
  };
  const auto comes_back_after = [](const Case& c, int state) {
    Fresh();
    S(c.state) = state;
    View(c.x1 + 2);
    Frames(1);
    View(600);
    int frames = 1;
    for (; frames <= 300; ++frames) {
      Frames(1);
      if (Alive(c.key)) break;
    }
    return frames;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    EXPECT_EQ(comes_back_after(c, -3), 11);
    EXPECT_EQ(comes_back_after(c, -1000), 301);
  }
}

// The rock's spin, the kit's backward animation, driven on arguments of
// its own: the frames from the last, looped or ended, moved as asked.
TEST_F(Part1Test, BackwardAnimationRunsTheFramesFromTheLastOnItsOwnArguments) {
  struct Case {
    int ticks, loop, dx;
    int calls;
    int slot;  // -1: removal requested
    int moved_pixels;
  } cases[] = {
      {3, 1, 0, 2, 23, 0},  {3, 1, 0, 3, 25, 0},   {3, 1, 0, 9, 23, 0},   {3, 1, 0, 12, 26, 0},
      {3, 0, 0, 12, -1, 0}, {1, 1, -1, 1, 25, -1}, {1, 1, -3, 2, 24, -6}, {1, 1, 5, 1, 25, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticks << " " << c.loop << " " << c.dx << " " << c.calls);
    ResetSpriteTable();
    CreateSprite(ImageSlots[23], nullptr, 9000, 16, 16, 100, 100, 0);
    for (int i = 0; i < c.calls; ++i) AnimateSpriteBackward(9000, c.ticks, 4, 23, c.loop, c.dx, 0);
    if (c.slot < 0) {
      EXPECT_NE(SpriteRemoval[0], -1);
      continue;
    }
    EXPECT_EQ(SpriteImage[0], ImageSlots[c.slot]);
    EXPECT_EQ((SpriteX[0] - 100) * 2 + SpriteFineX[0], c.moved_pixels);
  }
  ResetSpriteTable();
}

// A rock Indian's rock from his throw to its end: 5 frames of a short drop
// (a pixel forward, 1, 1, 2, 2, 3 lines down), the arc of SIN2 from 11 lines
// below where it was thrown down to the ground line 361 with x holding, then
// a roll of 2 pixels a frame along SIN1 on the ground until it leaves the
// screen, without a burst.
struct Rock {
  int key;
  Slot rock_slot, burst_slot;
  int x, y;  // where it is thrown from
  int dir;   // 1: the Indian faces right
};
void RockDropsArcsAndRolls(const Rock& r) {
  HeroAway();
  ASSERT_TRUE(RunTo([&] { return S(r.rock_slot) == 1; }, 300)) << "never thrown";
  S(r.burst_slot) = 0;  // this throw rolls
  EXPECT_EQ(PixelX(r.key), 2 * r.x);
  EXPECT_EQ(Yof(r.key), r.y);
  EXPECT_EQ(Steps(r.key, 5), (std::vector<Step>{{r.dir, 1}, {r.dir, 1}, {r.dir, 2}, {r.dir, 2}, {r.dir, 3}}));
  const int arc_x = PixelX(r.key);
  int k = 0;
  while (S(r.rock_slot) < 100 && k < 93) {
    Frame();
    ASSERT_EQ(Yof(r.key), r.y + 11 - Table(28)[k]) << "arc frame " << k;
    EXPECT_EQ(PixelX(r.key), arc_x);
    ++k;
  }
  EXPECT_GE(Yof(r.key), 361);  // it came down on the ground line
  for (int i = 0; i < 5; ++i) {
    const int x = PixelX(r.key);
    Frame();
    EXPECT_EQ(PixelX(r.key) - x, 2 * r.dir) << "roll frame " << i;
    EXPECT_EQ(Yof(r.key), 361 + Table(27)[i]) << "roll frame " << i;
  }
  ASSERT_TRUE(RunTo([&] { return !Alive(r.key); }, 300)) << "rolls on for ever";
  EXPECT_EQ(S(r.rock_slot), 0);
}

const objecttest::ObjectRow kRows[] = {
    {"left_facing_indians_rock_drops_arcs_and_rolls_left_off_the_screen",
     [] {
       View(500);
       RockDropsArcsAndRolls({8010, kRockIndian1Rock, kRockIndian1Burst, 550, 272, -1});
       EXPECT_FALSE(Alive(200));
     }},
    {"right_facing_indians_rock_drops_arcs_and_rolls_right_off_the_screen",
     [] {
       View(500);
       RockDropsArcsAndRolls({8011, kRockIndian2Rock, kRockIndian2Burst, 622, 271, 1});
       EXPECT_FALSE(Alive(201));
     }},
    {"third_and_fourth_indians_rocks_drop_arc_and_roll_left_from_their_own_places",
     [] {
       View(560);  // inside both their zones
       RockDropsArcsAndRolls({8012, kRockIndian3Rock, kRockIndian3Burst, 646, 274, -1});
       RockDropsArcsAndRolls({8013, kRockIndian4Rock, kRockIndian4Burst, 682, 271, -1});
     }},
    {"a_rock_that_drew_a_one_bursts_where_it_lands",
     [] {
       View(500);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kRockIndian1Rock) == 1; }, 300));
       S(kRockIndian1Burst) = 1;
       ASSERT_TRUE(RunTo([] { return S(kRockIndian1Rock) >= 100; }, 120));
       const int x = Xof(8010), y = Yof(8010);
       Frame();
       EXPECT_FALSE(Alive(8010));
       ASSERT_TRUE(Alive(200));
       EXPECT_EQ(Xof(200), x);
       EXPECT_EQ(Yof(200), y);
       EXPECT_EQ(S(kRockIndian1Rock), 0);
     }},
    {"tomahawk_flies_left_3_a_frame_turns_and_flies_back_to_burst_past_the_view",
     [] {
       View(450);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       std::vector<int> out;
       while (S(kTomahawkFlight) == 1 && out.size() < 200) out.push_back(PixelSteps(8017, 1, Frame)[0]);
       EXPECT_EQ(out, std::vector<int>(out.size(), -3));
       EXPECT_LT(Xof(8017), 450 + 35);  // it turns once it is 35 units into the view
       EXPECT_GE(Xof(8017) + 2, 450 + 35);
       EXPECT_EQ(PixelSteps(8017, 13, Frame), (std::vector<int>{-2, -2, -1, -1, -1, 0, 0, 1, 1, 1, 2, 2, 2}));
       std::vector<int> back;
       while (Alive(8017) && back.size() < 200) back.push_back(PixelSteps(8017, 1, Frame)[0]);
       back.pop_back();  // the frame it burst
       EXPECT_EQ(back, std::vector<int>(back.size(), 3));
       ASSERT_TRUE(Alive(208));
       EXPECT_GT(Xof(208), 450 + 100);  // the first step past the view's x + 100
       EXPECT_LE(Xof(208), 450 + 100 + 2);
       EXPECT_EQ(S(kTomahawkFlight), -1);
     }},
    {"tomahawk_spins_on_i_axt_out_and_through_the_first_half_of_its_turn_then_on_i_axt_r",
     [] {
       View(450);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       const auto in = [](int slot, int first) { return first <= slot && slot <= first + 3; };
       while (S(kTomahawkFlight) == 1) {
         Frame();
         ASSERT_TRUE(in(SlotShown(8017), 81)) << "flying out";
       }
       for (int value = 3; value <= 15; ++value) {
         Frame();
         ASSERT_EQ(S(kTomahawkFlight), value);
         // (a new first slot shows from the spin's next frame, every third)
         if (value <= 8 || value >= 12) {
           EXPECT_TRUE(in(SlotShown(8017), value <= 8 ? 81 : 85)) << "turning, " << value;
         }
       }
       Frame();
       EXPECT_TRUE(in(SlotShown(8017), 85)) << "flying back";
     }},
    {"tomahawk_indian_shows_his_walk_in_throw_and_walk_out_frames",
     [] {
       View(450);
       HeroAway();
       Frame();  // he comes on his third walking-in frame (X-WKL-3)
       EXPECT_EQ(SlotShown(8008), 71);
       EXPECT_EQ(SlotShown(8009), 77);
       // Walking in: a frame every 3 steps, from X-WKL-1.
       EXPECT_EQ(SlotsShown(8008, 7), (std::vector<int>{69, 69, 70, 70, 70, 71, 71}));
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8009, 3), (std::vector<int>{75, 75, 76}));
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       EXPECT_EQ(SlotShown(8008), 59);  // I-WKL-3 for the throw
       EXPECT_EQ(SlotShown(8009), 65);
       ASSERT_TRUE(RunTo([] { return S(kTomahawkState) == 10; }, 20));
       // Walking out: I-WKR, a frame every 2 steps, six frames round.
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8008, 12), (std::vector<int>{45, 46, 46, 47, 47, 48, 48, 49, 49, 50, 50, 45}));
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8009, 3), (std::vector<int>{51, 52, 52}));
     }},
};

class Part1IndiansRows : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part1IndiansRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part1IndiansRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level6test
