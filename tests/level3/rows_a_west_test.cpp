// The west rooms as the part 1 script runs them: the start room's ferry, the
// signal block, the guards' two extras and the passage their deal opens.
#include <algorithm>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class WestRows : public HouseTest {};

// The start room's ferry comes at x 300 on line 1212 and shuttles to x 432
// and back.
TEST_F(WestRows, TheStartFerryShuttlesBetween300And432) {
  View(200, 1100);
  Frame();
  EXPECT_EQ((Place{X(6000), Y(6000)}), (Place{300, 1212}));
  std::vector<int> xs;
  for (int n = 0; n < 330; ++n) {
    View(200, 1100);
    Frame();
    xs.push_back(X(6000));
  }
  const auto far = std::max_element(xs.begin(), xs.end());
  EXPECT_EQ(*far, 432);
  EXPECT_EQ(far - xs.begin(), 432 - 300 - 1);
  EXPECT_EQ(*std::min_element(far, xs.end()), 300);
}

// Until the lair is done the signal block at (22, 71) blinks: lit (sheet 0,
// block 88) from the 15th frame of each 31, dark (sheet 3, block 201) from
// the 31st.
TEST_F(WestRows, TheSignalBlockBlinksUntilTheLairIsDone) {
  View(200, 1100);
  std::vector<std::pair<int, int>> cells;
  for (int n = 1; n <= 31; ++n) {
    Frame();
    cells.push_back(Cell(22, 71));
  }
  EXPECT_EQ(cells[14], std::make_pair(0, 88));
  EXPECT_EQ(cells[29], std::make_pair(0, 88));
  EXPECT_EQ(cells[30], std::make_pair(3, 201));
  V(kLairDoneVar) = 1;  // the count runs out and stops at 0
  for (int n = 0; n < 31; ++n) Frame();
  EXPECT_EQ(Cell(22, 71), std::make_pair(3, 201));
}

// The guards' extras 7 and 5 lie at (828, 1212) and (840, 1212) while the
// view is 6 units or more inside x 500..1000, and not in its edge band.
TEST_F(WestRows, TheGuardsExtrasLieInsideTheirZoneOnly) {
  struct Spot {
    int view_x;
    bool lies;
  };
  for (const Spot s : {Spot{505, false}, Spot{506, true}, Spot{994, true}, Spot{995, false}}) {
    SCOPED_TRACE(s.view_x);
    PlacedExtraCount = 0;
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    View(s.view_x, 1100);
    Frame();
    for (const auto& [kind, x] : {std::pair{7, 828}, std::pair{5, 840}}) {
      const int e = LyingExtraEntry(kind);
      EXPECT_EQ(e >= 0, s.lies) << kind;
      if (e >= 0) {
        EXPECT_EQ((Place{SpriteX[e], SpriteY[e]}), (Place{x, 1212})) << kind;
      }
    }
  }
}

// The deal with the second guard slides the passage's column (74, 74 .. 77)
// open in steps at the 1st, 6th, 11th and 16th frame; at the 22nd it is open.
TEST_F(WestRows, TheDealSlidesThePassageOpenIn22Frames) {
  S(kGuardsDeal) = 1;
  View(700, 1100);
  Frame();
  EXPECT_EQ(Cell(74, 74), std::make_pair(3, 0));
  EXPECT_EQ(Cell(74, 75), std::make_pair(0, 17));
  EXPECT_EQ(Cell(74, 77), std::make_pair(0, 57));
  for (int n = 2; n <= 16; ++n) Frame();
  EXPECT_EQ(Cell(74, 75), std::make_pair(3, 20));
  EXPECT_EQ(Cell(74, 76), std::make_pair(3, 0));
  EXPECT_EQ(Cell(74, 77), std::make_pair(3, 20));
  for (int n = 17; n <= 21; ++n) Frame();
  EXPECT_EQ(V(kGuardPassageOpenVar), 0);
  Frame();
  EXPECT_EQ(V(kGuardPassageOpenVar), 1);
}

}  // namespace
}  // namespace level3test
