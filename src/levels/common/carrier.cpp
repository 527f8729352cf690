/*
 * Tests a sprite's offset from the view position against the reach's inclusive bounds.
 */
#include "levels/common/carrier.h"

#include "engine/game_state.h"

bool HeroOnCarrier(int x, int y, const CarrierReach& reach) {
  const int dx = x - EdgeXAbsPos, dy = y - EdgeYAbsPos;
  return reach.x_low <= dx && dx <= reach.x_high && reach.y_low <= dy && dy <= reach.y_high;
}
