// Every condition under which level 3 lays out an extra or opens a way,
// probed met and not met through the routine the game runs: the part
// script each frame, the restart after a lost life. An extra taken by the
// hero is not laid out again; a read text's extra, a beaten boss's weapon
// and an extra not yet freed stay away; a door or a way opens only with its
// key carried, its deal made, its boss beaten, its lever pulled or its
// switch hit three times, and a restart keeps open only what was opened.
// The row says what the player sees: the extra lying or not, the door's
// cells open or shut, the platform, flyer or teleporter there or not.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "levels/common/slots.h"
#include "levels_common/condition_row.h"
#include "part2_fixture.h"
#include "platform/controls.h"

namespace level3test {
namespace {

// Frames of the part's script with the hero kept alive; the block queue is
// emptied as each frame's drawing would.
void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Energy = 10000;
    HeroAlive = 1;
    if (LEVELPART == 1) Level3Part1();
    else Level3Part2();
    ClearBlockQueue();
  }
}

void Place(int part, int x, int y) {
  LEVELPART = part;
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

// A hero shot at (x, y): in flight (phase 0) or bursting on a wall (-2).
void ShotAt(int x, int y, int phase = 0) {
  CreateSprite(rulestest::Image(16, 16, 60), nullptr, 20000 + HeroShotCount, 16, 16, x, y, 0);
  HeroShot& s = AppendHeroShot();
  s.sprite = SpriteCount - 1;
  s.active = 1;
  s.impact_phase = phase;
}

// A restart at the checkpoint after the engine's reset of the slots.
void RestartAt(int checkpoint) {
  std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
  ClearBlockQueue();
  Level3Checkpoint = checkpoint;
  RestartLevel3(EdgeXAbsPos, EdgeYAbsPos);
}

using conditiontest::CarryIf;
using conditiontest::CellAt;
using conditiontest::ConditionProbe;
using conditiontest::Lies;
using Row = conditiontest::ConditionRow;

// A probe enters a part at its view and runs the part's script.
const conditiontest::Level kLevel3 = {[](const conditiontest::Place& at) { Place(at.part, at.x, at.y); },
                                      [](const conditiontest::Place&) { Frames(1); }};

// An extra that a shot into its box frees once: the second shot, after the
// hero has taken the first extra, frees nothing.
Row ShotFree(const char* name, bool realm, int x, int y, int sx, int sy, int kind) {
  return {name,
          [=](bool met) {
            VampireRealm = realm ? 1 : 0;
            Place(1, x, y);
            if (met) {
              ShotAt(sx, sy);
              Frames(1);
              ASSERT_TRUE(Lies(kind)) << "the shot freed no extra " << kind;
              conditiontest::TakeLying(kind);
            }
            ShotAt(sx, sy);
            Frames(1);
          },
          [kind] { return Lies(kind); }, false};
}

std::vector<Row> Rows() {
  std::vector<Row> rows = {
      // Part 1: the guards' hall, the runes, the lower floor.
      Taken(kLevel3, "guards_hall_weapon_7", {1, 700, 1100}, 7),
      Taken(kLevel3, "guards_hall_weapon_5", {1, 700, 1100}, 5),
      Taken(kLevel3, "runes_23", {1, 2800, 1100}, 23),
      KeptAway(kLevel3, "runes_23_once_read", {1, 2800, 1100}, 23, [](bool met) { V(kRunesReadVar) = met ? 1 : 0; }),
      Taken(kLevel3, "lift_weapon_38", {1, 350, 1300}, 38),
      Taken(kLevel3, "parchment_corner_weapon_38", {1, 1500, 1350}, 38),
      Taken(kLevel3, "parchment_23", {1, 1500, 1350}, 23),
      KeptAway(kLevel3, "parchment_23_once_read", {1, 1500, 1350}, 23,
               [](bool met) { V(kParchmentReadVar) = met ? 1 : 0; }),
      ShotFree("hanging_weapon_39", false, 550, 1300, 620, 1364, 39),
      ShotFree("hanging_weapon_6", false, 550, 1300, 550, 1347, 6),
      Taken(kLevel3, "hanging_weapon_39_landed", {1, 550, 1300}, 39, [] { S(kHangingExtra39) = 2; }),
      Taken(kLevel3, "hanging_weapon_6_landed", {1, 550, 1300}, 6, [] { S(kHangingExtra6) = 2; }),
      // The upper house.
      Taken(kLevel3, "signal_31", {1, 800, 1100}, 31),
      Taken(kLevel3, "high_jump_18", {1, 1250, 1100}, 18),
      Taken(kLevel3, "super_weapon_32", {1, 1300, 1000}, 32),
      KeptAway(kLevel3, "super_weapon_32_once_the_stalkers_are_gone", {1, 1300, 1000}, 32,
               [](bool met) { S(kStalkersGone) = met ? 1 : 0; }),
      Taken(kLevel3, "top_room_energy_12", {1, 1500, 700}, 12),
      Taken(kLevel3, "top_room_life_26", {1, 1500, 700}, 26),
      Taken(kLevel3, "top_room_weapon_22", {1, 1500, 700}, 22),
      Taken(kLevel3, "top_room_weapon_4", {1, 1500, 700}, 4),
      Taken(kLevel3, "top_room_weapon_5", {1, 1500, 700}, 5),
      Taken(kLevel3, "top_room_weapon_0", {1, 1500, 700}, 0),
      Taken(kLevel3, "top_room_ceiling_33", {1, 1500, 700}, 33),
      Taken(kLevel3, "store_life_26", {1, 1700, 1100}, 26),
      Taken(kLevel3, "store_life_27", {1, 1700, 1100}, 27),
      Taken(kLevel3, "store_rapid_fire_21", {1, 1700, 1100}, 21),
      Taken(kLevel3, "store_reverse_20", {1, 1700, 1100}, 20),
      Taken(kLevel3, "store_bomb_8", {1, 1700, 1100}, 8),
      Taken(kLevel3, "store_weapon_4", {1, 1700, 1100}, 4),
      Taken(kLevel3, "store_energy_12", {1, 1700, 1100}, 12),
      Taken(kLevel3, "target_room_bomb_34", {1, 2300, 1100}, 34),
      // The vampire's realm.
      Taken(kLevel3, "realm_weapon_4", {1, 2300, 640}, 4, [] { VampireRealm = 1; }),
      Taken(kLevel3, "realm_weapon_5", {1, 2300, 640}, 5, [] { VampireRealm = 1; }),
      Taken(kLevel3, "realm_weapon_38", {1, 2300, 640}, 38, [] { VampireRealm = 1; }),
      Taken(kLevel3, "realm_weapon_39", {1, 2300, 640}, 39, [] { VampireRealm = 1; }),
      Taken(kLevel3, "realm_reverse_20", {1, 2300, 640}, 20, [] { VampireRealm = 1; }),
      ShotFree("realm_box_bomb_9", true, 2300, 640, 2490, 734, 9),
      ShotFree("realm_box_rapid_fire_21", true, 2300, 640, 2472, 718, 21),
      ShotFree("realm_box_life_26", true, 2300, 640, 2445, 702, 26),
      ShotFree("realm_box_weapon_49", true, 2300, 640, 2344, 703, 49),
      // Part 2.
      Taken(kLevel3, "curse_breaker_28", {2, 3000, 1346}, 28,
            [] {
              S(kCurseBreakerSpot) = 2;
              S(kCurseBreakerSlide) = 100;
              S(kCurseBreakerBounce) = -1;
              S(kChamberHatchesDone) = 1;
            }),
      Taken(kLevel3, "rat_room_weapon_4", {2, 3600, 1400}, 4,
            [] {
              S(kRatDone) = 1;
              S(kRatExtra4) = 100;
            }),
      Taken(kLevel3, "rat_room_weapon_5", {2, 3600, 1400}, 5,
            [] {
              S(kRatDone) = 1;
              S(kRatExtra5) = 100;
            }),
      // The rat rises into the fight, where weapon 4 hops out of it.
      {"rat_hops_weapon_4_out_only_until_it_is_taken",
       [](bool met) {
         S(kRatWay) = 2;
         S(kRatShot1AimX) = S(kRatShot2AimX) = -100000;  // no projectile
         S(kRatExtra4) = met ? -1 : 0;
         Place(2, 3586, 1378);
         FrozenViewX = 3586;
         FrozenViewY = 1378;
         Frames(30);
       },
       [] { return Lies(4); }, false},
      LaidOnlyWith(kLevel3, "rat_room_weapon_4_once_the_rat_dropped_it", {2, 3600, 1400}, 4,
                   [](bool met) {
                     S(kRatDone) = 1;
                     S(kRatExtra4) = met ? 100 : 0;
                   }),
      LaidOnlyWith(kLevel3, "rat_room_weapon_5_once_the_rat_dropped_it", {2, 3600, 1400}, 5,
                   [](bool met) {
                     S(kRatDone) = 1;
                     S(kRatExtra5) = met ? 100 : 0;
                   }),
      Taken(kLevel3, "lower_room_ceiling_33", {2, 3850, 1500}, 33),
      Taken(kLevel3, "lower_room_energy_13", {2, 3850, 1500}, 13),
      Taken(kLevel3, "lower_room_weapon_6", {2, 3850, 1500}, 6),
      Taken(kLevel3, "lower_room_guard_19", {2, 3850, 1500}, 19),
      Taken(kLevel3, "rock_23", {2, 3900, 1000}, 23),
      Taken(kLevel3, "shaft_key_15", {2, 3000, 900}, 15, [] { S(kShaftSpot1Open) = 1; }),
      Taken(kLevel3, "shaft_energy_12", {2, 3000, 900}, 12, [] { S(kShaftSpot2Open) = 1; }),
      Taken(kLevel3, "shaft_weapon_22", {2, 3000, 900}, 22, [] { S(kShaftSpot3Open) = 1; }),
      LaidOnlyWith(kLevel3, "shaft_key_15_once_its_spot_is_shot_open", {2, 3000, 900}, 15,
                   [](bool met) { S(kShaftSpot1Open) = met ? 1 : 0; }),
      LaidOnlyWith(kLevel3, "shaft_energy_12_once_its_spot_is_shot_open", {2, 3000, 900}, 12,
                   [](bool met) { S(kShaftSpot2Open) = met ? 1 : 0; }),
      LaidOnlyWith(kLevel3, "shaft_weapon_22_once_its_spot_is_shot_open", {2, 3000, 900}, 22,
                   [](bool met) { S(kShaftSpot3Open) = met ? 1 : 0; }),
  };
  // The ways.
  rows.push_back({"passage_opens_only_after_the_guards_deal",
                  [](bool met) {
                    S(kGuardsDeal) = met ? 1 : 0;
                    Place(1, 700, 1100);
                    Frames(25);
                  },
                  [] { return CellAt(74, 77) == std::make_pair(3, 20); }, true});
  rows.push_back({"lift_runs_only_once_the_lever_is_pulled",
                  [](bool met) {
                    Place(1, 480, 1290);
                    JoyFire1 = met ? 0 : 1;
                    Frames(1);
                    JoyFire1 = 1;
                    Frames(120);
                  },
                  [] {
                    return CellAt(51, 87) == std::make_pair(0, 222) && FindSprite(6010) >= 0 &&
                           SpriteY[FindSprite(6010)] != 1412;
                  },
                  true});
  rows.push_back({"guards_deal_only_with_the_diamond",
                  [](bool met) {
                    CarryIf(met, 29);
                    Place(1, 600, 1100);
                    for (int f = 0; f < 2000 && S(kGuardsDeal) == 0; ++f) {
                      JoyFire1 = f % 2;  // pressed and let go: each page closes by fire
                      Frames(1);
                    }
                  },
                  [] { return CellAt(66, 75) == std::make_pair(2, 157); }, true});
  rows.push_back({"first_guard_gives_key_17_only_while_the_gate_is_shut",
                  [](bool met) {
                    V(kGateOpenVar) = met ? 1 : 0;
                    Place(1, 600, 1100);
                    for (int f = 0; f < 2000 && S(kGuardAPage) >= 0; ++f) {
                      JoyFire1 = f % 2;  // pressed and let go: each page closes by fire
                      Frames(1);
                    }
                  },
                  [] { return ExtraNotCarried(17) == 0; }, false});
  rows.push_back({"witch_drops_her_energy_only_until_it_is_taken",
                  [](bool met) {
                    S(kWitchPhaseSlot) = 6;
                    S(kWitchHits) = 4;
                    S(kWitchDropEnergy) = met ? -1 : 0;
                    Place(1, 1780, 1378);
                    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1790, 1415);
                    Frames(1);
                  },
                  [] { return Lies(12); }, false});
  rows.push_back({"potions_flyer_comes_only_once_the_potion_is_poured",
                  [](bool met) {
                    S(kWitchPhaseSlot) = 10;
                    S(kPotionPoured) = met ? 1 : 0;
                    Place(1, 1100, 1320);
                    Frames(2);
                  },
                  [] { return FindSprite(6051) >= 0; }, true});
  // Each switch counts a shot bursting on it once a frame; the third count
  // frees its extra, and the second switch's opens the gate below.
  rows.push_back({"switch_1_frees_weapon_22_only_at_the_third_hit",
                  [](bool met) {
                    Place(1, 2950, 1250);
                    ShotAt(3030, 1278, -2);
                    Frames(met ? 3 : 2);
                  },
                  [] { return Lies(22); }, true});
  rows.push_back({"switch_2_frees_key_16_and_opens_the_gate_only_at_the_third_hit",
                  [](bool met) {
                    Place(1, 2950, 1250);
                    ShotAt(3030, 1330, -2);
                    Frames(met ? 3 : 2);
                  },
                  [] { return Lies(16) && CellAt(356, 86) == std::make_pair(3, 166); }, true});
  // A restart behind the gate or the witch's lair keeps them open.
  rows.push_back({"gate_stays_open_after_a_restart_only_once_it_was_opened",
                  [](bool met) {
                    V(kGateOpenVar) = met ? 1 : 0;
                    RestartAt(0);
                  },
                  [] { return CellAt(68, 90) == std::make_pair(3, 184); }, true});
  rows.push_back({"lair_floor_stays_broken_after_a_restart_only_once_the_witch_is_beaten",
                  [](bool met) {
                    V(kLairDoneVar) = met ? 1 : 0;
                    RestartAt(1);
                  },
                  [] { return CellAt(213, 93) == std::make_pair(3, 153); }, true});
  rows.push_back({"corridor_door_opens_only_with_key_15",
                  [](bool met) {
                    CarryIf(met, 15);
                    Place(2, 3080, 700);
                    Frames(30);
                  },
                  [] { return CellAt(376, 51) == std::make_pair(3, 22); }, true});
  rows.push_back({"rat_room_ferry_only_once_the_rat_is_beaten",
                  [](bool met) {
                    S(kRatDone) = met ? 1 : 0;
                    Place(2, 3850, 1400);
                    Frames(2);
                  },
                  [] { return FindSprite(6209) >= 0; }, true});
  rows.push_back({"teleporter_home_only_once_the_vampire_is_beaten",
                  [](bool met) {
                    VampireRealm = 1;
                    S(kVampireBeaten) = met ? 3 : 0;
                    Place(1, 2600, 834);
                    Frames(2);
                  },
                  [] { return FindSprite(6154) >= 0; }, true});
  return rows;
}

class LayoutConditionsTest : public EdgeTableTest, public ::testing::WithParamInterface<ConditionProbe> {
 protected:
  void SetUp() override {
    EdgeTableTest::SetUp();
    VampireSetRead = 1;  // the image swaps are not part of these rows
    WeaponSetupDone = 1;
    InventoryCount = 0;
    SelectedExtra = 255;
    HeroShotCount = 0;
  }
};

TEST_P(LayoutConditionsTest, WhatThePlayerSeesFollowsTheCondition) { conditiontest::ProbeCondition(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level3, LayoutConditionsTest,
                         ::testing::Combine(::testing::ValuesIn(Rows()), ::testing::Bool()),
                         conditiontest::ConditionProbeName);

}  // namespace
}  // namespace level3test
