// Sample channels: starting, stopping and asking about sounds on the four
// mixing channels. No mixing happens here; the sound poll handles the ends.
#include "sound/channels.h"

#include <cstring>

#include "sound/dsp.h"
#include "sound/mixer.h"

MixChannel MixChannels[kMixChannelCount + 1];
std::uint32_t SampleStep = 0x2095E;
std::uint8_t SilenceBuffer[kSilenceBytes];

int SfxVolume = 41;
int MusicVolume = 12;
int NoFollowUp = 0;
int SequenceVolume = 56;

namespace {

constexpr int kMusicId = 9999;
constexpr int kMusicSampleId = 99;

// A sample that was never loaded or is too short to reach the mixer's
// freeze point plays nothing, so the mixer never reads outside a sample.
bool SampleUsable(const std::uint8_t* data, std::int32_t length) { return data != nullptr && length >= 40; }

std::uint32_t ClampLength(std::int32_t length) {
  return std::uint32_t(length) > kMaxSampleLength ? kMaxSampleLength : std::uint32_t(length);
}

bool Available(int c) { return MixChannels[c].sampleId == -1 || MixChannels[c].replaceable == 1; }

int StartVolume(int volume) { return FadeInRequest ? 0 : volume; }

// The fields every start sets; loop and replaceable flags are the caller's.
void StartChannelFields(int c, const std::uint8_t* data, std::uint32_t length, int id, int volume) {
  MixChannel& ch = MixChannels[c];
  ch.loopStart = 0;
  ch.repeatLength = 0;
  ch.loopCount = 0;
  ch.noteState = 7;
  ch.effect = 0;
  ch.mixRoutine = MixMonoAdd;
  ch.length = length;
  ch.position = 0;
  ch.positionHigh = 0;
  ch.data = data;
  ch.sampleId = id;
  ch.step = SampleStep;
  ch.volume = volume;
}

// A stopped channel plays the silence from its start, unlooped and free.
void SilenceChannel(MixChannel& ch) {
  ch.loopStart = 0;
  ch.position = 0;
  ch.positionHigh = 0;
  ch.data = SilenceBuffer;
  ch.length = kIdleLength;
  ch.loopCount = 0;
  ch.sampleId = -1;
  ch.loop = 0;
}

// The reset that StopSample and StopAllSamples give a channel.
void ResetEffectChannel(int c) {
  SilenceChannel(MixChannels[c]);
  MixChannels[c].followUp = -1;
}

void IdleChannelAtLoad(MixChannel& ch) {
  std::memset(&ch, 0, sizeof ch);
  ch.sampleId = -1;
  ch.followUp = -1;
  ch.endBlocks = -1;
  ch.replaceable = 1;
  ch.data = SilenceBuffer;
  ch.length = kIdleLength;
  ch.mixRoutine = MixMonoAdd;
}

void StartChannel(int c, const std::uint8_t* data, std::uint32_t length, int id, int loop, int replaceable,
                  int volume) {
  StartChannelFields(c, data, length, id, volume);
  MixChannels[c].loop = loop;
  MixChannels[c].replaceable = replaceable;
}

}  // namespace

bool StartSampleOnChannel(int c, const std::uint8_t* data, std::int32_t length, int id, int loop, int replaceable,
                          int volume) {
  if (c < 1 || c > kMixChannelCount || !SampleUsable(data, length)) return false;
  StartChannel(c, data, ClampLength(length), id, loop, replaceable, volume);
  return true;
}

void ResetChannelGlobals() {
  ResetSampleTables();
  for (MixChannel& ch : MixChannels) IdleChannelAtLoad(ch);
  SampleStep = 0x2095E;
  std::memset(SilenceBuffer, 0, sizeof SilenceBuffer);
  SfxVolume = 41;
  MusicVolume = 12;
  NoFollowUp = 0;
  SequenceVolume = 56;
}

namespace {
// Channels start idle before any code runs.
struct ChannelsAtLoad {
  ChannelsAtLoad() {
    for (MixChannel& ch : MixChannels) IdleChannelAtLoad(ch);
  }
} g_channels_at_load;
}  // namespace

int EffectChannelCount() {
  if (MusicVolume <= 1) return 4;
  if (TwoMusicChannels == 1) return 2;
  return 3;
}

int MusicLoopCount() { return TwoMusicChannels == 1 ? MixChannels[3].loopCount : MixChannels[4].loopCount; }

void PlaySample(std::uint8_t* const* slot, std::int32_t length, int mode, int loop, int id, int volume) {
  PlaySample(slot ? *slot : nullptr, length, mode, loop, id, volume);
}

