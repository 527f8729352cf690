// Port-level helpers of the VGA tests: a video BIOS mode switch, indexed
// register writes and reads, retrace waits, and the steps that turn mode
// 13h into unchained Mode X.
#pragma once

#include "machine/interrupts.h"
#include "machine/ports.h"
#include "machine/types.h"

namespace vgatest {

inline void SetMode(vpc::u8 mode) {
  vpc::Regs r;
  r.eax = mode;
  vpc::Int86(0x10, r);
}

inline void Seq(vpc::u8 index, vpc::u8 value) { vpc::outpw(0x3C4, vpc::u16(index | (value << 8))); }
inline void Gc(vpc::u8 index, vpc::u8 value) { vpc::outpw(0x3CE, vpc::u16(index | (value << 8))); }
inline void Crtc(vpc::u8 index, vpc::u8 value) { vpc::outpw(0x3D4, vpc::u16(index | (value << 8))); }
inline vpc::u8 ReadCrtc(vpc::u8 index) {
  vpc::outp(0x3D4, index);
  return vpc::inp(0x3D5);
}

// Waits until the vertical retrace has just begun.
inline void WaitRetraceStart() {
  while (vpc::inp(0x3DA) & 8) {}
  while (!(vpc::inp(0x3DA) & 8)) {}
}

// Waits until the vertical retrace has just ended.
inline void WaitRetraceEnd() {
  while (!(vpc::inp(0x3DA) & 8)) {}
  while (vpc::inp(0x3DA) & 8) {}
}

// From mode 13h to unchained addressing as the game does it: chain-4 off
// (odd/even off), doubleword mode off, byte mode on.
inline void UnchainModeX() {
  vpc::outp(0x3C4, 4);
  vpc::outp(0x3C5, vpc::u8((vpc::inp(0x3C5) & ~0x08) | 0x04));
  vpc::outp(0x3D4, 0x14);
  vpc::outp(0x3D5, vpc::u8(vpc::inp(0x3D5) & ~0x40));
  vpc::outp(0x3D4, 0x17);
  vpc::outp(0x3D5, vpc::u8(vpc::inp(0x3D5) | 0x40));
}

}  // namespace vgatest
