// Level 5's first part played from keys on the generated data. From the
// start the hero walks the shore above the lagoon, jumps the flooded
// shaft's mouth, shoots the hidden wall before the door and takes the air
// behind it. From checkpoint 3 the hero walks west along the floor below the cabin, past the
// box octopuses, steps down to the third route's teleporter, is held for
// the start delay and lands in the rising arrows' cave; from there he
// crosses the four arrows, each while it is down, and the last teleporter
// hands him over to part 2 in the emptied cabin.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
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

using Events = std::vector<std::pair<int, std::string>>;

// Plays `keys` from the start at `position` twice, each run watched by a
// fresh Watch(script, limit) that `check` looks at, with the pictures of
// `shots` taken; both runs must give the same pictures. Returns the folder
// of the first run's pictures.
template <class Watch, class Check>
std::filesystem::path PlayTwice(const testutil::TempDir& dir, int position, const Events& keys, const Events& shots,
                                int limit, Check check) {
  namespace fs = std::filesystem;
  for (const char* run : {"a", "b"}) {
    SCOPED_TRACE(run);
    const fs::path out = dir / run;
    fs::create_directories(out);
    Events events = keys;
    for (const auto& [at, name] : shots) events.push_back({at, "snapshot " + (out / name).string()});
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::ofstream script(out / "keys.txt");
    for (const auto& [at, what] : events) script << at << " " << what << "\n";
    script.close();
    Watch watch((out / "keys.txt").string(), limit);
    Level5Program::Run(position, &watch);
    check(watch);
    Level5Program::CleanUp();
  }
  for (const auto& [at, name] : shots) {
    const formats::Bytes a = formats::ReadBinaryFile(dir / "a" / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, formats::ReadBinaryFile(dir / "b" / name)) << name;
  }
  return dir / "a";
}

// The shore: east along the three steps and the walk above the lagoon, a
// jump over the shaft's mouth, on to the hidden wall before the gate, one
// shot at it (two hits, the weapon fires a pair), a step forward onto the
// air, and back west to the mouth.
const Events kShoreKeys = {
    {30, "key down right"},  {707, "key down space"}, {713, "key up space"},  {1198, "key up right"},
    {1214, "key down lctrl"}, {1218, "key up lctrl"}, {1220, "key down right"}, {1231, "key up right"},
    {1232, "key down left"},  {1690, "key up left"},
};

struct ShoreWatch : vpc::HostSink {
  ShoreWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, wall_opened_at = -1, air_at = -1, air_timer = -1;
  int highest_over_mouth = 1 << 30, under_water = 0, checkpoint = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (EdgeXAbsPos >= 466 && EdgeXAbsPos <= 482 && n < 800) highest_over_mouth = std::min(highest_over_mouth, EdgeYAbsPos);
    if (ScriptSlots[36] == 1 && wall_opened_at < 0) wall_opened_at = n;
    if (ExtraNotCarried(35) == 0 && air_at < 0) {
      air_at = n;
      air_timer = ExtraTimer;
    }
    under_water |= ScriptSlots[4];
    checkpoint |= Level5Checkpoint;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// The first stretch of the part: the start to the flooded shaft's mouth with the
// air, twice, with the same pictures: the start, over the mouth, the wall
// bursting, the air taken, and back at the mouth.
TEST_F(Level5Program, KeysWalkTheShoreAndTakeTheAirBehindTheHiddenWallWithTheSamePicturesEveryTime) {
  testutil::TempDir dir;
  const Events shots = {
      {100, "start.png"}, {730, "mouth.png"}, {1218, "wall.png"}, {1250, "air.png"}, {1720, "back.png"}};
  PlayTwice<ShoreWatch>(dir, 0, kShoreKeys, shots, 1720, [](const ShoreWatch& w) {
    EXPECT_LT(w.highest_over_mouth, 338);  // in the air over the mouth
    EXPECT_GT(w.wall_opened_at, 1214);
    EXPECT_LT(w.wall_opened_at, 1230);
    EXPECT_GT(w.air_at, w.wall_opened_at);
    EXPECT_EQ(w.air_timer, 2000);
    EXPECT_EQ(w.under_water, 0);
    EXPECT_EQ(w.checkpoint, 0);  // checkpoint 1's box counts only once its marker is shown
    EXPECT_EQ(w.lives, w.lives_at_start);
    EXPECT_EQ(ScriptSlots[36], -1);  // the air is taken
    EXPECT_EQ(ExtraTimer, 2000);     // and runs only under water
    EXPECT_EQ(EdgeYAbsPos, 338);
    EXPECT_GT(EdgeXAbsPos, 482);  // beside the mouth
    EXPECT_LT(EdgeXAbsPos, 520);
    EXPECT_GT(Energy, 0);
  });
}

// The way through the rising arrows: the hero waits before each arrow's
// reach until it has sunk, then walks across while it stays down (about
// 44 frames for a reach of 22 units under water). The last one shares its
// reach with the teleporter, whose hold has to fall in that arrow's pause.
const Events kRouteThreeKeys = {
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

// Checkpoint 3 to part 2 through the third route, twice, with the
// same pictures: in the cave before the arrows, under the first arrow's
// reach while it is down, held on the last teleporter, and in part 2.
TEST_F(Level5Program, KeysCrossTheRisingArrowsIntoPartTwoWithTheSamePicturesEveryTime) {
  testutil::TempDir dir;
  const Events shots = {{470, "cave.png"}, {640, "arrow.png"}, {1120, "held.png"}, {1200, "part2.png"}};
  const std::filesystem::path a =
      PlayTwice<PartTwoWatch>(dir, 3, kRouteThreeKeys, shots, 1220, [](const PartTwoWatch& w) {
        EXPECT_EQ(w.arrows_risen, 0xF);              // all four rose while he passed
        EXPECT_EQ(w.lowest_in_cave, w.cave_energy);  // and none touched him
        EXPECT_EQ(w.lives, w.lives_at_start);
        EXPECT_GT(w.part2_at, 1100);
        EXPECT_EQ(w.arrival_x, 1241);
        EXPECT_EQ(w.arrival_y, 306);
        EXPECT_EQ(LEVELPART, 2);
        EXPECT_EQ(ScriptSlots[212], 1);
        EXPECT_EQ(ScriptSlots[4], 0);  // out of the water
      });
  EXPECT_NE(formats::ReadBinaryFile(a / "held.png"), formats::ReadBinaryFile(a / "part2.png"));
}

}  // namespace
}  // namespace level5test
