// What the tombs' runs share: a run of key events played from a start
// position in the program's own game loop, with its pictures, and the small
// records the runs keep of what they saw.
#pragma once
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scripted_run.h"
#include "level1_fixture.h"
#include "test_util.h"

namespace level1test {

using Events = rulestest::ScriptEvents;

// The events of a recorded script (tests/level1/scripts) without its comment lines.
inline Events ScriptEvents(const std::string& name) {
  return rulestest::LoadScriptFile(std::filesystem::path(VELDO_SOURCE_DIR) / "tests/level1/scripts" / name);
}

// Lives lost and the lowest energy since the first look.
struct Life {
  int lives = -1, lost = 0, lowest_energy = 1 << 30;
  void Look() {
    if (lives < 0) lives = Lives;
    lost = lives - Lives;
    lowest_energy = std::min(lowest_energy, Energy);
  }
};

// Appends `value` unless it repeats the last one.
inline void Note(std::vector<int>& seen, int value) {
  if (seen.empty() || seen.back() != value) seen.push_back(value);
}

// A key held from retrace `at` for `retraces`.
inline void Press(Events& e, int at, const char* key, int retraces) {
  e.push_back({at, std::string("key down ") + key});
  e.push_back({at + retraces, std::string("key up ") + key});
}

class Level1TombsRun : public Level1RunTest {
 protected:
  // Plays the events once from the start position, watched by what `watch`
  // makes; the run writes the pictures.
  static void Play(int position, const Events& events, int retraces, const std::vector<std::string>& pictures,
                   const std::function<std::function<void(std::uint64_t)>()>& watch) {
    ASSERT_FALSE(events.empty());
    ASSERT_FALSE(pictures.empty());
    // A folder of this process only: other test programs may play the same run at the same time.
    testutil::TempDir dir;
    rulestest::PlayScript(1, position, 0, events, std::uint64_t(retraces), dir.path(), watch());
    rulestest::ExpectPictures(dir.path(), pictures);
  }
};

}  // namespace level1test
