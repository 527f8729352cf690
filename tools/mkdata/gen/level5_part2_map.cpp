// The cells of level 5's second part in the generated level5.inc: the
// shore east of the cabin, the crab shore and the cliffs, the caves with
// their nozzles and doors, the bridge, the destructible wall, the arena of
// the bottle machine, the key gauge's and the charges' columns and the
// floors the routes stand on. Cell (c, r), both from 1, lies at x 8c + 148,
// y 16r - 20; a hero standing on row r has the view at y 16r - 126 and his
// feet near column (x - 82) / 8 of the view's x.
#include <cstdint>

#include "gen/level5.h"

namespace mkdata {
namespace {

constexpr int kRock = 170;  // sheet 0: rock, a wall
constexpr int kFloorLeft = 183, kFloor = 184, kFloorRight = 185;
constexpr int kWallTileFirst = 200;  // sheet 0: the destructible wall's sprite-coloured tiles
constexpr int kWallTiles = 8;

// The destructible wall's cells (their 2x2 blocks), as the level lists them.
constexpr int kWallCells[48][2] = {
    {268, 124}, {276, 123}, {280, 126}, {273, 128}, {273, 131}, {270, 133}, {273, 136}, {268, 139},
    {275, 139}, {270, 142}, {278, 142}, {270, 146}, {278, 146}, {264, 151}, {266, 152}, {268, 150},
    {270, 151}, {272, 149}, {274, 151}, {276, 150}, {278, 151}, {280, 149}, {282, 151}, {284, 150},
    {285, 152}, {287, 154}, {289, 157}, {293, 158}, {295, 156}, {298, 155}, {300, 149}, {287, 148},
    {289, 145}, {299, 146}, {297, 143}, {289, 142}, {297, 140}, {290, 138}, {300, 137}, {290, 134},
    {301, 134}, {298, 131}, {292, 131}, {289, 130}, {284, 129}, {298, 131}, {302, 152}, {305, 153},
};

// The hidden spots that the shot-hits-wall hook opens: solid until shot.
constexpr int kSpots[][2] = {{295, 26}, {296, 25}, {278, 36}, {325, 42}, {266, 63}, {262, 59}, {317, 146}, {322, 145}};

// The fire jets' nozzles: (column, row).
constexpr int kNozzles[][2] = {{332, 49}, {332, 55}, {332, 60}, {341, 50}, {341, 55}, {341, 60}, {342, 46}};

class Cells {
 public:
  explicit Cells(formats::BlockMap& m) : m_(m) {}
  void Set(int c, int r, int sheet, int tile) { formats::SetBlock(m_, c, r, sheet, tile); }
  void Floor(int first, int last, int row) {
    for (int c = first; c <= last; ++c) Set(c, row, 0, c == first ? kFloorLeft : c == last ? kFloorRight : kFloor);
  }
  void Rock(int column, int first_row, int last_row) {
    for (int r = first_row; r <= last_row; ++r) Set(column, r, 0, kRock);
  }

