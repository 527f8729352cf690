/*
 * Keeps virtual time and the next event in g_hot, the registered TimedDevices and the pacing
 * point. Any change of a device's or the pacing point's time must be followed by Recompute, which
 * sets g_hot.next to the earliest of them. RunDue takes events one at a time in time order. Idle
 * and delay move the clock and deliver interrupts after each event. Pacing compares virtual and
 * wall time elapsed since the last Resynchronise.
 */
#include "machine/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "machine/interrupts.h"

namespace vpc {

namespace clockdetail {
Hot g_hot;
std::uint64_t g_events_run = 0;
}  // namespace clockdetail

namespace {

using clockdetail::g_hot;

class SteadyWall : public WallClock {
 public:
  Nanos Elapsed() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Sleep(Nanos ns) override { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }
};
SteadyWall g_steady;

struct ClockState {
  std::vector<TimedDevice*> devices;
  Nanos device_next = kNever;  // earliest device event
  bool pacing = false;
  Nanos pace_due = kNever;  // next pacing point
  WallClock* wall = &g_steady;
  Nanos wall_start = 0;
  Nanos virtual_start = 0;
};
ClockState g_clock;

void Recompute() {
  Nanos next = kNever;
  for (TimedDevice* d : g_clock.devices) next = std::min(next, d->NextEvent());
  g_clock.device_next = next;
  g_hot.next = std::min(next, g_clock.pace_due);
}

void Resynchronise() {
  g_clock.wall_start = g_clock.wall->Elapsed();
  g_clock.virtual_start = g_hot.now;
}

// A pacing point: sleeps while virtual time is ahead of the wall clock, and
// starts afresh from here when it has fallen far behind.
void Pace() {
  const Nanos wall = g_clock.wall->Elapsed() - g_clock.wall_start;
  const Nanos ahead = (g_hot.now - g_clock.virtual_start) - wall;
  // Sleeps the whole lead: 15 ms ahead sleeps 15 ms.
  if (ahead > kPaceAhead) g_clock.wall->Sleep(ahead);
  else if (ahead < -kPaceBehind) Resynchronise();
  g_clock.pace_due = g_hot.now + kPaceStep;
}

}  // namespace

namespace clockdetail {

void RunDue(Nanos t) {
  while (g_hot.next <= t) {
    const Nanos when = g_hot.next;
    // Time never goes back: an event reported for a past time runs at the current time.
    if (when > g_hot.now) g_hot.now = when;
    ++g_events_run;
    // A device due at the same time as a pacing point runs first; the pacing point comes in a
    // later pass.
    if (g_clock.device_next == when) {
      for (TimedDevice* d : g_clock.devices) {
        if (d->NextEvent() == when) {
          d->RunEvent(g_hot.now);
          // One device per pass; others due at the same time run in later passes, in registration
          // order.
          break;
        }
      }
    } else if (g_clock.pace_due == when) {
      Pace();
    }
    Recompute();
  }
  if (t > g_hot.now) g_hot.now = t;
}

}  // namespace clockdetail

void ClockReset() {
  g_hot = clockdetail::Hot();
  g_clock.devices.clear();
  g_clock.device_next = kNever;
  g_clock.pacing = false;
  g_clock.pace_due = kNever;
}

void RegisterTimed(TimedDevice* device) {
  g_clock.devices.push_back(device);
  Recompute();
}

void UnregisterTimed(TimedDevice* device) {
  std::erase(g_clock.devices, device);
  Recompute();
}

void Reschedule() { Recompute(); }

void Idle() {
  // With no event pending, a wait would never end.
  if (g_hot.next == kNever) throw MachineError("the virtual PC waits for an event that never comes");
  clockdetail::RunDue(g_hot.next);
  DeliverInterrupts();
}

void delay(unsigned ms) {
  const Nanos end = g_hot.now + Nanos(ms) * kMilli;
  // Interrupts are delivered after each event so that handlers run at that event's time.
  while (g_hot.next <= end) {
    clockdetail::RunDue(g_hot.next);
    DeliverInterrupts();
  }
  AdvanceTo(end);
  DeliverInterrupts();
}

void SetWallClock(WallClock* clock) {
  g_clock.wall = clock ? clock : &g_steady;
  // A new wall clock has its own origin, so pacing restarts from it.
  if (g_clock.pacing) Resynchronise();
}

void SetPacing(bool on) {
  g_clock.pacing = on;
  if (on) {
    Resynchronise();
    g_clock.pace_due = g_hot.now + kPaceStep;
  } else {
    g_clock.pace_due = kNever;
  }
  Recompute();
}

bool Pacing() { return g_clock.pacing; }

}  // namespace vpc
