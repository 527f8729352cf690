// Level 2's end monster: its appearance, the head's
// images and the trailing parts, the recorded path (kept to what its block
// holds), the fan of shots and the death.
#include "part2_fixture.h"
#include "platform/arena.h"

namespace level2test {
namespace {

using objecttest::Alive;
using objecttest::Reap;

TEST_F(Part2, ItBlinksInAndBringsItsPartsAt56) {
  HeroAt(0, 0);
  Path(2, {{0, 0}, {8, 4}});
  std::vector<int> shown;
  for (int t = 1; t <= 56; ++t) {
    Level2BossFight();
    if (Alive(5616)) shown.push_back(t);
    Reap();
  }
  EXPECT_EQ(shown.front(), 1);
  // Hidden from 5 to 7, shown again from 8, ... every six frames.
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), 5) == shown.end());
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), 8) != shown.end());
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), 53) == shown.end());
  EXPECT_EQ(shown.back(), 56);
  for (int k = 5617; k <= 5622; ++k) EXPECT_GE(FindSprite(k), 0) << k;
  EXPECT_EQ(SpriteY[FindSprite(5622)], 760);
}

TEST_F(Part2, TheHeadKeepsAnImageTwoFramesAndUpLeftKeepsIt) {
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  struct Step {
    int dx, dy, want_slot;
  } steps[] = {
      {4, 0, 56},    // right
      {4, 8, 56},    // down: held
      {4, 16, 56},   // held
      {4, 24, 57},   // down and right: 57
      {2, 24, 57},   // left: held
      {0, 24, 57},   // held
      {-2, 24, 58},  // left: 58
      {-2, 24, 58},  // no motion: stays, no hold
      {-4, 20, 58},  // up and left: stays
      {-6, 12, 58},  // stays, however long
      {-8, 4, 58},  {-10, -4, 58},
  };
  for (const Step& s : steps) {
    PlaceLevel2BossParts(s.dx, s.dy, 0);
    EXPECT_EQ(SpriteImage[Head()], SlotImage(s.want_slot)) << s.dx << "," << s.dy;
    EXPECT_EQ(SpriteX[Head()], 3270 + s.dx);
    EXPECT_EQ(SpriteY[Head()], 860 + s.dy);
  }
  S(kEndMonsterHeadHold) = 0;
  PlaceLevel2BossParts(-10, -20, 0);  // straight up
  EXPECT_EQ(SpriteImage[Head()], SlotImage(59));
}

// Each part follows the head's own positions, the first 11 frames behind and
// the last 51; before the head has gone that far they stand at the base.
TEST_F(Part2, ThePartsTrailOnTheHeadsHistory) {
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  for (int k = 5617; k <= 5622; ++k) Sprite(k, 3270, 860, 32, 32);
  for (int f = 1; f <= 60; ++f) PlaceLevel2BossParts(f, 2 * f, f % 4);
  const int behind[6] = {11, 19, 27, 35, 43, 51};
  for (int p = 0; p < 6; ++p) {
    const int i = FindSprite(5617 + p);
    const int f = 60 - behind[p];
    EXPECT_EQ(SpriteX[i], 3270 + f) << p;
    EXPECT_EQ(SpriteY[i], 860 + 2 * f) << p;
    EXPECT_EQ(SpriteFineX[i], f % 4) << p;
  }
  // Fresh history: the last part still stands at the base after 50 steps.
  for (int n = 770; n <= 941; ++n) ScriptSlots[n] = 0;
  for (int f = 1; f <= 51; ++f) PlaceLevel2BossParts(f, f, 0);
  EXPECT_EQ(SpriteX[FindSprite(5622)], 3270);
  EXPECT_EQ(SpriteY[FindSprite(5622)], 860);
}

