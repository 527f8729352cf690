// The haunted house before every game (directory "l3_dta"): two rendered
// pictures on the two VESA pages, then 49 delta frames from HORR_I.dta drawn
// alternately into the hidden page with a pause after the 26th, while a
// sample plays on the music channel and an effect loops. Reads no keys.
#pragma once
#include <cstdint>

#include "platform/checked_read.h"

void HorrorSequence();

// Shows the first picture on page 0 and the second on page 1 (order 0; any
// other order the reverse), each with five ticks of fade-in.
void HorrorShowPictures(const std::uint8_t* first, const std::uint8_t* second, const std::uint8_t* palette, int order);
// Reads the next frame of `size` bytes into the buffer, draws it into the
// page at `line` (0 or 512) after five ticks, and shows that page once
// twelve ticks have passed. `index` names the frame in messages.
void HorrorFrameStep(DataFile* stream, std::uint8_t* buffer, std::int32_t size, int line, int index);
