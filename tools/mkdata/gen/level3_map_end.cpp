// Level 3's block map: The end room of the third part.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

void BuildEndRoom(MapBuilder&) {}

}  // namespace level3_map
}  // namespace mkdata
