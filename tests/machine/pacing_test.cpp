// Wall-clock pacing of interactive runs, against a wall clock the test
// controls: the host is infinitely fast, so wall time passes only while the
// clock sleeps (or when the test moves it on, as a debugger stop would).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

using namespace vpc;

namespace {

class FakeWall : public WallClock {
 public:
  Nanos t = 1000 * kSecond;
  int reads = 0;
  Nanos slept = 0;
  int sleeps = 0;
  // How far virtual time ran ahead of the wall at the worst moment. Virtual
  // time only grows between two looks at the wall and the wall stands still,
  // so the largest lead is seen at the looks themselves.
  Nanos most_ahead = 0;
  Nanos virtual_origin = 0, wall_origin = 0;

  void StartMeasuring() {
    virtual_origin = Now();
    wall_origin = t;
    most_ahead = 0;
    slept = 0;
    sleeps = 0;
  }
  Nanos Ahead() const { return (Now() - virtual_origin) - (t - wall_origin); }
  Nanos Elapsed() override {
    ++reads;
    most_ahead = std::max(most_ahead, Ahead());
    return t;
  }
  void Sleep(Nanos ns) override {
    t += ns;
    slept += ns;
    ++sleeps;
  }
};

struct PacingTest : ::testing::Test {
  testutil::MachineFixture fx;
  FakeWall wall;
  void SetUp() override { SetWallClock(&wall); }
  void TearDown() override {
    SetPacing(false);
    SetWallClock(nullptr);
  }
};

// The game's frame wait: the retrace bit of input status 1 read in a loop.
void RetraceWait() {
  while (inp(0x3DA) & 0x08) {}
  while (!(inp(0x3DA) & 0x08)) {}
}

// A DSP-style poll: a status port read until a time has passed.
void PortPoll(Nanos length) {
  const Nanos end = Now() + length;
  while (Now() < end) inp(0x22E);
}

struct Wait {
  const char* name;
  std::function<void()> run;  // about half a second of virtual time
};

TEST_F(PacingTest, EveryKindOfWaitSleepsInsteadOfRunningAhead) {
  const Wait waits[] = {
      {"retrace waits",
       [] {
         for (int i = 0; i < 35; ++i) RetraceWait();
       }},
      {"a port poll", [] { PortPoll(500 * kMilli); }},
      {"delay()", [] { delay(500); }},
      {"idling on events",
       [] {
         const Nanos end = Now() + 500 * kMilli;
         while (Now() < end) Idle();
       }},
  };
  for (const Wait& w : waits) {
    SetPacing(true);
    wall.StartMeasuring();
    const Nanos start = Now();
    w.run();
    const Nanos ran = Now() - start;
    EXPECT_GE(ran, 490 * kMilli) << w.name;
    EXPECT_LE(wall.most_ahead, kFrame70Hz) << w.name << ": never more than one retrace ahead";
    EXPECT_GT(wall.sleeps, 0) << w.name;
    // All the wall time that passed was spent asleep, and it matches the
    // virtual time within the permitted lead.
    EXPECT_NEAR(double(wall.slept), double(ran), double(kPaceStep + kPaceAhead)) << w.name;
    SetPacing(false);
  }
}

TEST_F(PacingTest, ShortStallIsMadeUpAndLongStallIsNotChasedWithABurst) {
  struct Case {
    const char* name;
    Nanos stall;
    bool catches_up;  // runs on without sleeping until level with the wall
  };
  const Case cases[] = {
      {"a 40 ms hiccup", 40 * kMilli, true},
      {"a five-second debugger stop", 5 * kSecond, false},
  };
  for (const Case& c : cases) {
    SetPacing(true);
    for (int i = 0; i < 10; ++i) RetraceWait();
    wall.t += c.stall;  // the host stood still, the wall clock did not
    wall.StartMeasuring();
    const Nanos start = Now();
    for (int i = 0; i < 20; ++i) RetraceWait();
    const Nanos ran = Now() - start;
    if (c.catches_up) {
      // The stall is made up: the frames after it run without sleeping
      // until virtual time is level with the wall again.
      EXPECT_NEAR(double(wall.slept), double(ran - c.stall), double(kPaceStep + kPaceAhead)) << c.name;
    } else {
      // Far behind: the clock carries on from where it stands, so the
      // frames after the stop are paced at once, not run in a burst.
      EXPECT_NEAR(double(wall.slept), double(ran), double(2 * (kPaceStep + kPaceAhead))) << c.name;
    }
    SetPacing(false);
  }
}

TEST_F(PacingTest, WithoutPacingTheWallClockIsNeverRead) {
  for (int i = 0; i < 10; ++i) RetraceWait();
  PortPoll(20 * kMilli);
  delay(30);
  const Nanos end = Now() + 100 * kMilli;
  while (Now() < end) Idle();
  EXPECT_EQ(wall.reads, 0);
  EXPECT_EQ(wall.sleeps, 0);
}

}  // namespace
