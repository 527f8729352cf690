// The third part of level 4 played from keys on the generated data, as the
// program plays it: every run twice, the pictures the same.
#include <algorithm>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "part1_run.h"

namespace level4test {
namespace {

using Events = rulestest::ScriptEvents;

// From checkpoint 12 west up the steps of the ground: the top of the
// row-45 step shot from the east (four hits: the prisoners' key), the
// dropping dragonflies met facing east, then up to row 41 and the top of
// the row-40 step shot (the door's key).
Events FromCheckpointTwelveToTheKeySpots() {
  Events e = {{60, "key down left"}, {722, "key up left"}, {800, "key down left"}, {1100, "key up left"},
              {1110, "key down right"}, {1112, "key up right"}, {1610, "key down left"}, {1860, "key up left"}};
  for (int at : {520, 600, 680, 880, 960, 1040, 1630, 1710, 1790}) PressKey(e, at, "space", 6);
  PressKey(e, 760, "lctrl", 4);
  for (int at = 1120; at <= 1600; at += 12) PressKey(e, at, "lctrl", 4);
  PressKey(e, 1880, "lctrl", 4);
  e.push_back({790, "snapshot key15.png"});
  e.push_back({1900, "snapshot key16.png"});
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

TEST_F(Level4Run, FromCheckpointTwelveTheTwoKeySpotsAreShotOpen) {
  std::filesystem::path runs[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    runs[run] = Folder("keys", run);
    int lives = -1, end_lives = -2, key15_at = -1, key16_at = -1, fallen_dragonflies = 0, lowest_y = 1000;
    constexpr int kEnd = 1910;
    Play(12, 0, FromCheckpointTwelveToTheKeySpots(), kEnd, runs[run], [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      lowest_y = std::min(lowest_y, EdgeYAbsPos);
      if (key15_at < 0 && ScriptSlots[201] == 1 && FindPlacedExtra(15) >= 0) key15_at = int(n);
      if (key16_at < 0 && ScriptSlots[317] == 1 && FindPlacedExtra(16) >= 0) key16_at = int(n);
      if (n == kEnd) {
        end_lives = Lives;
        fallen_dragonflies = 0;
        for (int slot = 386; slot <= 389; ++slot) fallen_dragonflies += ScriptSlots[slot] < 0 ? 1 : 0;
      }
    });
    EXPECT_EQ(end_lives, lives);
    EXPECT_GT(key15_at, 700);
    EXPECT_LT(key15_at, 800);
    EXPECT_GT(key16_at, 1860);
    EXPECT_LE(lowest_y, 530) << "up on row 41";
    EXPECT_GE(fallen_dragonflies, 2);
  }
  rulestest::ExpectSamePictures(runs[0], runs[1], {"key15.png", "key16.png"});
}

}  // namespace
}  // namespace level4test
