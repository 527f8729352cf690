// Level 3's block map "Level4.inc": one map for all three parts, 520 x 120
// blocks. Cell (c, r), both from 1, lies at x 8c + 148, y 16r - 20. A floor
// in row r has its solid top at y 16r - 20, so the hero stands on it with
// the view at Y = 16r - 126; he stands near column (X - 84) / 8.
//
// This is the outline of the house: the solid frame, a floor under every
// start, restart and teleport position, the closed doors and the ten
// checkpoint markers in their idle look.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

// The west rooms of the first part: the start room (row 77) with the start
// ferry's gap over the pit and the floor vents, the step down to row 78, the
// low passage, the guards' hall and checkpoint 2's room behind its passage;
// below them the lever level (a floor of half tiles, top line 1396), the
// ledges from it back up to the start room and the steps down to the lower
// floor.
void BuildWestRooms(MapBuilder& m) {
  m.Floor(77, 3, 18);
  m.Floor(77, 37, 48);
  m.Floor(78, 49, 100);
  // Row 78 east of checkpoint 2's room, to X 2000.
  m.Floor(78, 101, 240);
  // The start ferry's gap: open from row 77 down to the frame; the pit's
  // floor vents in steps rising east.
  m.Clear(19, 36, 77, 117);
  const int vents[5][2] = {{28, 81}, {30, 80}, {32, 79}, {34, 78}, {36, 77}};
  for (const auto& v : vents) {
    m.Set(v[0], v[1], 1, kVentTop);
    m.Set(v[0], v[1] + 1, 1, kVentBottom);
  }
  // The low passage: four rows of headroom under its ceiling.
  m.Rock(50, 58, 70, 73);
  // The hole down to the lever level.
  m.Clear(42, 43, 77, 78);
  // The lever level and its lever cell.
  m.HalfFloor(88, 37, 57);
  // The way back up: ledges of one row rising west from the lever level's
  // west end to the start room's floor, climbed with a jump each (the
  // first is half a row). They pass under the vents and cross them at
  // column 27, a ledge of one column beside the lowest vent.
  const int ledges[][3] = {{39, 40, 88}, {37, 38, 87}, {35, 36, 86}, {33, 34, 85}, {31, 32, 84}, {28, 30, 83},
                           {27, 27, 82}, {25, 26, 81}, {23, 24, 80}, {21, 22, 79}, {19, 20, 78}};
  for (const auto& l : ledges) m.Rock(l[0], l[1], l[2], l[2]);
  // Steps of one row from the lever level's east end down to the lower
  // floor, west of the gate; each step is solid down to the floor. The last
  // one reaches west of the growing hazard in front of the gate, so the
  // hero can stand on it between two hazards while the gate opens.
  // The lever level's east end lies half a row lower, so that the steps
  // can be climbed back up with a jump each.
  m.Clear(57, 57, 88, 88);
  m.Rock(57, 57, 89, 89);
  m.Rock(58, 58, 90, 93);
  m.Rock(59, 60, 91, 93);
  m.Rock(61, 62, 92, 93);
  m.Rock(63, 67, 93, 93);
}

// The lower floor, row 94, from X 250 to the witch's lair: the growing
// hazards' floor, the platform hall's pit (crossed on ferries), the falling
// rows over a pit whose holes the script cuts, the parchment's corner,
// checkpoint 1 and the lair with its east wall and its headroom.
void BuildLowerFloor(MapBuilder& m) {
  m.Floor(94, 21, 81);
  // The platform hall's pit, x 804 to 1252.
  m.Floor(94, 138, 223);
  // Under the falling rows only row 94 is solid; below it the pit.
  m.Clear(151, 162, 95, 117);
  // The lair: an east wall at x 1936 and a ceiling above line 1250 (row
  // 78's floor and the rock under it; the store room lies above it).
  m.Rock(224, 230, 70, 95);
}

}  // namespace level3_map

formats::BlockMap BuildLevel3Map() {
  using namespace level3_map;
  MapBuilder m;
  // The frame.
  m.Rock(1, kLevel3MapWidth, 1, 2);
  m.Rock(1, kLevel3MapWidth, 118, 120);
  m.Rock(1, 2, 1, 120);
  m.Rock(515, kLevel3MapWidth, 1, 120);

  BuildWestRooms(m);
  BuildLowerFloor(m);
  BuildUpperHouse(m);
  BuildVampireRealm(m);
  BuildPart2Rooms(m);
  BuildEndRoom(m);
  // The first part: the lower floor and the cellar (1528 and 1700, 1378).
  m.FloorUnder(1528, 94);
  m.FloorUnder(1700, 94);
  // The guards' hall and its neighbours (1393, 716 and 2564, 1122).
  m.FloorUnder(1393, 78);
  m.FloorUnder(716, 78);
  m.FloorUnder(2564, 78);
  // The vampire's realm (2152 and 2162, 610).
  m.FloorUnder(2152, 46, 10);
  m.FloorUnder(2162, 46, 10);
  // The upper house (1937 and 2468, 834).
  m.FloorUnder(1937, 60);
  m.FloorUnder(2468, 60, 3);
  // The second part: the east wing.
  m.FloorUnder(3004, 92);
  m.FloorUnder(4006, 92, 8);
  m.FloorUnder(3889, 92, 0);
  m.FloorUnder(3586, 94, 2);  // the rat room's dip
  m.FloorUnder(3312, 91, 3);
  m.FloorUnder(3893, 53);
  m.FloorUnder(3651, 75, 4);
  m.FloorUnder(3075, 75, 8);
  m.FloorUnder(3465, 52);  // where a death in part 3 restarts

  // Closed doors, and floors under them.
  m.Door(68, {17, 37, 57, 77}, 90);
  m.Floor(94, 64, 72);
  m.Door(74, {17, 37, 57, 77}, 74);
  m.Door(361, {17, 37, 57, 57, 77}, 87);
  m.Door(379, {17, 37, 57, 77}, 71);
  m.Door(376, {17, 37, 57, 77}, 48);
  m.Floor(52, 373, 380);
  // The witch's door (204, 90..93) stands open: background cells.
  m.Floor(94, 198, 210);

  // The checkpoint markers.
  const int markers[10][4] = {{201, 91, 5, 2}, {78, 75, 9, 2},  {229, 57, 13, 2}, {297, 57, 4, 8}, {259, 43, 5, 5},
                              {364, 89, 0, 8}, {489, 89, 9, 5}, {475, 50, 13, 5}, {445, 72, 8, 8}, {373, 72, 12, 8}};
  for (const auto& k : markers) m.Marker(k[0], k[1], k[2], k[3]);
  return m.Take();
}

}  // namespace mkdata
