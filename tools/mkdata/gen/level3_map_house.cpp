// Level 3's block map: The upper house and the vampire's realm above it.
// Both worlds of the first part share these coordinates; the realm lies
// above the house's upper storey and the target room, kept apart by rock.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

namespace {

// A floor of one tile's thickness (nothing below it), so that the hero can
// walk under it three rows lower.
void Ledge(MapBuilder& m, int row, int c0, int c1) {
  for (int c = c0; c <= c1; ++c) m.Set(c, row, c >= 260 ? 1 : 0, kFloorTile + c % 20);
}

}  // namespace

// The house above the guards' hall: row 78 east to the switch shaft (store
// room, way down, target room, runes), the climbing room (ledges over the
// walkway that only the high jump climbs), the ledge on row 61, the step and
// the pier on both sides of the falling row, the ferries' gap, the hatch
// room, the way down past the fire bursts, the target room with its spots
// and doors, and the switch shaft down to the gate over the second part's
// chamber.
void BuildUpperHouse(MapBuilder& m) {
  m.Floor(78, 241, 349);
  // The climbing room: a hill of two one-row steps (the normal jump crosses
  // it going east), then ledges of one tile over the walkway (the hero walks
  // under them), two rows apart and each beside the next, rising east, so
  // that only the high jump climbs them, up to the ledge on row 61 with
  // kind 32, whose east end meets the step.
  m.Rock(143, 144, 77, 77);
  m.Rock(145, 146, 76, 77);
  for (int k = 0; k < 7; ++k) Ledge(m, 74 - 2 * k, 150 + 3 * k, 152 + 3 * k);
  Ledge(m, 61, 171, 178);
  // The step up, the falling row's gap (182..185) and the pier before the
  // ferries.
  m.Floor(60, 179, 181);
  m.Floor(60, 186, 187);
  // The top room, off the route.
  m.Floor(52, 180, 210);
  // The upper storey: checkpoint 3, the hatch room (its cells stay open).
  m.Floor(60, 224, 282);
  // The way down past the fire-burst cells: steps on rows 63, 66 (wide, so
  // that the hero stands east of the row-65 balls) and 72, then row 78; the
  // drop from row 66 to 72 crosses the row-68 balls' path.
  m.Floor(63, 283, 284);
  m.Floor(66, 285, 290);
  m.Floor(72, 289, 292);
  // The target room: open from row 71 down, rock above it up to the realm's
  // arrival; the wall between the way down and the arrival.
  m.Rock(295, 295, 59, 70);
  m.Rock(296, 334, 62, 70);
  m.Rock(313, 314, 77, 77);  // spot 1
  m.Rock(318, 319, 76, 77);  // door 1
  m.Rock(323, 324, 76, 77);  // spots 2 and 3
  m.Rock(328, 329, 76, 77);  // door 2
  Ledge(m, 74, 299, 302);    // under kind 34
  // The switch shaft: the hole in row 78, two ledges stepping down east to
  // the wall where the switches are (near enough for a standing shot; the
  // lower one, over the gate's east end, is where the first switch's extra
  // lands), the gate over the chamber.
  m.Rock(349, 349, 79, 86);
  Ledge(m, 82, 351, 354);
  Ledge(m, 85, 358, 360);
  m.Rock(350, 355, 86, 91);
  m.Rock(361, 361, 79, 86);
  m.Rock(356, 360, 86, 86);  // the gate
  m.Clear(356, 360, 87, 91);
}

// The realm: the arrival (row 60 east of the wall), a climb of one-row steps
// west over the house's way down and upper storey to row 46, which runs west
// on a slab of rock (rows 47-49) through checkpoint 5 to the arena.
void BuildVampireRealm(MapBuilder& m) {
  m.Floor(60, 296, 327);
  for (int j = 1; j <= 13; ++j) Ledge(m, 59 - j, 295 - 2 * j, 296 - 2 * j);
  m.Floor(46, 215, 270);
  m.Rock(215, 268, 47, 49);
  m.Rock(211, 214, 30, 49);  // the arena's west wall
}

}  // namespace level3_map
}  // namespace mkdata
