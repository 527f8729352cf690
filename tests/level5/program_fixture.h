// The fixture of the level 5 runs of the whole program in-process: the
// developer start at a checkpoint of level 5 on the generated data, a host
// sink fed every retrace until it stops the run, and a key script played
// with its pictures.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/scripted_run.h"
#include "levels/level5/level5_private.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"

namespace level5test {

using namespace level5;

class Level5Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l5_dta" / "level5.inc"))
      GTEST_SKIP() << "no level 5 data";
  }

 public:
  // Runs the program in-process with the developer start, feeding the sink
  // every retrace until it stops the run. The sound card changes how the
  // game's frames fall on the retraces of a script.
  static void Run(int position, vpc::HostSink* sink, vpc::SoundCardType sound = vpc::SoundCardType::kNone) {
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = sound;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    Level5WeaponsSet = 0;
    vpc::SetHostSink(sink);
    SetDeveloperStart(5, position);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
  }
  static void CleanUp() {
    rulestest::ResetGame();
    FreeArenas();
  }
};

using Events = std::vector<std::pair<int, std::string>>;

// The key lines ("retrace what") of a recorded script in tests/level5.
inline Events ReadKeys(const char* file) {
  return rulestest::LoadScriptFile(std::filesystem::path(VELDO_SOURCE_DIR) / "tests" / "level5" / file);
}

// Plays `keys` from the developer start at `position`, watched by a
// Watch(script, limit) that `check` looks at, with the pictures of `shots`
// taken. Returns the folder of the pictures.
template <class Watch, class Check>
std::filesystem::path PlayKeys(const testutil::TempDir& dir, int position, const Events& keys, const Events& shots,
                               int limit, Check check) {
  namespace fs = std::filesystem;
  const fs::path out = dir / "run";
  fs::create_directories(out);
  Events events = keys;
  for (const auto& [at, name] : shots) events.push_back({at, "snapshot " + (out / name).string()});
  std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::ofstream script(out / "keys.txt");
  for (const auto& [at, what] : events) script << at << " " << what << "\n";
  script.close();
  Watch watch((out / "keys.txt").string(), limit);
  Level5Program::Run(position, &watch);
  check(watch);
  Level5Program::CleanUp();
  std::vector<std::string> names;
  for (const auto& shot : shots) names.push_back(shot.second);
  rulestest::ExpectPictures(out, names);
  return out;
}

}  // namespace level5test
