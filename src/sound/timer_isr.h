// The two timer handlers on vector 8 (never both at once): TickIsr only
// counts ticks, for time-outs during the card detection; MusicIsr counts and
// feeds the mixer on every tick. Also the timer rate and the tempo that sets
// the mixing block length.
#pragma once
#include <cstdint>

#include "machine/interrupts.h"

extern int TickCount;                  // both handlers count every tick
extern std::uint16_t TimerMultiplier;  // timer rate = 50 x this per second
extern std::uint16_t ModSpeed;
extern std::uint16_t ModBpm;
extern int TickFactor;
extern int BlockFactor;
extern int BlockLength;  // frames per mixed block, 40..4000
extern std::uint8_t PlaybackTimerSet;

constexpr std::uint32_t kPitInputHz = 1193180;

void InstallTickIsr();
void RemoveTickIsr();
void InstallMusicIsr();
void RemoveMusicIsr();
bool MusicIsrInstalled();
bool TickIsrInstalled();
void TickIsr(vpc::Regs& r);
void MusicIsr(vpc::Regs& r);
void SetTimerRate(int hz);
void RestoreTimerRate();  // divisor 0: the standard 18.2 Hz
void SetModTempo(int speedOrTempo, int multiplier);
void StartPlaybackTimer();

// Kept for completeness; nothing in the game calls or installs them.
void RestorePlaybackTimer();
void SetTimerMultiple(int n);
void SetModTimerRate();
void PollTimerIsr(vpc::Regs& r);

void ResetTimerGlobals();
