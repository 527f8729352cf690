// The cells of level 5's third part in the generated level5.inc and of the
// end room Level52.inc.
#pragma once
#include "tools/mkdata/formats/block_map.h"

namespace mkdata {

// The west half's water, arena, mines and dive; the east half's corridor
// with the gauge room, the pool and the gate.
void AddLevel5Part3Cells(formats::BlockMap& map);
// The end room's walls, floor, bomb ledge and the three spots a shot opens.
void AddLevel52Cells(formats::BlockMap& map);

}  // namespace mkdata
