// Runs of the whole program through the rodent's arena: from checkpoint 6
// past the beetles, the fight and the walk-out in two formations; and the
// restart after a death in the arena.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprites.h"
#include "host/keynames.h"
#include "level4_run.h"
#include "machine/keyboard.h"

namespace level4test {
namespace {

using Events = rulestest::ScriptEvents;

// Beetles 95 and 96 are shot standing (the hero stops where each one
// appears and turns toward him), beetle 97 is passed where it cannot reach,
// extra 43 fills the energy, the approach runs the hero into the arena;
// after the mouth's intro he walks back to X 5012, jumps straight up (the
// button under him takes the landing) and fires at the boss until it dies;
// the script then walks him to 5036 and out.
Events FromCheckpointSixThroughTheArena() {
  Events e;
  auto press = [&e](int at, const char* key, int until) {
    e.push_back({at, std::string("key down ") + key});
    e.push_back({until, std::string("key up ") + key});
  };
  for (const auto& [from, to] : {std::pair{60, 247}, {338, 823}, {896, 1521}, {1800, 1812}}) press(from, "right", to);
  for (const auto& [from, to] : {std::pair{247, 337}, {823, 895}, {1813, 2093}}) press(from, "lctrl", to);
  press(1661, "left", 1740);
  press(1744, "space", 1750);
  e.push_back({1600, "snapshot intro.png"});
  e.push_back({1900, "snapshot fight.png"});
  e.push_back({2390, "snapshot part3.png"});
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

TEST_F(Level4Run, FromCheckpointSixTheBeetlesTheFightAndTheWalkOutInFormationsZeroAndThree) {
  for (int formation : {0, 3}) {
    SCOPED_TRACE(formation);
    const std::filesystem::path out = Folder("arena" + std::to_string(formation));
    {
      int lives = -1, beetles_at = -1, entered_at = -1, fight_at = -1, pressed_at = -1, dead_at = -1;
      int walked_out_at = -1, lowest_state = 0, end_part = 0, end_x = 0, end_y = 0;
      std::vector<int> waves;
      constexpr int kEnd = 2400;
      Play(6, formation, FromCheckpointSixThroughTheArena(), kEnd, out, [&](std::uint64_t n) {
        const int at = int(n);
        if (n == 30) lives = Lives;
        if (beetles_at < 0 && S(kBeetleHitsFirst) >= 3 && S(kBeetleHitsFirst + 1) >= 3) beetles_at = at;
        if (entered_at < 0 && S(kArenaEntered) == 1) entered_at = at;
        if (fight_at < 0 && S(kArmCycle) == 1) fight_at = at;
        const int button = FindSprite(103);
        if (pressed_at < 0 && button >= 0 && SpriteImage[button] == ImageSlots[87]) pressed_at = at;
        if (dead_at < 0 && S(kBossKilled) == 1) dead_at = at;
        if (LEVELPART == 1 && (waves.empty() || waves.back() != S(kDeathWave))) waves.push_back(S(kDeathWave));
        if (LEVELPART == 1) lowest_state = std::min(lowest_state, S(kBossState));
        if (walked_out_at < 0 && LEVELPART == 3) walked_out_at = at;
        if (n == kEnd) {
          end_part = LEVELPART;
          end_x = EdgeXAbsPos;
          end_y = EdgeYAbsPos;
        }
      });
      EXPECT_EQ(Lives, lives);
      ASSERT_GT(beetles_at, 0);
      ASSERT_GT(entered_at, beetles_at);
      EXPECT_GE(fight_at - entered_at, 2 * 70 - 2);  // the mouth's intro first
      ASSERT_GT(pressed_at, fight_at);
      ASSERT_GT(dead_at, pressed_at);
      EXPECT_EQ(waves, (std::vector<int>{0, -1, -2, -3, -4, 1}));
      EXPECT_EQ(lowest_state, -13);  // 12 frames of the captive rising
      ASSERT_GT(walked_out_at, dead_at);
      EXPECT_EQ(end_part, 3);
      EXPECT_EQ(end_x, 163);
      EXPECT_EQ(end_y, 1298);
    }
    rulestest::ExpectPictures(out, {"intro.png", "fight.png", "part3.png"});
  }
}

// From checkpoint 6 past the beetles up to the arena, as the arena's run
// plays it; the rest is keyed by what the run shows.
Events UpToTheArena() {
  Events e;
  for (const auto& [from, to] : {std::pair{60, 247}, {338, 823}, {896, 1521}}) PressKey(e, from, "right", to - from);
  for (const auto& [from, to] : {std::pair{247, 337}, {823, 895}}) PressKey(e, from, "lctrl", to - from);
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

void Key(const char* name, bool down) { vpc::KeyEvent(host::KeyCodeOf(name), down); }

TEST_F(Level4Run, AfterADeathInTheArenaTheRestartLetsTheHeroWalkWest) {
  constexpr int kEnd = 2400;
  constexpr int kWalkFrames = 200;
  int lives = -1, lives_after = -1, entered_at = -1, died_at = -1, restart_at = -1, left_from = -1, left_until = -1;
  int restart_x = 0, restart_part = 0, west_x = 1 << 30;
  int left_limit = -1, shot_only_count = -1, shot_low = -1, shot_high = -1;
  Play(6, 0, UpToTheArena(), kEnd, dir_.path(), [&](std::uint64_t n) {
    const int at = int(n);
    if (n == 30) lives = Lives;
    // Into the arena, and on east into the boss until the life is lost.
    if (entered_at < 0 && S(kArenaEntered) == 1) {
      entered_at = at;
      Key("right", true);
    }
    if (died_at < 0 && lives >= 0 && Lives < lives) {
      died_at = at;
      Key("right", false);
    }
    // The first frame back at the checkpoint after the restart.
    if (died_at >= 0 && restart_at < 0 && HeroAlive == 1 && EdgeXAbsPos < 4500) {
      restart_at = at;
      restart_x = EdgeXAbsPos;
      restart_part = LEVELPART;
      lives_after = Lives;
      left_limit = CameraLeftLimit;
      shot_only_count = ShotOnlyCount;
      shot_low = ShotOnlyLow[0];
      shot_high = ShotOnlyHigh[0];
    }
    // A moment later, west for a while.
    if (restart_at >= 0 && left_from < 0 && at == restart_at + 60) {
      left_from = at;
      Key("left", true);
    }
    if (left_from >= 0 && left_until < 0) {
      west_x = std::min(west_x, EdgeXAbsPos);
      if (at == left_from + kWalkFrames) {
        left_until = at;
        Key("left", false);
      }
    }
  });
  ASSERT_GT(entered_at, 0);
  ASSERT_GT(died_at, entered_at) << "the hero did not die in the arena";
  ASSERT_GE(restart_at, died_at);  // the life is counted off by the restart itself
  ASSERT_GT(left_until, 0) << "the run ended before the walk west";
  EXPECT_EQ(lives_after, lives - 1);
  EXPECT_EQ(restart_part, 1);
  EXPECT_EQ(restart_x, 4404);
  EXPECT_EQ(left_limit, 96);
  EXPECT_EQ(shot_only_count, 1);
  EXPECT_EQ(shot_low, 120);
  EXPECT_EQ(shot_high, 127);
  // He walks west up to the wall 16 units west of the checkpoint (the
  // arena's limit would hold him where he stands).
  EXPECT_LE(west_x, restart_x - 12);
}

}  // namespace
}  // namespace level4test
