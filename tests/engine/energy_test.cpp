// Energy, score, lives and the status-bar counters.
#include <climits>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class EnergyTest : public RulesTest {};

// Each row sets the scaling percent, the two protection flags and invincibility, then the energy,
// cap and change, and gives the expected energy and life flag.
struct EnergyCase {
  const char* what;
  int damage_percent, protection_ended, angel_absent, invincible;
  int energy, max_energy, delta;
  int expected_energy, expected_alive;
};

// Worked rows: -101 at 50% is -50.5, truncated to -50, giving 4950. +100 at 150% gives +150, so
// 1150. A restart protection or the angel blocks losses but not gains. A zero change still caps
// 6000 to 5000 and kills a hero at 0. Invincibility refills to the cap instead of losing.
TEST_F(EnergyTest, ChangeEnergyScalesProtectsCapsAndKills) {
  const EnergyCase cases[] = {
      {"plain loss", 100, 1, 1, 0, 5000, 5000, -300, 4700, 1},
      {"scaled loss truncates toward zero", 50, 1, 1, 0, 5000, 5000, -101, 4950, 1},
      {"scaled gain", 150, 1, 1, 0, 1000, 5000, 100, 1150, 1},
      {"gain capped", 100, 1, 1, 0, 4900, 5000, 300, 5000, 1},
      {"loss during a restart protection", 100, 0, 1, 0, 3000, 5000, -500, 3000, 1},
      {"gain during a restart protection", 100, 0, 1, 0, 3000, 5000, 500, 3500, 1},
      {"loss under the guardian angel", 100, 0, 0, 0, 3000, 5000, -500, 3000, 1},
      {"zero still caps", 100, 1, 1, 0, 6000, 5000, 0, 5000, 1},
      {"zero kills a hero at 0", 100, 1, 1, 0, 0, 5000, 0, 0, 0},
      {"fatal loss", 100, 1, 1, 0, 200, 5000, -300, -100, 0},
      {"invincible refills", 100, 1, 1, 1, 200, 5000, -300, 5000, 1},
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.what);
    DamagePercent = c.damage_percent;
    ProtectionEnded = c.protection_ended;
    AngelAbsent = c.angel_absent;
    Invincible = c.invincible;
    Energy = c.energy;
    MaxEnergy = c.max_energy;
    HeroAlive = 1;
    // The sprite list is emptied per row so a fatal row's explosion does not carry into the next.
    SpriteCount = 0;
    ChangeEnergy(c.delta);
    EXPECT_EQ(Energy, c.expected_energy);
    EXPECT_EQ(HeroAlive, c.expected_alive);
  }
}

// The explosion, sprite 199, is placed at the view edge plus (63, 90): 463, 990. In free mode the
// vehicle offsets are added as well: 483, 980. Each death installs the music handler, so the test
// removes it again.
TEST_F(EnergyTest, DeathStartsTheExplosionOnceAndOnlyForAShownHero) {
  EdgeXAbsPos = 400;
  EdgeYAbsPos = 900;
  Energy = 100;
  ChangeEnergy(-100);
  EXPECT_EQ(HeroAlive, 0);
  const int s = FindSprite(199);
  ASSERT_GE(s, 0);
  EXPECT_EQ(SpriteX[s], 463);
  EXPECT_EQ(SpriteY[s], 990);
  EXPECT_EQ(SpriteWidth[s], 32);
  EXPECT_EQ(SpriteExplosionTick[s], 0);
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonBigExplosion]);
  EXPECT_TRUE(MusicIsrInstalled());
  RemoveMusicIsr();

  // Dead already: a further loss makes no second explosion.
  ChangeEnergy(-100);
  EXPECT_EQ(SpriteCount, 1);

  // Free mode puts the explosion at the hero's place on the screen.
  SpriteCount = 0;
  HeroAlive = 1;
  Energy = 10;
  CameraMode = 0;
  AddVehX = 20;
  AddVehY = -10;
  ChangeEnergy(-10);
  ASSERT_GE(FindSprite(199), 0);
  EXPECT_EQ(SpriteX[FindSprite(199)], 483);
  EXPECT_EQ(SpriteY[FindSprite(199)], 980);
  RemoveMusicIsr();

  // A hidden hero dies without an explosion.
  SpriteCount = 0;
  HeroAlive = 1;
  HeroShown = 0;
  Energy = 10;
  ChangeEnergy(-10);
  EXPECT_EQ(HeroAlive, 0);
  EXPECT_EQ(SpriteCount, 0);
  RemoveMusicIsr();
}

// x of score digit k (units k = 0) in the bar.
int ScoreX(int k) { return 4 * (45 - 3 * k); }

