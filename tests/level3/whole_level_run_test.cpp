// Level 3 played in one run from its first frame, by keys, on the generated
// data (tests/level3/scripts/whole_level.txt): the start-0 route to
// checkpoint 2, then on east from there through the hall into the climbing
// room and up to the stalker pair. Each run twice, the pictures the same.
#include <algorithm>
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
  // The climbing room: kind 12 on the walkway, the high jump, the super
  // weapon and the stalker pair.
  int energy_taken_at = -1, full_energy = 0, high_jump_at = -1, weapon_at = -1, pair_dead_at = -1, pair_hits = 0;
  int latch = 0, pair_dead_y = 0;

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
    if (climbing_room_at < 0) return;
    if (energy_taken_at < 0 && ScriptSlots[168] == 1) {
      energy_taken_at = int(n);
      full_energy = Energy;
    }
    if (high_jump_at < 0 && JumpProfileLength == 38) high_jump_at = int(n);
    if (weapon_at < 0 && ScriptSlots[108] == 1) weapon_at = int(n);
    latch = std::max(latch, ScriptSlots[522]);
    if (pair_dead_at < 0 && ScriptSlots[99] == 1) {
      pair_dead_at = int(n);
      pair_hits = ScriptSlots[109];
      pair_dead_y = EdgeYAbsPos;
    }
  }
};

// From the start of the level to checkpoint 2 on the start-0 route, then east
// through the hall: every lowered monster that comes down is shot before it
// touches the hero, the last one with him east of 1314 (no more come), over
// the hill into the climbing room. On along the walkway past the drips to
// kind 12 (full energy) and back west with the high jump; up the ledges to
// the super weapon, and the stalker pair shot down with five counted hits
// before its chase latches. No life lost after checkpoint 2.
TEST_F(Part1Run, FromTheFirstFrameTheHeroReachesTheClimbingRoomAndBeatsTheStalkerPair) {
  const std::vector<std::pair<int, std::string>> shots = {
      {21420, "checkpoint2.png"}, {25400, "climbing_room.png"}, {28400, "pair_beaten.png"}};
  const auto events = ScriptWithSnapshots("whole_level.txt", shots);
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = RunFolder("whole", run);
    WholeLevelWatch w;
    Play(0, events, 28400, runs[run], [&](std::uint64_t n) { w.Look(n); });
    ASSERT_GT(w.checkpoint2_at, 0);
    EXPECT_LT(w.checkpoint2_at, 21420);
    EXPECT_EQ(w.shot_down, 7);
    EXPECT_EQ(w.touched, 0);
    EXPECT_GE(w.stopped_at, 1314);
    ASSERT_GT(w.climbing_room_at, w.checkpoint2_at);
    // The walkway and the climb.
    EXPECT_GT(w.energy_taken_at, w.climbing_room_at);
    EXPECT_EQ(w.full_energy, 5000);
    EXPECT_GT(w.high_jump_at, w.climbing_room_at);
    EXPECT_GT(w.weapon_at, w.energy_taken_at);
    ASSERT_GT(w.pair_dead_at, w.weapon_at);
    EXPECT_EQ(w.pair_hits, 5);
    EXPECT_EQ(w.latch, 0);  // the chase never latched
    EXPECT_EQ(w.pair_dead_y, 850);  // on the ledge of row 61
    EXPECT_EQ(w.lost_after_checkpoint2, 0);
    EXPECT_EQ(w.lives, w.lives_at_checkpoint2);
    EXPECT_GT(w.lives, 0);
  }
  SamePictures(runs[0], runs[1], {"checkpoint2.png", "climbing_room.png", "pair_beaten.png"});
}

}  // namespace
}  // namespace level3test
