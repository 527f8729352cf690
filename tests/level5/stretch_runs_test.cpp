// Stretches of level 5 played once each from keys on the generated data,
// every one from a start position by the key scripts of tests/level5/scripts
// (a stretch that goes on from another one's end plays that one's script
// first and its own from the retrace where it begins), its outcome asserted.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/scripted_run.h"
#include "level5/program_fixture.h"

namespace level5test {
namespace {

namespace fs = std::filesystem;

// Plays a script of tests/level5/scripts once from start position
// `position` for `limit` retraces, `watch` called every retrace with the
// retrace number.
void PlayOnce(int position, const char* script, int limit, std::function<void(int)> watch) {
  rulestest::ScriptedRun run(fs::path(VELDO_SOURCE_DIR) / "tests/level5/scripts" / script, std::uint64_t(limit),
                             [&watch](std::uint64_t n) { watch(int(n)); });
  Level5Program::Run(position, &run);
}

// From checkpoint 3 down into the whale's cave: the whale is shot eleven
// times over its passes (spouting passes bring it down to his shots'
// height, bombing passes keep it above them) while he ducks under every
// spout, and bursts at the eleventh hit; its exit teleporter rises out of
// the floor, and east onto it he is taken back up beside checkpoint 3's
// floor with the route given up. Nothing touched him in the cave.
TEST_F(Level5Program, TheWhaleIsShotDeadAndItsTeleporterTakesTheHeroBackUp) {
  int lives_at_start = -1, cave_at = -1, cave_energy = -1, lowest_in_cave = 1 << 30, dead_at = -1;
  int risen_at = -1, back_at = -1, back_x = -1, back_y = -1, back_route = -1, lives_back = -1;
  std::vector<int> hits;  // the whale's hit counter as it came
  PlayOnce(3, "whale_start3.txt", 2790, [&](int n) {
    if (n == 20) lives_at_start = Lives;
    if (cave_at < 0 && S(kCabinRoute) == 2 && EdgeYAbsPos == 898) {
      cave_at = n;
      cave_energy = Energy;
    }
    if (dead_at < 0 && S(kWhaleHits) < 0) dead_at = n;
    if (risen_at < 0 && S(kWhaleTeleRise) == 32) risen_at = n;
    if (back_at < 0 && dead_at > 0 && S(kCabinRoute) == 0) {
      back_at = n;
      back_x = EdgeXAbsPos;
      back_y = EdgeYAbsPos;
      back_route = S(kWhaleCycle) + S(kWhalePhase) + S(kWhaleAnim) + S(kWhaleWait) + S(kWhaleTimer);
      lives_back = Lives;
    }
    if (cave_at >= 0 && back_at < 0) {
      lowest_in_cave = std::min(lowest_in_cave, Energy);
      if (hits.empty() || hits.back() != S(kWhaleHits)) hits.push_back(S(kWhaleHits));
    }
  });
  std::vector<int> want;
  for (int h = 0; h <= 11; ++h) want.push_back(h);
  want.push_back(-1);
  EXPECT_EQ(hits, want);  // one hit at a time, dead after the eleventh
  ASSERT_GT(cave_at, 300);
  EXPECT_GT(dead_at, 2300);  // over several passes
  EXPECT_GT(risen_at, dead_at);
  ASSERT_GT(back_at, risen_at);
  EXPECT_NEAR(back_x, 1282, 1);  // the exit teleporter's place
  EXPECT_NEAR(back_y, 836, 2);
  EXPECT_EQ(back_route, 0);  // the whale's slots cleared for another visit
  EXPECT_EQ(lowest_in_cave, cave_energy);
  EXPECT_EQ(lives_back, lives_at_start);
  EXPECT_EQ(LEVELPART, 1);
  CleanUp();
}

// From checkpoint 6 by the keys of the run into the third part, then west
// from the part's entry: the hero sinks slowly as he swims along the tunnel
// over the crabs, whose shells catch him twice (nine fragments of 150), and
// reaches checkpoint 8's box, its marker touched, in the third part all the
// way with the air of the cliff top.
TEST_F(Level5Program, PartThreeFromItsEntryToCheckpointEight) {
  int lives_at_start = -1, part3_at = -1, part3_x = -1, energy_in = -1, checkpoint8_at = -1;
  int x8 = -1, y8 = -1, lives = -1, energy = -1, parts_after = 0, shell_hits = 0, last_energy = -1;
  PlayOnce(6, "part2_to_checkpoint8.txt", 9150, [&](int n) {
    if (n == 20) lives_at_start = Lives;
    if (part3_at < 0 && LEVELPART == 3) {
      part3_at = n;
      part3_x = EdgeXAbsPos;
      energy_in = Energy;
    }
    if (part3_at < 0) return;
    parts_after |= 1 << LEVELPART;
    if (Energy < last_energy) shell_hits += 1;
    last_energy = Energy;
    if (checkpoint8_at < 0 && Level5Checkpoint == 8) {
      checkpoint8_at = n;
      x8 = EdgeXAbsPos;
      y8 = EdgeYAbsPos;
    }
    lives = Lives;
    energy = Energy;
  });
  ASSERT_GT(part3_at, 8600);
  EXPECT_LT(part3_x, 1922);  // through the border
  ASSERT_GT(checkpoint8_at, part3_at);
  EXPECT_GT(x8, 1682);  // in the box
  EXPECT_LT(x8, 1716);
  EXPECT_GT(y8, 2030);
  EXPECT_LT(y8, 2068);
  EXPECT_EQ(shell_hits, 9);
  EXPECT_EQ(energy, energy_in - 9 * 150);
  EXPECT_EQ(lives, lives_at_start);
  EXPECT_EQ(parts_after, 1 << 3);
  EXPECT_EQ(Level5Checkpoint, 8);
  EXPECT_GE(EdgeXAbsPos, 1682);  // still there when the run ends
  CleanUp();
}

}  // namespace
}  // namespace level5test
