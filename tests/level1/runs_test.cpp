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

  // Runs level 1 from the start place with the script's lines.
  void Run(const std::string& lines, std::uint64_t limit, std::function<bool(std::uint64_t)> look,
           int position = 0) {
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
    SetDeveloperStart(1, position);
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

// From checkpoint 1 the hero walks right only: through the hole before the
// baby into the corridor under the street, through its hole onto the thin
// floor, through that (past x 1135) into the secret room, and to its
// teleporter, whose first touch starts the start delay; the teleport puts him
// beside the baby, the room marked as visited.
TEST_F(Level1Run, TheSecretRoomIsReachedAndLeftThroughItsTeleporter) {
  int lowest_in_corridor = 0, room_y = 0, delay_started = 0, teleported = 0, visited = 0, locked = 0;
  Run("1 key down right\n", 1400, [&](std::uint64_t n) {
    if (EdgeYAbsPos == 242) lowest_in_corridor = 242;
    if (EdgeYAbsPos == 482) room_y = 482;
    if (room_y != 0 && StartDelay >= 0 && delay_started == 0) delay_started = int(n);
    EXPECT_FALSE(314 <= EdgeYAbsPos && EdgeYAbsPos <= 387 && EdgeXAbsPos < 900) << "in the pit at " << n;
    if (room_y != 0 && EdgeXAbsPos == 848 && EdgeYAbsPos == 162 && teleported == 0) teleported = int(n);
    visited = ScriptSlots[729];
    locked = ViewLocked;
    return teleported == 0 || int(n) < teleported + 60;  // the teleport's fade ends first
  }, 1);
  EXPECT_EQ(lowest_in_corridor, 242);
  EXPECT_EQ(room_y, 482);
  EXPECT_GT(delay_started, 0);
  EXPECT_GT(teleported, delay_started + 21);  // only once the delay has run out
  EXPECT_EQ(visited, 1);
  EXPECT_EQ(locked, 0);
}

// The same walk recorded by the program: pictures in the secret room and
// beside the baby, alike on two runs.
TEST_F(Level1Run, TheSecretRoomWalkGivesTheSamePicturesOnEveryRun) {
  formats::Bytes shots[2][2];
  for (int run = 0; run < 2; ++run) {
    const fs::path out = dir / ("run" + std::to_string(run));
    fs::create_directories(out);
    std::ofstream(out / "input.txt") << "1 key down right\n"
                                     << "1000 snapshot " << (out / "room.png").string() << "\n"
                                     << "1130 snapshot " << (out / "back.png").string() << "\n";
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --sound none --retraces 1135 --data " + std::string(VELDO_TEST_DATA) +
        " --start-level 1 --start-position 1 --script " + (out / "input.txt").string());
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
    shots[run][0] = formats::ReadBinaryFile(out / "room.png");
    shots[run][1] = formats::ReadBinaryFile(out / "back.png");
  }
  for (int s = 0; s < 2; ++s) {
    EXPECT_FALSE(shots[0][s].empty());
    EXPECT_EQ(shots[0][s], shots[1][s]);
  }
  EXPECT_NE(shots[0][0], shots[0][1]);
}

}  // namespace
