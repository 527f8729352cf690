/*
 * Exercises the emulated Sound Blaster, SB Pro and SB16 at base 0x220. A test resets the DSP, sets
 * a time constant, programs a DMA channel into the sample buffer and starts a block. The card
 * takes bytes over DMA at the programmed rate and raises its IRQ at the block's end. Handlers then
 * read base+0Eh to lower the card's line and send the end-of-interrupt to the PIC; some also start
 * the next block. Further tests cover mixer read-back, an absent card, and the rejection of bad
 * configuration at switch-on. Each case builds its own MachineFixture from a Card config.
 */
#include <gtest/gtest.h>

#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/dma.h"
#include "machine/interrupts.h"
#include "machine/soundblaster.h"
#include "soundblaster_test_helpers.h"
#include "test_util.h"

using namespace vpc;
using namespace soundtest;

namespace {

constexpr u16 kBase = 0x220;
// Linear address of the sample buffer that every block plays from.
constexpr u32 kBuffer = 0x20000;

// Config for a card of the given type, IRQ line and DMA channel. The port stays at the default
// that kBase assumes.
MachineConfig Card(SoundCardType type, int irq = 5, int dma = 1) {
  MachineConfig c;
  c.sound = type;
  c.sb_irq = irq;
  c.sb_dma = dma;
  return c;
}

int g_irqs = 0;
Nanos g_irq_at = 0;
// Reading base+0Eh clears the card's interrupt; without that read the line stays up and no new
// edge follows.
void CardHandler(Regs&) {
  ++g_irqs;
  g_irq_at = Now();
  inp(kBase + 0x0E);
  outp(0x20, 0x20);
}

void RunFor(Nanos d) {
  Nanos end = Now() + d;
  while (Now() < end) Idle();
}

// One block as the game's plain Sound Blaster path starts it.
void StartBlockSb(int ch, u32 n, u8 tc) {
  // 40h sets the time constant, giving a rate of 1,000,000 / (256 - tc) bytes a second. With 156
  // that is 10000 bytes a second, 100 us a byte.
  DspWrite(kBase, 0x40);
  DspWrite(kBase, tc);
  ProgramDma(ch, kBuffer, n);
  // 14h starts a single-cycle 8-bit output, with the length minus one sent low byte first.
  DspWrite(kBase, 0x14);
  DspWrite(kBase, u8(n - 1));
  DspWrite(kBase, u8((n - 1) >> 8));
  // Unmasking comes last, because the DSP stalls until its DMA channel can deliver bytes.
  UnmaskDma(ch);
}

struct CardTest : ::testing::Test {
  void Install(int irq) {
    g_irqs = 0;
    g_irq_at = 0;
    // IRQ 2 is taken on vector 10; every other line maps to vector irq + 8.
    SetVect(irq == 2 ? 10 : irq + 8, CardHandler);
  }
};

TEST_F(CardTest, ResetHandshakeAndVersionPerCard) {
  struct Case {
    SoundCardType type;
    int major, minor;
  };
  const Case cases[] = {{SoundCardType::kSb, 2, 1}, {SoundCardType::kSbPro, 3, 2}, {SoundCardType::kSb16, 4, 5}};
  for (const Case& c : cases) {
    testutil::MachineFixture fx(Card(c.type));
    EXPECT_TRUE(ResetDsp(kBase)) << "the driver's loop of 100 tries sees AAh";
    AdvanceTime(kMilli);
    // A reset pulse: write 1 and then 0 to base+6.
    outp(kBase + 6, 1);
    outp(kBase + 6, 0);
    // Straight after the pulse the read-data-available bit is still clear; AAh shows up only after
    // the 100 us that follows.
    EXPECT_EQ(inp(kBase + 0x0E) & 0x80, 0) << "AAh needs a moment";
    EXPECT_NE(inp(kBase + 0x0C) & 0x80, 0) << "busy while resetting";
    AdvanceTime(100 * kMicro);
    EXPECT_NE(inp(kBase + 0x0E) & 0x80, 0);
    EXPECT_EQ(inp(kBase + 0x0A), 0xAA);
    EXPECT_EQ(inp(kBase + 0x0C) & 0x80, 0) << "ready for commands";
    DspWrite(kBase, 0xE1);
    EXPECT_EQ(DspRead(kBase), c.major);
    EXPECT_EQ(DspRead(kBase), c.minor);
    // DspRead gives -1 when no byte is waiting.
    EXPECT_EQ(DspRead(kBase), -1) << "nothing more";
  }
}

TEST_F(CardTest, MixerMasterVolumeReadsBackOnProAnd16Only) {
  struct Case {
    SoundCardType type;
    bool reads_back;
  };
  const Case cases[] = {{SoundCardType::kSb, false}, {SoundCardType::kSbPro, true}, {SoundCardType::kSb16, true}};
  for (const Case& c : cases) {
    testutil::MachineFixture fx(Card(c.type));
    // Register 0 resets the mixer before the master volume is read.
    WriteMixer(kBase, 0x00, 0x00);
    u8 saved = ReadMixer(kBase, 0x22);
    WriteMixer(kBase, 0x22, 0xF3);
    // The plain card has no mixer, so the register reads 0xFF whatever was written.
    EXPECT_EQ(ReadMixer(kBase, 0x22), c.reads_back ? 0xF3 : 0xFF);
    WriteMixer(kBase, 0x22, saved);
    EXPECT_EQ(ReadMixer(kBase, 0x22), saved);
  }
}

TEST_F(CardTest, Sb16MasterRegistersPairWithTheOldOne) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb16));
  WriteMixer(kBase, 0x30, 27 << 3);
  WriteMixer(kBase, 0x31, 27 << 3);
  // 27 << 3 is 0xD8. The old register 0x22 shows 27 >> 1 = 13 in each nibble, which gives 0xDD.
  EXPECT_EQ(ReadMixer(kBase, 0x30), 0xD8);
  EXPECT_EQ(ReadMixer(kBase, 0x22), 0xDD);
  WriteMixer(kBase, 0x22, 0xCC);
  // A nibble of 12 written to 0x22 reads back as 25 << 3 = 0xC8 in both new registers.
  EXPECT_EQ(ReadMixer(kBase, 0x30), 0xC8);
  EXPECT_EQ(ReadMixer(kBase, 0x31), 0xC8);
  WriteMixer(kBase, 0x00, 0);
  EXPECT_EQ(ReadMixer(kBase, 0x30), 0xC0) << "mixer reset";
}

