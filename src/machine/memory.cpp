/*
 * Backs the machine's memory with one flat byte vector and sends A0000h-AFFFFh to whichever
 * VideoWindow is registered. The segment:offset accessors form seg*16+off and go through
 * ReadLinear and WriteLinear, so every access passes the window check. LinearPointer hands out
 * host pointers only into the vector, and only for ranges that lie wholly outside the window.
 */
#include "machine/memory.h"

#include <vector>

namespace vpc {
namespace {
std::vector<u8> g_mem(kMemorySize);
VideoWindow* g_window = nullptr;
constexpr u32 kWindowStart = 0xA0000;
constexpr u32 kWindowEnd = 0xB0000;
}  // namespace

void MemoryReset() {
  std::fill(g_mem.begin(), g_mem.end(), 0);
  // Reset drops the window, so the VGA has to register it again. The Machine constructor calls
  // MemoryReset before VgaReset.
  g_window = nullptr;
}

void SetVideoWindow(VideoWindow* window) { g_window = window; }

u8 ReadLinear(u32 a) {
  // With no window registered, reads in A0000h-AFFFFh give FFh and writes are dropped.
  if (a >= kWindowStart && a < kWindowEnd) return g_window ? g_window->ReadWindow(a - kWindowStart) : 0xFF;
  return a < kMemorySize ? g_mem[a] : 0;
}

void WriteLinear(u32 a, u8 v) {
  if (a >= kWindowStart && a < kWindowEnd) {
    if (g_window) g_window->WriteWindow(a - kWindowStart, v);
    return;
  }
  if (a < kMemorySize) g_mem[a] = v;
}

// An offset past the end of the graphics window never reaches the memory
// behind it: the video hardware decodes only A0000h-AFFFFh.
inline bool OutsideWindow(u16 seg, u32 off) { return seg == 0xA000 && off > 0xFFFF; }

u8 PeekByte(u16 seg, u32 off) {
  if (OutsideWindow(seg, off)) return 0;
  return ReadLinear((u32(seg) << 4) + off);
}
void PokeByte(u16 seg, u32 off, u8 v) {
  if (OutsideWindow(seg, off)) return;
  WriteLinear((u32(seg) << 4) + off, v);
}
// The word is two byte accesses, low byte first. For example, segment 1234h offset 10h reads
// 12350h and then 12351h.
u16 PeekWord(u16 seg, u32 off) {
  u32 a = (u32(seg) << 4) + off;
  return u16(ReadLinear(a) | (ReadLinear(a + 1) << 8));
}
void PokeWord(u16 seg, u32 off, u16 v) {
  u32 a = (u32(seg) << 4) + off;
  WriteLinear(a, u8(v));
  WriteLinear(a + 1, u8(v >> 8));
}

u8* LinearPointer(u32 address, std::size_t length) {
  std::size_t end = std::size_t(address) + length;
  // end is computed in size_t, so address plus length cannot wrap. For example, address 9FFF0h
  // with length 20h ends at A0010h, which overlaps the window and throws.
  if (end > kMemorySize || (address < kWindowEnd && end > kWindowStart))
    throw MachineError("memory range outside conventional memory or inside the video window");
  return g_mem.data() + address;
}

}  // namespace vpc
