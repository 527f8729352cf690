// The sound output of the virtual PC, as the host receives it through
// HostSink::OnAudio (unsigned 8-bit, interleaved when stereo; count in bytes).
//
// While the sound card plays, its bytes go out as played, at the card's rate
// and channel count, with the PC speaker mixed in. While the card is quiet
// the output goes on in the last format with silence or the speaker alone;
// before anything was heard, the format is that of the first sound (the
// speaker alone: 22050 Hz mono) and the silence before it is sent in it.
// A card that plays silence in another format does not change the format.
// Pauses of the card shorter than kAudioGrace (the gap between one block and
// the next) leave no gap in the output. Output is handed to the host every
// kAudioTick of virtual time. Everything follows the virtual clock only, so
// the output is the same on every run.
#pragma once
#include <cstddef>

#include "machine/types.h"

namespace vpc {

constexpr int kSpeakerRate = 22050;
constexpr Nanos kAudioTick = 5 * kMilli;
constexpr Nanos kAudioGrace = 20 * kMilli;

// The card played `frames` frames in the virtual time from..to.
void AudioOutCard(const u8* data, std::size_t frames, int channels, int rate, Nanos from, Nanos to);

// Hands what is buffered to the host now (the end of a run).
void AudioOutFlush();

// Frames handed to the host since switch-on, and the current format (0 when
// nothing was heard yet).
std::uint64_t AudioOutFrames();
int AudioOutChannels();
int AudioOutRate();

// Called at switch-on (by the speaker).
void AudioOutReset();

}  // namespace vpc
