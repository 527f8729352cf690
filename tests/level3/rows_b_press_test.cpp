// The lever under the press in the second part, as its script runs it: each
// landing on it with the weight raises the press three lines with sound 47
// (played once, not looping) and turns the two wheels above it one look on,
// through four looks of two landings each; the press stops once it has risen
// 39 lines.
#include <utility>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

class PressLever : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
    WeaponSetupDone = 1;
    S(kWeight) = 1;  // he carries the weight
  }
  // Comes down on the lever in a jump, then steps off it.
  static void Land() {
    View(3749, 1061);
    NotJumping = 0;
    JumpStep = JumpProfileLength / 2 + 1;
    ScriptFrame();
  }
  // The effect plays on a channel and, when `loops`, starts again at its end.
  static bool PlaysOnce(int id) {
    for (int c = 1; c <= kMixChannelCount; ++c)
      if (MixChannels[c].sampleId == id) return MixChannels[c].loop == 0;
    return false;
  }
  static void StepOff() {
    View(3730, 1074);
    NotJumping = 1;
    ScriptFrame();
  }
};

TEST_F(PressLever, EachLandingRaisesThePressAndTurnsTheWheelsOneLookOn) {
  using Cell2 = std::pair<std::pair<int, int>, std::pair<int, int>>;
  // The two wheel cells (449, 68) and (456, 68) by look.
  const Cell2 looks[4] = {{{3, 68}, {3, 73}}, {{2, 124}, {2, 143}}, {{2, 123}, {2, 142}}, {{2, 122}, {2, 141}}};
  for (int landing = 1; landing <= 13; ++landing) {
    SCOPED_TRACE(landing);
    Silence();
    Land();
    EXPECT_EQ(S(kPress), 3 * landing);
    EXPECT_EQ(objecttest::Yof(6238), 1144 - 3 * landing);
    EXPECT_EQ(objecttest::Yof(6239), 1144 - 3 * landing);
    EXPECT_TRUE(PlaysOnce(47));
    // The wheel counter runs 1 .. 7, 0, 1, ...; its look is the counter / 2.
    EXPECT_EQ(Cell2(Cell(449, 68), Cell(456, 68)), looks[(landing % 8) / 2]);
    StepOff();
  }
  // Risen 39 lines, it goes no higher.
  const Cell2 wheels{Cell(449, 68), Cell(456, 68)};
  Silence();
  Land();
  EXPECT_EQ(S(kPress), 39);
  EXPECT_EQ(objecttest::Yof(6238), 1144 - 39);
  EXPECT_EQ(SampleChannel(47), -1);
  EXPECT_EQ(Cell2(Cell(449, 68), Cell(456, 68)), wheels);
}

// The lever is pressed only with the view at x 3744..3754, y 1060..1062 (the
// pedal cell (458, 74) goes to sheet 2, block 103); once down it stays down
// while the view keeps within x 3740..3758 and y 1063.., and comes up again
// (block 102) one step outside that.
TEST_F(PressLever, TheLeverGoesDownOnItsSpotAndUpOneStepOffIt) {
  struct ViewAt {
    int x, y;
    bool down;  // the lever is down after the frame
  };
  const auto pedal = [](bool down) { return down ? std::pair(2, 103) : std::pair(2, 102); };
  const ViewAt lands[] = {{3744, 1060, true},  {3754, 1062, true},  {3743, 1061, false},
                          {3755, 1061, false}, {3749, 1059, false}, {3749, 1063, false}};
  for (const ViewAt& l : lands) {
    SCOPED_TRACE(testing::Message() << "landing at " << l.x << "," << l.y);
    S(kPress) = 0;
    S(kPedalDown) = 0;
    ReplaceBlock(458, 74, 2, 102);
    View(l.x, l.y);
    NotJumping = 0;
    JumpStep = JumpProfileLength / 2 + 1;
    ScriptFrame();
    EXPECT_EQ(Cell(458, 74), pedal(l.down));
    EXPECT_EQ(S(kPress), l.down ? 3 : 0);
  }
  const ViewAt stands[] = {{3740, 1063, true},  {3758, 1063, true},  {3749, 1110, true},
                           {3739, 1063, false}, {3759, 1063, false}, {3749, 1062, false}};
  for (const ViewAt& s : stands) {
    SCOPED_TRACE(testing::Message() << "standing at " << s.x << "," << s.y);
    S(kPress) = 0;
    S(kPedalDown) = 0;
    Land();
    ASSERT_EQ(Cell(458, 74), pedal(true));
    View(s.x, s.y);
    NotJumping = 1;
    ScriptFrame();
    EXPECT_EQ(Cell(458, 74), pedal(s.down));
    EXPECT_EQ(S(kPress), 3);
  }
}

}  // namespace
}  // namespace level3test
