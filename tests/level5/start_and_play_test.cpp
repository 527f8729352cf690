// Level 5 started on the generated data as the program starts it: the hero
// stands at the start view, the developer start puts him at a checkpoint,
// and a key script walks him under water until his air is gone, sees him
// restart at the checkpoint, leaves the game with Esc and starts the next
// one in level 5 again.
#include <filesystem>
#include <fstream>

#include "host/script.h"
#include "level5/program_fixture.h"
#include "tools/mkdata/formats/file_io.h"

namespace level5test {
namespace {

namespace fs = std::filesystem;

constexpr int kRetraces = 200;

using Level5Start = Level5Program;

TEST_F(Level5Start, TheHeroStandsAtTheStartView) {
  testutil::RetraceLimit limit(kRetraces);
  Run(-1, &limit);
  EXPECT_EQ(LevelNumber, 5);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(EdgeXAbsPos, 126);
  EXPECT_EQ(EdgeYAbsPos, 16 * 22 - 126);
  EXPECT_EQ(HeroOnGround, 1);
  EXPECT_EQ(Level5Checkpoint, 0);
  EXPECT_EQ(Level5WeaponsSet, 1);
  CleanUp();
}

// The program's pictures: the start (two runs give the same picture), the
// diving hero at checkpoint 2 and the end arena.
TEST_F(Level5Start, PicturesOfTheStartAndTwoCheckpoints) {
  testutil::TempDir dir;
  formats::Bytes pictures[3];
  const int positions[3] = {0, 2, 12};
  for (int i = 0; i < 3; ++i) {
    for (int run = 0; run < (i == 0 ? 2 : 1); ++run) {
      const fs::path png = dir / ("p" + std::to_string(positions[i]) + "_" + std::to_string(run) + ".png");
      const testutil::ProgramResult r = testutil::RunProgram(
          "--headless --sound none --data " + std::string(VELDO_TEST_DATA) + " --retraces " +
          std::to_string(kRetraces) + " --start-level 5 --start-position " + std::to_string(positions[i]) +
          " --snapshot " + std::to_string(kRetraces - 1) + ":" + png.string());
      EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
      const formats::Bytes bytes = formats::ReadBinaryFile(png);
      EXPECT_FALSE(bytes.empty());
      if (run == 0) pictures[i] = bytes;
      else EXPECT_EQ(bytes, pictures[i]) << positions[i];
    }
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
}

// What the script sees of the game, sampled every retrace.
struct Watch : vpc::HostSink {
  explicit Watch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int n = 0;
  int lives_at_start = -1, lives_after_restart = -1;
  int restart_at = -1, walked_x = 0, energy_low = 5000;
  int restart_x = -1, restart_y = -1, restart_checkpoint = -1, restart_part = -1;
  int games = 1, second_x = -1, second_y = -1, second_level = -1;
  bool in_game = true;
  void OnRetrace(std::uint64_t retrace) override {
    n = int(retrace);
    player.OnRetrace(retrace);
    if (n == 150) lives_at_start = Lives;
    if (n == 400) walked_x = EdgeXAbsPos;
    if (LevelRunning == 1 && games == 1) energy_low = std::min(energy_low, Energy);
    if (lives_at_start >= 0 && restart_at < 0 && Lives < lives_at_start) restart_at = n;
    if (restart_at > 0 && n == restart_at + 100) {
      lives_after_restart = Lives;
      restart_x = EdgeXAbsPos;
      restart_y = EdgeYAbsPos;
      restart_checkpoint = Level5Checkpoint;
      restart_part = LEVELPART;
    }
    if (LevelRunning == 0 && in_game) in_game = false;
    if (LevelRunning == 1 && !in_game) {
      in_game = true;
      games += 1;
    }
    if (games == 2 && second_level < 0 && FrameCounter > 30) {
      second_level = LevelNumber;
      second_x = EdgeXAbsPos;
      second_y = EdgeYAbsPos;
    }
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Start, KeysWalkTheDrowningHeroWhoRestartsAtTheCheckpointThenEscAndANewGame) {
  testutil::TempDir dir;
  const fs::path script = dir / "walk.txt";
  std::ofstream(script) << "250 key down right\n262 key up right\n"
                           "1000 key down esc\n1006 key up esc\n";
  Watch watch(script.string(), 1800);
  Run(2, &watch);
  EXPECT_GT(watch.walked_x, 377);
  EXPECT_LT(watch.energy_low, 100);
  ASSERT_GT(watch.restart_at, 0);
  EXPECT_EQ(watch.lives_after_restart, watch.lives_at_start - 1);
  EXPECT_EQ(watch.restart_x, 377);
  EXPECT_NEAR(watch.restart_y, 1507, 1);  // on the floor of row 102
  EXPECT_EQ(watch.restart_checkpoint, 2);
  EXPECT_EQ(watch.restart_part, 1);
  EXPECT_EQ(watch.games, 2);
  EXPECT_EQ(watch.second_level, 5);
  EXPECT_EQ(watch.second_x, 377);
  EXPECT_NEAR(watch.second_y, 1507, 1);
  CleanUp();
}

}  // namespace
}  // namespace level5test
