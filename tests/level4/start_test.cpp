// Level 4 started on the generated data as the program starts it: the
// normal start and the developer starts at checkpoints, the death check
// that restarts at the stored checkpoint, and headless runs of the program
// steered by key scripts.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/sprites.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace level4test {
namespace {

namespace fs = std::filesystem;

constexpr int kRetraces = 200;
constexpr int kFallRetraces = 900;

class Level4Start : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l4_dta" / "1wald.inc")) GTEST_SKIP() << "no level 4 data";
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
  }
  void TearDown() override {
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    SetDeveloperFormation(-1);
    rulestest::ResetGame();
    FreeArenas();
  }
  // Runs the game from the start-up for `retraces` retraces.
  void Run(int position, int retraces = kRetraces) {
    rulestest::ResetGame();
    testutil::RetraceLimit limit{std::uint64_t(retraces)};
    vpc::SetHostSink(&limit);
    SetDeveloperStart(4, position);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    vpc::SetHostSink(nullptr);
  }
  vpc::MachineConfig config;
};

TEST_F(Level4Start, TheHeroStandsAtTheStartViewWithTheLevelsArms) {
  testutil::MachineFixture fx{config};
  Run(-1);
  EXPECT_EQ(LevelNumber, 4);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(EdgeXAbsPos, 169);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(HeroOnGround, 1);
  EXPECT_EQ(Level4Checkpoint, 0);
  EXPECT_EQ(S(kWeaponSetUpSlot), 1);
  EXPECT_EQ(FireNeedsCadence, 0);
  EXPECT_EQ(MaxShots, 5);
  EXPECT_EQ(ShotRange, 17);
}

