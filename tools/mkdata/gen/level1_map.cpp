// Level 1's four maps, drawn as rooms of open background with floors under
// every place where the hero starts or restarts, the checkpoint markers and
// the block doors at their cells. A view Y stands on the floor of row r when
// Y = 16 r - 126; a view X puts the hero over column (X - 85) / 8.
#include <cstdint>
#include <initializer_list>

#include "gen/level1.h"

namespace mkdata {
namespace {

// The open backgrounds: a sheet and a band of its blocks that no code makes
// solid in the sets the map is shown with.
struct Background {
  int sheet;
  int first_tile;
  int count;
};
constexpr Background kTombs = {2, 0, 100};      // 1rel32 / 1rel3
constexpr Background kVillage = {8, 100, 60};   // h92 / h9
constexpr Background kSideArea = {5, 100, 60};  // h6

class MapPen {
 public:
  MapPen(int width, int height, const Background& bg) {
    map_.width = width;
    map_.height = height;
    map_.sheets.assign(std::size_t(width) * height, 0);
    map_.tiles.assign(map_.sheets.size(), 0);
    Fill(1, 1, width, height, bg);
    // The edges are sealed.
    for (int c = 1; c <= width; ++c) {
      Wall(c, 1);
      Wall(c, height);
    }
    for (int r = 1; r <= height; ++r) {
      Wall(1, r);
      Wall(width, r);
    }
  }

  // Cell (column, row), both from 1.
  void Set(int column, int row, int sheet, int tile) {
    if (column < 1 || row < 1 || column > map_.width || row > map_.height) return;
    const std::size_t at = std::size_t(row - 1) * map_.width + std::size_t(column - 1);
    map_.sheets[at] = std::uint8_t(sheet);
    map_.tiles[at] = std::uint8_t(tile);
  }

  void Fill(int c0, int r0, int c1, int r1, const Background& bg) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Set(c, r, bg.sheet, bg.first_tile + (c * 7 + r * 3) % bg.count);
  }

  void Wall(int column, int row) { Set(column, row, kLevel1MapSheet, kLevel1WallTile + (column + row) % 10); }

  // A floor whose top is row `row`, from column c0 to c1, with two rows of
  // rock below it.
  void Floor(int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) {
      Set(c, row, kLevel1MapSheet, kLevel1WallTile + c % 10);
      Set(c, row + 1, kLevel1MapSheet, kLevel1RockTile + c % 10);
      Set(c, row + 2, kLevel1MapSheet, kLevel1RockTile + (c + 3) % 10);
    }
  }

  // A climb for the long jumps (77 and 81 lines): one-row ledges rising
  // four rows each three columns further east, from row `bottom` at
  // column c0, each reaching two columns under the next. The hero jumps
  // from west of a ledge's edge while pushing east: its side holds him back
  // until he is above it (a jump stops at a ceiling). He walks under every
  // ledge four rows above a floor, and down the climb by walking west.
  void Climb(int bottom, int c0, int ledges) {
    for (int k = 0; k < ledges; ++k)
      for (int c = c0 + 3 * k; c <= c0 + 3 * k + 4; ++c) Wall(c, bottom - 4 * k);
  }

  // A floor of one row: a long jump rises through it from a ledge below.
  void ThinFloor(int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) Wall(c, row);
  }

  // The floor under a start or restart view.
  void FloorUnderView(int view_x, int view_y) {
    const int row = (view_y + 126) / 16;
    const int column = (view_x - 85) / 8;
    Floor(row, column - 14, column + 14);
  }

  // The idle look of a checkpoint marker: the middle column of three.
  void Marker(int column, int row, int base, int sheet) {
    for (int i = 0; i < 3; ++i) Set(column + 1, row + i, sheet, base + 1 + 20 * i);
  }

  // A closed door: its blocks from the top down, the rest solid wall.
  void Door(int column, int row, int rows, int sheet, std::initializer_list<int> blocks) {
    int r = row;
    for (int b : blocks) Set(column, r++, sheet, b);
    while (r < row + rows) Wall(column, r++);
  }

  formats::BlockMap Take() { return map_; }

 private:
  formats::BlockMap map_;
};

}  // namespace