TEST_F(Part2, ThePathIsKeptToWhatItsBlockHolds) {
  HeroAt(0, 0);
  struct Case {
    int n;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> want_dx;  // the head's x offsets over the steps
  } cases[] = {
      // The first step uses pair 1, pair 0 after the wrap.
      {3, {{0, 0}, {8, 1}, {16, 2}}, {4, 8, 0, 4}},
      // A count larger than the block: kept to its three pairs.
      {1000, {{0, 0}, {8, 1}, {16, 2}}, {4, 8, 0, 4}},
      // No point: the head stays at its base.
      {0, {{8, 1}}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ResetSpriteTable();
    S(kEndMonsterPath) = 0;
    Path(c.n, c.pairs);
    CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
    S(kEndMonsterTimeline) = 60;
    for (std::size_t s = 0; s < c.want_dx.size(); ++s) {
      Level2BossFight();
      EXPECT_EQ(SpriteX[Head()] - 3270, c.want_dx[s]) << c.n << " step " << s;
    }
  }
}

// A negative path x carries its fine position into 0..3.
TEST_F(Part2, ANegativePathXKeepsItsFinePositionInRange) {
  HeroAt(0, 0);
  Path(2, {{0, 0}, {-1, 0}});
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  S(kEndMonsterTimeline) = 60;
  Level2BossFight();
  EXPECT_EQ(SpriteFineX[Head()], 3);
  EXPECT_EQ(SpriteX[Head()], 3268);
}

TEST_F(Part2, TheStraightShotsLeaveFiveFramesApart) {
  HeroAt(0, 0);
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  int first = -1, second = -1;
  for (int f = 0; f < 20; ++f) {
    Level2BossShotFan();
    if (first < 0 && FindSprite(5627) >= 0) first = f;
    if (second < 0 && FindSprite(5628) >= 0) second = f;
  }
  EXPECT_EQ(first, 0);
  EXPECT_GE(second - first, 5);
  EXPECT_LT(SpriteY[FindSprite(5626)], SpriteY[FindSprite(5627)]);
  EXPECT_GT(SpriteY[FindSprite(5629)], SpriteY[FindSprite(5627)]);
  // No new shots once the fight is over.
  ResetSpriteTable();
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  S(kFanSwitch) = -1;
  Level2BossShotFan();
  EXPECT_LT(FindSprite(5626), 0);
}

// The two straight shots take turns: each leaves five frames after the
// other. Here each goes off the screen after eight frames of flight.
TEST_F(Part2, TheStraightShotsTakeTurnsFiveFramesApart) {
  HeroAt(3230, 860);  // the view on the arena: the shots fly on screen
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  std::vector<std::pair<int, int>> fired;  // (frame, key)
  for (int f = 0; f < 26; ++f) {
    Level2BossShotFan();
    for (int key : {5627, 5628}) {
      const int i = FindSprite(key);
      if (i < 0) continue;
      if (SpriteX[i] == 3270 - 2 - 2) fired.emplace_back(f, key);
      if (SpriteX[i] == 3270 - 2 - 2 * 8) KillSprite(key);
    }
    Reap();
  }
  const std::vector<std::pair<int, int>> expected = {{0, 5627},  {5, 5628},  {10, 5627},
                                                     {15, 5628}, {20, 5627}, {25, 5628}};
  EXPECT_EQ(fired, expected);
}

TEST_F(Part2, FifteenHitsEndTheFightIn66FramesOfBursts) {
  HeroAt(0, 0);
  Path(2, {{0, 0}, {8, 4}});
  S(kEndMonsterTimeline) = 60;
  CreateSprite(SlotImage(56), nullptr, 5616, 32, 32, 3270, 860, 1);
  for (int k = 5617; k <= 5622; ++k) Sprite(k, 3270, 860, 32, 32);
  S(kEndMonsterHits) = 14;
  Level2BossFight();
  EXPECT_GT(S(kEndMonsterTimeline), 59);
  S(kEndMonsterHits) = 15;
  Level2BossFight();
  EXPECT_EQ(S(kEndMonsterTimeline), -1);
  EXPECT_FALSE(Alive(5616));
  EXPECT_FALSE(Alive(5622));
  int frames = 1;
  while (S(kEndMonsterTimeline) == -1 && frames < 200) {
    Level2BossFight();
    ++frames;
  }
  EXPECT_EQ(frames, 66);
  EXPECT_EQ(S(kEndMonsterTimeline), -2);
  EXPECT_EQ(S(kBonusWait), 1);
  EXPECT_EQ(S(kFanSwitch), -1);
}

// Shot down, its parts go at once, and over 66 frames it bursts every third
// frame twice somewhere in the 96 x 160 area from (3228, 700), under keys
// counting up from 240 and from 340; then the fight ends.
TEST_F(Part2, ItsDeathBurstsTwiceEveryThirdFrameAndEndsTheFight) {
  HeroAt(3100, 600);
  for (int key = 5616; key <= 5622; ++key) Sprite(key, 3280, 760, 32, 32);
  S(kEndMonsterTimeline) = -1;
  std::vector<int> created;
  for (int n = 1; n <= 66; ++n) {
    SCOPED_TRACE(n);
    Level2BossFight();
    for (int key = 5616; key <= 5622; ++key) EXPECT_FALSE(Alive(key)) << key;
    EXPECT_EQ(S(kBonusWait), 1) << "the end counter held";
    EXPECT_EQ(S(kEndMonsterTimeline), n < 66 ? -1 : -2);
    for (int first : {240, 340}) {
      if (n % 3 != 0) {
        EXPECT_FALSE(Alive(first + n / 3)) << "not yet";
        continue;
      }
      const int key = first + n / 3 - 1;
      const int i = FindSprite(key);
      ASSERT_GE(i, 0);
      EXPECT_GE(SpriteX[i], 3228 - 16);
      EXPECT_LT(SpriteX[i], 3228 + 96);
      EXPECT_GE(SpriteY[i], 700 - 16);
      EXPECT_LT(SpriteY[i], 700 + 160);
      created.push_back(key);
    }
    Reap();
  }
  EXPECT_EQ(created.size(), 44u);
}

TEST_F(Part2, OlderRoutinesNothingCalls) {
  // The history mover shifts its records and bobs between 712 and 855.
  Sprite(5616, 3280, 850, 32, 32);
  S(kEndMonsterDx) = 7;
  int low = 9999, high = 0;
  for (int n = 0; n < 400; ++n) {
    BossHistoryMover(5616, kOldMoverPhase, kOldMoverDirection);
    low = std::min(low, SpriteY[FindSprite(5616)]);
    high = std::max(high, SpriteY[FindSprite(5616)]);
    ASSERT_GE(SpriteFineX[FindSprite(5616)], 0);
    ASSERT_LE(SpriteFineX[FindSprite(5616)], 3);
  }
  EXPECT_EQ(low, 712);
  EXPECT_EQ(high, 855);
  // Each call moves the records one on.
  S(kEndMonsterDx) = 5;
  S(kEndMonsterDx + 1) = 0;
  BossHistoryMover(5616, kOldMoverPhase, kOldMoverDirection);
  EXPECT_EQ(S(kEndMonsterDx + 1), 5);
  // The coded step: a pixel left, one line then two lines down.
  Sprite(5400, 100, 100);
  StepSpriteCoded(-100, -100, 5400, kOldStepCount);
  StepSpriteCoded(-100, -100, 5400, kOldStepCount);
  EXPECT_EQ(SpriteY[FindSprite(5400)], 103);
  EXPECT_EQ(2 * SpriteX[FindSprite(5400)] + SpriteFineX[FindSprite(5400)], 198);
  // The old death rounds end the fight after 56.
  S(kEndMonsterDeath) = 57;
  Level2BossDeathRounds();
  EXPECT_EQ(S(kEndMonsterTimeline), -2);
}

}  // namespace
}  // namespace level2test
