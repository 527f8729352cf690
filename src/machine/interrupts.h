// Interrupt vectors, the CPU interrupt flag and the master 8259 PIC.
//
// A vector holds a C++ handler. Hardware interrupts are delivered on the main
// thread at safe points: port accesses, Sti() and Idle(). A handler runs with
// interrupts off until it returns (unless it enables them itself).
#pragma once
#include "machine/types.h"

namespace vpc {

// The register set passed to software interrupts (BIOS, DOS) and to handlers.
struct Regs {
  u32 eax = 0, ebx = 0, ecx = 0, edx = 0, esi = 0, edi = 0, ebp = 0;
  u16 ds = 0, es = 0, fs = 0, gs = 0;
  u16 flags = 0;  // bit 0: carry
  u16 ax() const { return u16(eax); }
  u16 bx() const { return u16(ebx); }
  u16 cx() const { return u16(ecx); }
  u16 dx() const { return u16(edx); }
  u8 al() const { return u8(eax); }
  u8 ah() const { return u8(eax >> 8); }
  u8 bl() const { return u8(ebx); }
  u8 bh() const { return u8(ebx >> 8); }
  u8 cl() const { return u8(ecx); }
  u8 ch() const { return u8(ecx >> 8); }
  u8 dl() const { return u8(edx); }
  u8 dh() const { return u8(edx >> 8); }
  void set_ax(u16 v) { eax = (eax & 0xFFFF0000u) | v; }
  void set_bx(u16 v) { ebx = (ebx & 0xFFFF0000u) | v; }
  void set_cx(u16 v) { ecx = (ecx & 0xFFFF0000u) | v; }
  void set_dx(u16 v) { edx = (edx & 0xFFFF0000u) | v; }
  void set_al(u8 v) { eax = (eax & 0xFFFFFF00u) | v; }
  void set_ah(u8 v) { eax = (eax & 0xFFFF00FFu) | (u32(v) << 8); }
  void set_bl(u8 v) { ebx = (ebx & 0xFFFFFF00u) | v; }
  void set_bh(u8 v) { ebx = (ebx & 0xFFFF00FFu) | (u32(v) << 8); }
  void set_cl(u8 v) { ecx = (ecx & 0xFFFFFF00u) | v; }
  void set_ch(u8 v) { ecx = (ecx & 0xFFFF00FFu) | (u32(v) << 8); }
  void set_dl(u8 v) { edx = (edx & 0xFFFFFF00u) | v; }
  void set_dh(u8 v) { edx = (edx & 0xFFFF00FFu) | (u32(v) << 8); }
  bool carry() const { return flags & 1; }
  void set_carry(bool c) { flags = u16((flags & ~1u) | (c ? 1u : 0u)); }
};

using IntHandler = void (*)(Regs& r);

// DOS 35h / 25h.
IntHandler GetVect(int vector);
void SetVect(int vector, IntHandler handler);

// Software interrupt (int86 / int386): calls the handler of the vector.
// An empty vector leaves the registers alone.
void Int86(int vector, Regs& r);

// The CPU interrupt flag.
void Cli();
void Sti();  // also delivers what is pending
bool InterruptsEnabled();

namespace irqdetail {
// True while the interrupt flag is set and some unmasked request is waiting:
// only then can a delivery point have anything to do.
extern bool g_may_deliver;
void Deliver();
}  // namespace irqdetail

// Delivers pending hardware interrupts now if the interrupt flag allows.
inline void DeliverInterrupts() {
  if (irqdetail::g_may_deliver) irqdetail::Deliver();
}

// The master PIC as devices see it. IRQ n is delivered on vector n + 8.
// Requests are edge-triggered: a rising line sets the request bit.
void SetIrqLine(int irq, bool high);
void PulseIrq(int irq);  // a rising edge followed by a fall

// PIC state for tests.
u8 PicMask();
u8 PicRequests();
u8 PicInService();

// Number of hardware interrupts delivered per IRQ since start.
std::uint64_t IrqCount(int irq);

}  // namespace vpc
