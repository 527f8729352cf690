// The falling rows and the vampire's bombs, on small sprites of their own.
#include <vector>

#include "level3_fixture.h"

namespace level3test {
namespace {

TEST_F(RoutineWithTestArguments, FallingRowsTimingAndTheRectKillingOneAFrame) {
  View(1400, 1400);
  FallingTrio({.x1 = 1150,
               .x2 = 1675,
               .k1 = 6071,
               .k2 = 6072,
               .k3 = 6022,
               .x = 1450,
               .y = 1484,
               .s1 = kFallingRowA1,
               .s2 = kFallingRowA2,
               .s3 = kFallingRowA3,
               .trigger = kFallingRowATrigger,
               .trigger_x = 1420});
  EXPECT_EQ(S(kFallingRowATrigger), 0);
  View(1420, 1400);
  const int y0 = Y(6071);
  for (int f = 0; f < 6; ++f)
    FallingTrio({.x1 = 1150,
                 .x2 = 1675,
                 .k1 = 6071,
                 .k2 = 6072,
                 .k3 = 6022,
                 .x = 1450,
                 .y = 1484,
                 .s1 = kFallingRowA1,
                 .s2 = kFallingRowA2,
                 .s3 = kFallingRowA3,
                 .trigger = kFallingRowATrigger,
                 .trigger_x = 1420});
  EXPECT_EQ(S(kFallingRowA1), 1);
  EXPECT_EQ(S(kFallingRowA2), 0);
  EXPECT_EQ(Y(6071), y0 + 6);  // the trigger's frame counts 2: 6 frames of 1 line
  EXPECT_EQ(Y(6072), 1484);
  for (int f = 0; f < 2; ++f)
    FallingTrio({.x1 = 1150,
                 .x2 = 1675,
                 .k1 = 6071,
                 .k2 = 6072,
                 .k3 = 6022,
                 .x = 1450,
                 .y = 1484,
                 .s1 = kFallingRowA1,
                 .s2 = kFallingRowA2,
                 .s3 = kFallingRowA3,
                 .trigger = kFallingRowATrigger,
                 .trigger_x = 1420});
  EXPECT_EQ(Y(6071), y0 + 10);
  EXPECT_EQ(Y(6072), 1486);
  EXPECT_EQ(S(kFallingRowA2), 1);
  EXPECT_EQ(S(kFallingRowA3), 0);

  // The rect form kills at most one object a frame.
  objecttest::Reap();
  View(1525, 834);
  for (int k : {6080, 6081, 6082}) Sprite(k, 1604, 3000);
  S(kClimbRowTrigger) = 20;
  FallingTrioRect({.x1 = 1312,
                   .x2 = 1748,
                   .k1 = 6080,
                   .k2 = 6081,
                   .k3 = 6082,
                   .x = 1604,
                   .y = 940,
                   .s1 = kClimbRow1,
                   .s2 = kClimbRow2,
                   .s3 = kClimbRow3,
                   .trigger = kClimbRowTrigger,
                   .trigger_x = 1525,
                   .trigger_y = 834});
  EXPECT_EQ(S(kClimbRow1), -1);
  EXPECT_EQ(S(kClimbRow2), 1);
  FallingTrioRect({.x1 = 1312,
                   .x2 = 1748,
                   .k1 = 6080,
                   .k2 = 6081,
                   .k3 = 6082,
                   .x = 1604,
                   .y = 940,
                   .s1 = kClimbRow1,
                   .s2 = kClimbRow2,
                   .s3 = kClimbRow3,
                   .trigger = kClimbRowTrigger,
                   .trigger_x = 1525,
                   .trigger_y = 834});
  EXPECT_EQ(S(kClimbRow2), -1);
  EXPECT_EQ(S(kClimbRow3), 1);
  FallingTrioRect({.x1 = 1312,
                   .x2 = 1748,
                   .k1 = 6080,
                   .k2 = 6081,
                   .k3 = 6082,
                   .x = 1604,
                   .y = 940,
                   .s1 = kClimbRow1,
                   .s2 = kClimbRow2,
                   .s3 = kClimbRow3,
                   .trigger = kClimbRowTrigger,
                   .trigger_x = 1525,
                   .trigger_y = 834});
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
  EXPECT_TRUE(Alive(6144));
  VampireBombs();
  EXPECT_FALSE(Alive(6144));  // burst at 710 without harm
  EXPECT_EQ(Energy, 10000);
  objecttest::Reap();
  Sprite(6145, 1060, 680);
  VampireBombs();
  EXPECT_FALSE(Alive(6145));
  EXPECT_EQ(Energy, 9750);
}

}  // namespace
}  // namespace level3test
