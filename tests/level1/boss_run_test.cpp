// The boss room played from scripted keys only, in the program's own game
// loop, from the developer start in the room: the fight to the thirtieth
// hit with the spits dodged, the creature's death, the lift up to the wall,
// the six pages of thanks, the bonus and the hand-over to level 2. Every run
// twice, the pictures the same.
#include <algorithm>
#include <filesystem>

#include "engine/scripted_run.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/arena.h"
#include "platform/block_map.h"

namespace level1test {
namespace {

namespace fs = std::filesystem;
using Events = rulestest::ScriptEvents;

void Press(Events& e, int at, const char* key, int retraces) {
  e.push_back({at, std::string("key down ") + key});
  e.push_back({at + retraces, std::string("key up ") + key});
}

// The retrace of fight frame f (the timeline counts 1 a frame from retrace
// 41 and wraps from 501 to 71, so the second cycle's t is f - 430).
int At(int f) { return 2 * f + 39; }

// The spits of the first two cycles by their launch frame and height: a
// spit at y 184 is jumped over, one at 156 ducked under; the second of each
// pair follows 25 frames later at the same height.
struct Spit {
  int frame, y;
};
constexpr Spit kSpits[8] = {{75, 184},  {170, 156}, {270, 184}, {410, 156},
                            {505, 184}, {600, 156}, {700, 156}, {840, 184}};

Events BossRoomKeys() {
  Events e;
  // After the view's pan, up to the creature (the hero stops at its side).
  Press(e, At(58), "right", 104);
  // The hero at X 334 meets each spit from its first to its fifth frame.
  for (const Spit& s : kSpits)
    for (int f : {s.frame, s.frame + 25}) {
      // The first pair meets him walking in under the wall, which a jump
      // would run into: he takes those hits.
      if (f < 110) continue;
      if (s.y == 184)
        Press(e, At(f - 3), "space", 6);
      else
        Press(e, At(f - 1), "down", 16);
    }
  for (int at = At(60); at < 2000; at += 10) Press(e, at, "lctrl", 3);
  // The creature gone: back under the lift, which carries him up.
  Press(e, 2100, "left", 52);
  // Fire closes each page of thanks.
  for (int at = 2520; at < 2800; at += 8) Press(e, at, "lctrl", 3);
  e.push_back({1000, "snapshot fight.png"});
  e.push_back({2560, "snapshot thanks.png"});
  e.push_back({3100, "snapshot level2.png"});
  std::stable_sort(e.begin(), e.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

TEST(Level1BossRun, TheFightIsWonAndLevel2BeginsWithLevel1sMemoryGivenBack) {
  if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL"))
    GTEST_SKIP() << "no level 1 data";
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    runs[run] = testing::TempDir() + "level1_boss_run_" + std::to_string(run);
    fs::remove_all(runs[run]);
    fs::create_directories(runs[run]);
    int lives = -1, won_at = -1, lowest_energy = 1 << 30, top_y = 0, wall_at = -1, pages_end = -1;
    int level2_at = -1, level2_x = 0, level2_y = 0, score_before = 0, score_after = 0;
    std::int32_t recorded = -1, fill = -1, planes = -1;
    std::vector<int> states;
    rulestest::PlayScript(1, 11, 0, BossRoomKeys(), 3110, runs[run], [&](std::uint64_t n) {
      if (n == 30) {
        lives = Lives;
        recorded = CommonDataFill;
      }
      if (LevelNumber == 1 && n > 30) {
        lowest_energy = std::min(lowest_energy, Energy);
        if (states.empty() || states.back() != Level1BossState) states.push_back(Level1BossState);
        if (won_at < 0 && ScriptSlots[334] >= 30) won_at = int(n);
        // (The locked view's values stand in the view's place while a
        // frame is drawn: the hero's are read between frames.)
        if (wall_at < 0 && Level1BossState >= 5 && n % 2 == 0) {
          wall_at = int(n);
          top_y = EdgeYAbsPos;
        }
        if (pages_end < 0 && Level1BossState == 8) {
          pages_end = int(n);
          score_before = Score;
        }
      }
      if (level2_at < 0 && LevelNumber == 2) {
        level2_at = int(n);
        level2_x = EdgeXAbsPos;
        level2_y = EdgeYAbsPos;
        score_after = Score;
        fill = MegaFill;
        planes = 2 * BlockMap.plane_bytes;
      }
    });
    EXPECT_EQ(Lives, lives);  // no life lost
    EXPECT_GT(lowest_energy, 0);
    EXPECT_EQ(states, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(won_at, 1800);
    EXPECT_LT(won_at, 2000);
    EXPECT_GE(top_y, 41);
    EXPECT_LE(top_y, 43);
    ASSERT_GT(pages_end, wall_at);
    EXPECT_EQ(score_after - score_before, 5000);
    ASSERT_GT(level2_at, pages_end);
    EXPECT_EQ(level2_x, 155);
    EXPECT_EQ(level2_y, 226);
    ASSERT_GT(recorded, 0);
    EXPECT_EQ(fill, recorded + planes);
  }
  rulestest::ExpectSamePictures(runs[0], runs[1], {"fight.png", "thanks.png", "level2.png"});
}

}  // namespace
}  // namespace level1test
