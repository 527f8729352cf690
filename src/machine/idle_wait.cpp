#include "machine/idle_wait.h"

#include <algorithm>

#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/retrace.h"

namespace vpc {
namespace {
bool g_idle_skip = true;
}  // namespace

std::uint64_t PassMark() { return clockdetail::g_events_run; }

std::uint64_t UnchangedPasses(std::uint64_t mark) {
  if (!g_idle_skip || irqdetail::g_may_deliver || clockdetail::g_events_run != mark) return 0;
  const Nanos now = Now();
  Nanos limit = clockdetail::g_hot.next;
  if (retracedetail::g_pulse_end > now) limit = std::min(limit, retracedetail::g_pulse_end);
  // Nothing ever due: the loop spins for ever either way.
  if (limit == kNever || limit <= now) return 0;
  // Pass i reads at now + i us; the first to reach the limit runs as usual.
  return std::uint64_t((limit - now - 1) / kMicro);
}

void SetIdleSkip(bool on) { g_idle_skip = on; }

}  // namespace vpc
