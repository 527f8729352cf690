// The terrain of part 3 (1wald3.inc). A floor on row r carries the hero with
// the view at Y = 16r - 126. From the start (row 89) the cannon slope climbs
// to the tower's pit (row 69); the balloon's shaft leads up to the cave (row
// 28) with its crumbling rocks, the cave's lift to the beetles' gallery (row
// 20, a row lower under the second beetle), the switch room (row 28) and its
// hatch down to the captive's corridor (row 32) behind the barrier; east of it
// the ground steps down to row 49, which runs past the prisoners' door, the
// three pits, the crushers' passage, the spike room, the mushroom fields and
// the mines into the final arena.
#include "gen/level4_map.h"
#include "levels/level4/part3_path.h"

namespace mkdata {
namespace {

constexpr int kBottomRow = kLevel4MapHeight;
constexpr int kWallA = 24, kWallB = 44, kWallC = 84;  // solid wall tiles of sheet 0

// A floor on row `row` over the columns, solid down to the map's bottom.
void Ground(Level4MapBuilder& m, int row, int first, int last) {
  m.SolidRect(first, row + 1, last, kBottomRow);
  m.Floor(row, first, last);
}

// A floor one row deep with open space below.
void Shelf(Level4MapBuilder& m, int row, int first, int last) { m.Floor(row, first, last); }

// Planks on row `row` over the columns, their solid lines `line` lines
// below the row's top.
void Planks(Level4MapBuilder& m, int row, int first, int last, int line) {
  for (int c = first; c <= last; ++c) m.Set(c, row, 0, kLevel4PlankFirst + line);
}

// The scaffold over the ledge, in the order the hero climbs it: each plank
// lies a row over the one before; the turning planks (line 3) lie two rows
// over the step before the turn, where neither his side probes nor his
// head, as he jumps onto that step, meet them.
void Scaffold(Level4MapBuilder& m) {
  struct Plank {
    int row, first, last, line;
  };
  constexpr Plank kPlanks[] = {
      {65, 166, 168, 3}, {64, 163, 165, 0}, {63, 161, 162, 0}, {62, 163, 164, 3}, {61, 166, 168, 0},
      {60, 169, 171, 0}, {59, 172, 174, 0}, {58, 175, 176, 0}, {57, 172, 174, 3}, {56, 169, 171, 0},
      {55, 166, 168, 0}, {54, 163, 165, 0}, {53, 161, 162, 0}, {52, 163, 164, 3}, {51, 166, 168, 0},
      {50, 169, 171, 0}, {49, 172, 174, 0}, {48, 175, 176, 0}, {47, 172, 174, 3}, {46, 169, 171, 0},
      {45, 166, 168, 0}, {44, 163, 165, 0}, {43, 161, 162, 0}, {42, 163, 164, 3}, {41, 166, 176, 0},
  };
  for (const Plank& p : kPlanks) Planks(m, p.row, p.first, p.last, p.line);
  Shelf(m, 66, 175, 175);
  Shelf(m, 66, 177, 186);
  for (int c : {157, 159, 160}) Planks(m, 69, c, c, 0);
}

void WallCells(Level4MapBuilder& m, int column, int first_row, int top_tile, int last_row, int tile) {
  m.Set(column, first_row, 0, top_tile);
  for (int r = first_row + 1; r <= last_row; ++r) m.Set(column, r, 0, tile);
}

// The start and the cannon slope: one row up every few columns, through
// every cannon's firing window, with the two shot walls at (80, 77) and
// (100, 72).
void StartAndSlope(Level4MapBuilder& m) {
  Ground(m, 89, 3, 37);
  struct Step {
    int row, first, last;
  };
  constexpr Step kSteps[] = {
      {88, 38, 40},   {87, 41, 43},   {86, 44, 47},   {85, 48, 50},   {84, 51, 53},   {83, 54, 57},
      {82, 58, 61},   {81, 62, 65},   {80, 66, 70},   {79, 71, 75},   {78, 76, 79},   {77, 80, 83},
      {76, 84, 87},   {75, 88, 91},   {74, 92, 95},   {73, 96, 99},   {72, 100, 104}, {71, 105, 109},
      {70, 110, 115}, {69, 116, 121}, {68, 122, 127}, {67, 128, 133}, {66, 134, 148},
  };
  for (const Step& s : kSteps) Ground(m, s.row, s.first, s.last);
}

// The tower: its pit with the balloon's recess and shaft, the steps to the
// checkpoint ledge and the empty water path; over the ledge a scaffold of
// planks climbs in six flights between the shaft and the pipes (the hero
// jumps a row at a time and turns back by a plank two rows over the last
// step; the extra on row 48 lies on the fifth turn), up to a walk on row 41
// whose east end he leaves to drop through the switches' windows onto row
// 66, which leads back to the ledge; a plank over the balloon's recess lets
// him stand where the balloon comes up.
void Tower(Level4MapBuilder& m) {
  Ground(m, 69, 149, 156);
  Ground(m, 71, 157, 160);
  Ground(m, 69, 161, 162);
  Ground(m, 68, 163, 165);
  Ground(m, 67, 166, 168);
  Ground(m, 66, 169, 174);
  m.OpenRect(157, 28, 160, 70);
  Scaffold(m);
  for (const level4::PathRecord& r : level4::kPathRecords.r) m.Set(r.column, r.row, 0, r.empty);
}

// The cave over the tower with the gaps under the three rocks, the lift's
// column and the beetles' gallery above. Under the second beetle the
// gallery dips a row: the hero who walks there stands below the line the
// beetle keeps to, so it sleeps until he climbs out east of its reach.
void Cave(Level4MapBuilder& m) {
  Shelf(m, 28, 100, 156);
  for (int gap : {114, 123, 132}) m.OpenRect(gap, 28, gap + 1, 28);
  Shelf(m, 20, 105, 140);
  Shelf(m, 21, 141, 160);
  Shelf(m, 20, 161, 202);
  for (int c : {114, 144}) {
    m.Set(c, 19, kLevel4MarkerSheet, 0);
    m.Set(c + 1, 19, kLevel4MarkerSheet, 1);
  }
}

// The switch room with its dip and hatch, the captive's corridor below with
// the barrier, and the ground stepping down to row 49.
void SwitchRoomAndCorridor(Level4MapBuilder& m) {
  Shelf(m, 28, 203, 219);
  Shelf(m, 29, 220, 234);
  Shelf(m, 28, 235, 270);
  Shelf(m, 32, 198, 216);
  WallCells(m, 213, 29, kWallA, 31, kWallB);
  Shelf(m, 35, 217, 219);
  Shelf(m, 38, 220, 223);
  struct Step {
    int row, first, last;
  };
  constexpr Step kSteps[] = {
      {40, 224, 230}, {41, 231, 233}, {42, 234, 237}, {43, 238, 242}, {44, 243, 245},
      {45, 246, 254}, {46, 255, 258}, {47, 259, 261}, {48, 262, 264},
  };
  for (const Step& s : kSteps) Ground(m, s.row, s.first, s.last);
}

// East of the spike room a walk five rows over the ground, up four steps,
// over both mushroom fields and the mines, then two rows higher over the
// final arena to its east end, where the hero drops back onto row 49: up
// there the spores, the mines and the skulls pass below him, down on row
// 49 they leave no way through unhurt, and from the east end, which the
// skulls' beat does not reach, he shoots them as they come.
void MushroomWalk(Level4MapBuilder& m) {
  for (int step = 0; step < 4; ++step) Shelf(m, 48 - step, 470 + 3 * step, 472 + 3 * step);
  Shelf(m, 44, 482, 572);
  Shelf(m, 43, 573, 575);
  Shelf(m, 42, 576, 614);
}

// Row 49 to the final arena: the door, the three pits, the crushers'
// ceiling, the spike room and the arena's east wall.
void EastGround(Level4MapBuilder& m) {
  Ground(m, 49, 265, 622);
  for (int gap : {308, 317, 329}) m.OpenRect(gap, 49, gap + 1, kBottomRow);
  WallCells(m, 303, 45, kWallC, 48, kWallB);
  for (int c = 350; c <= 440; ++c)
    if (c != 357 && c != 372 && c != 396 && c != 406 && c != 426) m.Solid(c, 42);
  for (int c = 446; c <= 466; ++c) m.Solid(c, 41);
  WallCells(m, 466, 46, kWallA, 48, kWallB);
  MushroomWalk(m);
  m.SolidRect(623, 1, 624, kBottomRow);
}

}  // namespace

bool Level4TileIsPlank(int sheet, int tile) {
  return sheet == 0 && tile >= kLevel4PlankFirst && tile <= kLevel4PlankLast;
}

void BuildLevel4Part3Terrain(Level4MapBuilder& m) {
  StartAndSlope(m);
  Tower(m);
  Cave(m);
  SwitchRoomAndCorridor(m);
  EastGround(m);
}

}  // namespace mkdata
