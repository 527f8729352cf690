// The mechanism cells of level 5's first part in the generated level5.inc.
#pragma once
#include "tools/mkdata/formats/block_map.h"

namespace mkdata {

// The gate of the door, checkpoint 1's ledge, the blast cells above the
// climb, the cabin's floor that opens and its walls.
void AddLevel5Part1Cells(formats::BlockMap& map);

}  // namespace mkdata
