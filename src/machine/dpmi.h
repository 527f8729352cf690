// DPMI services of the DOS extender: DOS memory blocks, simulated real-mode
// interrupts and free-memory information.
#pragma once
#include <cstddef>

#include "machine/interrupts.h"
#include "machine/types.h"

namespace vpc {

// The standard real-mode call structure of DPMI 0300h (50 bytes).
#pragma pack(push, 1)
struct RealModeRegs {
  u32 edi, esi, ebp, reserved, ebx, edx, ecx, eax;
  u16 flags, es, ds, fs, gs, ip, cs, sp, ss;
};
#pragma pack(pop)
static_assert(sizeof(RealModeRegs) == 50);

// 0100h: allocate paragraphs of DOS memory. Returns false when refused. A
// block never straddles a 64 KB physical boundary (DMA can use any block).
bool DpmiAllocDos(u16 paragraphs, u16* segment, u16* selector);
// 0101h.
bool DpmiFreeDos(u16 selector);
// 0300h: simulates real-mode interrupt n with the register structure.
// Returns false (carry) when the interrupt cannot be simulated.
bool DpmiRealModeInt(u8 n, RealModeRegs& regs);
// 0500h: fills 48 bytes of free-memory information (largest free block first).
void DpmiFreeMemoryInfo(u8 info[48]);

// Test hook: make the next `count` DOS allocations fail.
void DpmiFailNextAllocations(int count);

}  // namespace vpc
