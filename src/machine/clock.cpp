#include "machine/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "machine/interrupts.h"

namespace vpc {
namespace {

struct ClockState {
  Nanos now = 0;
  std::vector<TimedDevice*> devices;
  Nanos next = kNever;  // cached earliest event
  bool pacing = false;
  std::chrono::steady_clock::time_point wall_start;
  Nanos virtual_start = 0;
};
ClockState g_clock;

void Recompute() {
  Nanos next = kNever;
  for (TimedDevice* d : g_clock.devices) next = std::min(next, d->NextEvent());
  g_clock.next = next;
}

// Runs every event due at or before t, in time order.
void RunDue(Nanos t) {
  while (g_clock.next <= t) {
    Nanos when = g_clock.next;
    TimedDevice* due = nullptr;
    for (TimedDevice* d : g_clock.devices) {
      if (d->NextEvent() == when) {
        due = d;
        break;
      }
    }
    if (!due) {
      Recompute();
      continue;
    }
    if (when > g_clock.now) g_clock.now = when;
    due->RunEvent(g_clock.now);
    Recompute();
  }
  if (t > g_clock.now) g_clock.now = t;
}

void Pace() {
  if (!g_clock.pacing) return;
  auto wall = std::chrono::steady_clock::now() - g_clock.wall_start;
  Nanos wall_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count();
  Nanos ahead = (g_clock.now - g_clock.virtual_start) - wall_ns;
  if (ahead > 2 * kMilli) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(ahead));
  } else if (ahead < -250 * kMilli) {
    // Far behind (a debugger stop, a slow host): do not try to catch up.
    g_clock.wall_start = std::chrono::steady_clock::now();
    g_clock.virtual_start = g_clock.now;
  }
}

}  // namespace

void ClockReset() {
  g_clock.now = 0;
  g_clock.devices.clear();
  g_clock.next = kNever;
  g_clock.pacing = false;
}

Nanos Now() { return g_clock.now; }

void RegisterTimed(TimedDevice* device) {
  g_clock.devices.push_back(device);
  Recompute();
}

void UnregisterTimed(TimedDevice* device) {
  std::erase(g_clock.devices, device);
  Recompute();
}

void Reschedule() { Recompute(); }

void AdvanceTime(Nanos dt) { AdvanceTo(g_clock.now + dt); }

void AdvanceTo(Nanos t) {
  if (g_clock.next <= t) RunDue(t);
  else if (t > g_clock.now) g_clock.now = t;
}

void Idle() {
  if (g_clock.next == kNever) throw MachineError("the virtual PC waits for an event that never comes");
  RunDue(g_clock.next);
  Pace();
  DeliverInterrupts();
}

void delay(unsigned ms) {
  Nanos end = g_clock.now + Nanos(ms) * kMilli;
  while (g_clock.next <= end) {
    RunDue(g_clock.next);
    DeliverInterrupts();
  }
  AdvanceTo(end);
  Pace();
  DeliverInterrupts();
}

void SetPacing(bool on) {
  g_clock.pacing = on;
  g_clock.wall_start = std::chrono::steady_clock::now();
  g_clock.virtual_start = g_clock.now;
}

void PaceNow() { Pace(); }

}  // namespace vpc
