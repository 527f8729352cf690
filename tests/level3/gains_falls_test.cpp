// What the hero gains from each extra of level 3, and how long a fall into
// each deadly pit lasts before it costs a life.
//
// An extra's row is probed the way of levels_common/extra_gain.h: laid where
// the hero picks it up, with the view on each closed edge of the place where
// the take hook gives it and one step past that edge, inside it and far out
// on its open sides; the engine's pick-up takes it and what the hero has
// shows what it gave. One step outside gives nothing, or what the next rule
// for that kind gives there. An extra given by a state rather than a place
// (the vampire's area, his due drop) is tried with the state off too, at
// the row's place.
#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "levels/common/slots.h"
#include "levels_common/extra_gain.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

using levelstest::Box;
using levelstest::ExtraRow;
using levelstest::Gain;
using levelstest::kAnywhere;
using levelstest::Points;
using levelstest::Weapon;

constexpr int O = levelstest::kOpen;

void Nothing() {}

// A row as the table writes it: the state it gives under, where the probes
// of the other axis stand (0: inside the box), what the next rule gives one
// step out, and a state under which it gives nothing at the row's place.
ExtraRow R(const char* name, int part, int kind, Box box, Gain gain, std::function<void()> prepare = Nothing,
           int at_x = 0, int at_y = 0, Gain outside = {}, std::function<void()> off = nullptr) {
  ExtraRow row{name, part, kind, box, gain, std::move(prepare)};
  row.at_x = at_x != 0 ? at_x : O;
  row.at_y = at_y != 0 ? at_y : O;
  row.outside = outside;
  if (off) row.unmet.push_back({"its state off", std::move(off)});
  return row;
}

constexpr Box kPlaceA = {1630, 2000, 1080, 1139};
constexpr Box kPlaceB = {1350, 1800, 500, 750};
constexpr Box kPlaceC = {1704, O, 1300, O};
constexpr Box kSwitchRoom = {2700, 3200, 1201, O};
constexpr Box kPlaceD = {3751, O, 1441, O};
constexpr Box kPlaceE = {2800, 3300, O, 1099};

const Gain kLife = {.energy = 150, .lives = 1};
const Gain kEnergyStore = {.score = 100, .energy = 6000};
const Gain kRapidFire = {.score = 150, .rapid = 1};
// The high jump: 14 steps fast and 4 slow up, 2 at the top, and down again.
const Gain kHighJump = {.score = 150, .jump = 14 + 4 + 2 + 4 + 14};
// The super weapon: weapon 2 at power 10 and range 20, with rapid fire.
const Gain kSuperWeapon = {.score = 200, .weapon = 2, .shots = 10, .range = 18, .rapid = 1};

void Realm() { VampireRealm = 1; }
void NoRealm() { VampireRealm = 0; }
void DropDue() { S(kVampireDropDue) = 1; }
void NoDrop() { S(kVampireDropDue) = 0; }
void Switch1Thrown() { S(kSwitch1) = -1; }
void Switch2Thrown() { S(kSwitch2) = -1; }

