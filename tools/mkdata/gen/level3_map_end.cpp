// Level 3's block map: the end room of the third part, east of the corridor
// on row 52. Its floor runs from the corridor's end-room trigger (column 414)
// to the east wall (from column 434); above it the room is open up to row 44
// where the wall, the crushers and the drops come down, and rock lies above
// and below, so that the room is shut off from the rooms around it.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

void BuildEndRoom(MapBuilder& m) {
  m.Rock(412, 431, 36, 43);   // the ceiling the wall sinks through
  m.Clear(412, 433, 44, 51);  // the room (cells 418/45, 428/45 and 421/47 open)
  m.Floor(52, 414, 433);
  m.Rock(414, 434, 53, 56);  // under the floor
  m.Rock(434, 434, 44, 52);  // the east wall
  // Over its east corner a shaft from the flight beside it: a hero dropping
  // down it lands on the corner's roof, never in the room.
  m.Rock(433, 433, 44, 44);
}

}  // namespace level3_map
}  // namespace mkdata
