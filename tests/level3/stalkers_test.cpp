// The stalker pair with its shot, and the sine-flyer trios.
#include <algorithm>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {
namespace {

class StalkerTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    // A path of 250 entries: dx = index mod 7 - 3 (odd and even), dy = index mod 5.
    for (int i = 0; i < 250; ++i) {
      path_[2 * i] = static_cast<std::uint8_t>(static_cast<std::int8_t>(i % 7 - 3));
      path_[2 * i + 1] = static_cast<std::uint8_t>(i % 5);
    }
    ImageSlots[186] = path_;
    View(1400, 1100);
  }
  // Runs the pair until it stands in place (entry flag 0).
  void Enter() {
    for (int f = 0; f < 100 && !(FindSprite(kStalkerB) >= 0 && S(kStalkerSteps) == 0); ++f) HeroStalkerPair();
  }
  std::uint8_t path_[500];
};

TEST_F(StalkerTest, EntersFromTheLeftFourUnitsAFrame) {
  HeroStalkerPair();  // both made in the first frame
  EXPECT_EQ(X(kStalkerA), 1400 - 42);
  EXPECT_EQ(Y(kStalkerA), 1100 + 70);
  EXPECT_EQ(X(kStalkerB), 1400 - 32);
  EXPECT_EQ(S(kStalkerSteps), -1);
  EXPECT_EQ(S(kStalkerLastViewY), 1100);
  // B moves on until it reaches view + 62 + entry 0's dx (-3): 1459.
  int frames = 0;
  while (S(kStalkerSteps) == -1 && frames < 100) {
    const int before = X(kStalkerA);
    HeroStalkerPair();
    ++frames;
    if (S(kStalkerSteps) == -1) {
      EXPECT_EQ(X(kStalkerA) - before, 4);
    }
  }
  EXPECT_EQ(X(kStalkerB), 1368 + 4 * 23);  // the first x at or past 1459
  EXPECT_EQ(frames, 24);                   // 23 moves, then the flag
  EXPECT_EQ(X(kStalkerB) - X(kStalkerA), 10);
  EXPECT_EQ(SpriteField(SpriteTargetable, FindSprite(kStalkerA)), 1);
}

TEST_F(StalkerTest, InPlaceItRidesThePathBesideTheView) {
  Enter();
  S(kStalkerPathIndex) = 0;
  for (int i = 0; i < 252; ++i) {
    View(1400 + i % 3, 1100 + i % 2);
    const int index = S(kStalkerPathIndex);
    HeroStalkerPair();
    const int x = EdgeXAbsPos + 62 + (index % 7 - 3);
    const int a = FindSprite(kStalkerA), b = FindSprite(kStalkerB);
    ASSERT_EQ(2 * SpriteX[a] + SpriteFineX[a], 2 * x) << i;  // odd units as even + 2 pixels
    EXPECT_EQ(SpriteX[a] % 2, 0);
    EXPECT_EQ(SpriteX[b], SpriteX[a] + 10);
    EXPECT_EQ(SpriteFineX[b], SpriteFineX[a]);
    EXPECT_EQ(SpriteY[a], EdgeYAbsPos + 70 + index % 5);
    EXPECT_EQ(SpriteY[b], SpriteY[a]);
    EXPECT_EQ(S(kStalkerPathIndex), index == 249 ? 0 : index + 1);
    objecttest::Reap();
  }
  // No contact damage on the path.
  PutOnHero(kStalkerA);
  Energy = 5000;
  S(kStalkerShotState) = -100;  // no shot
  HeroStalkerPair();
  EXPECT_EQ(Energy, 5000);
}

