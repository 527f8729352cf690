/*
 * Checks the emulated game port at 0x201. A write fires the axis one-shots, and polling reads
 * count how long each axis bit stays 1, which follows the stick position. Buttons read 0 while
 * pressed, a detached stick reads as centred with its buttons up, and writes during a running
 * one-shot leave its timing alone. Each test gets its own MachineFixture, so every test starts
 * from a freshly switched-on machine.
 */
#include <gtest/gtest.h>

#include "machine/clock.h"
#include "machine/gameport.h"
#include "machine/interrupts.h"
#include "machine/ports.h"
#include "test_util.h"

using namespace vpc;

namespace {

struct Counts {
  int x = 0, y = 0;
};

// The game's axis count: start the one-shots, then one read per count while
// an axis bit is still 1.
Counts CountAxes() {
  // Interrupts are off so that no handler runs between reads, and the count depends only on this
  // loop's own reads.
  Cli();
  outp(0x201, 0xFF);
  Counts c;
  bool x_on = true, y_on = true;
  while (x_on || y_on) {
    u8 v = inp(0x201);
    // Once an axis bit has read 0, that axis stops counting for good, even if a later read shows
    // 1.
    if (x_on && (v & 1)) ++c.x;
    else x_on = false;
    if (y_on && (v & 2)) ++c.y;
    else y_on = false;
  }
  Sti();
  return c;
}

struct GamePortTest : ::testing::Test {
  testutil::MachineFixture fx;
};

TEST_F(GamePortTest, ReadCountsFollowTheStick) {
  struct Case {
    double x, y;
    int count_x, count_y;
  };
  // The counts are linear in position. -0.5 lies halfway between 21 and 585, giving 303. 0.5 lies
  // halfway between 585 and 1142, giving 863.5, which is expected as 864.
  const Case cases[] = {
      {-1, -1, 21, 21},    // full left, full up
      {0, 0, 585, 585},    // centre
      {1, 1, 1142, 1142},  // full right, full down
      {-1, 1, 21, 1142},  {-0.5, 0.5, 303, 864},
  };
  StickAttached(true);
  for (const Case& c : cases) {
    SetStick(c.x, c.y);
    Counts got = CountAxes();
    EXPECT_EQ(got.x, c.count_x) << "x " << c.x;
    EXPECT_EQ(got.y, c.count_y) << "y " << c.y;
  }
}

TEST_F(GamePortTest, ButtonsReadZeroWhilePressed) {
  StickAttached(true);
  // Bits 4 and 5 are the first stick's two buttons and read 1 while released.
  EXPECT_EQ(inp(0x201) & 0x30, 0x30);
  SetButton(1, true);
  EXPECT_EQ(inp(0x201) & 0x30, 0x20);
  SetButton(2, true);
  EXPECT_EQ(inp(0x201) & 0x30, 0x00);
  SetButton(1, false);
  EXPECT_EQ(inp(0x201) & 0x30, 0x10);
  EXPECT_EQ(inp(0x201) & 0xC0, 0xC0) << "the second stick's buttons are released";
}

TEST_F(GamePortTest, NoStickExpiresAtCentreWithButtonsReleased) {
  // Position and buttons set before the stick is detached must not show once it is gone.
  SetStick(1, -1);
  SetButton(1, true);
  SetButton(2, true);
  StickAttached(false);
  Counts got = CountAxes();
  EXPECT_EQ(got.x, 585);
  EXPECT_EQ(got.y, 585);
  EXPECT_EQ(inp(0x201) & 0x30, 0x30);
}

TEST(GamePort, SwitchedOnWithoutAStick) {
  testutil::MachineFixture fx;
  EXPECT_FALSE(IsStickAttached());
  // The low four axis bits are 0 because no one-shot runs; the high four button bits are 1.
  EXPECT_EQ(inp(0x201), 0xF0) << "no one-shot runs and no button is down";
}

TEST_F(GamePortTest, RunningOneShotIsNotRestartedByAWrite) {
  StickAttached(true);
  SetStick(1, 1);  // 1143 us
  outp(0x201, 0);
  Nanos start = Now();
  // Writes while the one-shots run, as the game's poll loop does.
  int polls = 0;
  // The poll cap keeps the loop finite, and the final check shows the bits dropped before the cap
  // was reached.
  while ((inp(0x201) & 3) && polls < 10000) {
    outp(0x201, 0);
    ++polls;
  }
  Nanos ran = Now() - start;
  // Ending within 3 us of one axis time shows that no write pushed the end later.
  EXPECT_NEAR(double(ran), double(GamePortAxisTime(1)), double(3 * kMicro));
  EXPECT_LT(polls, 10000);
}

}  // namespace
