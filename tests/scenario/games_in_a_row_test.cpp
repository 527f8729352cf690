// Many games in a row keep the heap as it was: every level gives back the
// heap blocks of the game before when the next game loads it. The program
// runs in-process on the generated data, from the developer start of each
// level; each game plays a few frames and ends as a lost game does.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/frame.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "machine/machine.h"
#include "platform/arena.h"
#include "platform/fatal.h"
#include "test_util.h"

namespace {

constexpr int kGames = 50;
constexpr int kFramesAGame = 2;

int g_frames = 0;

// Ends the game after a few frames.
void EndSoon(const char* step) {
  if (std::strcmp(step, "UpdateAngelSprite") == 0 && ++g_frames >= kFramesAGame) LevelRunning = 0;
}

// Stops a run that would go on for ever.
struct RetraceLimit : vpc::HostSink {
  std::uint64_t count = 0;
  void OnRetrace(std::uint64_t) override {
    if (++count > 2000000) throw vpc::HostStop{};
  }
};

// The heap blocks after each of the games.
std::vector<std::size_t> HeapBlocksAfterGames(int level) {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  config.sound = vpc::SoundCardType::kNone;
  testutil::MachineFixture fx{config};
  RetraceLimit limit;
  rulestest::ResetGame();
  vpc::SetHostSink(&limit);
  SetDeveloperStart(level, 0);
  std::vector<std::size_t> counts;
  RunGameStartUp();
  for (int game = 0; game < kGames; ++game) {
    g_frames = 0;
    RunFrameObserver = EndSoon;
    PlayGame();
    RunFrameObserver = nullptr;
    counts.push_back(HeapBlockCount());
    PrepareNextGame();
  }
  vpc::SetHostSink(nullptr);
  RemoveMusicIsr();
  RestoreKeyboardVector();
  SetDeveloperStart(-1, -1);
  rulestest::ResetGame();
  FreeArenas();
  return counts;
}

class GamesInARow : public ::testing::TestWithParam<int> {};

TEST_P(GamesInARow, KeepTheHeapsBlockCountFlat) {
  if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l6_dta"))
    GTEST_SKIP() << "no generated data set";
  const std::vector<std::size_t> counts = HeapBlocksAfterGames(GetParam());
  ASSERT_EQ(counts.size(), std::size_t(kGames));
  EXPECT_GT(counts.front(), 0u);
  for (int game = 1; game < kGames; ++game) ASSERT_EQ(counts[game], counts.front()) << "after game " << game + 1;
}

INSTANTIATE_TEST_SUITE_P(Levels, GamesInARow, ::testing::Range(1, 7),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
