// The maps of level 2: "level3.inc" (part 1) and "level3b.inc" (part 2),
// written as rooms carved out of rock. Cell (column, row) counts from 1; a
// view Y stands on the floor of row r when Y = 16 r - 126, and the hero's
// column at view X is about (X - 80) / 8.
#include <algorithm>

#include "gen/level2.h"
#include "tools/mkdata/formats/block_map.h"

namespace mkdata {
namespace {

class MapBuilder {
 public:
  MapBuilder(int width, int height) {
    map_.width = width;
    map_.height = height;
    map_.sheets.assign(static_cast<std::size_t>(width) * height, l2tile::kWallSheet);
    map_.tiles.assign(map_.sheets.size(), 0);
    for (int r = 1; r <= height; ++r)
      for (int c = 1; c <= width; ++c) Wall(c, r);
  }

  void Set(int column, int row, int sheet, int tile) {
    if (column < 1 || row < 1 || column > map_.width || row > map_.height) return;
    const std::size_t at = static_cast<std::size_t>(row - 1) * map_.width + (column - 1);
    map_.sheets[at] = static_cast<std::uint8_t>(sheet);
    map_.tiles[at] = static_cast<std::uint8_t>(tile);
  }
  void Wall(int c, int r) { Set(c, r, l2tile::kWallSheet, l2tile::kWall + (c + 2 * r) % 10); }
  void Floor(int c, int r) { Set(c, r, l2tile::kWallSheet, l2tile::kFloor + c % 10); }
  void LowFloor(int c, int r) { Set(c, r, l2tile::kWallSheet, l2tile::kLowFloor + c % 10); }
  // A slope of n cells from (c, r), one row down a column, to the left
  // (direction -1) or to the right (+1), with rock under each cell.
  void Ramp(int c, int r, int n, int direction) {
    const int tile = direction < 0 ? l2tile::kRampDownLeft : l2tile::kRampDownRight;
    for (int i = 0; i < n; ++i) {
      Set(c + direction * i, r + i, l2tile::kWallSheet, tile);
      Wall(c + direction * i, r + i + 1);
    }
  }
  void Open(int c, int r) {
    // Background of the sheet that suits the depth.
    const int sheet = r < 30 ? 0 : (r < 60 ? 2 : 3);
    Set(c, r, sheet, l2tile::kBackground + (c * 3 + r * 7) % 20);
  }

  // Opens the rectangle of cells; the row below it becomes a floor surface
  // where it is still rock.
  void Room(int c1, int c2, int r1, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) Open(c, r);
  }
  void FloorRow(int c1, int c2, int r) {
    for (int c = c1; c <= c2; ++c) Floor(c, r);
  }
  void LowFloorRow(int c1, int c2, int r) {
    for (int c = c1; c <= c2; ++c) LowFloor(c, r);
  }

  // The edges stay rock: two columns each side, the top row, the bottom row.
  formats::BlockMap Done() {
    for (int r = 1; r <= map_.height; ++r)
      for (int c : {1, 2, map_.width - 1, map_.width}) Wall(c, r);
    for (int c = 1; c <= map_.width; ++c) {
      Wall(c, 1);
      Wall(c, map_.height);
    }
    return map_;
  }

 private:
  formats::BlockMap map_;
};

// The ledge above the route: its first and last columns.
constexpr int kLedgeStart = 21, kLedgeEnd = 70;

// View place to cells: the columns and rows that the screen shows.
int ColumnOfUnits(int x) { return (x - 148) / 8; }
int RowOfLine(int y) { return (y + 20) / 16; }

// Opens what the view shows at (X, Y), with a margin.
void OpenView(MapBuilder& m, int x, int y) {
  m.Room(std::max(3, ColumnOfUnits(x - 10)), ColumnOfUnits(x + 190), std::max(2, RowOfLine(y - 10)),
         RowOfLine(y + 140));
}

}  // namespace

