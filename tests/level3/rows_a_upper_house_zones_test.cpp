// The zones of the upper house that start an object, a sound or an extra,
// each tried with the view one step inside every edge of its zone (the
// frame of the upper house's script makes it) and one step outside (it
// does not).
#include <functional>
#include <ostream>
#include <string>

#include "house_fixture.h"
#include "levels_common/object_watch.h"
#include "view_box.h"

namespace level3test {
namespace {

constexpr int kFull = 12;  // the switchable colours' full count

struct ZoneRow {
  const char* name;
  Box box;
  std::function<bool()> seen;  // what the frame shows when the view is inside
  int at_x = 0, at_y = 0;      // where the probes of one axis stand on the other; 0 = the middle
};
void PrintTo(const ZoneRow& row, std::ostream* os) { *os << row.name; }

bool Lies(int kind) { return LyingExtraEntry(kind) >= 0; }

class UpperHouseZones : public HouseTest, public ::testing::WithParamInterface<ZoneRow> {};

TEST_P(UpperHouseZones, OneStepInsideEachEdgeTheFrameMakesItOneStepOutsideNot) {
  const ZoneRow& row = GetParam();
  for (const Probe& p : EdgeProbes(row.box, row.at_x, row.at_y)) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (p.inside ? " inside" : " outside"));
    for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
    ResetSpriteTable();
    PlacedExtraCount = 0;
    Silence();
    SwitchFullCount = kFull;
    SwitchActiveCount = kFull + 3;  // a count no zone sets
    View(p.x, p.y);
    Part1UpperHouse();
    EXPECT_EQ(row.seen(), p.inside);
  }
}

const ZoneRow kRows[] = {
    // The stalker pair comes in with sound 16.
    {"StalkersComeInWithSound16",
     {1353, kOpen, 1001, 1129},
     [] { return IsSamplePlaying(16) == 1 && objecttest::Alive(6027) && objecttest::Alive(6028); },
     0,
     1050},
    // The looping sound of the hatch hall and the corridor below it.
    {"HatchHallSound26", {1567, 2190, 971, 1219}, [] { return IsSamplePlaying(26) == 1; }},
    // The three ferries over the store room.
    {"StoreRoomFerries",
     {1401, 1999, -kOpen, 1199},
     [] { return objecttest::Alive(6018) || objecttest::Alive(6019) || objecttest::Alive(6086); },
     1700,
     1000},
    // Extra 31 lies at (810, 1218) for views x 606..994 above line 1200.
    {"Extra31", {606, 994, -kOpen, 1199}, [] { return Lies(31); }, 800, 1100},
    // The high jump (18) at (1600, 1215) for x 1206..1744 above line 1300;
    // the y edge is probed east of the spot where it comes back.
    {"HighJump18", {1206, 1744, -kOpen, 1299}, [] { return Lies(18); }, 1700, 1200},
    // The super weapon (32) at (1552, 941) for x 1206..1744 above line 1100.
    {"SuperWeapon32", {1206, 1744, -kOpen, 1099}, [] { return Lies(32); }, 1300, 1000},
    // The top room's extras for x 1306..1894 above line 900.
    {"TopRoomEnergy12", {1306, 1894, -kOpen, 899}, [] { return Lies(12); }, 1600, 800},
    // The store room's door: colours on (the full count), which nothing
    // else there sets.
    {"StoreRoomDoorColoursOn", {1630, 1900, 1080, 1139}, [] { return int(SwitchActiveCount) == kFull; }, 1700, 1110},
    // The springboard waits at (2322, 1212) while the view is at x 1700..2500.
    {"Springboard", {1700, 2500, -kOpen, kOpen}, [] { return objecttest::Alive(6115); }, 0, 1100},
};
INSTANTIATE_TEST_SUITE_P(PartOne, UpperHouseZones, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ZoneRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace level3test
