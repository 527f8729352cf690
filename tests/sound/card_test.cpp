// The driver against the virtual Sound Blaster family, 8237 and PIC:
// detection, the block chain, an absent card, and what the quit gives back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/dma.h"
#include "machine/dpmi.h"
#include "machine/interrupts.h"
#include "machine/pit.h"
#include "machine/ports.h"
#include "machine/soundblaster.h"
#include "sound/sound.h"
#include "sound_fixture.h"

namespace {

using soundtest::SoundFixture;
using CardModel = vpc::SoundCardType;

// ---- detection ----

struct DetectCase {
  const char* name;
  CardModel type;
  int port;
  int irq;
  int expect_card;
  int expect_type;
  int expect_result;
  int expect_port;
  int expect_irq;
  int expect_port_index;
  int expect_irq_index;
  vpc::Nanos min_time;  // virtual time the detection takes
  vpc::Nanos max_time;
};

constexpr vpc::Nanos kMs = vpc::kMilli;

const DetectCase kDetects[] = {
    // Two absent ports (202 us each), then three probe candidates (2, 3, 5)
    // of 800 ms each.
    {"Sb", CardModel::kSb, 0x220, 5, 0, 1, 1, 0x220, 5, 1, 2, 2400 * kMs, 2402 * kMs},
    {"SbPro", CardModel::kSbPro, 0x220, 5, 1, 2, 1, 0x220, 5, 1, 2, 2400 * kMs, 2402 * kMs},
    {"Sb16AnswersAsPro", CardModel::kSb16, 0x220, 5, 1, 2, 1, 0x220, 5, 1, 2, 2400 * kMs, 2402 * kMs},
    {"Sb16At280Irq7", CardModel::kSb16, 0x280, 7, 1, 2, 1, 0x280, 7, 7, 3, 3200 * kMs, 3203 * kMs},
    // Line 10 never reaches the master PIC: every candidate is tried (16 last).
    {"Irq10FindsNoLine", CardModel::kSb16, 0x220, 10, 3, 0, 0, 0x220, 16, 0, 0, 4000 * kMs, 4002 * kMs},
    // Nine absent ports, no probe.
    {"NoCard", CardModel::kNone, 0x220, 5, 3, 0, 0, 0x280, 0, 0, 0, 1 * kMs, 3 * kMs},
};

class Detection : public SoundFixture, public ::testing::WithParamInterface<DetectCase> {
 protected:
  static vpc::MachineConfig Config() {
    vpc::MachineConfig config;
    config.sound = GetParam().type;
    config.sb_port = vpc::u16(GetParam().port);
    config.sb_irq = GetParam().irq;
    config.sb_dma = 1;
    return config;
  }
  Detection() : SoundFixture(Config()) {}
};

TEST_P(Detection, FindsTheCardInTheExpectedVirtualTime) {
  const DetectCase& dc = GetParam();
  SetModTempo(6, 4);
  const vpc::IntHandler timer = vpc::GetVect(8);
  std::vector<vpc::IntHandler> irq_vectors;
  for (int line : {2, 3, 5, 7}) irq_vectors.push_back(vpc::GetVect(line + 8));
  const vpc::IntHandler vector24 = vpc::GetVect(24);
  const vpc::u8 mask = vpc::PicMask();

  const vpc::Nanos start = vpc::Now();
  EXPECT_EQ(DetectSoundBlaster(), dc.expect_result);
  const vpc::Nanos took = vpc::Now() - start;
  EXPECT_GE(took, dc.min_time);
  EXPECT_LE(took, dc.max_time);

  EXPECT_EQ(SoundCard, dc.expect_card);
  EXPECT_EQ(SoundCardType, dc.expect_type);
  EXPECT_EQ(SbPort, dc.expect_port);
  if (dc.expect_result == 1 || dc.irq == 10) {
    EXPECT_EQ(SbIrq, dc.expect_irq);
  }
  if (dc.expect_result == 1) {
    EXPECT_EQ(SoundPortIndex, dc.expect_port_index);
    EXPECT_EQ(SoundIrqIndex, dc.expect_irq_index);
    EXPECT_EQ(SoundDmaIndex, 1);
    EXPECT_EQ(StereoOutput, dc.expect_card == 1 ? 1 : 0);
  }
  // The probe and the tick handler leave vectors and mask as they were.
  EXPECT_EQ(vpc::GetVect(8), timer);
  int i = 0;
  for (int line : {2, 3, 5, 7}) EXPECT_EQ(vpc::GetVect(line + 8), irq_vectors[std::size_t(i++)]) << line;
  EXPECT_EQ(vpc::GetVect(24), vector24);
  EXPECT_EQ(vpc::PicMask(), mask);
}

INSTANTIATE_TEST_SUITE_P(Cards, Detection, ::testing::ValuesIn(kDetects),
                         [](const auto& info) { return std::string(info.param.name); });

class Card : public SoundFixture {
 protected:
  explicit Card(CardModel type = CardModel::kSb16) : SoundFixture(type) {}
  // The start-up order of the game up to the first output start (the
  // calibration screen), with menu music playing on channel 4.
  void StartLikeTheGame(bool choose_sb16 = false) {
    SoundOff = 1;
    SetModTempo(6, 4);
    StartPlaybackTimer();
    DetectSoundBlaster();
    if (choose_sb16) {  // the launcher dialogue's "Soundblaster 16"
      SoundCard = 2;
      Sb16Mode = 1;
      SoundCardType = 2;
    }
    SfxVolume = 41;
    MusicVolume = 12;
    SoundOff = SoundCard == 3 ? 1 : 0;
    SoundStart();
    ModName[0] = '\0';
    MixMode = 0;
    RestartSoundOutput();
    StopMusic();
    StopAllSamples();
    MasterVolume = 64;
    music_ = Constant(0x7F, 200000);
    std::uint8_t* data = music_.data();
    StartMusicSample(&data, std::int32_t(music_.size()), MusicVolume);
    InstallMusicIsr();
  }
  std::vector<std::uint8_t> music_;
};

TEST_F(Card, SecondDetectionNeitherScansNorProbesAgain) {
  const vpc::u8 master = [] {
    vpc::outp(0x224, 0x22);
    return vpc::inp(0x225);
  }();
  ASSERT_EQ(DetectSoundBlaster(), 1);
  vpc::outp(0x224, 0x22);
  EXPECT_EQ(vpc::inp(0x225), master);  // the mixer test gave 22h back
  const vpc::Nanos start = vpc::Now();
  ASSERT_EQ(DetectSoundBlaster(), 1);
  EXPECT_LT(vpc::Now() - start, kMs);
  EXPECT_EQ(SbPort, 0x220);
  EXPECT_EQ(SoundCard, 1);
}

// ---- one second of output ----

struct OutputCase {
  const char* name;
  CardModel type;
  bool choose_sb16;
  int channels;
  std::uint8_t left;  // the mixed byte of the music alone
  std::uint8_t right;
};

const OutputCase kOutputs[] = {
    // Mono: 20h + R4(48) = 2Ch. Stereo: left is channel 3 (music) with 1
    // (idle), right channel 4 with 2: R2(48) = 24 = 18h both sides.
    {"SbMono", CardModel::kSb, false, 1, 0x2C, 0x2C},
    {"SbProStereo", CardModel::kSbPro, false, 2, 0x18, 0x18},
    {"Sb16AsPro", CardModel::kSb16, false, 2, 0x18, 0x18},
    {"Sb16Commands", CardModel::kSb16, true, 2, 0x18, 0x18},
};

class Output : public Card, public ::testing::WithParamInterface<OutputCase> {
 protected:
  Output() : Card(GetParam().type) {}
};

struct Capture : vpc::HostSink {
  std::vector<std::uint8_t> bytes;
  int channels = 0, rate = 0;
  void OnAudio(const vpc::u8* data, std::size_t count, int ch, int r) override {
    bytes.insert(bytes.end(), data, data + count);
    channels = ch;
    rate = r;
  }
};

TEST_P(Output, OneSecondGivesTheBlockInterruptsAndTenThousandFrames) {
  const OutputCase& oc = GetParam();
  StartLikeTheGame(oc.choose_sb16);
  ASSERT_EQ(OutputRunning, 1);
  ASSERT_EQ(BlockLength, 315);
  ASSERT_EQ(vpc::PitDivisor(0), 5965u);
  vpc::delay(200);  // settle

  Capture sink;
  vpc::SetHostSink(&sink);
  const std::uint64_t irqs = vpc::IrqCount(5);
  const std::uint64_t bytes = vpc::SbBytesPlayed();
  const std::uint64_t out_frames = vpc::AudioOutFrames();
  vpc::delay(1000);
  const std::uint64_t got_irqs = vpc::IrqCount(5) - irqs;
  const std::uint64_t frames = (vpc::SbBytesPlayed() - bytes) / std::uint64_t(oc.channels);
  vpc::SetHostSink(nullptr);

  // 315 frames a block at 10,000 frames a second: 31.7 blocks.
  EXPECT_GE(got_irqs, 31u);
  EXPECT_LE(got_irqs, 32u);
  EXPECT_GE(frames, 9970u);
  EXPECT_LE(frames, 10030u);
  EXPECT_NEAR(double(vpc::AudioOutFrames() - out_frames), 10000.0, 60.0);
  EXPECT_EQ(vpc::AudioOutRate(), 10000);
  EXPECT_EQ(vpc::AudioOutChannels(), oc.channels);

  // What the host hears is the mixed music.
  ASSERT_EQ(sink.channels, oc.channels);
  ASSERT_GT(sink.bytes.size(), 2000u);
  for (std::size_t i = 1000; i < sink.bytes.size(); i += std::size_t(oc.channels)) {
    ASSERT_EQ(sink.bytes[i], oc.left) << i;
    if (oc.channels == 2) {
      ASSERT_EQ(sink.bytes[i + 1], oc.right) << i;
    }
  }
  EXPECT_EQ(MixChannels[4].sampleId, 99);
  EXPECT_GT(ChannelPosition(MixChannels[4]), 20000u);
}

INSTANTIATE_TEST_SUITE_P(Cards, Output, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Card, Sb16SendsItsLengthOnceThenContinues) {
  StartLikeTheGame(true);
  EXPECT_EQ(LastDspLength, 630);
  vpc::delay(300);
  EXPECT_EQ(LastDspLength, 630);
  EXPECT_TRUE(vpc::SbPlaying());
}

TEST_F(Card, Sb16CommandsPlayOnAfterTheSetupScreenRestart) {
  StartLikeTheGame(true);
  vpc::delay(100);
  ApplySoundSettings(2, 0x220, 5, 1);
  const std::uint64_t irqs = vpc::IrqCount(5);
  const std::uint64_t bytes = vpc::SbBytesPlayed();
  vpc::delay(1000);
  EXPECT_GE(vpc::IrqCount(5) - irqs, 31u);
  EXPECT_NEAR(double(vpc::SbBytesPlayed() - bytes), 20000.0, 60.0);
}

TEST_F(Card, StoppedOutputPlaysOutItsBlockAndStops) {
  StartLikeTheGame();
  vpc::delay(100);
  StopSoundOutput();
  EXPECT_EQ(PlaybackPaused, 1);
  vpc::delay(100);
  const std::uint64_t irqs = vpc::IrqCount(5);
  const std::uint64_t blocks = vpc::SbBlocksDone();
  vpc::delay(500);
  EXPECT_EQ(vpc::IrqCount(5), irqs);
  EXPECT_EQ(vpc::SbBlocksDone(), blocks);
  EXPECT_EQ(BlockDone, 0);
  EXPECT_EQ(BlockPending, 1);  // mixed one more block, waits for a start that never comes
}

TEST_F(Card, QuitGivesBackVectorsMaskAndTimerRate) {
  const vpc::IntHandler timer = vpc::GetVect(8);
  const vpc::IntHandler line5 = vpc::GetVect(13);
  StartLikeTheGame();
  vpc::delay(100);
  EXPECT_EQ(vpc::GetVect(8), MusicIsr);
  EXPECT_EQ(vpc::GetVect(13), SbIrqHandler);
  EXPECT_EQ(vpc::PicMask() & 0x20, 0);
  // The quit screen's order.
  StopSoundOutput();
  RemoveMusicIsr();
  SoundShutdown();
  EXPECT_EQ(vpc::GetVect(8), timer);
  EXPECT_EQ(vpc::GetVect(13), line5);
  EXPECT_EQ(vpc::PicMask() & 0x20, 0x20);
  EXPECT_EQ(vpc::PitDivisor(0), 65536u);
  EXPECT_FALSE(vpc::SbPlaying());
}

TEST_F(Card, HandlerIsHookedOnceAndANewLineRestoresTheOld) {
  const vpc::IntHandler line5 = vpc::GetVect(13);
  const vpc::IntHandler line7 = vpc::GetVect(15);
  SbPort = 0x220;
  SbIrq = 5;
  SoundCard = 0;
  SoundCardType = 1;
  InstallSb();
  InstallSb();  // a second output start
  EXPECT_EQ(vpc::GetVect(13), SbIrqHandler);
  SbIrq = 7;
  InstallSb();
  EXPECT_EQ(vpc::GetVect(13), line5);
  EXPECT_EQ(vpc::PicMask() & 0x20, 0x20);
  EXPECT_EQ(vpc::GetVect(15), SbIrqHandler);
  EXPECT_EQ(vpc::PicMask() & 0x80, 0);
  ReleaseSb();
  EXPECT_EQ(vpc::GetVect(15), line7);
  EXPECT_EQ(SbHandlerLine(), -1);
}

TEST_F(Card, SetupScreenRestartsTheOutput) {
  StartLikeTheGame();
  vpc::delay(100);
  // The output pauses, the card is set up again on the same hook, and the
  // block chain runs again.
  ApplySoundSettings(1, 0x220, 5, 1);
  EXPECT_EQ(SoundOff, 0);
  EXPECT_EQ(vpc::GetVect(8), MusicIsr);
  EXPECT_EQ(vpc::GetVect(13), SbIrqHandler);
  EXPECT_EQ(MixChannels[4].sampleId, -1);  // the music was stopped
  const std::uint64_t irqs = vpc::IrqCount(5);
  vpc::delay(1000);
  EXPECT_GE(vpc::IrqCount(5) - irqs, 31u);
  StopSoundOutput();
  RemoveMusicIsr();
  SoundShutdown();
  EXPECT_NE(vpc::GetVect(13), SbIrqHandler);
}

TEST(CardLine10, ChosenLine16PlaysOneBlockAndNeverHangs) {
  vpc::MachineConfig config;
  config.sound = CardModel::kSb16;
  config.sb_irq = 10;
  testutil::MachineFixture machine(config);
  ResetSoundState();
  InitSoundBuffers();
  SetModTempo(6, 4);
  const vpc::IntHandler vector24 = vpc::GetVect(24);
  // The launcher dialogue's "10" is stored as 16.
  SoundCard = 1;
  SoundCardType = 2;
  SbPort = 0x220;
  SbIrq = 16;
  SbDma = 1;
  SoundStart();
  RestartSoundOutput();
  InstallMusicIsr();
  EXPECT_EQ(vpc::GetVect(24), SbIrqHandler);
  vpc::delay(500);
  EXPECT_EQ(vpc::SbBlocksDone(), 1u);  // nothing starts the second block
  FadeOutRequest = 1;
  FadeInterval = 10;
  for (int i = 0; i < 1000 && FadeOutRequest; ++i) vpc::Idle();  // the timer's polls run the fade
  EXPECT_EQ(FadeOutRequest, 0);
  StopSoundOutput();
  RemoveMusicIsr();
  SoundShutdown();
  EXPECT_EQ(vpc::GetVect(24), vector24);
  ResetSoundState();
}

// ---- no card ----

class NoCard : public Card {
 protected:
  NoCard() : Card(CardModel::kNone) {}
};

TEST_F(NoCard, DetectionRunsSilentAndEverythingReturns) {
  StartLikeTheGame();
  EXPECT_EQ(SoundCard, 3);
  EXPECT_EQ(SoundOff, 1);
  EXPECT_EQ(OutputRunning, 0);
  PlayEffect(5, 0, 0, 64);
  PollSound();
  EXPECT_EQ(SampleChannel(5), -1);
  vpc::delay(100);
}

TEST_F(NoCard, CardChosenByHandGoesSilentWithoutHanging) {
  // The launcher dialogue names a card that is not there.
  SetModTempo(6, 4);
  SoundCard = 0;
  SoundCardType = 1;
  SbPort = 0x220;
  SbIrq = 5;
  SbDma = 1;
  SoundOff = 0;
  const vpc::Nanos start = vpc::Now();
  SoundStart();
  RestartSoundOutput();
  InstallMusicIsr();
  // One DSP write waits out its half second; the card is then given up.
  EXPECT_EQ(SoundCard, 3);
  EXPECT_LT(vpc::Now() - start, 1200 * kMs);
  for (int i = 0; i < 1000; ++i) PollSound();
  vpc::delay(500);
  EXPECT_EQ(IsSamplePlaying(-1), 0);
  // The set-up screen naming it again goes silent the same way.
  ApplySoundSettings(2, 0x240, 7, 1);
  EXPECT_EQ(SoundCard, 3);
  RemoveMusicIsr();
  SoundShutdown();
  EXPECT_EQ(vpc::PitDivisor(0), 65536u);
  EXPECT_EQ(SbHandlerLine(), -1);
}

TEST_F(Card, FailedBufferAllocationRunsSilent) {
  ResetSoundState();
  vpc::DpmiFailNextAllocations(1);
  InitSoundBuffers();
  EXPECT_EQ(DmaBuffersReady, 0);
  EXPECT_EQ(DetectSoundBlaster(), 0);
  EXPECT_EQ(SoundCard, 3);
  // A card named by hand goes silent too.
  SoundCard = 1;
  SoundOff = 0;
  SoundStart();
  EXPECT_EQ(SoundCard, 3);
  RestartSoundOutput();
  EXPECT_EQ(OutputRunning, 0);
}

TEST_F(Card, DmaBuffersNeverStraddleA64KPage) {
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t first = std::uint32_t(DmaBufferSegment[i]) << 4;
    EXPECT_EQ(first >> 16, (first + kDmaBufferBytes - 1) >> 16);
  }
}

}  // namespace
