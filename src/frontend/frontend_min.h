// The minimal front end: the five services of frontend.h without their
// screens. The requirement check takes the arenas and asks for VESA, the
// launcher returns at once, and both start sequences install the keyboard
// handler, write the game settings and enter "l1_DTA".
#pragma once
#include <cstdint>

// The floppy transfer buffer (DOS memory); 0 until AllocDiskBuffer took it.
extern std::uint16_t DiskBufferSegment;
extern std::uint16_t DiskBufferSelector;

// The game settings the start sequences write before every game.
void ApplyGameSettings();

// Load-time values of this group.
void ResetFrontEndState();
