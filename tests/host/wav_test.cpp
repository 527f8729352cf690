/*
 * Checks the WAV writer on its own and when fed by the emulated Sound Blaster. The writer takes
 * pieces of unsigned 8-bit samples with their channel count and rate; the first piece fixes the
 * file's format and later ones are converted to it. ReadWav parses the 44-byte header and checks
 * its sizes against the file. The card test programs the DSP and DMA channel 1 for single blocks,
 * chains a new block from the interrupt handler for three seconds of emulated time, and routes the
 * machine's audio through a HostSink into the writer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/wav.h"
#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/soundblaster.h"
#include "test_util.h"

namespace {

using u8 = std::uint8_t;

struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::uint32_t riff_size = 0, byte_rate = 0, align = 0;
  std::vector<u8> data;
};

// Reads n bytes little-endian, building from the highest byte down: the bytes 01 02 give 0x0201.
std::uint32_t Le(const std::string& s, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | u8(s[at + std::size_t(i)]);
  return v;
}

Wav ReadWav(const std::filesystem::path& p) {
  std::string s = testutil::ReadFile(p);
  Wav w;
  EXPECT_GE(s.size(), 44u);
  // A file shorter than the header has nothing to read; the failure is already recorded, so an
  // empty Wav is returned.
  if (s.size() < 44) return w;
  EXPECT_EQ(s.substr(0, 4), "RIFF");
  EXPECT_EQ(s.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(s.substr(36, 4), "data");
  // The offsets are those of the 44-byte header: RIFF size at 4, format at 20, channels at 22,
  // rate at 24, byte rate at 28, block align at 32, bits at 34 and data size at 40.
  w.riff_size = Le(s, 4, 4);
  w.format = int(Le(s, 20, 2));
  w.channels = int(Le(s, 22, 2));
  w.rate = int(Le(s, 24, 4));
  w.byte_rate = Le(s, 28, 4);
  w.align = Le(s, 32, 2);
  w.bits = int(Le(s, 34, 2));
  std::uint32_t n = Le(s, 40, 4);
  EXPECT_EQ(n, s.size() - 44) << "data size patched";
  EXPECT_EQ(w.riff_size, s.size() - 8);
  w.data.assign(s.begin() + 44, s.end());
  return w;
}

TEST(WavWriter, HeaderAndDataOfUnsignedPcm) {
  testutil::TempDir dir;
  std::vector<u8> samples(1000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = u8(i);
  {
    host::WavWriter w((dir / "a.wav").string());
    w.Write(samples.data(), 600, 2, 10000);
    w.Write(samples.data() + 600, 400, 2, 10000);
    w.Close();
    w.Close();  // a second close changes nothing
  }
  Wav wav = ReadWav(dir / "a.wav");
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, 10000);
  EXPECT_EQ(wav.bits, 8);
  // Byte rate = rate × channels × bytes a sample = 10000 × 2 × 1 = 20000; the block align is 2 ×
  // 1.
  EXPECT_EQ(wav.byte_rate, 20000u);
  EXPECT_EQ(wav.align, 2u);
  EXPECT_EQ(wav.data, samples);
}

TEST(WavWriter, NothingWrittenIsAnEmptyValidFile) {
  testutil::TempDir dir;
  { host::WavWriter w((dir / "e.wav").string()); }  // closed by the destructor
  Wav wav = ReadWav(dir / "e.wav");
  // With nothing written there is no first piece, yet the header still states mono and a positive
  // rate.
  EXPECT_EQ(wav.channels, 1);
  EXPECT_GT(wav.rate, 0);
  EXPECT_TRUE(wav.data.empty());
}

TEST(WavWriter, OtherFormatsAreConvertedToTheFirst) {
  testutil::TempDir dir;
  std::vector<u8> mono(22050);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = u8(i / 100);
  {
    host::WavWriter w((dir / "c.wav").string());
    u8 first[4] = {1, 2, 3, 4};
    w.Write(first, 4, 2, 11025);  // fixes stereo at 11025 Hz
    // 50 pieces of 441 mono samples at 22050 Hz make one second. Each piece is 220.5 output
    // frames, so exactly 11025 frames come out only if the half frame is carried from piece to
    // piece.
    for (std::size_t at = 0; at < mono.size(); at += 441) w.Write(mono.data() + at, 441, 1, 22050);
  }
  Wav wav = ReadWav(dir / "c.wav");
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, 11025);
  ASSERT_EQ(wav.data.size(), 4u + 2u * 11025u) << "one second, no drift over the pieces";
  for (std::size_t f = 0; f < 11025; ++f) {
    // Halving the rate keeps every second mono sample, copied to both channels, after the 4 bytes
    // of the first piece.
    ASSERT_EQ(wav.data[4 + 2 * f], mono[2 * f]) << f;
    ASSERT_EQ(wav.data[5 + 2 * f], mono[2 * f]) << f;
  }
}

TEST(WavWriter, StereoFoldsToMono) {
  testutil::TempDir dir;
  {
    host::WavWriter w((dir / "m.wav").string());
    u8 one = 0x80;
    w.Write(&one, 1, 1, 8000);
    u8 stereo[4] = {0x00, 0xFF, 0x40, 0x60};
    w.Write(stereo, 4, 2, 8000);
  }
  // The first piece fixes mono, and each stereo frame becomes the mean rounded up: 0x00 and 0xFF
  // give 0x80, and 0x40 and 0x60 give 0x50.
  EXPECT_EQ(ReadWav(dir / "m.wav").data, (std::vector<u8>{0x80, 0x80, 0x50}));
}

TEST(WavWriter, UnwritablePathIsNamed) {
  testutil::TempDir dir;
  std::string path = (dir / "no" / "such" / "dir.wav").string();
  try {
    host::WavWriter w(path);
    ADD_FAILURE() << "opened " << path;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

// The machine's sound output straight into a WAV file.
struct WavSink : vpc::HostSink {
  host::WavWriter* wav;
  explicit WavSink(host::WavWriter* w) : wav(w) {}
  void OnAudio(const vpc::u8* d, std::size_t n, int ch, int r) override { wav->Write(d, n, ch, r); }
};

// The card's I/O base. Reset is at +6, read data at +0x0A, write at +0x0C, and read status and
// interrupt acknowledge at +0x0E.
constexpr vpc::u16 kBase = 0x220;
// Page 3 with address 0, as StartBlock programs it, points DMA here.
constexpr std::uint32_t kBuffer = 0x30000;
constexpr std::uint32_t kBlock = 8000;
int g_blocks = 0;

void Dsp(vpc::u8 v) {
  // Bit 7 of the write-status port stays set while the DSP cannot take a byte.
  while (vpc::inp(kBase + 0x0C) & 0x80) {}
  vpc::outp(kBase + 0x0C, v);
}

void StartBlock() {
  Dsp(0x40);
  // Time constant 156 gives 1,000,000 / (256 − 156) = 10,000 Hz, the rate the file must show.
  Dsp(156);
  // DMA channel 1 is masked while it is programmed. The flip-flop is cleared, mode 0x49 is set,
  // and address and count (kBlock − 1 = 7999) go in low byte first, then the page. The DSP's 0x14
  // command takes the same length − 1, and only then is the channel unmasked.
  vpc::outp(0x0A, 5);
  vpc::outp(0x0C, 0);
  vpc::outp(0x0B, 0x49);
  vpc::outp(0x02, 0x00);
  vpc::outp(0x02, 0x00);
  vpc::outp(0x03, vpc::u8(kBlock - 1));
  vpc::outp(0x03, vpc::u8((kBlock - 1) >> 8));
  vpc::outp(0x83, 0x03);
  Dsp(0x14);
  Dsp(vpc::u8(kBlock - 1));
  Dsp(vpc::u8((kBlock - 1) >> 8));
  vpc::outp(0x0A, 1);
}

void ChainHandler(vpc::Regs&) {
  // Reading +0x0E acknowledges the card's interrupt. The refill and the next block happen before
  // the end-of-interrupt goes to the PIC at port 0x20.
  vpc::inp(kBase + 0x0E);
  ++g_blocks;
  // The next block's bytes: each block different, as a mixer would make them.
  for (std::uint32_t i = 0; i < kBlock; ++i) vpc::WriteLinear(kBuffer + i, vpc::u8(i * 3 + g_blocks * 17));
  StartBlock();
  vpc::outp(0x20, 0x20);
}

TEST(WavFromTheCard, HoldsExactlyTheBytesTheDmaDelivered) {
  vpc::MachineConfig cfg;
  cfg.sound = vpc::SoundCardType::kSb;
  testutil::MachineFixture fx(cfg);
  std::string path = (fx.root / "out.wav").string();
  std::vector<u8> delivered;
  {
    host::WavWriter wav(path);
    WavSink sink(&wav);
    vpc::SetHostSink(&sink);
    g_blocks = 0;
    // IRQ 5 is vector 13 (8 + 5).
    vpc::SetVect(13, ChainHandler);
    // A reset pulse, then a wait for data ready and the 0xAA the DSP answers a reset with.
    vpc::outp(kBase + 6, 1);
    vpc::outp(kBase + 6, 0);
    while (!(vpc::inp(kBase + 0x0E) & 0x80)) {}
    ASSERT_EQ(vpc::inp(kBase + 0x0A), 0xAA);
    // 0xD1 turns the DSP speaker on.
    Dsp(0xD1);
    for (std::uint32_t i = 0; i < kBlock; ++i) vpc::WriteLinear(kBuffer + i, vpc::u8(i * 3));
    StartBlock();
    vpc::Nanos start = vpc::Now();
    while (vpc::Now() - start < 3 * vpc::kSecond) vpc::Idle();
    // From here the handler only acknowledges, so the block playing finishes and no new one
    // follows.
    vpc::SetVect(13, [](vpc::Regs&) {
      vpc::inp(kBase + 0x0E);
      vpc::outp(0x20, 0x20);
    });
    while (vpc::SbPlaying()) vpc::Idle();
    // Flushing hands any buffered audio to the sink before it is detached.
    vpc::AudioOutFlush();
    vpc::SetHostSink(nullptr);
    wav.Close();
  }
  // Blocks 0..g_blocks were played in full.
  for (int b = 0; b <= g_blocks; ++b)
    for (std::uint32_t i = 0; i < kBlock; ++i) delivered.push_back(vpc::u8(i * 3 + b * 17));
  EXPECT_EQ(vpc::SbBytesPlayed(), delivered.size());
  // About 3 s at 10,000 Hz is 30,000 bytes, close to 10000 after dividing by 3.
  EXPECT_NEAR(double(delivered.size()) / 3.0, 10000.0, 3000.0);

  Wav w = ReadWav(path);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 10000);
  std::size_t lead = 0;
  while (lead < w.data.size() && w.data[lead] == 0x80 && lead < 10) ++lead;
  EXPECT_LE(lead, 2u) << "the card started within the first 0.2 ms";
  ASSERT_GE(w.data.size(), lead + delivered.size());
  EXPECT_TRUE(std::equal(delivered.begin(), delivered.end(), w.data.begin() + std::ptrdiff_t(lead)));
  // After the card's bytes only silence may follow.
  for (std::size_t i = lead + delivered.size(); i < w.data.size(); ++i) ASSERT_EQ(w.data[i], 0x80);
}

}  // namespace
