/*
 * Places the extra of the given kind while the view's edge position lies at least 6 inside the
 * zone on both axes and its script slot is 0; within 4 of any zone edge, on either axis, the extra
 * is removed.
 */
#include "levels/level3/zone_extras.h"

#include "engine/extras.h"
#include "engine/game_state.h"
#include "platform/loaders.h"

namespace {

bool InBand(int v, int low, int high) { return (v >= low && v <= low + 4) || (v >= high - 4 && v <= high); }

}  // namespace

void PlaceExtraInZone(int x1, int x2, int y1, int y2, int kind, int x, int y, int slot) {
  const int vx = EdgeXAbsPos;
  const int vy = EdgeYAbsPos;
  if (vx >= x1 + 6 && vx <= x2 - 6 && vy >= y1 + 6 && vy <= y2 - 6) {
    if (slot >= 0 && slot < kScriptSlotCount && ScriptSlots[slot] == 0 && kind >= 0 &&
        kind < kExtraImageKinds)
      PlaceExtra(ExtraImages[kind], kind, x, y);
    return;
  }
  if (InBand(vx, x1, x2) || InBand(vy, y1, y2)) RemovePlacedExtra(kind);
}
