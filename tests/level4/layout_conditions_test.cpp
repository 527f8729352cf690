// Every condition under which level 4 lays out an extra or opens a way,
// probed met and not met through the part scripts the game runs each frame:
// an extra taken by the hero is not laid out again; the sphere and the
// scroll stay away once the cave has been visited; the start area's lives
// wait for the prisoner's thanks, the ant's key for its thanks, the
// prisoners' keys for the guard's defeat; the prison door opens only with
// its key, the leader walks only once his key is taken, the switch room's
// wall only with the switch pressed, the lift machine's floor only with the
// sphere used. The row says what the player sees: the extra lying or not,
// the door's cells open or shut, the leader walking.
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels/common/slots.h"
#include "levels_common/condition_row.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level4test {
namespace {

// Frames of the scripts of the part as the engine runs them, the hero kept
// alive; killed entries and the block queue are given back as the draw
// passes would.
void Frames(int n, bool fire = false) {
  for (int i = 0; i < n; ++i) {
    Energy = 20000;
    HeroAlive = 1;
    JoyFire1 = fire ? 0 : 1;
    if (LEVELPART == 3) {
      Level4Part3();
    } else {
      Level4Part1();
      Level4Part2();
    }
    for (int e = SpriteCount - 1; e >= 0; --e)
      if (SpriteRemoval[e] != -1) RemoveSpriteAt(e);
    ClearBlockQueue();
  }
}

// The part's map and images, and the view.
void Enter(int part, int x, int y) {
  if (part == 2) {
    LoadLevel4Part2Images();
    Level4LoadMap("1wald2.inc");
  } else if (part == 3) {
    Level4LoadMap("1wald3.inc");
    LoadLevel4Part3();
    S(kPrisonerTalk) = -1;  // the first prisoner has spoken, as after a restart
  }
  LEVELPART = part;
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

using conditiontest::CellAt;
using conditiontest::ConditionProbe;
using conditiontest::Lies;
using Row = conditiontest::ConditionRow;

// A probe enters a part at its view and runs the part's scripts.
const conditiontest::Level kLevel4 = {[](const conditiontest::Place& at) { Enter(at.part, at.x, at.y); },
                                      [](const conditiontest::Place&) { Frames(1); }};

void NoTeleport() { StartDelay = 5; }  // a hold running: the teleporters wait
void Thanked() { S(kPrisonerThanked) = 1; }
void GuardBeaten() { S(kGuardState) = 1; }

std::vector<Row> Rows() {
  std::vector<Row> rows = {
      // Part 1: the forest's spots and rooms.
      Taken(kLevel4, "spot_energy_43_west", {1, 450, 162}, 43),
      Taken(kLevel4, "spot_energy_43_east", {1, 1300, 162}, 43),
      Taken(kLevel4, "spot_rapid_fire_21", {1, 1700, 162}, 21),
      Taken(kLevel4, "spot_ceiling_33", {1, 2100, 162}, 33),
      Taken(kLevel4, "spot_shots_22", {1, 2100, 162}, 22),
      Taken(kLevel4, "arena_spot_energy_43", {1, 4800, 162}, 43),
      Taken(kLevel4, "teleporter_room_energy_43", {1, 3750, 300}, 43, NoTeleport),
      Taken(kLevel4, "teleporter_room_sphere_41", {1, 3750, 300}, 41, NoTeleport),
      KeptAway(kLevel4, "teleporter_room_sphere_41_after_the_cave", {1, 3750, 300}, 41,
               [](bool met) {
                 NoTeleport();
                 Extra41Offered = met ? 0 : 1;
               }),
      Taken(kLevel4, "lava_room_energy_43", {1, 4130, 780}, 43, NoTeleport),
      Taken(kLevel4, "scroll_23", {1, 4250, 150}, 23),
      KeptAway(kLevel4, "scroll_23_once_the_cave_is_visited", {1, 4250, 150}, 23,
               [](bool met) { V(kCaveVisitedVar) = met ? 1 : 0; }),
      Taken(kLevel4, "laser_room_energy_43", {1, 4450, 380}, 43),
      // Part 2: the cave.
      Taken(kLevel4, "cave_key_15", {2, 345, 270}, 15),
      Taken(kLevel4, "cave_row_life_26", {2, 1600, 290}, 26),
      Taken(kLevel4, "cave_row_life_44", {2, 1600, 290}, 44),
      Taken(kLevel4, "cave_row_life_27", {2, 1600, 290}, 27),
      Taken(kLevel4, "cave_row_energy_43", {2, 1600, 290}, 43),
      Taken(kLevel4, "cave_row_key_16", {2, 1600, 290}, 16),
      // Part 3.
      Taken(kLevel4, "start_life_26", {3, 300, 1300}, 26, Thanked),
      Taken(kLevel4, "start_life_27", {3, 300, 1300}, 27, Thanked),
      Taken(kLevel4, "start_energy_43", {3, 300, 1300}, 43),
      Taken(kLevel4, "start_protection_19", {3, 300, 1300}, 19),
      LaidOnlyWith(kLevel4, "StartLife26OnceThePrisonerThanked", {3, 300, 1300}, 26,
                   [](bool met) { S(kPrisonerThanked) = met ? 1 : 0; }),
      LaidOnlyWith(kLevel4, "StartLife27OnceThePrisonerThanked", {3, 300, 1300}, 27,
                   [](bool met) { S(kPrisonerThanked) = met ? 1 : 0; }),
      Taken(kLevel4, "tower_timer_35", {3, 1400, 650}, 35),
      Taken(kLevel4, "flood_energy_43", {3, 1350, 1000}, 43, [] { S(kWaterBack) = 98; }),
      Taken(kLevel4, "flood_life_26", {3, 1350, 1000}, 26, [] { S(kWaterBack) = 98; }),
      Taken(kLevel4, "route_energy_43", {3, 1100, 200}, 43),
      Taken(kLevel4, "route_ceiling_33", {3, 1100, 200}, 33),
      Taken(kLevel4, "route_shots_22", {3, 1100, 200}, 22),
      Taken(kLevel4, "route_life_26", {3, 1100, 200}, 26),
      Taken(kLevel4, "switch_room_energy_43", {3, 2100, 300}, 43),
      Taken(kLevel4, "switch_room_ceiling_33", {3, 2100, 300}, 33),
      Taken(kLevel4, "switch_room_shots_22", {3, 2100, 300}, 22),
      Taken(kLevel4, "ant_key_15", {3, 1700, 386}, 15, [] { S(kAntKeyOffered) = 1; }),
      LaidOnlyWith(kLevel4, "AntKey15OnceTheAntThanked", {3, 1700, 386}, 15,
                   [](bool met) { S(kAntKeyOffered) = met ? 1 : 0; }),
      Taken(kLevel4, "prison_key_15", {3, 2200, 658}, 15,
            [] {
              GuardBeaten();
              S(kPrisonKeyState) = 1;
            }),
      Taken(kLevel4, "bullet_key_16", {3, 2200, 658}, 16,
            [] {
              GuardBeaten();
              S(kBulletKeyState) = 1;
            }),
      LaidOnlyWith(kLevel4, "PrisonKey15OnceTheGuardIsBeaten", {3, 2200, 658}, 15,
                   [](bool met) {
                     S(kGuardState) = met ? 1 : 0;
                     S(kPrisonKeyState) = 1;
                   }),
      LaidOnlyWith(kLevel4, "BulletKey16OnceTheGuardIsBeaten", {3, 2200, 658}, 16,
                   [](bool met) {
                     S(kGuardState) = met ? 1 : 0;
                     S(kBulletKeyState) = 1;
                   }),
  };
  // The ways.
  rows.push_back({"lift_machine_burns_through_the_floor_only_with_the_sphere_used",
                  [](bool met) {
                    Enter(1, 4320, 146);
                    Frames(1);
                    S(kLiftSwitchSlot) = met ? 1 : 0;
                    Frames(100);
                  },
                  [] { return CellAt(529, 17) == std::make_pair(1, 2) && CellAt(529, 18) == std::make_pair(1, 22); },
                  true});
  rows.push_back({"prison_door_opens_only_with_key_16",
                  [](bool met) {
                    Enter(3, 2480, 658);
                    GuardBeaten();
                    if (met) StoreExtra(16);
                    Frames(25);
                  },
                  [] { return CellAt(303, 48) == std::make_pair(1, 21); }, true});
  rows.push_back({"leader_walks_only_once_the_prison_key_is_taken",
                  [](bool met) {
                    Enter(3, 2240, 658);
                    GuardBeaten();
                    S(kPrisonKeyState) = 1;
                    Frames(2);
                    if (met) conditiontest::TakeLying(15);
                    Frames(2);
                  },
                  [] { return FindSprite(156) >= 0 && SpriteY[FindSprite(156)] == 732; }, true});
  rows.push_back({"switch_room_wall_opens_only_with_the_switch_pressed",
                  [](bool met) {
                    Enter(3, 1980, 300);
                    Frames(1, met);
                    Frames(1);
                  },
                  [] { return CellAt(203, 28) == std::make_pair(1, 159); }, true});
  return rows;
}

class LayoutConditionsTest : public Level4Part1Test, public ::testing::WithParamInterface<ConditionProbe> {
 protected:
  void SetUp() override {
    Level4Part1Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InventoryCount = 0;
    SelectedExtra = 255;
  }
};

TEST_P(LayoutConditionsTest, WhatThePlayerSeesFollowsTheCondition) { conditiontest::ProbeCondition(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level4, LayoutConditionsTest,
                         ::testing::Combine(::testing::ValuesIn(Rows()), ::testing::Bool()),
                         conditiontest::ConditionProbeName);

}  // namespace
}  // namespace level4test