TEST_F(StalkerTest, TheChaseTurnsBackOnlyTenFramesAfterAMove) {
  Enter();
  S(kStalkerShotState) = -1000;  // keep the shot out of it
  View(1600, 900);               // latches the chase
  const int a = FindSprite(kStalkerA), b = FindSprite(kStalkerB);
  SpriteX[a] = 1600;  // left of the goal 1662, and below the goal y 970
  SpriteFineX[a] = 0;
  SpriteY[a] = 1000;
  SpriteX[b] = 1610;  // B rides 10 units right of A
  SpriteFineX[b] = 0;
  SpriteY[b] = 1000;
  HeroStalkerPair();
  EXPECT_EQ(S(kStalkerChaseLatch), 1);
  EXPECT_EQ(2 * SpriteX[a] + SpriteFineX[a], 3200 + 3);
  EXPECT_EQ(SpriteY[a], 997);
  EXPECT_EQ(2 * SpriteX[b] + SpriteFineX[b], 3220 + 3);
  EXPECT_EQ(SpriteY[b], 997);
  // The goal jumps left and up: nine frames stay, the tenth turns; B keeps
  // beside A.
  View(1500, 800);
  std::vector<int> moved;
  std::vector<objecttest::Place> gap;
  for (int f = 1; f <= 11; ++f) {
    const int before = 2 * SpriteX[a] + SpriteFineX[a];
    HeroStalkerPair();
    moved.push_back(2 * SpriteX[a] + SpriteFineX[a] - before);
    gap.push_back({2 * (SpriteX[b] - SpriteX[a]) + SpriteFineX[b] - SpriteFineX[a], SpriteY[b] - SpriteY[a]});
  }
  EXPECT_EQ(moved, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -3}));  // on the same way at once
  // The goal far below: within ten frames the pair heads down, B with A.
  View(1500, 1100);
  for (int f = 1; f <= 12; ++f) {
    HeroStalkerPair();
    gap.push_back({2 * (SpriteX[b] - SpriteX[a]) + SpriteFineX[b] - SpriteFineX[a], SpriteY[b] - SpriteY[a]});
  }
  EXPECT_EQ(gap, std::vector<objecttest::Place>(23, objecttest::Place{20, 0}));
  // The latch holds anywhere afterwards; a touch costs 300.
  View(1000, 1000);
  PutOnHero(kStalkerB);
  Energy = 5000;
  HeroStalkerPair();
  EXPECT_EQ(Energy, 4700);
}

TEST_F(StalkerTest, TheShotFliesFourUnitsAndThreeLinesToWhereTheHeroStood) {
  Sprite(kStalkerA, 1400, 1000);
  View(1300, 950);
  StalkerShot(kStalkerA, kStalkerShot);
  EXPECT_EQ(X(kStalkerShot), 1410);
  EXPECT_EQ(Y(kStalkerShot), 1038);
  EXPECT_EQ(S(kStalkerShotState), 1);
  EXPECT_EQ(S(kStalkerShotTargetX), 1364);
  EXPECT_EQ(S(kStalkerShotTargetY), 1046);
  View(2000, 2000);  // the target stays where it was
  std::vector<std::pair<int, int>> at;
  while (S(kStalkerShotState) == 1) {
    StalkerShot(kStalkerA, kStalkerShot);
    at.push_back({X(kStalkerShot), Y(kStalkerShot)});
  }
  // x: 1410 -> 1366 in 11 steps of 4; y: 1038 -> 1044 in two steps of 3 (then within 4).
  ASSERT_GE(at.size(), 3u);
  EXPECT_EQ(at[0], std::make_pair(1406, 1041));
  EXPECT_EQ(at[1], std::make_pair(1402, 1044));
  EXPECT_EQ(at[2], std::make_pair(1398, 1044));
  EXPECT_EQ(at.back().first, 1366);
  EXPECT_EQ(at.size(), 12u);  // 11 moves and the arrival frame
  EXPECT_EQ(S(kStalkerShotState), 2);
  StalkerShot(kStalkerA, kStalkerShot);
  EXPECT_EQ(S(kStalkerShotState), -50);
  EXPECT_GE(FindSprite(211), 0);
  EXPECT_FALSE(FirstAlive(kStalkerShot));
  objecttest::Reap();
  for (int f = 0; f < 50; ++f) StalkerShot(kStalkerA, kStalkerShot);
  EXPECT_EQ(S(kStalkerShotState), 0);
  EXPECT_LT(FindSprite(kStalkerShot), 0);
}