TEST_F(CardTest, ProbeBlockEndsAfter54MsWithOneInterrupt) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb16));
  Install(5);
  ASSERT_TRUE(ResetDsp(kBase));
  FillPattern(kBuffer, 1200);
  Nanos start = Now();
  StartBlockSb(1, 1200, 0xD3);
  RunFor(800 * kMilli);
  EXPECT_EQ(g_irqs, 1);
  // 1200 bytes at 1,000,000 / 45 bytes a second.
  EXPECT_NEAR(double(g_irq_at - start), 54.0 * kMilli, 0.1 * kMilli);
  EXPECT_EQ(SbBytesPlayed(), 1200u);
  // A single-cycle DMA channel masks itself at terminal count, so the card stops taking bytes.
  EXPECT_TRUE(DmaMasked(1)) << "single-cycle channel masked at terminal count";
  EXPECT_FALSE(SbPlaying());
}

// The chain of the game: each interrupt starts the next block.
int g_chain_channel = 1;
u32 g_chain_bytes = 0;
// Acknowledges the card, then starts the next block from inside the interrupt, as the game's chain
// does.
void ChainHandler(Regs&) {
  ++g_irqs;
  inp(kBase + 0x0E);
  StartBlockSb(g_chain_channel, g_chain_bytes, 156);
  outp(0x20, 0x20);
}

