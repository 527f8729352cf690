// Which channel a start takes, and the stops, queries and music starts.
#include <gtest/gtest.h>

#include "sound/sound.h"
#include "sound_fixture.h"

namespace {

using soundtest::SoundFixture;

// A channel's state before the start: free, busy, or busy and replaceable,
// with a pending follow-up or none.
struct Slot {
  // -1 marks the channel free; the test writes it straight into MixChannels[c].sampleId.
  int id = -1;
  // 1 lets a new start take the channel over; kBusy's 0 forbids that.
  int replaceable = 1;
  // -1 means no follow-up is armed; any other value is written to followUp as a pending count.
  int follow_up = -1;
};
constexpr Slot kFree{};
constexpr Slot kBusy{900, 0, -1};
constexpr Slot kCuttable{901, 1, -1};
constexpr Slot kFreeWaiting{-1, 1, 5};  // free, a follow-up pending
// Replaceable yet armed: the mode-1 rows show that such a channel is not taken.
constexpr Slot kCuttableWaiting{902, 1, 5};

// One row: the states of channels 1 to 4 before PlayEffect, the effect id and mode, and which
// channel must hold the id afterwards.
struct StartCase {
  const char* name;
  int music_volume;
  int two_music;
  // before[0] goes to channel 1, so index c-1 stands for channel c.
  Slot before[4];
  int id;
  int mode;
  int expect_channel;      // -1: nothing plays
  int expect_replaceable;  // of the channel taken
};

// Read together, the rows give these rules. Mode 0 takes the lowest channel that is free or
// replaceable with no follow-up pending. Mode 1 searches from the highest effect channel down to
// channel 2, never channel 1, and a free channel with a follow-up still qualifies. Mode 2 takes
// only free channels and leaves them replaceable. A MusicVolume of 1 gives channel 4 to effects,
// and two_music keeps channel 3 as well. Ids 150 and 13 may cut a busy channel 2, and chain ids
// 22, 23 and 25 need a partner.
const StartCase kStarts[] = {
    {"Mode0FirstFree", 12, 0, {kFree, kFree, kFree, kFree}, 7, 0, 1, 0},
    {"Mode0CutsReplaceable", 12, 0, {kBusy, kCuttable, kFree, kFree}, 7, 0, 2, 0},
    {"Mode0SkipsPendingFollowUp", 12, 0, {kFreeWaiting, kFree, kFree, kFree}, 7, 0, 2, 0},
    {"Mode0NoneFree", 12, 0, {kBusy, kBusy, kBusy, kFree}, 7, 0, -1, 0},
    {"Mode1LastFromTwo", 12, 0, {kFree, kFree, kFree, kFree}, 7, 1, 3, 0},
    {"Mode1CutsLastReplaceable", 12, 0, {kFree, kCuttable, kBusy, kFree}, 7, 1, 2, 0},
    {"Mode1NeverChannel1", 12, 0, {kFree, kBusy, kBusy, kFree}, 7, 1, -1, 0},
    {"Mode1FreeWithFollowUpQualifies", 12, 0, {kFree, kBusy, kFreeWaiting, kFree}, 7, 1, 3, 0},
    {"Mode1ReplaceableWithFollowUpDoesNot", 12, 0, {kFree, kBusy, kCuttableWaiting, kFree}, 7, 1, -1, 0},
    {"Mode2TakesFreeAndStaysCuttable", 12, 0, {kFree, kFree, kFree, kFree}, 7, 2, 3, 1},
    {"Mode2NeverCuts", 12, 0, {kFree, kCuttable, kCuttable, kFree}, 7, 2, -1, 0},
    {"NoMusicFourEffectChannels", 1, 0, {kFree, kFree, kFree, kFree}, 7, 1, 4, 0},
    {"TwoMusicChannelsMode1OnlyChannel2", 12, 1, {kFree, kFree, kFree, kFree}, 7, 1, 2, 0},
    {"TwoMusicChannelsMode0", 12, 1, {kBusy, kBusy, kFree, kFree}, 7, 0, -1, 0},
    {"PriorityCutsChannel2", 12, 0, {kBusy, kBusy, kBusy, kFree}, 150, 1, 2, 0},
    {"PriorityId13CutsChannel2", 12, 0, {kBusy, kBusy, kBusy, kFree}, 13, 2, 2, 0},
    {"PriorityWithOnlyWaitingChannels", 12, 0, {kFreeWaiting, kBusy, kBusy, kFree}, 150, 0, -1, 0},
    {"PriorityModeBecomes0", 12, 0, {kFree, kFree, kFree, kFree}, 299, 2, 1, 0},
    {"ChainPrimaryChannel1", 12, 0, {kFree, kFree, kFree, kFree}, 22, 2, 1, 0},
    {"ChainPrimaryChannel3", 1, 0, {kBusy, kFree, kFree, kFree}, 25, 0, 3, 0},
    {"ChainNoPartner", 1, 0, {kFree, kBusy, kBusy, kBusy}, 23, 0, -1, 0},
    {"ChainTwoMusicChannelsNoChannel3", 12, 1, {kBusy, kFree, kFree, kFree}, 23, 0, -1, 0},
};

// Each kStarts row runs as its own test, named by its name field.
class StartChoice : public SoundFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartChoice, TakesTheExpectedChannel) {
  const StartCase& sc = GetParam();
  // The first argument is the stereo flag, and stereo puts music on both channels 3 and 4.
  PrepareMixer(sc.two_music == 1, 315);
  MusicVolume = sc.music_volume;
  // 2000 bytes is well above the 40-byte minimum, so only the channel choice can make a row fail.
  samples_.push_back(Constant(0x11, 2000));
  SampleTable[sc.id] = {samples_.back().data(), 2000};
  for (int c = 1; c <= 4; ++c) {
    MixChannels[c].sampleId = sc.before[c - 1].id;
    MixChannels[c].replaceable = sc.before[c - 1].replaceable;
    MixChannels[c].followUp = sc.before[c - 1].follow_up;
  }
  // The third argument 0 asks for no loop. The 64 is not what the channel ends up with, because
  // the checks below expect SfxVolume.
  PlayEffect(sc.id, sc.mode, 0, 64);
  // The loop keeps the last match, but no before id (900 to 902 or -1) equals a tested id, so at
  // most the newly started channel matches.
  int taken = -1;
  for (int c = 1; c <= 4; ++c)
    if (MixChannels[c].sampleId == sc.id) taken = c;
  EXPECT_EQ(taken, sc.expect_channel);
  // Only a taken channel has its fields checked; expect_replaceable is 1 only in the mode-2 row
  // that starts on a free channel.
  if (taken > 0) {
    EXPECT_EQ(MixChannels[taken].replaceable, sc.expect_replaceable);
    EXPECT_EQ(MixChannels[taken].volume, SfxVolume);
    EXPECT_EQ(MixChannels[taken].step, SampleStep);
    EXPECT_EQ(ChannelPosition(MixChannels[taken]), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StartChoice, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// A mono mixer, so channel 4 belongs to music unless a test lowers MusicVolume.
class Channels : public SoundFixture {
 protected:
  Channels() { PrepareMixer(false, 315); }
  // Fills n bytes of 0x22 and registers them under id; samples_ keeps the buffer alive for the
  // whole test.
  void Load(int id, std::size_t n) {
    samples_.push_back(Constant(0x22, n));
    SampleTable[id] = {samples_.back().data(), std::int32_t(n)};
  }
};

// Channels 1 to 3 are busy and not replaceable, yet priority id 150 takes channel 2, and the
// follow-up armed there is cleared.
TEST_F(Channels, PriorityCutCancelsChannel2sFollowUp) {
  Load(150, 2000);
  for (int c = 1; c <= 3; ++c) {
    MixChannels[c].sampleId = 900 + c;
    MixChannels[c].replaceable = 0;
  }
  MixChannels[2].followUp = 4;
  PlayEffect(150, 0, 0, 64);
  EXPECT_EQ(MixChannels[2].sampleId, 150);
  EXPECT_EQ(MixChannels[2].followUp, -1);
}

// Chain id 23 starts looping on channel 1 and arms channel 2 with a count of 8; the mixer tests
// show the follow-up starting on the ninth mixed block.
TEST_F(Channels, ChainArmsThePartnerWithoutTouchingIt) {
  Load(23, 2000);
  MixChannels[2].sampleId = 901;  // replaceable: keeps playing meanwhile
  PlayEffect(23, 0, 1, 64);
  EXPECT_EQ(MixChannels[1].sampleId, 23);
  EXPECT_EQ(MixChannels[1].loop, 1);
  EXPECT_EQ(MixChannels[2].sampleId, 901);
  EXPECT_EQ(MixChannels[2].followUp, 8);
}

// With NoFollowUp set, id 25 in mode 1 lands on channel 3 like any other effect and arms nothing
// on channel 2.
TEST_F(Channels, NoFollowUpPlaysChainIdsAsOrdinaryEffects) {
  Load(25, 2000);
  NoFollowUp = 1;
  PlayEffect(25, 1, 0, 64);
  EXPECT_EQ(MixChannels[3].sampleId, 25);
  EXPECT_EQ(MixChannels[2].followUp, -1);
}

// Every call up to the loop must leave all four channels free: an unloaded id, a 39-byte sample,
// ids -1 and 300, and a raw sample with a null buffer.
TEST_F(Channels, UnloadedOrShortSamplesPlayNothing) {
  PlayEffect(40, 0, 0, 64);  // never loaded
  Load(41, 39);
  PlayEffect(41, 0, 0, 64);
  PlayEffect(-1, 0, 0, 64);
  PlayEffect(300, 0, 0, 64);
  SpeechBuffer = nullptr;
  SpeechLength = 5000;
  PlayRawSample(200, 0, 0, 64);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(MixChannels[c].sampleId, -1) << c;
  // 40 bytes is the shortest length that plays; it goes to channel 1.
  Load(42, 40);
  PlayEffect(42, 0, 0, 64);
  EXPECT_EQ(SampleChannel(42), 1);
}

// PlayRawSample plays SpeechBuffer for SpeechLength bytes, but the channel carries the id 203 that
// the caller passed.
TEST_F(Channels, RawSampleIsLabelledWithTheCallersId) {
  samples_.push_back(Constant(0x33, 6000));
  SpeechBuffer = samples_.back().data();
  SpeechLength = 6000;
  PlayRawSample(203, 0, 0, 64);
  EXPECT_EQ(SampleChannel(203), 1);
  EXPECT_EQ(MixChannels[1].data, SpeechBuffer);
  EXPECT_EQ(MixChannels[1].length, 6000u);
}

// PlaySample gets a pointer and length instead of an id, yet SampleChannel still finds the channel
// under id 0. Mode 2 puts it on channel 3.
TEST_F(Channels, ShotStepFormTakesTheSamplePointerItself) {
  Load(0, 2000);
  PlaySample(SampleTable[0].data, SampleTable[0].length, 2, 0, 0, 20);
  EXPECT_EQ(SampleChannel(0), 3);
  EXPECT_EQ(MixChannels[3].replaceable, 1);
  EXPECT_EQ(MixChannels[3].volume, 41);  // SfxVolume, not the argument
}

// The return codes are -1 for a fresh start, -2 when the id already plays, and 0 when SoundCard is
// 3.
TEST_F(Channels, PlaySampleOnceStartsExactlyOnce) {
  Load(17, 2000);
  EXPECT_EQ(PlaySampleOnce(17), -1);
  // A nonzero marker position: had the second call restarted the channel, the position would have
  // changed.
  MixChannels[1].position = 0x1230000;
  EXPECT_EQ(PlaySampleOnce(17), -2);
  EXPECT_EQ(MixChannels[1].position, 0x1230000u);  // not restarted
  SoundCard = 3;
  EXPECT_EQ(PlaySampleOnce(17), 0);
}

// Channel 4 also holds id 9 but is left playing; the follow-up armed on channel 1 is cleared
// together with that channel.
TEST_F(Channels, StopSampleLooksAtChannels1To3Only) {
  MusicVolume = 1;  // four effect channels
  Load(9, 2000);
  for (int c = 1; c <= 4; ++c) MixChannels[c].sampleId = 9;
  MixChannels[1].followUp = 3;
  StopSample(9);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(MixChannels[c].sampleId, -1) << c;
  EXPECT_EQ(MixChannels[1].followUp, -1);
  EXPECT_EQ(MixChannels[4].sampleId, 9);
  EXPECT_EQ(SampleChannel(9), 4);
}

// StartMusic labels channel 4 as 9999. StopAllSamples frees only the effects, and StopMusic then
// frees channel 4 and resets its endBlocks to -1.
TEST_F(Channels, StopAllSamplesKeepsTheMusic) {
  Load(9, 2000);
  samples_.push_back(Constant(0x01, 30000));
  MusicTable[0] = {samples_.back().data(), 30000};
  PlayEffect(9, 0, 1, 64);
  StartMusic(&MusicTable[0].data, MusicTable[0].length);
  StopAllSamples();
  EXPECT_EQ(MixChannels[1].sampleId, -1);
  EXPECT_EQ(MixChannels[4].sampleId, 9999);
  StopMusic();
  EXPECT_EQ(MixChannels[4].sampleId, -1);
  EXPECT_EQ(MixChannels[4].endBlocks, -1);
}

// In stereo the music fills channels 3 and 4, so two effect channels remain.
TEST_F(Channels, MusicOnBothChannelsWhenStereo) {
  PrepareMixer(true, 315);
  samples_.push_back(Constant(0x01, 30000));
  MusicTable[0] = {samples_.back().data(), 30000};
  StartMusic(&MusicTable[0].data, MusicTable[0].length);
  EXPECT_EQ(MixChannels[3].sampleId, 9999);
  EXPECT_EQ(MixChannels[4].sampleId, 9999);
  EXPECT_EQ(EffectChannelCount(), 2);
  StopMusic();
  EXPECT_EQ(MixChannels[3].sampleId, -1);
  EXPECT_EQ(MixChannels[4].sampleId, -1);
}

// StartMusicSample labels the channel 99 and uses the given volume. It returns -1 when channel 4
// is busy and -2 once MusicVolume 1 hands channel 4 to effects. StartMusic replaces whatever is
// playing.
TEST_F(Channels, StartMusicSampleOnlyOnAFreeChannel4) {
  samples_.push_back(Constant(0x01, 30000));
  std::uint8_t* data = samples_.back().data();
  EXPECT_EQ(StartMusicSample(&data, 30000, 50), 0);
  EXPECT_EQ(MixChannels[4].sampleId, 99);
  EXPECT_EQ(MixChannels[4].volume, 50);
  EXPECT_EQ(StartMusicSample(&data, 30000, 50), -1);
  StartMusic(&data, 30000);  // always replaces
  EXPECT_EQ(MixChannels[4].sampleId, 9999);
  MusicVolume = 1;
  EXPECT_EQ(StartMusicSample(&data, 30000, 50), -2);
}

// ApplyVolumes sets channels holding id 99 to SfxVolume and other busy channels to MusicVolume;
// free channels keep their volume.
TEST_F(Channels, ApplyVolumesGivesMenuMusicSfxAndOthersMusicVolume) {
  MixChannels[1].sampleId = 7;
  MixChannels[3].sampleId = 99;
  MixChannels[4].sampleId = 99;
  SfxVolume = 30;
  MusicVolume = 20;
  ApplyVolumes();
  EXPECT_EQ(MixChannels[1].volume, 20);
  EXPECT_EQ(MixChannels[2].volume, 0);  // free: untouched
  EXPECT_EQ(MixChannels[3].volume, 30);
  EXPECT_EQ(MixChannels[4].volume, 30);
}

// With SoundCard 3, starts are ignored and the queries answer 0, -1 or -2.
TEST_F(Channels, WithoutACardEverythingAnswersEmpty) {
  Load(9, 2000);
  SoundCard = 3;
  PlayEffect(9, 0, 0, 64);
  StartMusic(&SampleTable[9].data, 2000);
  EXPECT_EQ(MixChannels[1].sampleId, -1);
  EXPECT_EQ(MixChannels[4].sampleId, -1);
  EXPECT_EQ(IsSamplePlaying(-1), 0);
  EXPECT_EQ(SampleChannel(-1), -1);
  EXPECT_EQ(StartMusicSample(&SampleTable[9].data, 2000, 40), -2);
}

}  // namespace
