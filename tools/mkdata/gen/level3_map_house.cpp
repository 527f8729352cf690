// Level 3's block map: The upper house and the vampire's realm above it.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

void BuildUpperHouse(MapBuilder&) {}

void BuildVampireRealm(MapBuilder&) {}

}  // namespace level3_map
}  // namespace mkdata