std::vector<ExtraRow> Rows() {
  const Gain carried150 = {.score = 150, .carried = 1};
  return {
      // ---- part 1 ----
      R("guards_extra_5", 1, 5, {501, 799, 1001, 1199}, Weapon(1, 150)),
      R("guards_extra_7", 1, 7, {501, 799, 1001, 1199}, Weapon(1, 150)),
      R("runes", 1, 23, {2701, O, O, 1189}, Points(150), Nothing, 2800, 1000),
      R("hanging_extra_39", 1, 39, {O, 1200, 1201, O}, Weapon(0, 100), Nothing, 1000, 1300),
      R("hanging_extra_6", 1, 6, {O, 1199, 1201, O}, Weapon(1, 150), Nothing, 1000, 1300),
      // One step out it is the parchment's corner, the next rule of kind 38;
      // the corner's probes stand below the lift's place.
      R("lift_extra_38", 1, 38, {O, 400, 1260, 1380}, Weapon(0, 100), Nothing, 300, 1300, Weapon(0, 150)),
      R("parchment_corner", 1, 38, {O, O, 1201, O}, Weapon(0, 150), Nothing, 1000, 1400),
      R("parchment", 1, 23, {O, O, 1201, O}, Points(150), Nothing, 1000),
      R("realm_weapon_4", 1, 4, kAnywhere, Weapon(1, 150), Realm, 1900, 600, {}, NoRealm),
      R("realm_weapon_5", 1, 5, kAnywhere, Weapon(1, 150), Realm, 1900, 600, {}, NoRealm),
      R("realm_extra_38", 1, 38, kAnywhere, Weapon(0, 150), Realm, 1900, 600, {}, NoRealm),
      R("realm_box_extra_49", 1, 49, kAnywhere, Weapon(0, 100), Realm, 1900, 600, {}, NoRealm),
      R("realm_extra_39", 1, 39, kAnywhere, Weapon(0, 150), Realm, 1900, 600, {}, NoRealm),
      R("realm_reversal_20", 1, 20, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm),
      R("realm_box_bomb_9", 1, 9, kAnywhere, carried150, Realm, 1900, 600, {}, NoRealm),
      R("realm_box_rapid_fire_21", 1, 21, kAnywhere, kRapidFire, Realm, 1900, 600, {}, NoRealm),
      R("realm_box_life_26", 1, 26, kAnywhere, {.score = 150, .lives = 1}, Realm, 1900, 600, {}, NoRealm),
      R("vampire_drop_weapon_22", 1, 22, kAnywhere, Weapon(1, 150), DropDue, 1900, 600, {}, NoDrop),
      R("vampire_drop_energy_14", 1, 14, kAnywhere, {.score = 150, .energy = 7000}, DropDue, 1900, 600, {}, NoDrop),
      R("vampire_drop_reversal_40", 1, 40, kAnywhere, Points(150), DropDue, 1900, 600, {}, NoDrop),
      R("timed_bomb_34", 1, 34, {2000, 3000, 1001, 1299}, {.carried = 1}),
      R("store_life_26", 1, 26, kPlaceA, kLife),
      R("store_life_27", 1, 27, kPlaceA, kLife),
      R("store_rapid_fire_21", 1, 21, kPlaceA, kRapidFire),
      R("store_reversal_20", 1, 20, kPlaceA, Points(150)),
      R("store_bomb_8", 1, 8, kPlaceA, carried150),
      R("store_weapon_4", 1, 4, kPlaceA, Weapon(1, 150)),
      R("store_energy_12", 1, 12, kPlaceA, {.score = 150, .energy = 6000}),
      R("top_room_energy_12", 1, 12, kPlaceB, kEnergyStore),
      R("top_room_life_26", 1, 26, kPlaceB, kLife),
      R("top_room_weapon_22", 1, 22, kPlaceB, Weapon(1, 150)),
      R("top_room_weapon_4", 1, 4, kPlaceB, Weapon(1, 150)),
      R("top_room_weapon_5", 1, 5, kPlaceB, Weapon(1, 150)),
      R("top_room_ceiling_33", 1, 33, kPlaceB, {.score = 150, .max_energy = 1500}, [] { MaxEnergy = 7000; }),
      R("super_weapon_32", 1, 32, kAnywhere, kSuperWeapon, Nothing, 1000, 1000),
      R("signal_31", 1, 31, kAnywhere, {.score = 200, .carried = 1}, Nothing, 1000, 1000),
      R("high_jump_18", 1, 18, kAnywhere, kHighJump, Nothing, 1000, 1000),
      R("witch_drop_energy_12", 1, 12, kPlaceC, kEnergyStore, Nothing, 1800, 1400),
      R("witch_drop_rapid_fire_21", 1, 21, kPlaceC, kRapidFire, Nothing, 1800, 1400),
      R("witch_drop_diamond_29", 1, 29, kPlaceC, carried150, Nothing, 1800, 1400),
      R("witch_drop_potion_30", 1, 30, kPlaceC, carried150, Nothing, 1800, 1400),
      R("switch_1_weapon_22", 1, 22, kSwitchRoom, Weapon(1, 150), Switch1Thrown, 3000, 1300),
      R("switch_2_extra_16", 1, 16, kSwitchRoom, carried150, Switch2Thrown, 3000, 1300),

      // ---- part 2 ----
      R("curse_breaker_28", 2, 28, {O, 3299, 1291, O}, {.score = 250, .carried = 1}, Nothing, 3000, 1400),
      R("pair_extra_5", 2, 5, {2901, O, O, 719}, Weapon(1, 250), Nothing, 3000, 600),
      // One step out it is the shaft's energy of place E, whose probes stand
      // west of the pair's place.
      R("pair_extra_12", 2, 12, {2901, O, O, 719}, {.score = 250, .energy = 8000}, Nothing, 3000, 600,
        {.score = 150, .energy = 6000}),
      R("rock_23", 2, 23, {3801, O, O, 1089}, Points(250), Nothing, 3900, 1000),
      R("lower_room_ceiling_33", 2, 33, kPlaceD, {.score = 250, .max_energy = 3000}, Nothing, 3800, 1500),
      R("lower_room_energy_13", 2, 13, kPlaceD, {.score = 250, .energy = 8000}, Nothing, 3800, 1500),
      R("lower_room_weapon_6", 2, 6, kPlaceD, Weapon(1, 250), Nothing, 3800, 1500),
      R("lower_room_guard_19", 2, 19, kPlaceD, {.score = 250, .protection = 500}, Nothing, 3800, 1500),
      R("shaft_key_15", 2, 15, kPlaceE, {.score = 250, .carried = 1}, Nothing, 3000, 900),
      R("rat_room_weapon_4", 2, 4, {3581, 3645, 1301, O}, Weapon(1, 150), Nothing, 3600, 1400),
      R("rat_room_weapon_5", 2, 5, {3581, 3645, 1301, O}, Weapon(1, 150), Nothing, 3600, 1400),
      R("shaft_energy_12", 2, 12, kPlaceE, {.score = 150, .energy = 6000}, Nothing, 2850, 900),
      R("shaft_weapon_22", 2, 22, kPlaceE, Weapon(1, 150), Nothing, 3000, 900),
      R("switch_1_weapon_22_part_2", 2, 22, kSwitchRoom, Weapon(1, 150), Switch1Thrown, 3000, 1300),
      R("switch_2_extra_16_part_2", 2, 16, kSwitchRoom, carried150, Switch2Thrown, 3000, 1300),
  };
}

