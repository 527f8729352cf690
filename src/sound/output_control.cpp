// Start, pause, stop and release of the card's output, the start-up buffers,
// and a new card configuration from the set-up screen.
#include "sound/output_control.h"

#include <cstring>

#include "machine/clock.h"
#include "sound/channels.h"
#include "sound/dma_irq.h"
#include "sound/dsp.h"
#include "sound/mixer.h"
#include "sound/module.h"
#include "sound/platform_calls.h"
#include "sound/timer_isr.h"

std::uint8_t SoundOff = 0;
std::uint8_t OutputWanted = 0;
std::uint8_t OutputRunning = 0;
std::int16_t PlaybackPaused = 0;
std::int16_t FirstPlayback = 1;
std::int16_t CardMasterVolume = 0;
std::uint16_t MixRateKhz = 10;

namespace {

// Blocks that only the dormant module player refers to.
std::uint16_t g_mod_mix_block[kDmaBufferBytes / 2];
std::uint8_t g_mod_silence[1000];

std::uint16_t SegmentOfToggle() { return DmaBufferSegment[BufferToggle == 1 ? 0 : 1]; }

// The polls of the display's waits.
void RetraceWaitPoll() {
  if (SoundOff == 0) PollSound();
}

void FadeStepPoll() {
  if (PlaybackPaused == 0) PollSound();
}

bool SkipRestingRetracePolls(std::uint64_t polls) { return SoundOff != 0 || SkipRestingPolls(polls); }

}  // namespace

void ConnectMixerFeed() {
  MixerFeed feed;
  feed.retrace_poll = RetraceWaitPoll;
  feed.fade_poll = FadeStepPoll;
  feed.skip_resting_polls = SkipRestingRetracePolls;
  SetMixerFeed(feed);
}

void ResetOutputGlobals() {
  SoundOff = 0;
  OutputWanted = 0;
  OutputRunning = 0;
  PlaybackPaused = 0;
  FirstPlayback = 1;
  CardMasterVolume = 0;
  MixRateKhz = 10;
  std::memset(g_mod_mix_block, 0, sizeof g_mod_mix_block);
  std::memset(g_mod_silence, 0, sizeof g_mod_silence);
}

void ResetSoundState() {
  ResetChannelGlobals();
  ResetMixerGlobals();
  ResetDspGlobals();
  ResetDmaIrqGlobals();
  ResetTimerGlobals();
  ResetModuleGlobals();
  ResetOutputGlobals();
}

void InitSoundBuffers() {
  PlaybackTimerSet = 0;
  ResetModState();
  for (int c = 0; c <= kMixChannelCount; ++c) {
    MixChannels[c].position = 0;
    MixChannels[c].positionHigh = 0;
    MixChannels[c].mixRoutine = MixMonoAdd;
    MixChannels[c].endPosition = 0;
  }
  BlockPending = 0;
  std::memset(SilenceBuffer, 0x80, sizeof SilenceBuffer);
  AllocDmaBuffers();
  std::memset(g_mod_mix_block, 0, sizeof g_mod_mix_block);
  std::memset(g_mod_silence, 0x80, sizeof g_mod_silence);
  BufferToggle = 1;
}

void SoundStart() {
  OutputRunning = 0;
  if (SoundOff) return;
  // Without DOS buffers there is nothing to play from: the game runs silent.
  if (!DmaBuffersReady) {
    SoundCard = 3;
    return;
  }
  SetupSoundCard();
  ResetDsp();
  DspWrite(0xD1);
  SetMixRate(MixRateKhz);
  OutputWanted = 1;
}

void RestartSoundOutput() {
  if (SoundOff || OutputWanted != 1) return;
  OutputRunning = 1;
  LoadModOrStop(ModName);
  StartPlayback();
}

