// Level 2 part 1 below the middle area: the shaft, the lower level with the
// start of the auto-scrolling route, and the part-1 end monster.
#include "engine/game_state.h"
#include "levels/level2/level2_private.h"

void Level2Part1LowerZones() {
  if (EdgeXAbsPos < 5000 && EdgeYAbsPos > 1400) Level2RouteStart();
}
