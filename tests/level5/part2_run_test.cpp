// Level 5's second part played from keys on the generated data.
// Run A: from checkpoint 4 the hero walks east along the cliff, shoots open
// the spot in his way, jumps up the steps to the cliff top's air, walks back
// west and drops through the gap beside the girders' lift onto the wall
// switch's ledge, presses the switch, walks off west and sinks down past the
// volley shaft's projectiles to the ledge of the swim extra, takes it and
// swims down and east to checkpoint 6.
// Run B: from checkpoint 6 the hero swims east above the mines and down to
// the teleporter below the arena, walks into the arena, jumps and shoots the
// bottle machine's face until it is wrecked, takes the key, is walked back,
// takes teleporter 7104 into the piranha water, swims below the krakens'
// reach west to the key gauge, which opens the column to checkpoint 7, then
// up past the first RS creature to the lowest charge's spot and waits below
// the four octopuses' box for its blast; rises into the box to the middle
// charge's spot and back, moves west under the box and rises along its west
// edge past the top charge's spot, waits above the box until the three
// charges have blown their columns open and swims west through them into
// the third part.
// A short run goes on east from the cliff top down the rock's drop into the
// fire-jet cave.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "host/script.h"
#include "level5/program_fixture.h"
#include "tools/mkdata/formats/file_io.h"