TEST_F(StalkerTest, AShotTouchingTheHeroCostsHundredAndBursts) {
  Sprite(kStalkerA, 1400, 1000);
  View(1300, 950);
  StalkerShot(kStalkerA, kStalkerShot);
  PutOnHero(kStalkerShot);
  Energy = 5000;
  StalkerShot(kStalkerA, kStalkerShot);
  EXPECT_EQ(Energy, 4900);
  EXPECT_EQ(S(kStalkerShotState), -50);
  EXPECT_FALSE(FirstAlive(kStalkerShot));
}

TEST_F(StalkerTest, TheStepCountOfNinePutsThePairBack) {
  Enter();
  for (int i = 0; i < 9; ++i) StalkerPairStep(1, 0);
  EXPECT_EQ(S(kStalkerSteps), 9);
  S(kStalkerShotState) = -1000;
  View(1400, 1100);
  S(kStalkerLastViewY) = 1090;
  S(kStalkerPathIndex) = 0;
  HeroStalkerPair();
  EXPECT_EQ(S(kStalkerSteps), 0);
  // Put back at view + 18 / + 28 and line 1114, then the path step of the frame.
  EXPECT_EQ(X(kStalkerB) - X(kStalkerA), 10);
  EXPECT_EQ(S(kStalkerPathIndex), 1);
}

// The top room's first trio on arguments of the test's own: a straight curve,
// either side and a pause of 24 (the level's flies right and pauses 30).
class SineFlyerTrioWithTestArguments : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    for (int i = 0; i < 120; ++i) curve_[i] = static_cast<std::uint8_t>(i);  // curve[i] = i
    ImageSlots[211] = curve_;
    View(2000, 900);
  }
  void Trio(int side) {
    SineFlyerTrio({.k1 = 6401,
                   .k2 = 6402,
                   .k3 = 6403,
                   .k4 = 6404,
                   .k5 = 6405,
                   .k6 = 6406,
                   .run = kTopTrioARun,
                   .side = side,
                   .state1 = kTopTrioAState1,
                   .state2 = kTopTrioAState2,
                   .state3 = kTopTrioARun + 3,
                   .look1 = kTopTrioARun + 4,
                   .look2 = kTopTrioARun + 5,
                   .look3 = kTopTrioARun + 6,
                   .phase = kTopTrioAPhase,
                   .base_y = kTopTrioABaseY,
                   .pause = 24});
  }
  std::uint8_t curve_[120];
};

TEST_F(SineFlyerTrioWithTestArguments, ThreeSpeedsOnTheCurveTenAndTwentyStepsApart) {
  for (int side : {0, 1}) {
    SpriteCount = 0;
    for (int s = 762; s <= 770; ++s) ScriptSlots[s] = 0;
    S(kTopTrioARun) = 1;
    S(kTopTrioAPhase) = 50;  // the phase
    Trio(side);
    const int h = side == 1 ? 1 : -1;
    const int fronts[3] = {6401, 6403, 6405};
    for (int k = 0; k < 3; ++k) {
      const int f = FindSprite(fronts[k]);
      ASSERT_GE(f, 0);
      EXPECT_EQ(2 * SpriteX[f] + SpriteFineX[f], 2 * (2000 + 70 - h * (100 + 25 * k)) + h * (k + 1)) << side << k;
      EXPECT_EQ(SpriteY[f], 51 + 10 * k + 978) << side << k;
      EXPECT_EQ(SpriteLayer[f], 0);
      EXPECT_EQ(X(fronts[k] + 1), SpriteX[f] + 10);
      EXPECT_EQ(Y(fronts[k] + 1), SpriteY[f]);
    }
    EXPECT_EQ(S(kTopTrioABaseY), 978);
    for (int frame = 0; frame < 8; ++frame) Trio(side);
    for (int k = 0; k < 3; ++k) {
      const int f = FindSprite(fronts[k]);
      EXPECT_EQ(2 * SpriteX[f] + SpriteFineX[f], 2 * (2070 - h * (100 + 25 * k)) + 9 * h * (k + 1)) << side << k;
      EXPECT_EQ(SpriteY[f], 59 + 10 * k + 978);
    }
  }
}

