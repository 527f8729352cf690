// The PC speaker: channel 2 of the interval timer as a square wave, heard
// while port 61h has both the gate (bit 0) and the data bit (bit 1) set.
#pragma once
#include <cstddef>

#include "machine/types.h"

namespace vpc {

bool SpeakerSounding();
// Mixes the speaker's square wave into `frames` frames of unsigned 8-bit
// sound at `rate` (channels interleaved), continuing its phase from the last
// call. Does nothing while the speaker is silent.
void SpeakerMix(u8* frames_data, std::size_t frames, int channels, int rate);

constexpr int kSpeakerAmplitude = 48;

}  // namespace vpc
