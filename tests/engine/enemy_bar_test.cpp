// The enemy bar, the bonus count and the playfield text.
#include "engine/enemy_bar.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class EnemyBarTest : public RulesTest {};

int EnemySegmentPixel(int s) {
  const int line = s < 10 ? 20 : 30;
  const int byte = 49 + 3 * ((s % 10) / 2) + (s % 2);
  return BarPixel(4 * byte + 1 + 1, line + 4);
}

// ShowEnemyBar starts the energy at the marker -9998. UpdateEnemyBar keeps it negative for 39
// frames, with the shown value at 9500, and the fortieth frame lands both on 10000.
TEST_F(EnemyBarTest, ShowFillsTheBarInFortyFramesAndHideEmptiesIt) {
  FillVideo(kBarColour);
  ShowEnemyBar();
  EXPECT_EQ(EnemyEnergy, -9998);
  // The panel pixel differs by one colour between shown (kPanelColour + 1) and hidden
  // (kPanelColour), which is how the test tells the two states apart.
  EXPECT_EQ(BarPixel(254 + 10, 2 + 10), kPanelColour + 1);
  for (int frame = 1; frame < 40; ++frame) {
    UpdateEnemyBar();
    ASSERT_LT(EnemyEnergy, 0) << frame;
  }
  EXPECT_EQ(ShownEnemyEnergy, 9500);
  UpdateEnemyBar();
  EXPECT_EQ(EnemyEnergy, 10000);
  EXPECT_EQ(ShownEnemyEnergy, 10000);
  // All twenty segments are lit after the fill; even segments take the mark colour, odd ones the
  // next colour.
  for (int s = 0; s < 20; ++s) EXPECT_EQ(EnemySegmentPixel(s), kEnemyMarkColour + s % 2) << s;

  // Shown already: a second call changes nothing.
  EnemyEnergy = 5000;
  ShowEnemyBar();
  EXPECT_EQ(EnemyEnergy, 5000);
  UpdateEnemyBar();
  EXPECT_EQ(ShownEnemyEnergy, 5000);
  // Half of 10000 lights segments 0 to 9, so the top row ends at 9 and segment 10 keeps the bar
  // colour.
  EXPECT_EQ(EnemySegmentPixel(9), kEnemyMarkColour + 1);
  EXPECT_EQ(EnemySegmentPixel(10), kBarColour);

  HideEnemyBar();
  // Hiding sets -9999, one below the shown marker, and clears every segment.
  EXPECT_EQ(EnemyEnergy, -9999);
  EXPECT_EQ(BarPixel(254 + 10, 2 + 10), kPanelColour);
  for (int s = 0; s < 20; ++s) EXPECT_EQ(EnemySegmentPixel(s), kBarColour) << s;

  // Hidden already: nothing is drawn.
  FillVideo(1);
  HideEnemyBar();
  EXPECT_EQ(BarPixel(254 + 10, 2 + 10), 1);
}

TEST_F(EnemyBarTest, EnergyBelowZeroFromAHookBecomesZero) {
  EnemyEnergy = 10000;
  ShownEnemyEnergy = 10000;
  EnemyEnergy = -300;
  // A negative energy left by a hook is clamped to 0, and the shown value follows in the same
  // update.
  UpdateEnemyBar();
  EXPECT_EQ(EnemyEnergy, 0);
  EXPECT_EQ(ShownEnemyEnergy, 0);
}

class BonusCountTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The keyboard stick limits give the held stick values that the count is compared with
    // (StickRightRest, StickUpEdge).
    KeyboardMode = 1;
    SetKeyboardStickLimits();
  }
  // Each of the sprites 1236 to 1240 is matched against the ten digit images ExtraImages[90..99];
  // a missing sprite adds no character, so the string comes out shorter.
  std::string Digits() {
    std::string text;
    for (int k = 0; k < 5; ++k) {
      const int s = FindSprite(1236 + k);
      for (int d = 0; d < 10; ++d)
        if (s >= 0 && SpriteImage[s] == ExtraImages[90 + d]) text += char('0' + d);
    }
    return text;
  }
};

