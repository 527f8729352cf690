// Busy waits taken in one step.
//
// A wait loop whose every pass makes one port access (1 us of virtual time)
// and otherwise finds nothing to do sees nothing change until the next
// instant something can happen: a device event (retrace start, timer tick,
// DMA block end, keyboard byte, game-port one-shot), a pacing point, or the
// end of the retrace pulse that input status 1 reports. Such a loop may ask
// how many further passes would come before that instant and take them at
// once: the clock and the port access count move on as if each pass had run,
// and the next real pass meets the event and delivers its interrupt at the
// same virtual instant as it would have.
//
//   for (mark = PassMark(); <read the port> shows no change; mark = PassMark())
//     if (<the rest of the pass would repeat exactly>) SkipBusCycles(UnchangedPasses(mark));
#pragma once
#include <cstdint>

namespace vpc {

// Taken before each pass of the loop.
std::uint64_t PassMark();

// Passes of one port access each that would all end before the next instant
// anything can change, with no interrupt waiting to be delivered. 0 when
// skipping is off, and when an event ran since `mark`: it may have run after
// the pass's read (in an interrupt handler the read let in), and the next
// read would then see something new. Valid for a port whose value changes
// only at those instants (input status 1, or a port that always reads the
// same).
std::uint64_t UnchangedPasses(std::uint64_t mark);

// Makes `count` bus cycles at once, as `count` such passes would: the port
// access count and the clock move on by count and count microseconds. Only
// for a count UnchangedPasses gave, with nothing run since.
void SkipBusCycles(std::uint64_t count);

// On by default. Tests turn it off to compare a run with and without it.
void SetIdleSkip(bool on);

}  // namespace vpc
