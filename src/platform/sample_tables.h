// The tables of sound data the loaders fill and the sound subsystem plays:
// the effects, the music and the speech block.
//
// Sample data is 8-bit mono PCM read as two's complement (00h silence).
#pragma once
#include <cstdint>

// Pointer to the sample bytes and the length in bytes. The loaders set both
// fields together.
struct SampleEntry {
  std::uint8_t* data = nullptr;
  std::int32_t length = 0;
};
constexpr int kSampleIds = 300;
constexpr int kMusicSlots = 5;
extern SampleEntry SampleTable[kSampleIds];
extern SampleEntry MusicTable[kMusicSlots];  // slot 0: the in-game music
// The speech block (taken from an arena by the level load hooks) and the
// length of the sample last loaded into it.
extern std::uint8_t* SpeechBuffer;
extern std::int32_t SpeechLength;

// Load-time values: every entry empty, no speech block.
void ResetSampleTables();