void PlaySample(const std::uint8_t* data, std::int32_t length, int mode, int loop, int id, int volume) {
  (void)volume;  // every effect plays at SfxVolume
  if (SoundCard == 3) return;
  if (!SampleUsable(data, length)) return;
  const std::uint32_t len = ClampLength(length);
  const int n = EffectChannelCount();

  // Ids 22, 23 and 25 start a chain: the sound itself on channel 1 (or 3),
  // and after eight blocks a random follow-up on its partner 2 (or 4).
  if ((id == 22 || id == 23 || id == 25) && NoFollowUp == 0) {
    int primary;
    if (Available(1)) primary = 1;
    else if (n >= 3 && Available(3)) primary = 3;
    else return;
    int partner;
    if (Available(2)) partner = 2;
    else if (n == 4 && Available(4)) partner = 4;
    else return;
    MixChannels[partner].followUp = 8;
    StartChannel(primary, data, len, id, loop, 0, StartVolume(SfxVolume));
    return;
  }

  // Priority sounds cut channel 2 when no effect channel is available.
  if (id == 13 || (id >= 100 && id <= 299)) {
    bool any = false;
    for (int c = 1; c <= n; ++c) any = any || Available(c);
    if (!any) {
      MixChannel& ch = MixChannels[2];
      ch.followUp = -1;
      ch.loopStart = 0;
      ch.position = 0;
      ch.positionHigh = 0;
      ch.data = SilenceBuffer;
      ch.length = kIdleLength;
      ch.volume = StartVolume(SfxVolume);
      ch.loopCount = 0;
      ch.sampleId = -1;
      ch.loop = 0;
      ch.step = SampleStep;
    }
    mode = 0;
  }

  if (mode == 0) {
    for (int c = 1; c <= n; ++c) {
      if (Available(c) && MixChannels[c].followUp == -1) {
        StartChannel(c, data, len, id, loop, 0, StartVolume(SfxVolume));
        return;
      }
    }
    return;
  }

  // Modes 1 and 2: the last qualifying channel from 2 upwards.
  int chosen = -1;
  for (int c = 2; c <= n; ++c) {
    const MixChannel& ch = MixChannels[c];
    const bool free = ch.sampleId == -1;
    const bool cuttable = ch.replaceable == 1 && ch.followUp == -1;
    if (free || (mode == 1 && cuttable)) chosen = c;
  }
  if (chosen < 0) return;
  StartChannel(chosen, data, len, id, loop, mode == 2 ? 1 : 0, StartVolume(SfxVolume));
}

void PlayEffect(int id, int mode, int loop, int volume) {
  if (id < 0 || id >= kSampleIds) return;
  PlaySample(&SampleTable[id].data, SampleTable[id].length, mode, loop, id, volume);
}

void PlayRawSample(int id, int mode, int loop, int volume) {
  PlaySample(&SpeechBuffer, SpeechLength, mode, loop, id, volume);
}

int PlaySampleOnce(int id) {
  if (SoundCard == 3) return 0;
  if (IsSamplePlaying(id)) return -2;
  PlayEffect(id, 0, 0, 64);
  return IsSamplePlaying(id) ? -1 : -2;
}

void StopSample(int id) {
  if (SoundCard == 3) return;
  for (int c = 1; c <= 3; ++c)
    if (MixChannels[c].sampleId == id) ResetEffectChannel(c);
}

void StopAllSamples() {
  if (SoundCard == 3) return;
  const int n = EffectChannelCount();
  for (int c = 1; c <= n; ++c) ResetEffectChannel(c);
}

int IsSamplePlaying(int id) { return SampleChannel(id) == -1 ? 0 : 1; }

int SampleChannel(int id) {
  if (SoundCard == 3) return -1;
  const int n = EffectChannelCount();
  for (int c = 1; c <= n; ++c)
    if (MixChannels[c].sampleId == id) return c;
  return -1;
}

namespace {
// Starts the music channel(s) from a slot; the loop, replaceable, follow-up
// and end-block fields are left as they are.
void StartMusicChannels(const std::uint8_t* data, std::uint32_t length, int id, int volume) {
  StartChannelFields(4, data, length, id, volume);
  if (TwoMusicChannels == 1) StartChannelFields(3, data, length, id, volume);
}
}  // namespace

void StartMusic(std::uint8_t* const* slot, std::int32_t length) {
  if (SoundCard == 3 || MusicVolume <= 1) return;
  const std::uint8_t* data = slot ? *slot : nullptr;
  if (!SampleUsable(data, length)) return;
  StartMusicChannels(data, ClampLength(length), kMusicId, StartVolume(MusicVolume));
}

int StartMusicSample(std::uint8_t* const* slot, std::int32_t length, int volume) {
  if (SoundCard == 3 || MusicVolume <= 1) return -2;
  if (MixChannels[4].sampleId != -1) return -1;
  const std::uint8_t* data = slot ? *slot : nullptr;
  if (!SampleUsable(data, length)) return -2;
  StartMusicChannels(data, ClampLength(length), kMusicSampleId, volume);
  return 0;
}

void StopMusic() {
  if (MusicVolume <= 1) return;
  MusicRestartPause = -1;
  const int first = TwoMusicChannels == 1 ? 3 : 4;
  for (int c = first; c <= 4; ++c) {
    SilenceChannel(MixChannels[c]);
    MixChannels[c].endBlocks = -1;
  }
}

void ApplyVolumes() {
  if (MusicVolume > 1) {
    if (MixChannels[3].sampleId == kMusicSampleId) MixChannels[3].volume = SfxVolume;
    if (MixChannels[4].sampleId == kMusicSampleId) MixChannels[4].volume = SfxVolume;
  }
  for (int c = 1; c <= 4; ++c) {
    const int id = MixChannels[c].sampleId;
    if (id != -1 && id != kMusicSampleId) MixChannels[c].volume = MusicVolume;
  }
}
