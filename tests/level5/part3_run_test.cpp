// Level 5's third part played from keys on the generated data.
// Run A: from checkpoint 8 the hero swims west of the checkpoint's floor
// and down into the fish arena, whose view locks; level with the swarm's
// leader he fires until it bursts and is steered back, takes the energy
// extra above the arena, swims down west of the octopuses, shoots the three
// mines from the shaft's side, sinks through the lightning to the dive and
// is handed to the automatic scroll. In the free swim east he passes above
// the X creature, takes the energy extra and the smart bomb off the floor,
// sets the bomb off as both chasing X creatures are in view, keeps above
// the morays, waits for the crushers' jaws to open and drops into
// checkpoint 10's box.
// Run B: from checkpoint 10 through the eleven scroll steps: past the gate
// and up the first shaft, east above the lava with the gauge room's spot
// shot open, west through the RM room until both its appearances are shot,
// up the crusher hall timing the jaws, east with extra 30 whose hunter eats
// the piranhas while the hero keeps above their lanes, the second swarm shot
// from out of its reach, its extras 41 and 16 once they have landed, down
// past the first RS creature, the gauge room again, above the lava west,
// down beside the gate and over it, the second RS creature, and the
// teleporter into the end room.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "host/script.h"
#include "level5/program_fixture.h"

