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

Nanos Now();
void RegisterTimed(TimedDevice* device);
void UnregisterTimed(TimedDevice* device);
// A device changed its next event time: call after rescheduling.
void Reschedule();

// Moves the clock on by dt, running every event that falls due on the way.
// Does not deliver interrupts (see DeliverInterrupts in interrupts.h).
void AdvanceTime(Nanos dt);
void AdvanceTo(Nanos t);

// Waits for something to happen: jumps the clock to the next event, runs it
// and delivers pending interrupts. Every loop that waits for a flag set by an
// interrupt handler calls this.
void Idle();

// The runtime's delay(): waits ms milliseconds of virtual time, running
// events and delivering interrupts along the way.
void delay(unsigned ms);

// Wall-clock pacing of interactive runs: when on, the clock never runs ahead
// of the wall clock (it sleeps instead). Headless runs leave it off.
void SetPacing(bool on);
// Called by the host from its own loop points to let the clock catch up.
void PaceNow();

}  // namespace vpc
