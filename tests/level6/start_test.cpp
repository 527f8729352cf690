// Level 6 started on the generated data as the program starts it: the
// runner figure lands on the floor of row 25 at the start view (the
// program's own picture of it: part2_run_test.cpp).
#include <filesystem>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "test_util.h"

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

}  // namespace
}  // namespace level6test
