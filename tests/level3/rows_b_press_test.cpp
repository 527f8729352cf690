// The lever under the press in the second part, as its script runs it: each
// landing on it with the weight raises the press three lines with sound 47
// and turns the two wheels above it one look on, through four looks of two
// landings each; the press stops once it has risen 39 lines.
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
    EXPECT_NE(SampleChannel(47), -1);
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

}  // namespace
}  // namespace level3test