formats::BlockMap BuildLevel2Map() {
  MapBuilder m(kLevel2MapWidth, kLevel2MapHeight);

  // The upper level: the start area, lifts, carrier platforms, swing doors,
  // the crate, the fire emitters. The floor is row 22 (view Y 226); below it
  // up to X 1240 lies the deadly strip of rows 23 and 24.
  m.Room(3, 210, 2, 21);
  m.FloorRow(3, 210, 22);
  m.Room(3, 145, 23, 24);
  m.FloorRow(3, 145, 25);
  // Closed swing doors: seven cells of a 3x3 square each; their middle row
  // is part of the floor.
  for (int c = 107; c <= 127; c += 4) {
    m.Set(c, 21, 1, 140);
    m.Set(c + 1, 21, 1, 141);
    m.Set(c + 2, 21, 2, 70);
    m.Set(c, 22, 1, 180);
    m.Set(c + 1, 22, 1, 181);
    m.Set(c + 2, 22, 3, 112);
    m.Set(c + 1, 23, 3, 171);
  }
  // The crate's shelf and checkpoint 1 (row 15, view Y 114); the crate's
  // lift runs in columns 136..139 beside it, from the floor up to the shelf.
  m.FloorRow(140, 152, 15);
  // Below the shelf the key door's passage: floor row 20 solid from pixel
  // row 4 (view Y 198), reached from the lift, the door at column 141.
  m.LowFloorRow(140, 156, 20);
  m.Room(140, 156, 16, 19);
  for (int r = 17; r <= 20; ++r) m.Wall(141, r);
  // The shelf is closed on the right: the way on lies below it, through the
  // key door. Under the door's lowest panel, which it opens last, a step.
  for (int r = 2; r <= 15; ++r) m.Wall(153, r);
  m.Wall(141, 21);
  // The way down, beyond X 1600: a shaft into the gunners' room.
  m.Room(186, 196, 22, 39);

  // Under the upper floor, beside the shaft: the chamber that the long lift
  // of the passage goes down into (from row 22 to row 38), with the extras
  // laid out on its floor (row 40); from its right end a drop leads into the
  // gunners' room.
  m.Room(146, 185, 26, 39);
  m.FloorRow(146, 183, 40);

  // The middle area: floor row 52 (view Y 706), checkpoint 3. From column 103
  // on the way goes down two steps into the corridor of the arrow platforms
  // (rows 51..54 over floor row 55, view Y 754), which leads to the door of
  // extra 16; the button hangs in it near the door.
  m.Room(3, 182, 41, 51);
  m.FloorRow(23, 102, 52);
  m.Room(103, 182, 52, 54);
  m.FloorRow(103, 103, 53);
  m.FloorRow(104, 104, 54);
  m.FloorRow(105, 182, 55);
  // The arrows' launcher closes the corridor until the arrows come out of it.
  for (int r = 51; r <= 54; ++r) m.Wall(120, r);
  m.Wall(121, 52);
  m.Wall(121, 53);
  // The door of extra 16 closes the way between the middle area and the
  // gunners' room (floor row 55, where extra 16 comes to lie).
  for (int r = 40; r <= 54; ++r) m.Wall(183, r);
  m.Room(184, 197, 40, 54);
  m.FloorRow(184, 197, 55);

  // The shaft (X < 260): a zigzag of slopes, each within a band of the view
  // where the hero is walked down it, to the left on the first, right on the
  // next and so on; from the foot of each he drops onto the next, and from
  // the last one to the lower level.
  m.Room(3, 22, 52, 102);
  // Where two slopes share a column there are three open rows between them.
  m.FloorRow(21, 22, 52);
  m.Ramp(20, 53, 4, -1);
  m.Ramp(15, 59, 4, 1);
  m.Ramp(20, 65, 4, -1);
  m.Ramp(15, 71, 4, 1);
  m.Ramp(20, 79, 3, -1);
  m.Ramp(16, 84, 3, 1);
  // The lower level: floor row 103 (view Y 1522), checkpoint 4 and the start
  // of the route.
  m.Room(3, 60, 90, 102);
  // The ledge above the route: floor row 88 (view Y 1282) from column 24,
  // where the big walker paces between columns 44 and 52, with three low
  // cells before it (view Y 1286, between the two walking bands of the
  // shaft, so that no forced walk holds the hero there) and a step up. Off
  // the last slope's foot the hero drops down the crack of columns 19 and
  // 20 to the lower level, or, kept right, falls through the place over the
  // route start where he is not tested against the background (view X 240
  // to 400, Y 1230 to 1282) onto the low cells.
  m.Room(23, kLedgeEnd, 80, 87);
  m.LowFloorRow(kLedgeStart, kLedgeStart + 2, 88);
  m.FloorRow(kLedgeStart + 3, kLedgeEnd, 88);
  for (int c = kLedgeStart; c <= kLedgeEnd; ++c) m.Wall(c, 89);
  // The route: right to X 947, down to Y 1735, right to X 1150, up to Y 1533,
  // right to the teleporter at (2370, 1600).
  for (int x = 321; x <= 947; x += 8) OpenView(m, x, 1522);
  for (int y = 1522; y <= 1735; y += 8) OpenView(m, 947, y);
  for (int x = 947; x <= 1150; x += 8) OpenView(m, x, 1735);
  for (int y = 1533; y <= 1735; y += 8) OpenView(m, 1150, y);
  for (int x = 1150; x <= 2400; x += 8) OpenView(m, x, 1533);
  // The floor of the lower level, on which the route starts, up to where the
  // route turns down.
  m.FloorRow(3, ColumnOfUnits(947) - 2, 103);
  // The breakable wall hangs from the corridor's ceiling down to row 98; the
  // way on lies under it until its five lowest rows are shot away.
  for (int r = 89; r <= 98; ++r) {
    m.Wall(85, r);
    m.Wall(86, r);
  }
  // The teleporter stands on a floor.
  m.FloorRow(ColumnOfUnits(2370) - 2, ColumnOfUnits(2370) + 6, RowOfLine(1632) + 1);
  return m.Done();
}

