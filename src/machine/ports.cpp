/*
 * Dispatches port I/O through a table of 65536 device pointers. Each access counts itself and
 * advances virtual time by one microsecond, then calls the owning device, then delivers pending
 * interrupts. An interrupt raised inside the device's handler is therefore taken at that same
 * access. PortsReset clears the table, so devices must register again afterwards.
 */
#include "machine/ports.h"

#include <array>

#include "machine/clock.h"
#include "machine/idle_wait.h"
#include "machine/interrupts.h"

namespace vpc {
namespace {
std::array<PortDevice*, 65536> g_ports{};
std::uint64_t g_accesses = 0;

inline void BusCycle() {
  ++g_accesses;
  AdvanceTime(kMicro);
}
}  // namespace

void PortsReset() {
  g_ports.fill(nullptr);
  g_accesses = 0;
}

void RegisterPorts(u16 first, u16 last, PortDevice* device) {
  // The loop runs in u32 so that last = FFFFh still ends the loop.
  for (u32 p = first; p <= last; ++p) g_ports[p] = device;
}

u8 inp(u16 port) {
  BusCycle();
  PortDevice* d = g_ports[port];
  // Unclaimed ports read FFh.
  u8 v = d ? d->In(port) : 0xFF;
  DeliverInterrupts();
  return v;
}

void outp(u16 port, u8 value) {
  BusCycle();
  if (PortDevice* d = g_ports[port]) d->Out(port, value);
  DeliverInterrupts();
}

// Two full accesses: 2 µs and two interrupt delivery points. For port FFFFh the high byte comes
// from port 0.
u16 inpw(u16 port) {
  u8 lo = inp(port);
  u8 hi = inp(u16(port + 1));
  return u16(lo | (hi << 8));
}

void outpw(u16 port, u16 value) {
  outp(port, u8(value));
  outp(u16(port + 1), u8(value >> 8));
}

std::uint64_t PortAccessCount() { return g_accesses; }

// Accounts for many accesses at once. A count of 1000 adds 1000 to the counter and 1000 µs to the
// clock.
void SkipBusCycles(std::uint64_t count) {
  g_accesses += count;
  AdvanceTime(Nanos(count) * kMicro);
}

}  // namespace vpc
