// I/O ports. Every access costs one microsecond of virtual time, as on the
// ISA bus, and is a point where pending interrupts are delivered.
#pragma once
#include "machine/types.h"

namespace vpc {

class PortDevice {
 public:
  virtual ~PortDevice() = default;
  virtual u8 In(u16 port) = 0;
  virtual void Out(u16 port, u8 value) = 0;
};

// Claims ports first..last (inclusive) for a device; nullptr releases them.
void RegisterPorts(u16 first, u16 last, PortDevice* device);

u8 inp(u16 port);
void outp(u16 port, u8 value);
// 16-bit accesses: low byte at port, high byte at port + 1 (two bus cycles).
u16 inpw(u16 port);
void outpw(u16 port, u16 value);

// Count of port accesses since start (tests and benchmarks).
std::uint64_t PortAccessCount();

}  // namespace vpc
