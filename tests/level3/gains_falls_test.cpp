// What the hero gains from each extra of level 3, and how long a fall into
// each deadly pit lasts before it costs a life.
//
// An extra is laid where the hero picks it up, with the view on each closed
// edge of the place where the take hook gives it and one step past that
// edge; the engine's pick-up takes it and the score, the energy, the
// energy's ceiling, the lives and the inventory show what it gave. One step
// outside gives nothing, or what the next rule for that kind gives there.
// An extra given by a state rather than a place (the vampire's area, his
// due drop) is tried with the state on and off at one place, and one given
// anywhere at one place.
#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "levels/common/slots.h"
#include "part2_fixture.h"
#include "view_box.h"

namespace level3test {
namespace {

constexpr int O = kOpen;

// What taking an extra changed.
struct Gain {
  int score = 0, energy = 0, ceiling = 0, lives = 0;
  bool carried = false;  // it went into the inventory
  bool operator==(const Gain&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Gain& g) {
  return os << "score " << g.score << ", energy " << g.energy << ", ceiling " << g.ceiling << ", lives " << g.lives
            << (g.carried ? ", carried" : "");
}

Gain Points(int s) { return {.score = s}; }

void Nothing() {}

struct Row {
  const char* name;
  int part;
  int kind;
  Box box;  // all open: no place limits it; tried at (at_x, at_y)
  Gain inside;
  std::function<void()> prepare = Nothing;
  int at_x = 0, at_y = 0;  // where the probes of the other axis stand (0 = the middle)
  Gain outside = {};
  std::function<void()> off = nullptr;  // the state that gives nothing at (at_x, at_y)
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

struct Try {
  int x, y;
  bool inside;
  bool off = false;
};

std::vector<Try> Tries(const Row& r) {
  std::vector<Try> tries;
  for (const Probe& p : EdgeProbes(r.box, r.at_x, r.at_y)) tries.push_back({p.x, p.y, p.inside});
  if (tries.empty()) tries.push_back({r.at_x, r.at_y, true});
  if (r.off) tries.push_back({r.at_x, r.at_y, false, true});
  return tries;
}

constexpr Box kAnywhere = {-O, O, -O, O};
constexpr Box kPlaceA = {1630, 2000, 1080, 1139};
constexpr Box kPlaceB = {1350, 1800, 500, 750};
constexpr Box kPlaceC = {1704, O, 1300, O};
constexpr Box kSwitchRoom = {2700, 3200, 1201, O};
constexpr Box kPlaceD = {3751, O, 1441, O};
constexpr Box kPlaceE = {2800, 3300, -O, 1099};

const Gain kLife = {.energy = 150, .lives = 1};
const Gain kEnergyStore = {.score = 100, .energy = 6000};

void Realm() { VampireRealm = 1; }
void NoRealm() { VampireRealm = 0; }
void DropDue() { S(kVampireDropDue) = 1; }
void NoDrop() { S(kVampireDropDue) = 0; }

std::vector<Row> Rows() {
  const Gain carried150 = {.score = 150, .carried = true};
  return {
      // ---- part 1 ----
      {"GuardsExtra5", 1, 5, {501, 799, 1001, 1199}, Points(150)},
      {"GuardsExtra7", 1, 7, {501, 799, 1001, 1199}, Points(150)},
      {"Runes", 1, 23, {2701, O, -O, 1189}, Points(150), Nothing, 2800, 1000},
      {"HangingExtra39", 1, 39, {-O, 1200, 1201, O}, Points(100), Nothing, 1000, 1300},
      {"HangingExtra6", 1, 6, {-O, 1199, 1201, O}, Points(150), Nothing, 1000, 1300},
      // One step out it is the parchment's corner, the next rule of kind 38.
      {"LiftExtra38", 1, 38, {-O, 400, 1260, 1380}, Points(100), Nothing, 300, 1300, Points(150)},
      {"ParchmentCorner", 1, 38, {-O, O, 1201, O}, Points(150), Nothing, 1000},
      {"Parchment", 1, 23, {-O, O, 1201, O}, Points(150), Nothing, 1000},
      {"RealmWeapon4", 1, 4, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmWeapon5", 1, 5, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmExtra38", 1, 38, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmBoxExtra49", 1, 49, kAnywhere, Points(100), Realm, 1900, 600, {}, NoRealm},
      {"RealmExtra39", 1, 39, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmReversal20", 1, 20, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmBoxBomb9", 1, 9, kAnywhere, carried150, Realm, 1900, 600, {}, NoRealm},
      {"RealmBoxRapidFire21", 1, 21, kAnywhere, Points(150), Realm, 1900, 600, {}, NoRealm},
      {"RealmBoxLife26", 1, 26, kAnywhere, {.score = 150, .lives = 1}, Realm, 1900, 600, {}, NoRealm},
      {"VampireDropWeapon22", 1, 22, kAnywhere, Points(150), DropDue, 1900, 600, {}, NoDrop},
      {"VampireDropEnergy14", 1, 14, kAnywhere, {.score = 150, .energy = 7000}, DropDue, 1900, 600, {}, NoDrop},
      {"VampireDropReversal40", 1, 40, kAnywhere, Points(150), DropDue, 1900, 600, {}, NoDrop},
      {"TimedBomb34", 1, 34, {2000, 3000, 1001, 1299}, {.carried = true}},
      {"StoreLife26", 1, 26, kPlaceA, kLife},
      {"StoreLife27", 1, 27, kPlaceA, kLife},
      {"StoreRapidFire21", 1, 21, kPlaceA, Points(150)},
      {"StoreReversal20", 1, 20, kPlaceA, Points(150)},
      {"StoreBomb8", 1, 8, kPlaceA, carried150},
      {"StoreWeapon4", 1, 4, kPlaceA, Points(150)},
      {"StoreEnergy12", 1, 12, kPlaceA, {.score = 150, .energy = 6000}},
      {"TopRoomEnergy12", 1, 12, kPlaceB, kEnergyStore},
      {"TopRoomLife26", 1, 26, kPlaceB, kLife},
      {"TopRoomWeapon22", 1, 22, kPlaceB, Points(150)},
      {"TopRoomWeapon4", 1, 4, kPlaceB, Points(150)},
      {"TopRoomWeapon5", 1, 5, kPlaceB, Points(150)},
      {"TopRoomCeiling33", 1, 33, kPlaceB, {.score = 150, .ceiling = 1500}, [] { MaxEnergy = 7000; }},
      {"SuperWeapon32", 1, 32, kAnywhere, Points(200), Nothing, 1000, 1000},
      {"Signal31", 1, 31, kAnywhere, {.score = 200, .carried = true}, Nothing, 1000, 1000},
      {"HighJump18", 1, 18, kAnywhere, Points(150), Nothing, 1000, 1000},
      {"WitchDropEnergy12", 1, 12, kPlaceC, kEnergyStore, Nothing, 1800, 1400},
      {"WitchDropRapidFire21", 1, 21, kPlaceC, Points(150), Nothing, 1800, 1400},
      {"WitchDropDiamond29", 1, 29, kPlaceC, carried150, Nothing, 1800, 1400},
      {"WitchDropPotion30", 1, 30, kPlaceC, carried150, Nothing, 1800, 1400},
      {"Switch1Weapon22", 1, 22, kSwitchRoom, Points(150), [] { S(kSwitch1) = -1; }, 3000, 1300},
      {"Switch2Extra16", 1, 16, kSwitchRoom, carried150, [] { S(kSwitch2) = -1; }, 3000, 1300},

      // ---- part 2 ----
      {"CurseBreaker28", 2, 28, {-O, 3299, 1291, O}, {.score = 250, .carried = true}, Nothing, 3000, 1400},
      {"PairExtra5", 2, 5, {2901, O, -O, 719}, Points(250), Nothing, 3000, 600},
      // One step out it is the shaft's energy of place E.
      {"PairExtra12",
       2,
       12,
       {2901, O, -O, 719},
       {.score = 250, .energy = 8000},
       Nothing,
       3000,
       600,
       {.score = 150, .energy = 6000}},
      {"Rock23", 2, 23, {3801, O, -O, 1089}, Points(250), Nothing, 3900, 1000},
      {"LowerRoomCeiling33", 2, 33, kPlaceD, {.score = 250, .ceiling = 3000}, Nothing, 3800, 1500},
      {"LowerRoomEnergy13", 2, 13, kPlaceD, {.score = 250, .energy = 8000}, Nothing, 3800, 1500},
      {"LowerRoomWeapon6", 2, 6, kPlaceD, Points(250), Nothing, 3800, 1500},
      {"LowerRoomGuard19", 2, 19, kPlaceD, Points(250), Nothing, 3800, 1500},
      {"ShaftKey15", 2, 15, kPlaceE, {.score = 250, .carried = true}, Nothing, 3000, 900},
      {"RatRoomWeapon4", 2, 4, {3581, 3645, 1301, O}, Points(150), Nothing, 3600, 1400},
      {"RatRoomWeapon5", 2, 5, {3581, 3645, 1301, O}, Points(150), Nothing, 3600, 1400},
      {"ShaftEnergy12", 2, 12, kPlaceE, {.score = 150, .energy = 6000}, Nothing, 3000, 900},
      {"ShaftWeapon22", 2, 22, kPlaceE, Points(150), Nothing, 3000, 900},
      {"Switch1Weapon22Part2", 2, 22, kSwitchRoom, Points(150), [] { S(kSwitch1) = -1; }, 3000, 1300},
      {"Switch2Extra16Part2", 2, 16, kSwitchRoom, carried150, [] { S(kSwitch2) = -1; }, 3000, 1300},
  };
}

class ExtraGainTest : public EdgeTableTest, public ::testing::WithParamInterface<Row> {
 protected:
  static Gain Now(int kind) { return {Score, Energy, MaxEnergy, Lives, ExtraNotCarried(kind) == 0}; }
};

TEST_P(ExtraGainTest, OnEveryEdgeItGivesItsGainOneStepOutsideNot) {
  const Row& row = GetParam();
  const std::vector<int> slots(ScriptSlots, ScriptSlots + kScriptSlotCount);
  const std::vector<int> vars(std::begin(LevelVars), std::end(LevelVars));
  for (const Try& t : Tries(row)) {
    const char* what = t.off ? " off" : t.inside ? " inside" : " outside";
    SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y) + what);
    std::copy(slots.begin(), slots.end(), ScriptSlots);
    std::copy(vars.begin(), vars.end(), LevelVars);
    LEVELPART = row.part;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    InventoryCount = 0;
    SelectedExtra = 255;
    Silence();
    View(t.x, t.y);
    Score = 0;
    Energy = 1000;
    MaxEnergy = 20000;
    Lives = 3;
    row.prepare();
    if (t.off) row.off();
    const Gain before = Now(row.kind);
    // Laid where the hero's pick-up finds it.
    PlaceExtra(ExtraImages[row.kind], row.kind, EdgeXAbsPos + 68, EdgeYAbsPos + 95);
    ASSERT_NE(FindExtraAtHero(), 255);
    UpdateExtras();
    ASSERT_EQ(PlacedExtras[0].lying, 0);  // taken
    const Gain after = Now(row.kind);
    const Gain got = {after.score - before.score, after.energy - before.energy, after.ceiling - before.ceiling,
                      after.lives - before.lives, after.carried};
    EXPECT_EQ(got, t.inside ? row.inside : row.outside);
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, ExtraGainTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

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
                         ::testing::Values(Pit{"PitUnderTheHall", 1, 960, 1467},
                                           Pit{"PitOfTheRisingCreatures", 1, 1354, 1487},
                                           Pit{"PitOfTheUpperHouse", 1, 2301, 1284},
                                           Pit{"PitWestOfTheLowerRoom", 2, 3675, 1553}),
                         [](const ::testing::TestParamInfo<Pit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level3test