// ScoreDigits holds the units first. Going from 5 to 1000 changes only digit 0 (5 to 0) and digit
// 3 (0 to 1), so only those two are drawn over the fill.
TEST_F(EnergyTest, AddScoreRedrawsOnlyTheDigitsThatChange) {
  FillVideo(1);
  AddScore(5);
  EXPECT_EQ(Score, 5);
  EXPECT_STREQ(ScoreDigits, "500000");
  EXPECT_EQ(BarPixel(ScoreX(0) + 2, 30), kScoreDigitColour + 5);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(BarPixel(ScoreX(k) + 2, 30), 1) << "digit " << k;

  FillVideo(1);
  AddScore(995);  // 1000: the units and the thousands change
  EXPECT_STREQ(ScoreDigits, "000100");
  EXPECT_EQ(BarPixel(ScoreX(0) + 2, 30), kScoreDigitColour + 0);
  EXPECT_EQ(BarPixel(ScoreX(1) + 2, 30), 1);
  EXPECT_EQ(BarPixel(ScoreX(2) + 2, 30), 1);
  EXPECT_EQ(BarPixel(ScoreX(3) + 2, 30), kScoreDigitColour + 1);
  EXPECT_EQ(BarPixel(ScoreX(4) + 2, 30), 1);

  // The digits of the last game stay: a new game's first points redraw only
  // what differs from them.
  Score = 0;
  FillVideo(1);
  AddScore(1000);
  EXPECT_EQ(BarPixel(ScoreX(0) + 2, 30), 1);
  EXPECT_EQ(BarPixel(ScoreX(3) + 2, 30), 1);
}

TEST_F(EnergyTest, AddScoreStopsAt999999) {
  Score = 999990;
  AddScore(100);
  EXPECT_EQ(Score, 999999);
  EXPECT_STREQ(ScoreDigits, "999999");
  // Even INT_MAX leaves the score at the 999999 ceiling.
  AddScore(INT_MAX);
  EXPECT_EQ(Score, 999999);
}