formats::BlockMap BuildLevel2bMap() {
  MapBuilder m(kLevel2bMapWidth, kLevel2bMapHeight);
  // The upper route, flown right from the arrival (view Y 242) to X 2259:
  // open from row 6 over floor row 25 (line 380, where the extras that pop
  // out of the first helicopter pair come to lie). Along the wall targets
  // the floor rises to row 23 (line 348): the walls stand on it and the
  // hoppers between them hop on it.
  const int turn = ColumnOfUnits(2259);
  m.Room(3, turn + 26, 6, 24);
  m.FloorRow(3, turn + 26, 25);
  m.FloorRow(198, turn - 13, 23);
  for (int c = 198; c <= turn - 13; ++c) m.Wall(c, 24);
  // The way down at X 2259 to Y 755, past the sideways fire emitters
  // (columns 270 and 275, rows 28 to 44).
  m.Room(turn - 12, turn + 26, 25, 56);
  // The lower route, flown right from X 2259 over the floor hazards, the
  // hoppers and walkers and checkpoint 8 into the arena from X 3191: open
  // from row 36 over floor row 57 (line 892).
  m.Room(turn - 12, kLevel2bMapWidth - 2, 36, 56);
  m.FloorRow(turn - 12, kLevel2bMapWidth - 2, 57);
  // The seven wall targets stand on the raised floor; what a blow leaves of
  // them and the blocks a fall lands are the script's.
  for (int k = 0; k < 7; ++k)
    for (int r = 19; r <= 22; ++r) {
      m.Wall(202 + 10 * k, r);
      m.Wall(203 + 10 * k, r);
    }
  return m.Done();
}

void WriteLevel2Maps(const DataRoot& root) {
  root.Write(kLevel2Dir, "level3.inc", formats::WriteBlockMap(BuildLevel2Map()));
  root.Write(kLevel2Dir, "level3b.inc", formats::WriteBlockMap(BuildLevel2bMap()));
}

}  // namespace mkdata
