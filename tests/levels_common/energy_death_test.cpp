// A hero killed by energy in every part script of every level, as the game
// plays it: the level started where the part runs, the energy taken by the
// engine's own call and the game's frames run until the death is over. The
// death takes one life, and the level stands where its own restart puts the
// hero for the checkpoint it had reached: the same level started the same
// way and restarted by the engine at once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/energy_score.h"
#include "engine/frame.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/restart.h"
#include "level3/level3_fixture.h"
#include "levels_common/hand_over_check.h"
#include "machine/dos.h"
#include "platform/block_map.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace energydeathtest {
namespace {

using handovertest::GeneratedDataMachine;

// The frames a death may take, from the energy's end to the restart: the
// death explosion's.
constexpr int kFramesToRestart = 400;
// The frames played after the restart, in which no second life may go.
constexpr int kFramesAfterRestart = 10;

// Where the hero stands: the part and the view.
struct Place {
  int part, edge_x, edge_y, display_offset;
  bool operator==(const Place&) const = default;
};
Place Here() { return {LEVELPART, EdgeXAbsPos, EdgeYAbsPos, DisplayOffset}; }
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "part " << p.part << " view (" << p.edge_x << ", " << p.edge_y << ") offset " << p.display_offset;
}

// Level 3's checkpoints reached on the way: the third in the first part, the
// eighth in the second.
void ReachLevel3Checkpoint3() { Level3Checkpoint = 3; }
void ReachLevel3Checkpoint8() { Level3Checkpoint = 8; }

// Level 3's end room, as the hero walking in from the second part enters it.
void EnterLevel3EndRoom() {
  LoadEndRoomSet();
  S(kEndRoomEntered) = 1;
  LEVELPART = 3;
}

// Level 6's town, the first part: its map in place of the runner's stretch.
void EnterLevel6Town() {
  ASSERT_GT(LoadMap("level6.inc"), 0);
  LEVELPART = 1;
}

struct DeathRow {
  const char* name;  // the test's name
  int level, start;
  int part;         // the part the row's script runs in
  void (*enter)();  // what takes the started level on into that part, or null
};

void PrintTo(const DeathRow& row, std::ostream* os) { *os << row.name; }

// One row a part script, named by its level, part and start; a script with
// two ways to lose a life (level 1's third part in the tombs and in the
// fight, level 4's first two scripts in the forest and in the cave) has a
// row for each.
constexpr DeathRow kRows[] = {
    {"Level1Part1AtCheckpoint1", 1, 1, 1, nullptr},
    {"Level1Part2AtCheckpoint2", 1, 2, 2, nullptr},
    {"Level1Part3InTheTombsAtCheckpoint7", 1, 7, 3, nullptr},
    {"Level1Part3InTheFight", 1, 11, 3, nullptr},
    {"Level2Part1", 2, 0, 1, nullptr},
    {"Level2Part2", 2, 2, 2, nullptr},
    {"Level3Part1AtCheckpoint3", 3, 0, 1, ReachLevel3Checkpoint3},
    {"Level3Part2AtCheckpoint8", 3, 5, 2, ReachLevel3Checkpoint8},
    {"Level3Part3InTheEndRoom", 3, 5, 3, EnterLevel3EndRoom},
    {"Level4Parts1And2InTheForestAtCheckpoint1", 4, 1, 1, nullptr},
    {"Level4Parts1And2InTheCaveAtCheckpoint7", 4, 7, 2, nullptr},
    {"Level4Part3AtCheckpoint9", 4, 9, 3, nullptr},
    {"Level5Part1AtCheckpoint1", 5, 1, 1, nullptr},
    {"Level5Part2AtCheckpoint4", 5, 4, 2, nullptr},
    {"Level5Part3AtCheckpoint8", 5, 8, 3, nullptr},
    {"Level5Part4AtCheckpoint11", 5, 11, 4, nullptr},
    {"Level6Part1InTheTown", 6, 0, 1, EnterLevel6Town},
    {"Level6Part2", 6, 0, 2, nullptr},
};

// The level started as a game starts it, at the row's start position and
// with the keyboard's stick limits, and taken on into the row's part.
void StartAt(const DeathRow& row) {
  ASSERT_TRUE(vpc::DosChDir("\\l1_DTA"));
  StartLevelNumber = row.level;
  StartPosition = row.start;
  StartLevel();
  LoadPalettes();
  SetKeyboardStickLimits();
  if (row.enter != nullptr) row.enter();
  ASSERT_EQ(LevelNumber, row.level);
  ASSERT_EQ(LEVELPART, row.part);
}

// The hero's energy brought to nothing by the engine's own call, the
// protection of the start over.
void KillByEnergy() {
  ProtectionEnded = AngelAbsent = 1;
  for (int hits = 0; HeroAlive == 1 && hits < 10; ++hits) ChangeEnergy(-MaxEnergy);
  ASSERT_EQ(HeroAlive, 0);
  ASSERT_LE(Energy, 0);
}

// Where the engine's restart puts the hero at once after the row's start:
// the level's restart reads the checkpoint state the start left.
void RestartPlace(const DeathRow& row, Place* place) {
  GeneratedDataMachine machine;
  ASSERT_TRUE(machine.arenas());
  StartAt(row);
  RestartAfterDeath();
  *place = Here();
}

class EnergyDeath : public ::testing::TestWithParam<DeathRow> {};

TEST_P(EnergyDeath, TakesOneLifeAndRestartsWhereTheLevelsRestartPutsTheHero) {
  const DeathRow& row = GetParam();
  Place restart{};
  RestartPlace(row, &restart);
  if (HasFatalFailure()) return;

  GeneratedDataMachine machine;
  ASSERT_TRUE(machine.arenas());
  StartAt(row);
  if (HasFatalFailure()) return;
  const int lives = Lives;
  KillByEnergy();
  if (HasFatalFailure()) return;

  int frames = 0;
  while (Lives == lives && frames < kFramesToRestart) {
    RunFrame();
    ++frames;
  }
  EXPECT_EQ(Lives, lives - 1);
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(Energy, MaxEnergy);
  EXPECT_EQ(Here(), restart);
  for (int i = 0; i < kFramesAfterRestart; ++i) RunFrame();
  EXPECT_EQ(Lives, lives - 1);
  EXPECT_EQ(HeroAlive, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPartScript, EnergyDeath, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DeathRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace energydeathtest
