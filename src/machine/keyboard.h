// The keyboard and its controller as the PC sees them: scan code set 1 bytes
// arrive one at a time in the controller's output buffer (port 60h, status
// port 64h bit 0), each announced by IRQ 1. The next byte follows shortly
// after 60h has been read. A held key repeats (typematic) as make codes.
//
// The host side feeds physical keys by their set 1 make code; extended (grey)
// keys carry the E0h prefix in the high byte: 0xE048 is the grey up arrow.
#pragma once
#include <cstddef>

#include "machine/types.h"

namespace vpc {

// A key went down or up. Sends make (or make + 80h for a release) through the
// controller, with the E0h prefix for extended keys, and starts or stops the
// key's typematic repeat. A second down of a held key changes nothing.
void KeyEvent(u16 key, bool down);

// Raw bytes into the controller's queue, delivered in order (tests, or a
// host that has its own bytes). No typematic handling.
void KeyboardFeed(const u8* bytes, std::size_t count);

// Typematic rate as the keyboard's rate command sets it: delay 0..3 is
// 250..1000 ms, rate 0..31 is 30..2 characters a second.
void KeyboardSetTypematic(int delay, int rate);
// Period of the repeats and the delay before the first, in virtual time.
Nanos KeyboardRepeatDelay();
Nanos KeyboardRepeatPeriod();

// Bytes waiting behind the output buffer (tests).
std::size_t KeyboardQueued();

// Time from a read of port 60h to the next byte's arrival.
constexpr Nanos kKeyboardByteGap = kMilli;

}  // namespace vpc
