// What the sound subsystem uses of the display, input and files layer: the
// retrace wait (which feeds the mixer while it waits, through the feed the
// sound subsystem connects) and the clock-based random draw that picks the
// follow-up part of a chained effect.
#pragma once
#include "platform/mixer_feed.h"  // SetMixerFeed
#include "platform/modex.h"       // WaitFrame
#include "platform/random.h"      // RandomByClock
