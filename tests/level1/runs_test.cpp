// Level 1 played from scripted keys only, in the program's own game loop:
// the hero walks off the street into the pit, which kills him on its 22nd
// frame, and the restart puts him back at the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "host/script.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace {

namespace fs = std::filesystem;

// Feeds the script's keys at each retrace, lets the test look at the game
// after it, and stops the run after `limit` retraces or when told to.
struct KeyRun : vpc::HostSink {
  KeyRun(const std::string& script, std::uint64_t limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  std::uint64_t limit;
  std::function<bool(std::uint64_t)> look;  // false stops the run
  void OnRetrace(std::uint64_t n) override {
    player.OnRetrace(n);
    if (n >= limit || (look && !look(n))) throw vpc::HostStop{};
  }
};

class Level1Run : public ::testing::Test {
 protected:
  testutil::TempDir dir;

  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL")) GTEST_SKIP() << "no level 1 data";
  }

  // Runs level 1 from its start with the script's lines.
  void Run(const std::string& lines, std::uint64_t limit, std::function<bool(std::uint64_t)> look) {
    const fs::path script = dir / "input.txt";
    std::ofstream(script) << lines;
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    KeyRun run(script.string(), limit);
    run.look = std::move(look);
    vpc::SetHostSink(&run);
    SetDeveloperStart(1, 0);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {
    }
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    rulestest::ResetGame();
    FreeArenas();
  }
};

TEST_F(Level1Run, ThePitKillsOnItsTwentySecondFrameAndTheHeroStartsAgain) {
  int highest = 0;       // the highest fall count seen
  bool in_pit = false;   // the view was held by the pit
  bool restarted = false;
  bool hero_died = false;
  Run("1 key down right\n", 3000, [&](std::uint64_t) {
    if (HeroAlive == 0 && !hero_died) {
      hero_died = true;
      ADD_FAILURE() << "the hero died at " << EdgeXAbsPos << ", " << EdgeYAbsPos;
    }
    if (ScriptSlots[12] > 0) {
      in_pit = true;
      highest = std::max(highest, ScriptSlots[12]);
      EXPECT_EQ(ViewLocked, 1);
      return true;
    }
    if (in_pit && EdgeXAbsPos == 169 && EdgeYAbsPos == 162) {
      restarted = true;
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
      return false;
    }
    return true;
  });
  EXPECT_TRUE(in_pit);
  EXPECT_FALSE(hero_died);
  // The restart comes in the frame that counts 22 (its fade shows the count).
  EXPECT_EQ(highest, 22);
  EXPECT_TRUE(restarted);
}

}  // namespace
