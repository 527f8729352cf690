// The fixture of the runs of the whole program in this process: a start of
// level 3, a key script fed at its retraces, and a look at the game's state
// at every retrace (the runs themselves are the engine tests' scripted runs).
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/scripted_run.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "test_util.h"

namespace level3test {

namespace fs = std::filesystem;

// What a run shows of the vampire's fight and the way home, looked at every
// retrace: the fight's start, the 40th counted hit, a drop caught in the air
// (gone before line 718, never burst), the 200 death frames, the walk back,
// the home teleporter's hold and the first frame at home.
struct VampireFight {
  int fight_at = -1, beaten_at = -1, death_end = -1, walked_back = -1, hits_at_beaten = -1;
  bool drop_lay = false, drop_caught = false, burst_seen = false, hold_seen = false;
  int hold_frames = 0, home_at = -1, home_x = 0, home_y = 0, lives_before = 0, lives_home = 0;
  int beaten_home = 0, stalkers_home = 0;

  void Watch() {
    if (fight_at < 0 && S(kVampireFight) == 1) {
      fight_at = FrameCounter;
      lives_before = Lives;
    }
    bool lying = false;
    for (int k : {22, 14, 40}) lying = lying || LyingExtraEntry(k) >= 0;
    if (FindSprite(225) >= 0) burst_seen = true;
    if (lying) drop_lay = true;
    if (drop_lay && !lying && !drop_caught && S(kVampireDropDue) == 0 && !burst_seen) drop_caught = true;
    if (beaten_at < 0 && S(kVampireBeaten) == 1) {
      beaten_at = FrameCounter;
      hits_at_beaten = S(kVampireHits);
    }
    if (death_end < 0 && beaten_at >= 0 && S(kVampireBeaten) == 2) death_end = FrameCounter;
    if (walked_back < 0 && S(kVampireBeaten) == 3) walked_back = EdgeXAbsPos;
    // The hold, set off by the touch together with sound 38.
    if (StartDelay >= 0 && StartDelay <= 20 && VampireRealm == 1 && S(kVampireBeaten) == 3) {
      hold_seen = true;
      ++hold_frames;
    }
    if (home_at < 0 && S(kWayHomeTaken) == 1 && VampireRealm == 0 && FrameCounter < 20) {
      home_at = FrameCounter;
      home_x = EdgeXAbsPos;
      home_y = EdgeYAbsPos;
      lives_home = Lives;
      beaten_home = V(kVampireBeatenVar);
      stalkers_home = S(kStalkersEntered);
    }
  }

  // The fight to the vampire's death and home, as both runs show it.
  void ExpectBeatenAndHome() const {
    ASSERT_GT(fight_at, 0);
    EXPECT_EQ(hits_at_beaten, 40);
    EXPECT_TRUE(drop_caught);
    EXPECT_EQ(death_end - beaten_at, 200);
    EXPECT_EQ(walked_back, 1961);
    EXPECT_EQ(beaten_home, 1);
    EXPECT_TRUE(hold_seen);
    EXPECT_GE(hold_frames, 21);  // 21 frames held (two retraces each are seen)
    ASSERT_GE(home_at, 0);
    EXPECT_EQ(home_x, 2564);
    EXPECT_EQ(home_y, 1122);
    EXPECT_EQ(stalkers_home, 1);  // the stalker pair comes in the house
  }
};

// Appends `value` when it is positive and not the last one noted.
inline void NoteStep(std::vector<int>& steps, int value) {
  if (value > 0 && (steps.empty() || steps.back() != value)) steps.push_back(value);
}

// The upper storey's ferries he has stood on (a ferry's top under his feet),
// each once, in order.
inline void NoteFerriesStoodOn(std::vector<int>& ferries) {
  for (int key : {6018, 6019, 6086}) {
    const int e = FindSprite(key);
    if (e < 0 || HeroOnGround != 1 || SpriteY[e] - EdgeYAbsPos != 106) continue;
    if (std::find(ferries.begin(), ferries.end(), key) == ferries.end()) ferries.push_back(key);
  }
}

// The target room's spots (1, 2, 3) in the order they broke.
inline void NoteSpotsBroken(std::vector<int>& broken) {
  const int slots[3] = {185, 186, 800};
  for (int i = 0; i < 3; ++i)
    if (ScriptSlots[slots[i]] == 110 && std::find(broken.begin(), broken.end(), i + 1) == broken.end())
      broken.push_back(i + 1);
}

// The way from home into the second part, looked at every retrace once he is
// home: door 2's steps, the runes' pages, the two switches, and the first
// frame of the second part with the doors' and runes' level values then.
struct WayIntoPartTwo {
  std::vector<int> door2_steps, rune_pages;
  int door2_var = -1, runes_var = -1, switch1_at = -1, switch2_at = -1, part2_at = -1, part2_x = 0, part2_y = 0;

  void Watch(int n) {
    NoteStep(door2_steps, S(kDoorBStep));
    NoteStep(rune_pages, S(kRunesPage));
    if (switch1_at < 0 && S(kSwitch1) < 0) switch1_at = n;
    if (switch2_at < 0 && S(kSwitch2) < 0) switch2_at = n;
    if (part2_at < 0 && LEVELPART == 2) {
      part2_at = n;
      part2_x = EdgeXAbsPos;
      part2_y = EdgeYAbsPos;
      door2_var = V(kTargetDoorBVar);
      runes_var = V(kRunesReadVar);
    }
  }
};

class ProgramRun : public ::testing::Test {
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
    return rulestest::LoadScriptFile(fs::path(VELDO_SOURCE_DIR) / "tests/level3/scripts" / name);
  }

  // A recorded key script with a snapshot at each (retrace, picture name),
  // in the order of the retraces.
  static std::vector<std::pair<int, std::string>> ScriptWithSnapshots(
      const std::string& name, const std::vector<std::pair<int, std::string>>& snapshots) {
    std::vector<std::pair<int, std::string>> events = LoadScript(name);
    for (const auto& [at, picture] : snapshots) events.push_back({at, "snapshot " + picture});
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return events;
  }

  // A fresh folder for a run's pictures.
  fs::path RunFolder(const std::string& name) {
    const fs::path folder = dir_.path() / name;
    fs::create_directories(folder);
    return folder;
  }

  // The run wrote the pictures of those names, none of them empty.
  static void ExpectPictures(const fs::path& folder, const std::vector<std::string>& names) {
    rulestest::ExpectPictures(folder, names);
  }

  testutil::TempDir dir_;
};

}  // namespace level3test
