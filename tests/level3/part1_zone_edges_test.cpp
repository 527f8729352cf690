// The first part's objects taken away when the view leaves their zones, and
// the zones' edges walked across, one row per zone, through the part's own
// routines: the lower floor's creatures, growing hazards and falling rows,
// the climbing room's row and the top and store rooms' extras.
#include <algorithm>

#include "part1_fixture.h"
#include "zone_walk.h"

namespace level3test {
namespace {

void Fresh() {
  std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
  SpriteCount = 0;
  PlacedExtraCount = 0;
}

void LowerFloorFrame() {
  Part1LowerFloor();
  ClearBlockQueue();
}

void UpperHouseFrame() {
  Part1UpperHouse();
  ClearBlockQueue();
}

const ZoneWalk kWalks[] = {
    // The rising creatures' first formation, and the hoppers' with their
    // three risers: x 1310..1710, seen from above the deadly floor.
    {"rising_creatures",
     1310,
     1710,
     false,
     0,
     0,
     1500,
     1380,
     {6007, 6008, 6029},
     {},
     LowerFloorFrame,
     [] {
       Fresh();
       V(kRisingCreaturesPickVar) = 0;
     }},
    {"hoppers_and_their_risers",
     1310,
     1710,
     false,
     0,
     0,
     1500,
     1380,
     {6029, 6007, 6348, 6008, 6349},
     {},
     LowerFloorFrame,
     [] {
       Fresh();
       V(kRisingCreaturesPickVar) = 2;
     }},
    // The six growing hazards of the lower floor: x 10..1680, y 1226..1700.
    {"growing_hazards",
     10,
     1680,
     true,
     1226,
     1700,
     400,
     1400,
     {6242, 6252, 6243, 6253, 6244, 6254, 6245, 6255, 6246, 6256, 6247, 6257,
      6240, 6250, 6241, 6251, 6248, 6258, 6249, 6259, 6344, 6345, 6346, 6347},
     {},
     LowerFloorFrame,
     Fresh},
    // The two falling rows at rest, x 1150..1675, the view clear of their
    // triggers.
    {"falling_rows",
     1150,
     1675,
     false,
     0,
     0,
     1400,
     1400,
     {6071, 6072, 6022, 6023, 6024, 6025},
     {},
     LowerFloorFrame,
     Fresh},
    // The climbing room's row at rest, x 1312..1748.
    {"climbing_room_row", 1312, 1748, false, 0, 0, 1400, 1000, {6080, 6081, 6082}, {}, UpperHouseFrame, Fresh},
    // The top room's seven extras, x 1300..1900.
    {"top_room_extras", 1300, 1900, false, 0, 0, 1600, 800, {}, {12, 26, 22, 4, 5, 0, 33}, UpperHouseFrame, Fresh},
    // The store room's seven extras: x 1510..1890, y 1052..1290.
    {"store_room_extras",
     1510,
     1890,
     true,
     1052,
     1290,
     1700,
     1150,
     {},
     {26, 27, 21, 20, 8, 4, 12},
     UpperHouseFrame,
     Fresh},
};

class Part1ZoneEdges : public Part1Test, public ::testing::WithParamInterface<ZoneWalk> {};

TEST_P(Part1ZoneEdges, ObjectsComeInsideGoInTheBandsAndStayAwayOutside) { WalkZoneEdges(GetParam()); }

INSTANTIATE_TEST_SUITE_P(PartOne, Part1ZoneEdges, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<ZoneWalk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level3test
