// Level 5's third part played once from keys on the generated data, with the
// light of extra 24 on the hero: from checkpoint 10 west along the RM room's
// corridor he sinks to the extra as the view scrolls over it and takes it,
// rises back, shoots both RM appearances without being grabbed, so the
// light stays on him and the level's colours stay when the second one dies,
// and goes on up the crusher hall and east along its top with extra 30.
#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/scripted_run.h"
#include "level5/program_fixture.h"
#include "levels/level5/slots.h"
#include "platform/palette.h"

namespace level5test {
namespace {

namespace fs = std::filesystem;

// The level's colours 48..255, the ones the second RM appearance's death
// blacks out unless the hero carries the light.
using LevelColours = std::array<std::uint8_t, kPaletteBytes - 144>;

LevelColours TakeLevelColours() {
  LevelColours c{};
  std::copy(MasterPalette + 144, MasterPalette + kPaletteBytes, c.begin());
  return c;
}

TEST_F(Level5Program, TheLightOfExtraTwentyFourKeepsTheColoursThroughTheRmRoom) {
  constexpr int kEnd = 5400;
  int lives_at_start = -1, energy_at_start = -1, score_at_start = -1;
  LevelColours colours_at_start{}, colours_at_check{};
  int taken_at = -1, taken_x = -1, taken_y = -1, taken_hero_y = -1, score_taken = -1;
  int light_lost_at = -1, grabbed_at = -1, first_dead_at = -1, second_dead_at = -1;
  int check_at = -1, light_at_check = -1, step5_at = -1, step6_at = -1, extra30_at = -1;
  int lowest_energy = 1 << 30;
  rulestest::ScriptedRun run(fs::path(VELDO_SOURCE_DIR) / "tests/level5/scripts/lit_path_checkpoint10.txt", kEnd,
                             [&](std::uint64_t r) {
                               const int n = int(r);
                               if (n == 20) {
                                 lives_at_start = Lives;
                                 energy_at_start = Energy;
                                 score_at_start = Score;
                                 colours_at_start = TakeLevelColours();
                               }
                               if (n < 20) return;
                               lowest_energy = std::min(lowest_energy, Energy);
                               if (taken_at < 0 && S(level5::kExtra24Taken) == 1) {
                                 taken_at = n;
                                 taken_x = EdgeXAbsPos;
                                 taken_y = EdgeYAbsPos;
                                 taken_hero_y = EdgeYAbsPos + AddVehY;
                                 score_taken = Score;
                               }
                               if (taken_at >= 0 && light_lost_at < 0 && OverlayOff == 1) light_lost_at = n;
                               if (grabbed_at < 0 && (S(level5::kRmFirstGrab) == 1 || S(level5::kRmSecondGrab) == 1))
                                 grabbed_at = n;
                               if (first_dead_at < 0 && S(level5::kRmFirstHits) == -100) first_dead_at = n;
                               if (second_dead_at < 0 && S(level5::kRmSecondHits) == -100) second_dead_at = n;
                               if (check_at < 0 && S(level5::kRmPause) == -1) {
                                 check_at = n;
                                 light_at_check = OverlayOff == 0;
                               }
                               if (check_at >= 0 && n == check_at + 100) colours_at_check = TakeLevelColours();
                               if (step5_at < 0 && Level5ScrollStep == 5) step5_at = n;
                               if (step6_at < 0 && Level5ScrollStep == 6) step6_at = n;
                               if (extra30_at < 0 && S(level5::kExtra30Taken) == 1) extra30_at = n;
                             });
  Run(10, &run);

  // Taken in the corridor's dip, the view above the extra's row.
  ASSERT_GT(taken_at, 2400);
  EXPECT_LT(taken_at, 2450);
  EXPECT_GT(taken_x, 3399);
  EXPECT_LT(taken_x, 3601);
  EXPECT_GT(taken_y, 2744);       // below the height the corridor is crossed at
  EXPECT_GE(taken_hero_y, 2756);  // the pick-up window's rows
  EXPECT_LE(taken_hero_y, 2781);
  EXPECT_EQ(score_taken, score_at_start + 150);
  EXPECT_EQ(light_lost_at, -1);  // on him to the end
  EXPECT_EQ(grabbed_at, -1);
  ASSERT_GT(first_dead_at, taken_at);
  ASSERT_GT(second_dead_at, first_dead_at);
  ASSERT_GE(check_at, second_dead_at);
  EXPECT_EQ(light_at_check, 1);
  EXPECT_NE(colours_at_start, LevelColours{});
  EXPECT_EQ(colours_at_check, colours_at_start);  // not faded, not blacked out
  EXPECT_EQ(TakeLevelColours(), colours_at_start);
  EXPECT_GT(step5_at, check_at);
  EXPECT_GT(step6_at, step5_at);
  EXPECT_GT(extra30_at, step6_at);

  // East along the crusher hall's top; the lava before the extra cost 1750.
  EXPECT_EQ(EdgeXAbsPos, 3418);
  EXPECT_EQ(EdgeYAbsPos, 2395);
  EXPECT_EQ(AddVehX, 12);
  EXPECT_EQ(AddVehY, -65);
  EXPECT_EQ(Level5ScrollStep, 6);
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(Lives, lives_at_start);
  EXPECT_EQ(Energy, energy_at_start - 1750);
  EXPECT_EQ(lowest_energy, Energy);
  EXPECT_EQ(Score, score_at_start + 300);
  EXPECT_EQ(OverlayOff, 0);
  CleanUp();
}

}  // namespace
}  // namespace level5test
