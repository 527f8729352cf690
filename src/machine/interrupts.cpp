#include "machine/interrupts.h"

#include <array>

#include "machine/ports.h"

namespace vpc {

namespace irqdetail {
bool g_may_deliver = false;
}  // namespace irqdetail

namespace {

void Update();

// Master 8259 in the PC's set-up: vectors 8..15, non-specific EOI, fully
// nested priorities (IRQ 0 highest).
class Pic : public PortDevice {
 public:
  u8 irr = 0, isr = 0, imr = 0;
  u8 lines = 0;
  bool read_isr = false;
  int init_step = 0;  // >0 while an ICW sequence is being written
  std::array<std::uint64_t, 8> counts{};

  u8 In(u16 port) override {
    if (port == 0x20) return read_isr ? isr : irr;
    return imr;
  }
  void Out(u16 port, u8 v) override {
    Write(port, v);
    Update();
  }
  void Write(u16 port, u8 v) {
    if (port == 0x20) {
      if (v & 0x10) {  // ICW1: start of initialisation
        init_step = (v & 0x01) ? 3 : 2;
        imr = 0;
        isr = 0;
        irr = 0;
        return;
      }
      if ((v & 0x18) == 0x08) {  // OCW3
        if ((v & 0x03) == 0x02) read_isr = false;
        if ((v & 0x03) == 0x03) read_isr = true;
        return;
      }
      // OCW2
      u8 cmd = v & 0xE0;
      if (cmd == 0x20) {  // non-specific EOI: highest priority in service
        for (int i = 0; i < 8; ++i)
          if (isr & (1 << i)) {
            isr &= u8(~(1 << i));
            break;
          }
      } else if (cmd == 0x60) {  // specific EOI
        isr &= u8(~(1 << (v & 7)));
      }
      return;
    }
    if (init_step > 0) {  // ICW2..4: the vector base stays at 8
      --init_step;
      return;
    }
    imr = v;
  }

  // The IRQ to deliver now, or -1.
  int Deliverable() const {
    for (int i = 0; i < 8; ++i) {
      if (isr & (1 << i)) return -1;  // same or higher priority in service
      if ((irr & (1 << i)) && !(imr & (1 << i))) return i;
    }
    return -1;
  }
};

struct IntState {
  std::array<IntHandler, 256> vectors{};
  bool iflag = true;
  Pic pic;
};
IntState g_int;

// Called after every change of the interrupt flag, the requests or the mask.
void Update() { irqdetail::g_may_deliver = g_int.iflag && (g_int.pic.irr & ~g_int.pic.imr) != 0; }

}  // namespace

void InterruptsReset() {
  g_int.vectors.fill(nullptr);
  g_int.iflag = true;
  g_int.pic = Pic();
  RegisterPorts(0x20, 0x21, &g_int.pic);
  Update();
}

IntHandler GetVect(int vector) { return g_int.vectors[vector & 0xFF]; }
void SetVect(int vector, IntHandler handler) { g_int.vectors[vector & 0xFF] = handler; }

void Int86(int vector, Regs& r) {
  if (IntHandler h = g_int.vectors[vector & 0xFF]) h(r);
}

void Cli() {
  g_int.iflag = false;
  Update();
}
void Sti() {
  g_int.iflag = true;
  Update();
  DeliverInterrupts();
}
bool InterruptsEnabled() { return g_int.iflag; }

void irqdetail::Deliver() {
  while (g_int.iflag) {
    int irq = g_int.pic.Deliverable();
    if (irq < 0) return;
    g_int.pic.irr &= u8(~(1 << irq));
    g_int.pic.isr |= u8(1 << irq);
    ++g_int.pic.counts[irq];
    g_int.iflag = false;
    Update();
    Regs r;
    try {
      Int86(irq + 8, r);
    } catch (...) {
      g_int.iflag = true;
      Update();
      throw;
    }
    g_int.iflag = true;
    Update();
  }
}

void SetIrqLine(int irq, bool high) {
  u8 bit = u8(1 << (irq & 7));
  bool was = g_int.pic.lines & bit;
  if (high) {
    g_int.pic.lines |= bit;
    if (!was) g_int.pic.irr |= bit;
  } else {
    g_int.pic.lines &= u8(~bit);
  }
  Update();
}

void PulseIrq(int irq) {
  SetIrqLine(irq, true);
  SetIrqLine(irq, false);
}

u8 PicMask() { return g_int.pic.imr; }
u8 PicRequests() { return g_int.pic.irr; }
u8 PicInService() { return g_int.pic.isr; }
std::uint64_t IrqCount(int irq) { return g_int.pic.counts[irq & 7]; }

}  // namespace vpc
