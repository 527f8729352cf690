// Random numbers: the generator's sequence, the scaling of Random and
// RandomByClock, and the fixed mode.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "machine/clock.h"
#include "test_util.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandom(); }
  void TearDown() override { ResetRandom(); }
  testutil::MachineFixture pc;
};

// The state that makes the next draw return `value`.
std::uint32_t StateBefore(int value) {
  // Inverse of the multiplier modulo 2^32 by Newton's iteration.
  std::uint32_t inv = 1103515245u;
  for (int i = 0; i < 5; ++i) inv *= 2u - 1103515245u * inv;
  const std::uint32_t next = static_cast<std::uint32_t>(value) << 16;
  return (next - 12345u) * inv;
}

TEST_F(RandomTest, SequenceFromStateOneIsTheClassicRuntimeSequence) {
  const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
  for (int v : expected) EXPECT_EQ(RandomValue(), v);
}

TEST_F(RandomTest, RandomScalesTheValueByN) {
  EXPECT_EQ(Random(1000), 1000 * 16838 / 32767);  // 513
  EXPECT_EQ(Random(32767), 5758);                 // n = 32767 gives the value itself
  // Large n does not overflow: 100000 * 10113 / 32767.
  EXPECT_EQ(Random(100000), 30863);
}

TEST_F(RandomTest, RandomOfZeroAndOne) {
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random(0), 0);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random(1), 0);
  SeedRandom(StateBefore(32767));
  EXPECT_EQ(Random(1), 1);
  SeedRandom(StateBefore(32766));
  EXPECT_EQ(Random(1), 0);
  SeedRandom(StateBefore(32767));
  EXPECT_EQ(Random(7), 7);
}

TEST_F(RandomTest, NegativeNGivesValuesBetweenNAndZero) {
  for (int i = 0; i < 500; ++i) {
    const int v = Random(-10);
    EXPECT_GE(v, -10);
    EXPECT_LE(v, 0);
  }
}

TEST_F(RandomTest, FixedModeReturnsHalfAndStillStepsTheGenerator) {
  FixedRandomMode = 1;
  EXPECT_EQ(Random(5), 2);
  EXPECT_EQ(Random(-5), -2);
  EXPECT_EQ(RandomByClock(5), 2);
  FixedRandomMode = 0;
  EXPECT_EQ(RandomValue(), 10113);  // the third value: Random drew two
}

TEST_F(RandomTest, RandomByClockScalesTheHundredthsOfTheVirtualClock) {
  vpc::AdvanceTime(370 * vpc::kMilli);  // the clock starts at 12:00:00.00
  EXPECT_EQ(RandomByClock(100), 37);
  EXPECT_EQ(RandomByClock(1000), 370);
  EXPECT_EQ(RandomByClock(7), 2);
  vpc::AdvanceTime(620 * vpc::kMilli);  // .99
  EXPECT_EQ(RandomByClock(100), 99);    // never n itself
  EXPECT_EQ(RandomByClock(0), 0);
}

}  // namespace
