// Extras that a level lays out while the view is inside a zone and takes
// away again when the view leaves it.
#pragma once
#include "levels/common/slots.h"

// While x1 + 6 <= EdgeXAbsPos <= x2 - 6 and y1 + 6 <= EdgeYAbsPos <= y2 - 6
// and ScriptSlots[slot] is 0, lays an extra of that kind out at (x, y) unless
// the kind already lies in the level. Outside that range, in any of the edge
// bands x1..x1+4, x2-4..x2, y1..y1+4, y2-4..y2 (each tested on its own
// coordinate), removes the placed extra of that kind.
void PlaceExtraInZone(int x1, int x2, int y1, int y2, int kind, int x, int y, Slot slot);
