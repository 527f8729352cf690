/*
 * Drives the emulated PC speaker and Sound Blaster through their ports and checks the bytes the
 * audio output hands to a test sink: the rate, the channel count, whether formats were mixed, and
 * the samples themselves. Speaker tones are set on PIT channel 2 and gated through port 0x61. Card
 * sound comes from single-cycle 8-bit DMA blocks started by StartBlock, which ChainHandler
 * restarts from the card's interrupt. Each test advances virtual time by idling and flushes the
 * output before reading the sink.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/soundblaster.h"
#include "machine/speaker.h"
#include "soundblaster_test_helpers.h"
#include "test_util.h"

using namespace vpc;
using namespace soundtest;

namespace {

constexpr u16 kBase = 0x220;
constexpr u32 kBuffer = 0x20000;

// Idles until the virtual clock has moved at least d, so the devices produce output for that span.
void RunFor(Nanos d) {
  Nanos end = Now() + d;
  while (Now() < end) Idle();
}

// The divisor is taken from the PIT's 1193180 Hz input, so 1000 Hz gives 1193; it is sent low byte
// then high byte after the mode command, then bits 0 and 1 of port 0x61 switch the speaker on.
void SpeakerTone(unsigned hz) {
  u16 divisor = u16(1193180 / hz);
  outp(0x43, 0xB6);
  outp(0x42, u8(divisor));
  outp(0x42, u8(divisor >> 8));
  outp(0x61, u8(inp(0x61) | 3));
}
void SpeakerOff() { outp(0x61, u8(inp(0x61) & ~3)); }

// Counts crossings of the 0x80 midline between neighbouring samples; a 1000 Hz square wave crosses
// twice a cycle, 2000 times a second.
int Edges(const std::vector<u8>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += (s[i] > 0x80) != (s[i - 1] > 0x80);
  return n;
}

// The time constant sets the rate as 1000000 / (256 - tc): 156 gives 10000 Hz and 0xD3 gives 22222
// Hz. The DSP takes the length as n - 1, low byte first, so 8000 is sent as 7999.
void StartBlock(u32 n, u8 tc) {
  DspWrite(kBase, 0x40);
  DspWrite(kBase, tc);
  ProgramDma(1, kBuffer, n);
  DspWrite(kBase, 0x14);
  DspWrite(kBase, u8(n - 1));
  DspWrite(kBase, u8((n - 1) >> 8));
  UnmaskDma(1);
}

u32 g_block = 0;
int g_blocks_left = 0;
// g_blocks_left includes the block just finished, so a start value of 5 means the test's first
// block plus four restarts; the status read acknowledges the card before the end-of-interrupt.
void ChainHandler(Regs&) {
  inp(kBase + 0x0E);
  if (--g_blocks_left > 0) StartBlock(g_block, 156);
  outp(0x20, 0x20);
}

struct AudioTest : ::testing::Test {
  testutil::MachineFixture fx;
  AudioSink sink;
  void SetUp() override { SetHostSink(&sink); }
  void TearDown() override { SetHostSink(nullptr); }
};

TEST_F(AudioTest, SpeakerAloneSoundsAt22050HzMono) {
  SpeakerTone(1000);
  EXPECT_TRUE(SpeakerSounding());
  RunFor(kSecond);
  SpeakerOff();
  RunFor(500 * kMilli);
  AudioOutFlush();
  EXPECT_EQ(sink.channels, 1);
  EXPECT_EQ(sink.rate, kSpeakerRate);
  EXPECT_FALSE(sink.mixed_formats);
  // One second of tone plus half a second of silence at the speaker rate, within 1%.
  ASSERT_NEAR(double(sink.bytes.size()), 1.5 * kSpeakerRate, 0.01 * kSpeakerRate);
  EXPECT_NEAR(Edges(sink.bytes, 0, kSpeakerRate), 2000, 4) << "1000 Hz square wave";
  // Allows 200 samples of slack after the tone stops, then expects only silence.
  for (std::size_t i = kSpeakerRate + 200; i < sink.bytes.size(); ++i) ASSERT_EQ(sink.bytes[i], 0x80) << i;
  EXPECT_EQ(AudioOutFrames(), sink.bytes.size());
}

TEST_F(AudioTest, GateOrDataBitAloneIsSilent) {
  for (u8 bits : {u8(1), u8(2)}) {
    outp(0x43, 0xB6);
    outp(0x42, 0x00);
    outp(0x42, 0x04);
    outp(0x61, bits);
    EXPECT_FALSE(SpeakerSounding());
  }
  RunFor(200 * kMilli);
  AudioOutFlush();
  EXPECT_TRUE(sink.bytes.empty()) << "nothing heard yet: no format, no output";
}

TEST_F(AudioTest, SilenceBeforeTheFirstSoundIsSentInItsFormat) {
  RunFor(500 * kMilli);
  AudioOutFlush();
  EXPECT_EQ(sink.bytes.size(), 0u);
  SpeakerTone(500);
  RunFor(100 * kMilli);
  AudioOutFlush();
  std::size_t quiet = std::size_t(std::find_if(sink.bytes.begin(), sink.bytes.end(), [](u8 b) { return b != 0x80; }) -
                                  sink.bytes.begin());
  // The half second before the tone is sent as silence once the tone has given the output a
  // format.
  EXPECT_NEAR(double(quiet), 0.5 * kSpeakerRate, 0.01 * kSpeakerRate);
}

TEST_F(AudioTest, ChainedBlocksReachTheHostByteForByte) {
  g_block = 8000;
  g_blocks_left = 5;
  SetVect(13, ChainHandler);
  ASSERT_TRUE(ResetDsp(kBase));
  DspWrite(kBase, 0xD1);
  std::vector<u8> pattern = FillPattern(kBuffer, 8000);
  StartBlock(8000, 156);
  RunFor(4100 * kMilli);
  AudioOutFlush();
  EXPECT_EQ(SbBlocksDone(), 5u);
  EXPECT_EQ(sink.channels, 1);
  EXPECT_EQ(sink.rate, 10000);
  EXPECT_FALSE(sink.mixed_formats);
  // The time before the first block (the reset, about 0.2 ms) is silence in
  // the card's format; then the blocks follow without a gap; after the last,
  // silence goes on.
  std::size_t lead = 0;
  while (lead < sink.bytes.size() && sink.bytes[lead] == 0x80 && lead < 10) ++lead;
  EXPECT_LE(lead, 3u);
  ASSERT_GE(sink.bytes.size(), lead + 40000u);
  // Five blocks of the same 8000-byte pattern make 40000 bytes, 4 s at 10000 Hz.
  for (std::size_t i = 0; i < 40000; ++i) ASSERT_EQ(sink.bytes[lead + i], pattern[i % 8000]) << i;
  for (std::size_t i = lead + 40000; i < sink.bytes.size(); ++i) ASSERT_EQ(sink.bytes[i], 0x80) << i;
  // 4.1 s at 10000 Hz is 41000 bytes.
  EXPECT_NEAR(double(sink.bytes.size()), 41000.0, 100.0) << "the quiet time after the chain is kept";
}

TEST_F(AudioTest, QuietCardInAnotherFormatKeepsTheFormat) {
  SpeakerTone(440);
  RunFor(100 * kMilli);
  SpeakerOff();
  ASSERT_TRUE(ResetDsp(kBase));
  for (u32 i = 0; i < 1200; ++i) WriteLinear(kBuffer + i, 0x80);
  StartBlock(1200, 0xD3);  // silence at 22222 bytes a second, as a probe plays
  RunFor(200 * kMilli);
  AudioOutFlush();
  EXPECT_FALSE(sink.mixed_formats);
  EXPECT_EQ(sink.rate, kSpeakerRate);
  // 100 ms of tone plus 200 ms of silent card playback, all kept at the speaker rate.
  EXPECT_NEAR(double(sink.bytes.size()), 0.3 * kSpeakerRate, 0.01 * kSpeakerRate) << "time goes on in silence";
  // An audible block switches to the card's format.
  FillPattern(kBuffer, 1200);
  StartBlock(1200, 0xD3);
  RunFor(100 * kMilli);
  AudioOutFlush();
  EXPECT_EQ(sink.rate, 22222);
}

TEST_F(AudioTest, SpeakerIsMixedIntoTheCard) {
  ASSERT_TRUE(ResetDsp(kBase));
  DspWrite(kBase, 0xD1);
  for (u32 i = 0; i < 5000; ++i) WriteLinear(kBuffer + i, 0x90);
  StartBlock(5000, 156);
  RunFor(100 * kMilli);
  SpeakerTone(250);
  RunFor(200 * kMilli);
  AudioOutFlush();
  EXPECT_EQ(sink.rate, 10000);
  bool up = false, down = false;
  for (u8 b : sink.bytes) {
    // The card holds 0x90 steady, so only the speaker's added square wave can move a sample to
    // 0x90 plus or minus its amplitude.
    up |= b == 0x90 + kSpeakerAmplitude;
    down |= b == 0x90 - kSpeakerAmplitude;
  }
  EXPECT_TRUE(up && down);
}

// Builds a fresh machine on each call so that two runs start from the same state and can be
// compared byte for byte.
std::vector<u8> PlayScene() {
  testutil::MachineFixture fx;
  AudioSink sink;
  SetHostSink(&sink);
  SpeakerTone(700);
  RunFor(123 * kMilli);
  SpeakerOff();
  ResetDsp(kBase);
  DspWrite(kBase, 0xD1);
  FillPattern(kBuffer, 3000, 7);
  StartBlock(3000, 156);
  RunFor(300 * kMilli);
  SpeakerTone(1500);
  RunFor(77 * kMilli);
  AudioOutFlush();
  SetHostSink(nullptr);
  return sink.bytes;
}

TEST(AudioRepeat, SameRunSameSound) {
  std::vector<u8> a = PlayScene();
  std::vector<u8> b = PlayScene();
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, b);
}

}  // namespace