 private:
  formats::BlockMap& m_;
};

// The shore east of the cabin, the crab shore and the cliff top: the
// balloons' ground, the teleporter's pad and its landing, the steps up to
// the air on the cliff, and the cliff cave's floors.
void ShoreAndCliffs(Cells& m) {
  m.Floor(180, 215, 36);  // the balloons come out of the ground line y 552
  m.Floor(205, 222, 34);  // teleporter 7045's pad (1874, 481)
  m.Floor(201, 204, 35);  // a step up to it from the balloons' ground: a jump rises 24 lines
  // The crab shore and the cliff to checkpoint 4 and on, with the gap down
  // to the wall switch west of the girders' lift. The shore reaches far
  // enough east for a jump onto the moving platform (x 2240..2300, y 399)
  // that carries the hero over the gap.
  m.Floor(195, 258, 27);
  m.Floor(266, 300, 27);
  // Steps up to the cliff top with the air (2658, 285), one row each.
  for (int i = 0; i < 6; ++i) m.Floor(301 + 2 * i, 302 + 2 * i, 26 - i);
  m.Floor(313, 322, 20);
  for (const auto& s : kSpots) m.Set(s[0], s[1], 0, kRock);
  // The fire-jet cave: the burning floor strip and the nozzles above it.
  m.Floor(326, 355, 69);
  for (const auto& n : kNozzles) m.Set(n[0], n[1], 0, kRock);
}

// Under the cliff the goblins' cave (their ground row 37) opens east into
// the drop that the rock rolls down from the cliff top's end, which leads
// into the fire-jet cave: its walls, its ceiling beside the drop, and the
// two ledges under the nozzles where its extras lie.
void CliffCaves(Cells& m) {
  m.Rock(279, 28, 37);
  m.Floor(280, 322, 37);
  m.Rock(322, 38, 43);
  m.Rock(338, 21, 43);
  for (int c = 338; c <= 356; ++c) m.Set(c, 43, 0, kRock);
  m.Rock(325, 44, 69);
  m.Rock(356, 44, 69);
  m.Floor(328, 336, 54);
  m.Floor(337, 345, 59);
}

// The wall switch's ledge (the hero presses it standing at x 2160..2180),
// the door it opens in checkpoint 5's floor, the ledge of the swim extra
// (2278, 1775) west of the volley shaft's projectiles.
void Caves(Cells& m) {
  // The shaft from the crab shore's gap down to the switch's ledge: its
  // west wall hangs under the shore's end and stops above the ledge, where
  // the way goes on west; its east wall starts below the other shore's end.
  m.Rock(255, 28, 54);
  m.Rock(266, 32, 57);
  m.Floor(254, 262, 58);
  for (int r = 65; r <= 67; ++r)
    for (int c = 266; c <= 269; ++c) m.Set(c, r, 0, kRock);
  m.Floor(250, 272, 113);
}

// The destructible wall, the arena and the columns that open.
void WallArenaAndColumns(Cells& m) {
  for (int k = 0; k < 48; ++k) {
    const int c = kWallCells[k][0], r = kWallCells[k][1];
    for (int dr = 0; dr < 2; ++dr)
      for (int dc = 0; dc < 2; ++dc) m.Set(c + dc, r + dr, 0, kWallTileFirst + (k + 2 * dr + dc) % kWallTiles);
  }
  // The arena: its floor row 132 and the machine's face 0 in columns 373..376, rows 129..131.
  m.Floor(350, 395, 132);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) m.Set(373 + i, 129 + j, 4, 148 + 20 * j + i);
  // The teleporter pad below the arena (2882, 2240) and the lower caves' floor.
  m.Floor(320, 345, 143);
  // The ground lines (y + 60) the RS creatures and the grabbing creatures grow out of.
  m.Floor(241, 255, 145);
  m.Floor(244, 250, 171);
  m.Floor(234, 240, 162);
  m.Floor(215, 221, 153);
  // The key gauge's column and the three charge gauges' columns: solid until they run.
  m.Rock(257, 166, 169);
  for (int column : {240, 231, 228}) m.Rock(column, 131, 134);
}

// The way west into the third part runs through a tunnel (rows 131..134)
// that the three charge columns close: its roof and floor from column 229
// to 240, a wall in column 229 above and below it, the roof over all the
// water west of it (row 117, from the map's left edge; the third part's rock
// in columns 180..185 stays), a sill joining the wall to the crabs' shore
// (row 137) and the cells over the tank's right wall (rows 138..139).
void ChargeTunnel(Cells& m) {
  for (int c = 229; c <= 240; ++c) {
    m.Set(c, 130, 0, kRock);
    m.Set(c, 135, 0, kRock);
  }
  for (int c = 1; c <= 229; ++c)
    if (c < 180 || c > 185) m.Set(c, 117, 0, kRock);
  m.Rock(229, 117, 130);
  m.Rock(229, 135, 137);
  for (int c = 227; c <= 228; ++c) m.Set(c, 137, 0, kRock);
  m.Rock(217, 138, 139);
  m.Rock(218, 138, 139);
}

}  // namespace

void AddLevel5Part2Cells(formats::BlockMap& map) {
  Cells m(map);
  ShoreAndCliffs(m);
  CliffCaves(m);
  Caves(m);
  WallArenaAndColumns(m);
  ChargeTunnel(m);
}

}  // namespace mkdata
