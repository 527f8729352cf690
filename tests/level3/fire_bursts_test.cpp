// The fire-burst emitters and the sideways drift of a sprite.
#include <vector>

#include "part1_fixture.h"

namespace level3test {
namespace {

// Every test here drives the same emitter through the same zone 1600 to 2500, key 7103 and count
// slot kFireBurst1, so the ball keys are 7103 to 7106. Right fixes all of those and leaves only
// the life and the drift to each test.
class FireBurstWithTestArguments : public Part1Test {
 protected:
  // The emitter of the upper storey: cell (261, 60), keys 7103 .., slot 152.
  static void Right(int life, int drift) { FireBurstDriftRight(1600, 2500, 7103, 261, 60, kFireBurst1, life, drift); }
};

TEST_F(FireBurstWithTestArguments, BallsLeaveFourFramesApartFromTheirCell) {
  // With fixed random in force, every jitter and cut is predictable, so the tests can state exact
  // places and frame numbers.
  FixedRandomMode = 1;  // Random(n) = n / 2
  View(2000, 900);
  // Ball 0 is born at the cell's place, for example 8 * 261 + 146 = 2234 and 16 * 60 - 16 = 944
  // for the rising kind. Balls 1 to 3 are shifted by the kind's jitter.
  const struct {
    int kind;  // 0 rise, 1 right, 2 left
    int x, y, jitter_x, jitter_y;
  } cases[] = {
      {0, 8 * 261 + 146, 16 * 60 - 16, 1, 0},
      {1, 8 * 261 + 148, 16 * 60 - 20, 0, 1},
      {2, 8 * 261 + 150, 16 * 60 - 20, 0, 1},
  };
  for (const auto& c : cases) {
    SpriteCount = 0;
    S(kFireBurst1) = 0;
    std::vector<int> born(4, -1);
    for (int frame = 1; frame <= 20; ++frame) {
      if (c.kind == 0) FireBurstRise(1600, 2500, 7103, 261, 60, kFireBurst1, 40, 1);
      if (c.kind == 1) FireBurstDriftRight(1600, 2500, 7103, 261, 60, kFireBurst1, 40, 1);
      if (c.kind == 2) FireBurstDriftLeft(1600, 2500, 7103, 261, 60, kFireBurst1, 40, 1);
      // A ball is counted as born on the first frame its key is found. Its place is checked only
      // on that frame, before it has moved.
      for (int i = 0; i < 4; ++i)
        if (born[i] < 0 && FindSprite(7103 + i) >= 0) {
          born[i] = frame;
          EXPECT_EQ(X(7103 + i), c.x + (i > 0 ? c.jitter_x : 0)) << c.kind << " ball " << i;
          EXPECT_EQ(Y(7103 + i), c.y + (i > 0 ? c.jitter_y : 0)) << c.kind << " ball " << i;
        }
    }
    // One ball every four frames starting at frame 1, and the count goes up by one on each call.
    EXPECT_EQ(born, (std::vector<int>{1, 5, 9, 13})) << c.kind;
    EXPECT_EQ(S(kFireBurst1), 20);
  }
}

TEST_F(FireBurstWithTestArguments, TheCycleEndsAtLifePlus72LessTheRandomCut) {
  FixedRandomMode = 1;  // the cut is 8 * Random(5) = 16
  View(2000, 900);
  for (int life : {40, 30}) {
    SpriteCount = 0;
    S(kFireBurst1) = 0;
    int frame = 0, jumped_at = 0;
    do {
      ++frame;
      const int before = S(kFireBurst1);
      Right(life, 1);
      // A normal frame adds 1 to the count. The random cut adds 16 more, so a rise of 17 marks the
      // skipping frame, and jumped_at is the count that frame would otherwise have reached.
      if (S(kFireBurst1) == before + 17) jumped_at = before + 1;
      objecttest::Reap();
    } while (S(kFireBurst1) != 0 && frame < 500);
    EXPECT_EQ(jumped_at, life + 12) << life;
    // For life 40 the skip comes at count 52, and another 45 frames bring the count back to 0,
    // making 97 frames in all.
    EXPECT_EQ(frame, life + 12 + (life + 73 - (life + 28))) << life;
    // In the zone a new cycle starts on the next frame.
    Right(life, 1);
    EXPECT_EQ(S(kFireBurst1), 1);
  }
}

TEST_F(FireBurstWithTestArguments, TheZoneIsStrictAndARunningCycleFinishesOutsideIt) {
  const struct {
    int x;
    bool runs;
  } cases[] = {{1600, false}, {1601, true}, {2499, true}, {2500, false}};
  for (const auto& c : cases) {
    SpriteCount = 0;
    S(kFireBurst1) = 0;
    View(c.x, 900);
    Right(40, 1);
    EXPECT_EQ(S(kFireBurst1), c.runs ? 1 : 0) << c.x;
    EXPECT_EQ(FindSprite(7103) >= 0, c.runs) << c.x;
  }
  // Leaving the zone mid-cycle: the balls fly on until the count is 0, then
  // the ones left are killed.
  SpriteCount = 0;
  S(kFireBurst1) = 0;
  View(2000, 900);
  for (int i = 0; i < 10; ++i) Right(40, 1);
  // With the view outside the zone, the running cycle keeps counting, here from 10 to 11.
  View(3000, 900);
  Right(40, 1);
  EXPECT_EQ(S(kFireBurst1), 11);
  // Setting the count to 0 ends the cycle, and the next call kills every ball still alive.
  S(kFireBurst1) = 0;
  Right(40, 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(FirstAlive(7103 + i)) << i;
}

TEST_F(FireBurstWithTestArguments, DriftOneMovesTwoPixelsAFrameAndDriftTwoFour) {
  View(2000, 900);
  const struct {
    int drift, dir, per_frame;  // dir 1 right, -1 left; pixels per frame
  } cases[] = {{1, 1, 2}, {2, 1, 4}, {1, -1, -2}, {2, -1, -4}};
  for (const auto& c : cases) {
    SpriteCount = 0;
    S(kFireBurst1) = 0;
    auto step = [&] {
      if (c.dir > 0) Right(40, c.drift);
      else FireBurstDriftLeft(1600, 2500, 7103, 261, 60, kFireBurst1, 40, c.drift);
    };
    step();  // created
    step();  // a first step to the left carries from fine 0
    // Measuring only after the first step keeps the carry from fine 0 out of the twelve steps that
    // are compared.
    const int start = Pixels(7103);
    for (int f = 0; f < 12; ++f) step();
    EXPECT_EQ(Pixels(7103) - start, 12 * c.per_frame) << c.drift << " " << c.dir;
  }
  // Burnt out (count above life): 2 pixels a frame either way.
  for (int dir : {1, -1}) {
    SpriteCount = 0;
    S(kFireBurst1) = 0;
    // Forty-one calls take the count past the life of 40, which is the burnt-out case.
    for (int f = 0; f < 41; ++f)
      dir > 0 ? Right(40, 2) : FireBurstDriftLeft(1600, 2500, 7103, 261, 60, kFireBurst1, 40, 2);
    const int at = Pixels(7103);
    dir > 0 ? Right(40, 2) : FireBurstDriftLeft(1600, 2500, 7103, 261, 60, kFireBurst1, 40, 2);
    EXPECT_EQ(Pixels(7103) - at, 2 * dir);
  }
}

TEST_F(FireBurstWithTestArguments, BallZeroStartsSoundThreeOnlyOnScreen) {
  View(2000, 900);  // the cell lies at x 2316, off screen
  Right(40, 1);
  Right(40, 1);
  // A channel of -1 means sample 3 is not playing, so no sound starts while the cell is off
  // screen.
  EXPECT_EQ(SampleChannel(3), -1);
  View(2250, 900);
  Right(40, 1);
  EXPECT_NE(SampleChannel(3), -1);
}

TEST_F(FireBurstWithTestArguments, ABallOnTheHeroCostsHundredAFrame) {
  View(2000, 900);
  Right(40, 1);
  // The hero is moved onto the ball again before each frame because the ball drifts. Two frames
  // cost 200, taking 5000 to 4800.
  PutOnHero(7103);
  Energy = 5000;
  Right(40, 1);
  PutOnHero(7103);
  Right(40, 1);
  EXPECT_EQ(Energy, 4800);
}

TEST_F(FireBurstWithTestArguments, DriftSpriteXCarriesAndDropsTheRemainder) {
  const struct {
    int fine, dir, count, pixels;
    int dx, fine_after;
  } cases[] = {
      {3, 1, 1, 1, 2, 0}, {0, -1, 1, 1, -2, 3}, {2, 1, 1, 3, 2, 0}, {0, 1, 2, 2, 2, 0},
      {0, 1, 3, 1, 0, 3}, {1, -1, 2, 2, -2, 1}, {0, 0, 1, 1, 0, 1}, {0, 1, 4, 1, 2, 0},
  };
  for (const auto& c : cases) {
    SpriteCount = 0;
    // SpriteCount is reset, so this sprite takes entry 0, and SpriteFineX[0] and SpriteX[0]
    // address it.
    Sprite(7000, 100, 50);
    SpriteFineX[0] = c.fine;
    DriftSpriteX(7000, c.dir, c.count, c.pixels);
    EXPECT_EQ(SpriteX[0] - 100, c.dx) << c.fine << " " << c.dir << " " << c.count << " " << c.pixels;
    EXPECT_EQ(SpriteFineX[0], c.fine_after) << c.fine << " " << c.dir << " " << c.count << " " << c.pixels;
  }
  DriftSpriteX(7001, 1, 1, 1);  // no such sprite: nothing
}

}  // namespace
}  // namespace level3test
