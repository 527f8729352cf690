// The end room's crushers and drops: the pass of one crusher at each speed,
// who gets hurt, the chain, a crusher destroyed in its pass, the choice
// among the crushers still standing, and the drops of the wall's dives.
#include <algorithm>
#include <set>

#include "part3_fixture.h"
#include "platform/random.h"

namespace level3test {
namespace {

// CrusherTest gives each test two helpers: Step, which moves the first crusher one frame through
// its pass, and Links, which counts the chain links that are alive.
class CrusherTest : public EndRoomTest {
 protected:
  static void Step() {
    // Passes keys 6091..6094 for the crusher's four parts, then its phase, frame, depth and link
    // slots, then 3520. The chain head 6294 appears 14 east of that last number: 3520 gives 3534
    // here, and 3480 gives 3494 for the second crusher below.
    Crusher(6091, 6092, 6093, 6094, kCrusher1Phase, kCrusher1Frame, kCrusher1Depth, kCrusher1Links, 3520);
  }
  // Counts the live sprites among link keys 6285..6288, so the result is always between 0 and 4.
  static int Links() {
    int n = 0;
    for (int k = 6285; k <= 6288; ++k) n += FirstAlive(k) ? 1 : 0;
    return n;
  }
};

// Traces each speed through three stages: down (phase 1), held (phases 2..29) and up (phase 30)
// back to phase 0. The down counts match the 109 lines from 635 to 744 divided by the speed and
// rounded up; at speed 3, 109/3 = 36.3 gives 37.
TEST_F(CrusherTest, APassComesDownHoldsTwentyEightFramesAndGoesUpByTheSpeed) {
  const struct { int speed, down_frames, up_frames; } cases[] = {{1, 109, 110}, {2, 55, 55}, {3, 37, 37}, {4, 28, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    // Clears the sprites and slots 332..336 so that each speed starts a fresh pass.
    SpriteCount = 0;
    for (int s = 332; s <= 336; ++s) ScriptSlots[s] = 0;
    S(kCrusherSpeed) = c.speed;
    // This first step starts the pass. It sets phase 1, puts the parts at their top lines and
    // places the chain head at fine x 3.
    Step();
    ASSERT_EQ(S(kCrusher1Phase), 1);
    EXPECT_EQ(Y(6091), 635);
    EXPECT_EQ(X(6092), 3536);
    EXPECT_EQ(Y(6093), 667);
    EXPECT_EQ(X(6294), 3534);
    EXPECT_EQ(Y(6294), 628);
    EXPECT_EQ(SpriteFineX[FindSprite(6294)], 3);
    int frames = 0;
    // The 200 cap ends the loop if the crusher stays in phase 1 too long, so a stuck pass fails
    // the test instead of hanging it.
    while (S(kCrusher1Phase) == 1 && frames < 200) {
      Step();
      ++frames;
      if (S(kCrusher1Phase) == 1) {
        // On the way down, the chain head stays 7 lines above the crusher's top part.
        EXPECT_EQ(Y(6294), Y(6091) - 7);
        // Coming down, a link each time it passes another 16 lines.
        EXPECT_EQ(Links(), S(kCrusher1Depth) / 16) << "depth " << S(kCrusher1Depth);
      }
    }
    EXPECT_EQ(frames, c.down_frames);
    EXPECT_EQ(Y(6091), 744);
    EXPECT_EQ(Y(6092), 744);
    EXPECT_EQ(Y(6093), 776);
    EXPECT_EQ(Y(6094), 776);
    // The chain shows a link for every 16 lines below 686.
    EXPECT_EQ(Links(), S(kCrusher1Depth) / 16);
    EXPECT_EQ(S(kCrusher1Links), Links());
    EXPECT_GE(Links(), 3);
    for (int n = 0; n < Links(); ++n) EXPECT_EQ(Y(6285 + n), 699 + 16 * n);
    int held = 0;
    // The hold runs through phase values 2..29, one step each, which gives the 28 steps checked
    // below.
    while (S(kCrusher1Phase) >= 2 && S(kCrusher1Phase) < 30) {
      Step();
      ++held;
      EXPECT_EQ(Y(6091), 744);
    }
    EXPECT_EQ(held, 28);
    // Going up, the chain loses its lowest link each time the crusher rises
    // past another 16 lines.
    frames = 0;
    while (S(kCrusher1Phase) == 30 && frames < 200) {
      Step();
      ++frames;
      if (S(kCrusher1Phase) == 30) {
        // The max keeps the expected count at zero if the depth slot drops below zero.
        EXPECT_EQ(Links(), std::max(0, S(kCrusher1Depth) / 16)) << "depth " << S(kCrusher1Depth);
      }
    }
    EXPECT_EQ(frames, c.up_frames);
    EXPECT_EQ(S(kCrusher1Phase), 0);
    // Once the phase is back to 0, the parts, the chain head and the first link have all been
    // killed.
    for (int k : {6091, 6092, 6093, 6094, 6294, 6285}) EXPECT_FALSE(FirstAlive(k)) << k;
    // Clears the killed sprites so the next speed starts from an empty list.
    objecttest::Reap();
  }
}

// Checks four touch points. Only the lower pair (keys 3 and 4) costs energy, 200 per frame.
TEST_F(CrusherTest, OnlyTheLowerPairHurts) {
  const struct {
    int view_x, view_y;  // the hero touches ...
    int cost;
  } cases[] = {
      {3460, 660, 0},    // key 1 only
      {3485, 660, 0},    // key 2 and a chain link
      {3460, 710, 200},  // key 3 only
      {3485, 710, 200},  // key 4 only
  };
  S(kCrusherSpeed) = 4;
  while (S(kCrusher1Phase) != 2) Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view_x << "," << c.view_y);
    View(c.view_x, c.view_y);
    // Resets the phase to 2 before every case, so each case sees the same held frame.
    S(kCrusher1Phase) = 2;
    Energy = 5000;
    Step();
    EXPECT_EQ(Energy, 5000 - c.cost);
  }
}

// At speed 1 the crusher is still coming down after 80 frames, and it is destroyed at that point.
TEST_F(CrusherTest, ACrusherDestroyedInItsPassEndsItAndLeavesNothingMoving) {
  S(kCrusherSpeed) = 1;
  for (int i = 0; i < 80; ++i) Step();
  ASSERT_EQ(S(kCrusher1Phase), 1);
  DestroyCrusher(0);
  EXPECT_EQ(S(kCrusher1Hits), -1);
  objecttest::Reap();
  Step();
  // One more step ends the pass.
  EXPECT_EQ(S(kCrusher1Phase), 0);
  EXPECT_FALSE(FirstAlive(6294));
  objecttest::Reap();
  // A pass of another crusher begins cleanly.
  Crusher(6095, 6096, 6097, 6098, kCrusher2Phase, kCrusher2Phase + 1, kCrusher2Phase + 2, kCrusher2Phase + 3, 3480);
  EXPECT_EQ(S(kCrusher2Phase), 1);
  EXPECT_EQ(X(6294), 3494);
}

TEST_F(CrusherTest, TheLooksChangeEveryFiveFrames) {
  S(kCrusherSpeed) = 1;
  Step();
  std::vector<std::uint8_t*> looks;
  for (int i = 0; i < 12; ++i) {
    Step();
    looks.push_back(SpriteImage[FindSprite(6093)]);
  }
  // The image slot alternates every five steps: steps 0..4 show slot 93, steps 5..9 show 97 and
  // steps 10..11 show 93 again.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(looks[std::size_t(i)], ImageSlots[(i / 5) % 2 == 0 ? 93 : 97]) << i;
}

class CrusherChoiceTest : public EndRoomTest {};

// The value -1 in hits marks a crusher as destroyed. In the seen set, 0 stands for the wall phase
// starting instead of a crusher.
TEST_F(CrusherChoiceTest, OnlyCrushersStillStandingAreChosenAndTheLastEndsThePhase) {
  const struct {
    int hits[3];
    std::set<int> allowed;  // empty: the wall comes
  } cases[] = {
      {{0, 0, 0}, {1, 2, 3}}, {{-1, 0, 0}, {2, 3}}, {{0, -1, 0}, {1, 3}}, {{0, 0, -1}, {1, 2}},
      {{-1, -1, 0}, {3}},     {{-1, 0, -1}, {2}},   {{0, -1, -1}, {1}},   {{-1, -1, -1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hits " << c.hits[0] << c.hits[1] << c.hits[2]);
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
      // Alternates FixedRandomMode between 0 and 1 across rounds, so both settings take part in
      // the choice.
      FixedRandomMode = round % 2;
      S(kCrusherRunning) = 0;
      S(kCrushersChosen) = 1;
      S(kBossPhase) = 0;
      for (int n = 0; n < 3; ++n) S(kCrusher1Hits + n) = c.hits[n];
      for (int s = 665; s <= 667; ++s) ScriptSlots[s] = -1;  // no bursts
      Level3Part3();
      if (S(kBossPhase) == 1) seen.insert(0);
      else seen.insert(S(kCrusherRunning));
      for (int k = 6091; k <= 6102; ++k) KillSprite(k);
      KillSprite(6294);
      objecttest::Reap();
    }
    if (c.allowed.empty()) {
      EXPECT_EQ(seen, std::set<int>{0});
    } else {
      for (int n : seen) EXPECT_TRUE(c.allowed.count(n)) << n;
      // A single allowed crusher must actually be chosen. With several allowed, the test only
      // checks that every choice stays inside the set.
      if (c.allowed.size() == 1) {
        EXPECT_EQ(seen, c.allowed);
      }
    }
  }
}

TEST_F(CrusherChoiceTest, TheSpeedRisesAtTheFourthNinthAndThirteenthChoice) {
  std::vector<int> speed;
  for (int choice = 1; choice <= 14; ++choice) {
    S(kCrusherRunning) = 0;
    Level3Part3();
    speed.push_back(S(kCrusherSpeed));
    S(kCrusherRunning) = 0;
    // Zeroes slots 332, 338 and 342 and kills the crusher sprites, so each call makes a new
    // choice.
    for (int s : {332, 338, 342}) ScriptSlots[s] = 0;
    for (int k = 6091; k <= 6102; ++k) KillSprite(k);
    KillSprite(6294);
    objecttest::Reap();
  }
  // The speed is 1 for choices 1..3, 2 from choice 4, 3 from choice 9 and 4 from choice 13.
  EXPECT_EQ(speed, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}));
}

