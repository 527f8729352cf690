#include "levels/common/zone.h"

#include <climits>

#include "levels/common/slots.h"

int ZoneOf(int x1, int x2, int y1, int y2) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (Between(X, x1 + 6, x2 - 6) && Between(Y, y1 + 6, y2 - 6)) return kZoneActive;
  return InBand(X, x1, x2) || InBand(Y, y1, y2) ? kZoneBand : kZoneOutside;
}

int ZoneX(int x1, int x2) {
  // A y range no view position reaches the bands of.
  return ZoneOf(x1, x2, INT_MIN / 2, INT_MAX / 2);
}
