// The generated maps of level 5's third and fourth parts: the hero's body
// finds open water along the way the view takes, the cells the part scripts
// rewrite or shoot at are where they look for them, and the end room holds
// the scripted swim and the octopus's range.
#include <gtest/gtest.h>

#include "gen/level5.h"

namespace {

using mkdata::TileClass;

TileClass Class(const formats::BlockMap& m, int column, int row) {
  const std::size_t at = std::size_t(row - 1) * m.width + std::size_t(column - 1);
  return mkdata::Level5TileClass(m.sheets[at], m.tiles[at]);
}

// The solid cells under the hero's body with the view at (x, y) and his
// offsets (a, b): x + a + 60 .. x + a + right, y + b + 71 .. y + b + 105 (a
// standing hero's feet rest on the floor's top line); swimming he reaches
// to x + 78, in his craft of the free swim to x + 90. Cell (c, r) covers
// x 8c + 148 .. 8c + 155 and y 16r - 20 .. 16r - 5.
int SolidUnderBody(const formats::BlockMap& m, int x, int y, int a = 0, int b = 0, int right = 78) {
  int solid = 0;
  for (int c = (x + a + 60 - 148) / 8; c <= (x + a + right - 148) / 8; ++c)
    for (int r = (y + b + 71 + 20) / 16; r <= (y + b + 105 + 20) / 16; ++r)
      if (Class(m, c, r) == TileClass::kSolid) solid += 1;
  return solid;
}

// The open rows of the column from the row of the body's middle up and down
// to the first solid cell.
int OpenRowsAround(const formats::BlockMap& m, int column, int row) {
  int top = row, bottom = row;
  while (top > 1 && Class(m, column, top - 1) != TileClass::kSolid) --top;
  while (bottom < m.height && Class(m, column, bottom + 1) != TileClass::kSolid) ++bottom;
  return bottom - top + 1;
}

constexpr int kCraftRight = 90;

TEST(Level5Part3Map, TheViewsWayThroughTheEastHalfIsOpenWaterTwelveRowsHigh) {
  const formats::BlockMap m = mkdata::BuildLevel5Map();
  // The scroll steps' legs as the view takes them: from, to.
  struct Leg {
    int x0, y0, x1, y1;
  } legs[] = {
      {1802, 3250, 3446, 3235}, {3447, 3235, 3447, 3058}, {3447, 3057, 3614, 3057}, {3615, 3057, 3615, 2745},
      {3615, 2744, 3278, 2744}, {3277, 2744, 3277, 2435}, {3277, 2434, 3631, 2434}, {3631, 2434, 3284, 2434},
      {3283, 2434, 3283, 2757}, {3283, 2758, 3606, 2758}, {3607, 2758, 3607, 3056}, {3607, 3057, 3476, 3057},
      {3630, 3216, 3700, 3216},
  };
  for (const Leg& l : legs) {
    const int steps = std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0));
    for (int i = 0; i <= steps; i += 4) {
      const int x = l.x0 + (l.x1 - l.x0) * i / steps, y = l.y0 + (l.y1 - l.y0) * i / steps;
      ASSERT_EQ(SolidUnderBody(m, x, y, 0, 0, kCraftRight), 0) << x << "," << y;
      EXPECT_GE(OpenRowsAround(m, (x + 69 - 148) / 8, (y + 89 + 20) / 16), 12) << x << "," << y;
    }
  }
  // The gate of the last step stands in the way down at x 3476 until the
  // hero steers past it; a cell to his left he goes by.
  EXPECT_GT(SolidUnderBody(m, 3476, 3215, 0, 0, kCraftRight), 0);
  EXPECT_EQ(SolidUnderBody(m, 3476, 3215, -36, 0, kCraftRight), 0);
  for (int r = 206; r <= 209; ++r) EXPECT_EQ(Class(m, 425, r), TileClass::kSolid) << r;
  // The gauge: its three cells in the gauge room's east wall, the
  // octopuses' hole behind them, and solid walls where shots open it
  // (y 2829..2901 and 3070..3140, right of the room).
  for (int r = 186; r <= 188; ++r) {
    EXPECT_EQ(Class(m, 445, r), TileClass::kSolid) << r;
    EXPECT_NE(Class(m, 446, r), TileClass::kSolid) << r;
  }
  for (int y : {2840, 2890, 3080, 3130}) {
    EXPECT_EQ(Class(m, 445, (y + 20) / 16), TileClass::kSolid) << y;
    EXPECT_NE(Class(m, 444, (y + 20) / 16), TileClass::kSolid) << y;
  }
  // The swarm spot's extras land on the pool's floor (y 2572 + 16).
  for (int x : {3774, 3798}) EXPECT_EQ(Class(m, (x - 148) / 8, (2588 + 20) / 16), TileClass::kSolid) << x;
}

