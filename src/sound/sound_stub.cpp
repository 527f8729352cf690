/*
 * Sound globals at idle values, SoundCard 3 meaning no card, and a PollSound that does nothing.
 */
#include "sound/sound.h"

int PollBusy = 0;
std::uint8_t MixBusy = 0;
std::uint8_t SoundOff = 0;
std::int16_t PlaybackPaused = 0;
int SoundCard = 3;

void PollSound() {}

SampleEntry SampleTable[kSampleIds];
SampleEntry MusicTable[kMusicSlots];
std::uint8_t* SpeechBuffer = nullptr;
std::int32_t SpeechLength = 0;