TEST_F(SineFlyerTrioWithTestArguments, EachFlyerFlapsThroughItsFiveLooksInTheFirstHalfOfItsOwnCycle) {
  S(kTopTrioARun) = 1;
  // Which of the five looks (slots 79 .. 83 on this side) each front shows.
  const auto look = [](int key) {
    const int e = FindSprite(key);
    for (int n = 0; n < 5; ++n)
      if (e >= 0 && SpriteImage[e] == ImageSlots[79 + n]) return n;
    return -1;
  };
  const int fronts[3] = {6401, 6403, 6405};
  std::vector<int> last(3, -2), changed_at[3];
  for (int frame = 0; frame < 90; ++frame) {
    Trio(0);
    for (int k = 0; k < 3; ++k) {
      const int now = look(fronts[k]);
      if (frame > 0 && now != last[k]) changed_at[k].push_back(frame);
      last[k] = now;
    }
  }
  // A new look every step frames for four steps, the rest look from half
  // the cycle until the next cycle's first step: steps 5, 8, 7 frames,
  // cycles 50, 80, 70.
  const int step[3] = {5, 8, 7}, cycle[3] = {50, 80, 70};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GE(changed_at[k].size(), 6u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < 6; ++i) gaps.push_back(changed_at[k][i] - changed_at[k][i - 1]);
    const int s = step[k];
    EXPECT_EQ(gaps, (std::vector<int>{s, s, s, s, cycle[k] / 2 + s}));
  }
}

TEST_F(SineFlyerTrioWithTestArguments, AFlyerTakesFourHitsThenBurstsForFiftyPoints) {
  S(kTopTrioARun) = 1;
  Trio(0);
  const int f = FindSprite(6403);
  const int x = SpriteX[f], y = SpriteY[f];
  // A stopped shot (not in its -2 phase) does not count; hits 1..3 stop the shot.
  ShotAt(x + 2, y + 10, 0, -1);
  Trio(0);
  EXPECT_EQ(S(kTopTrioAState2), 0);
  HeroShotCount = 0;
  const int score = Score;
  for (int hit = 1; hit <= 4; ++hit) {
    const int e = FindSprite(6403);
    const int s = ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
    Trio(0);
    EXPECT_EQ(HeroShots[s].active, 0) << hit;
    EXPECT_EQ(SpriteField(SpriteWidth, HeroShots[s].sprite), 16);
    EXPECT_EQ(S(kTopTrioAState2), hit < 4 ? hit : -1) << hit;
    HeroShotCount = 0;
  }
  EXPECT_EQ(Score - score, 50);
  EXPECT_FALSE(FirstAlive(6403));
  EXPECT_FALSE(FirstAlive(6404));
  EXPECT_NE(SampleChannel(23), -1);
  EXPECT_EQ(S(kTopTrioAState1), 0);  // the others untouched
  (void)x;
}

// Each of the three flyers, shot down, bursts into three explosions of its
// own: at (x - 2, y - 6), (x + 6, y + 6) and (x + 2, y) from its front half.
TEST_F(SineFlyerTrioWithTestArguments, EachFlyerShotDownBurstsIntoThreeExplosions) {
  for (const int front : {6401, 6403, 6405}) {
    SCOPED_TRACE(front);
    for (Slot slot : {kTopTrioARun, kTopTrioAState1, kTopTrioAState2, Slot(kTopTrioARun + 3)}) S(slot) = 0;
    SpriteCount = 0;
    S(kTopTrioARun) = 1;
    Trio(0);
    std::vector<objecttest::Place> bursts;
    for (int hit = 1; hit <= 4; ++hit) {
      const int e = FindSprite(front);
      ASSERT_GE(e, 0);
      HeroShotCount = 0;
      ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
      const objecttest::Change c = objecttest::Changes([this] { Trio(0); });
      if (hit < 4) continue;
      const int x = objecttest::Xof(front), y = objecttest::Yof(front);  // where it was shot down
      for (int key : c.created)
        if (key >= 500 && key < 20000) bursts.push_back({objecttest::Xof(key), objecttest::Yof(key)});
      std::sort(bursts.begin(), bursts.end(), [](const objecttest::Place& a, const objecttest::Place& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
      });
      EXPECT_EQ(bursts, (std::vector<objecttest::Place>{{x - 2, y - 6}, {x + 2, y}, {x + 6, y + 6}}));
    }
    HeroShotCount = 0;
  }
}

