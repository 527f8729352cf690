// Register-level helpers for the sound card and DMA tests, written the way a
// driver talks to the hardware.
#pragma once
#include <vector>

#include "machine/interrupts.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "machine/ports.h"

namespace soundtest {

using vpc::u16;
using vpc::u32;
using vpc::u8;

inline void DspWrite(u16 base, u8 v) {
  for (int i = 0; i < 1000 && (vpc::inp(u16(base + 0x0C)) & 0x80); ++i) {}
  vpc::outp(u16(base + 0x0C), v);
}

// -1 when nothing comes.
inline int DspRead(u16 base) {
  for (int i = 0; i < 1000; ++i)
    if (vpc::inp(u16(base + 0x0E)) & 0x80) return vpc::inp(u16(base + 0x0A));
  return -1;
}

inline bool ResetDsp(u16 base) {
  vpc::outp(u16(base + 6), 1);
  vpc::outp(u16(base + 6), 0);
  u8 v = 0;
  for (int i = 0; i < 100 && v != 0xAA; ++i) {
    vpc::inp(u16(base + 0x0E));
    v = vpc::inp(u16(base + 0x0A));
  }
  return v == 0xAA;
}

inline void WriteMixer(u16 base, u8 reg, u8 v) {
  vpc::outp(u16(base + 4), reg);
  vpc::outp(u16(base + 5), v);
}
inline u8 ReadMixer(u16 base, u8 reg) {
  vpc::outp(u16(base + 4), reg);
  return vpc::inp(u16(base + 5));
}

// The 8-bit channel's ports.
constexpr u16 kPage[4] = {0x87, 0x83, 0x81, 0x82};

// Programs a channel for n bytes from linear address a (memory to device).
inline void ProgramDma(int ch, u32 a, u32 n, bool auto_init = false) {
  vpc::outp(0x0A, u8(4 + ch));
  vpc::outp(0x0C, 0);
  vpc::outp(0x0B, u8((auto_init ? 0x58 : 0x48) + ch));
  vpc::outp(u16(ch * 2), u8(a));
  vpc::outp(u16(ch * 2), u8(a >> 8));
  vpc::outp(u16(ch * 2 + 1), u8(n - 1));
  vpc::outp(u16(ch * 2 + 1), u8((n - 1) >> 8));
  vpc::outp(kPage[ch], u8(a >> 16));
}
inline void UnmaskDma(int ch) { vpc::outp(0x0A, u8(ch)); }

// Fills memory with a recognisable pattern and returns it.
inline std::vector<u8> FillPattern(u32 a, u32 n, u32 seed = 1) {
  std::vector<u8> bytes(n);
  u32 x = seed;
  for (u32 i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = u8(x >> 16);
    vpc::WriteLinear(a + i, bytes[i]);
  }
  return bytes;
}

// Collects what the machine hands to the host.
struct AudioSink : vpc::HostSink {
  std::vector<u8> bytes;
  int channels = 0, rate = 0;
  int calls = 0;
  bool mixed_formats = false;
  void OnAudio(const u8* data, std::size_t count, int ch, int r) override {
    if (calls++ && (ch != channels || r != rate)) mixed_formats = true;
    channels = ch;
    rate = r;
    bytes.insert(bytes.end(), data, data + count);
  }
};

}  // namespace soundtest
