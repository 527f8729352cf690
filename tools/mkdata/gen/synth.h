// Sound for the generated data: effects, speech-like chirps and the looping
// in-game tune, as raw two's-complement samples at the game's playback rate.
#pragma once
#include <cstddef>

#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

// An effect of exactly `length` bytes whose character (sweep, burst, chirps,
// arpeggio, warble) follows from the id; audible from start to end.
formats::Bytes SynthEffect(int id, std::size_t length);

// The in-game tune: whole bars, so that it loops without a seam.
formats::Bytes SynthMusic();

}  // namespace mkdata
