/*
 * Emulates the interval timer on ports 40h-43h and the speaker control byte on 61h. Counts are
 * never stepped. Each channel keeps the virtual time its divisor was loaded, and the current
 * count, the channel 2 output and the channel 0 tick times are all computed from elapsed time
 * multiplied by kPitHz. Channel 0 is a TimedDevice: each event raises IRQ 0 and schedules the next
 * tick. The Pit is a function-static rebuilt by PitReset, and the free accessors dereference
 * g_pit, so PitReset must run first.
 */
#include "machine/pit.h"

#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/ports.h"

namespace vpc {
namespace {

// Channel 0 runs as a rate generator raising IRQ 0 every divisor input
// clocks; channel 2 is kept as a square wave for the speaker.
class Pit : public PortDevice, public TimedDevice {
 public:
  struct Channel {
    std::uint32_t divisor = 65536;
    u8 access = 3;  // 1 low, 2 high, 3 low then high
    // Set after the low byte of a low-then-high write. The divisor loads only when the high byte
    // arrives.
    bool high_next = false;
    u16 pending_low = 0;
    u8 mode = 3;
    Nanos start = 0;  // when the current divisor was loaded
    bool latched = false;
    u16 latch = 0;
    bool latch_high_next = false;
  };
  Channel ch[3];
  u8 port61 = 0;
  std::uint64_t ticks = 0;  // channel 0 periods since start
  Nanos next_tick = 0;

  // Gives the time of the k-th tick after the load. Each tick is computed from start in 128-bit
  // arithmetic, so rounding errors do not build up across ticks. For example, divisor 65536 with
  // k=1 gives 65536 clocks, about 54.93 ms.
  static Nanos TickTime(const Channel& c, std::uint64_t k) {
    __int128 t = __int128(k) * c.divisor * kSecond / kPitHz;
    return c.start + Nanos(t);
  }

  // Restarts the channel's count at the current time. For channel 0 it also restarts tick
  // numbering and reschedules, so the new rate takes effect from this write rather than after the
  // old period.
  void Load(int i) {
    Channel& c = ch[i];
    c.start = Now();
    if (i == 0) {
      ticks = 0;
      next_tick = TickTime(c, 1);
      Reschedule();
    }
  }

  // Counts down from the divisor. For example, divisor 1000 with 250 clocks elapsed reads 750.
  // With divisor 65536 at a period boundary, 65536 truncates to 0.
  u16 Count(int i) const {
    const Channel& c = ch[i];
    __int128 clocks = __int128(Now() - c.start) * kPitHz / kSecond;
    return u16(c.divisor - std::uint32_t(clocks % c.divisor));
  }

  u8 In(u16 port) override {
    if (port == 0x61) return port61 | (PitChannel2OutputImpl() ? 0x20 : 0);
    // Control port 43h and any port above it read FFh.
    if (port > 0x42) return 0xFF;
    Channel& c = ch[port - 0x40];
    // A latched value is returned until it has been fully read. In low-then-high access the reads
    // alternate, and the latch is released after the high byte.
    u16 v = c.latched ? c.latch : Count(port - 0x40);
    bool hi = c.latch_high_next;
    if (c.access == 3) {
      c.latch_high_next = !c.latch_high_next;
      if (hi) c.latched = false;
    } else {
      c.latched = false;
    }
    // Access 2 reads only the high byte. Access 1, and the first read in access 3, give the low
    // byte.
    if (c.access == 2 || hi) return u8(v >> 8);
    return u8(v);
  }

  void Out(u16 port, u8 v) override {
    if (port == 0x61) {
      port61 = v;
      return;
    }
    if (port == 0x43) {
      // Bits 7-6 select the channel. Value 3 is ignored.
      int sel = v >> 6;
      if (sel == 3) return;
      Channel& c = ch[sel];
      if (((v >> 4) & 3) == 0) {  // counter latch
        c.latched = true;
        c.latch = Count(sel);
        c.latch_high_next = false;
        return;
      }
      // A new access mode resets both byte flip-flops but does not reload the divisor. The count
      // keeps running until a new divisor is written.
      c.access = (v >> 4) & 3;
      c.mode = (v >> 1) & 7;
      c.high_next = false;
      c.latch_high_next = false;
      return;
    }
    if (port > 0x42) return;
    int i = port - 0x40;
    Channel& c = ch[i];
    if (c.access == 1) {
      // A written 0 stands for 65536.
      c.divisor = v ? v : 65536;
      Load(i);
    } else if (c.access == 2) {
      // A high-byte-only write sets the divisor to v*256. For example, 12h gives 1200h.
      c.divisor = v ? std::uint32_t(v) << 8 : 65536;
      Load(i);
    } else if (!c.high_next) {
      c.pending_low = v;
      c.high_next = true;
    } else {
      c.high_next = false;
      std::uint32_t d = c.pending_low | (std::uint32_t(v) << 8);
      c.divisor = d ? d : 65536;
      Load(i);
    }
  }

  Nanos NextEvent() const override { return next_tick; }
  void RunEvent(Nanos) override {
    ++ticks;
    // The next tick is recomputed from start rather than by adding a period.
    next_tick = TickTime(ch[0], ticks + 1);
    PulseIrq(0);
  }

  bool PitChannel2OutputImpl() const {
    const Channel& c = ch[2];
    __int128 clocks = __int128(Now() - c.start) * kPitHz / kSecond;
    // The output is high for the first half of each period. With an odd divisor such as 5, it is
    // high for 2 clocks out of 5.
    return (clocks % c.divisor) < c.divisor / 2;
  }
};

Pit* g_pit = nullptr;

}  // namespace

void PitReset() {
  // Reassigning the static keeps its address stable. The old timed registration is removed first,
  // so the device is never registered twice.
  static Pit pit;
  if (g_pit) UnregisterTimed(g_pit);
  pit = Pit();
  g_pit = &pit;
  // Starts channel 0 at divisor 65536, about 18.2 ticks a second, before the device is registered.
  pit.Load(0);
  RegisterPorts(0x40, 0x43, &pit);
  RegisterPorts(0x61, 0x61, &pit);
  RegisterTimed(&pit);
}

std::uint32_t PitDivisor(int channel) { return g_pit->ch[channel].divisor; }
u8 SpeakerControl() { return g_pit->port61; }
bool PitChannel2Output() { return g_pit->PitChannel2OutputImpl(); }

}  // namespace vpc
