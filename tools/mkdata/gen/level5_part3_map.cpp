// The cells of level 5's third part in the generated level5.inc, and the end
// room Level52.inc of the fourth.
//
// Cell (c, r), both from 1, lies at x 8c + 148, y 16r - 20. In free mode the
// hero's body spans x X + a + 60 .. X + a + 78 and y Y + b + 71 .. Y + b + 107
// for the view (X, Y) and his offsets a (-61..80) and b (-75..40), so a view
// at (X, Y) lets him reach the columns (X - 149) / 8 .. (X + 10) / 8 and the
// rows (Y + 16) / 16 .. (Y + 167) / 16. The east half's corridor is the union
// of those boxes along the way the view scrolls, a row or column wider.
#include "gen/level5_part3_map.h"

#include <cstdint>

#include "gen/level5.h"

namespace mkdata {
namespace {

constexpr int kRock = 170;  // sheet 0: rock, a wall
constexpr int kFloorLeft = 183, kFloor = 184, kFloorRight = 185;
constexpr int kMineTileFirst = 224;  // sheet 0: the mines' sprite-coloured tiles
constexpr int kMarkerSheet = 5;

class Cells {
 public:
  explicit Cells(formats::BlockMap& m) : m_(m) {}
  // Checkpoint markers and the floors under the stand places stay as they are.
  void Set(int c, int r, int sheet, int tile) {
    const long at = formats::BlockIndex(m_, c, r);
    if (at < 0) return;
    const std::uint8_t old_sheet = m_.sheets[std::size_t(at)], old_tile = m_.tiles[std::size_t(at)];
    if (old_sheet == kMarkerSheet) return;
    if (old_sheet == 0 && old_tile >= kFloorLeft && old_tile <= kFloorRight) return;
    formats::SetBlock(m_, c, r, sheet, tile);
  }
  void Rock(int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Set(c, r, 0, kRock);
  }
  // Open water: the plain background of the map.
  void Open(int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Set(c, r, 0, 1 + (c + 3 * r) % 8);
  }
  void Floor(int first, int last, int row) {
    for (int c = first; c <= last; ++c) Set(c, row, 0, c == first ? kFloorLeft : c == last ? kFloorRight : kFloor);
  }

 private:
  formats::BlockMap& m_;
};

// The west half: the water below checkpoint 8 (its crabs' shore east of
// it, the way down west of it), the fish arena and the octopuses in the
// tank, the shelf with the three mines stepping down to the lightning
// shaft, checkpoint 9's floor and the opening of the dive east.
constexpr int kTankLeft = 186, kTankRight = 216, kTankTop = 138, kTankFloor = 211;
constexpr int kMines[3][2] = {{197, 194}, {200, 197}, {202, 199}};
// The shelf's steps: first row, last row, last rock column.
constexpr int kShelf[][3] = {{194, 195, 196}, {196, 196, 198}, {197, 198, 199}, {199, 200, 201}, {201, 210, 203}};

void WestHalf(Cells& m) {
  m.Rock(180, kTankLeft - 1, 115, 224);
  m.Floor(207, 226, 137);  // the crabs' shore
  m.Open(kTankLeft, kTankRight, kTankTop, kTankFloor - 1);
  m.Floor(kTankLeft, kTankRight, kTankFloor);
  m.Rock(kTankLeft, kTankRight + 2, kTankFloor + 1, 224);
  m.Rock(kTankRight + 1, kTankRight + 2, kTankTop + 2, 198);
  // The shelf: each mine sits at the end of its step, facing the shaft.
  for (const auto& step : kShelf) m.Rock(kTankLeft, step[2], step[0], step[1]);
  for (int k = 0; k < 3; ++k)
    for (int dr = 0; dr < 2; ++dr)
      for (int dc = 0; dc < 2; ++dc) m.Set(kMines[k][0] + dc, kMines[k][1] + dr, 0, kMineTileFirst + 2 * dr + dc);
}

// The east half, from the dive's opening to the teleporter: rock around a
// corridor that follows the scroll steps; the legs it runs twice share
// their cells. Each leg: columns, rows.
struct Leg {
  int c0, c1, r0, r1;
};
constexpr Leg kLegs[] = {
    {219, 433, 199, 210},  // east along the floor to x 3446 (and back from the gate to the teleporter)
    {405, 436, 190, 210},  // up to y 3058 / down from y 3056 to 3215
    {405, 444, 190, 203},  // east to x 3614 / west to x 3476
    {431, 444, 171, 203},  // up through the gauge room to y 2745 / down to y 3056
    {390, 444, 171, 183},  // west to x 3278 / east to x 3606 past the RM and RS room
    {390, 412, 152, 183},  // up to y 2435 / down through the crusher hall
    {390, 458, 151, 162},  // east to the piranha pool and the swarm spot, and back
    {433, 460, 199, 210},  // east past the second RS creature to the teleporter
};
constexpr int kEastFloor = 211;
constexpr int kPoolFloor = 163;
// The shot gauge: three cells in the gauge room's east wall, the octopuses'
// hole behind them; the walls above and below are where shots open it.
constexpr int kGaugeColumn = 445, kGaugeRow = 186;
// The gate column of the last step, solid until its gauge has run.
constexpr int kGateColumn = 425, kGateRow = 206;

void EastHalf(Cells& m) {
  m.Rock(kTankRight + 3, 470, 186, 224);
  m.Rock(360, 470, 146, 185);
  for (const Leg& l : kLegs) m.Open(l.c0, l.c1, l.r0, l.r1);
  m.Floor(kTankRight + 1, 460, kEastFloor);
  m.Floor(440, 458, kPoolFloor);
  m.Open(kGaugeColumn + 1, kGaugeColumn + 4, kGaugeRow - 1, kGaugeRow + 3);
  m.Rock(kGaugeColumn, kGaugeColumn, kGaugeRow, kGaugeRow + 2);
  m.Rock(kGateColumn, kGateColumn, kGateRow, kGateRow + 3);
}

// Level52.inc: open water in columns 1..76 and rows 6..30 (the view's left
// limit is its west side), floor row 31 under checkpoint 11 and the
// teleporter's arrival, a ledge under the bomb, and the three spots a shot
// opens, each a lone rock with its extra's place open around it.
constexpr int kEndWaterLast = 76, kEndTop = 6, kEndBottom = 30;
constexpr int kBombLedge[] = {30, 32, 16};
constexpr int kEndSpots[3][2] = {{20, 19}, {18, 21}, {16, 23}};

}  // namespace

void AddLevel5Part3Cells(formats::BlockMap& map) {
  Cells m(map);
  WestHalf(m);
  EastHalf(m);
}

void AddLevel52Cells(formats::BlockMap& map) {
  Cells m(map);
  m.Rock(1, map.width, 1, kEndTop - 1);
  m.Rock(1, map.width, kEndBottom + 1, map.height);
  m.Rock(kEndWaterLast + 1, map.width, kEndTop, kEndBottom);
  m.Open(1, kEndWaterLast, kEndTop, kEndBottom);
  m.Floor(kBombLedge[0], kBombLedge[1], kBombLedge[2]);
  for (const auto& s : kEndSpots) m.Rock(s[0], s[0], s[1], s[1]);
}

}  // namespace mkdata
