// Level 5's destructible wall shot among a crowd of sprites, played from
// keys on the generated data: from checkpoint 5 down to the wall of part 2
// and one shot into it. Each broken cell makes its explosion and, while at
// most 85 sprites are alive, throws its fragments; the chain and the
// creatures the sinking view brings take the table past 100 sprites, which
// it holds: the program runs on to its end whenever the shot is fired.
#include <algorithm>
#include <filesystem>
#include <fstream>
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
  int lives = -1, score_at_shot = -1;
  std::vector<std::vector<int>> breaks;  // the cells that broke, retrace by retrace
  std::set<int> broken;
  std::set<int> sheet1;  // broken cells seen with their four blocks on sheet 1
  bool done = false;

  void operator()(int n) {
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

// The script with its shot moved to each of `shots`, each run through the
// program to its last retrace.
void ExpectEachShotRunsToTheEnd(const std::vector<int>& shots) {
  Events keys = rulestest::LoadScriptFile(kScript);
  const auto fired = std::find(keys.begin(), keys.end(), std::make_pair(kShot, std::string("key down lctrl")));
  ASSERT_NE(fired, keys.end());
  keys.erase(fired);
  testutil::TempDir dir;
  for (int shot : shots) {
    Events events = keys;
    events.push_back({shot, "key down lctrl"});
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const fs::path file = dir / ("shot_" + std::to_string(shot) + ".txt");
    std::ofstream script(file);
    for (const auto& [at, what] : events) script << at << " " << what << "\n";
    script.close();
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --data '" + std::string(VELDO_TEST_DATA) + "' --start-level 5 --start-position 5 --retraces " +
        std::to_string(kRetraces) + " --script '" + file.string() + "'");
    EXPECT_EQ(r.code, 0) << "shot at " << shot;
    EXPECT_EQ(r.out.find("Too many Sprites"), std::string::npos) << "shot at " << shot;
  }
}

// The shot at every eighth retrace from 2304 to 2816 and at the script's own
// 2819, in groups that run side by side.
constexpr int kFirstShot = 2304, kLastShot = 2816, kShotStep = 8, kShotGroups = 13;

class Level5WallShotTimes : public ::testing::TestWithParam<int> {};

TEST_P(Level5WallShotTimes, EachShotIntoTheWallAmongTheCrowdRunsToTheEnd) {
  std::vector<int> shots;
  for (int shot = kFirstShot + GetParam() * kShotStep; shot <= kLastShot; shot += kShotGroups * kShotStep)
    shots.push_back(shot);
  if (GetParam() == 0) shots.push_back(kShot);
  ExpectEachShotRunsToTheEnd(shots);
}

INSTANTIATE_TEST_SUITE_P(Groups, Level5WallShotTimes, ::testing::Range(0, kShotGroups));

// The shot breaks cell 19 (276, 150), whose fragments break 18 and 20 in
// one step, and the chain runs through the wall's lower rows: cells 11 and
// 15..24 break, each with its four blocks on sheet 1. The chain, the crowd
// and the creatures of the sinking view hold more than 100 sprites at once
// (the table of old stopped the program there); the table holds them.
TEST_F(Level5Program, TheWallShotAmongACrowdBreaksItsCellsAndTheTableHoldsMoreThan100Sprites) {
  WallWatch w;
  rulestest::ScriptedRun run(kScript, kRetraces, [&w](std::uint64_t n) { w(int(n)); });
  // With the default card, as the program's own run above; a stop at the
  // table's limit would throw out of the run.
  EXPECT_NO_THROW(Level5Program::Run(5, &run, vpc::SoundCardType::kSb16));

  ASSERT_FALSE(w.breaks.empty());
  EXPECT_EQ(w.breaks[0], std::vector<int>{19});
  ASSERT_GE(w.breaks.size(), 2u);
  EXPECT_EQ(w.breaks[1], (std::vector<int>{18, 20}));
  const std::set<int> lower = {11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  EXPECT_TRUE(std::includes(w.broken.begin(), w.broken.end(), lower.begin(), lower.end()));
  EXPECT_EQ(w.sheet1, w.broken);
  EXPECT_GT(SpriteCountPeak, 100);
  EXPECT_EQ(w.score_at_shot, 150);
  CleanUp();
}

}  // namespace
}  // namespace level5test
