// Every value level 3's start and restart rows give the view, not only where
// it stands: a wrong byte offset, panning or page base shows the hero in the
// wrong place on the screen.
#include <array>

#include "engine/game_state.h"
#include "level3_fixture.h"
#include "levels_common/view_row.h"

namespace level3test {
namespace {

using levelstest::ViewNow;
using levelstest::ViewRow;

// Test fixture that loads the level map in each test's SetUp; Clear then resets the script slots,
// level variables and view origin before each table row, so no row inherits state from the row
// before it.
class Level3ViewRows : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LoadTheMap();
  }
  static void Clear() {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (int& v : LevelVars) v = 0;
    ViewOrigin = 0;
  }
};

TEST_F(Level3ViewRows, EveryStartSetsTheWholeView) {
  const struct {
    int start;
    ViewRow view;
  } rows[] = {
      {0, {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3}},
      {1, {417, 1528, 1378, 9178, 22, 13, 700, 2, 8856, 3}},
      {2, {533, 1393, 1122, 9111, 89, 15, 632, 6, 16416, 1}},
      {3, {268, 2152, 610, 9490, 66, 15, 1012, 6, 13932, 1}},
      {4, {-11, 3586, 1346, 10207, 153, 2, 1732, 4, 23004, 3}},
      {5, {62, 3312, 1330, 10070, 137, 14, 1592, 4, 21276, 3}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.start);
    Clear();
    LEVELPART = 1;
    StartPosition = r.start;
    InitLevel3();
    // The origin is 95244 for every start and every checkpoint; only the ViewRow values differ
    // between rows.
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(ViewNow(), r.view);
  }
  // StartPosition is global, so it is set back to 0 rather than left at the last row's 5.
  StartPosition = 0;
}

TEST_F(Level3ViewRows, EveryRestartSetsTheWholeView) {
  const struct {
    int checkpoint, part_before;
    ViewRow view;
  } rows[] = {
      {0, 1, {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3}},
      {1, 1, {424, 1700, 1378, 9265, 22, 5, 788, 2, 8856, 1}},
      {2, 1, {510, 716, 1122, 8773, 89, 4, 296, 0, 16416, 1}},
      {3, 1, {289, 1937, 834, 9383, 127, 15, 904, 6, 20520, 3}},
      {4, 1, {278, 2468, 834, 9648, 127, 5, 1172, 2, 20520, 1}},
      {5, 1, {311, 2162, 610, 9495, 66, 2, 1020, 4, 13932, 1}},
      {6, 1, {174, 3004, 1346, 9916, 153, 5, 1440, 2, 23004, 1}},
      {7, 2, {40, 4006, 1346, 10417, 153, 8, 1940, 0, 23004, 1}},
      {8, 2, {92, 3893, 722, 10360, 15, 7, 1884, 6, 8424, 3}},
      {9, 2, {127, 3651, 1074, 10239, 44, 3, 1764, 6, 11232, 3}},
      {10, 2, {159, 3075, 1074, 9951, 44, 4, 1476, 0, 11232, 3}},
      {4, 3, {107, 3465, 706, 10147, 2, 0, 1672, 0, 6696, 1}},  // a death in part 3
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << r.checkpoint << " in part " << r.part_before);
    Clear();
    // Restart rows also empty the block queue, so each restart begins with it empty.
    ClearBlockQueue();
    Level3Checkpoint = r.checkpoint;
    // The part the hero was in before the restart matters: checkpoint 4 gives one view after a
    // death in part 1 and another after a death in part 3, as the last row shows.
    LEVELPART = r.part_before;
    // The view place is passed as it stands; Clear does not reset EdgeXAbsPos or EdgeYAbsPos.
    RestartLevel3(EdgeXAbsPos, EdgeYAbsPos);
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(ViewNow(), r.view);
  }
}

}  // namespace
}  // namespace level3test