TEST_F(SineFlyerTrioWithTestArguments, ThePointTestOfAHalf) {
  SpriteCount = 0;
  Sprite(6401, 500, 300);  // 16 wide (8 units), 16 high
  Sprite(6402, 900, 300);
  const struct {
    int x, y;
    bool hit;
  } cases[] = {{497, 310, true}, {496, 310, false}, {507, 310, true}, {508, 310, false},
               {502, 297, true}, {502, 296, false}, {502, 315, true}, {502, 316, false}};
  for (const auto& c : cases) {
    S(kTopTrioAState1) = 0;
    HeroShotCount = 0;
    const int s = ShotAt(0, 0, 1, -1);
    FlyerShotHit({.front = 0,
                  .back = 1,
                  .state = kTopTrioAState1,
                  .burst1 = 500,
                  .burst2 = 501,
                  .burst3 = 502,
                  .shot = s,
                  .shot_x = c.x,
                  .shot_y = c.y,
                  .front_key = 6401,
                  .back_key = 6402});
    EXPECT_EQ(S(kTopTrioAState1), c.hit ? 1 : 0) << c.x << "," << c.y;
  }
  HeroShotCount = 0;
  const int s = ShotAt(0, 0, 1, -1);
  FlyerShotHit({.front = -1,
                .back = 1,
                .state = kTopTrioAState1,
                .burst1 = 500,
                .burst2 = 501,
                .burst3 = 502,
                .shot = s,
                .shot_x = 502,
                .shot_y = 310,
                .front_key = 6401,
                .back_key = 6402});
  S(kTopTrioAState1) = -1;
  FlyerShotHit({.front = 0,
                .back = 1,
                .state = kTopTrioAState1,
                .burst1 = 500,
                .burst2 = 501,
                .burst3 = 502,
                .shot = s,
                .shot_x = 502,
                .shot_y = 310,
                .front_key = 6401,
                .back_key = 6402});
  EXPECT_EQ(HeroShots[s].active, 1);
}

TEST_F(SineFlyerTrioWithTestArguments, GoneFlyersPauseTheTrioAndTheSoundWaitsForItsThrottle) {
  S(kTopTrioARun) = 1;
  // The trio comes from off screen: the sound waits for the first flyer on it
  // (flyer 1 from x 2170 at 1 pixel a frame).
  int frames = 0;
  while (SampleChannel(46) == -1 && frames < 100) {
    Trio(0);
    ++frames;
  }
  EXPECT_GT(frames, 10);
  EXPECT_LT(frames, 100);
  EXPECT_EQ(S(kFlyerSoundThrottle), -130);
  StopSample(46);
  Trio(0);
  EXPECT_EQ(SampleChannel(46), -1);  // throttled
  S(kFlyerSoundThrottle) = 0;
  Trio(0);
  EXPECT_NE(SampleChannel(46), -1);
  // All three gone: the pause, then the states back at 0.
  for (int s : {763, 764, 765}) ScriptSlots[s] = -1;
  Trio(0);
  EXPECT_EQ(S(kTopTrioARun), -24);
  EXPECT_EQ(S(kTopTrioAState1), 0);
  for (int f = 0; f < 24; ++f) Trio(0);
  EXPECT_EQ(S(kTopTrioARun), 0);
  // A run slot of 0 does nothing.
  SpriteCount = 0;
  Trio(0);
  EXPECT_EQ(SpriteCount, 0);
}