TEST_F(CardTest, ChainedBlocksPlayTenThousandBytesASecondOnEveryLine) {
  struct Case {
    int irq, dma;
  };
  // Includes IRQ 2, which uses vector 10, and DMA channels 0, 1 and 3.
  const Case cases[] = {{5, 1}, {7, 0}, {2, 3}, {3, 1}};
  for (const Case& c : cases) {
    testutil::MachineFixture fx(Card(SoundCardType::kSb, c.irq, c.dma));
    g_irqs = 0;
    g_chain_channel = c.dma;
    g_chain_bytes = 8000;
    SetVect(c.irq == 2 ? 10 : c.irq + 8, ChainHandler);
    ASSERT_TRUE(ResetDsp(kBase));
    // D1h turns the speaker on.
    DspWrite(kBase, 0xD1);
    FillPattern(kBuffer, 8000);
    StartBlockSb(c.dma, 8000, 156);
    RunFor(3500 * kMilli);
    // Each 8000-byte block lasts 800 ms, so blocks end at 800, 1600, 2400 and 3200 ms within 3500
    // ms. That gives 4 interrupts and 35000 bytes by the end.
    EXPECT_EQ(g_irqs, 4) << "irq " << c.irq;
    EXPECT_NEAR(double(SbBytesPlayed()), 35000.0, 10.0) << "irq " << c.irq;
  }
}

TEST_F(CardTest, InterruptLineStaysUpUntilStatusIsRead) {
  testutil::MachineFixture fx(Card(SoundCardType::kSbPro));
  g_irqs = 0;
  // Vector 13 is IRQ 5, the default line.
  SetVect(13, [](Regs&) {  // acknowledges the PIC but not the card
    ++g_irqs;
    outp(0x20, 0x20);
  });
  ASSERT_TRUE(ResetDsp(kBase));
  // 100 bytes at 10000 a second take 10 ms, well inside the 20 ms run.
  StartBlockSb(1, 100, 156);
  RunFor(20 * kMilli);
  EXPECT_EQ(g_irqs, 1);
  StartBlockSb(1, 100, 156);
  RunFor(20 * kMilli);
  EXPECT_EQ(g_irqs, 1) << "no new edge while the line is still up";
  inp(kBase + 0x0E);
  StartBlockSb(1, 100, 156);
  RunFor(20 * kMilli);
  EXPECT_EQ(g_irqs, 2);
}

TEST_F(CardTest, Line10NeverReachesTheMasterPic) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb16, 10));
  ASSERT_TRUE(ResetDsp(kBase));
  std::uint64_t before[8];
  for (int i = 0; i < 8; ++i) before[i] = IrqCount(i);
  StartBlockSb(1, 1200, 0xD3);
  RunFor(200 * kMilli);
  EXPECT_EQ(SbBlocksDone(), 1u);
  // The slave-side line must not request any master line; bit 0, the timer, is left out of the
  // check.
  EXPECT_EQ(PicRequests() & ~0x01, 0);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(IrqCount(i), before[i]) << "irq " << i;
}

TEST_F(CardTest, AbsentCardReadsFFAndNeverInterrupts) {
  testutil::MachineFixture fx(Card(SoundCardType::kNone));
  // Every port in the card's range reads 0xFF when no card is fitted.
  for (u16 p = 0x210; p <= 0x28F; ++p) ASSERT_EQ(inp(p), 0xFF) << std::hex << p;
  EXPECT_FALSE(ResetDsp(kBase));
  std::uint64_t before = IrqCount(5);
  StartBlockSb(1, 1200, 0xD3);
  RunFor(200 * kMilli);
  EXPECT_EQ(IrqCount(5), before);
  EXPECT_EQ(SbBytesPlayed(), 0u);
  // Nothing took bytes up to terminal count, so the channel was never masked.
  EXPECT_FALSE(DmaMasked(1)) << "nobody took the bytes";
}

TEST_F(CardTest, MaskedChannelStallsTheDsp) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb));
  Install(5);
  ASSERT_TRUE(ResetDsp(kBase));
  DspWrite(kBase, 0x40);
  DspWrite(kBase, 156);
  ProgramDma(1, kBuffer, 500);
  DspWrite(kBase, 0x14);
  DspWrite(kBase, u8(499));
  DspWrite(kBase, u8(499 >> 8));
  // The block is started but the channel is still masked, so no byte moves.
  RunFor(200 * kMilli);  // the channel is still masked
  EXPECT_EQ(SbBytesPlayed(), 0u);
  EXPECT_EQ(g_irqs, 0);
  Nanos start = Now();
  UnmaskDma(1);
  RunFor(100 * kMilli);
  EXPECT_EQ(g_irqs, 1);
  // 500 bytes at 100 us each take 50 ms, counted from the unmask.
  EXPECT_NEAR(double(g_irq_at - start), 50.0 * kMilli, 1.1 * kMilli);
}

