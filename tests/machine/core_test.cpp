/*
 * Checks the emulated PC's core timing and interrupt machinery: the PIT driving IRQ 0 at the
 * programmed rate in virtual time, the PIC's masking, priority and end-of-interrupt handling, the
 * cost of port accesses, the BIOS data area, the retrace rate, DPMI DOS memory and real-mode
 * calls, and the bounds of guest memory. The fixture installs CountingTimer on vector 8 and chains
 * it to the handler that was there before, so the BIOS tick count and acknowledgement still
 * happen. Counts are compared with the tolerance each test allows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dpmi.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/pit.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

using namespace vpc;

namespace {

// A game-style timer handler: counts, guards against re-entry, chains.
int g_ticks = 0;
int g_busy = 0;
int g_refused = 0;
IntHandler g_old_timer = nullptr;
// A re-entered call acknowledges the PIC itself and returns; otherwise the chained old handler
// sends the end-of-interrupt.
void CountingTimer(Regs& r) {
  if (g_busy) {
    ++g_refused;
    outp(0x20, 0x20);
    return;
  }
  g_busy = 1;
  ++g_ticks;
  g_busy = 0;
  g_old_timer(r);
}

// Mode command 0x36 selects channel 0, then the divisor goes to port 0x40 low byte first; 1193180
// / 5965 is about 200 Hz.
void SetPitDivisor(u16 divisor) {
  outp(0x43, 0x36);
  outp(0x40, u8(divisor));
  outp(0x40, u8(divisor >> 8));
}

struct CoreTest : ::testing::Test {
  testutil::MachineFixture fx;
  void SetUp() override {
    g_ticks = g_busy = g_refused = 0;
    g_old_timer = GetVect(8);
    SetVect(8, CountingTimer);
  }
};

TEST_F(CoreTest, PitAt200HzGives200TicksPerVirtualSecondAndChains) {
  SetPitDivisor(5965);  // 1193180 / 200
  EXPECT_EQ(PitDivisor(0), 5965u);
  Nanos start = Now();
  while (Now() - start < kSecond) Idle();
  EXPECT_NEAR(g_ticks, 200, 1);
  // The BIOS handler we chained to counted the same ticks.
  u32 bios = PeekWord(kBiosSeg, kBdaTicks);
  EXPECT_NEAR(int(bios), 200, 1);
  EXPECT_EQ(PicInService(), 0) << "every tick was acknowledged";
}

TEST_F(CoreTest, DefaultDivisorIs18Point2Hz) {
  Nanos start = Now();
  while (Now() - start < 10 * kSecond) Idle();
  // The default divisor ticks at about 18.2 Hz, so 10 s gives 182 ticks.
  EXPECT_NEAR(g_ticks, 182, 1);
}

TEST_F(CoreTest, MaskedIrqStaysPendingUntilUnmasked) {
  SetPitDivisor(5965);
  outp(0x21, 0x01);  // mask IRQ 0
  AdvanceTime(20 * kMilli);
  DeliverInterrupts();
  EXPECT_EQ(g_ticks, 0);
  EXPECT_TRUE(PicRequests() & 1);
  outp(0x21, 0x00);  // the unmasking port access delivers it
  // 20 ms at 200 Hz raised four ticks while masked, yet only one is delivered.
  EXPECT_EQ(g_ticks, 1) << "an edge-triggered request is remembered once";
}

TEST_F(CoreTest, DeliveryWaitsForSti) {
  SetPitDivisor(5965);
  Cli();
  for (int i = 0; i < 20000; ++i) inp(0x80);  // 20 ms of port accesses
  EXPECT_EQ(g_ticks, 0) << "no delivery inside a cli span";
  Sti();
  // Sti delivers the single pending tick at once.
  EXPECT_EQ(g_ticks, 1);
}

int g_nested_seen = 0;
void ReenteringHandler(Regs& r) {
  if (g_busy) {  // re-entered: only the end-of-interrupt
    ++g_refused;
    outp(0x20, 0x20);
    return;
  }
  g_busy = 1;
  ++g_ticks;
  outp(0x20, 0x20);  // acknowledge early, then let interrupts in
  Sti();
  // Spend long enough for the next tick to arrive while still busy.
  for (int i = 0; i < 6000; ++i) inp(0x80);
  ++g_nested_seen;
  g_busy = 0;
  (void)r;
}

TEST_F(CoreTest, ReenteredHandlerIsRefusedByItsFlag) {
  SetVect(8, ReenteringHandler);
  SetPitDivisor(5965);  // 5 ms a tick; the handler takes 6 ms
  Nanos start = Now();
  while (Now() - start < 50 * kMilli) Idle();
  EXPECT_GT(g_refused, 0);
  EXPECT_GT(g_ticks, 0);
  EXPECT_EQ(PicInService(), 0);
}

TEST_F(CoreTest, PicPriorityAndNonSpecificEoi) {
  // IRQ 3 in service blocks IRQ 4 but not IRQ 1.
  static std::vector<int> order;
  order.clear();
  SetVect(8 + 3, [](Regs&) { order.push_back(3); });  // no EOI: stays in service
  SetVect(8 + 4, [](Regs&) {
    order.push_back(4);
    outp(0x20, 0x20);
  });
  SetVect(8 + 1, [](Regs&) {
    order.push_back(1);
    outp(0x20, 0x20);
  });
  // Everything is masked first so both pulses wait as requests, and priority alone picks the order
  // at unmask.
  outp(0x21, 0xFF);
  PulseIrq(4);
  PulseIrq(3);
  outp(0x21, 0xE5);  // unmask 1, 3, 4 (bits 1, 3, 4 clear)
  // IRQ 3 outranks IRQ 4 although it was pulsed later, and with no EOI it keeps IRQ 4 blocked.
  EXPECT_EQ(order, (std::vector<int>{3}));
  PulseIrq(1);
  inp(0x80);
  // IRQ 1 outranks the in-service IRQ 3, so it nests; its own non-specific EOI ends only IRQ 1.
  EXPECT_EQ(order, (std::vector<int>{3, 1}));
  outp(0x20, 0x20);  // ends IRQ 3; IRQ 4 follows at once
  EXPECT_EQ(order, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(PicInService(), 0);
}

TEST_F(CoreTest, UnclaimedPortsReadFFAndCostAMicrosecond) {
  Nanos t = Now();
  std::uint64_t n = PortAccessCount();
  EXPECT_EQ(inp(0x300), 0xFF);
  outp(0x300, 1);
  // Each access adds one microsecond of virtual time: two accesses make 2 µs.
  EXPECT_EQ(Now() - t, 2 * kMicro);
  EXPECT_EQ(PortAccessCount() - n, 2u);
}

TEST_F(CoreTest, DelayRunsInVirtualTimeWithInterrupts) {
  SetPitDivisor(5965);
  Nanos t = Now();
  delay(100);
  EXPECT_EQ(Now() - t, 100 * kMilli);
  // 100 ms at 200 Hz is 20 ticks, so delay lets interrupts run through the time it spends.
  EXPECT_NEAR(g_ticks, 20, 1);
}

TEST_F(CoreTest, BiosDataAreaAsOnAVgaPc) {
  // Offset 0x63 holds the CRTC port 0x3D4, and the keyboard head and tail both start at 0x1E, the
  // ring's empty state.
  EXPECT_EQ(PeekWord(0x40, 0x63), 0x3D4);
  EXPECT_EQ(PeekWord(0x40, 0x1A), 0x1E);
  EXPECT_EQ(PeekWord(0x40, 0x1C), 0x1E);
  // The keyboard ring holds 15 words and wraps.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(BiosKeyboardStore(u8('a' + i), u8(i)));
  // The sixteenth store is refused while the ring is full.
  EXPECT_FALSE(BiosKeyboardStore('z', 0));
}

TEST_F(CoreTest, RetracesComeAt70Hz) {
  std::uint64_t first = RetraceCount();
  Nanos t = Now();
  while (Now() - t < kSecond) Idle();
  // Retrace count over one virtual second, expected near 70.086.
  EXPECT_NEAR(double(RetraceCount() - first), 70.086, 1.0);
}

TEST(Dpmi, BlocksNeverStraddle64K) {
  testutil::MachineFixture fx;
  std::vector<std::pair<u16, u16>> got;
  // 8000-byte blocks (500 paragraphs) until memory runs out.
  for (;;) {
    u16 seg = 0, sel = 0;
    if (!DpmiAllocDos(500, &seg, &sel)) break;
    // 500 paragraphs are 8000 bytes; start and end must agree in bits 16 and up, which puts them
    // in the same 64K bank.
    u32 start = u32(seg) << 4, end = start + 8000 - 1;
    EXPECT_EQ(start >> 16, end >> 16) << "block at " << std::hex << start;
    // Overlap is tested in paragraph units against every block kept so far.
    for (auto& [s, n] : got) EXPECT_TRUE(seg >= s + n || seg + 500 <= s) << "overlap";
    got.emplace_back(seg, u16(500));
  }
  // More than 50 blocks means over 400000 bytes were handed out before allocation failed.
  EXPECT_GT(got.size(), 50u);
  DpmiFailNextAllocations(1);
  u16 seg, sel;
  // Freeing a block leaves room, so the next failure comes only from the forced count of one, and
  // the allocation after it succeeds.
  EXPECT_TRUE(DpmiFreeDos(got[0].first));
  EXPECT_FALSE(DpmiAllocDos(16, &seg, &sel)) << "forced failure";
  EXPECT_TRUE(DpmiAllocDos(16, &seg, &sel));
}

RealModeRegs g_seen;
// Records what reached the handler and answers with AX = 0x004F and carry clear as the call's
// result.
void FakeBios(Regs& r) {
  g_seen.eax = r.eax;
  g_seen.es = r.es;
  g_seen.edi = r.edi;
  r.set_ax(0x004F);
  r.set_carry(false);
}

TEST(Dpmi, RealModeInterruptReachesTheBiosWithRegistersIntact) {
  testutil::MachineFixture fx;
  SetVect(0x10, FakeBios);
  RealModeRegs rm{};
  rm.eax = 0x4F01;
  rm.ecx = 0x101;
  rm.es = 0x1234;
  rm.edi = 0x10;
  rm.ebx = 0xCAFE;
  ASSERT_TRUE(DpmiRealModeInt(0x10, rm));
  EXPECT_EQ(g_seen.eax, 0x4F01u);
  EXPECT_EQ(g_seen.es, 0x1234);
  EXPECT_EQ(g_seen.edi, 0x10u);
  // Registers the handler did not touch come back as sent.
  EXPECT_EQ(rm.eax, 0x004Fu);
  EXPECT_EQ(rm.ebx, 0xCAFEu);
  EXPECT_EQ(rm.ecx, 0x101u);
  u8 info[48];
  DpmiFreeMemoryInfo(info);
  u32 largest;
  // The first 4 bytes of the buffer hold the size of the largest free block.
  std::memcpy(&largest, info, 4);
  EXPECT_GE(largest, 5000000u);
}

TEST(Memory, VideoWindowIsRoutedAndPointersStayOutOfIt) {
  testutil::MachineFixture fx;
  PokeByte(0x1000, 5, 0x42);
  EXPECT_EQ(ReadLinear(0x10005), 0x42);
  EXPECT_EQ(*LinearPointer(0x10005, 1), 0x42);
  // A 2-byte span from 0x9FFFF runs into 0xA0000, where the video window starts, so no plain
  // pointer is given.
  EXPECT_THROW(LinearPointer(0x9FFFF, 2), MachineError);
  EXPECT_THROW(LinearPointer(kMemorySize - 1, 2), MachineError);
  // A read past the end of memory returns 0 instead of throwing.
  EXPECT_EQ(ReadLinear(kMemorySize + 5), 0);
}

}  // namespace

namespace {

TEST(Machine, AFailedSwitchOnLeavesNoMachineBehind) {
  testutil::TempDir dir;
  vpc::MachineConfig bad;
  bad.data_root = (dir / "missing").string();
  // The throw leaves MachineOn false, so a new Machine can be built right after it.
  EXPECT_THROW(vpc::Machine m(bad), vpc::MachineError);
  EXPECT_FALSE(vpc::MachineOn());
  vpc::MachineConfig good;
  good.data_root = dir.str();
  vpc::Machine m(good);  // switches on normally afterwards
  EXPECT_TRUE(vpc::MachineOn());
}

}  // namespace
