// What the hero gets for each extra he takes in level 3, by where he takes
// it: the points, the sound, the energy and the life, and whether the extra
// goes into his inventory.
#include <functional>
#include <ostream>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

// One row of the take table: the part and view (x, y) the hero stands at, the extra kind he takes,
// what Level3TakeExtra should return, and the score, sound, energy and lives it should give. A row
// can also carry a function that sets flags before the take.
struct Take {
  const char* name;
  int part, x, y, kind;
  int result;  // 0: into the inventory
  // Energy and lives are gains, checked against the negated lost counts. A sound of 0 means the
  // row checks no sound at all; it does not mean silence is expected.
  int score, sound, energy, lives;
  // Null by default. StandAt calls it only when it is set, and only after the part and view are in
  // place.
  std::function<void()> state = nullptr;
};
// Lets gtest print the row's name in failure messages instead of the raw struct.
void PrintTo(const Take& t, std::ostream* os) { *os << t.name; }

// Every effect sample up to 139 is present, so that each sound can be heard.
class ExtraRows : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    EffectSamplesUpTo(140);
  }
  // The hero stands at the view (x, y) of that part, the row's state set.
  static void StandAt(int part, int x, int y, const std::function<void()>& state) {
    LEVELPART = part;
    View(x, y);
    // The state runs after the view is set, so it sees the part and place the row names.
    if (state) state();
  }
  // The sound the row expects, when it names one, is heard.
  static void ExpectHeard(int sound) {
    // Zero skips the check, so a row with sound 0 passes whatever plays.
    if (sound != 0) {
      EXPECT_TRUE(IsSamplePlaying(sound)) << "sound " << sound;
    }
  }
};

class TakeRows : public ExtraRows, public ::testing::WithParamInterface<Take> {};

TEST_P(TakeRows, TheHeroGetsWhatThePlaceGives) {
  const Take& t = GetParam();
  StandAt(t.part, t.x, t.y, t.state);
  // Known starting values make the gains exact. MaxEnergy 10000 leaves room for the largest gain
  // in the table: 1000 + 8000 = 9000, which stays under the cap.
  Energy = 1000;
  MaxEnergy = 10000;
  Lives = 3;
  // Silenced first, so any sample playing afterwards was started by the take.
  Silence();
  // -1 matches no row's 0 or 1, so the check fails if the lambda never ran.
  int result = -1;
  const objecttest::HeroEffect got = objecttest::EffectOn([&] { result = Level3TakeExtra(t.kind); });
  EXPECT_EQ(result, t.result);
  EXPECT_EQ(got.score_gained, t.score);
  // For example, StoreRoomLife26 gives energy_lost = -150, which negates to the row's 150.
  EXPECT_EQ(-got.energy_lost, t.energy);
  EXPECT_EQ(-got.lives_lost, t.lives);
  ExpectHeard(t.sound);
}

// Small state setters that rows pass by name. Each one sets the single flag its place depends on.
void Realm() { VampireRealm = 1; }
void DropDue() { S(kVampireDropDue) = 1; }
void Switch1Open() { S(kSwitch1) = -1; }
void Switch2Open() { S(kSwitch2) = -1; }

