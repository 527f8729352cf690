// Level 5's second part played from keys on the generated data: from
// checkpoint 4 the hero walks east along the cliff, shoots open the spot
// in his way, jumps up the steps to the cliff top's air, walks back west
// and drops through the gap beside the girders' lift onto the wall
// switch's ledge, presses the switch, walks off west and sinks down past
// the volley shaft's projectiles to the ledge of the swim extra, takes it
// and swims down and east to checkpoint 6.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "host/script.h"
#include "level5/program_fixture.h"
#include "tools/mkdata/formats/file_io.h"

namespace level5test {
namespace {

using Events = std::vector<std::pair<int, std::string>>;

// Key lines: right from 50 with a shot every 12 retraces at the spot, a
// jump every 40 up the steps, the air taken at 725; west to the gap; the
// switch; west off its ledge; east to the swim extra; down and east.
Events CliffToCheckpointSixKeys() {
  Events keys = {{50, "key down right"}};
  for (int at = 300; at <= 408; at += 12) {
    keys.push_back({at, "key down lctrl"});
    keys.push_back({at + 4, "key up lctrl"});
  }
  for (int at = 440; at <= 720; at += 40) {
    keys.push_back({at, "key down space"});
    if (at < 720) keys.push_back({at + 8, "key up space"});
  }
  const Events rest = {{725, "key up right"},    {725, "key up space"},    {726, "key down left"},
                       {1649, "key up left"},    {2084, "key down lctrl"}, {2085, "key up lctrl"},
                       {2086, "key down left"},  {2221, "key up left"},    {3093, "key down right"},
                       {3311, "key up right"},   {3312, "key down right"}, {3312, "key down down"},
                       {3621, "key up right"},   {3663, "key up down"}};
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

struct CliffWatch : vpc::HostSink {
  CliffWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, spot_at = -1, air_at = -1, air_timer = -1, switch_at = -1, switch_x = -1;
  int switch_y = -1, swim_at = -1, swim_x = -1, checkpoint6_at = -1, lowest_energy = 1 << 30, part = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (ScriptSlots[284] == 1 && spot_at < 0) spot_at = n;
    if (ExtraNotCarried(35) == 0 && air_at < 0) {
      air_at = n;
      air_timer = ExtraTimer;
    }
    if (ScriptSlots[405] == 1 && switch_at < 0) {
      switch_at = n;
      switch_x = EdgeXAbsPos;
      switch_y = EdgeYAbsPos;
    }
    if (HeroOnLand == 0 && swim_at < 0) {
      swim_at = n;
      swim_x = EdgeXAbsPos;
    }
    if (Level5Checkpoint == 6 && checkpoint6_at < 0) checkpoint6_at = n;
    if (n > 20) lowest_energy = std::min(lowest_energy, Energy);
    if (n > 20) part |= 1 << LEVELPART;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// Checkpoint 4 to checkpoint 6, twice, with the same pictures: the start,
// the spot shot open, on the cliff top with the air, on the switch's ledge,
// sinking past the volley shaft, the swim extra taken, at checkpoint 6.
TEST_F(Level5Program, KeysGoFromTheCliffToCheckpointSixWithTheSamePicturesEveryTime) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  const Events shots = {{100, "start.png"},  {420, "spot.png"},  {730, "air.png"},     {2090, "switch.png"},
                        {2800, "shaft.png"}, {3320, "swim.png"}, {3690, "checkpoint6.png"}};
  for (const char* run : {"a", "b"}) {
    SCOPED_TRACE(run);
    const fs::path out = dir / run;
    fs::create_directories(out);
    Events events = CliffToCheckpointSixKeys();
    for (const auto& [at, name] : shots) events.push_back({at, "snapshot " + (out / name).string()});
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::ofstream script(out / "keys.txt");
    for (const auto& [at, what] : events) script << at << " " << what << "\n";
    script.close();
    CliffWatch w((out / "keys.txt").string(), 3700);
    Run(4, &w);
    EXPECT_GT(w.spot_at, 300);  // the spot in the way, shot open
    EXPECT_LT(w.spot_at, 420);
    EXPECT_EQ(w.air_timer, 8000);  // the cliff top's air
    EXPECT_GT(w.air_at, 700);
    EXPECT_GE(w.switch_x, 2160);  // pressed standing in its box
    EXPECT_LE(w.switch_x, 2180);
    EXPECT_GE(w.switch_y, 790);
    EXPECT_LE(w.switch_y, 815);
    EXPECT_GT(w.swim_at, w.switch_at);  // the swim extra, then swimming
    EXPECT_GT(w.swim_x, 2198);
    EXPECT_LT(w.swim_x, 2221);
    EXPECT_GT(w.checkpoint6_at, w.swim_at);
    EXPECT_EQ(w.part, 1 << 2);  // part 2 all the way
    EXPECT_EQ(w.lives, w.lives_at_start);
    EXPECT_GT(w.lowest_energy, 1000);
    EXPECT_EQ(Level5SwimExtraTaken, 1);
    CleanUp();
  }
  for (const auto& [at, name] : shots) {
    const formats::Bytes a = formats::ReadBinaryFile(dir / "a" / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, formats::ReadBinaryFile(dir / "b" / name)) << name;
  }
  EXPECT_NE(formats::ReadBinaryFile(dir / "a" / "start.png"), formats::ReadBinaryFile(dir / "a" / "checkpoint6.png"));
}

}  // namespace
}  // namespace level5test
