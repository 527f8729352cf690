// The fixture of the runs of the whole program in this process: a start of
// level 3, a key script fed at its retraces, and a look at the game's state
// at every retrace.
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
#include "host/script.h"
#include "levels/level3/level3_private.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace level3test {

namespace fs = std::filesystem;

// Runs the game in this process from a start of level 3 with a key script,
// calling `watch` at every retrace, until `retraces` have passed.
class ScriptedRun : public vpc::HostSink {
 public:
  ScriptedRun(const fs::path& script, std::uint64_t retraces, std::function<void(std::uint64_t)> watch)
      : player_(script.string()), retraces_(retraces), watch_(std::move(watch)) {}
  void OnRetrace(std::uint64_t n) override {
    player_.OnRetrace(n);
    if (watch_) watch_(n);
    if (n >= retraces_) throw vpc::HostStop{};
  }

 private:
  host::ScriptPlayer player_;
  std::uint64_t retraces_;
  std::function<void(std::uint64_t)> watch_;
};

class Part1Run : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "dta_1.fil")) GTEST_SKIP() << "no level 3 data";
  }

  // One run: the script's events (retrace, text), snapshots named in it
  // written into `out`.
  void Play(int start, const std::vector<std::pair<int, std::string>>& events, std::uint64_t retraces,
            const fs::path& out, std::function<void(std::uint64_t)> watch) {
    const fs::path script = out / "input.txt";
    {
      std::ofstream file(script);
      for (const auto& [at, what] : events) {
        std::string line = what;
        if (line.rfind("snapshot ", 0) == 0) line = "snapshot " + (out / line.substr(9)).string();
        file << at << " " << line << "\n";
      }
    }
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    ScriptedRun run(script, retraces, std::move(watch));
    vpc::SetHostSink(&run);
    SetDeveloperStart(3, start);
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
    for (const std::string& name : names) {
      const formats::Bytes first = formats::ReadBinaryFile(a / name);
      EXPECT_FALSE(first.empty()) << name;
      EXPECT_EQ(first, formats::ReadBinaryFile(b / name)) << name;
    }
  }

  testutil::TempDir dir_;
};

}  // namespace level3test
