// Level 2 as level 1's hand-over begins it, played once by keys on the
// generated data: the boss room of level 1 from its start position, then
// level 2 from its first frame to its first checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "levels/level2/level2_private.h"
#include "test_util.h"

namespace level2test {
namespace {

namespace fs = std::filesystem;

// The hand-over keeps what level 1 left: the lives, the score with the
// bonus and the energy the fight left (it is not filled up again), and
// every formation pick at 0. The hero waits at the start while the first
// trio bombs him (600 of his energy), then the upper floor's keys take him
// over the platforms and the six swing doors and up the crate's lift to the
// shelf, where checkpoint 1 is stored. No life is lost on the way.
TEST(Level2HandOverRun, FromLevel1sHandOverToTheFirstCheckpoint) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL")) GTEST_SKIP() << "no level 1 data";
  constexpr int kLevel2 = 3086;  // the boss-room run's retrace that level 2's keys count from
  const rulestest::ScriptEvents events =
      rulestest::LoadScriptFile(fs::path(VELDO_SOURCE_DIR) / "tests/level2/scripts/handover_to_checkpoint1.txt");
  testutil::TempDir dir;
  int level2_at = -1, energy_in = -1, lives_in = -1, score_in = -1, picks_in = -1, lowest = 1 << 30;
  int checkpoint1_at = -1, x = -1, y = -1, lives_at_checkpoint = -1, energy_at_checkpoint = -1, part = 0;
  int lives_level1 = -1, end_y = -1;
  rulestest::PlayScript(1, 11, 0, events, 6120, dir.path(), [&](std::uint64_t retrace) {
    const int n = int(retrace);
    if (n == 30) lives_level1 = Lives;
    if (LevelNumber != 2) return;
    if (level2_at < 0) {
      level2_at = n;
      energy_in = Energy;
      lives_in = Lives;
      score_in = Score;
      picks_in = 0;
      for (int v = 0; v < 30; ++v) picks_in |= LevelVars[v];
    }
    lowest = std::min(lowest, Energy);
    end_y = EdgeYAbsPos;
    part |= 1 << LEVELPART;
    if (checkpoint1_at < 0 && Level2Checkpoint() == 1) {
      checkpoint1_at = n;
      x = EdgeXAbsPos;
      y = EdgeYAbsPos;
      lives_at_checkpoint = Lives;
      energy_at_checkpoint = Energy;
    }
  });
  ASSERT_GT(level2_at, 3000);
  EXPECT_LT(level2_at, kLevel2 + 10);
  EXPECT_EQ(lives_in, lives_level1);
  EXPECT_EQ(energy_in, 2100);  // what the fight left
  EXPECT_EQ(score_in, 7250);   // the fight's points and the bonus of 5000
  EXPECT_EQ(picks_in, 0);
  EXPECT_EQ(lowest, 1500);  // the first trio's bombs, nothing after
  ASSERT_GT(checkpoint1_at, level2_at);
  EXPECT_GT(x, 1213);  // in the checkpoint's box on the shelf
  EXPECT_LT(x, 1240);
  EXPECT_GT(y, 100);  // stored as he jumps up onto it
  EXPECT_LT(y, 120);
  EXPECT_EQ(end_y, 114);  // standing on the shelf
  EXPECT_EQ(lives_at_checkpoint, lives_in);
  EXPECT_EQ(energy_at_checkpoint, 1500);
  EXPECT_EQ(part, 1 << 1);  // part 1 all the way
}

}  // namespace
}  // namespace level2test
