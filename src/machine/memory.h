// Conventional memory and the BIOS data area (0x000000-0x10FFEF), addressed by
// segment and offset. Segment A000h (the 64 KB graphics window) goes to the
// video device; the text screen at B800h is plain memory the VGA reads.
#pragma once
#include <cstddef>

#include "machine/types.h"

namespace vpc {

constexpr u32 kMemorySize = 0x110000;

// The graphics window's owner (the VGA).
class VideoWindow {
 public:
  virtual ~VideoWindow() = default;
  virtual u8 ReadWindow(u32 offset) = 0;  // offset 0..0xFFFF
  virtual void WriteWindow(u32 offset, u8 value) = 0;
};
void SetVideoWindow(VideoWindow* window);

u8 PeekByte(u16 segment, u32 offset);
u16 PeekWord(u16 segment, u32 offset);
void PokeByte(u16 segment, u32 offset, u8 value);
void PokeWord(u16 segment, u32 offset, u16 value);

// Linear (flat) addresses; accesses beyond the end read 0 and are dropped.
u8 ReadLinear(u32 address);
void WriteLinear(u32 address, u8 value);

// Host pointer to a range of conventional memory outside the video window
// (DOS blocks, BIOS data, text screen); throws MachineError when the range
// is not wholly inside memory or touches A0000h-AFFFFh.
u8* LinearPointer(u32 address, std::size_t length);

}  // namespace vpc