TEST_F(SineFlyerTrioWithTestArguments, AFlyerPastTheViewBothHalvesOffScreenIsGone) {
  S(kTopTrioARun) = 1;
  Trio(0);
  const int f = FindSprite(6401);
  SpriteX[f] = 1900;
  SpriteX[FindSprite(6402)] = 1910;
  Trio(0);
  EXPECT_EQ(S(kTopTrioAState1), -1);
  EXPECT_FALSE(FirstAlive(6401));
  EXPECT_TRUE(FirstAlive(6403));
}

// The trios' crash as the parts' own zones run it: the top room's first trio
// (flying right) and the realm's east trio (flying left), each on a flat
// curve with the view where the flyer is on screen and no trio starts, the
// first and last flyers gone. The middle flyer flies 2 fine pixels a frame,
// a step of 2 units every second frame: put where the frame's step brings it
// onto its crash line or a unit past it, it crashes past the line in its own
// burst and sound, and not on it.
class TrioCrashes : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    ImageSlots[211] = flat_;
  }
  std::uint8_t flat_[120] = {};
};

TEST_F(TrioCrashes, EachCrashesPastItsLineInItsOwnBurstAndSound) {
  const struct {
    const char* name;
    void (*frame)();
    void (*state)();
    int view_x, view_y;
    Slot run, others[2], middle;  // the states of the first and last flyer, and the middle one's
    int front, line, burst;
    int side, crash_x;  // crashes right (1) or left (0) of crash_x
  } trios[] = {
      {"top room, first",
       Part1UpperHouse,
       [] {},
       1790,
       750,
       kTopTrioARun,
       {kTopTrioAState1, Slot(kTopTrioARun + 3)},
       kTopTrioAState2,
       6403,
       764,
       207,
       1,
       1876},
      {"realm, east",
       Part1Realm,
       [] {
         VampireRealm = 1;
         VampireSetRead = 1;
         S(kVampireBeaten) = 3;
         S(kWayHomeTaken) = 1;
         S(kRealmTrioABaseY) = 692;
       },
       2400,
       660,
       kRealmTrioARun,
       {Slot(kRealmTrioARun + 1), Slot(kRealmTrioARun + 3)},
       Slot(kRealmTrioARun + 2),
       6370,
       692,
       201,
       0,
       2468},
  };
  for (const auto& t : trios) {
    for (const bool past : {false, true}) {
      const int h = t.side == 1 ? 1 : -1, at = t.crash_x + (past ? h : 0);
      SCOPED_TRACE(testing::Message() << t.name << ", brought to " << at);
      std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
      for (Slot run : {kTopTrioBRun, kRiderTrioRun, kCeilingTrioRun}) S(run) = -100000;
      SpriteCount = 0;
      StopAllSamples();
      t.state();
      View(t.view_x, t.view_y);
      for (int half : {0, 1}) {
        Sprite(t.front + half, at - 2 * h + 10 * half, t.line);
        SpriteFineX[FindSprite(t.front + half)] = t.side == 1 ? 2 : 0;  // the step comes this frame
      }
      S(t.run) = 1;
      for (Slot gone : t.others) S(gone) = -1;
      t.frame();
      ClearBlockQueue();
      EXPECT_EQ(S(t.middle), past ? -1 : 0);
      EXPECT_EQ(FirstAlive(t.front), !past);
      EXPECT_EQ(FirstAlive(t.front + 1), !past);
      ASSERT_EQ(FirstAlive(t.burst), past);
      if (past) {
        EXPECT_EQ(Y(t.burst), t.line + 8);
      }
      EXPECT_EQ(SampleChannel(22) != -1, past);
    }
  }
  // A trio not running does not crash: the top room's, the view clear of
  // where it starts.
  std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
  for (Slot run : {kTopTrioBRun, kRiderTrioRun, kCeilingTrioRun}) S(run) = -100000;
  SpriteCount = 0;
  View(1790, 750);
  Sprite(6401, 1900, 764);
  Part1UpperHouse();
  EXPECT_TRUE(FirstAlive(6401));
}

}  // namespace
}  // namespace level3test
