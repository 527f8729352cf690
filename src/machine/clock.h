// The virtual clock and its event queue.
//
// Everything that happens at a time (timer ticks, retrace edges, DMA block
// ends, keyboard bytes, joystick one-shots) is a TimedDevice: the clock asks
// each for the time of its next event and runs the earliest ones in order.
// Devices registered earlier win ties, so runs are deterministic.
#pragma once
#include "machine/types.h"

namespace vpc {

class TimedDevice {
 public:
  virtual ~TimedDevice() = default;
  // Time of the next event, or kNever.
  virtual Nanos NextEvent() const = 0;
  // Called with the clock standing at the event's time.
  virtual void RunEvent(Nanos now) = 0;
};

namespace clockdetail {
// The two numbers every port access looks at, kept where the inline fast
// paths below can reach them.
struct Hot {
  Nanos now = 0;
  Nanos next = kNever;  // earliest event (device or pacing point)
};
extern Hot g_hot;
// Events run since switch-on (device events and pacing points).
extern std::uint64_t g_events_run;
// Runs every event due at or before t, in time order, and moves to t.
void RunDue(Nanos t);
}  // namespace clockdetail

inline Nanos Now() { return clockdetail::g_hot.now; }
void RegisterTimed(TimedDevice* device);
void UnregisterTimed(TimedDevice* device);
// A device changed its next event time: call after rescheduling.
void Reschedule();

// Moves the clock on to t (or by dt), running every event that falls due on
// the way. Does not deliver interrupts (see DeliverInterrupts in interrupts.h).
inline void AdvanceTo(Nanos t) {
  clockdetail::Hot& h = clockdetail::g_hot;
  if (h.next <= t) clockdetail::RunDue(t);
  else if (t > h.now) h.now = t;
}
inline void AdvanceTime(Nanos dt) { AdvanceTo(clockdetail::g_hot.now + dt); }

// Waits for something to happen: jumps the clock to the next event, runs it
// and delivers pending interrupts. Every loop that waits for a flag set by an
// interrupt handler calls this.
void Idle();

// The runtime's delay(): waits ms milliseconds of virtual time, running
// events and delivering interrupts along the way.
void delay(unsigned ms);

// The wall clock that interactive runs follow. The host's steady clock by
// default; tests put in their own.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Monotonic time in nanoseconds from any fixed origin.
  virtual Nanos Elapsed() = 0;
  // Blocks the host thread for about ns nanoseconds.
  virtual void Sleep(Nanos ns) = 0;
};
// nullptr puts the steady clock back.
void SetWallClock(WallClock* clock);

// Wall-clock pacing of interactive runs: when on, the clock checks the wall
// clock every kPaceStep of virtual time, wherever the program spins, and the
// host thread sleeps whenever virtual time is more than kPaceAhead ahead, so
// virtual time never runs ahead by more than about their sum. A run that
// falls more than kPaceBehind behind (a slow host, a debugger stop) carries
// on from where it stands instead of hurrying to catch up. Headless runs
// leave pacing off and never read the wall clock.
constexpr Nanos kPaceStep = 2 * kMilli;
constexpr Nanos kPaceAhead = 10 * kMilli;
constexpr Nanos kPaceBehind = 250 * kMilli;
void SetPacing(bool on);
bool Pacing();

}  // namespace vpc
