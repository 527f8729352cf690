// The mixer and the sound poll. A block is mixed on one poll and
// acknowledged on a later poll after the card's handler has started it; at
// most one block is mixed between two polls.
#include "sound/mixer.h"

#include <cstring>

#include "sound/channels.h"
#include "sound/dma_irq.h"
#include "sound/dsp.h"
#include "sound/module.h"
#include "sound/platform_calls.h"
#include "sound/timer_isr.h"

int PollBusy = 0;
std::uint8_t MixBusy = 0;
int BlockPending = 0;
int BlockDone = 0;
int BufferToggle = 1;
std::uint8_t ModTickCounter = 0;
int MasterVolume = 63;
std::int16_t MasterFadeRequest = 0;
int FadeOutRequest = 0;
int FadeInRequest = 0;
int FadeInterval = 3000;
int FadeCounter = 0;
int MusicPlayOnce = 0;
int MusicRestartPause = -1;
int MixMode = 0;
std::uint16_t MixBuffer[kMaxBlockFrames];
BlockMixRoutine MixBlockRoutine = nullptr;

void ResetMixerGlobals() {
  PollBusy = 0;
  MixBusy = 0;
  BlockPending = 0;
  BlockDone = 0;
  BufferToggle = 1;
  ModTickCounter = 0;
  MasterVolume = 63;
  MasterFadeRequest = 0;
  FadeOutRequest = 0;
  FadeInRequest = 0;
  FadeInterval = 3000;
  FadeCounter = 0;
  MusicPlayOnce = 0;
  MusicRestartPause = -1;
  MixMode = 0;
  std::memset(MixBuffer, 0, sizeof MixBuffer);
  MixBlockRoutine = nullptr;
}

namespace {

// Where the block being mixed goes and how many frames it has. Set by the
// block routines before they call the channel routines.
std::uint8_t* g_target = nullptr;
int g_frames = 0;

// Frames of a block, kept inside the buffers whatever BlockLength says.
int BlockFrames() {
  if (BlockLength < 0) return 0;
  return BlockLength > kMaxBlockFrames ? kMaxBlockFrames : BlockLength;
}

// Reads the channel's byte of this frame as offset binary and moves the
// position on. Past length - 40 the channel freezes: it creeps by step 2
// (2/65536 of a sample per frame) until the sound poll ends or loops it.
inline std::uint8_t NextByte(MixChannel& ch) {
  std::uint32_t p = ChannelPosition(ch);
  std::uint32_t step = ch.step;
  if (p >= ch.length - 40u) {
    step = 2;
    ch.step = 2;
    if (p >= ch.length) p = ch.length - 1;  // never read outside the sample
  }
  const std::uint8_t u = std::uint8_t(ch.data[p] ^ 0x80);
  const std::uint32_t before = ch.position;
  ch.position += step;
  if (ch.position < before) ++ch.positionHigh;
  return u;
}

inline int NextContribution(MixChannel& ch) { return ChannelContribution(NextByte(ch), ch.volume); }

inline int R2(int x) { return (x + (x & 1)) >> 1; }
inline int R64(int x) { return (x + (x & 0x20)) >> 6; }

// Picks the target buffer and the frame count of the block to mix. False
// when no DMA buffer exists (no output can have been started).
bool BeginBlock() {
  g_frames = BlockFrames();
  g_target = DmaBufferPointer(BufferToggle == 1 ? 0 : 1);
  return g_target != nullptr;
}

// The high byte that the constant 8080h alone gives the output stage at a
// master volume; the signal carrying past it saturates the byte.
std::uint32_t OutputWide(std::uint16_t acc, int master) {
  const std::uint32_t a = (std::uint32_t(acc) + (acc & 2u)) >> 2;
  const std::uint32_t p = a * std::uint32_t(master & 0xFFFF);
  return (p + (p & 0x20u)) >> 6;
}

}  // namespace

std::uint8_t MonoOutputByte(std::uint16_t acc, int master) {
  const std::uint32_t out = OutputWide(acc, master);
  const std::uint32_t base_high = OutputWide(0x8080, master) >> 8;
  if ((out >> 8) > base_high) return 0xFF;
  return std::uint8_t(out);
}

void MixMonoFirst(int c) {
  MixChannel& ch = MixChannels[c];
  for (int f = 0; f < g_frames; ++f) MixBuffer[f] = std::uint16_t(0x8080 + NextContribution(ch));
}

void MixMonoAdd(int c) {
  MixChannel& ch = MixChannels[c];
  for (int f = 0; f < g_frames; ++f) MixBuffer[f] = std::uint16_t(MixBuffer[f] + NextContribution(ch));
}

void MixMonoLast(int c) {
  MixChannel& ch = MixChannels[c];
  const int master = MasterVolume;
  for (int f = 0; f < g_frames; ++f) {
    MixBuffer[f] = std::uint16_t(MixBuffer[f] + NextContribution(ch));
    g_target[f] = MonoOutputByte(MixBuffer[f], master);
  }
}