// The map of part 1. The street (row 18) runs from the start to the lifts; a hole in it
// at columns 65-67 drops into the medicine man's level (row 30), which lies
// in the pit until the first dwarf has talked. A second hole, at columns
// 96-98 before the baby, drops into a corridor under the street (row 23);
// a hole in the corridor drops onto a thin floor (row 34) that the hero falls
// through into the secret room (row 38) once he walks past x 1135. The lifts
// ride down a shaft through the passage to a landing (row 41), from which the
// hero drops onto a walk (row 44) above the lower village (row 50) and at its
// end into the village; a climb leads from there up to the medicine man's
// level.
formats::BlockMap BuildLevel1Part1Map() {
  MapPen m(230, 60, kTombs);
  // The village at the start: open sky over a long street.
  m.Fill(2, 2, 140, 17, kVillage);
  m.Floor(18, 2, 64);
  m.Floor(18, 68, 95);
  m.Floor(18, 99, 188);
  m.Floor(18, 194, 203);
  // Three houses on the street.
  for (int house : {4, 14, 24}) {
    for (int c = house; c < house + 5; ++c) {
      m.Set(c, 13, kLevel1MapSheet, kLevel1HouseTile + 4 + c % 2);  // roof
      for (int r = 14; r <= 17; ++r) m.Set(c, r, kLevel1MapSheet, kLevel1HouseTile + (r + c) % 2);
    }
    m.Set(house + 1, 15, kLevel1MapSheet, kLevel1HouseTile + 8);   // window
    m.Set(house + 3, 16, kLevel1MapSheet, kLevel1HouseTile + 12);  // door
    m.Set(house + 3, 17, kLevel1MapSheet, kLevel1HouseTile + 13);
  }
  // The father's place: a wall of bricks (open background).
  for (int c = 121; c <= 127; ++c)
    for (int r = 10; r <= 17; ++r) m.Set(c, r, 0, (r % 2 == 0 ? 31 : 51) + (c + r / 2) % 2);
  // Checkpoints 1 and 3 on the street.
  m.Marker(93, 15, 14, 6);
  m.Marker(196, 15, 112, 3);
  // The key doors S1 with walls above them.
  for (int c : {157, 165}) {
    for (int r = 2; r <= 12; ++r) m.Wall(c, r);
    m.Door(c, 13, 5, 3, {212, 232, 172, 172, 193});
  }
  // The switch ledge and its switch.
  m.Floor(17, 204, 229);
  m.Set(208, 15, 3, 137);
  // The lift shaft: open from the street down to the passage, which stays
  // solid until it is opened, then open again down to the landing.
  for (int c = 188; c <= 194; ++c)
    for (int r = 27; r <= 36; ++r) m.Wall(c, r);
  for (int r = 19; r <= 40; ++r) {
    if (r <= 36) m.Wall(188, r);
    m.Wall(194, r);
  }
  m.Floor(41, 170, 194);
  for (int r = 19; r <= 49; ++r) m.Wall(196, r);

  // The medicine man's level: the dwarves' places, door S2 before the
  // medicine man, the place of doors R4 and S6 open at first.
  m.ThinFloor(30, 38, 90);
  for (int r = 19; r <= 29; ++r) m.Wall(91, r);
  m.Door(62, 26, 4, 5, {177, 197, 217});
  for (int r = 19; r <= 25; ++r) m.Wall(62, r);

  // The corridor under the street, with room to walk below a street of one
  // row, and the secret room under a thin floor.
  m.Fill(92, 19, 141, 22, kTombs);
  m.Floor(23, 93, 105);
  m.Floor(23, 110, 140);
  for (int r = 19; r <= 25; ++r) {
    m.Wall(92, r);
    m.Wall(141, r);
  }
  for (int c = 100; c <= 164; ++c) m.Wall(c, 34);
  for (int r = 26; r <= 37; ++r) m.Wall(99, r);
  for (int r = 19; r <= 37; ++r) m.Wall(165, r);
  for (int r = 35; r <= 37; ++r) m.Wall(117, r);
  m.Floor(38, 117, 165);

  // The lower village: checkpoint 4, door S3 before the teleporter down, the
  // wall spot and a climb up to the medicine man's level for the extra long
  // jump of the village's extra 18, where the first dwarf hops up.
  m.Floor(50, 10, 195);
  for (int r = 42; r <= 49; ++r) m.Wall(9, r);
  m.Marker(48, 47, 34, 5);
  m.Door(22, 46, 4, 5, {176, 196, 216});
  for (int r = 42; r <= 45; ++r) m.Wall(22, r);
  // A walk from under the landing to the first dwarf, above the reach of
  // the worms (Y 642) and of the big drops (Y 590).
  m.ThinFloor(44, 74, 169);
  m.Climb(46, 26, 4);
  return m.Take();
}