TEST_F(Level4Start, TheFormationOptionFixesThePicks) {
  testutil::MachineFixture fx{config};
  SetDeveloperFormation(3);
  Run(-1, 60);
  EXPECT_EQ(FormationOverride, 3);
  const int picks[9] = {1, 3, 3, 3, 3, 1, 1, 3, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(V(kLightningFormationVar + i), picks[i]) << i;
}

TEST_F(Level4Start, DeveloperStartsAtCheckpoints) {
  struct Case {
    int position, part, x, y, checkpoint;
  } cases[] = {
      {2, 1, 1699, 162, 2},   {7, 2, 212, 306, 7}, {9, 3, 165, 1298, 9},
      {12, 3, 2451, 658, 12}, {5, 1, 169, 162, 0},  // no checkpoint 5: the normal start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    testutil::MachineFixture fx{config};
    Run(c.position);
    EXPECT_EQ(LEVELPART, c.part);
    EXPECT_EQ(EdgeXAbsPos, c.x);
    EXPECT_EQ(EdgeYAbsPos, c.y);
    EXPECT_EQ(HeroOnGround, 1);
    EXPECT_EQ(Level4Checkpoint, c.checkpoint);
    EXPECT_EQ(MaxShots, 5);
    if (c.part == 3) {
      EXPECT_EQ(S(kBossState), -1);  // marked as done before the checkpoint
    }
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    FreeArenas();
  }
}

TEST_F(Level4Start, ALostLifeRestartsAtTheStoredCheckpointAndSkipsTheFrame) {
  constexpr int kSlotClearedAtRestart = 140;  // any slot of the level's 0..219
  struct Case {
    int position, part, x, y;
  } cases[] = {{3, 1, 2610, 162}, {8, 2, 924, 290}, {10, 3, 1437, 930}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    testutil::MachineFixture fx{config};
    Run(c.position);
    const int lives = Lives;
    // The hero walked on and died there; his death explosion is gone.
    EdgeXAbsPos += 40;
    ScriptSlots[kSlotClearedAtRestart] = 9;
    HeroAlive = 0;
    RenderFlag = 1;
    ArenaViewFlag = 0;
    ASSERT_LT(FindSprite(kHeroExplosionKey), 0);
    if (c.part == 3) Level4Part3();
    else Level4Part2();
    EXPECT_EQ(RenderFlag, 0);
    EXPECT_EQ(ArenaViewFlag, 1);
    EXPECT_EQ(LEVELPART, c.part);
    EXPECT_EQ(EdgeXAbsPos, c.x);
    EXPECT_EQ(EdgeYAbsPos, c.y);
    EXPECT_EQ(ScriptSlots[kSlotClearedAtRestart], 0);
    EXPECT_EQ(HeroAlive, 1);
    EXPECT_EQ(Lives, lives - 1);
    EXPECT_EQ(Level4Checkpoint, c.position);
    // While the explosion plays nothing happens.
    HeroAlive = 0;
    RenderFlag = 1;
    CreateSprite(nullptr, nullptr, kHeroExplosionKey, 16, 16, 0, 0, 0);
    c.part == 3 ? Level4Part3() : Level4Part2();
    EXPECT_EQ(RenderFlag, 1);
    RestoreKeyboardVector();
    FreeArenas();
  }
}

// Holds the right key from a retrace on and watches the level while the
// hero walks.
struct RightWalk : vpc::HostSink {
  explicit RightWalk(std::uint64_t limit) : limit(limit) {}
  static constexpr int kRightKey = 0xE04D;
  static constexpr std::uint64_t kPress = 60;
  std::uint64_t limit, count = 0;
  int lives_lost_at_x = -1;
  int start_lives = -1;
  int furthest_x = 0;
  void OnRetrace(std::uint64_t) override {
    ++count;
    if (count == kPress) {
      start_lives = Lives;
      vpc::KeyEvent(kRightKey, true);
    }
    if (EdgeXAbsPos > furthest_x) furthest_x = EdgeXAbsPos;
    if (start_lives >= 0 && Lives < start_lives && lives_lost_at_x < 0) {
      lives_lost_at_x = EdgeXAbsPos;
      vpc::KeyEvent(kRightKey, false);
    }
    if (count >= limit) throw vpc::HostStop{};
  }
};

class Level4Walk : public Level4Start {
 protected:
  void Walk(int position, RightWalk& walk) {
    rulestest::ResetGame();
    vpc::SetHostSink(&walk);
    SetDeveloperStart(4, position);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    vpc::SetHostSink(nullptr);
  }
};

// East of the last checkpoint the prisoners' door bars the way until its
// key opens it: the hero walking right stops there.
TEST_F(Level4Walk, WalkingRightFromTheLastCheckpointStopsAtTheShutDoor) {
  testutil::MachineFixture fx{config};
  RightWalk walk(kFallRetraces);
  Walk(12, walk);
  EXPECT_EQ(walk.furthest_x, 2489);
  EXPECT_EQ(walk.lives_lost_at_x, -1);
  EXPECT_EQ(Lives, walk.start_lives);
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(Level4Checkpoint, 12);
  EXPECT_EQ(EdgeYAbsPos, 658);
  EXPECT_EQ(HeroOnGround, 1);
}

// ---- the program, headless ----

std::string Program(const std::string& args) {
  return "--headless --sound none --data " + std::string(VELDO_TEST_DATA) + " --start-level 4 " + args;
}

formats::Bytes Snapshot(const testutil::TempDir& dir, const std::string& args, int at, const std::string& tag) {
  const fs::path png = dir / (tag + ".png");
  const testutil::ProgramResult r = testutil::RunProgram(Program(
      args + " --retraces " + std::to_string(at + 1) + " --snapshot " + std::to_string(at) + ":" + png.string()));
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
  return formats::ReadBinaryFile(png);
}

// The program shows each start's own place.
TEST_F(Level4Start, StartsOfTheProgramShowTheirOwnPictures) {
  testutil::TempDir dir;
  std::vector<formats::Bytes> pictures;
  for (const char* position : {"", "--start-position 7", "--start-position 9", "--start-position 12"}) {
    SCOPED_TRACE(position);
    pictures.push_back(Snapshot(dir, position, kRetraces - 1, "start" + std::to_string(pictures.size())));
    EXPECT_FALSE(pictures.back().empty());
  }
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
}

}  // namespace
}  // namespace level4test
