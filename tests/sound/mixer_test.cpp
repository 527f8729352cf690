// The mixer's output bytes against hand-computed values, and the sound
// poll's handling of sample ends, the music restart, follow-ups and fades.
#include <gtest/gtest.h>

#include <cstring>

#include "machine/clock.h"
#include "sound/sound.h"
#include "sound_fixture.h"

namespace {

using soundtest::SoundFixture;

// ---- mixed bytes ----

struct ChannelInput {
  std::uint8_t byte;  // two's complement sample value, repeated
  int volume;
};

struct MixCase {
  const char* name;
  bool stereo;
  int mix_mode;
  int master;
  ChannelInput channels[4];  // byte 0x80 with volume 0 reads as silence
  std::uint8_t expect_left;  // mono: the output byte
  std::uint8_t expect_right;
};

// Contributions of the four-channel case: 0x40 @41 -> 123, 0x00 @41 -> 82,
// 0xC0 @64 -> 64, 0x7F @12 -> 48 (R64 of the offset-binary byte x volume).
constexpr ChannelInput kFour[4] = {{0x40, 41}, {0x00, 41}, {0xC0, 64}, {0x7F, 12}};
constexpr ChannelInput kLoud[4] = {{0x7F, 64}, {0x7F, 64}, {0x7F, 64}, {0x7F, 64}};

const MixCase kMixCases[] = {
    // Mono: 20h + R4(sum) at master 64 (the low byte of the output stage).
    {"MonoFourMaster64", false, 0, 64, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0x6F, 0},
    {"MonoFourMaster50", false, 0, 50, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0x57, 0},
    {"MonoFourMaster63", false, 0, 63, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0xED, 0},
    {"MonoFourMaster0", false, 0, 0, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0x00, 0},
    // The top byte reached exactly: sum 892 gives 20FFh.
    {"MonoTopWithoutCarry", false, 0, 64, {kLoud[0], kLoud[1], kLoud[2], {0xFF, 64}}, 0xFF, 0},
    // One past the top (sum 896, 2100h) and all four at full scale (sum
    // 1020, 211Fh) hold at FFh instead of wrapping to 00h and 1Fh.
    {"MonoSaturatesPastTop", false, 0, 64, {kLoud[0], kLoud[1], kLoud[2], {0x03, 64}}, 0xFF, 0},
    {"MonoSaturatesFullScale", false, 0, 64, {kLoud[0], kLoud[1], kLoud[2], kLoud[3]}, 0xFF, 0},
    {"MonoSaturatesMaster63", false, 0, 63, {{0x7F, 63}, {0x7F, 63}, {0x7F, 63}, {0x7F, 63}}, 0xFF, 0},
    // MixMode 1: channel 4 alone (the others may be loud).
    {"MonoMusicOnly", false, 1, 64, {kLoud[0], kLoud[1], kLoud[2], {0x7F, 12}}, 0x2C, 0},
    // Stereo: L = R64(R2(C1 + C3) x master), R = R64(R2(C2 + C4) x master).
    {"StereoFourMaster64", true, 0, 64, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0x5E, 0x41},
    {"StereoFourMaster50", true, 0, 50, {kFour[0], kFour[1], kFour[2], kFour[3]}, 0x49, 0x33},
    {"StereoMusicOnly64", true, 1, 64, {kLoud[0], kLoud[1], kLoud[2], {0x7F, 12}}, 0x30, 0x30},
    {"StereoMusicOnly50", true, 1, 50, {kLoud[0], kLoud[1], kLoud[2], {0x7F, 12}}, 0x26, 0x26},
};

class MixedBytes : public SoundFixture, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixedBytes, EveryFrameMatchesTheHandComputedValue) {
  const MixCase& mc = GetParam();
  PrepareMixer(mc.stereo, 315);
  MixMode = mc.mix_mode;
  MasterVolume = mc.master;
  for (int c = 1; c <= 4; ++c) Place(c, Constant(mc.channels[c - 1].byte), mc.channels[c - 1].volume);
  const std::vector<std::uint8_t> out = MixOne();
  const int step = mc.stereo ? 2 : 1;
  for (std::size_t i = 0; i < out.size(); i += step) {
    ASSERT_EQ(out[i], mc.expect_left) << "frame " << i / step;
    if (mc.stereo) {
      ASSERT_EQ(out[i + 1], mc.expect_right) << "frame " << i / step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MixedBytes, ::testing::ValuesIn(kMixCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Mixer = SoundFixture;

TEST_F(Mixer, IdleChannelsOnSilenceGiveConstant20hMono) {
  PrepareMixer(false, 315);
  for (int c = 1; c <= 4; ++c) MixChannels[c].volume = 64;
  for (std::uint8_t b : MixOne()) ASSERT_EQ(b, 0x20);
}

TEST_F(Mixer, GameSilenceAddsEveryChannelsMidLevel) {
  // With the silence buffer at 00h the idle channels add u = 80h each:
  // 82 + 82 + 82 + 24 = 270, 20h + R4(270) = 64h.
  PrepareMixer(false, 100);
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  const int volumes[5] = {0, 41, 41, 41, 12};
  for (int c = 1; c <= 4; ++c) MixChannels[c].volume = volumes[c];
  for (std::uint8_t b : MixOne()) ASSERT_EQ(b, 0x64);
}

TEST_F(Mixer, ChannelFreezesAtLengthMinus40AndRepeatsItsByte) {
  // Byte i of the sample is i. Frame f reads position f x 2.03659 until the
  // position reaches 60 (= 100 - 40): frame 30 reads 61 and freezes there.
  PrepareMixer(false, 60);
  std::vector<std::uint8_t> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[i] = std::uint8_t(i);
  Place(1, ramp, 64);
  const std::vector<std::uint8_t> out = MixOne();
  const struct {
    int frame;
    std::uint8_t expect;
  } kFrames[] = {{0, 0x40}, {28, 0x4E}, {29, 0x4F}, {30, 0x4F}, {45, 0x4F}, {59, 0x4F}};
  for (const auto& f : kFrames) EXPECT_EQ(out[f.frame], f.expect) << "frame " << f.frame;
  EXPECT_EQ(MixChannels[1].step, 2u);
  EXPECT_EQ(ChannelPosition(MixChannels[1]), 61u);
  // Later blocks stay on the same byte: the last 40 bytes are never heard.
  for (std::uint8_t b : MixOne()) ASSERT_EQ(b, 0x4F);
  EXPECT_EQ(ChannelPosition(MixChannels[1]), 61u);
}

TEST_F(Mixer, RowTickEveryFourthAcknowledgedBlockRestoresTheStep) {
  PrepareMixer(false, 315);
  MixChannels[2].step = 2;
  BlockPending = 0;
  for (int block = 1; block <= 4; ++block) {
    MixTick();  // mixes
    ASSERT_EQ(BlockPending, 1);
    MixTick();  // nothing: the card has not started it
    ASSERT_EQ(BlockPending, 1);
    BlockDone = 1;
    MixTick();  // acknowledges
    ASSERT_EQ(BlockPending, 0);
    ASSERT_EQ(BlockDone, 0);
    if (block < 4) {
      ASSERT_EQ(MixChannels[2].step, 2u) << block;
    }
  }
  EXPECT_EQ(MixChannels[2].step, SampleStep);
  EXPECT_EQ(ModTickCounter, 0);
}

TEST_F(Mixer, MasterFadeLowersOneStepPerAcknowledgedBlock) {
  PrepareMixer(false, 315);
  MasterFadeRequest = 1;
  for (int i = 0; i < 3; ++i) {
    MixTick();
    BlockDone = 1;
    MixTick();
  }
  EXPECT_EQ(MasterVolume, 61);
}

// ---- the sound poll ----

class Poll : public SoundFixture {
 protected:
  Poll() {
    PrepareMixer(false, 315);
    MixBusy = 1;  // keep the poll to its end handling
  }
  std::uint8_t* Load(int id, std::size_t n) {
    samples_.push_back(Constant(0x10, n));
    SampleTable[id] = {samples_.back().data(), std::int32_t(n)};
    return samples_.back().data();
  }
  static void SetPosition(int c, std::uint32_t p) {
    MixChannels[c].position = p << 16;
    MixChannels[c].positionHigh = std::uint8_t(p >> 16);
  }
};

TEST_F(Poll, BeforeTheFirstOutputStartDoesNothing) {
  MixBlockRoutine = nullptr;
  MixBusy = 0;
  Load(5, 1000);
  PlayEffect(5, 0, 0, 64);
  SetPosition(1, 900);
  for (int i = 0; i < 3; ++i) PollSound();
  EXPECT_EQ(MixChannels[1].sampleId, 5);
  EXPECT_EQ(MixChannels[1].endBlocks, -1);
  EXPECT_EQ(BlockPending, 0);
}

TEST_F(Poll, LoopingEffectJumpsBackOnThePollAfterItsEndWasSeen) {
  Load(5, 1000);
  PlayEffect(5, 0, 1, 64);
  SetPosition(1, 307);  // 307 + 693 = 1000: near the end
  PollSound();
  EXPECT_EQ(MixChannels[1].endBlocks, 0);
  EXPECT_EQ(ChannelPosition(MixChannels[1]), 307u);
  PollSound();
  EXPECT_EQ(ChannelPosition(MixChannels[1]), 0u);
  EXPECT_EQ(MixChannels[1].loopCount, 1);
  EXPECT_EQ(MixChannels[1].endBlocks, -1);
  EXPECT_EQ(MixChannels[1].sampleId, 5);
}

TEST_F(Poll, OneShotEffectFreesItsChannel) {
  Load(5, 1000);
  PlayEffect(5, 0, 0, 64);
  SetPosition(1, 306);  // 306 + 693 < 1000: not yet
  PollSound();
  EXPECT_EQ(MixChannels[1].endBlocks, -1);
  SetPosition(1, 500);
  PollSound();
  EXPECT_EQ(SampleChannel(5), 1);
  PollSound();
  EXPECT_EQ(SampleChannel(5), -1);
  EXPECT_EQ(MixChannels[1].data, SilenceBuffer);
  EXPECT_EQ(MixChannels[1].length, 3000u);
}

TEST_F(Poll, MusicRestartsAfterA101PollPause) {
  std::uint8_t* music = Load(0, 20000);
  MusicTable[0] = {music, 20000};
  StartMusic(&MusicTable[0].data, MusicTable[0].length);
  ASSERT_EQ(MixChannels[4].sampleId, 9999);
  ASSERT_EQ(MixChannels[4].volume, 12);
  SetPosition(4, 19500);
  PollSound();  // sees the end
  EXPECT_EQ(MixChannels[4].endBlocks, 0);
  EXPECT_EQ(MusicRestartPause, -1);
  SetPosition(4, 19800);
  PollSound();  // acts on it: the muted pause begins at position 0
  EXPECT_EQ(MusicRestartPause, 0);
  EXPECT_EQ(ChannelPosition(MixChannels[4]), 0u);
  EXPECT_EQ(MixChannels[4].volume, 0);
  for (int poll = 1; poll <= 100; ++poll) {
    SetPosition(4, 1234);  // the mixer moves on during the pause ...
    PollSound();           // ... and every pause poll puts it back to 0
    ASSERT_EQ(MusicRestartPause, poll);
    ASSERT_EQ(ChannelPosition(MixChannels[4]), 0u);
    ASSERT_EQ(MixChannels[4].volume, 0);
  }
  PollSound();
  EXPECT_EQ(MusicRestartPause, -1);
  EXPECT_EQ(MixChannels[4].volume, 12);
  EXPECT_EQ(MixChannels[4].loopCount, 1);
  EXPECT_EQ(MixChannels[4].endBlocks, -1);
  EXPECT_EQ(MusicLoopCount(), 1);
}

TEST_F(Poll, MusicPlayedOnceStopsAtItsEnd) {
  std::uint8_t* music = Load(0, 20000);
  MusicTable[0] = {music, 20000};
  MusicPlayOnce = 1;
  StartMusic(&MusicTable[0].data, MusicTable[0].length);
  SetPosition(4, 19500);
  PollSound();
  PollSound();
  EXPECT_EQ(MixChannels[4].sampleId, -1);
  EXPECT_EQ(MixChannels[4].data, SilenceBuffer);
  EXPECT_EQ(MusicRestartPause, -1);
}

TEST_F(Poll, FreeMusicChannelKeepsCyclingThroughThePause) {
  // An idle channel 4 plays its 3000 bytes of silence: at 2307 it is "near
  // its end" and goes through the pause like music.
  SetPosition(4, 2307);
  PollSound();
  PollSound();
  EXPECT_EQ(MusicRestartPause, 0);
}

TEST_F(Poll, FadeOutEndsWhenAllFourVolumesReachZero) {
  MixBusy = 0;
  FadeInterval = 2;
  const int start[5] = {0, 3, 1, 0, 2};
  for (int c = 1; c <= 4; ++c) MixChannels[c].volume = start[c];
  FadeOutRequest = 1;
  int polls = 0;
  while (FadeOutRequest == 1 && polls < 100) {
    PollSound();
    ++polls;
  }
  // A step every third poll; three steps bring the 3 down.
  EXPECT_EQ(polls, 9);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(MixChannels[c].volume, 0);
}

TEST_F(Poll, FadeInRaisesEffectsToSfxAndMusicToMusicVolume) {
  MixBusy = 0;
  FadeInterval = 0;
  SfxVolume = 3;
  MusicVolume = 2;
  FadeInRequest = 1;
  std::uint8_t* music = Load(0, 20000);
  MusicTable[0] = {music, 20000};
  Load(5, 20000);
  PlayEffect(5, 0, 0, 64);
  StartMusic(&MusicTable[0].data, 20000);
  EXPECT_EQ(MixChannels[1].volume, 0);
  EXPECT_EQ(MixChannels[4].volume, 0);
  for (int i = 0; i < 10 && FadeInRequest; ++i) PollSound();
  EXPECT_EQ(FadeInRequest, 0);
  EXPECT_EQ(MixChannels[1].volume, 3);
  EXPECT_EQ(MixChannels[4].volume, 2);
}

// The follow-up of ids 22, 23 and 25 starts on the partner channel on the
// ninth block mixed after the start; which one depends on the hundredths of
// the DOS clock (r < 30: 22, < 60: 23, < 80: 25, else 24).
struct FollowUpCase {
  int ms;
  int expect_id;
};

class FollowUp : public Poll, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(FollowUp, StartsOnThePartnerAfterEightBlocks) {
  MixBusy = 0;
  for (int id = 22; id <= 25; ++id) Load(id, 30000);
  vpc::AdvanceTime(vpc::Nanos(GetParam().ms) * vpc::kMilli);
  PlayEffect(22, 1, 0, 64);
  EXPECT_EQ(MixChannels[1].sampleId, 22);
  EXPECT_EQ(MixChannels[1].replaceable, 0);
  EXPECT_EQ(MixChannels[2].followUp, 8);
  EXPECT_EQ(MixChannels[2].sampleId, -1);
  for (int block = 1; block <= 8; ++block) {
    BlockPending = 0;
    MixTick();
    ASSERT_EQ(MixChannels[2].sampleId, -1) << block;
  }
  EXPECT_EQ(MixChannels[2].followUp, 0);
  BlockPending = 0;
  MixTick();
  EXPECT_EQ(MixChannels[2].sampleId, GetParam().expect_id);
  EXPECT_EQ(MixChannels[2].followUp, -1);
  EXPECT_EQ(MixChannels[2].volume, SfxVolume);
}

INSTANTIATE_TEST_SUITE_P(ByClock, FollowUp,
                         ::testing::Values(FollowUpCase{0, 22}, FollowUpCase{290, 22}, FollowUpCase{300, 23},
                                           FollowUpCase{590, 23}, FollowUpCase{600, 25}, FollowUpCase{790, 25},
                                           FollowUpCase{800, 24}, FollowUpCase{990, 24}),
                         [](const auto& info) { return "at" + std::to_string(info.param.ms) + "ms"; });

TEST_F(Poll, FollowUpOfASampleNeverLoadedPlaysNothing) {
  MixBusy = 0;
  Load(22, 30000);
  vpc::AdvanceTime(850 * vpc::kMilli);  // the follow-up would be 24
  PlayEffect(22, 0, 0, 64);
  for (int block = 1; block <= 9; ++block) {
    BlockPending = 0;
    MixTick();
  }
  EXPECT_EQ(MixChannels[2].sampleId, -1);
  EXPECT_EQ(MixChannels[2].followUp, -1);
}

}  // namespace
