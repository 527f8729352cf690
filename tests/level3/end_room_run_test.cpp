// The end room played as the program plays it, on the generated data, by
// keys: the start-4 run of the second part into the end room, then the
// crushers shot down. Each run twice, the pictures the same.
#include <algorithm>
#include <vector>

#include "part1_run.h"

namespace level3test {
namespace {

// From the end room's entry the hero dodges the crushers (standing beside the
// running one) and shoots each of them 26 times; a destroyed crusher bursts
// for 60 frames, and once all three are gone the wall's phase begins.
TEST_F(Part1Run, FromStartFourTheEndRoomsCrushersAreShotDown) {
  std::vector<std::pair<int, std::string>> events = LoadScript("part2_start4.txt");
  for (const auto& e : LoadScript("end_room_start4.txt")) events.push_back(e);
  events.push_back({12500, "snapshot crushers.png"});
  events.push_back({18600, "snapshot crushers_down.png"});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = dir_.path() / ("crushers" + std::to_string(run));
    fs::create_directories(runs[run]);
    int entered = -1, lives = -1, lives_end = -1, wall_phase = -1, part_end = -1;
    int destroyed[3] = {-1, -1, -1};
    Play(4, events, 18610, runs[run], [&](std::uint64_t n) {
      if (entered < 0 && LEVELPART == 3) {
        entered = int(n);
        lives = Lives;
      }
      for (int g = 0; g < 3; ++g)
        if (destroyed[g] < 0 && ScriptSlots[347 + g] == -1) destroyed[g] = int(n);
      if (wall_phase < 0 && ScriptSlots[350] == 1) wall_phase = int(n);
      lives_end = Lives;
      part_end = LEVELPART;
    });
    ASSERT_GT(entered, 0);
    for (int g = 0; g < 3; ++g) EXPECT_GT(destroyed[g], entered) << g;
    EXPECT_GT(wall_phase, std::max({destroyed[0], destroyed[1], destroyed[2]}));
    EXPECT_EQ(part_end, 3);
    EXPECT_EQ(lives_end, lives);
  }
  SamePictures(runs[0], runs[1], {"crushers.png", "crushers_down.png"});
}

}  // namespace
}  // namespace level3test
