// The level's six starts on the generated data, run as the program runs
// them: after 200 retraces the hero stands on the floor laid under each, and
// the program's picture of each start is its own.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace level3test {
namespace {

namespace fs = std::filesystem;

// Runs level 3 from each of six developer start positions and checks the outcome in two ways.
// In-process, each start gets a new machine fixture and a game reset, and RunGame is stopped by a
// retrace limit set as the host sink. The hero's view position, footing and level part are then
// compared with the table. As a separate program, each start runs headless and writes a snapshot
// of retrace 199 as a PNG, and every pair of pictures must differ. Both tests skip when the level
// 3 data file is absent.
struct Start {
  int position;
  int x, y;  // where the hero stands
};
constexpr Start kStarts[] = {{0, 183, 1106}, {1, 1528, 1378}, {2, 1393, 1122},
                             {3, 2152, 610}, {4, 3586, 1354}, {5, 3312, 1330}};
// Both tests use this, so the in-process run and the program run cover the same number of
// retraces.
constexpr int kRetraces = 200;

class StartPositions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "dta_1.fil")) GTEST_SKIP() << "no level 3 data";
  }
};

TEST_F(StartPositions, TheHeroStandsOnTheFloorOfEveryStart) {
  for (const Start& s : kStarts) {
    SCOPED_TRACE(s.position);
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    testutil::RetraceLimit limit(kRetraces);
    vpc::SetHostSink(&limit);
    SetDeveloperStart(3, s.position);
    // RunGame is expected to end by throwing HostStop once the limit is reached; the empty catch
    // lets the checks below run.
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    // The sink is cleared right away so that the local limit does not stay installed after it goes
    // out of scope.
    vpc::SetHostSink(nullptr);
    EXPECT_EQ(LevelNumber, 3);
    EXPECT_EQ(EdgeXAbsPos, s.x);
    EXPECT_EQ(EdgeYAbsPos, s.y);
    EXPECT_EQ(HeroOnGround, 1);
    EXPECT_EQ(LEVELPART, s.position >= 4 ? 2 : 1);  // start 4 lies in the exit corridor
    // Undoes the developer start and the game state, so the next start in the loop begins from a
    // fresh reset.
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    rulestest::ResetGame();
    FreeArenas();
  }
}

TEST_F(StartPositions, TheProgramShowsEachStartsOwnPicture) {
  testutil::TempDir dir;
  std::vector<formats::Bytes> pictures;
  for (const Start& s : kStarts) {
    SCOPED_TRACE(s.position);
    const fs::path png = dir / ("start" + std::to_string(s.position) + ".png");
    // With kRetraces 200, the snapshot is asked for at retrace 199.
    const testutil::ProgramResult r =
        testutil::RunProgram("--headless --sound none --data " + std::string(VELDO_TEST_DATA) + " --retraces " +
                             std::to_string(kRetraces) + " --start-position " + std::to_string(s.position) +
                             " --snapshot " + std::to_string(kRetraces - 1) + ":" + png.string());
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
    pictures.push_back(formats::ReadBinaryFile(png));
    EXPECT_FALSE(pictures.back().empty());
  }
  // Six pictures give 15 pairs, and each pair must differ byte for byte.
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
}

}  // namespace
}  // namespace level3test