void MixMonoMusicOnly(int c) {
  MixChannel& ch = MixChannels[c];
  const int master = MasterVolume;
  for (int f = 0; f < g_frames; ++f) {
    MixBuffer[f] = std::uint16_t(0x8080 + NextContribution(ch));
    g_target[f] = MonoOutputByte(MixBuffer[f], master);
  }
}

void MixMonoMusicFirst(int c) { MixMonoFirst(c); }

void MixSkip(int c) { (void)c; }

void MixBlockMono() {
  if (!BeginBlock()) return;
  if (MixMode == 0) {
    MixMonoFirst(1);
    for (int c = 2; c <= 3; ++c) {
      ChannelMixRoutine routine = MixChannels[c].mixRoutine;
      (routine ? routine : MixMonoAdd)(c);
    }
    MixMonoLast(4);
  } else {
    MixMonoMusicOnly(4);
  }
}

void MixStereoAll() {
  const int master = MasterVolume;
  std::uint8_t* out = g_target;
  // Left: channels 1 and 3 averaged; right: channels 2 and 4 averaged.
  MixChannel& c1 = MixChannels[1];
  for (int f = 0; f < g_frames; ++f) {
    out[2 * f] = std::uint8_t(NextContribution(c1));
    out[2 * f + 1] = 0x80;
  }
  MixChannel& c2 = MixChannels[2];
  for (int f = 0; f < g_frames; ++f) out[2 * f + 1] = std::uint8_t(NextContribution(c2));
  MixChannel& c3 = MixChannels[3];
  for (int f = 0; f < g_frames; ++f) out[2 * f] = std::uint8_t(R64(R2(out[2 * f] + NextContribution(c3)) * master));
  MixChannel& c4 = MixChannels[4];
  for (int f = 0; f < g_frames; ++f)
    out[2 * f + 1] = std::uint8_t(R64(R2(out[2 * f + 1] + NextContribution(c4)) * master));
}

void MixStereoMusicOnly() {
  const int master = MasterVolume;
  MixChannel& c4 = MixChannels[4];
  for (int f = 0; f < g_frames; ++f) {
    const std::uint8_t v = std::uint8_t(R64(NextContribution(c4) * master));
    g_target[2 * f] = v;
    g_target[2 * f + 1] = v;
  }
}

void MixBlockStereo() {
  if (!BeginBlock()) return;
  if (MixMode == 0) MixStereoAll();
  else MixStereoMusicOnly();
}

namespace {

void StartFollowUp(int c) {
  const int r = RandomByClock(100);
  int id;
  if (r < 30) id = 22;
  else if (r < 60) id = 23;
  else if (r < 80) id = 25;
  else id = 24;
  MixChannels[c].followUp = -1;
  const SampleEntry& e = SampleTable[id];
  StartSampleOnChannel(c, e.data, e.length, id, 0, 0, FadeInRequest ? 0 : SfxVolume);
}

}  // namespace

void MixTick() {
  if (MixBusy) return;
  MixBusy = 1;
  if (BlockPending) {
    if (BlockDone == 1) {
      if (MasterFadeRequest == 1 && MasterVolume >= 1) --MasterVolume;
      ++ModTickCounter;
      if (ModTickCounter == TimerMultiplier) ModTickCounter = 0;
      if (ModTickCounter == 0) CallModRowTick();
      BlockPending = 0;
      BlockDone = 0;
    }
  } else {
    for (int c = 1; c <= kMixChannelCount; ++c) {
      MixChannel& ch = MixChannels[c];
      if (ch.followUp > 0) --ch.followUp;
      else if (ch.followUp == 0) StartFollowUp(c);
    }
    if (MixBlockRoutine) MixBlockRoutine();
    BlockPending = 1;
  }
  MixBusy = 0;
}

