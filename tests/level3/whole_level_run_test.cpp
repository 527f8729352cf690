// Level 3 played in one run from its first frame, by keys, on the generated
// data (tests/level3/scripts/whole_level.txt): the start-0 route to
// checkpoint 2, then on east from there. Each run twice, the pictures the
// same.
#include <vector>

#include "part1_run.h"

namespace level3test {
namespace {

// What the run shows, looked at every retrace.
struct WholeLevelWatch {
  int checkpoint2_at = -1, lives_at_checkpoint2 = -1, lost_after_checkpoint2 = 0, lives = -1;
  // The lowered monsters of the hall east of checkpoint 2: beaten by four
  // counted hits or by touching the hero.
  int shot_down = 0, touched = 0, last_state = 0, hits = 0, stopped_at = -1;
  int climbing_room_at = -1;

  void Look(std::uint64_t n) {
    if (checkpoint2_at < 0 && Level3Checkpoint == 2) {
      checkpoint2_at = int(n);
      lives_at_checkpoint2 = Lives;
    }
    if (checkpoint2_at >= 0 && lives >= 0 && Lives < lives) ++lost_after_checkpoint2;
    lives = Lives;
    if (checkpoint2_at < 0) return;
    const int state = ScriptSlots[91];
    if (last_state == 2 && state == 3) ++(hits >= 4 ? shot_down : touched);
    last_state = state;
    hits = ScriptSlots[93];
    if (stopped_at < 0 && ScriptSlots[104] == 1) stopped_at = EdgeXAbsPos;
    if (climbing_room_at < 0 && EdgeXAbsPos >= 1393 && EdgeYAbsPos == 1122 && HeroOnGround == 1)
      climbing_room_at = int(n);
  }
};

// From the start of the level to checkpoint 2 on the start-0 route, then east
// through the hall: every lowered monster that comes down is shot before it
// touches the hero, the last one with him east of 1314 (no more come), over
// the hill into the climbing room, no life lost on the way.
TEST_F(Part1Run, FromTheFirstFrameTheHeroReachesCheckpointTwoAndTheClimbingRoom) {
  const std::vector<std::pair<int, std::string>> shots = {{21420, "checkpoint2.png"}, {25400, "climbing_room.png"}};
  const auto events = ScriptWithSnapshots("whole_level.txt", shots);
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = RunFolder("whole", run);
    WholeLevelWatch w;
    Play(0, events, 25400, runs[run], [&](std::uint64_t n) { w.Look(n); });
    ASSERT_GT(w.checkpoint2_at, 0);
    EXPECT_LT(w.checkpoint2_at, 21420);
    EXPECT_EQ(w.shot_down, 7);
    EXPECT_EQ(w.touched, 0);
    EXPECT_GE(w.stopped_at, 1314);
    EXPECT_GT(w.climbing_room_at, w.checkpoint2_at);
    EXPECT_EQ(w.lost_after_checkpoint2, 0);
    EXPECT_EQ(w.lives, w.lives_at_checkpoint2);
    EXPECT_GT(w.lives, 0);
  }
  SamePictures(runs[0], runs[1], {"checkpoint2.png", "climbing_room.png"});
}

}  // namespace
}  // namespace level3test
