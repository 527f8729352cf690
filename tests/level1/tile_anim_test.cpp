// Level 1's block animation of 2 x 2 scenery tiles on tile sheet 3.
#include <array>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/bursts.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace level1test {
namespace {

TEST_F(Blocks, TileAnimationStepsGroupAndFrame) {
  // From a cleared counter the first step uses group 1, frame 1.
  Level1AnimateTiles();
  EXPECT_EQ(S(kAnimCounter), 1);
  CellList cells = Cells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], (std::array<int, 4>{191, 22, 3, 68}));
  EXPECT_EQ(cells[3], (std::array<int, 4>{192, 23, 3, 89}));
  // After c = 39 the counter wraps to 0: group 0, frame 1.
  S(kAnimCounter) = 39;
  ClearBlockQueue();
  Level1AnimateTiles();
  EXPECT_EQ(S(kAnimCounter), 0);
  EXPECT_EQ(Cells().front(), (std::array<int, 4>{6, 12, 3, 68}));
  // c = 12: group 2, frame 2; the third place is variant D.
  S(kAnimCounter) = 11;
  ClearBlockQueue();
  Level1AnimateTiles();
  cells = Cells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[8], (std::array<int, 4>{81, 14, 3, 106}));
  EXPECT_EQ(cells[9], (std::array<int, 4>{82, 14, 3, 109}));
  EXPECT_EQ(cells[10], (std::array<int, 4>{81, 15, 3, 126}));
  EXPECT_EQ(cells[11], (std::array<int, 4>{82, 15, 3, 129}));
  // The other drivers share the counter; a group without places draws nothing.
  S(kAnimCounter) = 8;
  ClearBlockQueue();
  Level1AnimateTiles2();  // group 9
  EXPECT_EQ(BlockReplaceCount, 0);
  S(kAnimCounter) = 1;
  Level1AnimateTiles4();  // group 2
  EXPECT_EQ(BlockReplaceCount, 0);
  UseMapOf(3);
  S(kAnimCounter) = 39;
  Level1AnimateTiles3();  // group 0: four places
  EXPECT_EQ(BlockReplaceCount, 16);
  ClearBlockQueue();
  Level1AnimTile(5, 5, 5, 0);
  Level1AnimTile(5, 5, 0, 0);
  EXPECT_EQ(BlockReplaceCount, 0);
}

// The four drivers' places (column, row, variant) by group, and the 2 x 2
// tiles of sheet 3: each variant's top-left tile for frames 1..4 and where
// its other three cells lie from it.
struct AnimPlace {
  int column, row;
  char variant;
};
using AnimGroups = std::vector<std::vector<AnimPlace>>;
const AnimGroups kAnimDrivers[4] = {
    {{{6, 12, 'A'}, {64, 12, 'A'}, {113, 34, 'A'}},
     {{191, 22, 'A'}, {142, 48, 'A'}, {53, 46, 'A'}},
     {{37, 46, 'A'}, {14, 12, 'A'}, {81, 14, 'D'}},
     {{127, 34, 'A'}, {27, 46, 'A'}, {125, 46, 'A'}},
     {{41, 38, 'A'}, {32, 12, 'D'}, {90, 12, 'A'}},
     {{172, 12, 'A'}, {17, 46, 'B'}, {17, 46, 'B'}},
     {{107, 46, 'A'}, {41, 30, 'A'}, {40, 12, 'A'}},
     {{184, 12, 'A'}, {179, 38, 'C'}},
     {{89, 46, 'A'}, {52, 12, 'A'}},
     {{113, 26, 'A'}, {198, 12, 'A'}, {156, 48, 'A'}}},
    {{{32, 45, 'C'}},
     {{18, 45, 'C'}},
     {{8, 41, 'A'}},
     {{8, 33, 'A'}},
     {{8, 25, 'A'}},
     {{8, 17, 'A'}},
     {{18, 17, 'A'}},
     {{34, 17, 'A'}},
     {{47, 19, 'A'}},
     {}},
    {{{142, 79, 'B'}, {68, 47, 'C'}, {91, 85, 'A'}, {118, 179, 'A'}},
     {{152, 79, 'A'}, {140, 59, 'A'}, {93, 93, 'A'}},
     {{125, 69, 'A'}, {159, 57, 'A'}, {93, 101, 'A'}},
     {{126, 63, 'A'}, {173, 57, 'A'}, {154, 107, 'A'}},
     {{114, 63, 'B'}, {179, 41, 'A'}, {221, 153, 'A'}},
     {{80, 63, 'A'}, {181, 33, 'A'}, {205, 153, 'A'}},
     {{94, 59, 'A'}, {171, 33, 'A'}, {189, 153, 'A'}},
     {{94, 51, 'A'}, {155, 33, 'A'}, {151, 149, 'A'}},
     {{94, 43, 'A'}, {112, 79, 'A'}, {115, 149, 'A'}},
     {{82, 47, 'C'}, {94, 79, 'A'}, {103, 153, 'A'}}},
    {{{24, 7, 'A'}}, {{36, 7, 'A'}}, {}, {}, {}, {}, {}, {}, {}, {}},
};
struct AnimTiles {
  int frames[4];
  int right, below, below_right;
};
AnimTiles TilesOf(char variant) {
  switch (variant) {
    case 'A': return {{68, 108, 74, 108}, 1, 20, 21};
    case 'B': return {{64, 104, 70, 104}, 1, 20, 21};
    case 'C': return {{64, 104, 70, 104}, 1, 24, 25};
    default: return {{66, 106, 72, 106}, 3, 20, 23};
  }
}