// The side area: the hall (row 48), whose long-jump spot a shot fired from
// the top of a jump reaches; from a step at its west end (row 47) a climb
// for the long jump up to the creature's level (row 23), which the hero
// reaches west of the creature; east of the creature a walk below the drop
// field, steps of one row up to the key shelf (row 19), and the shelf's
// end, from which the hero drops back into the hall.
formats::BlockMap BuildLevel1SideMap() {
  MapPen m(96, 56, kSideArea);
  m.Floor(48, 2, 95);
  m.Marker(13, 45, 185, 5);
  // The climb, from a step one row above the hall: a shot fired from the
  // top of a jump at its east end flies through the long-jump spot.
  m.ThinFloor(47, 2, 8);
  m.Climb(43, 7, 5);
  m.ThinFloor(23, 22, 30);
  // East of the creature the hero drops below the drop field onto a walk
  // (row 27) and climbs steps of one row up to the key shelf, passing under
  // the platform's place (x 504-526) two rows below Y 202.
  m.ThinFloor(27, 31, 47);
  for (int k = 0; k < 7; ++k) m.ThinFloor(26 - k, 48 + 2 * k, 49 + 2 * k);
  // The key shelf.
  m.Floor(19, 62, 92);
  return m.Take();
}

// The shuttles' pit (columns 181-226, rows 149-161) between checkpoint 9 and
// the staircase's foot. The west shuttle turns right with its end at x 1732
// and the middle one turns left with its end at x 1772, too far apart for a
// jump at their height, so a ledge (row 154, solid from pixel row 8: the
// shuttles' top, view Y 2346) fills the band between their turning points,
// beside both paths: the hero steps off the one, waits and boards the other.
// The switch at the staircase's foot sits in the shaft's east wall, in the
// cell (235, 153) that pressing it rewrites (part 1's switch, open blocks).
namespace {
void LayShuttleCrossing(MapPen& m) {
  for (int c = 198; c <= 202; ++c) m.Set(c, 154, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  m.Set(235, 153, 3, 137);
}

// East of checkpoint 8 the staircase, in a shaft (columns 228-234) between
// walls (227; 235 with the spears and the switch's cell (235, 153)): eleven
// ledges of one row solid from pixel row 8, three rows apart from row 119
// (view Y 1786 + 48 s), the even ones (columns 228-232) open at the shaft's
// east end, the odd ones (230-234) at its west end, and the last (row 153,
// columns 230-234; the way below widens it across the shaft). The walker
// steps down 48 lines at a time 70 lines under the hero's level on its
// ledge, out of his reach (107 lines down) while it walks on the ledge below
// him, and the hero walks under each ledge (40 lines). Ledge 6 runs on west
// through the shaft's wall as a corridor (row 137), whence two steps lead up
// to the trial's room (row 135, solid from pixel row 8) between its doors,
// which stand open until the trial closes them.
void StaircaseAndTrialRoom(MapPen& m) {
  for (int k = 0; k < 11; ++k)
    for (int c = 228 + 2 * (k % 2); c <= 232 + 2 * (k % 2); ++c)
      m.Set(c, 119 + 3 * k, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  for (int c = 230; c <= 234; ++c) m.Set(c, 153, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  for (int r = 121; r <= 160; ++r)
    if (r < 133 || r > 136) m.Wall(227, r);
  for (int r = 100; r <= 160; ++r)
    if (r != 153) m.Wall(235, r);
  // A floor solid from pixel row 8 at `row` with two rows of rock below.
  auto floor8 = [&m](int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) {
      m.Set(c, row, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
      m.Set(c, row + 1, kLevel1MapSheet, kLevel1RockTile + c % 10);
      m.Set(c, row + 2, kLevel1MapSheet, kLevel1RockTile + (c + 3) % 10);
    }
  };
  floor8(137, 212, 227);
  floor8(136, 210, 211);
  for (int c = 194; c <= 209; ++c)
    if (c != 198 && c != 208) floor8(135, c, c);
  for (int c : {198, 208}) {
    const int open[3] = {70, 12, 32};
    for (int i = 0; i < 3; ++i) m.Set(c, 134 + i, kLevel1MapSheet, open[i]);
    for (int r = 126; r <= 131; ++r) m.Wall(c, r);
    m.Set(c, 137, kLevel1MapSheet, kLevel1RockTile + c % 10);  // under the open door
  }
  for (int r = 126; r <= 137; ++r) m.Wall(193, r);
}

// The side places: from the west end of the walk under the stair (row 58) a
// stair of one-row ledges rises west over the lever's level and the cart
// lift's shaft (above the lift's top stop) to the level of flicker row B
// (row 50), which runs west over the stones' shaft to the gallery's door.
// Its first three ledges are in the switchable colours, like the first
// ledges of the stair east of it, so that the hero still walks off the
// walk's west end down to the lever's level.
void SidePlacesWay(MapPen& m) {
  for (int i = 0; i <= 6; ++i)
    for (int c = 144 - 2 * i; c <= 145 - 2 * i; ++c) {
      if (i < 3) m.Set(c, 57 - i, kLevel1MapSheet, kLevel1SwitchTile + c % 10);
      else m.Wall(c, 57 - i);
    }
  m.Floor(50, 64, 131);
}

}  // namespace

// The tombs. The arrival (row 83) runs west past the cart's track to the
// well door; the lift that the cart's blast starts rises from it through the
// gate (open cells: the blast starts the lift, it writes no blocks) to the
// lever's level (row 65). East of the lever, under the bee, steps of one row
// lead up to checkpoint 6 (row 61), whose lift rises to the nest switch
// (row 55, a floor solid from pixel row 8). West of the lift's top the level
// runs on past the flicker row to a step (row 64) above door S9, where the
// hero waits for the bee.
formats::BlockMap BuildLevel1Part3Map() {
  MapPen m(260, 190, kTombs);
  // The arrival and the well: the well door closes the way west, walls
  // close the well's sides down to checkpoint 7's level.
  m.Floor(83, 98, 161);
  for (int r = 70; r <= 82; ++r) m.Wall(162, r);
  for (int r = 70; r <= 78; ++r) m.Wall(98, r);
  for (int r = 70; r <= 110; ++r) m.Wall(88, r);
  for (int r = 86; r <= 107; ++r) m.Wall(98, r);
  // The gate over the lift's bottom stays open.
  const int gate[4] = {70, 31, 32, 31};
  for (int i = 0; i < 4; ++i) m.Set(124 + i, 77, 0, gate[i]);
  // The lever's level on both sides of the lift's shaft (columns 124-127),
  // the steps up to checkpoint 6 and its floor.
  m.Floor(69, 100, 123);
  m.Floor(65, 128, 168);
  for (int k = 0; k < 3; ++k)
    for (int c = 169 + 2 * k; c <= 170 + 2 * k; ++c)
      for (int r = 64 - k; r <= 67; ++r) m.Wall(c, r);
  m.Floor(61, 175, 191);
  for (int r = 40; r <= 60; ++r) m.Wall(192, r);
  // The nest switch's floor, west of the lift (columns 179-184).
  for (int c = 168; c <= 178; ++c) m.Set(c, 55, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  // West from the switch's floor a walk (row 58, solid from pixel row 4)
  // leads under the first ledges of a stair. Those are in switchable
  // colours, open while the view is below y 800 and solid above it: a jump
  // from the walk's west end lands on the stair, which climbs east to the
  // upper lift's bottom (x 1594, y 657).
  for (int c = 146; c <= 167; ++c) m.Set(c, 58, kLevel1MapSheet, kLevel1Floor4Tile + c % 10);
  for (int i = 0; i <= 14; ++i)
    for (int c = 148 + 2 * i; c <= 149 + 2 * i; ++c) {
      if (i < 3) m.Set(c, 57 - i, kLevel1MapSheet, kLevel1SwitchTile + c % 10);
      else m.Wall(c, 57 - i);
    }
  // Beside the stair's top the upper lift's landing (row 42, solid from
  // pixel row 4), under the lift's bottom stop.
  for (int c = 178; c <= 181; ++c) m.Set(c, 42, kLevel1MapSheet, kLevel1Floor4Tile + c % 10);
  // The honey door's level (row 36) west of the upper lift.
  m.Floor(36, 150, 178);
  for (int r = 28; r <= 35; ++r) m.Wall(149, r);
  // West of the lift, below the flicker row: steps up to a floor beside
  // door S9 (row 64), walled above the door.
  for (int k = 0; k < 4; ++k)
    for (int c = 98 - 2 * k; c <= 99 - 2 * k; ++c)
      for (int r = 68 - k; r <= 71; ++r) m.Wall(c, r);
  m.Floor(64, 86, 91);
  for (int r = 52; r <= 63; ++r) m.Wall(85, r);

  // The lower tombs. Checkpoint 7's level (row 111) has the holes the two
  // walkers run into, over the death pit; it steps down to a corridor (row
  // 112) under the fireballs' flight, from whose end the hero drops to
  // checkpoint 8's level (row 118), with the holes of the walker pairs over
  // the second death pit and the running walker's ledge above it (row 114,
  // solid from pixel row 8).
  m.Floor(111, 89, 130);
  m.Floor(111, 133, 143);
  m.Floor(111, 146, 149);
  m.Floor(112, 150, 165);
  m.Floor(118, 160, 200);
  m.Floor(118, 203, 215);
  m.Floor(118, 218, 227);
  for (int c = 182; c <= 196; ++c) m.Set(c, 114, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  StaircaseAndTrialRoom(m);

  // Below the staircase (rows r: view Y = 16 r - 126). The last ledge (row
  // 153, where the switch's band lies) reaches across the shaft, whose west
  // wall opens above it onto the shuttles' pit: the shuttles ride west at
  // view Y 2346 (16 lines under the ledge) over a pit whose floor lies in the
  // band that drains energy; the switch lift rises between the first two.
  for (int c = 228; c <= 229; ++c) m.Set(c, 153, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
  for (int r = 149; r <= 161; ++r) m.Set(227, r, kTombs.sheet, kTombs.first_tile + (227 * 7 + r * 3) % kTombs.count);
  m.Floor(162, 181, 234);
  LayShuttleCrossing(m);
  // West of the shuttles checkpoint 9's floor (row 153). One row above it a
  // walk (row 152) leads west under the stamping block and above the walker
  // pair, whose heads reach into the level of row 153 (their floor is row
  // 155, solid from pixel row 8); a stair of one-row ledges rises west to
  // the first arrow trap (row 147). The side lift crosses a gap of that
  // level; west of it the breaking floors, then steps down west past the
  // other arrow traps (rows 148, 150, 154) to the shaft west of x 972, with
  // the ledge the hidden extra's shot is fired from (row 167), the extra's
  // shelf (row 170) and checkpoint 10's floor (row 181) at the bottom.
  m.Floor(153, 175, 180);
  m.ThinFloor(152, 166, 174);
  for (int c = 148; c <= 169; ++c) {
    m.Set(c, 155, kLevel1MapSheet, kLevel1Floor8Tile + c % 10);
    m.Set(c, 156, kLevel1MapSheet, kLevel1RockTile + c % 10);
  }
  for (int k = 1; k <= 5; ++k) m.ThinFloor(152 - k, 166 - 2 * k, 167 - 2 * k);
  m.ThinFloor(147, 156, 157);
  m.ThinFloor(147, 136, 147);
  m.ThinFloor(148, 129, 135);
  m.ThinFloor(150, 119, 128);
  m.Floor(154, 111, 118);
  m.Floor(167, 103, 110);
  m.Floor(170, 96, 102);

  // Restart places: 7, 8, 9, 10.
  m.FloorUnderView(948, 2770);
  m.Marker(144, 80, 188, 0);
  m.Marker(177, 58, 128, 2);
  m.Marker(103, 108, 188, 0);
  m.Marker(222, 115, 188, 0);
  m.Marker(177, 150, 0, 7);
  m.Marker(107, 178, 63, 7);
  // Doors S4, S7, S9 and S10 on floors of their own.
  m.Door(59, 47, 3, 6, {37, 57, 77});
  m.Floor(50, 55, 63);
  m.Door(167, 33, 3, 0, {129, 149});
  m.Door(85, 64, 3, 0, {130, 150, 170});
  m.Floor(67, 75, 85);
  m.Door(98, 79, 4, 0, {111, 151, 171});
  SidePlacesWay(m);
  return m.Take();
}

// The boss room: the arena's floor (row 14, view Y 98) under the fixed view,
// and right of the lift's top (the lift rides at x 372 between y 204 and
// 148) the wall of four by four cells that opens once the hero stands on the
// lift up there.
formats::BlockMap BuildLevel1BossMap() {
  MapPen m(56, 30, kTombs);
  m.Floor(14, 2, 55);
  for (int r = 7; r <= 10; ++r)
    for (int c = 30; c <= 33; ++c) m.Wall(c, r);
  return m.Take();
}

}  // namespace mkdata