TEST_F(EnergyTest, LivesStayWithinZeroToNineAndTheDigitIsRedrawn) {
  // One is taken off, but 0 stays 0 and anything above 10 ends at 9. The digit at (6, 16) is
  // redrawn in every case.
  const struct { int before, after; } cases[] = {{0, 0}, {1, 0}, {5, 4}, {7, 6}, {9, 8}, {10, 9}, {11, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    FillVideo(1);
    Lives = c.before;
    DecrementLives();
    EXPECT_EQ(Lives, c.after);
    EXPECT_EQ(BarPixel(4 + 2, 12 + 4), kScoreDigitColour + c.after);
  }
}

TEST_F(EnergyTest, FaceFollowsTheEnergyWhenTheBarMoves) {
  // With a cap of 10000, energy above 5000 shows face 2, 1501 to 5000 face 1, and 1500 or less
  // face 0.
  const struct { int energy, face; } cases[] = {{5001, 2}, {5000, 1}, {1501, 1}, {1500, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    MaxEnergy = 10000;
    Energy = c.energy;
    ShownEnergy = c.energy >= 5000 ? 0 : 9000;  // the bar has to move
    EnergyFace = -1;
    FillVideo(1);
    UpdateEnergyBar();
    EXPECT_EQ(EnergyFace, c.face);
    EXPECT_EQ(BarPixel(16 + 4, 3 + 4), kFaceColour + c.face);
  }
  // A bar that needs no change leaves everything, the face included.
  Energy = 5001;
  ShownEnergy = 5100;
  EnergyFace = 1;
  UpdateEnergyBar();
  EXPECT_EQ(EnergyFace, 1);
}

// The pixel in the middle of energy segment s.
int SegmentPixel(int s) {
  const int line = s < 10 ? 20 : 30;
  // The same cell layout as the enemy bar, starting at byte 15.
  const int byte = 15 + 3 * ((s % 10) / 2) + (s % 2);
  return BarPixel(4 * byte + 2 + 1, line + 4);
}

TEST_F(EnergyTest, EnergyBarRisesAndFallsSegmentBySegment) {
  FillVideo(kBarColour);
  // Here each segment stands for 500 energy, so 5000 lights exactly segments 0 to 9.
  Energy = 5000;
  ShownEnergy = 0;
  UpdateEnergyBar();
  EXPECT_EQ(ShownEnergy, 5000);
  for (int s = 0; s < 10; ++s) EXPECT_EQ(SegmentPixel(s), s % 2 == 0 ? kHeart1Colour : kHeart2Colour) << s;
  EXPECT_EQ(SegmentPixel(10), kBarColour);

  Energy = 3000;
  UpdateEnergyBar();
  EXPECT_EQ(ShownEnergy, 3000);
  for (int s = 0; s < 6; ++s) EXPECT_NE(SegmentPixel(s), kBarColour) << s;
  for (int s = 6; s < 10; ++s) EXPECT_EQ(SegmentPixel(s), kBarColour) << s;

  // An odd count leaves the cell's left half.
  Energy = 2500;
  UpdateEnergyBar();
  EXPECT_EQ(SegmentPixel(4), kHeart1Colour);
  EXPECT_EQ(SegmentPixel(5), kBarColour);

  // Within a segment nothing moves; the shown value steps by whole segments
  // and stops at the energy only when it would pass it.
  Energy = 2700;
  UpdateEnergyBar();
  EXPECT_EQ(ShownEnergy, 2500);
  Energy = 3100;
  UpdateEnergyBar();
  EXPECT_EQ(ShownEnergy, 3000);
  EXPECT_EQ(SegmentPixel(5), kHeart2Colour);
  Energy = 3400;
  ShownEnergy = 3100;
  // From 3100 a single 500 step reaches 3600 exactly.
  Energy = 3600;
  UpdateEnergyBar();
  EXPECT_EQ(ShownEnergy, 3600);
}

// A full bar lights segment 19. Dropping to 9000 redraws the lower row, and the collectible stage
// picture at (56, 32) is redrawn with it.
TEST_F(EnergyTest, LowerBarRowRedrawsTheCollectibleCounterItTouches) {
  MaxEnergy = 10000;
  Energy = 10000;
  ShownEnergy = 0;
  UpdateEnergyBar();
  EXPECT_EQ(SegmentPixel(19), kHeart2Colour);
  FillVideo(1);
  Collectibles = 7;
  Energy = 9000;
  UpdateEnergyBar();
  EXPECT_EQ(BarPixel(54 + 2, 30 + 2), kStageColour + 1);
}

TEST_F(EnergyTest, CollectibleCounterShowsItsStageAndDigits) {
  const struct { int count, stage, units; } cases[] = {{0, 0, 0}, {4, 0, 4}, {12, 2, 2}, {49, 9, 4}, {77, 9, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    FillVideo(1);
    Collectibles = c.count;
    DrawCollectibles();
    EXPECT_EQ(BarPixel(54 + 3, 30 + 5), kStageColour + c.stage);
    EXPECT_EQ(BarPixel(255 + 1, 31 + 3), kBarDigitColour + 0);
    EXPECT_EQ(BarPixel(259 + 1, 31 + 3), kBarDigitColour + c.units);
  }
  Collectibles = 3;
  AddCollectible();
  EXPECT_EQ(Collectibles, 4);
  EXPECT_EQ(BarPixel(259 + 1, 31 + 3), kBarDigitColour + 4);
}

TEST_F(EnergyTest, TimedExtraCounterDrawsOnlyChangesUnlessForced) {
  // Kind 35 in slot 1 is the timed extra whose counter is drawn next to its icon.
  Inventory[0] = InventorySlot{16, 0, 1};
  Inventory[1] = InventorySlot{35, 0, 1};
  InventoryCount = 2;
  DrawInventory();
  const int x = 4 * Inventory[1].icon_x;
  ExtraTimer = 1234;
  // With the cache at 0, the first draw sees a change: 1234 is cached as 12, and its digits 1 and
  // 2 are drawn.
  ExtraCounterCache = 0;
  FillVideo(1);
  DrawExtraCounter();
  EXPECT_EQ(ExtraCounterCache, 12);
  EXPECT_EQ(BarPixel(x + 2, 5), kIconColour + 7);
  EXPECT_EQ(BarPixel(x + 4 + 1, 8 + 3), kBarDigitColour + 1);
  EXPECT_EQ(BarPixel(x + 8 + 1 + 1, 8 + 3), kBarDigitColour + 2);

  FillVideo(1);
  // 1299 still gives 12, so the plain draw skips it; RedrawExtraCounter forces the drawing.
  ExtraTimer = 1299;  // still 12
  DrawExtraCounter();
  EXPECT_EQ(BarPixel(x + 2, 5), 1);
  RedrawExtraCounter();
  EXPECT_EQ(BarPixel(x + 2, 5), kIconColour + 7);

  // Without the timed extra in the inventory nothing is drawn.
  InventoryCount = 1;
  FillVideo(1);
  RedrawExtraCounter();
  EXPECT_EQ(BarPixel(x + 2, 5), 1);
}

}  // namespace
}  // namespace rulestest