// From a cleared counter a driver draws one group a step, groups 1, 2, ...
// 9, 0 in turn, so each place comes back every 10 steps; the first round
// shows frame 1, the second frame 2 and so on, and group 0, drawn last in
// each round, shows the next round's frame (its first frame 1 comes at step
// 40). Every step writes its group's places in their order, each as its
// four cells of sheet 3.
TEST_F(Blocks, TileAnimationDrawsEachPlaceEveryTenStepsThroughItsFourFrames) {
  void (*const drivers[4])() = {Level1AnimateTiles, Level1AnimateTiles2, Level1AnimateTiles3, Level1AnimateTiles4};
  UseMapOf(3);  // the biggest map: every place lies on it
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d + 1);
    S(kAnimCounter) = 0;
    for (int step = 1; step <= 80; ++step) {
      ClearBlockQueue();
      drivers[d]();
      const int group = step % 10;
      const int round = (step - 1) / 10 % 4;                           // 0..3: frames 1..4 for groups 1..9
      const int frame = group == 0 ? (round + 1) % 4 + 1 : round + 1;  // group 0 runs a round ahead
      CellList expected;
      for (const AnimPlace& p : kAnimDrivers[d][std::size_t(group)]) {
        const AnimTiles t = TilesOf(p.variant);
        const int top = t.frames[frame - 1];
        expected.push_back({p.column, p.row, 3, top});
        expected.push_back({p.column + 1, p.row, 3, top + t.right});
        expected.push_back({p.column, p.row + 1, 3, top + t.below});
        expected.push_back({p.column + 1, p.row + 1, 3, top + t.below_right});
      }
      ASSERT_EQ(Cells(), expected) << "step " << step;
    }
  }
  // One place over a whole cycle: (6, 12) of the first driver, group 0, at
  // steps 10, 20, 30, 40 with the top-left tiles 108, 74, 108, 68.
  S(kAnimCounter) = 0;
  std::vector<std::pair<int, int>> drawn;  // (step, top-left tile)
  for (int step = 1; step <= 40; ++step) {
    ClearBlockQueue();
    Level1AnimateTiles();
    for (const auto& c : Cells())
      if (c[0] == 6 && c[1] == 12) drawn.push_back({step, c[3]});
  }
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{10, 108}, {20, 74}, {30, 108}, {40, 68}}));
}

}  // namespace
}  // namespace level1test
