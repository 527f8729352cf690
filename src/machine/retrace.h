// The display's frame timing: vertical retrace edges at the current mode's
// refresh rate. The VGA sets the rate for its mode; the retrace bit of input
// status 1 reads from here. At each retrace start the host sink is told.
#pragma once
#include "machine/clock.h"
#include "machine/types.h"

namespace vpc {

// Frame period and the length of the retrace pulse.
void SetRefresh(Nanos frame_period, Nanos retrace_length);
constexpr Nanos kFrame70Hz = 14268155;       // 1 / 70.086 Hz
constexpr Nanos kFrame60Hz = 16683350;       // 1 / 59.94 Hz
constexpr Nanos kRetraceTwoLines70 = 63555;  // two scan lines at 31.469 kHz

namespace retracedetail {
// End of the current retrace pulse (0 before the first retrace).
extern Nanos g_pulse_end;
}  // namespace retracedetail
inline bool InVerticalRetrace() { return Now() < retracedetail::g_pulse_end; }
// Retraces since the machine was switched on.
std::uint64_t RetraceCount();
// Called at the start of each retrace by the retrace source (the VGA latches
// its start address and pel panning there).
using RetraceListener = void (*)();
void SetRetraceListener(RetraceListener listener);

}  // namespace vpc
