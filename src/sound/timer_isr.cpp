// The timer handlers on vector 8, the timer rate and the tempo that sets the
// mixing block length.
#include "sound/timer_isr.h"

#include "machine/interrupts.h"
#include "machine/ports.h"
#include "sound/dma_irq.h"
#include "sound/mixer.h"
#include "sound/output_control.h"

int TickCount = 0;
std::uint16_t TimerMultiplier = 4;
std::uint16_t ModSpeed = 6;
std::uint16_t ModBpm = 125;
int TickFactor = 0;
int BlockFactor = 0;
int BlockLength = 0;
std::uint8_t PlaybackTimerSet = 0;

namespace {

constexpr int kTimerVector = 8;
constexpr std::uint16_t kPitControl = 0x43;
constexpr std::uint16_t kPitChannel0 = 0x40;

// Each handler's saved vector, and whether it is hooked (a saved vector may
// itself be empty).
struct Hooked {
  bool on = false;
  vpc::IntHandler saved = nullptr;
};
Hooked g_tick;
Hooked g_music;
int g_tick_entry = 1;
int g_music_entry = 1;
vpc::IntHandler g_poll_saved = nullptr;  // PollTimerIsr has no installer
int g_poll_ticks = 0;

void EndOfInterrupt() { vpc::outp(0x20, 0x20); }

// Passes the tick on to the handler that was there before; with none
// known, the tick is only acknowledged.
void Chain(vpc::IntHandler saved, vpc::Regs& r) {
  if (saved) saved(r);
  else EndOfInterrupt();
}

void WriteDivisor(std::uint32_t divisor) {
  const bool enabled = vpc::InterruptsEnabled();
  vpc::Cli();
  vpc::outp(kPitControl, 0x36);
  vpc::outp(kPitChannel0, std::uint8_t(divisor));
  vpc::outp(kPitChannel0, std::uint8_t(divisor >> 8));
  if (enabled) vpc::Sti();
}

void Hook(Hooked& h, vpc::IntHandler handler) {
  if (h.on) return;
  const bool enabled = vpc::InterruptsEnabled();
  vpc::Cli();
  h.saved = vpc::GetVect(kTimerVector);
  h.on = true;
  vpc::SetVect(kTimerVector, handler);
  if (enabled) vpc::Sti();
}

// Restores vector 8 from the handler's saved vector and forgets both saved
// vectors. When the restored vector is the other handler (hooked first,
// still in the chain), that one keeps its saved vector.
void Unhook(Hooked& h, Hooked& other, vpc::IntHandler other_handler) {
  if (!h.on) return;
  const bool enabled = vpc::InterruptsEnabled();
  vpc::Cli();
  const vpc::IntHandler restored = h.saved;
  vpc::SetVect(kTimerVector, restored);
  h = Hooked{};
  if (restored != other_handler) other = Hooked{};
  if (enabled) vpc::Sti();
}

}  // namespace

void ResetTimerGlobals() {
  TickCount = 0;
  TimerMultiplier = 4;
  ModSpeed = 6;
  ModBpm = 125;
  TickFactor = 0;
  BlockFactor = 0;
  BlockLength = 0;
  PlaybackTimerSet = 0;
  g_tick = Hooked{};
  g_music = Hooked{};
  g_tick_entry = 1;
  g_music_entry = 1;
  g_poll_saved = nullptr;
  g_poll_ticks = 0;
}

void TickIsr(vpc::Regs& r) {
  if (g_tick_entry == 0) {
    EndOfInterrupt();
    return;
  }
  g_tick_entry = 0;
  ++TickCount;
  g_tick_entry = 1;
  Chain(g_tick.saved, r);
}

void MusicIsr(vpc::Regs& r) {
  if (g_music_entry == 0) {
    Chain(g_music.saved, r);
    return;
  }
  g_music_entry = 0;
  ++TickCount;
  if (PollBusy == 0 && MixBusy == 0) PollSound();
  g_music_entry = 1;
  Chain(g_music.saved, r);
}

void InstallTickIsr() { Hook(g_tick, TickIsr); }
void RemoveTickIsr() { Unhook(g_tick, g_music, MusicIsr); }
void InstallMusicIsr() { Hook(g_music, MusicIsr); }
void RemoveMusicIsr() { Unhook(g_music, g_tick, TickIsr); }
bool MusicIsrInstalled() { return g_music.on; }
bool TickIsrInstalled() { return g_tick.on; }

void SetTimerRate(int hz) {
  const long long product = (long long)TimerMultiplier * hz;
  if (product <= 0) return;
  WriteDivisor(std::uint32_t(kPitInputHz / product));
}

void RestoreTimerRate() { WriteDivisor(0); }

void SetModTempo(int speed_or_tempo, int multiplier) {
  const int a = speed_or_tempo & 0xFF;
  TimerMultiplier = std::uint16_t(multiplier & 0xFF);
  if (a <= 31) {
    ModSpeed = std::uint16_t(a);
    TickFactor = a * 105 / 10;
    ModBpm = 125;
  } else {
    ModSpeed = 6;
    ModBpm = std::uint16_t(a);
    TickFactor = 6 * 105 / 10;
  }
  const int per_block = ModBpm * 4 * TimerMultiplier;
  BlockFactor = per_block > 0 ? DspRate / per_block : 0;
  BlockLength = TickFactor * BlockFactor;
  if (BlockLength < 40) BlockLength = 40;
  if (BlockLength > 4000) BlockLength = 4000;
  if (TimerMultiplier > 0) WriteDivisor(kPitInputHz / (TimerMultiplier * 50u));
}

void StartPlaybackTimer() {
  if (OutputRunning && PlaybackTimerSet == 0) {
    SetTimerRate(50);
    PlaybackTimerSet = 1;
  }
}

// ---- routines that nothing in the game calls or installs ----

void RestorePlaybackTimer() {
  if (OutputRunning && PlaybackTimerSet == 1) {
    RestoreTimerRate();
    PlaybackTimerSet = 0;
  }
}

void SetTimerMultiple(int n) {
  if (n > 0) WriteDivisor(std::uint32_t(kPitInputHz / (std::uint32_t(n) * 50u)));
}

void SetModTimerRate() {
  if (TimerMultiplier > 0) WriteDivisor(kPitInputHz / (TimerMultiplier * 50u));
}

void PollTimerIsr(vpc::Regs& r) {
  PollSound();
  if (++g_poll_ticks >= 10) {
    g_poll_ticks = 0;
    Chain(g_poll_saved, r);
  } else {
    EndOfInterrupt();
  }
}
