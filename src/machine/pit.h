// The 8253/8254 programmable interval timer: channel 0 raises IRQ 0, channel 2
// drives the speaker through port 61h.
#pragma once
#include "machine/types.h"

namespace vpc {

constexpr std::int64_t kPitHz = 1193182;

// Current divisor of a channel (65536 when programmed with 0).
std::uint32_t PitDivisor(int channel);
// Port 61h bits 0 (channel 2 gate) and 1 (speaker data).
u8 SpeakerControl();
// Output level of channel 2 at the current time (square wave), for the speaker.
bool PitChannel2Output();

}  // namespace vpc
