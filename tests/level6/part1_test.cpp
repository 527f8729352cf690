// Part 1 of level 6 run in-process on the generated town map: the script
// called frame by frame with the view placed where each object lives, shots
// going through the shot hook.
#include <optional>
#include <vector>

#include "engine/energy_score.h"
#include "engine/sprites.h"
#include "level6_fixture.h"
#include "platform/block_map.h"

namespace level6test {
namespace {

class Part1Test : public Level6TownTest {
 protected:
  void SetUp() override {
    Level6TownTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Score = 0;
  }
  static void View(int x, int y = 274) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
  // Frames of the script; the entries killed in a frame are given back
  // before the next, as the draw passes would.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Level6Part1();
      for (int e = SpriteCount - 1; e >= 0; --e)
        if (SpriteRemoval[e] != -1) RemoveSpriteAt(e);
    }
  }
  // A town with nothing made yet and every slot cleared, the block column
  // slid already (its blocks would fill the redraw queue case after case).
  static void Fresh() {
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kBlockColumn) = -1;
  }
  static int X(int key) { return SpriteField(SpriteX, FindSprite(key)); }
  static int Y(int key) { return SpriteField(SpriteY, FindSprite(key)); }
  static bool Alive(int key) { return FindSprite(key) >= 0; }
  static std::uint8_t* Image(int key) { return SpriteField(SpriteImage, FindSprite(key)); }
  // A hero shot lying on the sprite of that key, handed to the shot hook.
  static int Shoot(int key) {
    const int target = FindSprite(key);
    EXPECT_GE(target, 0) << key;
    CreateSprite(ImageSlots[1], nullptr, 20000, 8, 5, SpriteX[target] + 2, SpriteY[target] + 2, 0);
    HeroShots[0].sprite = SpriteCount - 1;
    const int result = Level6ShotHitSprite(0, 0);
    RemoveSpriteAt(SpriteCount - 1);
    return result;
  }
};

TEST_F(Part1Test, RockIndianRisesThrowsSinksAndDiesAtThreeHits) {
  View(450);
  Frames(1);
  ASSERT_TRUE(Alive(8000));
  EXPECT_EQ(X(8000), 562);
  EXPECT_EQ(Y(8000), 287);  // in cover, two rows showing
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], 2);
  Frames(15);
  EXPECT_EQ(Y(8000), 257);
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], 32);
  Frames(14);  // state 30: the rock comes up behind cover
  ASSERT_TRUE(Alive(8010));
  EXPECT_EQ(Y(8010), 286);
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
  EXPECT_EQ(Y(8000), 257);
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
    EXPECT_EQ(X(c.arm_key), c.arm_x);
    EXPECT_EQ(Y(c.arm_key), c.arm_y);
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
    ys.push_back(Y(8000));
  }
  EXPECT_EQ(ys, (std::vector<int>{271, 269, 267, 265, 263, 261, 259, 257, 257}));
  EXPECT_EQ(S(kRockIndian1Hits), -2);
  EXPECT_EQ(SpriteClipRow[FindSprite(8000)][0], -1);  // all of him shows
  Frames(1);
  EXPECT_EQ(Y(8000), 260);  // falling, 3 lines a frame
  AddVehY = 0;
}

TEST_F(Part1Test, TomahawkIndianWalksInThrowsAndDiesAtFourHits) {
  View(450);
  Frames(1);
  ASSERT_TRUE(Alive(8008));
  EXPECT_EQ(X(8008), 630);
  EXPECT_EQ(X(8009), 640);
  EXPECT_EQ(Y(8008), 341);
  int frames = 0;
  while (S(kTomahawkFlight) == 0 && frames < 300) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(S(kTomahawkFlight), 1);
  EXPECT_LE(X(8008), 450 + 104);
  EXPECT_EQ(Image(8008), ImageSlots[59]);
  ASSERT_TRUE(Alive(8017));
  EXPECT_EQ(Y(8017), S(kTomahawkPick) == 2 ? 368 : 332);

  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shoot(8008), 1);
  Frames(1);
  EXPECT_TRUE(Alive(8008));  // three hits do not kill him
  EXPECT_EQ(Shoot(8008), 1);
  Frames(1);
  EXPECT_FALSE(Alive(8008));
  EXPECT_FALSE(Alive(8009));
  EXPECT_TRUE(Alive(209));
  EXPECT_EQ(S(kTomahawkState), -1000);
  EXPECT_EQ(Score, 1000);
  Frames(50);
  EXPECT_EQ(Score, 1000);  // paid once
  EXPECT_FALSE(Alive(8008));
}

