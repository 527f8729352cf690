// Level 3 played in one run from its first frame, by keys, on the generated
// data (tests/level3/scripts/whole_level.txt): the start-0 route to
// checkpoint 2, then on east from there through the hall into the climbing
// room, up to the stalker pair, over the ferries to checkpoint 3, down to
// the target room, through its door 1 and spots and by the teleporter into
// the realm, the vampire's fight, home and down into the second part.
//
// This is the level runs' determinism test: the longest run, played twice,
// gives the same pictures (the other runs play once).
#include <algorithm>
#include <vector>

#include "program_run.h"

namespace level3test {
namespace {

class WholeLevelRun : public ProgramRun {};

// What the run shows, looked at every retrace.
struct WholeLevelWatch {
  int checkpoint2_at = -1, lives_at_checkpoint2 = -1, lost_after_checkpoint2 = 0, lives = -1;
  // The lowered monsters of the hall east of checkpoint 2: beaten by four
  // counted hits or by touching the hero.
  int shot_down = 0, touched = 0, last_state = 0, hits = 0, stopped_at = -1;
  int climbing_room_at = -1;
  // The climbing room: kind 12 on the walkway, the high jump, the super
  // weapon and the stalker pair.
  int energy_taken_at = -1, full_energy = 0, high_jump_at = -1, weapon_at = -1, pair_dead_at = -1, pair_hits = 0;
  int latch = 0, pair_dead_y = 0;
  // The ferries, checkpoint 3 with the flyers' lost life, the way down.
  std::vector<int> ferries;
  int checkpoint3_at = -1, checkpoint3_x = 0, lost_after_checkpoint3 = 0, restart_x = 0, restart_y = 0;
  int pair_after_restart = 0, energy_at_edge = -1, below_at = -1, energy_below = -1;
  // The target room: door 1's steps and the spots in the order they broke.
  std::vector<int> door1_steps, spots;
  int lives_below = -1, door1_var = -1, energy_in_realm = -1;
  // The teleporter's hold and the realm's arrival.
  int hold_frames = 0, realm_at = -1, realm_x = 0, realm_y = 0, checkpoint4_at = -1;
  // The realm: checkpoint 5 and the vampire's fight.
  int checkpoint5_at = -1, lost_before_beaten = 0, lost_after_beaten = 0, lost_after_home = 0;
  VampireFight fight;
  // Home: door 2's steps, the rune pages, the switches, the second part.
  WayIntoPartTwo way;