TEST_F(CrusherChoiceTest, ADestroyedCrusherBurstsSixtyFrames) {
  S(kBossPhase) = 1;
  S(kEndWallHits) = -100;  // nothing of the wall
  S(kCrusher2Hits) = -1;
  int frames = 0;
  for (int i = 0; i < 70; ++i) {
    // Stopping the samples each frame means Playing shows only the effects started in that frame.
    StopAllSamples();
    Level3Part3();
    if (S(kCrusher2Burst) > 0) {
      ++frames;
      EXPECT_EQ(Playing(), (std::vector<int>{22, 24}));
    }
    BonusCountState = 1;
    UpdateEffects();
    objecttest::Reap();
  }
  // The burst counter stays above zero for 59 frames, then rests at -1. The first crusher's
  // counter stays at 0 throughout.
  EXPECT_EQ(frames, 59);
  EXPECT_EQ(S(kCrusher2Burst), -1);
  EXPECT_EQ(S(kCrusher1Burst), 0);
}

class EndRoomDropWithTestArguments : public EndRoomTest {
 protected:
  // The first drop's slots and delay, on a key (7467) and burst key (207)
  // of the test's own.
  static void Step() { EndRoomDrop(7467, kDropATimer, kDropAHit, 5, 207); }
  // Waits out the delay and lets the drop appear.
  static void Appear() {
    // Four steps wait out the delay, and the fifth step shows the drop.
    for (int i = 0; i < 5; ++i) Step();
  }
};

