// Runs of the whole program in this process for the level tests: the
// developer start of a level on the generated data, a key script written
// from (retrace, text) events and fed at its retraces, a look at the game
// at every retrace, and the pictures the script's snapshots wrote.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "host/script.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace rulestest {

using ScriptEvents = std::vector<std::pair<int, std::string>>;

// Feeds the script and calls `watch` at every retrace; stops the run after
// `retraces`.
class ScriptedRun : public vpc::HostSink {
 public:
  ScriptedRun(const std::filesystem::path& script, std::uint64_t retraces, std::function<void(std::uint64_t)> watch)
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

// Runs the program in this process on the generated data from start `start`
// of `level` (-1 its normal start) with `formation` (-1 drawn as the game
// draws it), `sink` seeing every retrace until it stops the run. `look` is
// called before the game's state is reset.
inline void RunDeveloperStart(int level, int start, int formation, vpc::HostSink& sink,
                              const std::function<void()>& look = {}) {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  config.sound = vpc::SoundCardType::kNone;
  testutil::MachineFixture fx{config};
  ResetGame();
  vpc::SetHostSink(&sink);
  SetDeveloperStart(level, start);
  SetDeveloperFormation(formation);
  try {
    RunGame();
  } catch (const vpc::HostStop&) {}
  vpc::SetHostSink(nullptr);
  if (look) look();
  RestoreKeyboardVector();
  SetDeveloperStart(-1, -1);
  SetDeveloperFormation(-1);
  ResetGame();
  FreeArenas();
}

// Writes the events as a script into `out` ("snapshot NAME" lines get the
// folder) and plays it from start `start` of `level` (-1 its normal start)
// with `formation` (-1 drawn as the game draws it). The game's state is
// reset afterwards: `watch` is where to look at it.
inline void PlayScript(int level, int start, int formation, const ScriptEvents& events, std::uint64_t retraces,
                       const std::filesystem::path& out, std::function<void(std::uint64_t)> watch) {
  const std::filesystem::path script = out / "input.txt";
  {
    std::ofstream file(script);
    for (const auto& [at, what] : events) {
      std::string line = what;
      if (line.rfind("snapshot ", 0) == 0) line = "snapshot " + (out / line.substr(9)).string();
      file << at << " " << line << "\n";
    }
  }
  ScriptedRun run(script, retraces, std::move(watch));
  RunDeveloperStart(level, start, formation, run);
}

// The events of a key script (lines "retrace event"), read as the program
// reads it: includes expanded, comments and empty lines left out.
inline ScriptEvents LoadScriptFile(const std::filesystem::path& file) {
  ScriptEvents events;
  for (const auto& [at, what] : host::ScriptPlayer(file.string()).Lines())
    events.push_back({static_cast<int>(at), what});
  return events;
}

// The folder holds the pictures of those names, none of them empty.
inline void ExpectPictures(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) EXPECT_FALSE(formats::ReadBinaryFile(dir / name).empty()) << name;
}

// Both folders hold the same, non-empty pictures of those names.
inline void ExpectSamePictures(const std::filesystem::path& a, const std::filesystem::path& b,
                               const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const formats::Bytes first = formats::ReadBinaryFile(a / name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, formats::ReadBinaryFile(b / name)) << name;
  }
}

}  // namespace rulestest
