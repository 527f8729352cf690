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

// A script of tests/level5/scripts played from retrace `from` of the run.
rulestest::ScriptPiece Piece(const char* file, int from) {
  return {fs::path(VELDO_SOURCE_DIR) / "tests/level5/scripts" / file, from};
}

// Plays the pieces once from start position `position` for `limit`
// retraces, `watch` called every retrace with the retrace number.
void PlayOnce(int position, const std::vector<rulestest::ScriptPiece>& pieces, int limit, std::function<void(int)> watch) {
  testutil::TempDir dir;
  const fs::path script = dir / "keys.txt";
  {
    std::ofstream out(script);
    for (const auto& [at, what] : rulestest::ScriptPieces(pieces)) out << at << " " << what << "\n";
  }
  rulestest::ScriptedRun run(script, std::uint64_t(limit), [&watch](std::uint64_t n) { watch(int(n)); });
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
  PlayOnce(3, {Piece("whale_start3.txt", 0)}, 2790, [&](int n) {
    if (n == 20) lives_at_start = Lives;
    if (cave_at < 0 && ScriptSlots[200] == 2 && EdgeYAbsPos == 898) {
      cave_at = n;
      cave_energy = Energy;
    }
    if (dead_at < 0 && ScriptSlots[203] < 0) dead_at = n;
    if (risen_at < 0 && ScriptSlots[207] == 32) risen_at = n;
    if (back_at < 0 && dead_at > 0 && ScriptSlots[200] == 0) {
      back_at = n;
      back_x = EdgeXAbsPos;
      back_y = EdgeYAbsPos;
      back_route = ScriptSlots[201] + ScriptSlots[202] + ScriptSlots[204] + ScriptSlots[205] + ScriptSlots[206];
      lives_back = Lives;
    }
    if (cave_at >= 0 && back_at < 0) {
      lowest_in_cave = std::min(lowest_in_cave, Energy);
      if (hits.empty() || hits.back() != ScriptSlots[203]) hits.push_back(ScriptSlots[203]);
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

}  // namespace
}  // namespace level5test
