// The frame of a tracker-module player. No module file is ever read: what is
// live is the preparation that every output start runs (it picks the block
// mixer, resets the tempo and hooks the row tick and the channel update) and
// the row tick that resets the channels' steps every TimerMultiplier blocks.
#pragma once
#include <cstdint>

#include "sound/channels.h"

constexpr int kModNameBytes = 50;
extern char ModName[kModNameBytes];  // the module to load; always empty
extern int ModChannelCount;

using ModHook = void (*)();
extern ModHook ModRowTickHook;
extern ModHook ModChannelUpdateHook;

constexpr int kModPeriods = 70;
extern const std::uint16_t ModPeriodTable[kModPeriods];
extern std::uint32_t ModStepTable[kModPeriods];  // 16.16, a semitone apart from 0.25
extern ChannelMixRoutine MixRoutineTable[9];
extern int ModRateIndex;

void LoadModOrStop(const char* name);
int StartMod(const char* name, int speed, int tempo, int khz);
std::uint8_t PrepareMod();
void ResetModState();
void ModRowTick();
void ModChannelUpdate();
void CallModRowTick();

// Kept for completeness; nothing in the game calls them.
void PeriodToStep(int period, std::uint32_t* out);
int PeriodToNote(int period);
std::uint8_t PatternByte(int channel);
void SetModTitle(const char* text, int length);
void ModStopNotify();  // called when the output is stopped; does nothing
void ModEmptyHookB();
void ModEmptyHookC();

void ResetModuleGlobals();
