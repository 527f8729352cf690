// A burst of explosions scattered over a rectangle, as the end fights use it.
#pragma once
#include "levels/common/slots.h"

// One explosion every third call over (x .. x + range_x, y .. y + range_y),
// keyed key_base + 1, + 2, ... in turn; ScriptSlots[slot] counts the calls.
void SpawnRandomBurst(Slot slot, int x, int y, int range_x, int range_y, int key_base);
