// The switchable colours and the side flag across the first part: for a view
// in each colour zone of the west rooms, the lower floor, the upper house,
// the target room and the exit corridor, one frame of the part 1 script
// leaves the colours that the last zone there asks for (off, on, on + 7 or
// on + 10) and its side flag.
#include <functional>
#include <ostream>

#include "house_fixture.h"

namespace level3test {
namespace {

constexpr int kOff = -1;        // colours off: no switchable colour blocks
constexpr int kUntouched = -9;  // the frame leaves the flag as it was

struct ColourView {
  const char* name;
  int x, y;
  int extra;  // kOff, or the count above the full count
  int side;   // 0, 1 or kUntouched
  std::function<void()> state = nullptr;
};
void PrintTo(const ColourView& v, std::ostream* os) { *os << v.name; }

class ColourZones : public HouseTest, public ::testing::WithParamInterface<ColourView> {};

constexpr int kFull = 12;

TEST_P(ColourZones, TheLastZoneSetsTheColoursAndTheSideFlag) {
  const ColourView& v = GetParam();
  SwitchFullCount = kFull;
  if (v.state) v.state();
  SwitchActiveCount = kFull + 3;  // a count no zone sets
  SideWallColours = kUntouched;
  View(v.x, v.y);
  Frame();
  EXPECT_EQ(int(SwitchActiveCount), v.extra == kOff ? 0 : kFull + v.extra);
  EXPECT_EQ(SideWallColours, v.side);
}

void InTheRealm() {
  VampireRealm = 1;
  VampireSetRead = 1;     // no image swap here
  S(kVampireBeaten) = 3;  // the vampire's fight is over
}

// The witch stands in her lair in that phase of the fight.
template <int kPhase>
void InTheFight() {
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1850, 1260);
  S(kWitchPhaseSlot) = kPhase;
}

const ColourView kViews[] = {
    // The west rooms.
    {"StartRoomCornerOnPlusTen", 200, 1100, 10, kUntouched},
    {"StartRoomCornerBelowOff", 200, 1121, kOff, kUntouched},
    {"HallDoorOnSideOff", 520, 1130, 0, 0},
    {"HallDoorUpperOnSideOff", 500, 1100, 0, 0},
    {"BesideTheHallDoorSideOn", 474, 1100, 0, 1},
    {"EastOfTheDoorSideOn", 578, 1130, kOff, 1, [] { S(kGuardsDeal) = 1; }},
    {"WestRoomsAboveOn", 700, 1100, 0, kUntouched},
    {"WestRoomsBelowOff", 700, 1130, kOff, kUntouched},
    // The lower floor.
    {"LiftShaftSideOff", 320, 1300, kOff, 0},
    {"LiftShaftEastSideOn", 353, 1300, kOff, 1},
    {"LiftRunningOn", 330, 1300, 0, 0, [] { S(kLeverPulled) = 1; }},
    {"PlatformHallOnSideOff", 800, 1300, 0, 0},
    {"PlatformHallAfterTheFightBeganOff", 800, 1300, kOff, kUntouched, [] { S(kWitchPhaseSlot) = 1; }},
    {"FallingRowsOverTheHallPlusSeven", 1200, 1350, 7, 1},
    {"FallingRowsPlusSeven", 1400, 1350, 7, 1},
    {"ParchmentCornerOff", 1650, 1350, kOff, 1},
    {"WayBackHallOnSideOff", 1150, 1300, 0, 0, [] { S(kWitchPhaseSlot) = 10; }},
    // The witch's fight: dark while the view is at x 1761..1805.
    {"LairPatrolOn", 1820, 1300, 0, kUntouched, InTheFight<3>},
    {"LairPatrolDarkOff", 1761, 1300, kOff, kUntouched, InTheFight<3>},
    {"LairFloorBreaksOn", 1806, 1300, 0, kUntouched, InTheFight<5>},
    {"LairShootableOn", 1820, 1300, 0, kUntouched, InTheFight<6>},
    {"LairShootableDarkOff", 1805, 1300, kOff, kUntouched, InTheFight<6>},
    {"LairSinksOn", 1760, 1300, 0, kUntouched, InTheFight<7>},
    {"LairDiesOn", 1820, 1300, 0, kUntouched, InTheFight<8>},
    // The upper house.
    {"UpperPassageOnSideOff", 1450, 1000, 0, 0},
    {"UpperPassageDarkSpotOff", 1490, 835, kOff, 0},
    {"TopRoomOff", 1600, 600, kOff, kUntouched},
    {"ClimbingRoomPlusSeven", 1550, 820, 7, 1},
    {"HatchHallPlusSeven", 2000, 900, 7, 1},
    {"LowerCorridorPlusSeven", 2000, 1150, 7, kUntouched},
    {"StoreRoomDoorOn", 1700, 1120, 0, kUntouched},
    {"SpringboardHallPlusSeven", 2300, 900, 7, 1},
    // The target room and the exit corridor.
    {"TargetRoomWestOn", 2500, 1120, 0, 1},
    {"TargetRoomOn", 2600, 1120, 0, kUntouched},
    {"TargetRoomFirstDarkStripOff", 2650, 1120, kOff, kUntouched},
    {"TargetRoomSecondDarkStripOff", 2690, 1120, kOff, kUntouched},
    {"ExitCorridorOnSideOn", 2900, 1140, 0, 1},
    // The vampire's realm.
    {"RealmWestOn", 2400, 800, 0, kUntouched, InTheRealm},
    {"RealmFirstPlusSeven", 2450, 800, 7, kUntouched, InTheRealm},
    {"RealmPlusSevenSideOff", 2500, 800, 7, 0, InTheRealm},
    {"RealmEastPlusSevenSideOn", 2700, 800, 7, 1, InTheRealm},
};
INSTANTIATE_TEST_SUITE_P(PartOne, ColourZones, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ColourView>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace level3test
