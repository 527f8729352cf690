// The software mixer and the sound poll. Sound is made block by block: while
// the card plays one DMA buffer, the next block is mixed into the other one,
// and only inside PollSound, which every wait loop calls.
#pragma once
#include <cstdint>

extern int PollBusy;                    // non-zero while PollSound runs
extern std::uint8_t MixBusy;            // non-zero while MixTick runs
extern int BlockPending;                // a block is mixed and waits for the card to start it
extern int BlockDone;                   // set by the card's handler when it started the next block
extern int BufferToggle;                // 1: next block into the first DMA buffer, 0: the second
extern std::uint8_t ModTickCounter;     // acknowledged blocks modulo TimerMultiplier
extern int MasterVolume;                // 0..64, factor of the output stage
extern std::int16_t MasterFadeRequest;  // 1: MasterVolume down by one per acknowledged block
extern int FadeOutRequest;              // 1: every channel's volume down step by step to 0
extern int FadeInRequest;               // 1: starts at volume 0, raised step by step to the targets
extern int FadeInterval;                // polls between two fade steps
extern int FadeCounter;
extern int MusicPlayOnce;      // 1: the music stops at its end instead of restarting
extern int MusicRestartPause;  // -1 none; 0..100 polls spent in the restart pause
extern int MixMode;            // 0 all four channels; 1 channel 4 only

constexpr int kMaxBlockFrames = 4000;
extern std::uint16_t MixBuffer[kMaxBlockFrames];  // mono accumulators, one per frame

// The block-mixing routine picked at every output start (stereo or mono).
using BlockMixRoutine = void (*)();
extern BlockMixRoutine MixBlockRoutine;

// The sound service: ends of samples, the block handshake, fade steps.
void PollSound();
// For a wait loop that polls again and again with nothing else going on:
// when a poll now would change nothing but step the free effect channels'
// loop counts, does what `polls` polls would and returns true; otherwise
// changes nothing and returns false.
bool SkipRestingPolls(std::uint64_t polls);
// One step of the block handshake: acknowledge a started block or mix one.
void MixTick();

// Block mixers: BlockLength frames into the DMA buffer picked by BufferToggle.
void MixBlockMono();
void MixBlockStereo();

// Channel routines of the mono mixer (channel number 1..4).
void MixMonoFirst(int channel);       // set the accumulators
void MixMonoAdd(int channel);         // add one channel (channels 2 and 3)
void MixMonoLast(int channel);        // add and write the output bytes
void MixMonoMusicOnly(int channel);   // channel 4 alone (MixMode 1)
void MixMonoMusicFirst(int channel);  // channel 4 setting the accumulators (unused)
void MixSkip(int channel);            // does nothing
// Whole-block stereo routines.
void MixStereoAll();
void MixStereoMusicOnly();

// The mono output stage for one accumulator at the given master volume:
// R4 of the accumulator times the master volume, divided by 64 with halves
// going up; the low byte, held at FFh when the signal carries past it.
std::uint8_t MonoOutputByte(std::uint16_t acc, int master);
// A channel's contribution for an offset-binary byte u at a volume.
inline int ChannelContribution(std::uint8_t u, int volume) {
  const int x = int(u) * (volume & 0xFF);
  return (x + (x & 0x20)) >> 6;
}

void ResetMixerGlobals();
