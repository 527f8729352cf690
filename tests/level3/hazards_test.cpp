// The hazards: a trap that grows in its zone and runs its cycle, a creature
// that rises and strikes, and a ceiling drop.
#include <vector>

#include "level3_fixture.h"

namespace level3test {

namespace {

TEST_F(RoutineWithTestArguments, TrapStaysInTheBandsAndRunsItsCycle) {
  std::vector<int> shown;
  View(150, 500);
  for (int f = 0; f < 43; ++f) {
    AnimatedZoneTrap(100, 200, 400, 600, 6127, 300, 550, 50, kRealmTrapPauseFirst);
    const int e = FindSprite(6127);
    if (f == 0) {
      EXPECT_EQ(SpriteLayer[e], 0);
    }
    if (f == 5) {
      View(102, 500);  // a band: nothing moves, nothing goes
      AnimatedZoneTrap(100, 200, 400, 600, 6127, 300, 550, 50, kRealmTrapPauseFirst);
      EXPECT_TRUE(FirstAlive(6127));
      View(150, 500);
    }
    if (e >= 0 && SpriteRemoval[e] == -1) shown.push_back(S(kRealmTrapPauseFirst));
  }
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 41);
  EXPECT_EQ(S(kRealmTrapPauseFirst), -50);
}

TEST_F(RoutineWithTestArguments, RiseAndStrikeAndTheCeilingDrop) {
  View(1450, 1400);
  std::vector<int> ys;
  for (int f = 0; f < 40 && S(kCreature1State) >= 0; ++f) {
    TestRiser();
    if (S(kCreature1State) == 1) {
      EXPECT_EQ(X(7007), 1498);  // the strike images are wider
    }
    ys.push_back(Y(7007));
  }
  EXPECT_EQ(ys[0], 1468);
  EXPECT_EQ(S(kCreature1State), -35);
  EXPECT_FALSE(FirstAlive(7007));

  // fall 21: 19 frames of 2 lines, then 14 at once.
  View(1400, 850);
  TestCeilingDrop();
  EXPECT_EQ(Y(7074), 900);
  for (int f = 2; f <= 20; ++f) TestCeilingDrop();
  EXPECT_EQ(Y(7074), 900 + 38);
  TestCeilingDrop();
  EXPECT_EQ(Y(7074), 900 + 52);
  for (int v = 22; v < 30; ++v) TestCeilingDrop();
  EXPECT_TRUE(FirstAlive(7074));
  TestCeilingDrop();
  EXPECT_FALSE(FirstAlive(7074));
}

}  // namespace

}  // namespace level3test