namespace {

bool NearEnd(const MixChannel& ch) { return ChannelPosition(ch) + 693u >= ch.length; }

void ToIdle(MixChannel& ch) {
  ch.position = 0;
  ch.positionHigh = 0;
  ch.data = SilenceBuffer;
  ch.loopStart = 0;
  ch.length = kIdleLength;
  ++ch.loopCount;
  ch.sampleId = -1;
  ch.loop = 0;
}

// What ToIdle leaves, its loop count aside.
bool AtIdle(const MixChannel& ch) {
  return ch.position == 0 && ch.positionHigh == 0 && ch.data == SilenceBuffer && ch.loopStart == 0 &&
         ch.length == kIdleLength && ch.sampleId == -1 && ch.loop == 0;
}

void ToStart(MixChannel& ch) {
  ch.position = 0;
  ch.positionHigh = 0;
}

// The music channel's end: a 101-poll muted pause at position 0, then the
// restart with its volume; with MusicPlayOnce the music stops instead.
void MusicEnd() {
  MixChannel& c4 = MixChannels[4];
  MixChannel& c3 = MixChannels[3];
  const bool two = TwoMusicChannels == 1;
  if (!(NearEnd(c4) || (MusicRestartPause >= 0 && MusicPlayOnce == 0))) return;
  if (!(c4.endBlocks >= 0 || MusicRestartPause >= 0)) {
    c4.endBlocks = 0;
    return;
  }
  if (MusicPlayOnce == 1) {
    ToIdle(c4);
    c4.endBlocks = -1;
    if (two) {
      ToIdle(c3);
      c3.endBlocks = -1;
    }
  } else if (MusicRestartPause < 100) {
    ++MusicRestartPause;
    ToStart(c4);
    c4.volume = 0;
    if (two) {
      ToStart(c3);
      c3.volume = 0;
    }
  } else {
    MusicRestartPause = -1;
    const int volume = FadeInRequest ? 0 : MusicVolume;
    c4.volume = volume;
    ToStart(c4);
    ++c4.loopCount;
    c4.endBlocks = -1;
    if (two) {
      ToStart(c3);
      c3.volume = volume;
      ++c3.loopCount;
    }
  }
}

void EffectEnds(int n) {
  for (int c = 1; c <= n; ++c) {
    MixChannel& ch = MixChannels[c];
    if (ch.sampleId == -1) {
      ToIdle(ch);
    } else if (NearEnd(ch)) {
      if (ch.endBlocks >= 0) {
        if (ch.loop == 1) {
          ToStart(ch);
          ++ch.loopCount;
        } else {
          ToIdle(ch);
        }
        ch.endBlocks = -1;
      } else {
        ch.endBlocks = 0;
      }
    }
  }
}

void FadeStep(int n) {
  if (FadeOutRequest == 1) {
    if (++FadeCounter > FadeInterval) {
      FadeCounter = 0;
      bool all_zero = true;
      for (int c = 1; c <= kMixChannelCount; ++c) {
        if (MixChannels[c].volume > 0) --MixChannels[c].volume;
        if (MixChannels[c].volume != 0) all_zero = false;
      }
      if (all_zero) FadeOutRequest = 0;
    }
  } else if (FadeInRequest == 1) {
    if (++FadeCounter > FadeInterval) {
      FadeCounter = 0;
      bool below = false;
      // Channels 1..n carry effects, the rest music.
      for (int c = 1; c <= kMixChannelCount; ++c) {
        const int target = c <= n ? SfxVolume : MusicVolume;
        int& v = MixChannels[c].volume;
        if (v < target) ++v;
        if (v < target) below = true;
      }
      if (!below) FadeInRequest = 0;
    }
  }
}

}  // namespace

namespace {

// The poll of a wait loop while the card plays a block already mixed: no
// block to acknowledge or mix, no fade step, no music restart under way and
// no sample near its end (channels 1..n carry effects).
bool Quiet(int n) {
  if (BlockPending == 0 || BlockDone == 1 || FadeOutRequest == 1 || FadeInRequest == 1) return false;
  if ((MusicRestartPause >= 0 && MusicPlayOnce == 0) || NearEnd(MixChannels[4])) return false;
  for (int c = 1; c <= n; ++c)
    if (MixChannels[c].sampleId != -1 && NearEnd(MixChannels[c])) return false;
  return true;
}

// All a quiet poll does is mark the free effect channels idle once more.
// Does that and returns true when the poll is quiet.
bool QuietPoll() {
  const int n = EffectChannelCount();
  if (!Quiet(n)) return false;
  for (int c = 1; c <= n; ++c)
    if (MixChannels[c].sampleId == -1) ToIdle(MixChannels[c]);
  return true;
}

}  // namespace

bool SkipRestingPolls(std::uint64_t polls) {
  // The polls that return at once.
  if (SoundCard == 3 || PollBusy || MixBlockRoutine == nullptr) return true;
  const int n = EffectChannelCount();
  if (!Quiet(n)) return false;
  // Once the free channels are idle, a quiet poll only steps their loop counts.
  for (int c = 1; c <= n; ++c)
    if (MixChannels[c].sampleId == -1 && !AtIdle(MixChannels[c])) return false;
  for (int c = 1; c <= n; ++c)
    if (MixChannels[c].sampleId == -1) MixChannels[c].loopCount = std::uint16_t(MixChannels[c].loopCount + polls);
  return true;
}

void PollSound() {
  if (SoundCard == 3 || PollBusy) return;
  // Nothing is set up before the first output start.
  if (MixBlockRoutine == nullptr) return;
  if (QuietPoll()) return;
  PollBusy = 1;
  const int n = EffectChannelCount();
  MusicEnd();
  EffectEnds(n);
  if (!MixBusy) {
    MixTick();
    FadeStep(n);
  }
  PollBusy = 0;
}