TEST(Level5Part3Map, TheWestHalfLeadsFromCheckpointEightThroughTheArenaToTheDive) {
  const formats::BlockMap m = mkdata::BuildLevel5Map();
  // Swimming down west of checkpoint 8 to the arena, the arena with its
  // lock's reach, the tank down to the shaft and the dive east.
  struct Place {
    int x, y;
  } way[] = {{1620, 2100}, {1620, 2700}, {1700, 2771}, {1760, 2696}, {1760, 2809},
             {1870, 2771}, {1760, 3000}, {1769, 3200}, {1802, 3250}, {1900, 3250}};
  for (const Place& p : way) EXPECT_EQ(SolidUnderBody(m, p.x, p.y), 0) << p.x << "," << p.y;
  // The mines: sprite-coloured where shots reach them, each open on the
  // shaft's side.
  struct Mine {
    int x, y;
  } mines[] = {{1725, 3100}, {1752, 3140}, {1772, 3180}};
  for (const Mine& mine : mines) {
    const int c = (mine.x - 148) / 8, r = (mine.y + 20) / 16;
    EXPECT_EQ(Class(m, c, r), TileClass::kSpriteColoured) << mine.x;
    EXPECT_NE(Class(m, c + 2, r), TileClass::kSolid) << mine.x;
  }
  // The lightning shaft at x 1792 is open from y 3135 to 3363.
  for (int y = 3135; y < 3356; y += 16) EXPECT_NE(Class(m, (1792 - 148) / 8, (y + 20) / 16), TileClass::kSolid) << y;
}

TEST(Level5Part3Map, TheEndRoomHoldsTheSwimTheBombAndTheOctopussRange) {
  const formats::BlockMap m = mkdata::BuildLevel52Map();
  // From the arrival to the bomb, the scripted swim (up to y 125, right to
  // x 394, down to 139) and the restart in the arena.
  for (int x = 100; x <= 300; x += 4) EXPECT_EQ(SolidUnderBody(m, x, 370), 0) << x;
  for (int y = 370; y >= 125; y -= 4) EXPECT_EQ(SolidUnderBody(m, 300, y), 0) << y;
  for (int x = 300; x <= 394; x += 4) EXPECT_EQ(SolidUnderBody(m, x, 125), 0) << x;
  for (int y = 125; y <= 139; ++y) EXPECT_EQ(SolidUnderBody(m, 394, y), 0) << y;
  EXPECT_EQ(SolidUnderBody(m, 394, 141), 0);
  // The octopus (140 x 112 from x 390..480, y 134..159) and its shots: open
  // but for the ledge of the bomb (32 x 32 at (378, 203)), gone by then.
  const int ledge_row = (203 + 32 + 20) / 16 + 1;
  for (int c = (390 - 148) / 8; c <= (378 + 32 - 148) / 8; ++c)
    EXPECT_EQ(Class(m, c, ledge_row), TileClass::kSolid) << c;
  for (int c = (390 - 148) / 8; c <= (480 + 140 - 148) / 8; ++c)
    for (int r = (134 + 20) / 16; r <= (159 + 112 + 20) / 16; ++r)
      if (r != ledge_row || c > (378 + 32 - 148) / 8) {
        EXPECT_NE(Class(m, c, r), TileClass::kSolid) << c << "," << r;
      }
  // The three spots and their extras' places.
  struct Spot {
    int column, row, extra_x, extra_y;
  } spots[] = {{20, 19, 308, 298}, {18, 21, 288, 324}, {16, 23, 278, 355}};
  for (const Spot& s : spots) {
    EXPECT_EQ(Class(m, s.column, s.row), TileClass::kSolid) << s.column;
    EXPECT_NE(Class(m, s.column - 1, s.row), TileClass::kSolid) << s.column;
    EXPECT_NE(Class(m, s.column, s.row + 1), TileClass::kSolid) << s.column;
  }
  // Walls close the room on every side the view can reach.
  for (int r = 1; r <= m.height; ++r) EXPECT_EQ(Class(m, m.width, r), TileClass::kSolid) << r;
  for (int c = 1; c <= m.width; ++c) {
    EXPECT_EQ(Class(m, c, 5), TileClass::kSolid) << c;
    EXPECT_EQ(Class(m, c, 31), TileClass::kSolid) << c;
  }
}

}  // namespace
