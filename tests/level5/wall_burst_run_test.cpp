// Level 5's destructible wall shot among a crowd of sprites,
// played from keys on the generated data: from checkpoint 5 down to the
// wall of part 2 and one shot into it. Each broken cell's explosion keeps
// to the guard of its fragments (more than 85 sprites alive: neither), so
// the chain no longer takes the table to its limit of 100 and stops the
// program; the cells break and the score stays as without the guard.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/scripted_run.h"
#include "level5/program_fixture.h"
#include "platform/block_map.h"
#include "test_util.h"

namespace level5test {
namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(VELDO_SOURCE_DIR) / "tests/level5/scripts/wall_shot_in_a_crowd.txt";
constexpr int kRetraces = 6000;
constexpr int kShot = 2819;  // the script's Ctrl

int BlockSheet(int column, int row) {
  return BlockMap.sheet_plane[std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1)];
}

// The wall from the shot until the chain is over or the hero's first life
// ends (a lost life reloads the map and clears the cells).
struct WallWatch {
  int lives = -1, score_at_shot = -1, peak = 0;
  std::vector<std::vector<int>> breaks;  // the cells that broke, retrace by retrace
  std::set<int> broken;
  std::set<int> sheet1;  // broken cells seen with their four blocks on sheet 1
  bool done = false;

  void operator()(int n) {
    peak = std::max(peak, SpriteCount);
    if (n == kShot) {
      lives = Lives;
      score_at_shot = Score;
    }
    if (n < kShot || done) return;
    if (Lives != lives) {
      done = true;
      return;
    }
    std::vector<int> now;
    for (int k = 0; k < kWallCellCount; ++k)
      if (S(kWallCellFirst + k) != 0 && broken.insert(k).second) now.push_back(k);
    if (!now.empty()) breaks.push_back(now);
    for (int k : broken) {
      const WallCell& c = Level5WallCells[k];
      if (BlockSheet(c.column, c.row) == 1 && BlockSheet(c.column + 1, c.row) == 1 &&
          BlockSheet(c.column, c.row + 1) == 1 && BlockSheet(c.column + 1, c.row + 1) == 1)
        sheet1.insert(k);
    }
  }
};

TEST(Level5WallBurst, TheShotIntoTheWallAmongACrowdRunsToTheEnd) {
  const testutil::ProgramResult r = testutil::RunProgram(
      "--headless --data '" + std::string(VELDO_TEST_DATA) + "' --start-level 5 --start-position 5 --retraces " +
      std::to_string(kRetraces) + " --script '" + kScript.string() + "'");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("Too many Sprites"), std::string::npos) << r.out;
}

// The shot breaks cell 19 (276, 150), whose fragments break 18 and 20 in
// one step, and the chain runs through the wall's lower rows as without the
// guard: every cell the unguarded run broke before the table stopped it
// (11 and 15..24) breaks, its four blocks on sheet 1. With the explosions of
// 18 and 20 not made the next step counts 84 sprites, not 86, so cell 18
// throws its fragments too and the chain also reaches cells 14, 25 and 31.
// The wall scores nothing: the score stays 150.
TEST_F(Level5Program, TheWallShotAmongACrowdBreaksItsCellsAndKeepsTheTableBelowItsLimit) {
  WallWatch w;
  rulestest::ScriptedRun run(kScript, kRetraces, [&w](std::uint64_t n) { w(int(n)); });
  // With the default card, as the program's own run above; a stop at the
  // table's limit would throw out of the run.
  EXPECT_NO_THROW(Level5Program::Run(5, &run, vpc::SoundCardType::kSb16));

  EXPECT_TRUE(w.done) << "the fragments cost the hero his life";
  ASSERT_FALSE(w.breaks.empty());
  EXPECT_EQ(w.breaks[0], std::vector<int>{19});
  ASSERT_GE(w.breaks.size(), 2u);
  EXPECT_EQ(w.breaks[1], (std::vector<int>{18, 20}));
  const std::set<int> unguarded = {11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  EXPECT_TRUE(std::includes(w.broken.begin(), w.broken.end(), unguarded.begin(), unguarded.end()));
  EXPECT_EQ(w.broken, (std::set<int>{11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 31}));
  EXPECT_EQ(w.sheet1, w.broken);
  EXPECT_LT(w.peak, 100);
  EXPECT_EQ(w.score_at_shot, 150);
  EXPECT_EQ(Score, 150);
  CleanUp();
}

}  // namespace
}  // namespace level5test