// Fields in order are name, part, x, y, kind, result, score, sound, energy, lives, state. For
// example, VampireDropEnergy14 stands in part 1 at (1900, 600) with DropDue set, and expects 1,
// 150 points, sound 107 and 7000 energy.
const Take kTakes[] = {
    // The first part.
    {"GuardRoomWeapon5", 1, 600, 1100, 5, 1, 150, 106, 0, 0},
    {"GuardRoomWeapon7", 1, 600, 1100, 7, 1, 150, 106, 0, 0},
    {"HangingExtra39", 1, 1200, 1201, 39, 1, 100, 115, 0, 0},
    {"HangingExtra6", 1, 1199, 1201, 6, 1, 150, 106, 0, 0},
    {"LiftExtra38", 1, 400, 1300, 38, 1, 100, 115, 0, 0},
    {"ParchmentCornerExtra38", 1, 1000, 1201, 38, 1, 150, 115, 0, 0},
    {"RealmWeapon4", 1, 2300, 700, 4, 1, 150, 106, 0, 0, Realm},
    {"RealmWeapon5", 1, 2300, 700, 5, 1, 150, 106, 0, 0, Realm},
    {"RealmExtra38", 1, 2300, 700, 38, 1, 150, 115, 0, 0, Realm},
    {"RealmExtra49", 1, 2300, 700, 49, 1, 100, 115, 0, 0, Realm},
    {"RealmExtra39", 1, 2300, 700, 39, 1, 150, 115, 0, 0, Realm},
    {"RealmReverse20", 1, 2300, 700, 20, 1, 150, 128, 0, 0, Realm},
    {"RealmBomb9", 1, 2300, 700, 9, 0, 150, 123, 0, 0, Realm},
    {"RealmRapidFire21", 1, 2300, 700, 21, 1, 150, 119, 0, 0, Realm},
    {"RealmLife26", 1, 2300, 700, 26, 1, 150, 121, 0, 1, Realm},
    {"VampireDropWeapon22", 1, 1900, 600, 22, 1, 150, 106, 0, 0, DropDue},
    {"VampireDropEnergy14", 1, 1900, 600, 14, 1, 150, 107, 7000, 0, DropDue},
    {"VampireDropReverse40", 1, 1900, 600, 40, 1, 150, 128, 0, 0, DropDue},
    {"TargetRoomBomb34", 1, 2500, 1100, 34, 0, 0, 122, 0, 0},
    {"StoreRoomLife26", 1, 1700, 1100, 26, 1, 0, 121, 150, 1},
    {"StoreRoomLife27", 1, 1700, 1100, 27, 1, 0, 121, 150, 1},
    {"StoreRoomRapidFire21", 1, 1700, 1100, 21, 1, 150, 119, 0, 0},
    {"StoreRoomReverse20", 1, 1700, 1100, 20, 1, 150, 128, 0, 0},
    {"StoreRoomBomb8", 1, 1700, 1100, 8, 0, 150, 123, 0, 0},
    {"StoreRoomWeapon4", 1, 1700, 1100, 4, 1, 150, 106, 0, 0},
    {"StoreRoomEnergy12", 1, 1700, 1100, 12, 1, 150, 107, 6000, 0},
    {"TopRoomEnergy12", 1, 1500, 600, 12, 1, 100, 107, 6000, 0},
    {"TopRoomLife26", 1, 1500, 600, 26, 1, 0, 121, 150, 1},
    {"TopRoomWeapon22", 1, 1500, 600, 22, 1, 150, 106, 0, 0},
    {"TopRoomWeapon4", 1, 1500, 600, 4, 1, 150, 106, 0, 0},
    {"TopRoomWeapon5", 1, 1500, 600, 5, 1, 150, 106, 0, 0},
    {"TopRoomWeapon0", 1, 1500, 600, 0, 1, 0, 118, 0, 0},
    {"TopRoomEnergyCap33", 1, 1500, 600, 33, 1, 150, 124, 0, 0},
    {"SuperWeapon32", 1, 100, 100, 32, 1, 200, 120, 0, 0},
    {"SignalExtra31", 1, 100, 100, 31, 0, 200, 129, 0, 0},
    {"HighJump18", 1, 100, 100, 18, 1, 150, 114, 0, 0},
    {"LowerRoomEnergy12", 1, 1710, 1310, 12, 1, 100, 107, 6000, 0},
    {"LowerRoomRapidFire21", 1, 1710, 1310, 21, 1, 150, 119, 0, 0},
    {"LowerRoomDiamond29", 1, 1710, 1310, 29, 0, 150, 109, 0, 0},
    {"LowerRoomPotion30", 1, 1710, 1310, 30, 0, 150, 108, 0, 0},
    {"Switch1Weapon22", 1, 2800, 1300, 22, 1, 150, 106, 0, 0, Switch1Open},
    {"Switch2Extra16", 1, 2800, 1300, 16, 0, 150, 126, 0, 0, Switch2Open},
    // The second part.
    {"CurseBreaker28", 2, 3000, 1300, 28, 0, 250, 127, 0, 0},
    {"PairRoomWeapon5", 2, 3000, 700, 5, 1, 250, 106, 0, 0},
    {"PairRoomEnergy12", 2, 3000, 700, 12, 1, 250, 107, 8000, 0},
    {"LowerRoomEnergyCap33", 2, 3800, 1450, 33, 1, 250, 124, 0, 0},
    {"LowerRoomEnergy13", 2, 3800, 1450, 13, 1, 250, 107, 8000, 0},
    {"LowerRoomWeapon6", 2, 3800, 1450, 6, 1, 250, 106, 0, 0},
    {"LowerRoomAngel19", 2, 3800, 1450, 19, 1, 250, 125, 0, 0},
    {"ShaftSpotExtra15", 2, 3000, 1000, 15, 0, 250, 126, 0, 0},
    {"RatRoomWeapon4", 2, 3600, 1310, 4, 1, 150, 106, 0, 0},
    {"RatRoomWeapon5", 2, 3600, 1310, 5, 1, 150, 106, 0, 0},
    {"ShaftSpotEnergy12", 2, 3000, 1000, 12, 1, 150, 107, 6000, 0},
    {"ShaftSpotWeapon22", 2, 3000, 1000, 22, 1, 150, 106, 0, 0},
    {"PartTwoSwitch1Weapon22", 2, 2800, 1300, 22, 1, 150, 106, 0, 0, Switch1Open},
    {"PartTwoSwitch2Extra16", 2, 2800, 1300, 16, 0, 150, 126, 0, 0, Switch2Open},
};
// The row name becomes the test name, so each name in kTakes must be unique and a valid gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(Level3, TakeRows, ::testing::ValuesIn(kTakes),
                         [](const ::testing::TestParamInfo<Take>& i) { return std::string(i.param.name); });

