// After a game given up with Esc the picture fades out in 35 steps, and the
// between-games picture fades in in 35.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/run_game.h"
#include "machine/vga.h"
#include "platform/fatal.h"
#include "platform/palette.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

// DAC entry 5's red at every retrace.
struct DacWatch : vpc::HostSink {
  std::vector<int> red;
  void OnRetrace(std::uint64_t) override { red.push_back(vpc::VgaDacEntry(5).r); }
};

class BetweenGamesFade : public ::testing::Test {
 protected:
  testutil::MachineFixture fx{[] {
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    return config;
  }()};
  DacWatch dac;

  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
      GTEST_SKIP() << "the data set holds no level 3 tile sheets";
    ResetGame();
    SetDeveloperStart(3, -1);
    RunGameStartUp();
    vpc::SetHostSink(&dac);
  }
  void TearDown() override {
    vpc::SetHostSink(nullptr);
    FadeStep = 2;
    RemoveMusicIsr();
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    ResetGame();
    FreeArenas();
  }
};

TEST_F(BetweenGamesFade, ThirtyFiveStepsOutAfterEscAndThirtyFiveIn) {
  NotAborted = 0;  // the game was given up
  FadeStep = 1;
  std::fill(std::begin(CurrentPalette), std::end(CurrentPalette), std::uint8_t(63));
  ShowBetweenGames();
  // Out: one step down per frame from 63; the last step is cleared away
  // before the next retrace shows it.
  const auto first = std::find(dac.red.begin(), dac.red.end(), 62);
  ASSERT_NE(first, dac.red.end());
  const auto cleared = std::find(first, dac.red.end(), 0);
  ASSERT_NE(cleared, dac.red.end());
  EXPECT_EQ(*std::min_element(first, cleared), 63 - 34);
  // In: the fade counter counts each step up.
  EXPECT_EQ(FadeCount, 35);
}

}  // namespace
}  // namespace rulestest