namespace level5test {
namespace {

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
  const Events rest = {{725, "key up right"},   {725, "key up space"},    {726, "key down left"},
                       {1649, "key up left"},   {2084, "key down lctrl"}, {2085, "key up lctrl"},
                       {2086, "key down left"}, {2221, "key up left"},    {3093, "key down right"},
                       {3311, "key up right"},  {3312, "key down right"}, {3312, "key down down"},
                       {3621, "key up right"},  {3663, "key up down"}};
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
    if (S(kCliffSpot) == 1 && spot_at < 0) spot_at = n;
    if (ExtraNotCarried(35) == 0 && air_at < 0) {
      air_at = n;
      air_timer = ExtraTimer;
    }
    if (S(kWallSwitch) == 1 && switch_at < 0) {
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

// Checkpoint 4 to checkpoint 6, with pictures: the start,
// the spot shot open, on the cliff top with the air, on the switch's ledge,
// sinking past the volley shaft, the swim extra taken, at checkpoint 6.
TEST_F(Level5Program, KeysGoFromTheCliffToCheckpointSix) {
  testutil::TempDir dir;
  const Events shots = {{100, "start.png"},  {420, "spot.png"},  {730, "air.png"},         {2090, "switch.png"},
                        {2800, "shaft.png"}, {3320, "swim.png"}, {3690, "checkpoint6.png"}};
  const std::filesystem::path a =
      PlayKeys<CliffWatch>(dir, 4, CliffToCheckpointSixKeys(), shots, 3700, [](const CliffWatch& w) {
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
      });
  EXPECT_NE(formats::ReadBinaryFile(a / "start.png"), formats::ReadBinaryFile(a / "checkpoint6.png"));
}

struct DropWatch : vpc::HostSink {
  DropWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, on_top_x = -1, in_drop = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (EdgeYAbsPos == 194) on_top_x = std::max(on_top_x, EdgeXAbsPos);  // the cliff top, row 20
    if (EdgeXAbsPos > 2650 && EdgeYAbsPos > 420 && EdgeYAbsPos < 600) in_drop = 1;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// From checkpoint 4 up to the cliff top and on east off its end, down the
// drop the rock rolls down into the fire-jet cave, onto the ledge under the
// nozzles.
TEST_F(Level5Program, KeysDropFromTheCliffTopIntoTheFireJetCave) {
  testutil::TempDir dir;
  Events keys = CliffToCheckpointSixKeys();
  keys.erase(std::remove_if(keys.begin(), keys.end(), [](const auto& k) { return k.first >= 725; }), keys.end());
  keys.push_back({725, "key up space"});
  keys.push_back({1400, "key up right"});
  const Events shots = {{880, "edge.png"}, {1200, "drop.png"}, {1790, "ledge.png"}};
  PlayKeys<DropWatch>(dir, 4, keys, shots, 1800, [](const DropWatch& w) {
    EXPECT_GT(w.on_top_x, 2650);  // along the cliff top to its end
    EXPECT_EQ(w.in_drop, 1);
    EXPECT_EQ(EdgeYAbsPos, 16 * 59 - 126);  // standing on the ledge, row 59
    EXPECT_GE(EdgeXAbsPos, 8 * 337 + 82);
    EXPECT_LE(EdgeXAbsPos, 8 * 345 + 82);
    EXPECT_EQ(w.lives, w.lives_at_start);
  });
}

struct ArenaWatch : vpc::HostSink {
  ArenaWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, freeze_at = -1, frozen_limit = -1, wreck_at = -1, key_at = -1;
  int release_at = -1, released_limit = -1, water_at = -1, water_x = -1, water_y = -1, gauge_at = -1;
  int gauge_done_at = -1, key_after_gauge = -1, checkpoint7_at = -1, rs_shot_at = -1;
  int charge_at[3] = {-1, -1, -1};  // the spots of 589, 590, 591 blown
  int columns_at = -1, part3_at = -1, part3_y = -1;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (S(kArena) == -1 && freeze_at < 0) {
      freeze_at = n;
      frozen_limit = CameraLeftLimit;
    }
    if (S(kBottleHits) < 0 && wreck_at < 0) wreck_at = n;
    if (S(kArenaKey) == -1 && key_at < 0) key_at = n;
    if (S(kArena) == -2 && release_at < 0) {
      release_at = n;
      released_limit = CameraLeftLimit;
    }
    if (release_at > 0 && EdgeYAbsPos > 2200 && water_at < 0) {
      water_at = n;
      water_x = EdgeXAbsPos;
      water_y = EdgeYAbsPos;
    }
    if (S(kKeyGaugeStep) > 0 && gauge_at < 0) gauge_at = n;
    if (S(kKeyGaugeStep) == -1 && gauge_done_at < 0) {
      gauge_done_at = n;
      key_after_gauge = ExtraNotCarried(15) == 0;
    }
    if (Level5Checkpoint == 7 && checkpoint7_at < 0) checkpoint7_at = n;
    if (FindSprite(7682) >= 0 && checkpoint7_at > 0 && rs_shot_at < 0) rs_shot_at = n;
    for (int k = 0; k < 3; ++k)
      if (S(kCharge1 + k) == -1 && charge_at[k] < 0) charge_at[k] = n;
    if (S(kChargeColumn1) == -1 && S(kChargeColumn1 + 1) == -1 && S(kChargeColumn1 + 2) == -1 && columns_at < 0)
      columns_at = n;
    if (LEVELPART == 3 && part3_at < 0) {
      part3_at = n;
      part3_y = EdgeYAbsPos;
    }
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// Checkpoint 6 through the arena, the key gauge and the three charges into
// the third part.
TEST_F(Level5Program, KeysGoThroughTheArenaAndTheKeyGaugeIntoPartThree) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  const Events keys = ReadKeys("part2_run_b_keys.txt");
  ASSERT_GT(keys.size(), 100u);
  const Events shots = {{100, "start.png"},  {2300, "pad.png"},     {2700, "fight.png"},       {3100, "wreck.png"},
                        {3600, "water.png"}, {5960, "gauge.png"},   {6060, "checkpoint7.png"}, {7400, "charge.png"},
                        {8250, "above.png"}, {8500, "columns.png"}, {8700, "part3.png"}};
  const fs::path a = PlayKeys<ArenaWatch>(dir, 6, keys, shots, 8710, [](const ArenaWatch& w) {
    EXPECT_GT(w.freeze_at, 2400);  // walked in, then the view froze
    EXPECT_EQ(w.frozen_limit, 2972);
    EXPECT_GT(w.wreck_at, w.freeze_at);  // six hits
    EXPECT_GT(w.key_at, w.wreck_at);     // the key taken from the wreck
    EXPECT_GT(w.release_at, w.key_at);   // walked back and released
    EXPECT_EQ(w.released_limit, 96);
    EXPECT_EQ(w.water_x, 2748);  // teleporter 7104's landing
    EXPECT_EQ(w.water_y, 2264);
    EXPECT_GT(w.gauge_at, w.water_at);  // the key used at the gauge
    EXPECT_GT(w.gauge_done_at, w.gauge_at);
    EXPECT_EQ(w.key_after_gauge, 0);
    EXPECT_GT(w.checkpoint7_at, w.gauge_done_at);  // through the opened column
    EXPECT_GT(w.rs_shot_at, w.checkpoint7_at);     // the RS creature fires at him
    EXPECT_GT(w.charge_at[2], w.checkpoint7_at);   // the lowest charge first, the top one last
    EXPECT_GT(w.charge_at[1], w.charge_at[2]);
    EXPECT_GT(w.charge_at[0], w.charge_at[1]);
    EXPECT_GT(w.columns_at, w.charge_at[0]);  // all three columns open
    EXPECT_GT(w.part3_at, w.columns_at);
    EXPECT_GE(w.part3_y, 2021);  // through the columns' open rows 132..134
    EXPECT_LE(w.part3_y, 2032);
    EXPECT_EQ(LEVELPART, 3);
    EXPECT_EQ(w.lives, w.lives_at_start);
  });
  EXPECT_NE(formats::ReadBinaryFile(a / "fight.png"), formats::ReadBinaryFile(a / "wreck.png"));
}

}  // namespace
}  // namespace level5test
