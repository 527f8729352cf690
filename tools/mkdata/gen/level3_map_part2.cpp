// Level 3's block map: The east wing of the second part.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

void BuildPart2Rooms(MapBuilder&) {}

}  // namespace level3_map
}  // namespace mkdata