  void Look(std::uint64_t n) {
    if (checkpoint2_at < 0 && Level3Checkpoint == 2) {
      checkpoint2_at = int(n);
      lives_at_checkpoint2 = Lives;
    }
    if (checkpoint2_at >= 0 && lives >= 0 && Lives < lives) {
      if (checkpoint3_at < 0) {
        ++lost_after_checkpoint2;
      } else if (realm_at >= 0) {
        ++(fight.home_at >= 0 ? lost_after_home : fight.beaten_at < 0 ? lost_before_beaten : lost_after_beaten);
      } else if (++lost_after_checkpoint3 == 1) {
        restart_x = EdgeXAbsPos;
        restart_y = EdgeYAbsPos;
        pair_after_restart = S(kStalkersGone);
      }
    }
    lives = Lives;
    if (checkpoint2_at < 0) return;
    const int state = S(kLoweredMonsterState);
    if (last_state == 2 && state == 3) ++(hits >= 4 ? shot_down : touched);
    last_state = state;
    hits = S(kLoweredMonsterHits);
    if (stopped_at < 0 && S(kLoweredMonsterDone) == 1) stopped_at = EdgeXAbsPos;
    if (climbing_room_at < 0 && EdgeXAbsPos >= 1393 && EdgeYAbsPos == 1122 && HeroOnGround == 1)
      climbing_room_at = int(n);
    if (climbing_room_at < 0) return;
    if (energy_taken_at < 0 && S(kStoreEnergyTaken) == 1) {
      energy_taken_at = int(n);
      full_energy = Energy;
    }
    if (high_jump_at < 0 && JumpProfileLength == 38) high_jump_at = int(n);
    if (weapon_at < 0 && S(kStalkerFight) == 1) weapon_at = int(n);
    latch = std::max(latch, S(kStalkerChaseLatch));
    if (pair_dead_at < 0 && S(kStalkersGone) == 1) {
      pair_dead_at = int(n);
      pair_hits = S(kStalkerHits);
      pair_dead_y = EdgeYAbsPos;
    }
    NoteFerriesStoodOn(ferries);
    if (checkpoint3_at < 0 && Level3Checkpoint == 3) {
      checkpoint3_at = int(n);
      checkpoint3_x = EdgeXAbsPos;
    }
    if (lost_after_checkpoint3 == 0) return;
    // After the restart: the upper storey's east end, then the target room's
    // floor below the way down.
    if (energy_at_edge < 0 && EdgeXAbsPos >= 2300 && EdgeYAbsPos == 834) energy_at_edge = Energy;
    if (below_at < 0 && EdgeXAbsPos >= 2450 && EdgeYAbsPos == 1122) {
      below_at = int(n);
      energy_below = Energy;
      lives_below = Lives;
    }
    if (below_at < 0) return;
    door1_var = V(kTargetDoorAVar);
    if (realm_at < 0) energy_in_realm = Energy;
    NoteStep(door1_steps, S(kDoorAStep));
    NoteSpotsBroken(spots);
    if (VampireRealm == 0 && StartDelay >= 0 && StartDelay <= 20) ++hold_frames;  // set off by the touch
    // The teleport starts the frame count again.
    if (realm_at < 0 && VampireRealm == 1 && FrameCounter < 20) {
      realm_at = int(n);
      realm_x = EdgeXAbsPos;
      realm_y = EdgeYAbsPos;
    }
    if (checkpoint4_at < 0 && Level3Checkpoint == 4) checkpoint4_at = int(n);
    if (realm_at < 0) return;
    if (checkpoint5_at < 0 && Level3Checkpoint == 5) checkpoint5_at = int(n);
    fight.Watch();
    if (fight.home_at < 0) return;
    way.Watch(int(n));
  }
};

// From the start of the level to checkpoint 2 on the start-0 route, then east
// through the hall: every lowered monster that comes down is shot before it
// touches the hero, the last one with him east of 1314 (no more come), over
// the hill into the climbing room. On along the walkway past the drips to
// kind 12 (full energy) and back west with the high jump; up the ledges to
// the super weapon, and the stalker pair shot down with five counted hits
// before its chase latches; no life lost on the way. Then over the falling
// row to the three ferries and checkpoint 3, where the flyers take the last
// energy: the restart is at checkpoint 3 with the pair still beaten. Through
// the hatch room and down past the fire bursts, unhurt, to the target room:
// spot 1 broken on the way east, door 1's two steps by standing shots, then
// spots 2 and 3 from a few steps on, short of the fire cell; past the fire
// cell between two bursts onto the teleporter, into the realm, still unhurt.
// Up the realm's steps to checkpoint 5 and west to the arena: the vampire
// beaten by standing shots, no life lost, his death frames and the walk back.
// On the way east the flyers and the traps take a life; the home teleporter,
// door 2 opened by standing shots, the runes' five pages, switch 2 shot from
// the lower ledge, and down through the gate into the second part.
TEST_F(WholeLevelRun, FromTheFirstFrameTheHeroPlaysThroughTheUpperHouseAndTheRealmToTheSecondPart) {
  const std::vector<std::pair<int, std::string>> shots = {
      {21420, "checkpoint2.png"},    {25400, "climbing_room.png"},
      {28400, "pair_beaten.png"},    {33470, "checkpoint3_restart.png"},
      {35266, "target_room.png"},    {36160, "spots_broken.png"},
      {36400, "realm_arrival.png"},  {38600, "vampire_fight.png"},
      {39700, "vampire_beaten.png"}, {42400, "home.png"},
      {43330, "part2.png"}};
  const auto events = ScriptWithSnapshots("whole_level.txt", shots);
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = RunFolder("whole" + std::to_string(run));
    WholeLevelWatch w;
    Play(0, events, 43340, runs[run], [&](std::uint64_t n) { w.Look(n); });
    ASSERT_GT(w.checkpoint2_at, 0);
    EXPECT_LT(w.checkpoint2_at, 21420);
    EXPECT_EQ(w.shot_down, 7);
    EXPECT_EQ(w.touched, 0);
    EXPECT_GE(w.stopped_at, 1314);
    ASSERT_GT(w.climbing_room_at, w.checkpoint2_at);
    // The walkway and the climb.
    EXPECT_GT(w.energy_taken_at, w.climbing_room_at);
    EXPECT_EQ(w.full_energy, 5000);
    EXPECT_GT(w.high_jump_at, w.climbing_room_at);
    EXPECT_GT(w.weapon_at, w.energy_taken_at);
    ASSERT_GT(w.pair_dead_at, w.weapon_at);
    EXPECT_EQ(w.pair_hits, 5);
    EXPECT_EQ(w.latch, 0);          // the chase never latched
    EXPECT_EQ(w.pair_dead_y, 850);  // on the ledge of row 61
    EXPECT_EQ(w.lost_after_checkpoint2, 0);
    // The ferries, checkpoint 3 and the restart there.
    EXPECT_EQ(w.ferries, (std::vector<int>{6018, 6019, 6086}));
    ASSERT_GT(w.checkpoint3_at, w.pair_dead_at);
    EXPECT_GE(w.checkpoint3_x, 1900);
    EXPECT_EQ(w.lost_after_checkpoint3, 1);
    EXPECT_EQ(w.restart_x, 1937);
    EXPECT_EQ(w.restart_y, 834);
    EXPECT_EQ(w.pair_after_restart, 1);
    // Down the way to the target room's floor without a hurt.
    ASSERT_GT(w.below_at, w.checkpoint3_at);
    EXPECT_GT(w.energy_at_edge, 0);
    EXPECT_EQ(w.energy_below, w.energy_at_edge);
    // The target room: door 1 and the three spots, no hurt.
    EXPECT_EQ(w.door1_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(w.spots, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.door1_var, 2);
    EXPECT_GE(w.hold_frames, 21);  // 21 frames held (two retraces each are seen)
    ASSERT_GT(w.realm_at, 0);
    EXPECT_EQ(w.realm_x, 2464);
    EXPECT_EQ(w.realm_y, 834);
    EXPECT_GT(w.checkpoint4_at, w.realm_at);
    EXPECT_GT(w.checkpoint5_at, w.checkpoint4_at);
    ASSERT_GT(w.fight.fight_at, 0);
    EXPECT_EQ(w.fight.hits_at_beaten, 40);
    EXPECT_EQ(w.fight.death_end - w.fight.beaten_at, 200);
    EXPECT_NEAR(w.fight.walked_back, 1961, 1);  // the walk east starts as it ends
    EXPECT_EQ(w.lost_before_beaten, 0);
    // Home and the second part.
    EXPECT_EQ(w.lost_after_beaten, 1);
    ASSERT_GE(w.fight.home_at, 0);
    EXPECT_EQ(w.fight.beaten_home, 1);
    // Door 2 opens in one break here: the first hit lands on its lower half.
    EXPECT_EQ(w.way.door2_steps, (std::vector<int>{1}));
    EXPECT_EQ(w.way.door2_var, 1);
    EXPECT_EQ(w.way.rune_pages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(w.way.runes_var, 1);
    // Switch 2 alone opens the gate (switch 1 only frees an extra).
    EXPECT_EQ(w.way.switch1_at, -1);
    ASSERT_GT(w.way.switch2_at, 0);
    ASSERT_GT(w.way.part2_at, w.way.switch2_at);
    EXPECT_GE(w.way.part2_x, 2850);
    EXPECT_GE(w.way.part2_y, 1340);
    EXPECT_EQ(w.lost_after_home, 0);
    EXPECT_EQ(w.energy_in_realm, w.energy_below);
    EXPECT_EQ(w.lives, w.lives_below - 1);
    EXPECT_EQ(w.lives, w.lives_at_checkpoint2 - 2);
    EXPECT_GT(w.lives, 0);
  }
  rulestest::ExpectSamePictures(
      runs[0], runs[1],
      {"checkpoint2.png", "climbing_room.png", "pair_beaten.png", "checkpoint3_restart.png", "target_room.png",
       "spots_broken.png", "realm_arrival.png", "vampire_fight.png", "vampire_beaten.png", "home.png", "part2.png"});
}

}  // namespace
}  // namespace level3test