namespace level5test {
namespace {

struct WestHalfWatch : vpc::HostSink {
  WestHalfWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, arena_at = -1, arena_left = -1, swarm_done_at = -1, released_at = -1;
  int mines_at[3] = {-1, -1, -1}, follower_done_at = -1, dive_at = -1, closed_at = -1, chasers_dead_at = -1;
  int checkpoint10_at = -1, part = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (FishArenaState == 1 && arena_at < 0) {
      arena_at = n;
      arena_left = CameraLeftLimit;
    }
    if (S(kArenaSwarmHits) <= -100 && swarm_done_at < 0) swarm_done_at = n;
    if (FishArenaState == 2 && released_at < 0) released_at = n;
    for (int k = 0; k < 3; ++k)
      if (S(kMine1 + k) != 0 && mines_at[k] < 0) mines_at[k] = n;
    if (S(kPathFollower) == -1 && follower_done_at < 0) follower_done_at = n;
    if (CameraMode == 10 && dive_at < 0) dive_at = n;
    if (S(kDiveClosed) == 1 && closed_at < 0) closed_at = n;
    if (S(kChaser1State) < 0 && S(kChaser2State) < 0 && chasers_dead_at < 0) chasers_dead_at = n;
    if (Level5Checkpoint == 10 && checkpoint10_at < 0) checkpoint10_at = n;
    if (n > 20) part |= 1 << LEVELPART;
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, KeysTakeTheArenaTheMinesAndTheDiveToCheckpointTen) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  const Events keys = ReadKeys("part3_run_a_keys.txt");
  ASSERT_GT(keys.size(), 100u);
  const Events shots = {{100, "start.png"},  {2400, "arena.png"},   {4300, "extra.png"},
                        {5100, "mines.png"}, {6000, "dive.png"},    {7000, "xcreature.png"},
                        {7900, "bomb.png"},  {10400, "morays.png"}, {12190, "checkpoint10.png"}};
  PlayKeys<WestHalfWatch>(dir, 8, keys, shots, 12200, [](const WestHalfWatch& w) {
    EXPECT_GT(w.arena_at, 1000);  // swum down into it
    EXPECT_GT(w.swarm_done_at, w.arena_at);
    EXPECT_GT(w.released_at, w.swarm_done_at);  // steered back first
    EXPECT_GT(w.mines_at[0], w.released_at);
    EXPECT_GT(w.mines_at[1], w.mines_at[0]);
    EXPECT_GT(w.mines_at[2], w.mines_at[1]);
    EXPECT_GT(w.follower_done_at, w.mines_at[2]);
    EXPECT_GT(w.dive_at, w.mines_at[2]);
    EXPECT_GT(w.closed_at, w.dive_at);  // the entrance shut behind him
    EXPECT_GT(w.chasers_dead_at, w.closed_at);
    EXPECT_GT(w.checkpoint10_at, w.chasers_dead_at);
    EXPECT_EQ(w.part, 1 << 3);  // part 3 all the way
    EXPECT_EQ(w.lives, w.lives_at_start);
  });
}

struct EastHalfWatch : vpc::HostSink {
  EastHalfWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, step_at[12] = {}, skipped = 0, gauge_open_in[12] = {}, rm_dead_at = -1;
  int piranhas_dead_at = -1, swarm_dead_at = -1, extras_at = -1, rs1_dead_at = -1, gate_at = -1, rs2_dead_at = -1;
  int part4_at = -1, arrival_x = -1, arrival_y = -1, last_step = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    const int step = Level5ScrollStep;
    if (LEVELPART == 3 && step != last_step) {
      if (step != last_step + 1) skipped += 1;
      if (step >= 0 && step < 12) step_at[step] = n;
      last_step = step;
    }
    if (LEVELPART == 3 && S(kGaugeTimer) > 0 && step >= 0 && step < 12) gauge_open_in[step] = 1;
    if (S(kRmSecondHits) == -100 && rm_dead_at < 0) rm_dead_at = n;
    bool piranhas = true;
    for (int k = 0; k < 5; ++k) piranhas = piranhas && S(kPiranha1Lives + 4 * k) < 0;
    if (piranhas && piranhas_dead_at < 0) piranhas_dead_at = n;
    if (S(kPoolSwarmHits) <= -100 && swarm_dead_at < 0) swarm_dead_at = n;
    if (S(kExtra16Taken) != 0 && S(kExtra41Taken) != 0 && extras_at < 0) extras_at = n;
    if (S(kRsFirstState) == -100 && rs1_dead_at < 0) rs1_dead_at = n;
    if (S(kGateCounter) == -1 && gate_at < 0) gate_at = n;
    if (S(kRsSecondState) == -100 && rs2_dead_at < 0) rs2_dead_at = n;
    if (LEVELPART == 4 && part4_at < 0) {
      part4_at = n;
      arrival_x = EdgeXAbsPos;
      arrival_y = EdgeYAbsPos;
    }
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, KeysScrollThroughTheElevenStepsIntoTheEndRoom) {
  testutil::TempDir dir;
  const Events keys = ReadKeys("part3_run_b_keys.txt");
  ASSERT_GT(keys.size(), 100u);
  const Events shots = {{100, "start.png"},  {1000, "east.png"},   {2500, "rm.png"},    {4500, "crushers.png"},
                        {6000, "pool.png"},  {12000, "swarm.png"}, {19500, "rs1.png"},  {21000, "gauge.png"},
                        {22300, "gate.png"}, {22700, "rs2.png"},   {23290, "part4.png"}};
  PlayKeys<EastHalfWatch>(dir, 10, keys, shots, 23300, [](const EastHalfWatch& w) {
    EXPECT_EQ(w.skipped, 0);  // one step at a time
    for (int step = 2; step <= 11; ++step) EXPECT_GT(w.step_at[step], w.step_at[step - 1]) << step;
    EXPECT_GT(w.step_at[1], 200);
    EXPECT_EQ(w.gauge_open_in[3], 1);  // shot open on the way up: no octopus stop
    EXPECT_EQ(w.gauge_open_in[8], 1);  // and on the way down
    EXPECT_GT(w.rm_dead_at, w.step_at[4]);
    EXPECT_LT(w.rm_dead_at, w.step_at[5]);
    EXPECT_GT(w.piranhas_dead_at, w.step_at[6]);
    EXPECT_GT(w.swarm_dead_at, w.piranhas_dead_at);
    EXPECT_GT(w.extras_at, w.swarm_dead_at);
    EXPECT_LT(w.extras_at, w.step_at[7]);
    EXPECT_GT(w.rs1_dead_at, w.step_at[7]);
    EXPECT_LT(w.rs1_dead_at, w.step_at[8]);
    EXPECT_GT(w.gate_at, w.step_at[10]);
    EXPECT_GT(w.rs2_dead_at, w.step_at[11]);
    EXPECT_GT(w.part4_at, w.rs2_dead_at);
    EXPECT_NEAR(w.arrival_x, 100, 2);  // the teleport's own frame may move him a step
    EXPECT_NEAR(w.arrival_y, 370, 8);
    EXPECT_EQ(w.lives, w.lives_at_start);
  });
}

// A life lost in the free swim east of the dive, with checkpoint 8 the last
// one touched: the program starts the hero again at checkpoint 8, swimming
// in the view that follows him, and he stays alive there (the view left in
// the free swim's scroll ran off east with him until he was crushed).
struct FreeSwimDeathWatch : vpc::HostSink {
  int lives_before = -1, lives_after = -1, camera_after = -1, x_after = -1, lives_at_end = -1, x_at_end = -1;
  void OnRetrace(std::uint64_t retrace) override {
    const int n = int(retrace);
    if (n == 40) {  // in the free swim two scroll steps on, the life lost
      lives_before = Lives;
      CameraMode = 0;
      HeroOnLand = 1;
      HeroFigureA = HeroFigureB = 1;
      AutoScrollDirection = 1;
      Level5ScrollStep = 2;
      S(kDiveClosed) = 1;
      HeroAlive = 0;
    }
    if (n == 200) {  // started again
      lives_after = Lives;
      camera_after = CameraMode;
      x_after = EdgeXAbsPos;
    }
    lives_at_end = Lives;
    x_at_end = EdgeXAbsPos;
    if (n >= 1400) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, ALifeLostInTheFreeSwimStartsAgainSwimmingAtCheckpointEight) {
  FreeSwimDeathWatch watch;
  Run(8, &watch);
  EXPECT_EQ(watch.lives_after, watch.lives_before - 1);
  EXPECT_EQ(watch.x_after, 1699);
  EXPECT_EQ(watch.camera_after, 1);
  EXPECT_EQ(watch.lives_at_end, watch.lives_after);  // 600 frames on
  EXPECT_EQ(watch.x_at_end, 1699);
  EXPECT_EQ(Level5Checkpoint, 8);
  CleanUp();
}

}  // namespace
}  // namespace level5test