TEST_F(EndRoomDropWithTestArguments, ADropWaitsItsDelayAndAppearsAtAnEvenRandomPlace) {
  std::set<int> xs;
  for (int round = 0; round < 30; ++round) {
    for (int i = 0; i < 4; ++i) {
      Step();
      EXPECT_FALSE(FirstAlive(7467));
    }
    Step();
    ASSERT_TRUE(FirstAlive(7467));
    EXPECT_EQ(Y(7467), 636);
    EXPECT_GE(X(7467), 3444);
    EXPECT_LE(X(7467), 3600);
    // The x lies between 3444 and 3600 at an even offset from 3444, for example 3446 or 3598. Over
    // 30 rounds, more than five distinct values are expected.
    EXPECT_EQ((X(7467) - 3444) % 2, 0);
    xs.insert(X(7467));
    KillSprite(7467);
    objecttest::Reap();
    // Resets the timer so the next round waits its full delay again.
    S(kDropATimer) = 0;
  }
  EXPECT_GT(xs.size(), 5u);
}

// Each case ends the drop in one step and resets both slots to 0. Only a touch costs energy (250),
// plays effect 22's partner 24 and gives burst key 207 an explosion tick.
TEST_F(EndRoomDropWithTestArguments, ShotDownTouchingAndReachingTheFloor) {
  const struct {
    const char* what;
    int hit;
    bool touch;
    int frames;  // falling frames before
    int cost, effect;
    bool big;
  } cases[] = {
      {"shot down", 1, false, 3, 0, 22, false},
      {"touch", 0, true, 0, 250, 24, true},
      {"the floor", 0, false, 54, 0, 22, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteCount = 0;
    S(kDropATimer) = 0;
    S(kDropAHit) = 0;
    Energy = 5000;
    HeroAway();
    Appear();
    for (int i = 0; i < c.frames; ++i) Step();
    EXPECT_TRUE(FirstAlive(7467));
    // Puts the hero 3 lines below the drop, so the next step counts as a touch.
    if (c.touch) HeroAt(X(7467), Y(7467) + 3);
    S(kDropAHit) = c.hit;
    StopAllSamples();
    Step();
    EXPECT_FALSE(FirstAlive(7467));
    EXPECT_EQ(Energy, 5000 - c.cost);
    EXPECT_EQ(Playing(), std::vector<int>{c.effect});
    EXPECT_EQ(S(kDropATimer), 0);
    EXPECT_EQ(S(kDropAHit), 0);
    const int burst = FindSprite(207);
    ASSERT_GE(burst, 0);
    EXPECT_EQ(SpriteExplosionTick[burst] >= 0, c.big);
  }
}

// A dive stage of 100 stops new drops, while 99 still lets one appear.
TEST_F(EndRoomDropWithTestArguments, NoNewDropOnceTheDiveCounterReaches100) {
  S(kDiveStage) = 100;
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(FirstAlive(7467));
  S(kDiveStage) = 99;
  S(kDropATimer) = 0;
  Appear();
  EXPECT_TRUE(FirstAlive(7467));
  // One already falling goes on.
  S(kDiveStage) = 100;
  const int y = Y(7467);
  Step();
  // A drop that is already falling keeps moving down 3 lines per step.
  EXPECT_EQ(Y(7467), y + 3);
}

}  // namespace
}  // namespace level3test
