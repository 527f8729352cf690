// The sound and music services the rest of the game calls.
#pragma once
#include <cstdint>

// One service step of the sound engine (music and effect upkeep, mixing of
// the next block when one is due, fade steps).
void PollSound();

extern int PollBusy;                 // non-zero while PollSound runs
extern std::uint8_t MixBusy;         // non-zero while a block is mixed
extern std::uint8_t SoundOff;        // 1 = no sound output at all
extern std::int16_t PlaybackPaused;  // non-zero: no further output blocks
extern int SoundCard;                // the card in use; 3 = none

// Sample data: unsigned pointers to 8-bit samples (two's complement, 00h
// silence) and their lengths in bytes. The loaders set both fields together.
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
