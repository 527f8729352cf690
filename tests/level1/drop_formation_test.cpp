// Drop formation 2 of level 1: the big drops of part 1 and the drop field of
// the side area draw their periods from the clock, and draw anew only once
// 48 frames have passed and every drop has fallen far enough.
#include <vector>

#include "machine/clock.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level1test {
namespace {

// Moves the clock on to the given hundredth of its second.
void ClockAtHundredth(int h) {
  const vpc::Nanos step = 10 * vpc::kMilli;
  const int now = static_cast<int>(vpc::Now() % vpc::kSecond / step);
  vpc::AdvanceTime(((h - now + 100) % 100) * step);
}

// One field of drops: its script and view, the slots of its formation-2
// timing and its drops' counters, and what it draws.
struct Field {
  const char* name;
  void (*script)();
  int x, y;
  int frames_slot, periods_slot, first_drop, drops;
  int fallen;                                     // a drop's counter must be above this for a new draw
  std::vector<int> periods_at_10, periods_at_90;  // drawn at those hundredths
};

using DropFormation2 = Part1Test;

// A frame of the field's script at its view.
void Frame(const Field& f) {
  EdgeXAbsPos = f.x;
  EdgeYAbsPos = f.y;
  BlockReplaceCount = 0;
  f.script();
}
// The field in drop formation 2, at its view.
void Check(const Field& f) {
  V(kLevel1FormationA) = 2;
  SCOPED_TRACE(f.name);
  // The draw: a pick of where the run of three fixed periods starts (and,
  // for the big drops, whether it rises or falls); the rest from the clock.
  for (const auto& [hundredth, periods] : {std::pair{10, f.periods_at_10}, std::pair{90, f.periods_at_90}}) {
    SCOPED_TRACE(hundredth);
    ScriptSlots[f.frames_slot] = 0;
    ClockAtHundredth(hundredth);
    Frame(f);
    EXPECT_EQ(ScriptSlots[f.frames_slot], 1);
    for (int i = 0; i < f.drops; ++i) EXPECT_EQ(ScriptSlots[f.periods_slot + i], periods[std::size_t(i)]) << i;
  }
  // A new draw only past 48 frames with every drop past its count.
  const struct {
    int frames, lowest;
    bool draws;
  } redraws[] = {{48, f.fallen + 1, false}, {49, f.fallen, false}, {49, f.fallen + 1, true}};
  for (const auto& r : redraws) {
    SCOPED_TRACE(testing::Message() << r.frames << " frames, lowest drop " << r.lowest);
    ScriptSlots[f.frames_slot] = r.frames;
    for (int i = 0; i < f.drops; ++i) ScriptSlots[f.first_drop + i] = f.fallen + 4;
    ScriptSlots[f.first_drop + 2] = r.lowest;
    for (int i = 0; i < f.drops; ++i) ScriptSlots[f.periods_slot + i] = 99;
    Frame(f);
    EXPECT_EQ(ScriptSlots[f.frames_slot], r.draws ? 1 : r.frames + 1);
    EXPECT_EQ(ScriptSlots[f.periods_slot] != 99, r.draws);
  }
}

TEST_F(DropFormation2, Part1sBigDropsDrawTheirPeriods) {
  S(kPart1Phase) = 1;  // part 1's second phase
  Check({"big drops",
         Level1Part1,
         1000,
         600,
         709,
         711,
         76,
         5,
         41,
         {50, 57, 64, 53, 53},    // pick 0, the rising run
         {81, 81, 71, 64, 57}});  // pick 2, the falling run
}

TEST_F(DropFormation2, TheSideAreasDropFieldDrawsItsPeriods) {
  LEVELPART = 2;
  UseMapOf(2);
  Check({"side area",
         Level1Part2,
         450,
         200,
         708,
         702,
         46,
         6,
         48,
         {50, 57, 64, 53, 53, 53},    // pick 0
         {81, 81, 81, 50, 57, 64}});  // pick 3
}

}  // namespace
}  // namespace level1test
