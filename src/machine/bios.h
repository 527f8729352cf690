// BIOS data area and the BIOS services that are not a device's own.
#pragma once
#include "machine/interrupts.h"
#include "machine/types.h"

namespace vpc {

// BIOS data area addresses (segment 0040h).
constexpr u16 kBiosSeg = 0x0040;
constexpr u32 kBdaShiftFlags = 0x17;
constexpr u32 kBdaKbdHead = 0x1A;
constexpr u32 kBdaKbdTail = 0x1C;
constexpr u32 kBdaKbdRing = 0x1E;  // to 0x3D
constexpr u32 kBdaKbdRingEnd = 0x3E;
constexpr u32 kBdaCrtcPort = 0x63;
constexpr u32 kBdaTicks = 0x6C;
constexpr u32 kBdaMidnight = 0x70;

// Sets up the data area and the default vectors (called at switch-on).
void BiosReset();

// Default handlers the machine installs; devices install their own services
// (int 10h by the VGA, 09h and 16h by the keyboard, 13h by the floppy).
void BiosTimerHandler(Regs& r);    // vector 8: counts ticks, EOI
void BiosIrqEoiHandler(Regs& r);   // other IRQ vectors: EOI only
void BiosSystemServices(Regs& r);  // int 15h: unsupported functions (CF set)

// Appends a (character, scan) word to the BIOS keyboard ring; false when full.
bool BiosKeyboardStore(u8 character, u8 scan);

}  // namespace vpc
