// The lower tombs from checkpoint 7 on past checkpoint 8 to checkpoint 9,
// played from a recorded key script
// (tests/level1/scripts/staircase_trial.txt) with pictures: down the
// staircase behind its walker, which the hero drives off each of its twelve
// ledges until it is gone, past the spears of the shaft's east wall, and the
// trial's room on the way, whose 31 directional shots he meets with the keys
// of their directions; at the staircase's foot the switch, then west over
// the shuttles, the switch lift and the ledge between the shuttles' turning
// points up onto checkpoint 9's floor.
#include <memory>

#include "engine/sprites.h"
#include "tombs_run.h"

namespace level1test {
namespace {

struct Seen {
  Life life;
  int checkpoint8_energy = -1, lowest_energy_after = 1 << 30;
  std::vector<int> steps;     // the walker's step count [296]
  int step_start_x[12] = {};  // head x as each step down begins
  bool spears[6] = {};
  std::vector<int> trial;  // the trial's phases [297]
  int score_at_trial = -1, score_after_trial = -1, shots = 0, most_markers = 0;
  int sign_left_or_right = 0;  // shots from the sides met by a side key alone
  int trial_x = -1, last_x = 0, last_y = 0, walker_state = 0;
  bool walker_gone = false;
  int last_step_state = 0;  // [295] in the last look
  int switch_x = -1, switch_y = -1, on_lift = 0, checkpoint = 0;
  int carried[3] = {};  // frames carried by the west, middle and east shuttle
};

// The shuttles by front key, west to east.
constexpr int kShuttles[3] = {4052, 4016, 4118};

void Look(Seen& s) {
  if (LevelNumber != 1) return;
  s.life.Look();
  if (s.checkpoint8_energy < 0 && Level1Checkpoint == 8) s.checkpoint8_energy = Energy;
  if (s.checkpoint8_energy >= 0) s.lowest_energy_after = std::min(s.lowest_energy_after, Energy);
  Note(s.steps, S(kStairStep));
  const int head = FindSprite(4084);
  if (S(kStairState) == 1 && s.last_step_state == 0 && head >= 0 && S(kStairStep) < 12)
    s.step_start_x[S(kStairStep)] = SpriteX[head];
  s.last_step_state = S(kStairState);
  for (int i = 0; i < 6; ++i) s.spears[i] = s.spears[i] || FindSprite(4150 + i) >= 0;
  Note(s.trial, S(kTrialState));
  if (S(kTrialState) == 1 && s.score_at_trial < 0) {
    s.score_at_trial = Score;
    s.trial_x = EdgeXAbsPos;
  }
  if (S(kTrialState) == 6) s.score_after_trial = Score;
  s.shots = std::max(s.shots, S(kShotsFired));
  int markers = 0;
  for (int key : {4088, 4089, 4090, 4091, 4093, 4094, 4095}) markers += FindSprite(key) >= 0 ? 1 : 0;
  s.most_markers = std::max(s.most_markers, markers);
  // A shot from the left or right (drawn 3 or 7) flying at a sign that points at it.
  if (FindSprite(4058) >= 0 &&
      ((S(kShotDrawn) == 3 && S(kSignDirection) == 2) || (S(kShotDrawn) == 7 && S(kSignDirection) == 6)))
    s.sign_left_or_right += 1;
  s.walker_state = S(kStairState);
  s.walker_gone = head < 0;
  s.last_x = EdgeXAbsPos;
  s.last_y = EdgeYAbsPos;
  if (s.switch_x < 0 && S(kSwitchLiftOn) == 1) {
    s.switch_x = EdgeXAbsPos;
    s.switch_y = EdgeYAbsPos;
  }
  for (int i = 0; i < 3; ++i) {
    const int front = SpriteField(SpriteX, FindSprite(kShuttles[i]));
    if (EdgeYAbsPos == 2346 && EdgeXAbsPos + 54 <= front && front <= EdgeXAbsPos + 82) s.carried[i] += 1;
  }
  if (HeroOnLift != 0) s.on_lift += 1;
  s.checkpoint = std::max(s.checkpoint, Level1Checkpoint);
}

TEST_F(Level1TombsRun, FromCheckpointSevenDownTheStaircaseThroughTheTrialToCheckpointNine) {
  auto seen = std::make_shared<Seen>();
  Play(7, ScriptEvents("staircase_trial.txt"), 12380,
       {"staircase.png", "trial.png", "trial_end.png", "staircase_foot.png", "switch.png", "checkpoint9.png"}, [seen] {
         *seen = Seen{};
         return [seen](std::uint64_t n) {
           if (n >= 30) Look(*seen);
         };
       });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  // From checkpoint 8 on nothing touches the hero: no walker, spear, falling
  // shot or unmatched trial shot.
  ASSERT_GT(s.checkpoint8_energy, 0);
  EXPECT_EQ(s.lowest_energy_after, s.checkpoint8_energy);
  // The walker goes down all twelve steps, east off the even ledges and west
  // off the odd ones, and is gone after the last.
  std::vector<int> steps;
  for (int i = 0; i <= 12; ++i) steps.push_back(i);
  EXPECT_EQ(s.steps, steps);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    if (i % 2 == 0) EXPECT_GE(s.step_start_x[i], 2012);
    else EXPECT_LE(s.step_start_x[i], i == 11 ? 1967 : 1980);
  }
  EXPECT_EQ(s.walker_state, -1);
  EXPECT_TRUE(s.walker_gone);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(s.spears[i]) << "spear " << 4150 + i;
  // The trial: doors, markers, 31 shots all met (150 points each), doors
  // open again, ready once the hero has left.
  EXPECT_EQ(s.trial, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(s.trial_x, 1708);
  EXPECT_EQ(s.shots, 31);
  EXPECT_EQ(s.most_markers, 7);
  EXPECT_EQ(s.score_after_trial - s.score_at_trial, 31 * 150);
  EXPECT_GT(s.sign_left_or_right, 0);
  // Fire at the staircase's foot, on the last ledge in the switch's band,
  // presses the switch; west over the three shuttles and the switch lift to
  // checkpoint 9's floor.
  EXPECT_GE(s.switch_x, 1949);
  EXPECT_EQ(s.switch_y, 2330);
  for (int i = 0; i < 3; ++i) EXPECT_GT(s.carried[i], 40) << kShuttles[i];
  EXPECT_GT(s.on_lift, 0);
  EXPECT_EQ(s.checkpoint, 9);
  EXPECT_EQ(s.last_y, 2322);
  EXPECT_LE(s.last_x, 1521);
}

}  // namespace
}  // namespace level1test
