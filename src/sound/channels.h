// The four mixing channels and the operations that put a sample on a channel,
// take it off again and ask what is playing. Mixing itself is the mixer's.
//
// The mixer turns each sample byte (two's complement) into offset binary by
// adding 80h modulo 256.
#pragma once
#include <cstdint>

#include "platform/sample_tables.h"  // the sample tables the loaders fill

// ---- the channels ----
// A channel routine mixes the current block for one channel (1..4).
using ChannelMixRoutine = void (*)(int channel);

constexpr std::uint32_t kMaxSampleLength = 0xFFFFFF;  // lengths and positions are 24-bit
constexpr int kSilenceBytes = 8096;
constexpr std::uint32_t kIdleLength = 3000;  // length of an idle channel's silence

struct MixChannel {
  int sampleId;                  // -1 free; 9999 music (StartMusic); 99 music (StartMusicSample)
  const std::uint8_t* data;      // start of the sample
  std::uint32_t length;          // 24-bit length in bytes
  std::uint32_t position;        // upper half: low 16 bits of the integer position; lower: fraction
  std::uint8_t positionHigh;     // bits 16..23 of the integer position
  std::uint32_t step;            // 16.16 fixed point, added once per output frame
  int volume;                    // 0..64; the mixers use its low byte
  int loop;                      // 1 = the sound poll restarts the sample at its end
  int replaceable;               // 1 = a later sound may take the channel
  int followUp;                  // -1 none; n > 0 blocks to wait; 0 = start a follow-up now
  int endBlocks;                 // -1 end not seen; >= 0 blocks started since the end was seen
  std::uint16_t loopCount;       // restarts and end resets
  ChannelMixRoutine mixRoutine;  // the add-to-accumulator routine of the mono mixer
  // Module-player fields.
  std::uint16_t loopStart;
  std::uint16_t repeatLength;
  std::uint8_t noteState;  // 7 = no note
  std::uint8_t effect;
  std::uint32_t endPosition;
  int modValue;
};
constexpr int kMixChannelCount = 4;
// Entries 1..4 are the channels; entry 0 is unused (its volume is still set
// and cleared by the callers that clear "all five").
extern MixChannel MixChannels[kMixChannelCount + 1];

// Integer read position of a channel (24 bits).
inline std::uint32_t ChannelPosition(const MixChannel& ch) {
  return (std::uint32_t(ch.positionHigh) << 16) | (ch.position >> 16);
}

// Step of every start: 2.03659 samples per output frame.
extern std::uint32_t SampleStep;
extern std::uint8_t SilenceBuffer[kSilenceBytes];  // what idle channels read

// ---- volumes and switches ----
extern int SfxVolume;       // 41 at load: every effect start
extern int MusicVolume;     // 12 at load: every music start; 1 or less = no music
extern int NoFollowUp;      // 1 = ids 22, 23 and 25 play as ordinary effects
extern int SequenceVolume;  // 56: what the presentation sequences give both volumes

// Effect channels in use now: 4 without music, 2 with two music channels,
// else 3 (channels 1..n carry effects, the rest music).
int EffectChannelCount();
// The loop count of the music channel (4, or 3 with two music channels).
int MusicLoopCount();

// ---- operations ----
// Starts a sample on channel c (1..4) as every start does: position 0, step
// SampleStep, the given flags and volume. A sample that was never loaded or
// is shorter than 40 bytes is not started (false).
bool StartSampleOnChannel(int c, const std::uint8_t* data, std::int32_t length, int id, int loop, int replaceable,
                          int volume);

// Starts a sample on an effect channel. slot is the address of a table's
// pointer entry; the pointer it holds now is copied. mode 0: first free or
// replaceable channel from 1; mode 1: last such from 2; mode 2: last free
// from 2, left replaceable. The volume argument is not used.
void PlaySample(std::uint8_t* const* slot, std::int32_t length, int mode, int loop, int id, int volume);
// The same with the sample's own pointer (the form the engine's shot step
// uses, e.g. PlaySample(SampleTable[0].data, SampleTable[0].length, 2, 0, 0, 20)).
void PlaySample(const std::uint8_t* data, std::int32_t length, int mode, int loop, int id, int volume);
void PlayEffect(int id, int mode, int loop, int volume);     // SampleTable[id]
void PlayRawSample(int id, int mode, int loop, int volume);  // SpeechBuffer
// 0 without a card; -2 when id already plays (or found no channel); -1 when
// it now plays.
int PlaySampleOnce(int id);
void StopSample(int id);      // channels 1..3 holding id
void StopAllSamples();        // every effect channel
int IsSamplePlaying(int id);  // 1 when an effect channel holds id
int SampleChannel(int id);    // first effect channel holding id, or -1
void StartMusic(std::uint8_t* const* slot, std::int32_t length);
// -2 no card or no music; -1 channel 4 busy; 0 started.
int StartMusicSample(std::uint8_t* const* slot, std::int32_t length, int volume);
void StopMusic();
void ApplyVolumes();

// Load-time values of this file's globals (channels idle, volumes default).
void ResetChannelGlobals();
