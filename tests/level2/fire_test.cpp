// Level 2's fire emitters and the fireball pair: where the balls start,
// which way they fly, what they cost.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- fire ----

constexpr Slot kEmitter = kFireEmitterA;
void UpFrame() { FireBurstUp(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void DownFrame() { FireBurstDown(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void RightFrame() { FireBurstSideways(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void LeftFrame() { FireBurstSidewaysLeft(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void ArcFrame() { FireBurstArc(1300, 1440, 5041, 165, 14, kEmitter, -1); }
void WavesFrame() {
  FireBurstWaves(1300, 1440, 5041, 165, 14, kEmitter, 30, kFireWavesA, kFireWavesA + 1, kFireWavesA + 2);
  Reap();
}

struct Emitter {
  const char* what;
  void (*frame)();
  int x, y;    // where ball 0 appears
  int dx, dy;  // its steps, pixels and lines, over its first frames
  int damage;
};

const ObjectRow kFire[] = {
    {"emitters_throw_their_first_ball_its_way_and_it_hurts_on_test_arguments",
     [] {
       const Emitter emitters[] = {
           {"up", UpFrame, 8 * 165 + 146, 16 * 14 - 16, 0, -2, 100},
           {"down", DownFrame, 8 * 165 + 146, 16 * 14 - 16, 0, 2, 100},
           {"right", RightFrame, 8 * 165 + 148, 16 * 14 - 20, 2, 0, 100},
           {"left", LeftFrame, 8 * 165 + 150, 16 * 14 - 20, -2, 0, 100},
       };
       for (const Emitter& e : emitters) {
         SCOPED_TRACE(e.what);
         ResetSpriteTable();
         S(kEmitter) = 0;
         EdgeXAbsPos = 1350;
         HeroFarBelow();
         e.frame();
         ASSERT_TRUE(Alive(5041));
         EXPECT_EQ(Xof(5041), e.x);
         EXPECT_EQ(Yof(5041), e.y);
         EXPECT_EQ(PixelSteps(5041, 3, e.frame), Repeat(e.dx, 3));
         EXPECT_EQ(Yof(5041), e.y + 3 * e.dy);
         EXPECT_FALSE(Alive(5042)) << "the next ball comes at phase 5";
         e.frame();
         EXPECT_TRUE(Alive(5042));
         ResetSpriteTable();
         S(kEmitter) = 1;
         e.frame();
         HeroOver(5041);
         EXPECT_EQ(EnergyLost(e.frame), e.damage);
       }
     }},
    {"arc_balls_drift_a_pixel_a_frame_on_their_table_and_cost_30",
     [] {
       // A flame table rising and falling through 0, so that some of its
       // heights lie below the base line.
       std::uint8_t* table = HeapBlockAlloc(64);
       for (int i = 0; i < 64; ++i) table[i] = std::uint8_t(std::int8_t(40 - 3 * i));
       ImageSlots[124] = table;
       EdgeXAbsPos = 1350;
       HeroFarBelow();
       ArcFrame();
       EXPECT_EQ(Xof(5041), 8 * 165 + 146);
       EXPECT_EQ(PixelSteps(5041, 3, ArcFrame), Repeat(-1, 3));
       constexpr int base = 16 * 14 - 16;
       for (int n = 0; n < 20; ++n) {
         ArcFrame();
         const int p = S(kEmitter);
         EXPECT_EQ(Yof(5041), base - std::max(0, Level2TableByte(124, p))) << p;
       }
       // Alone in the air (the second ball comes at phase 5) a ball costs 30.
       ResetSpriteTable();
       S(kEmitter) = 0;
       ArcFrame();
       HeroOver(5041);
       EdgeYAbsPos -= Level2TableByte(124, 2);  // where it flies next
       EXPECT_EQ(EnergyLost(ArcFrame), 30);
     }},
    {"waves_pause_65_frames_after_the_first_burst_then_shortly_on_test_arguments",
     [] {
       EdgeXAbsPos = 1350;
       HeroFarBelow();
       std::vector<int> starts;  // frames in which ball 0 appears
       bool was = false;
       for (int frame = 1; frame <= 180; ++frame) {
         WavesFrame();
         const bool is = Alive(5041);
         if (is && !was) starts.push_back(frame);
         was = is;
       }
       ASSERT_GE(starts.size(), 3u);
       EXPECT_EQ(starts[0], 1);
       EXPECT_EQ(starts[1] - starts[0], 30 + 14 + 65 + 1) << "the long pause";
       EXPECT_EQ(starts[2] - starts[1], 30 + 14 + Random(10) + 6 + 1) << "a short pause";
       for (int n = 0; n < 3; ++n) {
         const int y = Yof(5041);
         WavesFrame();
         if (Alive(5041)) {
           EXPECT_EQ(Yof(5041), y - 2);
         }
       }
     }},
    {"fireball_pair_crosses_in_fourteen_frames_and_bursts_at_its_end",
     [] {
       auto frame = [] { FireballPair(3); };
       HeroFarBelow();
       frame();
       EXPECT_EQ(Xof(5500), 1708);
       EXPECT_EQ(Yof(5500), 1532);
       EXPECT_EQ(Yof(5501), 1660);
       EXPECT_EQ(XTrack(5500, 3, frame), (Ints{1710, 1712, 1714}));
       EXPECT_EQ(YTrack(5501, 3, frame), (Ints{1644, 1640, 1636}));
       const int lost = EnergyLost([frame] { RunUntil([] { return !Alive(5500) && !Alive(5501); }, 20, frame); });
       EXPECT_EQ(lost, 0);
       ExpectAllAlive({201, 203});
       // Each ball bursts where it ends, 4 lines a frame from its start: 5500
       // down to y 1588, 5501 up to y 1604.
       EXPECT_EQ((objecttest::Place{Xof(201), Yof(201)}), (objecttest::Place{1736 - 3, 1588 - 4}));
       EXPECT_EQ((objecttest::Place{Xof(203), Yof(203)}), (objecttest::Place{1736 - 3, 1604 - 4}));
       EXPECT_EQ(S(kBallState), -3) << "then a pause";
       EXPECT_EQ(S(kFireballPasses), 1);
     }},
};

class Level2Fire : public Part1Rows {};
TEST_P(Level2Fire, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Fire, ::testing::ValuesIn(kFire), RowName);

// ---- fire ----

TEST_F(Level2, FireBurstBallsStartInTurnWithTestArguments) {
  constexpr Slot kBurst = kFireEmitterA;
  EdgeXAbsPos = 1350;
  FixedRandomMode = 1;
  std::vector<int> created(4, -1), finals(4, -1);
  for (int frame = 1; frame <= 50; ++frame) {
    FireBurstUp(1300, 1440, 5041, 165, 14, kBurst, 30);
    for (int b = 0; b < 4; ++b)
      if (created[b] < 0 && FindSprite(5041 + b) >= 0) created[b] = S(kBurst);
  }
  EXPECT_EQ(created[0], 1);
  EXPECT_EQ(created[3], 13);
  // Leaving the zone with the burst over kills what is left.
  S(kBurst) = 0;
  EdgeXAbsPos = 2000;
  FireBurstUp(1300, 1440, 5041, 165, 14, kBurst, 30);
  for (int b = 0; b < 4; ++b) {
    const int i = FindSprite(5041 + b);
    if (i >= 0) {
      EXPECT_GE(SpriteRemoval[i], 0);
    }
  }
}

TEST_F(Level2, FireballPairHitsTwiceInOneFrame) {
  Energy = 5000;
  DamagePercent = 100;
  FireballPair(3);  // creates the pair
  // Put the hero over both balls.
  const int a = FindSprite(5500);
  const int b = FindSprite(5501);
  SpriteY[b] = SpriteY[a];
  const int x = SpriteX[a], y = SpriteY[a];
  EdgeXAbsPos = SpriteX[a] + 2 - kTouchDx;
  EdgeYAbsPos = SpriteY[a] + 4 - kTouchDy;
  S(kBallStepB) = S(kBallStepA);
  FireballPair(3);
  EXPECT_EQ(Energy, 3000);
  // Both burst where they hit, after their step (2 right, 4 down).
  for (int key : {200, 202})
    EXPECT_EQ((objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}),
              (objecttest::Place{x + 2 - 3, y + 4 - 4}))
        << key;
  EXPECT_EQ(S(kBallState), -3);
  EXPECT_EQ(S(kFireballPasses), 1);
}

// Level 2's fire arc over a whole burst: the fourth ball's arc ends at phase
// 74, where the clock's random wait is added, and the next burst starts once
// the phase has passed 204.
using namespace objecttest;

TEST_F(Level2, TheFireArcEndsItsBurstAtPhase74AndWaitsByTheClock) {
  // A flame table rising one line a step, so that each phase has its height.
  std::uint8_t* table = HeapBlockAlloc(64);
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < 64; ++i) table[i] = std::uint8_t(i);
  ImageSlots[124] = table;
  EdgeXAbsPos = 1350;
  rows::HeroFarBelow();
  FixedRandomMode = 1;  // the clock's wait: RandomByClock(60) = 30
  constexpr int base = 16 * 14 - 16;
  for (int n = 1; n <= 73; ++n) ArcFrame();
  ASSERT_TRUE(Alive(5044));
  const int last = Yof(5044);
  EXPECT_EQ(last, base - Level2TableByte(124, 73 - 12)) << "the fourth ball still flies its arc at 73";
  ArcFrame();
  const int wait = RandomByClock(60);
  ASSERT_GT(wait, 1);
  EXPECT_EQ(S(kFireEmitterA), 74 + wait);
  EXPECT_EQ(Yof(5044), last) << "at 74 the fourth ball's arc is over";
  // The phase passes 204 and the next burst throws its first ball again.
  int frames = 74;
  RunUntil([] { return S(kFireEmitterA) == 1; }, 400,
           [&frames] {
             ArcFrame();
             Reap();
             ++frames;
           });
  EXPECT_EQ(frames, 205 - wait + 1);
  EXPECT_TRUE(Alive(5041));
  EXPECT_EQ(Xof(5041), 8 * 165 + 146);
  ImageSlots[124] = nullptr;
  FreeHeapBlock(table);
}

}  // namespace
}  // namespace level2test
