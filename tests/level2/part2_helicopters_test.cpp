// Level 2 part 2's helicopters in the level fixture: volleys, crashes, the
// first pair's clamp, the second pair's hovering and the extras that pop out.
#include "level2_fixture.h"

namespace level2test {
namespace {

void Heli(int key, int x, int y) {
  for (int k = 0; k < 3; ++k) CreateSprite(ImageSlots[81], nullptr, key + k, 32, 32, x + 16 * k, y, 1);
}

TEST_F(Level2, AVolleyIsThreeShotsAndWaitsForTheLastToLeave) {
  HeroAt(0, 0);
  EdgeXAbsPos = 1000;
  Heli(5511, 1200, 280);
  std::vector<int> created;
  for (int f = 1; f <= 20; ++f) {
    HeliShot();
    for (int k = 0; k < 3; ++k)
      if (FindSprite(5523 + k) >= 0 && SpriteX[FindSprite(5523 + k)] == 1198) created.push_back(f);
  }
  EXPECT_EQ(created, (std::vector<int>{12, 15, 18}));
  EXPECT_EQ(SpriteY[FindSprite(5523)], 280 + 25);
  EXPECT_EQ(SpriteY[FindSprite(5525)], 280 + 21);
  // While a shot stays, the counter runs on; once all are gone it restarts.
  for (int f = 0; f < 30; ++f) HeliShot();
  EXPECT_GT(S(kHeliAShooting), 20);
  ResetSpriteTable();
  Heli(5511, 1200, 280);
  HeliShot();
  EXPECT_EQ(S(kHeliAShooting), 0);
  // A volley due from a helicopter that is gone fires nothing.
  ResetSpriteTable();
  S(kHeliAShooting) = 11;
  HeliShot();
  EXPECT_LT(FindSprite(5523), 0);
}

TEST_F(Level2, AShotDownHelicopterFallsToItsLineAndExplodes) {
  HeroAt(0, 0);
  Heli(5511, 1100, 300);
  S(kHeliAHits) = 20;
  int frames = 0;
  while (S(kHeliADown) != 1 && frames < 100) {
    HeliCrash();
    ++frames;
    if (S(kHeliADown) == -1) {
      ASSERT_LE(SpriteY[FindSprite(5511)], 352 + 3);
    }
  }
  EXPECT_EQ(frames, 14);  // 13 falls of 4 lines from 300, then the explosions
  for (int b = 203; b <= 207; ++b) EXPECT_GE(FindSprite(b), 0);
  EXPECT_GE(SpriteRemoval[FindSprite(5511)], 0);
}

TEST_F(Level2, TheFirstPairCannotPass1134) {
  V(kPickHeliMode) = 1;
  Heli(5511, 1130, 280);
  SpriteFineX[FindSprite(5511)] = 1;
  S(kHeliPathFrame) = 1200;
  MoveSpriteTrio(5511, 20, 0);  // to 1140 and a pixel
  ASSERT_EQ(SpriteX[FindSprite(5511)], 1140);
  Level2HeliClamp();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(SpriteX[FindSprite(5511 + k)], 1134 + 16 * k) << k;
    EXPECT_EQ(SpriteFineX[FindSprite(5511 + k)], 0) << k;
  }
  EXPECT_EQ(S(kHeliPathFrame), 152);  // the table path starts again
  // Standing on the bound is not beyond it: the path runs on.
  S(kHeliPathFrame) = 1200;
  Level2HeliClamp();
  EXPECT_EQ(SpriteX[FindSprite(5511)], 1134);
  EXPECT_EQ(S(kHeliPathFrame), 1200);
}

TEST_F(Level2, TrioMovesOnlyWhole) {
  Heli(5511, 100, 50);
  MoveSpriteTrio(5511, -3, 2);
  const int i = FindSprite(5511);
  EXPECT_EQ(2 * SpriteX[i] + SpriteFineX[i], 197);
  EXPECT_EQ(SpriteY[FindSprite(5513)], 52);
  KillSprite(5512);
  RemoveSpriteAt(FindSprite(5512));
  MoveSpriteTrio(5511, 4, 4);
  EXPECT_EQ(SpriteY[FindSprite(5511)], 52);
}

TEST_F(Level2, TheSecondPairHoversCrossing) {
  HeroAt(2900, 700);
  SpriteViewLive = 0;
  Level2CreateSecondHelis();
  int c_low = 9999, c_high = 0, d_low = 9999, d_high = 0;
  bool crossed = false;
  for (int f = 0; f < 200; ++f) {
    Level2SecondHeliFight();
    const int yc = SpriteY[FindSprite(5610)], yd = SpriteY[FindSprite(5613)];
    c_low = std::min(c_low, yc);
    c_high = std::max(c_high, yc);
    d_low = std::min(d_low, yd);
    d_high = std::max(d_high, yd);
    if (yc > yd) crossed = true;
  }
  EXPECT_TRUE(crossed);
  EXPECT_LE(c_low, 722);
  EXPECT_GE(c_high, 859);
  EXPECT_LE(d_low, 722);
  EXPECT_GE(d_high, 859);
}

TEST_F(Level2, AnExtraPopsOutJumpsAndRestsOnTheFloor) {
  constexpr Slot kPop = kPopOutSecondFirst, kEarlyPop = kPopOutSecondFirst + 1;
  HeroAt(0, 0);
  Heli(5610, 2900, 780);
  S(kPop) = 0;
  ExtraPopOut(4, 5610, 880, kPop);
  const int p = FindPlacedExtra(4);
  ASSERT_GE(p, 0);
  const int e = PlacedExtras[p].sprite;
  EXPECT_EQ(SpriteY[e], 783);
  int top = 783, frames = 0;
  while (S(kPop) > 0 && frames < 500) {
    ExtraPopOut(4, 5610, 880, kPop);
    top = std::min(top, SpriteY[e]);
    ++frames;
  }
  EXPECT_EQ(S(kPop), -1);
  EXPECT_EQ(SpriteY[e], 880);
  EXPECT_EQ(top, 783 - 4 * 4 - 3 * 4 - 2 * 4 - 2);
  // Taken early (the level's list emptied): the pop-out ends.
  S(kEarlyPop) = 0;
  ExtraPopOut(5, 5610, 880, kEarlyPop);
  ASSERT_GE(FindPlacedExtra(5), 0);
  PlacedExtraCount = 0;
  ExtraPopOut(5, 5610, 880, kEarlyPop);
  EXPECT_EQ(S(kEarlyPop), -1);
}

}  // namespace
}  // namespace level2test
