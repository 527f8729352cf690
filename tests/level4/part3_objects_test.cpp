// The crushers of the narrow passage that the third part's script places:
// the row that moves together and the five singles on their own timers,
// their blocks up and down and their shafts.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/pictures.h"

namespace level4test {
namespace {

// The blocks of the crushers' columns as the row raises and lowers them: up,
// the shaft (rows 45..43) opens and rows 48..46 of the column and its two
// neighbours show the crusher's top; down, rows 45..43 show it with the shaft
// between. Crusher 4 (column 406) has its neighbours' pictures swapped.
TEST_F(Level4Part3Test, TheCrusherColumnsShowTheirBlocksUpAndDown) {
  struct Cell {
    int dc, row, sheet, tile;  // dc: the column's offset from the shaft
  };
  using Pattern = std::vector<Cell>;
  const Pattern up = {{0, 45, 1, 20}, {0, 44, 1, 0}, {0, 43, 1, 42}, {-1, 48, 1, 20}, {0, 48, 1, 21}, {1, 48, 1, 22},
                      {-1, 47, 1, 0}, {0, 47, 1, 1}, {1, 47, 1, 2},  {-1, 46, 1, 42}, {0, 46, 1, 40}, {1, 46, 1, 41}};
  const Pattern up_rotated = {{0, 45, 1, 20}, {0, 44, 1, 0},   {0, 43, 1, 42}, {-1, 48, 1, 21},
                              {0, 48, 1, 22}, {1, 48, 1, 20},  {-1, 47, 1, 1}, {0, 47, 1, 2},
                              {1, 47, 1, 0},  {-1, 46, 1, 40}, {0, 46, 1, 41}, {1, 46, 1, 42}};
  const Pattern down = {{-1, 45, 1, 22}, {0, 45, 0, 224}, {1, 45, 1, 21},  {-1, 44, 1, 2}, {0, 44, 0, 204},
                        {1, 44, 1, 1},   {-1, 43, 1, 41}, {0, 43, 0, 184}, {1, 43, 1, 40}};
  const Pattern down_rotated = {{-1, 45, 1, 20}, {0, 45, 0, 224}, {1, 45, 1, 22},  {-1, 44, 1, 0}, {0, 44, 0, 204},
                                {1, 44, 1, 2},   {-1, 43, 1, 42}, {0, 43, 0, 184}, {1, 43, 1, 41}};
  auto check = [&](bool raised) {
    for (int c : {357, 372, 396, 406, 426}) {
      const Pattern& p = c == 406 ? (raised ? up_rotated : down_rotated) : (raised ? up : down);
      for (const Cell& cell : p)
        EXPECT_EQ(std::make_pair(SheetAt(c + cell.dc, cell.row), TileAt(c + cell.dc, cell.row)),
                  std::make_pair(cell.sheet, cell.tile))
            << (raised ? "up" : "down") << ", column " << c + cell.dc << ", row " << cell.row;
    }
  };
  View(3000, 658);
  Frame();
  Frames(100);
  ASSERT_EQ(S(kCrusherRowUp), 1);
  check(true);
  Frames(91);
  ASSERT_EQ(S(kCrusherRowUp), 0);
  check(false);
}

// The row: made down; raised after 101 frames for 91, then down again with a
// shake; a lowered crusher crushes in its band and stops at its sides.
TEST_F(Level4Part3Test, TheCrusherRowIsDownFor101FramesAndUpFor91) {
  View(3000, 658);
  Frame();
  for (int key = 159; key <= 166; ++key) EXPECT_EQ(Y(key), 716) << key;
  EXPECT_FALSE(Has(167));
  EXPECT_EQ(TileAt(357, 45), 224);
  Frames(99);
  EXPECT_EQ(S(kCrusherRowUp), 0);
  Frame();
  EXPECT_EQ(S(kCrusherRowUp), 1);
  EXPECT_EQ(Y(159), 668);
  EXPECT_EQ(TileAt(357, 48), 21);
  // Bodies and heads go straight up and down at their own places.
  const int xs[8] = {2996, 3012, 3116, 3132, 3308, 3324, 3388, 3404};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(objecttest::PixelX(159 + i), 2 * xs[i]) << 159 + i;
  ShakeCounter = 0;
  Frames(90);
  EXPECT_EQ(S(kCrusherRowUp), 1);
  Frame();
  EXPECT_EQ(S(kCrusherRowUp), 0);
  EXPECT_EQ(Y(159), 716);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(objecttest::PixelX(159 + i), 2 * xs[i]) << 159 + i;
  EXPECT_EQ(ShakeCounter, 20);
  // Down: the band crushes, the sides stop the stick.
  Invincible = 0;
  Energy = 20000;
  View(2930, 658);
  Frame();
  EXPECT_EQ(Energy, 16000);
  View(2915, 658);
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest);
  View(2957, 658);
  Frame(false, StickLeftFull);
  EXPECT_EQ(JoyX, StickLeftRest);
}

// Each single crusher as the formation of singles runs it: up at 15, down
// at 29 of each 30 for its cycles (crusher 3: four, crusher 1: three), then
// a last rise and a 70-frame rest in which it is not tested.
TEST_F(Level4Part3Test, ASingleCrusherRunsItsCyclesThenRestsSeventyFrames) {
  struct Single {
    int type;
    Slot state, timer;
    int cycles;
  };
  auto crushers_frame = [] {
    Level4Part3East();
    ReapAndClearBlockQueue();
  };
  V(kCrusherFormationVar) = 1;  // the singles, each on its own timer
  // Crusher 1 last: its rest goes on below.
  for (const Single& c : {Single{3, kStamper3State, kStamper3Timer, 4}, Single{1, kStamper1State, kStamper1Timer, 3}}) {
    SCOPED_TRACE(c.type);
    ResetSpriteTable();
    S(c.state) = S(c.timer) = 0;
    View(3000, 658);
    std::vector<int> rises, falls;
    int rest_at = -1;
    for (int frame = 0; frame < 260; ++frame) {
      const int before = S(c.state);
      crushers_frame();
      const int p = S(c.timer);
      if (before == 0 && S(c.state) == 1) {
        rises.push_back(frame);
        if (p == -70) rest_at = frame;
      }
      if (before == 1 && S(c.state) == 0) falls.push_back(frame);
      if (rest_at >= 0 && frame == rest_at + 1) break;
    }
    // Frame 0 makes it (timer 0); frame n sees the timer at n.
    const int last = c.cycles * 30 - 1;
    EXPECT_EQ(rest_at, last + 30) << "the rest begins at " << (c.cycles == 3 ? 119 : 149);
    ASSERT_EQ(static_cast<int>(rises.size()), c.cycles + 1);
    for (int k = 0; k < c.cycles; ++k) {
      EXPECT_EQ(rises[k], 30 * k + 15);
      EXPECT_EQ(falls[k], 30 * k + 29);
    }
  }
  // During crusher 1's rest its band costs nothing; 70 frames later it is
  // tested again while down.
  Invincible = 0;
  Energy = 20000;
  View(2930, 658);
  for (int f = 0; f < 68; ++f) crushers_frame();
  EXPECT_EQ(Energy, 20000);
  EXPECT_EQ(S(kStamper1Timer), -1);
}

// A raised crusher shows the top of its shaft in its own column and a 3x3
// block of cells over it and its two neighbours; crusher 4's block has its
// columns rotated by one.
TEST_F(Level4Part3Test, ARaisedCrusherDrawsItsShaftTopOverThreeColumns) {
  struct Case {
    int type, column;
    int top[3][3];  // sheet-1 blocks of rows 48, 47, 46 over columns c-1, c, c+1
  } cases[] = {
      {1, 357, {{20, 21, 22}, {0, 1, 2}, {42, 40, 41}}},
      {4, 406, {{21, 22, 20}, {1, 2, 0}, {40, 41, 42}}},
  };
  View(3000, 658);
  for (const Case& c : cases) {
    for (int col = c.column - 1; col <= c.column + 1; ++col)
      for (int row = 43; row <= 48; ++row) ReplaceBlock(col, row, 0, 255);
    StamperColumnUp(c.type);
    auto expect = [&c](int col, int row, int block) {
      SCOPED_TRACE(testing::Message() << "crusher " << c.type << " cell (" << col << ", " << row << ")");
      EXPECT_EQ(SheetAt(col, row), 1);
      EXPECT_EQ(TileAt(col, row), block);
    };
    expect(c.column, 45, 20);  // the shaft's top
    expect(c.column, 44, 0);
    expect(c.column, 43, 42);
    for (int r = 0; r < 3; ++r)
      for (int dc = -1; dc <= 1; ++dc) expect(c.column + dc, 48 - r, c.top[r][dc + 1]);
  }
}

// With the single crushers the passage makes all five down at line 716 and
// works each on its own timer: 1, 2 and 4 rise 48 lines at 15 and drop at 29
// of each 30 for three cycles and go up to rest at 119; 3 and 5 run four
// cycles and go up to rest at 149.
TEST_F(Level4Part3Test, TheSingleCrushersEachRunTheirOwnCyclesInThePassage) {
  V(kCrusherFormationVar) = 1;
  View(3000, 658);
  Frame();
  struct Crusher {
    int body, head, x, cycles;
  };
  const Crusher crushers[] = {
      {159, 160, 2996, 3}, {161, 162, 3116, 3}, {163, 164, 3308, 4}, {165, 166, 3388, 3}, {167, 168, 3548, 4}};
  for (const Crusher& c : crushers) {
    ASSERT_TRUE(Has(c.body) && Has(c.head)) << c.body;
    EXPECT_EQ(X(c.body), c.x) << c.body;
    EXPECT_EQ(X(c.head), c.x + 16) << c.head;
    EXPECT_EQ(Y(c.body), 716) << c.body;
  }
  for (int n = 1; n <= 150; ++n) {
    Frame();
    for (const Crusher& c : crushers) {
      const int last = c.cycles * 30;
      const bool up = (n < last && n % 30 >= 15 && n % 30 < 29) || n >= last + 29;
      ASSERT_EQ(Y(c.body), up ? 668 : 716) << c.body << " in frame " << n;
      ASSERT_EQ(Y(c.head), up ? 668 : 716) << c.head << " in frame " << n;
    }
  }
}

}  // namespace
}  // namespace level4test
