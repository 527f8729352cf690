// Level 5's second part from the hero's arrival in the captain's cabin to
// checkpoint 4, played once from keys on the generated data: the shore, the
// water under the octopuses' box with the balloon shooters and the nut
// throwing monkeys, teleporter 7045 up to the crab shore with extras 13 and
// 18, the girders and the moving platform over the gap.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/scripted_run.h"
#include "level5/program_fixture.h"
#include "levels/level5/slots.h"

namespace level5test {
namespace {

namespace fs = std::filesystem;

constexpr int kArrival = 1185;  // the arrival's retrace in the run from checkpoint 3

struct ArrivalWatch {
  int lives_at_start = -1, arrival_at = -1, arrival_x = -1, arrival_y = -1, energy_in = -1;
  int off_shore_x = -1, water_at = -1, lowest_y = -1, teleported_at = -1, landing_x = -1, landing_y = -1;
  int energy_up = -1, high_jump_at = -1, high_jump_length = -1, normal_again_x = -1, deepest_after = -1;
  int ride_from = -1, ride_to = -1, checkpoint4_at = -1, x4 = -1, y4 = -1, lowest_lives = 1 << 30;
  int left_part2 = 0, last_energy = -1;
  std::vector<int> energy_changes;  // every change of the energy after the arrival, in order
  std::vector<int> balloons_shot;   // the balloons that the hero's shots burst, in order
  int balloon_state[5] = {0, 0, 0, 0, 0};

  void operator()(int n) {
    if (n == 20) lives_at_start = Lives;
    if (arrival_at < 0) {
      if (LEVELPART != 2) return;
      arrival_at = n;
      arrival_x = EdgeXAbsPos;
      arrival_y = EdgeYAbsPos;
      energy_in = last_energy = Energy;
    }
    if (LEVELPART != 2) left_part2 = 1;
    lowest_lives = std::min(lowest_lives, Lives);
    if (Energy != last_energy) energy_changes.push_back(Energy - last_energy);
    last_energy = Energy;
    for (int b = 0; b < 5; ++b) {  // a shot sets the balloon's state to -80
      const int s = S(kBalloon1State + 4 * b);
      if (s == -80 && balloon_state[b] != -80) balloons_shot.push_back(7199 + b);
      balloon_state[b] = s;
    }
    if (teleported_at < 0) {
      if (EdgeYAbsPos > 306 && off_shore_x < 0) off_shore_x = EdgeXAbsPos;
      if (UnderWater == 1 && water_at < 0) water_at = n;
      lowest_y = std::max(lowest_y, EdgeYAbsPos);
      if (water_at > 0 && EdgeYAbsPos < 300) {  // the teleporter's landing on the crab shore
        teleported_at = n;
        landing_x = EdgeXAbsPos;
        landing_y = EdgeYAbsPos;
        energy_up = Energy;
      }
      return;
    }
    deepest_after = std::max(deepest_after, EdgeYAbsPos);
    if (high_jump_at < 0 && JumpProfileLength > 24) {
      high_jump_at = n;
      high_jump_length = JumpProfileLength;
    }
    if (high_jump_at > 0 && normal_again_x < 0 && JumpProfileLength == 24) normal_again_x = EdgeXAbsPos;
    if (EdgeYAbsPos == 293) {  // standing on the moving platform, above the floor's 306
      if (ride_from < 0) ride_from = EdgeXAbsPos;
      ride_to = EdgeXAbsPos;
    }
    if (checkpoint4_at < 0 && Level5Checkpoint == 4) {
      checkpoint4_at = n;
      x4 = EdgeXAbsPos;
      y4 = EdgeYAbsPos;
    }
  }
};

// From checkpoint 3 by the third route into the cabin, and from the arrival
// east: out over the sill onto the shore to its end; down into the water
// once the octopuses have passed, east along the balloons' ground bursting
// four balloons with his shots before they fire (only the monkeys' nuts
// hit him, twice), up the step onto the teleporter's pad and up onto the
// crab shore; a jump through extras 13 (energy) and 18 (the high jump)
// short of the first crab's reach, so no crab bursts; the high jump ends at
// the shore's end; under the girders to the end and onto the moving
// platform, which carries him over the gap, and on east into checkpoint 4's
// box.
TEST_F(Level5Program, PartTwoFromTheArrivalToCheckpointFour) {
  ArrivalWatch w;
  rulestest::ScriptedRun run(fs::path(VELDO_SOURCE_DIR) / "tests/level5/scripts/checkpoint3_to_checkpoint4.txt",
                             kArrival + 2535, [&w](std::uint64_t n) { w(int(n)); });
  Level5Program::Run(3, &run);

  EXPECT_NEAR(w.arrival_at, kArrival, 2);
  EXPECT_NEAR(w.arrival_x, 1241, 1);  // the teleport's own frame may move him a step
  EXPECT_EQ(w.arrival_y, 306);
  EXPECT_EQ(w.energy_in, 3200);
  EXPECT_EQ(w.off_shore_x, 1528);  // a jump from the dry shore's east end (1506)
  ASSERT_GT(w.water_at, w.arrival_at);
  EXPECT_EQ(w.lowest_y, 450);  // down on the balloons' ground
  EXPECT_EQ(w.balloons_shot, (std::vector<int>{7200, 7201, 7202, 7203}));
  ASSERT_GT(w.teleported_at, w.water_at);
  EXPECT_EQ(w.landing_x, 1830);  // teleporter 7045's landing
  EXPECT_EQ(w.landing_y, 292);
  EXPECT_EQ(w.energy_up, 3200 - 2 * 150);  // two nuts; no balloon shot, no octopus
  EXPECT_EQ(S(level5::kExtra13Taken), 1);  // extra 13 taken: energy to the maximum
  EXPECT_EQ(S(level5::kExtra18Taken), 1);  // extra 18 taken
  EXPECT_EQ(w.energy_changes, (std::vector<int>{-150, -150, 5000 - 2900}));
  EXPECT_GT(w.high_jump_at, w.teleported_at);
  EXPECT_GT(w.high_jump_length, 24);
  EXPECT_GE(w.normal_again_x, 2020);                                                   // ended at the shore's end
  for (int slot : {271, 273, 275, 277, 279}) EXPECT_EQ(ScriptSlots[slot], 0) << slot;  // no crab burst
  EXPECT_LT(w.deepest_after, 320);  // never down into the gap (the shore stands at 306)
  EXPECT_LE(w.ride_from, 2175);     // on the platform at its west end ...
  EXPECT_GE(w.ride_to, 2225);       // ... and carried east over the gap
  ASSERT_GT(w.checkpoint4_at, w.teleported_at);
  EXPECT_GT(w.x4, 2290);  // in the box
  EXPECT_LT(w.x4, 2323);
  EXPECT_EQ(w.y4, 306);
  EXPECT_EQ(Level5Checkpoint, 4);
  EXPECT_EQ(EdgeXAbsPos, 2306);  // standing in the box when the run ends
  EXPECT_EQ(EdgeYAbsPos, 306);
  EXPECT_EQ(Energy, 5000);
  EXPECT_EQ(w.lowest_lives, w.lives_at_start);
  EXPECT_EQ(Lives, w.lives_at_start);
  EXPECT_EQ(w.left_part2, 0);
  CleanUp();
}

}  // namespace
}  // namespace level5test
