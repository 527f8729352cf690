// Level 2's end in the game's own loop: once the end counter has passed 50
// the bonus count runs, and the frame after it has finished hands the game
// over to level 3, which then runs its first part on its own data.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "levels/level2/level2_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "test_util.h"

namespace level2test {
namespace {

namespace fs = std::filesystem;

struct Seen {
  int level, part, bonus, counter, map_width, camera_mode, x, y, add_x, add_y, start_position;
  int fill, common_fill;  // MegaFill, CommonDataFill
  bool sheets[6];
  bool heap_sheets[6];
};

Seen Look() {
  Seen s{LevelNumber, LEVELPART, BonusCountState, ScriptSlots[517], BlockMap.width, CameraMode, EdgeXAbsPos,
         EdgeYAbsPos, AddVehX, AddVehY, StartPosition, MegaFill, CommonDataFill, {}, {}};
  for (int i = 0; i < 6; ++i) {
    s.sheets[i] = TileSheets[i] != nullptr;
    s.heap_sheets[i] = IsHeapBlock(TileSheets[i]);
  }
  return s;
}

TEST(Level2HandOver, AfterTheBonusCountLevel3StartsInItsFirstPart) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "lev4.pcx")) GTEST_SKIP() << "no level 3 sheets";
  testutil::TempDir dir;
  std::vector<Seen> seen;
  // The monster is marked dead at retrace 100 (the only state the test
  // writes: the fight itself is played elsewhere).
  rulestest::PlayScript(2, 2, -1, {}, 1400, dir.path(), [&seen](std::uint64_t) {
    if (seen.size() == 100) ScriptSlots[517] = 1;
    seen.push_back(Look());
  });

  ASSERT_EQ(seen.size(), 1400u);
  // Level 2's second part with its six heap sheets up to the monster's death.
  const Seen& before = seen[99];
  ASSERT_EQ(before.level, 2);
  ASSERT_EQ(before.part, 2);
  EXPECT_EQ(before.map_width, 410);
  EXPECT_EQ(before.start_position, 2);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(before.heap_sheets[i]) << i;
  std::size_t counting = 0, finished = 0, level3 = 0;
  for (std::size_t i = 100; i < seen.size(); ++i) {
    if (!counting && seen[i].bonus == 0) counting = i;
    if (counting && !finished && seen[i].bonus == -1) finished = i;
    if (!level3 && seen[i].level == 3) level3 = i;
  }
  // The count starts once the counter has passed 50 (two retraces a frame).
  ASSERT_GT(counting, 0u) << "the bonus count never started";
  EXPECT_GE(counting, 100u + 2 * 50);
  EXPECT_EQ(seen[counting - 1].counter, 51);
  EXPECT_EQ(seen[counting].level, 2);
  ASSERT_GT(finished, counting) << "the bonus count never finished";
  ASSERT_GT(level3, finished) << "level 3 never started";
  // Level 3 in its first part from its normal start, on its own map, with
  // its four sheets read as pictures (heap blocks) and no fifth or sixth.
  const Seen& after = seen[level3];
  EXPECT_EQ(after.part, 1);
  EXPECT_EQ(after.bonus, 1);
  EXPECT_EQ(after.start_position, 0);
  EXPECT_EQ(after.camera_mode, 1);
  EXPECT_EQ(after.add_x, 0);
  EXPECT_EQ(after.add_y, 0);
  EXPECT_EQ(after.map_width, 520);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(after.heap_sheets[i]) << i;
  for (int i = 4; i < 6; ++i) EXPECT_FALSE(after.sheets[i]) << i;
  // Level 3 goes on from there by itself: its view starts where its normal
  // start puts it, and its first part keeps running.
  for (std::size_t i = level3; i < seen.size(); ++i) {
    ASSERT_EQ(seen[i].level, 3) << i;
    ASSERT_EQ(seen[i].part, 1) << i;
  }
  // The arena holds the common data and level 3's own loads: level 2's
  // planes went back. Level 3 started by itself holds the same and its four
  // sheets, which it reads into the arena.
  ASSERT_GT(before.common_fill, 0);
  EXPECT_GT(before.fill, before.common_fill);
  EXPECT_EQ(after.common_fill, before.common_fill);
  std::vector<Seen> alone;
  rulestest::PlayScript(3, 0, -1, {}, 200, dir.path(), [&alone](std::uint64_t) { alone.push_back(Look()); });
  ASSERT_EQ(alone.back().level, 3);
  EXPECT_EQ(alone.back().common_fill, before.common_fill);
  constexpr int kSheetBytes = 64000;  // a sheet read from the archive
  EXPECT_EQ(after.fill - after.common_fill, alone.back().fill - alone.back().common_fill - 4 * kSheetBytes);
}

}  // namespace
}  // namespace level2test
