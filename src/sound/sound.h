// The sound and music services the rest of the game calls: the sound poll,
// effects, speech and music on four mixed channels, the timer handler that
// feeds the mixer while the frame loop stands, the Sound Blaster driver and
// the output control.
#pragma once
#include "sound/channels.h"
#include "sound/dma_irq.h"
#include "sound/dsp.h"
#include "sound/mixer.h"
#include "sound/module.h"
#include "sound/output_control.h"
#include "sound/speech_file.h"
#include "sound/timer_isr.h"
