/*
 * Places the extra while the view's zone is active, its slot is in range and reads 0, and its kind
 * is a valid image index; in the band it removes it.
 */
#include "levels/common/zone_extras.h"

#include "engine/extras.h"
#include "engine/game_state.h"
#include "levels/common/zone.h"
#include "platform/loaders.h"

void PlaceExtraInZone(int x1, int x2, int y1, int y2, int kind, int x, int y, Slot slot) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneActive) {
    if (InScriptSlots(slot) && S(slot) == 0 && kind >= 0 && kind < kExtraImageKinds)
      PlaceExtra(ExtraImages[kind], kind, x, y);
    return;
  }
  if (zone == kZoneBand) RemovePlacedExtra(kind);
}