// Using an extra from the inventory: 0 when it is used up, 1 when it stays;
// the sound it starts and, for the time bomb, where the bomb lies.
struct Use {
  // One inventory use: where it happens, the kind, what Level3UseExtra returns, the sound it
  // should start, and whether the time bomb should lie afterwards.
  const char* name;
  int part, x, y, kind, result, sound;
  bool bomb_laid;
  std::function<void()> state = nullptr;
};
void PrintTo(const Use& u, std::ostream* os) { *os << u.name; }

class UseRows : public ExtraRows, public ::testing::WithParamInterface<Use> {};

TEST_P(UseRows, TheExtraActsWhereItIsUsed) {
  const Use& u = GetParam();
  StandAt(u.part, u.x, u.y, u.state);
  Silence();
  EXPECT_EQ(Level3UseExtra(u.kind), u.result);
  ExpectHeard(u.sound);
  // This is checked on every row, so a row that lays a bomb without expecting one fails too.
  EXPECT_EQ(objecttest::Alive(kBombKey), u.bomb_laid);
  if (u.bomb_laid) {
    // The bomb lies at the view plus (60, 90). For TimeBombLaid at (1000, 1000) that is (1060,
    // 1090).
    EXPECT_EQ((objecttest::Place{X(kBombKey), Y(kBombKey)}), (objecttest::Place{u.x + 60, u.y + 90}));
  }
}

void FightNotBegun() { VampireRealm = 1; }

// The potion rows pin an edge: at x 1119 it is poured and used up (0), at x 1120 it is kept (1).
const Use kUses[] = {
    {"SmartBomb8", 1, 1000, 1000, 8, 0, 31, false},
    {"SmartBomb11", 2, 3000, 1000, 11, 0, 31, false},
    {"PotionPouredWestOfTheHall", 1, 1119, 1300, 30, 0, 0, false},
    {"PotionKeptAtTheHall", 1, 1120, 1300, 30, 1, 0, false},
    {"PotionKeptInPartTwo", 2, 1100, 1300, 30, 1, 0, false},
    {"SignalExtraInTheUpperRoom", 1, 1200, 600, 31, 0, 137, false},
    {"SignalExtraEastOfTheRoom", 1, 1501, 870, 31, 0, 0, false},
    {"TimeBombLaid", 1, 1000, 1000, 34, 0, 0, true},
    {"TimeBombKeptBeforeTheVampire", 1, 1961, 611, 34, 1, 0, false, FightNotBegun},
    {"TimeBombKeptInPartThree", 3, 1000, 1000, 34, 1, 0, false},
    {"OtherExtraKept", 1, 1000, 1000, 29, 1, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Level3, UseRows, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<Use>& i) { return std::string(i.param.name); });

// The super weapon of extra 32: ten shots at once, range 20, no cadence, in
// the weapon slot 2 with its own shot image.
class SuperWeaponRow : public ExtraRows {};

TEST_F(SuperWeaponRow, TheSuperWeaponFiresTenShotsOfRangeTwenty) {
  View(100, 100);
  // Each value starts away from its expected result, so every check below shows a change made by
  // the take: shots 1 to 10, range 6 to 20, cadence 1 to 0, weapon 0 to 2.
  CurrentWeapon = 0, MaxShots = 1, ShotRange = 6, FireNeedsCadence = 1;
  ASSERT_EQ(Level3TakeExtra(32), 1);
  EXPECT_EQ(MaxShots, 10);
  EXPECT_EQ(ShotRange, 20);
  EXPECT_EQ(FireNeedsCadence, 0);
  EXPECT_EQ(CurrentWeapon, 2);
  // The hero's shot image is compared with what image slot 75 holds after the take.
  EXPECT_EQ(HeroShotImage, ImageSlots[75]);
}

}  // namespace
}  // namespace level3test
