// Level 5's first part played from keys on the generated data: from
// checkpoint 3 the hero walks west along the floor below the cabin, past the
// box octopuses, steps down to the third route's teleporter, is held for
// the start delay and lands in the rising arrows' cave.
#include <algorithm>
#include <fstream>

#include "host/script.h"
#include "level5/program_fixture.h"
#include "platform/sprite_draw.h"

namespace level5test {
namespace {

struct RouteWatch : vpc::HostSink {
  RouteWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int most_delay = -3, held_x = -1, lowest_energy = 1 << 30, lives_at_start = -1, lives = -1;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (StartDelay >= 0 && LEVELPART == 1 && ScriptSlots[200] == 0) held_x = EdgeXAbsPos;
    most_delay = std::max(most_delay, StartDelay);
    if (n > 20) lowest_energy = std::min(lowest_energy, Energy);
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, KeysWalkFromCheckpointThreeIntoTheRisingArrowsCave) {
  testutil::TempDir dir;
  const std::filesystem::path script = dir / "route3.txt";
  std::ofstream(script) << "30 key down left\n400 key up left\n";
  RouteWatch watch(script.string(), 520);
  Run(3, &watch);
  EXPECT_EQ(watch.held_x, 1259);  // on the teleporter, held for the start delay
  EXPECT_EQ(watch.most_delay, 21);  // the engine counts the hold up to 21, then -2
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(ScriptSlots[200], 3);
  EXPECT_EQ(EdgeXAbsPos, 1750);
  EXPECT_NEAR(EdgeYAbsPos, 1123, 1);  // on the cave's floor, row 78
  EXPECT_EQ(watch.lives, watch.lives_at_start);
  EXPECT_GT(watch.lowest_energy, 0);
  EXPECT_LT(watch.lowest_energy, 5000);  // the octopuses bit on the way
  CleanUp();
}

}  // namespace
}  // namespace level5test
