// Level 2's fire arc over a whole burst: the fourth ball's arc ends at phase
// 74, where the clock's random wait is added, and the next burst starts once
// the phase has passed 204.
#include <cstdint>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "object_rows.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level2test {
namespace {

using namespace objecttest;

void ArcFrame() { FireBurstArc(1300, 1440, 5041, 165, 14, kFireEmitterA, -1); }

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