// 100 points at cell 10, row 50: sixty pause frames add nothing. Then the five digit sprites stand
// at x = 80 + 148 + 8k (228 for k = 0), y = 780. Each later step pays 33 until only 1 is left, and
// the fourth step ends the count with state -1.
TEST_F(BonusCountTest, HundredPointsAfterSixtyFramesIn33_33_33_1) {
  StartBonusCount(100, 10, 50);
  EXPECT_EQ(BonusCountState, 0);
  EXPECT_EQ(HeroShown, 0);
  for (int frame = 0; frame < 60; ++frame) {
    StepBonusCount();
    ASSERT_EQ(Score, 0) << frame;
  }
  ASSERT_EQ(SpriteCount, 5);
  for (int k = 0; k < 5; ++k) {
    const int s = FindSprite(1236 + k);
    ASSERT_GE(s, 0);
    EXPECT_EQ(SpriteX[s], 8 * 10 + 148 + 8 * k);
    EXPECT_EQ(SpriteY[s], 16 * 50 - 20);
    EXPECT_EQ(SpriteWidth[s], 16);
    EXPECT_EQ(SpriteTargetable[s], 0);
  }
  EXPECT_EQ(Digits(), "00100");

  const int steps[] = {33, 66, 99, 100};
  const char* shown[] = {"00067", "00034", "00001", "00000"};
  for (int i = 0; i < 4; ++i) {
    JoyX = 0;
    StepBonusCount();
    EXPECT_EQ(Score, steps[i]);
    EXPECT_EQ(Digits(), shown[i]);
    EXPECT_EQ(JoyX, StickRightRest);
    EXPECT_EQ(JoyY, StickUpEdge);
    EXPECT_EQ(BonusCountState, i < 3 ? 0 : -1);
  }
  // The digit sprites outlive the count.
  EXPECT_EQ(SpriteCount, 5);  // the part script removes them
}

TEST_F(BonusCountTest, ZeroPointsFinishRightAfterThePause) {
  // With nothing to pay, the first step after the pause ends the count.
  StartBonusCount(0, 3, 3);
  for (int frame = 0; frame < 60; ++frame) StepBonusCount();
  EXPECT_EQ(BonusCountState, 0);
  StepBonusCount();
  EXPECT_EQ(BonusCountState, -1);
  EXPECT_EQ(Score, 0);
}

TEST_F(EnemyBarTest, PlayfieldTextUsesTheFontAndWidensAfterMAndW) {
  for (int i = 0; i < 26; ++i) CommonTable[kCommonLetters + i] = Image(8, 8, 10 + i);
  for (int i = 0; i < 7; ++i) CommonTable[kCommonGlyphs + i] = Image(8, 8, 40 + i);
  FillVideo(0);
  const int x = 8, y = 10;
  DrawPlayfieldText(x, y, "mA 1e?b");
  // base = 8 / 4 + 108 * 10 = 1082. The lambda reads one row lower (+108) on page 0 (+40) or page
  // 1 (+17388).
  const int base = x / 4 + 108 * y;
  auto at = [&](int byte_offset, int page) {
    return VideoPixel(base + byte_offset + (page == 0 ? 40 : 17388) + 108, 0);
  };
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    // Lower-case m, e and ? come from the glyph table; b falls back to the letter B. After m the
    // next character starts one byte further than usual.
    EXPECT_EQ(at(0, page), 40 + 2);                    // m
    EXPECT_EQ(at(2 + 1, page), 10);                    // A, one byte further after the m
    EXPECT_EQ(at(6 + 1, page), kFontDigitColour + 1);  // the blank only advanced
    EXPECT_EQ(at(8 + 1, page), 40 + 1);                // e
    EXPECT_EQ(at(10 + 1, page), 40 + 6);               // ?
    EXPECT_EQ(at(12 + 1, page), 10 + 1);               // b as B
  }
}

}  // namespace
}  // namespace rulestest
