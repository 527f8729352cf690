// Level 2's end and its hand-over into level 3: in the game's own loop, once
// the end counter has passed 50 the bonus count runs, and the frame after it
// has finished hands the game over to level 3, which then runs its first
// part on its own data; the hand-over's values, run by level 2's own end
// (tests/levels_common/hand_over_check.h); and the chain of hand-overs from
// level 1 into level 3.
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "levels/level2/slots.h"
#include "levels_common/hand_over_check.h"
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
  Seen s{LevelNumber, LEVELPART, BonusCountState, S(kBonusWait), BlockMap.width, CameraMode, EdgeXAbsPos, EdgeYAbsPos,
         AddVehX,     AddVehY,   StartPosition,   MegaFill,      CommonDataFill, {},         {}};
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
    if (seen.size() == 100) S(kBonusWait) = 1;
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

// The chain of hand-overs in one game: level 1 from its boss room hands over
// to level 2, level 2 to level 3. Each hand-over gives the asset arena back
// to the common data's fill, so the next level holds what it holds when it
// is started by itself (level 3 less the sheets it reads into the arena
// then). The ends of the levels are marked (the count of level 1 finished,
// level 2 in its second part with its end counter past 50): the fights are
// played in the levels' own runs.
TEST(Level2HandOver, TheChainFromLevel1ThroughLevel2IntoLevel3KeepsTheArenaToEachLevel) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "lev4.pcx")) GTEST_SKIP() << "no level 3 sheets";
  testutil::TempDir dir;
  // Each level started by itself: its fill above the common data's.
  int alone[4] = {};
  for (int level : {2, 3}) {
    std::vector<Seen> seen;
    rulestest::PlayScript(level, 0, -1, {}, 200, dir.path(), [&seen](std::uint64_t) { seen.push_back(Look()); });
    ASSERT_EQ(seen.back().level, level);
    alone[level] = seen.back().fill - seen.back().common_fill;
  }
  std::vector<Seen> seen;
  std::size_t level2 = 0;
  rulestest::PlayScript(1, 11, -1, {}, 2600, dir.path(), [&](std::uint64_t) {
    if (seen.size() == 100) BonusCountState = -1;
    if (!level2 && LevelNumber == 2) level2 = seen.size();
    if (level2 && seen.size() == level2 + 100) {
      LEVELPART = 2;
      S(kBonusWait) = 51;
    }
    seen.push_back(Look());
  });
  ASSERT_EQ(seen.size(), 2600u);
  ASSERT_EQ(seen[99].level, 1);
  const int common = seen[99].common_fill;
  ASSERT_GT(common, 0);
  EXPECT_GT(seen[99].fill - common, alone[2]) << "level 1 holds more than level 2 needs";
  ASSERT_GT(level2, 100u) << "level 1 never handed over";
  // (The level number changes within the hand-over; its loads come after.)
  const Seen& started = seen[level2 + 50];
  EXPECT_EQ(started.level, 2);
  EXPECT_EQ(started.part, 1);
  EXPECT_EQ(started.common_fill, common);
  EXPECT_EQ(started.fill - common, alone[2]);
  std::size_t level3 = level2;
  while (level3 < seen.size() && seen[level3].level != 3) ++level3;
  ASSERT_LT(level3, seen.size()) << "level 2 never handed over";
  constexpr int kSheetBytes = 64000;  // a sheet read from the archive
  EXPECT_EQ(seen[level3 + 50].fill - common, alone[3] - 4 * kSheetBytes);
  for (std::size_t i = level3; i < seen.size(); ++i) {
    ASSERT_EQ(seen[i].level, 3) << i;
    ASSERT_EQ(seen[i].part, 1) << i;
  }
}

// Level 2's hand-over into level 3, run by level 2's own end (the row's
// check is tests/levels_common/hand_over_check.h).
using namespace handovertest;

// Level 2 part 2: the end counter past 50 and the bonus count finished.
void EndOfPart2() {
  S(kBonusWait) = 51;
  BonusCountState = -1;
  Level2Part2();
}

TEST(Level2HandOverCall, Level2sEndStartsLevel3FromTheHandOversValuesNotLevel2s) {
  ExpectHandOver({.from_level = 2,
                  .from_start = 2,
                  .from_part = 2,
                  .from_folder = "L2_DTA",
                  .end = EndOfPart2,
                  .level = 3,
                  .folder = "L3_DTA",
                  .start_position = 0,
                  .camera_mode = 1,
                  .add_veh_x = 0,
                  .add_veh_y = 0,
                  .idle = IdleReset::kBeforePartStart,
                  .bonus_count_state = 1,
                  .edge_x = 183,
                  .edge_y = 1106,
                  .map_width = 520,
                  .sheets = 4});
}

}  // namespace
}  // namespace level2test