TEST_F(CardTest, CountRegisterFollowsPlayback) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb));
  ASSERT_TRUE(ResetDsp(kBase));
  StartBlockSb(1, 8000, 156);
  AdvanceTime(10 * kMilli + 50 * kMicro);
  // Writing port 0x0C clears the DMA flip-flop, so the two reads of channel 1's count give the low
  // byte and then the high byte.
  outp(0x0C, 0);
  u16 count = u16(inp(0x03) | (inp(0x03) << 8));
  // The count starts at n - 1 = 7999, and 10.05 ms at 100 us a byte takes 100 bytes off it.
  EXPECT_NEAR(double(count), 7999.0 - 100.0, 2.0) << "100 bytes in 10 ms";
}

TEST_F(CardTest, HaltAndContinue) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb));
  ASSERT_TRUE(ResetDsp(kBase));
  StartBlockSb(1, 8000, 156);
  RunFor(100 * kMilli);
  // D0h halts the transfer and D4h continues it; no bytes move while halted.
  DspWrite(kBase, 0xD0);
  std::uint64_t at_halt = SbBytesPlayed();
  // 100 ms at 10000 bytes a second is 1000 bytes.
  EXPECT_NEAR(double(at_halt), 1000.0, 15.0);
  RunFor(100 * kMilli);
  EXPECT_EQ(SbBytesPlayed(), at_halt);
  DspWrite(kBase, 0xD4);
  RunFor(100 * kMilli);
  EXPECT_NEAR(double(SbBytesPlayed()), 2000.0, 30.0);
}

// The game's Sound Blaster 16 path: C6h (auto-initialising) for the first
// block, then the DMA channel reprogrammed and 45h for each following one.
void Sb16Block(u32 n, bool first) {
  DspWrite(kBase, 0x40);
  DspWrite(kBase, 156);
  ProgramDma(1, kBuffer, n);
  if (first) {
    // C6h is 8-bit auto-initialising output, and mode byte 20h is what this test expects to give
    // two channels.
    DspWrite(kBase, 0xC6);
    DspWrite(kBase, 0x20);
    DspWrite(kBase, u8(n - 1));
    DspWrite(kBase, u8((n - 1) >> 8));
  } else {
    // 45h continues auto-initialising output using the length already set, so no length bytes
    // follow.
    DspWrite(kBase, 0x45);
  }
  UnmaskDma(1);
}
void Sb16Handler(Regs&) {
  ++g_irqs;
  inp(kBase + 0x0E);
  Sb16Block(630, false);
  outp(0x20, 0x20);
}

TEST_F(CardTest, Sb16StereoBlocksChainWithContinue) {
  testutil::MachineFixture fx(Card(SoundCardType::kSb16));
  AudioSink sink;
  SetHostSink(&sink);
  g_irqs = 0;
  SetVect(13, Sb16Handler);
  ASSERT_TRUE(ResetDsp(kBase));
  FillPattern(kBuffer, 630);
  Sb16Block(630, true);
  RunFor(kSecond);
  AudioOutFlush();
  SetHostSink(nullptr);
  // 315 stereo frames a block at 10000 frames a second: 31.5 ms.
  EXPECT_NEAR(g_irqs, 31, 1);
  EXPECT_NEAR(double(SbBytesPlayed()), 20000.0, 700.0);
  EXPECT_EQ(sink.channels, 2);
  EXPECT_EQ(sink.rate, 10000);
  EXPECT_FALSE(sink.mixed_formats);
}

