#include "machine/dpmi.h"

#include <cstring>
#include <vector>

namespace vpc {
namespace {

// DOS memory arena: paragraphs 0x1000..0x9FFF (the program's own DOS image
// lies below). Blocks are handed out first-fit and never cross a 64 KB page.
constexpr u32 kDosFirst = 0x1000;
constexpr u32 kDosLimit = 0xA000;

struct Block {
  u16 segment;
  u16 paragraphs;
};
struct DpmiState {
  std::vector<Block> blocks;
  int fail_next = 0;
};
DpmiState g_dpmi;

bool Overlaps(u32 seg, u32 paras) {
  for (const Block& b : g_dpmi.blocks)
    if (seg < u32(b.segment) + b.paragraphs && b.segment < seg + paras) return true;
  return false;
}

}  // namespace

void DpmiReset() { g_dpmi = DpmiState(); }

void DpmiFailNextAllocations(int count) { g_dpmi.fail_next = count; }

bool DpmiAllocDos(u16 paragraphs, u16* segment, u16* selector) {
  if (g_dpmi.fail_next > 0) {
    --g_dpmi.fail_next;
    return false;
  }
  if (paragraphs == 0 || paragraphs > 0x1000) return false;
  for (u32 seg = kDosFirst; seg + paragraphs <= kDosLimit;) {
    u32 page_end = (seg & ~0xFFFu) + 0x1000;  // next 64 KB boundary, in paragraphs
    if (seg + paragraphs > page_end) {
      seg = page_end;
      continue;
    }
    if (Overlaps(seg, paragraphs)) {
      ++seg;
      continue;
    }
    g_dpmi.blocks.push_back({u16(seg), paragraphs});
    *segment = u16(seg);
    // The selector's base is the block: keep it the segment itself.
    *selector = u16(seg);
    return true;
  }
  return false;
}

bool DpmiFreeDos(u16 selector) {
  for (auto it = g_dpmi.blocks.begin(); it != g_dpmi.blocks.end(); ++it)
    if (it->segment == selector) {
      g_dpmi.blocks.erase(it);
      return true;
    }
  return false;
}

bool DpmiRealModeInt(u8 n, RealModeRegs& rm) {
  if (!GetVect(n)) return false;
  Regs r;
  r.eax = rm.eax;
  r.ebx = rm.ebx;
  r.ecx = rm.ecx;
  r.edx = rm.edx;
  r.esi = rm.esi;
  r.edi = rm.edi;
  r.ebp = rm.ebp;
  r.ds = rm.ds;
  r.es = rm.es;
  r.fs = rm.fs;
  r.gs = rm.gs;
  r.flags = rm.flags;
  Int86(n, r);
  rm.eax = r.eax;
  rm.ebx = r.ebx;
  rm.ecx = r.ecx;
  rm.edx = r.edx;
  rm.esi = r.esi;
  rm.edi = r.edi;
  rm.ebp = r.ebp;
  rm.ds = r.ds;
  rm.es = r.es;
  rm.fs = r.fs;
  rm.gs = r.gs;
  rm.flags = r.flags;
  return true;
}

void DpmiFreeMemoryInfo(u8 info[48]) {
  std::memset(info, 0xFF, 48);
  u32 largest = 64u * 1024 * 1024;  // plenty of extended memory
  u32 pages = largest / 4096;
  std::memcpy(info, &largest, 4);
  std::memcpy(info + 4, &pages, 4);     // max unlocked page allocation
  std::memcpy(info + 8, &pages, 4);     // max locked page allocation
  std::memcpy(info + 0x0C, &pages, 4);  // linear address space in pages
  std::memcpy(info + 0x10, &pages, 4);  // total unlocked pages
  std::memcpy(info + 0x14, &pages, 4);  // free pages
  std::memcpy(info + 0x18, &pages, 4);  // total physical pages
}

}  // namespace vpc
