// The falling rows and the vampire's bombs, on small sprites of their own.
#include <vector>

#include "level3_fixture.h"

namespace level3test {
namespace {

// Rows on arguments of their own: bands, keys, places and triggers none of
// the level's.
FallingTrioArgs TestRow() {
  return {.x1 = 1100,
          .x2 = 1700,
          .k1 = 7071,
          .k2 = 7072,
          .k3 = 7022,
          .x = 1460,
          .y = 1480,
          .s1 = kFallingRowA1,
          .s2 = kFallingRowA2,
          .s3 = kFallingRowA3,
          .trigger = kFallingRowATrigger,
          .trigger_x = 1410};
}
FallingTrioRectArgs TestRectRow() {
  return {.x1 = 1300,
          .x2 = 1760,
          .k1 = 7080,
          .k2 = 7081,
          .k3 = 7082,
          .x = 1600,
          .y = 944,
          .s1 = kClimbRow1,
          .s2 = kClimbRow2,
          .s3 = kClimbRow3,
          .trigger = kClimbRowTrigger,
          .trigger_x = 1520,
          .trigger_y = 830};
}

TEST_F(RoutineWithTestArguments, FallingRowsOnTestArgumentsTimingAndTheRectKillingOneAFrame) {
  View(1400, 1400);
  FallingTrio(TestRow());
  EXPECT_EQ(S(kFallingRowATrigger), 0);
  View(1410, 1400);
  const int y0 = Y(7071);
  for (int f = 0; f < 6; ++f) FallingTrio(TestRow());
  EXPECT_EQ(S(kFallingRowA1), 1);
  EXPECT_EQ(S(kFallingRowA2), 0);
  EXPECT_EQ(Y(7071), y0 + 6);  // the trigger's frame counts 2: 6 frames of 1 line
  EXPECT_EQ(Y(7072), 1480);
  for (int f = 0; f < 2; ++f) FallingTrio(TestRow());
  EXPECT_EQ(Y(7071), y0 + 10);
  EXPECT_EQ(Y(7072), 1482);
  EXPECT_EQ(S(kFallingRowA2), 1);
  EXPECT_EQ(S(kFallingRowA3), 0);

  // The rect form kills at most one object a frame.
  objecttest::Reap();
  View(1520, 830);
  for (int k : {7080, 7081, 7082}) Sprite(k, 1600, 3000);
  S(kClimbRowTrigger) = 20;
  FallingTrioRect(TestRectRow());
  EXPECT_EQ(S(kClimbRow1), -1);
  EXPECT_EQ(S(kClimbRow2), 1);
  FallingTrioRect(TestRectRow());
  EXPECT_EQ(S(kClimbRow2), -1);
  EXPECT_EQ(S(kClimbRow3), 1);
  FallingTrioRect(TestRectRow());
  EXPECT_EQ(S(kClimbRowTrigger), -1);
}

TEST_F(RoutineWithTestArguments, VampireBombs) {
  View(1000, 600);
  Sprite(6136, 1040, 560);
  VampireDropBomb(6144, 6136);
  EXPECT_EQ(X(6144), 1042);
  EXPECT_EQ(Y(6144), 636);
  EXPECT_EQ(SpriteWidth[FindSprite(6144)], 12);
  for (int f = 0; f < 36; ++f) VampireBombs();
  EXPECT_TRUE(FirstAlive(6144));
  VampireBombs();
  EXPECT_FALSE(FirstAlive(6144));  // burst at 710 without harm
  EXPECT_EQ(Energy, 10000);
  objecttest::Reap();
  Sprite(6145, 1060, 680);
  VampireBombs();
  EXPECT_FALSE(FirstAlive(6145));
  EXPECT_EQ(Energy, 9750);
}

}  // namespace
}  // namespace level3test
