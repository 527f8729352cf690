/*
 * Holds the global effect, music and speech tables; ResetSampleTables empties every entry and
 * clears the speech pointer and length.
 */
#include "platform/sample_tables.h"

SampleEntry SampleTable[kSampleIds];
SampleEntry MusicTable[kMusicSlots];
std::uint8_t* SpeechBuffer = nullptr;
std::int32_t SpeechLength = 0;

void ResetSampleTables() {
  for (SampleEntry& e : SampleTable) e = SampleEntry{};
  for (SampleEntry& e : MusicTable) e = SampleEntry{};
  SpeechBuffer = nullptr;
  SpeechLength = 0;
}
