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
  EXPECT_EQ(Random(1000), 513);    // 1000 * 16838 / 32767
  EXPECT_EQ(Random(32767), 5758);  // n = 32767 gives the value itself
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
  // The product is cut toward zero: n itself only for the largest value.
  const struct {
    int value, n, want;
  } cases[] = {{32767, -10, -10}, {32766, -10, -9}, {16383, -10, -4}, {3277, -10, -1},
               {3276, -10, 0},    {0, -10, 0},      {20000, -3, -1},  {32767, -1, -1}};
  for (const auto& c : cases) {
    SeedRandom(StateBefore(c.value));
    EXPECT_EQ(Random(c.n), c.want) << c.value << " " << c.n;
  }
  int seen[11] = {};
  for (int i = 0; i < 500; ++i) {
    const int v = Random(-10);
    ASSERT_GE(v, -10);
    ASSERT_LE(v, 0);
    seen[-v] += 1;
  }
  for (int v = 0; v <= 9; ++v) EXPECT_GT(seen[v], 20) << -v;  // spread over the range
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
