// A life lost in the rodent's arena: the restart at checkpoint 6 gives back
// the way west (the left camera limit) and the level's shot-only colours.
#include <algorithm>

#include "host/keynames.h"
#include "machine/keyboard.h"
#include "part1_run.h"

namespace level4test {
namespace {

using Events = rulestest::ScriptEvents;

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
