// Drop formation 2 of level 1: the big drops of part 1 and the drop field of
// the side area draw their periods from the clock, and draw anew only once
// 48 frames have passed and every drop has fallen far enough.
#include <array>

#include "level1_fixture.h"
#include "machine/clock.h"
#include "platform/controls.h"

namespace level1test {
namespace {

// Moves the clock on to the given hundredth of its second.
void ClockAtHundredth(int h) {
  const vpc::Nanos step = 10 * vpc::kMilli;
  const int now = static_cast<int>(vpc::Now() % vpc::kSecond / step);
  vpc::AdvanceTime(((h - now + 100) % 100) * step);
}

class DropFormation2 : public Level1ObjectTest {
 protected:
  void SetUp() override {
    Level1ObjectTest::SetUp();
    JoyFire1 = 1;
    LevelVars[kLevel1FormationA] = 2;
  }
};

TEST_F(DropFormation2, Part1sBigDropsDrawTheirPeriods) {
  ScriptSlots[57] = 1;  // part 1's second phase
  struct Case {
    int hundredth;
    std::array<int, 5> periods;  // [711]..[715]
  } cases[] = {
      {10, {50, 57, 64, 53, 53}},  // pick 0, the rising run
      {90, {81, 81, 71, 64, 57}},  // pick 2, the falling run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hundredth);
    for (int s = 709; s <= 715; ++s) ScriptSlots[s] = 0;
    ClockAtHundredth(c.hundredth);
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 600;
    BlockReplaceCount = 0;
    Level1Part1();
    EXPECT_EQ(ScriptSlots[709], 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ScriptSlots[711 + i], c.periods[std::size_t(i)]) << 711 + i;
  }
  // A new draw only past 48 frames with every drop past count 41.
  const struct {
    int frames, lowest;
    bool draws;
  } redraws[] = {{48, 42, false}, {49, 41, false}, {49, 42, true}};
  for (const auto& r : redraws) {
    SCOPED_TRACE(testing::Message() << r.frames << " frames, lowest drop " << r.lowest);
    ScriptSlots[709] = r.frames;
    for (int i = 0; i < 5; ++i) ScriptSlots[76 + i] = 45;
    ScriptSlots[78] = r.lowest;
    for (int s = 711; s <= 715; ++s) ScriptSlots[s] = 99;
    BlockReplaceCount = 0;
    Level1Part1();
    EXPECT_EQ(ScriptSlots[709], r.draws ? 1 : r.frames + 1);
    EXPECT_EQ(ScriptSlots[711] != 99, r.draws);
  }
}

TEST_F(DropFormation2, TheSideAreasDropFieldDrawsItsPeriods) {
  LEVELPART = 2;
  UseMapOf(2);
  struct Case {
    int hundredth;
    std::array<int, 6> periods;  // [702]..[707]
  } cases[] = {{10, {50, 57, 64, 53, 53, 53}}, {90, {81, 81, 81, 50, 57, 64}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hundredth);
    for (int s = 701; s <= 708; ++s) ScriptSlots[s] = 0;
    ClockAtHundredth(c.hundredth);
    EdgeXAbsPos = 450;
    EdgeYAbsPos = 200;
    BlockReplaceCount = 0;
    Level1Part2();
    EXPECT_EQ(ScriptSlots[708], 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ScriptSlots[702 + i], c.periods[std::size_t(i)]) << 702 + i;
  }
  const struct {
    int frames, lowest;
    bool draws;
  } redraws[] = {{48, 49, false}, {49, 48, false}, {49, 49, true}};
  for (const auto& r : redraws) {
    SCOPED_TRACE(testing::Message() << r.frames << " frames, lowest drop " << r.lowest);
    ScriptSlots[708] = r.frames;
    for (int i = 0; i < 6; ++i) ScriptSlots[46 + i] = 52;
    ScriptSlots[49] = r.lowest;
    for (int s = 702; s <= 707; ++s) ScriptSlots[s] = 99;
    BlockReplaceCount = 0;
    Level1Part2();
    EXPECT_EQ(ScriptSlots[708], r.draws ? 1 : r.frames + 1);
    EXPECT_EQ(ScriptSlots[702] != 99, r.draws);
  }
}

}  // namespace
}  // namespace level1test
