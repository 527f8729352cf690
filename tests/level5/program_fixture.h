// The fixture of the level 5 runs of the whole program in-process: the
// developer start at a checkpoint of level 5 on the generated data, a host
// sink fed every retrace until it stops the run.
#pragma once
#include <filesystem>

#include "engine/game_state.h"
#include "engine/run_game.h"
#include "engine/rules_fixture.h"
#include "levels/level5/level5_private.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"

namespace level5test {

class Level5Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l5_dta" / "level5.inc"))
      GTEST_SKIP() << "no level 5 data";
  }

 public:
  // Runs the program in-process with the developer start, feeding the sink
  // every retrace until it stops the run.
  static void Run(int position, vpc::HostSink* sink) {
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    Level5WeaponsSet = 0;
    vpc::SetHostSink(sink);
    SetDeveloperStart(5, position);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {
    }
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
  }
  static void CleanUp() {
    rulestest::ResetGame();
    FreeArenas();
  }
};

}  // namespace level5test
