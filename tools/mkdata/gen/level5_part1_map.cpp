// The mechanism cells of level 5's first part: what the part script finds
// and rewrites in the map. Cell (c, r), both from 1.
#include "gen/level5_part1_map.h"

#include <iterator>

#include "gen/level5.h"

namespace mkdata {
namespace {

constexpr int kRock = 170;  // sheet 0: rock, a wall
constexpr int kFloorLeft = 183, kFloor = 184, kFloorRight = 185;
constexpr int kLedgeFirst = 54, kLedgeLast = 71;  // row 29 over the climb's top
constexpr int kCabinShoreEnd = 178;               // the cabin's floor and the dry shore east of it, row 27
// The gaps (two cells from these columns) over the route teleporters 7187 and 7164.
constexpr int kRouteOnePit = 163, kRouteTwoPit = 154;

void Set(formats::BlockMap& m, int c, int r, int sheet, int tile) { formats::SetBlock(m, c, r, sheet, tile); }

void FloorRow(formats::BlockMap& m, int first, int last, int row) {
  for (int c = first; c <= last; ++c) Set(m, c, row, 0, c == first ? kFloorLeft : c == last ? kFloorRight : kFloor);
}

void RockColumn(formats::BlockMap& m, int column, int first_row, int last_row) {
  for (int r = first_row; r <= last_row; ++r) Set(m, column, r, 0, kRock);
}

// The flooded shaft, x 500..580 between rock walls: its creatures live in
// holes of its back wall, the ones that come out to the right at x 524, the
// others at x 556, each hole two cells high. A hero keeping to the left
// wall falls past their reach.
constexpr int kShaftLeft = 43, kShaftRight = 52;
constexpr int kRightCreatureY[] = {512, 638, 766, 894};
constexpr int kLeftCreatureY[] = {576, 702, 830};
constexpr int kHoleTile = 0;  // sheet 0: the plain background

void Holes(formats::BlockMap& m, int x, const int* ys, int count) {
  for (int i = 0; i < count; ++i) {
    const int row = (ys[i] + 20) / 16;
    Set(m, (x - 148) / 8, row, 0, kHoleTile);
    Set(m, (x - 148) / 8, row + 1, 0, kHoleTile);
  }
}

// The way from the start to the cave: the shore dropping east in three
// steps under the crabs, the walk above the lagoon to checkpoint 1's ledge
// with the hole down into the flooded shaft, the shaft's floor under its
// teleporter, and the cave from the teleporter's landing down to the floor
// of checkpoint 2, which runs east to the foot of the climb.
void AddShoreAndCave(formats::BlockMap& m) {
  FloorRow(m, 1, 10, 22);
  FloorRow(m, 11, 17, 25);
  FloorRow(m, 18, kShaftLeft, 29);
  FloorRow(m, kShaftLeft + 3, 65, 29);  // the mouth: two cells by the left wall
  FloorRow(m, 20, kShaftLeft - 1, 33);  // the lagoon's floor, below the walk
  RockColumn(m, kShaftLeft, 30, 61);
  RockColumn(m, kShaftRight, 30, 61);
  Holes(m, 524, kRightCreatureY, int(std::size(kRightCreatureY)));
  Holes(m, 556, kLeftCreatureY, int(std::size(kLeftCreatureY)));
  FloorRow(m, kShaftLeft, kShaftRight, 62);
  // The cave: the teleporter's landing, from whose east end the hero drops
  // past the ledges under the crabs to checkpoint 2's floor.
  FloorRow(m, 31, 41, 73);
  FloorRow(m, 29, 38, 78);
  FloorRow(m, 20, 38, 91);
  FloorRow(m, 16, 38, 95);
  FloorRow(m, 10, 70, 102);
}

// The climb's shaft between rock walls, from under the teleporter pads
// down to the foot of the lift, where the hero walks in from the west under
// the west wall. Its creatures live in holes of its back wall, the ones that
// come out to the right at x 642, the others at x 674. The walls stand wide
// of the lift, just outside the pads at the top, near the sides of the
// screen while the hero rides: his shots at the creatures fly as they would
// in the open.
constexpr int kClimbWest = 54, kClimbEast = 73, kClimbTop = 35;
constexpr int kClimbRightCreatureY[] = {1426, 1246, 1066, 886, 706, 526};
constexpr int kClimbLeftCreatureY[] = {1516, 1336, 1156, 976, 796, 616};

void ClimbShaft(formats::BlockMap& m) {
  RockColumn(m, kClimbWest, kClimbTop, 98);
  RockColumn(m, kClimbEast, kClimbTop, 101);
  Holes(m, 642, kClimbRightCreatureY, int(std::size(kClimbRightCreatureY)));
  Holes(m, 674, kClimbLeftCreatureY, int(std::size(kClimbLeftCreatureY)));
}

// The first route's cave, below the teleporter pits: the landing floor
// (row 78) with the lift at its west end (x 1284, lifting a hero to row 72),
// the walk east under the falling arrow, steps up to the floor that breaks
// (row 69, cells 167..170 and 173..176) and, below it, the exit teleporter
// (1566, 1201) at the east end of the landing floor.
void LiftCave(formats::BlockMap& m) {
  RockColumn(m, 135, 63, 78);
  RockColumn(m, 183, 63, 78);
  for (int c = 173; c <= 183; ++c) Set(m, c, 63, 0, kRock);
  FloorRow(m, 136, 182, 78);
  FloorRow(m, 145, 160, 72);
  FloorRow(m, 161, 162, 71);
  FloorRow(m, 163, 164, 70);
  FloorRow(m, 165, 177, 69);
}

// The second route's cave: open water over its floor (row 64) from the
// landing (1603, 899) east past the whale, whose exit teleporter rises out
// of that floor at x 1750.
void WhaleCave(formats::BlockMap& m) {
  RockColumn(m, 179, 47, 64);
  RockColumn(m, 216, 47, 64);
  for (int c = 179; c <= 216; ++c) Set(m, c, 47, 0, kRock);
  FloorRow(m, 180, 215, 64);
}

}  // namespace

void AddLevel5Part1Cells(formats::BlockMap& m) {
  AddShoreAndCave(m);
  // The door's gate column on checkpoint 1's ledge, and the hidden wall
  // before it that hides the air.
  FloorRow(m, 66, 84, 29);
  Set(m, 79, 28, 0, kRock);
  Set(m, 80, 25, 0, 212);
  Set(m, 80, 26, 0, 213);
  Set(m, 80, 27, 0, 213);
  // The climb's top: the rock that the last stage blasts, the floor beside
  // the teleporter pads below it. Over it the walk is a ledge: the hero
  // lifted to the top stands under it with his head clear.
  for (int c = kLedgeFirst; c <= kLedgeLast; ++c) Set(m, c, 29, 0, kLevel5LedgeTile);
  for (int c = 61; c <= 66; ++c) Set(m, c, 32, 0, kRock);
  FloorRow(m, 55, 60, 34);
  FloorRow(m, 67, 72, 34);
  ClimbShaft(m);
  // The lift section over the water: a ledge a row above the door's at each
  // end of the platform's way (it starts at x 900 and ends at 1124).
  FloorRow(m, 85, 93, 28);
  FloorRow(m, 125, 136, 28);
  // The captain's cabin: walls, ceiling, the floor with the four cells that
  // open, the 4x4 picture on sheet 4 and the open speech box. The hero
  // comes in from the lift section's ledge through the gap in the west wall;
  // the gap in the east wall opens onto the shore of the second part, whose
  // floor runs on east from the cabin's.
  for (int r = 19; r <= 23; ++r) {
    Set(m, 137, r, 0, kRock);
    Set(m, 159, r, 0, kRock);
  }
  for (int c = 137; c <= 159; ++c) Set(m, c, 19, 0, kRock);
  FloorRow(m, 137, kCabinShoreEnd, 27);
  Set(m, 143, 27, 0, 232);
  Set(m, 144, 27, 0, 233);
  Set(m, 145, 27, 0, 233);
  Set(m, 146, 27, 0, 234);
  for (int r = 20; r <= 21; ++r)
    for (int c = 141; c <= 155; ++c) Set(m, c, r, 0, 0);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) Set(m, 151 + i, 23 + j, 4, i + 20 * j);
  // Below the cabin, where the hero falls through its floor: the shore
  // walk's floor, whose east end (133..135) opens for the ride.
  FloorRow(m, 124, 135, 49);
  // Below the cabin: checkpoint 3's floor (row 60) runs west above the
  // three route teleporters, which stand on row 62: the first two in pits
  // that the hero drops into through gaps in it, the third beyond its end.
  FloorRow(m, 150, kRouteTwoPit - 1, 60);
  FloorRow(m, kRouteTwoPit + 2, kRouteOnePit - 1, 60);
  FloorRow(m, kRouteOnePit + 2, 172, 60);
  FloorRow(m, 136, 172, 62);
  LiftCave(m);
  WhaleCave(m);
  // The rising arrows' cave: its floor under the arrows and the teleporter
  // to the second part.
  FloorRow(m, 200, 240, 78);
}

}  // namespace mkdata
