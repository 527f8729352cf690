// Level 2's second part played from its start by a recorded key script, to
// the hand-over into level 3.
#include <string>
#include <vector>

#include "program_fixture.h"

namespace level2test {
namespace {

// The second part from its start, in the helicopters' path formation: the hero flies
// along the route, shoots the first pair down while the route holds, climbs
// over the fire bursts, the wall targets and the hoppers, is carried down at
// X 2259 and right again at Y 755, shoots the second pair down while the
// route holds again, and is walked into the arena, where he shoots the end
// monster. After its death the end counter, the bonus count and the
// hand-over to level 3, all without a life lost.
TEST_F(Level2Run, Part2FromItsStartToLevel3) {
  // Pictures of the fight, the monster's bursts and level 3's first frames.
  const rulestest::ScriptEvents shots = {{16600, "fight.png"}, {18000, "bursts.png"}, {18900, "level3.png"}};
  const std::vector<Seen> seen = Play(2, "part2.txt", 19100, 1, shots);
  ASSERT_EQ(seen.size(), 19100u);
  std::size_t start = 0;
  while (start < seen.size() && !(seen[start].x == 281 && seen[start].y == 242 && seen[start].part == 2)) ++start;
  ASSERT_LT(start, 100u) << "the second part's start place was never shown";
  std::size_t hold1 = 0, go1 = 0, checkpoint7 = 0, down = 0, right = 0, hold2 = 0, go2 = 0, arena = 0;
  std::size_t set_up = 0, walked_in = 0, dying = 0, dead = 0, counted = 0, counting = 0, finished = 0, level3 = 0;
  int stage = 4;
  for (std::size_t i = start; i < seen.size(); ++i) {
    const Seen& s = seen[i];
    if (s.level == 3) {
      level3 = i;
      break;
    }
    ASSERT_EQ(s.part, 2) << i;
    ASSERT_EQ(s.lives, 7) << i;
    ASSERT_GT(s.energy, 0) << i;
    // The stages only go on, each turn where the route turns.
    ASSERT_GE(s.stage, stage) << i;
    if (s.stage != stage) {
      stage = s.stage;
      if (stage == 5) down = i;
      if (stage == 6) right = i;
    }
    // Half speed from X 1168 on (the retrace may fall before the frame's
    // script has seen the new X).
    if (s.x < 1168) {
      ASSERT_EQ(s.half_speed, 0) << i;
    } else if (s.x > 1168) {
      ASSERT_EQ(s.half_speed, 1) << i;
    }
    if (!hold1 && s.x == 1060 && s.direction == -99) hold1 = i;
    if (hold1 && !go1 && s.x > 1060) go1 = i;
    if (!checkpoint7 && s.checkpoint == 7) checkpoint7 = i;
    if (!hold2 && s.x > 3170 && s.direction == -99) hold2 = i;
    if (hold2 && !go2 && s.direction == 1) go2 = i;
    if (!arena && s.locked == 1) arena = i;
    if (!set_up && s.set_up == 1) set_up = i;
    if (!walked_in && s.walked_in == 1) walked_in = i;
    if (!dying && s.timeline == -1) dying = i;
    if (!dead && s.timeline == -2) dead = i;
    if (!counted && s.end_counter == 51) counted = i;
    if (!counting && s.bonus == 0) counting = i;
    if (counting && !finished && s.bonus == -1) finished = i;
  }
  // The first pair holds the route at X 1060 until both are gone.
  ASSERT_GT(hold1, start) << "the route never held for the first pair";
  ASSERT_GT(go1, hold1);
  for (std::size_t i = hold1; i < go1; ++i) ASSERT_EQ(seen[i].x, 1060) << i;
  EXPECT_EQ(seen[go1].heli_a, 1);
  EXPECT_EQ(seen[go1].heli_b, 1);
  ASSERT_GT(checkpoint7, go1);
  // Down at X 2259, right again at Y 755.
  ASSERT_GT(down, checkpoint7);
  EXPECT_GE(seen[down].x, 2259);
  EXPECT_LE(seen[down].x, 2260);
  ASSERT_GT(right, down);
  EXPECT_GE(seen[right].y, 755);
  for (std::size_t i = down; i < right; ++i) ASSERT_EQ(seen[i].x, seen[down].x) << i;
  // The second pair holds it between 3170 and 3180 until both are gone.
  ASSERT_GT(hold2, right);
  ASSERT_GT(go2, hold2);
  EXPECT_GT(seen[hold2].x, 3170);
  EXPECT_LT(seen[hold2].x, 3180);
  EXPECT_EQ(seen[go2].heli_c, 1);
  EXPECT_EQ(seen[go2].heli_d, 1);
  // The arena: the view fixed from X 3191 with its limits; the fight set up,
  // the hero walked left to 30 units left of his place, then the checkpoint
  // and the arena's palette.
  ASSERT_GT(arena, go2);
  EXPECT_GE(seen[arena].x, 3191);
  EXPECT_EQ(seen[arena].left_limit, 3141);
  EXPECT_EQ(seen[arena].right_limit, 4000);
  ASSERT_GT(set_up, arena);
  ASSERT_GT(walked_in, set_up);
  EXPECT_GT(seen[set_up].add_x, -30);
  EXPECT_LE(seen[walked_in].add_x, -30);
  for (std::size_t i = set_up + 1; i < walked_in; ++i) ASSERT_LE(seen[i].add_x, seen[i - 1].add_x) << i;
  EXPECT_EQ(seen[walked_in].checkpoint, 100);
  EXPECT_FALSE(seen[walked_in - 1].alt_palette);
  EXPECT_TRUE(seen[walked_in + 2].alt_palette);
  for (std::size_t i = arena; i < level3; ++i) ASSERT_EQ(seen[i].x, seen[arena].x) << i;
  // 15 hits; 66 frames of bursts (two retraces a frame); the end counter
  // to 51; the bonus count; the hand-over right after it (its fade-out
  // takes a few retraces).
  ASSERT_GT(dying, walked_in);
  EXPECT_EQ(seen[dying].hits, 15);
  ASSERT_GT(dead, dying);
  EXPECT_NEAR(double(dead - dying), 2.0 * 66, 2.0);
  ASSERT_GT(counted, dead);
  ASSERT_GT(counting, counted);
  ASSERT_GT(finished, counting);
  EXPECT_GE(seen[finished].score - seen[counting - 1].score, 8000);
  ASSERT_GT(level3, finished) << "level 3 never started";
  EXPECT_LE(level3 - finished, 40u);
  // Level 3 from its start, in its first part, from here to the end.
  for (std::size_t i = level3; i < seen.size(); ++i) {
    ASSERT_EQ(seen[i].level, 3) << i;
    ASSERT_EQ(seen[i].part, 1) << i;
    ASSERT_EQ(seen[i].lives, 7) << i;
  }
  EXPECT_EQ(seen[level3].map_width, 520);
  EXPECT_EQ(seen[level3].camera_mode, 1);
  ASSERT_LT(level3, 18900u);
  // The pictures; level 3's is its own.
  rulestest::ExpectPictures(dir_ / "run", {"fight.png", "bursts.png", "level3.png"});
  host::Picture fight, level3_picture;
  ASSERT_TRUE(host::ReadPng((dir_ / "run" / "fight.png").string(), &fight));
  ASSERT_TRUE(host::ReadPng((dir_ / "run" / "level3.png").string(), &level3_picture));
  EXPECT_NE(fight.rgb, level3_picture.rgb);
  EXPECT_TRUE(std::any_of(level3_picture.rgb.begin(), level3_picture.rgb.end(), [](auto p) { return p != 0; }))
      << "level 3's first frames are black";
}

}  // namespace
}  // namespace level2test