class ExtraGainTest : public EdgeTableTest, public ::testing::WithParamInterface<ExtraRow> {};

TEST_P(ExtraGainTest, OnEveryEdgeItGivesItsGainOneStepOutsideNot) {
  const std::vector<int> slots(ScriptSlots, ScriptSlots + kScriptSlotCount);
  const std::vector<int> vars(std::begin(LevelVars), std::end(LevelVars));
  levelstest::CheckRow(GetParam(), [&](int part, int x, int y) {
    std::copy(slots.begin(), slots.end(), ScriptSlots);
    std::copy(vars.begin(), vars.end(), LevelVars);
    LEVELPART = part;
    SpriteCount = 0;
    Silence();
    View(x, y);
    Score = 0;
    Energy = 1000;
    MaxEnergy = 20000;
    Lives = 3;
  });
}

INSTANTIATE_TEST_SUITE_P(Level3, ExtraGainTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<ExtraRow>& info) { return info.param.name; });

// A fall begun in each pit (where its box is held by the table of energy
// costs): the 21st frame of the fall leaves the lives alone, the 22nd costs
// one and the level goes on.
struct Pit {
  const char* name;
  int part;
  int x, y;  // a view place inside the pit
};

void PrintTo(const Pit& pit, std::ostream* os) { *os << pit.name; }

class PitFallTest : public Part2Test, public ::testing::WithParamInterface<Pit> {};

TEST_P(PitFallTest, TheTwentyFirstFrameOfTheFallLeavesTheLivesTheTwentySecondCostsOne) {
  const Pit& pit = GetParam();
  LEVELPART = pit.part;
  WeaponSetupDone = 1;
  Energy = MaxEnergy = 1000000;
  Lives = 3;
  LevelRunning = 1;
  View(pit.x, pit.y);
  const auto frame = [&] {
    if (pit.part == 1) Level3Part1();
    else Level3Part2();
    ClearBlockQueue();
  };
  for (int f = 1; f <= 21; ++f) frame();
  EXPECT_EQ(S(kLevel3FallSlot), 21);
  EXPECT_EQ(Lives, 3);
  frame();
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(LevelRunning, 1);
}

INSTANTIATE_TEST_SUITE_P(Level3, PitFallTest,
                         ::testing::Values(Pit{"pit_under_the_hall", 1, 960, 1467},
                                           Pit{"pit_of_the_rising_creatures", 1, 1354, 1487},
                                           Pit{"pit_of_the_upper_house", 1, 2301, 1284},
                                           Pit{"pit_west_of_the_lower_room", 2, 3675, 1553}),
                         [](const ::testing::TestParamInfo<Pit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level3test
