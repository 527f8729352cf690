// Level 5's first part played from keys on the generated data: from
// checkpoint 3 the hero walks west along the floor below the cabin, past the
// box octopuses, steps down to the third route's teleporter, is held for
// the start delay and lands in the rising arrows' cave; from there he
// crosses the four arrows, each while it is down, and the last teleporter
// hands him over to part 2 in the emptied cabin.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/script.h"
#include "level5/program_fixture.h"
#include "platform/sprite_draw.h"
#include "tools/mkdata/formats/file_io.h"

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

// The way through the rising arrows: the hero waits before each arrow's
// reach until it has sunk, then walks across while it stays down (about
// 44 frames for a reach of 22 units under water). The last one shares its
// reach with the teleporter, whose hold has to fall in that arrow's pause.
const std::vector<std::pair<int, std::string>> kRouteThreeKeys = {
    {30, "key down left"},    {400, "key up left"},     {478, "key down right"}, {496, "key up right"},
    {602, "key down right"},  {674, "key up right"},    {768, "key down right"}, {840, "key up right"},
    {940, "key down right"},  {1000, "key up right"},   {1086, "key down right"}, {1150, "key up right"},
};

struct PartTwoWatch : vpc::HostSink {
  PartTwoWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, lowest_in_cave = 1 << 30, cave_energy = -1;
  int part2_at = -1, arrival_x = -1, arrival_y = -1, arrows_risen = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (n == 470) cave_energy = Energy;
    if (n > 470 && LEVELPART == 1) lowest_in_cave = std::min(lowest_in_cave, Energy);
    for (int slot = 208; slot <= 211; ++slot)
      if (ScriptSlots[slot] == 20) arrows_risen |= 1 << (slot - 208);
    if (n > 470 && EdgeYAbsPos < 400 && arrival_x < 0) {  // the teleporter's place, set before the fade-in
      arrival_x = EdgeXAbsPos;
      arrival_y = EdgeYAbsPos;
    }
    if (LEVELPART == 2 && part2_at < 0) part2_at = n;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// Run B: checkpoint 3 to part 2 through the third route, twice, with the
// same pictures: in the cave before the arrows, under the first arrow's
// reach while it is down, held on the last teleporter, and in part 2.
TEST_F(Level5Program, KeysCrossTheRisingArrowsIntoPartTwoWithTheSamePicturesEveryTime) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  const std::vector<std::pair<int, std::string>> shots = {
      {470, "cave.png"}, {640, "arrow.png"}, {1120, "held.png"}, {1200, "part2.png"}};
  for (const char* run : {"a", "b"}) {
    const fs::path out = dir / run;
    fs::create_directories(out);
    std::vector<std::pair<int, std::string>> events = kRouteThreeKeys;
    for (const auto& [at, name] : shots) events.push_back({at, "snapshot " + (out / name).string()});
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::ofstream script(out / "keys.txt");
    for (const auto& [at, what] : events) script << at << " " << what << "\n";
    script.close();
    PartTwoWatch watch((out / "keys.txt").string(), 1220);
    Run(3, &watch);
    EXPECT_EQ(watch.arrows_risen, 0xF);  // all four rose while he passed
    EXPECT_EQ(watch.lowest_in_cave, watch.cave_energy);  // and none touched him
    EXPECT_EQ(watch.lives, watch.lives_at_start);
    EXPECT_GT(watch.part2_at, 1100);
    EXPECT_EQ(watch.arrival_x, 1241);
    EXPECT_EQ(watch.arrival_y, 306);
    EXPECT_EQ(LEVELPART, 2);
    EXPECT_EQ(ScriptSlots[212], 1);
    EXPECT_EQ(ScriptSlots[4], 0);  // out of the water
    CleanUp();
  }
  for (const auto& [at, name] : shots) {
    const formats::Bytes a = formats::ReadBinaryFile(dir / "a" / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, formats::ReadBinaryFile(dir / "b" / name)) << name;
  }
  EXPECT_NE(formats::ReadBinaryFile(dir / "a" / "held.png"), formats::ReadBinaryFile(dir / "a" / "part2.png"));
}

}  // namespace
}  // namespace level5test