TEST_F(CardTest, ProStereoBitInterleavesLeftAndRight) {
  testutil::MachineFixture fx(Card(SoundCardType::kSbPro));
  AudioSink sink;
  SetHostSink(&sink);
  ASSERT_TRUE(ResetDsp(kBase));
  DspWrite(kBase, 0xD1);
  // Bit 1 of mixer register 0Eh selects stereo output on the Pro.
  WriteMixer(kBase, 0x0E, ReadMixer(kBase, 0x0E) | 0x02);
  // Even bytes are 0x40 and odd bytes 0xC0, so each stereo frame is 0x40 then 0xC0.
  for (u32 i = 0; i < 2000; ++i) WriteLinear(kBuffer + i, (i & 1) ? 0xC0 : 0x40);
  DspWrite(kBase, 0x40);
  DspWrite(kBase, 206);  // 20000 bytes a second: 10000 stereo frames
  ProgramDma(1, kBuffer, 2000);
  // 48h sets the block size to 2000 bytes, and 91h then starts high-speed 8-bit output with that
  // size.
  DspWrite(kBase, 0x48);
  DspWrite(kBase, u8(1999));
  DspWrite(kBase, u8(1999 >> 8));
  DspWrite(kBase, 0x91);
  UnmaskDma(1);
  RunFor(200 * kMilli);
  AudioOutFlush();
  SetHostSink(nullptr);
  EXPECT_EQ(SbBlocksDone(), 1u);
  EXPECT_EQ(sink.channels, 2);
  EXPECT_EQ(sink.rate, 10000);
  ASSERT_GE(sink.bytes.size(), 2000u);
  std::size_t start = 0;
  while (start < sink.bytes.size() && sink.bytes[start] == 0x80) ++start;
  ASSERT_EQ(start % 2, 0u) << "frames stay whole";
  for (std::size_t i = start; i < start + 2000; i += 2) {
    ASSERT_EQ(sink.bytes[i], 0x40) << i;
    ASSERT_EQ(sink.bytes[i + 1], 0xC0) << i;
  }
}

TEST_F(CardTest, SpeakerOffMutesTheOlderCards) {
  struct Case {
    SoundCardType type;
    bool muted;
  };
  const Case cases[] = {{SoundCardType::kSb, true}, {SoundCardType::kSbPro, true}, {SoundCardType::kSb16, false}};
  for (const Case& c : cases) {
    testutil::MachineFixture fx(Card(c.type));
    AudioSink sink;
    SetHostSink(&sink);
    ASSERT_TRUE(ResetDsp(kBase));
    // D8h reports the speaker state; 0x00 means off, which every card should show after reset.
    DspWrite(kBase, 0xD8);
    EXPECT_EQ(DspRead(kBase), 0x00) << "off after reset";
    for (u32 i = 0; i < 1000; ++i) WriteLinear(kBuffer + i, 0xF0);
    StartBlockSb(1, 1000, 156);
    RunFor(200 * kMilli);
    AudioOutFlush();
    SetHostSink(nullptr);
    bool loud = false;
    for (u8 b : sink.bytes) loud |= b == 0xF0;
    // The SB16 plays 0xF0 bytes with the speaker off; the two older cards never pass them to the
    // sink.
    EXPECT_EQ(loud, !c.muted);
    EXPECT_EQ(SbBytesPlayed(), 1000u) << "muted bytes are still taken";
  }
}

TEST(CardConfig, BadSettingsStopTheSwitchOn) {
  struct Case {
    u16 port;
    int irq, dma;
    const char* word;
  };
  // Port 0x200, port 0x225, IRQ 4 and DMA 2 are each expected to be refused, with the error naming
  // the setting.
  const Case cases[] = {{0x200, 5, 1, "port"}, {0x225, 5, 1, "port"}, {0x220, 4, 1, "interrupt"}, {0x220, 5, 2, "DMA"}};
  for (const Case& c : cases) {
    testutil::TempDir root;
    MachineConfig cfg;
    // A fresh temporary data root per case, so no state is left over between cases.
    cfg.data_root = root.str();
    cfg.sb_port = c.port;
    cfg.sb_irq = c.irq;
    cfg.sb_dma = c.dma;
    try {
      Machine m(cfg);
      ADD_FAILURE() << "accepted " << c.word;
    } catch (const MachineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.word), std::string::npos) << e.what();
    }
  }
}

}  // namespace
