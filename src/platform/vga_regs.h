// Small register helpers shared by the Mode X drawing routines: the VGA ports
// they touch, the map mask and graphics mode writes, the guarded video-window
// poke and the short busy delay that follows CRTC and attribute writes.
#pragma once
#include <cstdint>

#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"

namespace vgaregs {

constexpr std::uint16_t kAttrIndex = 0x3C0;  // attribute controller index / data write
constexpr std::uint16_t kAttrRead = 0x3C1;   // attribute controller data read
constexpr std::uint16_t kSeqIndex = 0x3C4;
constexpr std::uint16_t kSeqData = 0x3C5;
constexpr std::uint16_t kDacWriteIndex = 0x3C8;
constexpr std::uint16_t kDacData = 0x3C9;
constexpr std::uint16_t kGcIndex = 0x3CE;
constexpr std::uint16_t kGcData = 0x3CF;
constexpr std::uint16_t kCrtcFixedIndex = 0x3D4;
constexpr std::uint16_t kCrtcFixedData = 0x3D5;
constexpr std::uint8_t kRetraceBit = 0x08;  // input status 1, vertical retrace
constexpr std::uint16_t kVideoSegment = 0xA000;

// Sequencer map mask (index 2): the planes that CPU writes reach.
inline void SetMapMask(std::uint8_t mask) {
  vpc::outp(kSeqIndex, 0x02);
  vpc::outp(kSeqData, mask);
}

// Graphics controller mode register (index 5).
inline void SetGcMode(std::uint8_t value) {
  vpc::outp(kGcIndex, 0x05);
  vpc::outp(kGcData, value);
}

// Writes one byte of the 64 KB graphics window; an offset outside the window
// (negative or above FFFFh) is dropped, as the VGA drops it.
inline void PokeVideo(std::int64_t offset, std::uint8_t value) {
  if (offset >= 0 && offset <= 0xFFFF) vpc::PokeByte(kVideoSegment, std::uint32_t(offset), value);
}

// The short pause after a CRTC or attribute write: 100 turns of a 16-bit
// down-counter. It costs no virtual time beyond the port accesses around it.
inline void ShortDelay() {
  volatile std::uint16_t counter = 100;
  while (counter != 0) counter = std::uint16_t(counter - 1);
}

// Video BIOS call (interrupt 10h) with AX.
inline void VideoBios(std::uint16_t ax) {
  vpc::Regs r;
  r.set_ax(ax);
  vpc::Int86(0x10, r);
}

}  // namespace vgaregs
