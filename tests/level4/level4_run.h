// The fixture of the level 4 runs of the whole program in this process:
// a start of level 4 on the generated data with a key script (the shared
// scripted run), skipped when the level's data is missing.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "levels/level4/level4_private.h"

namespace level4test {

// A key held for `frames` retraces from retrace `at`.
inline void PressKey(rulestest::ScriptEvents& e, int at, const char* key, int frames) {
  e.push_back({at, std::string("key down ") + key});
  e.push_back({at + frames, std::string("key up ") + key});
}

class Level4Run : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l4_dta" / "1wald.inc"))
      GTEST_SKIP() << "no level 4 data";
  }
  // One run from start `start` (-1 the level's start) with `formation`;
  // snapshots named in the events are written into `out`.
  static void Play(int start, int formation, const rulestest::ScriptEvents& events, std::uint64_t retraces,
                   const std::filesystem::path& out, std::function<void(std::uint64_t)> watch) {
    rulestest::PlayScript(4, start, formation, events, retraces, out, std::move(watch));
  }
  // The folder of a test's run, made empty.
  std::filesystem::path Folder(const std::string& name) {
    const std::filesystem::path folder = dir_.path() / name;
    std::filesystem::create_directories(folder);
    return folder;
  }
  testutil::TempDir dir_;
};

}  // namespace level4test
