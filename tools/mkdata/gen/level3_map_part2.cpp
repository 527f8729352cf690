// Level 3's block map: the east wing of the second part, from the chamber's
// door east along row 92: the hatch monsters' ground, the ledge before the
// knight's gap, the gap with its steps back west, the rat's room (a dip
// before the pit the rat rises from), row 92 again east of the pit with two
// spike pits, and the lower room below them with the ferry's pit.
#include "gen/level3_map.h"

namespace mkdata {
namespace level3_map {

namespace {

// A floor one row thick: the room below it keeps its height.
void Ledge(MapBuilder& m, int row, int c0, int c1) {
  for (int c = c0; c <= c1; ++c) m.Set(c, row, 1, kFloorTile + c % 20);
}

// The climb east of checkpoint 7 up to the middle floor. The hero stands
// three rows high, so a flight of one-row steps cannot turn back over
// itself: each flight rises the way he goes, and the lower ferry (rows
// 89-90, x 3996 to 4148) turns him round. Steps rising east from row 92 to
// row 89, where the ferry waits at its east end; it carries him west, and
// from it he jumps onto the first of the steps that rise west over its way
// (one column and one row each) up to the middle floor's east end.
void BuildEastClimb(MapBuilder& m) {
  m.Rock(497, 514, 91, 91);
  m.Rock(498, 514, 90, 90);
  m.Rock(499, 514, 89, 89);
  for (int k = 0; k <= 12; ++k) m.Rock(493 - k, 493 - k, 88 - k, 88 - k);
  // The middle floor, west of the steps.
  Ledge(m, 75, 370, 480);
}

// On the middle floor: the lever (the script swaps its cell between sheet
// 2's blocks 102 and 103) and west of it the press: a step one row high
// under a roof on row 70, closed by the cell (449, 72) that the sixth
// landing on the lever opens.
void BuildLeverAndPress(MapBuilder& m) {
  m.Set(458, 74, 2, 102);
  m.Rock(448, 450, 74, 74);
  m.Rock(448, 450, 69, 69);
  m.Rock(449, 449, 72, 72);
}

// West of the rock's spot a flight of one-column steps rises west over the
// lever and the press up to the weight's height (row 39) beside the end
// room's east wall. The hero passes none of the press's side of the middle
// floor on the way up: west of the flight's top he drops past the wall onto
// the end room's roof, steps down onto the upper floor's west ledge, walks
// east to its end and drops past the press's roof onto the middle floor
// beside the lever. The steps keep clear of the cells the scenery cycles
// rewrite ((464..466, 64..65), (452, 53..54), (464, 69..70)).
void BuildUpperClimb(MapBuilder& m) {
  for (int k = 0; k <= 35; ++k) m.Rock(471 - k, 471 - k, 74 - k, 74 - k);
  m.Floor(56, 437, 446);
}

// West of checkpoint 9 the growing hazards block the middle floor; a hole
// just east of them drops the hero into a passage under the floor (three
// rows high: walked, not jumped), which rises west by steps of one row back
// onto the middle floor between the falling objects' spots and door 379.
void BuildPassageUnderTheHazards(MapBuilder& m) {
  m.Clear(438, 440, 75, 76);
  m.Floor(80, 388, 441);
  m.Clear(384, 388, 75, 75);
  for (int k = 0; k < 4; ++k) m.Rock(387 - k, 387 - k, 79 - k, 81);
}

// West of checkpoint 10 the shaft up to the corridor on row 52. Steps rise
// west from the middle floor's west end to the first shot spot's ledge (row
// 72), whose wall stands east of it over the middle floor; from the top step
// the lowest ferry is reached.
void BuildShaft(MapBuilder& m) {
  for (int k = 0; k < 4; ++k) m.Rock(366 - k, 366 - k, 74 - k, 74 - k);
  m.Rock(368, 368, 71, 71);
  // East of the lowest ferry's east end a flight rises east over the middle
  // floor to the corridor, which runs east to the end room.
  for (int k = 0; k <= 17; ++k) m.Rock(372 + k, 372 + k, 69 - k, 69 - k);
  m.Floor(52, 390, 407);
}

// The way from the long flight onto the upper floor (row 53): planks on row
// 53 from the flight's step on that row east to the floor. The script keeps
// the planks' colours out of the side and head tests over the flight, so
// whoever climbs on passes through them; whoever walks east from the step
// is carried to the floor's west end.
void BuildUpperFloorWay(MapBuilder& m) {
  for (int c = 451; c <= 461; ++c) m.Set(c, 53, 1, kLevel3PlankTile);
}

// West of the shaft's middle ferry: a landing on row 65 at its west end and
// six one-column steps rising west from it up to row 59. From the step of
// row 61 a shot along row 60 strikes the second shot spot's wall (368, 60)
// above the landing; the spot's extra is taken standing at that step's east
// edge. From the top step the climber jumps onto the upper ferry at its west
// end; at its east end it carries him onto the step (368, 57), from which he
// jumps onto the station (371..372, 56) under the corridor's west part. The
// station's top is low enough for a jump there to bring his shots along row
// 53 to the third spot's wall (373, 53) (the corridor's floor leaves
// (372, 52..53) open) and his reach to the spot's extra. Columns 369..370
// stay open below the station: walking off its west edge he drops past the
// ferry's end onto the middle ferry waiting at its west end, or onto the
// landing.
void BuildSecondSpotClimb(MapBuilder& m) {
  Ledge(m, 65, 368, 369);
  for (int k = 0; k < 6; ++k) m.Rock(367 - k, 367 - k, 64 - k, 64 - k);
  m.Rock(368, 368, 60, 60);
  m.Rock(368, 368, 57, 57);
  m.Rock(371, 372, 56, 56);
}

}  // namespace

void BuildPart2Rooms(MapBuilder& m) {
  // East of the chamber's door: the hatch monsters' ground (their cells in
  // rows 83-87 above it stay open).
  m.Floor(92, 362, 395);
  // The ledge (start 5 stands on it) from which the hero jumps onto the
  // knight's shield.
  m.Floor(91, 396, 407);
  m.Rock(396, 407, 92, 101);
  // The knight's gap: open from row 92 down; from its bottom (row 100) steps
  // of one row lead back west up to the ledge.
  for (int i = 0; i < 8; ++i) m.Rock(408 + 2 * i, 409 + 2 * i, 92 + i, 101);
  m.Floor(100, 424, 434);
  // The rat's room: the dip, a floor of half tiles (top line 1460, eight
  // lines below row 92's), over rock down to the gap's bottom, then the pit
  // the rat rises from, open to the frame. Standing in the dip the hero is
  // just clear of the pit's zone (view Y 1354), so he can walk to the dip's
  // east end over the pit's edge and jump onto the ferry waiting at its west
  // end; his shots fly low enough over the pit into the rat.
  m.HalfFloor(92, 433, 441);
  m.Rock(433, 441, 94, 101);
  m.Clear(442, 451, 88, 117);
  // Row 92 again east of the pit, to the frame, with the two spike pits
  // (bottoms on row 98; the second one column wide, so that it is walked
  // over) and a drop into the lower room between them.
  m.Floor(92, 452, 514);
  for (const auto& pit : {std::pair{462, 465}, std::pair{481, 481}}) {
    m.Clear(pit.first, pit.second, 92, 97);
    m.Floor(98, pit.first, pit.second);
  }
  m.Clear(468, 470, 92, 106);
  // The lower room: floor row 107 with the ferry's pit (bottom below the
  // deadly line) and the teleporter's floor east of it.
  m.Clear(458, 483, 99, 106);
  m.Floor(107, 452, 468);
  m.Clear(469, 476, 107, 111);
  m.Floor(112, 469, 476);
  m.Floor(107, 477, 486);
  // Walls at both ends of the lower room.
  m.Rock(452, 457, 99, 106);
  m.Rock(484, 486, 99, 106);
  BuildEastClimb(m);
  BuildLeverAndPress(m);
  BuildUpperClimb(m);
  BuildUpperFloorWay(m);
  BuildPassageUnderTheHazards(m);
  BuildShaft(m);
  BuildSecondSpotClimb(m);
}

}  // namespace level3_map
}  // namespace mkdata
