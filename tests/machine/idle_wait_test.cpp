// Busy waits taken in one step: a retrace wait that skips the passes which
// would see nothing new meets every timer tick, retrace edge and pacing
// point at the same virtual instant, after the same number of port
// accesses, as the same wait run pass by pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "machine/clock.h"
#include "machine/idle_wait.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

using namespace vpc;

namespace {

// When something happened: the virtual time and the port accesses so far.
using Mark = std::tuple<Nanos, std::uint64_t>;

std::vector<Mark> g_ticks;
std::vector<Mark> g_keys;
IntHandler g_old_timer = nullptr;
// A long handler: its port accesses take 200 us, so retrace edges and
// pulse ends fall inside it, after the read of the pass it interrupted.
void MarkingTimer(Regs& r) {
  g_ticks.push_back({Now(), PortAccessCount()});
  for (int i = 0; i < 200; ++i) inp(0x80);
  g_old_timer(r);
}
// Takes each byte from the keyboard controller; the next one follows a
// whole number of microseconds after the read, as the repeats follow the
// press, so these events fall on a pass's instant exactly.
void MarkingKeyboard(Regs&) {
  g_keys.push_back({Now(), PortAccessCount()});
  inp(0x60);
  outp(0x20, 0x20);
}

// A wall clock that only moves while the host sleeps.
class StillWall : public WallClock {
 public:
  Nanos t = 0;
  std::vector<Mark> sleeps;
  Nanos Elapsed() override { return t; }
  void Sleep(Nanos ns) override {
    sleeps.push_back({Now(), PortAccessCount()});
    t += ns;
  }
};

struct WaitRun {
  std::vector<Mark> edges;  // where each wait ended
  std::vector<Mark> ticks;
  std::vector<Mark> keys;
  std::vector<Mark> sleeps;
  std::uint64_t skipped = 0;
};

// Reads input status 1 until the retrace bit is `level`, as the game's
// retrace waits do, taking unchanged passes in one step.
void WaitForRetrace(bool level, WaitRun& run) {
  for (std::uint64_t mark = PassMark(); ((inp(0x3DA) & 0x08) != 0) != level; mark = PassMark()) {
    const std::uint64_t passes = UnchangedPasses(mark);
    run.skipped += passes;
    SkipBusCycles(passes);
  }
  run.edges.push_back({Now(), PortAccessCount()});
}

// 60 frames of retrace waits with the timer at an odd rate (ticks fall
// inside and outside the retrace pulse) and a grey arrow key held long
// enough to repeat, paced to a wall clock or not.
WaitRun Frames(bool skip, bool paced) {
  SetIdleSkip(skip);
  testutil::MachineFixture fx;
  StillWall wall;
  SetWallClock(&wall);
  SetPacing(paced);
  g_ticks.clear();
  g_keys.clear();
  g_old_timer = GetVect(8);
  SetVect(8, MarkingTimer);
  SetVect(9, MarkingKeyboard);
  outp(0x43, 0x36);  // 1193180 / 1009: about 1.18 kHz
  outp(0x40, u8(1009 & 0xFF));
  outp(0x40, u8(1009 >> 8));
  Sti();
  WaitRun run;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 3 || frame == 50) KeyEvent(0xE048, frame == 3);
    WaitForRetrace(true, run);
    WaitForRetrace(false, run);
  }
  SetPacing(false);
  SetWallClock(nullptr);
  SetIdleSkip(true);
  run.ticks = g_ticks;
  run.keys = g_keys;
  run.sleeps = wall.sleeps;
  return run;
}

TEST(IdleWait, SkippedPassesMeetEveryEventAsThePassesWould) {
  for (bool paced : {false, true}) {
    SCOPED_TRACE(paced ? "paced" : "headless");
    const WaitRun slow = Frames(false, paced);
    const WaitRun fast = Frames(true, paced);
    EXPECT_EQ(slow.skipped, 0u);
    EXPECT_GT(fast.skipped, 60u * 10000) << "most passes of a frame are skipped";
    ASSERT_EQ(fast.edges.size(), 120u);
    EXPECT_EQ(fast.edges, slow.edges);
    EXPECT_GT(fast.ticks.size(), 500u);
    EXPECT_EQ(fast.ticks, slow.ticks);
    EXPECT_GT(fast.keys.size(), 6u) << "presses, releases and repeats";
    EXPECT_EQ(fast.keys, slow.keys);
    EXPECT_EQ(fast.sleeps, slow.sleeps);
    EXPECT_EQ(fast.sleeps.empty(), !paced);
  }
}

}  // namespace
