/*
 * Generates vertical retrace events as a TimedDevice. Each event records its start, sets the pulse
 * end that InVerticalRetrace compares against, and schedules the next start one period later. It
 * then calls the listener and the host sink, in that order. The pulse end sits in a namespace
 * variable, so the inline check needs no function call.
 */
#include "machine/retrace.h"

#include "machine/clock.h"
#include "machine/machine.h"

namespace vpc {

namespace retracedetail {
Nanos g_pulse_end = 0;
}  // namespace retracedetail

namespace {

class Retrace : public TimedDevice {
 public:
  Nanos period = kFrame70Hz;
  Nanos pulse = kRetraceTwoLines70;
  // The first retrace comes one 70 Hz frame after switch-on.
  Nanos next_start = kFrame70Hz;
  // -1 means no retrace has happened yet.
  Nanos current_start = -1;  // start of the last retrace
  std::uint64_t count = 0;
  RetraceListener listener = nullptr;

  Nanos NextEvent() const override { return next_start; }
  void RunEvent(Nanos now) override {
    current_start = now;
    retracedetail::g_pulse_end = now + pulse;
    next_start = now + period;
    ++count;
    if (listener) listener();
    // count is bumped before this call, so the first retrace reports 1.
    if (HostSink* sink = GetHostSink()) sink->OnRetrace(count);
  }
};
Retrace* g_retrace = nullptr;

}  // namespace

void RetraceReset() {
  static Retrace r;
  if (g_retrace) UnregisterTimed(g_retrace);
  r = Retrace();
  retracedetail::g_pulse_end = 0;
  g_retrace = &r;
  RegisterTimed(&r);
}

// Unchanged values return early, so repeated mode sets do not shift the schedule. Otherwise the
// next start is one new period after the last start, or one period from now if that time has
// passed. For example, last start 100 ms, now 120 ms and period 14.27 ms give 114.27 ms, which has
// passed, so the next start is 134.27 ms.
void SetRefresh(Nanos frame_period, Nanos retrace_length) {
  if (g_retrace->period == frame_period && g_retrace->pulse == retrace_length) return;
  g_retrace->period = frame_period;
  g_retrace->pulse = retrace_length;
  // A pulse already under way takes the new length too.
  if (g_retrace->current_start >= 0) retracedetail::g_pulse_end = g_retrace->current_start + retrace_length;
  Nanos base = g_retrace->current_start >= 0 ? g_retrace->current_start : 0;
  g_retrace->next_start = base + frame_period;
  if (g_retrace->next_start <= Now()) g_retrace->next_start = Now() + frame_period;
  Reschedule();
}

std::uint64_t RetraceCount() { return g_retrace->count; }
void SetRetraceListener(RetraceListener listener) { g_retrace->listener = listener; }

}  // namespace vpc