void StartPlayback() {
  if (SoundCard == 3 || !DmaBuffersReady) return;
  if (FirstPlayback == 1) std::memset(MixBuffer, 0x80, sizeof MixBuffer);
  ModTickCounter = 0;
  MasterVolume = 64;
  CardMasterVolume = 27;
  if (FirstPlayback == 1) SetCardMasterVolume(27);
  PlaybackPaused = 0;
  BlockPending = 0;
  if (ModChannelUpdateHook) ModChannelUpdateHook();
  CallModRowTick();
  if (MixBlockRoutine) MixBlockRoutine();
  StartDmaBlock(BlockLength, SegmentOfToggle());
  BufferToggle = BufferToggle == 1 ? 0 : 1;
  FirstPlayback = 0;
}

void PausePlayback() { PlaybackPaused = 1; }

void StopSoundOutput() {
  if (OutputRunning == 1) {
    PausePlayback();
    OutputRunning = 0;
    ModStopNotify();
  }
}

void FreeSoundBuffers() {
  // The mixing blocks live as long as the program; only the card is released.
  if (!SoundOff) ReleaseSb();
}

void SoundShutdown() {
  FreeSoundBuffers();
  // Whatever the path, the machine gets back every vector and the timer rate
  // it had: the card's line, vector 8 and the standard 18.2 Hz.
  RestoreSbVector();
  RemoveMusicIsr();
  RemoveTickIsr();
  RestoreTimerRate();
}

void ApplySoundSettings(int card, int port, int irq, int dma) {
  PausePlayback();
  for (int i = 0; i < 50; ++i) WaitFrame();
  RemoveMusicIsr();
  // A card that does not answer at the port counts as none. No card: the
  // old one stops and gets its vector and mask back, and nothing talks to a
  // port any more.
  const std::uint16_t old_port = SbPort;
  SbPort = std::uint16_t(port);
  const bool answers = card != 3 && ResetDsp() == 1;
  SbPort = old_port;
  if (!answers) {
    StopSoundOutput();
    FreeSoundBuffers();
    RestoreSbVector();
    card = 3;
  }
  SoundCard = card;
  SbDma = std::uint16_t(dma);
  SbPort = std::uint16_t(port);
  SbIrq = std::uint16_t(irq);
  SoundCardType = card == 0 ? 1 : card == 3 ? 0 : 2;
  Sb16Mode = card == 2 ? 1 : 0;
  if (card == 3) {
    SoundOff = 1;
    OutputWanted = 0;
    return;
  }
  SoundOff = 0;
  SoundStart();
  MixMode = 0;
  RestartSoundOutput();
  StopMusic();
  StopAllSamples();
  MasterVolume = 64;
  InstallMusicIsr();
}

void EmptySoundHook() {}

// ---- routines that nothing in the game calls ----

void RequestMasterFade() {
  if (OutputRunning == 1) MasterFadeRequest = 1;
}

void SetMasterFadeRequest() { MasterFadeRequest = 1; }

void FadeOutAndStopOutput() {
  if (OutputWanted != 1 || SoundOff != 0) return;
  MasterFadeRequest = 1;
  // Only the music timer handler's polls lower the master volume; the wait
  // ends when it cannot (no handler, no card) or after ten seconds.
  const vpc::Nanos end = vpc::Now() + 10 * vpc::kSecond;
  while (MasterVolume > 1 && MusicIsrInstalled() && SoundCard != 3 && vpc::Now() < end) vpc::Idle();
  StopSoundOutput();
  OutputRunning = 0;
  OutputWanted = 0;
}

void SwitchOutputOn() {
  if (SoundOff == 0 && OutputWanted == 0) {
    OutputWanted = 1;
    RestartSoundOutput();
  }
}

void DspTestTone() {
  std::uint8_t* buffer = DmaBufferPointer(0);
  if (!buffer) return;
  std::memset(buffer, 0x7F, 3000);
  BlockLength = 2000;
  PlaybackPaused = 1;
  TimeConstant = 0xD3;
  StartDmaBlock(2000, DmaBufferSegment[0]);
  vpc::delay(100);
}
