// The switchable colours and the side flag across the second part: for a view
// on each edge of a colour zone, and one step outside it, one frame of the
// part 2 script leaves the colours that the last zone there asks for (off,
// on, on + 13) and its side flag, or leaves both as they were.
#include <ostream>
#include <string>

#include "part2_fixture.h"

namespace level3test {
namespace {

constexpr int kOff = -1;        // colours off: no switchable colour blocks
constexpr int kUntouched = -9;  // the frame leaves the colours or the flag as they were

struct ColourView {
  const char* name;
  int x, y;
  int extra;  // kOff, kUntouched, or the count above the full count
  int side;   // 0, 1 or kUntouched
};
void PrintTo(const ColourView& v, std::ostream* os) { *os << v.name << " (" << v.x << ", " << v.y << ")"; }

class Part2ColourZones : public Part2Test, public ::testing::WithParamInterface<ColourView> {};

constexpr int kFull = 12;
constexpr unsigned kUnset = kFull + 3;  // a count no zone sets

TEST_P(Part2ColourZones, TheLastZoneSetsTheColoursAndTheSideFlag) {
  const ColourView& v = GetParam();
  SwitchFullCount = kFull;
  SwitchActiveCount = kUnset;
  SideWallColours = kUntouched;
  View(v.x, v.y);
  ScriptFrame();
  const int want = v.extra == kUntouched ? int(kUnset) : v.extra == kOff ? 0 : kFull + v.extra;
  EXPECT_EQ(int(SwitchActiveCount), want);
  EXPECT_EQ(SideWallColours, v.side);
}

const ColourView kViews[] = {
    // The lower halls, x 2850.., y 1138..: on, side 1.
    {"LowerHallsCorner", 2850, 1138, 0, 1},
    {"WestOfLowerHalls", 2849, 1138, kUntouched, kUntouched},
    {"AboveLowerHalls", 2850, 1137, kUntouched, kUntouched},
    // East of x 3941: on + 13, side 0 (after the lower halls).
    {"FarEastEdge", 3941, 1200, 13, 0},
    {"WestOfFarEast", 3940, 1200, 0, 1},
    // The lever, x 3400..3774, y 1030..1120: on + 13, side 1.
    {"LeverWestEdge", 3400, 1100, 13, 1},
    {"WestOfLever", 3399, 1100, kUntouched, kUntouched},
    {"LeverEastEdge", 3774, 1100, 13, 1},
    {"EastOfLever", 3775, 1100, kUntouched, kUntouched},
    {"LeverTopEdge", 3700, 1030, 13, 1},
    {"LeverBottomEdge", 3700, 1120, 13, 1},
    {"BelowLever", 3700, 1121, kUntouched, kUntouched},
    // Outside the lever zone: x 3776.. with y ..1110, or y ..1039 with x
    // 3700..: on + 13, side 0.
    {"EastOfLeverBand", 3776, 1110, 13, 0},
    {"BelowEastOfLeverBand", 3776, 1111, kUntouched, kUntouched},
    {"AboveLever", 3700, 1029, 13, 0},
    {"AboveLeverWestOfBand", 3699, 1029, kUntouched, kUntouched},
    // Where the weight drops, x ..3665 with y ..1079: off, side 1 (after the
    // lever).
    {"WeightDropCorner", 3665, 1079, kOff, 1},
    {"EastOfWeightDrop", 3666, 1079, 13, 1},
    {"BelowWeightDrop", 3665, 1080, 13, 1},
    // The falling objects' rooms, x 2801..3423, y 601..1099: x 3133..3325
    // with y 1021..1099 off, side 1; otherwise x 3001..3131 on, side 1.
    {"DarkRoomWestEdge", 3133, 1080, kOff, 1},
    {"DarkRoomEastEdge", 3325, 1099, kOff, 1},
    {"EastOfDarkRoom", 3326, 1099, kUntouched, kUntouched},
    {"BelowDarkRoom", 3200, 1100, kUntouched, kUntouched},
    {"LitRoomWestEdge", 3001, 1090, 0, 1},
    {"WestOfLitRoom", 3000, 1090, kUntouched, kUntouched},
    {"LitRoomEastEdge", 3131, 1090, 0, 1},
    {"BetweenLitAndDark", 3132, 1090, kUntouched, kUntouched},
    {"LitRoomTopEdge", 3100, 601, 0, 1},
    {"AboveLitRoom", 3100, 600, kOff, 1},
    // The shaft, x 2900..3099 with y ..1042: side 0.
    {"ShaftWestEdge", 2900, 1042, kOff, 0},
    {"WestOfShaft", 2899, 1042, kOff, 1},
    {"ShaftEastEdge", 3099, 1042, 0, 0},
    {"EastOfShaft", 3100, 1042, 0, 1},
    {"BelowShaft", 3099, 1043, 0, 1},
    // Before the corridor door, x 3074..3090 with y ..708, the door shut: on,
    // side 1 (after the shaft).
    {"CorridorDoorWestEdge", 3074, 708, 0, 1},
    {"WestOfCorridorDoor", 3073, 708, 0, 0},
    {"CorridorDoorEastEdge", 3090, 708, 0, 1},
    {"EastOfCorridorDoor", 3091, 708, 0, 0},
    {"BelowCorridorDoor", 3080, 709, 0, 0},
    // A dark corner, x 3888..3904, y 1050..1075: off (after the band east of
    // the lever).
    {"DarkCornerTopLeft", 3888, 1050, kOff, 0},
    {"DarkCornerBottomRight", 3904, 1075, kOff, 0},
    {"WestOfDarkCorner", 3887, 1050, 13, 0},
    {"EastOfDarkCorner", 3905, 1075, 13, 0},
    {"AboveDarkCorner", 3888, 1049, 13, 0},
    {"BelowDarkCorner", 3888, 1076, 13, 0},
};

INSTANTIATE_TEST_SUITE_P(Views, Part2ColourZones, ::testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<ColourView>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level3test
