// The fixture of the runs of the whole program in this process: a start of
// level 3, a key script fed at its retraces, and a look at the game's state
// at every retrace (the runs themselves are the engine tests' scripted runs).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/scripted_run.h"
#include "levels/level3/level3_private.h"
#include "test_util.h"

namespace level3test {

namespace fs = std::filesystem;

class Part1Run : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "dta_1.fil")) GTEST_SKIP() << "no level 3 data";
  }

  // One run: the script's events (retrace, text), snapshots named in it
  // written into `out`.
  void Play(int start, const std::vector<std::pair<int, std::string>>& events, std::uint64_t retraces,
            const fs::path& out, std::function<void(std::uint64_t)> watch) {
    rulestest::PlayScript(3, start, -1, events, retraces, out, std::move(watch));
  }

  // A recorded key script of tests/level3/scripts: its events (retrace,
  // text), comment lines left out.
  static std::vector<std::pair<int, std::string>> LoadScript(const std::string& name) {
    std::vector<std::pair<int, std::string>> events;
    std::ifstream in(fs::path(VELDO_SOURCE_DIR) / "tests/level3/scripts" / name);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::size_t space = line.find(' ');
      events.push_back({std::stoi(line.substr(0, space)), line.substr(space + 1)});
    }
    return events;
  }

  // Both runs' pictures of that name are the same and not empty.
  static void SamePictures(const fs::path& a, const fs::path& b, const std::vector<std::string>& names) {
    rulestest::ExpectSamePictures(a, b, names);
  }

  testutil::TempDir dir_;
};

}  // namespace level3test
