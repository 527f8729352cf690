// The upper floor of the second part played as the program plays it, on the
// generated data, with a recorded key script.
#include <algorithm>
#include <vector>

#include "engine/sprites.h"
#include "platform/arena.h"
#include "program_run.h"

namespace level3test {
namespace {

class Part2UpperRun : public ProgramRun {};

// One rising pair of the upper floor as a run shows it: each burst with the
// hit counter and the pair's x before its frame, the energy lost in it, and
// whether the burst's explosion is there.
struct PairWatch {
  PairWatch(int k, int phase, int hit, int burst) : key(k), phase_slot(phase), hit_slot(hit), burst_key(burst) {}
  int key, phase_slot, hit_slot, burst_key;
  struct Burst {
    int at, hits, x, lost;
    bool exploded;
  };
  std::vector<Burst> bursts;
  int phase = 0, hits = 0, x = 0, energy = 0;

  void Watch(int n) {
    const int now = ScriptSlots[phase_slot];
    if (phase == 3 && now == 0) bursts.push_back({n, hits, x, energy - Energy, FindSprite(burst_key) >= 0});
    phase = now;
    hits = ScriptSlots[hit_slot];
    const int e = FindSprite(key);
    if (e >= 0) x = SpriteX[e];
    energy = Energy;
  }
};

// From start 5 the script plays the start-5 route up the long flight to its
// step on row 53. There the hero walks east over the planks onto the upper
// floor, to where the first pair rises out of it and walks at him, and
// shoots it: the third counted hit bursts it, no energy lost. He walks on to
// where the second pair rises, shoots it the same way and reaches checkpoint
// 8. Walking back west to the flight he sets both pairs off again behind
// him; each walks to its stop and bursts there short of him, fewer than
// three hits counted and no energy lost. From the flight's step the start-5
// route goes on: the weight at the flight's top, six landings on the lever,
// checkpoints 9 and 10 and the end room, no life lost on the way.
TEST_F(Part2UpperRun, FromStartFiveTheUpperFloorAndItsPairsAreMetOnTheWayUp) {
  const std::vector<std::pair<int, std::string>> events =
      ScriptWithSnapshots("part2_upper_start5.txt", {{6740, "first_pair.png"},
                                                     {6940, "second_pair.png"},
                                                     {7140, "checkpoint8.png"},
                                                     {7540, "pairs_behind.png"},
                                                     {13350, "end_room_entry.png"}});
  const fs::path out = RunFolder("upper");
  {
    PairWatch first(6216, 263, 264, 200), second(6218, 266, 267, 201);
    int lives = -1, lives_end = -1, on_planks = 0, upper_floor = -1, checkpoint8 = -1, energy8 = -1;
    int weight_taken = -1, checkpoint9 = -1, checkpoint10 = -1, entered_end_room = -1;
    std::vector<int> press;  // the press's height as it came
    Play(5, events, 13360, out, [&](std::uint64_t n) {
      if (lives < 0) lives = Lives;
      first.Watch(int(n));
      second.Watch(int(n));
      const bool standing = HeroOnGround == 1 && EdgeYAbsPos == 722;
      // Between the flight's step on row 53 (X 3691) and the floor's west
      // end only the planks carry him.
      if (standing && EdgeXAbsPos > 3700 && EdgeXAbsPos < 3760) on_planks += 1;
      if (upper_floor < 0 && standing && EdgeXAbsPos >= 3790) upper_floor = int(n);
      if (checkpoint8 < 0 && Level3Checkpoint == 8) {
        checkpoint8 = int(n);
        energy8 = Energy;
        EXPECT_EQ(EdgeYAbsPos, 722);
        EXPECT_GT(EdgeXAbsPos, 3879);
        EXPECT_LT(EdgeXAbsPos, 3906);
      }
      if (weight_taken < 0 && S(kWeight) == 1) weight_taken = int(n);
      if (press.empty() || press.back() != S(kPress)) press.push_back(S(kPress));
      if (checkpoint9 < 0 && Level3Checkpoint == 9) checkpoint9 = int(n);
      if (checkpoint10 < 0 && Level3Checkpoint == 10) checkpoint10 = int(n);
      if (entered_end_room < 0 && LEVELPART == 3) {
        entered_end_room = int(n);
        EXPECT_NE(MegaMark, -1);
        EXPECT_EQ(CameraLeftLimit, 3406);
      }
      lives_end = Lives;
    });
    EXPECT_GT(on_planks, 100);  // walked over them both ways
    ASSERT_GT(upper_floor, 0);
    // Each pair: shot down first (three counted hits), then burst at its
    // stop x on the way back; never a touch.
    for (const PairWatch* p : {&first, &second}) {
      ASSERT_EQ(p->bursts.size(), 2u) << p->key;
      const PairWatch::Burst& shot = p->bursts[0];
      const PairWatch::Burst& stop = p->bursts[1];
      EXPECT_EQ(shot.hits, 3) << p->key;
      EXPECT_GT(shot.x, 3830) << p->key;
      EXPECT_LT(stop.hits, 3) << p->key;
      EXPECT_LE(stop.x, 3832) << p->key;  // one step before the stop (3830)
      for (const PairWatch::Burst& b : {shot, stop}) {
        EXPECT_EQ(b.lost, 0) << p->key << " at " << b.at;
        EXPECT_TRUE(b.exploded) << p->key << " at " << b.at;
      }
      EXPECT_GT(shot.at, upper_floor);
      EXPECT_LT(shot.at, checkpoint8);
      EXPECT_GT(stop.at, checkpoint8);
      EXPECT_LT(stop.at, weight_taken);
    }
    EXPECT_EQ(energy8, 2100);  // as he came up the flight
    EXPECT_GT(weight_taken, checkpoint8);
    EXPECT_EQ(press, (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
    EXPECT_GT(checkpoint9, weight_taken);
    EXPECT_GT(checkpoint10, checkpoint9);
    EXPECT_GT(entered_end_room, checkpoint10);
    EXPECT_EQ(lives_end, lives);
  }
  ExpectPictures(out,
                 {"first_pair.png", "second_pair.png", "checkpoint8.png", "pairs_behind.png", "end_room_entry.png"});
}

// The same script up to checkpoint 8; then the hero walks back to where
// the second pair rises and stays there without firing. The pair touches
// him three times, each touch bursting it and costing 1000 energy; the
// third takes his last energy and a life. He starts again at checkpoint 8
// with full energy.
TEST_F(Part2UpperRun, FromStartFiveADeathOnTheUpperFloorRestartsAtCheckpointEight) {
  std::vector<std::pair<int, std::string>> events =
      ScriptWithSnapshots("part2_upper_start5.txt", {{7440, "touch.png"}, {7990, "restart.png"}});
  // The script's keys after 7120 (where he sets off west from checkpoint 8)
  // are left out: he stops on the second pair's spot.
  std::erase_if(events, [](const auto& e) { return e.first > 7120 && e.second.rfind("snapshot", 0) != 0; });
  events.push_back({7314, "key up left"});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const fs::path out = RunFolder("death");
  {
    PairWatch second(6218, 266, 267, 201);
    int lives = -1, lost_at = -1, restart_x = 0, restart_y = 0, restart_energy = 0, restart_checkpoint = 0;
    Play(5, events, 8000, out, [&](std::uint64_t n) {
      if (lives < 0) lives = Lives;
      second.Watch(int(n));
      if (lost_at < 0 && Lives == lives - 1) {
        lost_at = int(n);
        restart_x = EdgeXAbsPos;
        restart_y = EdgeYAbsPos;
        restart_energy = Energy;
        restart_checkpoint = Level3Checkpoint;
      }
    });
    // The two shot bursts on the way east, then three touches.
    ASSERT_EQ(second.bursts.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
      const PairWatch::Burst& b = second.bursts[i];
      EXPECT_EQ(b.lost, 1000) << b.at;
      EXPECT_LT(b.hits, 3) << b.at;
      EXPECT_GT(b.x, 3830) << b.at;  // short of its stop: it met him
      EXPECT_TRUE(b.exploded) << b.at;
    }
    ASSERT_GT(lost_at, second.bursts[3].at);
    EXPECT_EQ(restart_checkpoint, 8);
    EXPECT_EQ(restart_x, 3893);
    EXPECT_EQ(restart_y, 722);
    EXPECT_EQ(restart_energy, 5000);
  }
  ExpectPictures(out, {"touch.png", "restart.png"});
}

}  // namespace
}  // namespace level3test
