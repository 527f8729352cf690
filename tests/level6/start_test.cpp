// Level 6 started on the generated data as the program starts it: the
// runner figure lands on the floor of row 25 at the start view, and two
// runs of the program give the same picture.
#include <filesystem>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace level6test {
namespace {

namespace fs = std::filesystem;

constexpr int kRetraces = 200;


class Level6Start : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l6_dta" / "level62.inc")) GTEST_SKIP() << "no level 6 data";
  }
};

TEST_F(Level6Start, TheRunnerStandsAtTheStartView) {
  testutil::RetraceLimit limit(kRetraces);
  rulestest::RunDeveloperStart(6, -1, -1, limit, [] {
    EXPECT_EQ(LevelNumber, 6);
    EXPECT_EQ(LEVELPART, 2);
    EXPECT_EQ(HeroOwnFigure, 0);
    EXPECT_EQ(EdgeXAbsPos, 1078);
    EXPECT_EQ(EdgeYAbsPos, 274);
    EXPECT_EQ(HeroOnGround, 1);
  });
}

TEST_F(Level6Start, TwoRunsGiveTheSamePicture) {
  testutil::TempDir dir;
  formats::Bytes pictures[2];
  for (int run = 0; run < 2; ++run) {
    const fs::path png = dir / ("start_" + std::to_string(run) + ".png");
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --sound none --data " + std::string(VELDO_TEST_DATA) + " --retraces " +
        std::to_string(kRetraces) + " --start-level 6 --snapshot " + std::to_string(kRetraces - 1) + ":" +
        png.string());
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
    pictures[run] = formats::ReadBinaryFile(png);
  }
  EXPECT_FALSE(pictures[0].empty());
  EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
}  // namespace level6test