TEST_F(Part1Test, ChickenWakesTheKnifeThrowerWhoAimsAtTheView) {
  View(650);  // in the throw box, beside the chickens
  Frames(50);
  ASSERT_TRUE(Alive(8018));
  EXPECT_EQ(X(8019), 824);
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
  EXPECT_EQ(X(8020), 810);
  EXPECT_EQ(Y(8020), 294);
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
  EXPECT_EQ(X(210), 764);  // 810 less 15 steps of 6 pixels, on the even unit
  EXPECT_EQ(Y(210), 354);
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
  const auto pixel_x = [] { return 2 * X(8020) + SpriteFineX[FindSprite(8020)]; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view_x << ", " << c.view_y);
    Fresh();
    View(c.view_x, c.view_y);
    Frames(1);
    S(kKnifeState) = 1;
    for (int f = 0; f < 40 && !Alive(8020); ++f) Frames(1);
    ASSERT_TRUE(Alive(8020));
    for (int f = 0; f < 3; ++f) {
      const int x = pixel_x(), y = Y(8020);
      Frames(1);
      ASSERT_TRUE(Alive(8020));
      EXPECT_EQ(pixel_x() - x, c.dx);
      EXPECT_EQ(Y(8020) - y, c.dy);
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
    EXPECT_EQ(X(c.key), c.x);
    EXPECT_EQ(Y(c.key), 349);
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
  EXPECT_EQ(X(8027), 262);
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
  EXPECT_EQ(X(8028), 254);
  EXPECT_EQ(X(8029), 264);
  const signed char* sway = reinterpret_cast<const signed char*>(ImageSlots[133]);
  Frames(8);  // 23
  EXPECT_EQ(Image(8028), ImageSlots[114]);
  EXPECT_EQ(Image(8029), ImageSlots[125]);
  EXPECT_EQ(Y(8029), 349 - 8 + sway[23 - 15]);
  EXPECT_EQ(Y(8028), Y(8029));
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
  EXPECT_EQ(X(8030), 450);
  EXPECT_EQ(Y(8030), 332);
  EXPECT_EQ(X(8031), 446);
  EXPECT_EQ(X(8032), 456);
  EXPECT_EQ(Y(8031), 364);
  EXPECT_EQ(SpriteHeight[FindSprite(8031)], 16);
  EXPECT_EQ(S(kBanditShotFlight), -100);
  Frames(4);  // state 5: the second step
  EXPECT_EQ(Image(8031), ImageSlots[137]);
  EXPECT_EQ(Image(8032), ImageSlots[144]);
  EXPECT_EQ(X(8030), 448);  // a pixel a frame
  Frames(96);
  ASSERT_TRUE(Alive(8033));
  EXPECT_EQ(S(kBanditShotFlight), 1);
  EXPECT_EQ(X(8033), X(8030));
  EXPECT_EQ(Y(8033), 358);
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

// What each creature costs the hero when it meets him: its thrown thing or
// its body placed so that, after the frame's own move, it stands one pixel
// inside the hero's right edge (x < view + 75), and one pixel further right.
// The bandit's shot and the cactus are held by their own tests above.
TEST_F(Part1Test, EachCreatureCostsItsAmountOnlyWhenItMeetsTheHero) {
  struct Case {
    const char* what;
    int view_x;                  // where the view stands for the frame
    int key;                     // the sprite put against the hero
    int other_keys[2];           // sprites of the same creature moved out of the way
    std::optional<Slot> flight;  // set to 1: the thing is in flight (none for the bandit)
    int inside_x;                // from the view's x; the bandit steps 2 left in the frame
    int cost;
  } cases[] = {
      {"rock of the first Indian", 100, 8010, {0, 0}, kRockIndian1Rock, 74, 250},
      {"rock of the fourth Indian", 100, 8013, {0, 0}, kRockIndian4Rock, 74, 250},
      {"tomahawk", 100, 8017, {0, 0}, kTomahawkFlight, 74, 200},
      {"knife", 100, 8020, {0, 0}, kKnifeTargetX, 74, 150},
      {"bandit's body", 250, 8030, {8031, 8032}, std::nullopt, 76, 200},
  };
  for (const Case& c : cases) {
    for (const bool inside : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (inside ? " inside" : " outside"));
      ResetSpriteTable();
      for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
      View(c.view_x);
      Frames(1);
      if (c.flight) {
        S(*c.flight) = 1;
        if (c.flight == kKnifeTargetX) {
          S(kKnifeTargetX) = c.view_x + 600;  // far on, never reached
          S(kKnifeStepX) = 1;                 // two fine steps right: x stays
          S(kKnifeStepY) = 0;
        }
        CreateSprite(ImageSlots[1], nullptr, c.key, 16, 16, 0, 0, 0);
      }
      const int e = FindSprite(c.key);
      ASSERT_GE(e, 0);
      SpriteX[e] = EdgeXAbsPos + c.inside_x + (inside ? 0 : 1);
      SpriteFineX[e] = 0;
      SpriteY[e] = EdgeYAbsPos + 80;
      for (int other : c.other_keys)
        if (other != 0) SpriteX[FindSprite(other)] = EdgeXAbsPos + 400;
      const int energy = Energy;
      Frames(1);
      EXPECT_EQ(energy - Energy, inside ? c.cost : 0);
    }
  }
}

// Where each creature of the town comes onto the playfield: with the view on
// the first value inside its zone on each of the four sides it is there after
// one frame, at its own place; one step further out it is not. The bandit
// comes only inside his trigger range, so his left and right sides are held
// by the edge bands instead: a view in the band takes him away, the single
// value between the band and the zone leaves him.
TEST_F(Part1Test, EachCreatureComesOnlyWhereTheViewIsInsideItsZone) {
  struct Case {
    const char* who;
    int key;
    int x1, x2, y1, y2;  // the zone of the view
    int at_x, at_y;      // where it comes
    bool from_view;      // at_x counted from the view's x
    int inner_x;         // a view x inside the zone, for its top and bottom sides
    bool x_sides;        // comes at its left and right sides too
  } cases[] = {
      {"cactus", 8026, 20, 300, 20, 350, 246, 349, false, 240, true},
      {"bandit", 8030, 20, 500, 20, 350, 200, 332, true, 240, false},
      {"first rock Indian", 8000, 435, 662, 20, 350, 562, 287, false, 600, true},
      {"second rock Indian", 8002, 456, 692, 20, 350, 602, 288, false, 600, true},
      {"third rock Indian", 8004, 486, 696, 20, 350, 658, 288, false, 600, true},
      {"fourth rock Indian", 8006, 510, 712, 20, 350, 694, 288, false, 600, true},
      {"tomahawk Indian", 8008, 440, 636, 20, 350, 180, 341, true, 600, true},
      {"knife thrower", 8018, 440, 950, 20, 350, 814, 270, false, 600, true},
      {"first chicken", 8022, 440, 950, 20, 350, 756, 349, false, 600, true},
      {"second chicken", 8023, 440, 950, 20, 350, 790, 349, false, 600, true},
      {"third chicken", 8024, 440, 950, 20, 350, 822, 349, false, 600, true},
  };
  for (const Case& c : cases) {
    struct Side {
      const char* name;
      int x, y;            // the first view inside the zone on this side
      int out_dx, out_dy;  // one step out
    };
    std::vector<Side> sides = {{"top", c.inner_x, c.y1 + 6, 0, -1}, {"bottom", c.inner_x, c.y2 - 6, 0, 1}};
    if (c.x_sides) {
      sides.push_back({"left", c.x1 + 6, 274, -1, 0});
      sides.push_back({"right", c.x2 - 6, 274, 1, 0});
    }
    for (const Side& side : sides) {
      SCOPED_TRACE(testing::Message() << c.who << " at its " << side.name);
      Fresh();
      View(side.x + side.out_dx, side.y + side.out_dy);
      Frames(1);
      EXPECT_FALSE(Alive(c.key)) << "one step outside";
      Fresh();
      View(side.x, side.y);
      Frames(1);
      ASSERT_TRUE(Alive(c.key)) << "inside";
      EXPECT_EQ(X(c.key), c.from_view ? side.x + c.at_x : c.at_x);
      EXPECT_EQ(Y(c.key), c.at_y);
    }
    if (c.x_sides) continue;
    for (const int x : {c.x1 + 4, c.x1 + 5, c.x2 - 5, c.x2 - 4}) {
      SCOPED_TRACE(testing::Message() << c.who << " with the view at " << x);
      Fresh();
      View(c.inner_x);
      Frames(1);
      ASSERT_TRUE(Alive(c.key));
      View(x);
      Frames(1);
      EXPECT_EQ(Alive(c.key), x == c.x1 + 5 || x == c.x2 - 5) << "a band takes him away";
    }
  }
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

TEST_F(Part1Test, BlockColumnSlidesInFourStepsAndEndsTheHighJump) {
  auto cell = [](int column, int row) {
    const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
    return std::pair<int, int>{BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
  };
  JumpProfileLength = kHighJumpLength;
  View(397);
  Frames(3);
  EXPECT_EQ(S(kBlockColumn), 0);
  View(398);
  Frames(1);
  EXPECT_EQ(cell(42, 22), (std::pair<int, int>{1, 215}));
  Frames(4);
  EXPECT_EQ(cell(42, 23), (std::pair<int, int>{0, 204}));
  Frames(1);
  EXPECT_EQ(cell(42, 23), (std::pair<int, int>{2, 112}));
  Frames(5);
  EXPECT_EQ(cell(42, 24), (std::pair<int, int>{2, 131}));
  Frames(8);
  EXPECT_EQ(S(kBlockColumn), 20);
  EXPECT_EQ(JumpProfileLength, kHighJumpLength);
  Frames(1);
  EXPECT_EQ(S(kBlockColumn), -1);
  EXPECT_EQ(JumpProfileLength, kNormalJumpLength);
  JumpProfileLength = kHighJumpLength;
  Frames(30);
  EXPECT_EQ(S(kBlockColumn), -1);
  EXPECT_EQ(JumpProfileLength, kHighJumpLength);
}

TEST_F(Part1Test, PitCostsTheLifeAfterTwentyTwoFrames) {
  View(300, 320);
  ArenaViewFlag = 0;
  const int offset = DisplayOffset;
  Frames(21);
  EXPECT_EQ(S(kPitFrames), 21);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(DisplayOffset, offset + 21 * 432);
  EXPECT_EQ(EdgeYAbsPos, 320);
  Frames(1);
  EXPECT_EQ(S(kPitFrames), 0);  // the restart cleared the slots
  EXPECT_EQ(EdgeXAbsPos, 132);  // the restart place
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(ArenaViewFlag, 1);
  EXPECT_EQ(RenderFlag, 0);
  EXPECT_EQ(LEVELPART, 1);
}

// The pit's fall with the view on each closed edge of the pit (y 314..387,
// x below 900) and one step past it: inside, the 21st frame of the fall
// leaves the lives alone and the 22nd costs one; outside there is no fall.
TEST_F(Part1Test, OnEveryEdgeOfThePitTheTwentySecondFrameOfTheFallCostsALifeOutsideNone) {
  struct Case {
    const char* edge;
    int x, y;
    bool inside;
  } cases[] = {
      {"top", 300, 314, true},    {"above the top", 300, 313, false},
      {"bottom", 300, 387, true}, {"below the bottom", 300, 388, false},
      {"right", 899, 350, true},  {"right of the right", 900, 350, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = 1;
    Lives = 3;
    View(c.x, c.y);
    Frames(21);
    EXPECT_EQ(S(kPitFrames), c.inside ? 21 : 0);
    EXPECT_EQ(Lives, 3);
    Frames(1);
    EXPECT_EQ(Lives, c.inside ? 2 : 3);
  }
}

TEST_F(Part1Test, BackwardAnimationRunsTheFramesFromTheLast) {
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

}  // namespace
}  // namespace level6test
