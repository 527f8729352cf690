// The level 2 routines that nothing in this edition runs, built as described:
// the in-place explosion and the two skull creatures.
#include "level2_fixture.h"

namespace level2test {
namespace {

TEST_F(Level2, ExplodeSpriteInPlaceTurnsTheSpriteIntoAnExplosion) {
  const int i = Sprite(5400, 300, 200);
  ExplodeSpriteInPlace(5400, 230, 0, 0, 0);
  EXPECT_EQ(SpriteKeys[i], 230);
  EXPECT_EQ(SpriteExplosionTick[i], 0);
  EXPECT_EQ(SpriteImage[i], CommonTable[kCommonBigExplosion]);
  // Beside: a new explosion next to the sprite, which stays.
  Sprite(5401, 300, 200);
  ExplodeSpriteInPlace(5401, 231, 4, 5, 1);
  EXPECT_EQ(SpriteX[FindSprite(231)], 304);
  EXPECT_GE(FindSprite(5401), 0);
  // Nothing when the new key is taken or the sprite is missing.
  ExplodeSpriteInPlace(5401, 231, 0, 0, 0);
  EXPECT_GE(FindSprite(5401), 0);
  ExplodeSpriteInPlace(5499, 232, 0, 0, 0);
  EXPECT_LT(FindSprite(232), 0);
}

TEST_F(Level2, SkullHopperHopsAndDiesAfterFiveHits) {
  constexpr Slot kHop = kSkullHopper;  // its hits follow
  SkullHopper(5400, 220, 30, 20, kHop, 1);
  const int i = FindSprite(5400);
  ASSERT_GE(i, 0);
  const int y0 = SpriteY[i];
  for (int n = 0; n < 16; ++n) SkullHopper(5400, 220, 30, 20, kHop, 1);
  EXPECT_EQ(SpriteY[i], y0 - 32) << "up 2 lines a frame for 16 frames";
  S(kHop + 1) = 5;
  SkullHopper(5400, 220, 30, 20, kHop, 1);
  EXPECT_EQ(S(kHop + 1), 999);
  EXPECT_GE(FindSprite(220), 0);
}

TEST_F(Level2, SkullBouncerTurnsAtItsRectangle) {
  constexpr Slot kBouncerH = kSkullBouncerH, kBouncerV = kSkullBouncerV;
  constexpr SkullBouncerArgs kBouncer{.key = 5400,
                                      .burst_key = 220,
                                      .x = 100,
                                      .y = 100,
                                      .h_slot = kBouncerH,
                                      .v_slot = kBouncerV,
                                      .step = 2,
                                      .left_x = 90,
                                      .top_y = 90,
                                      .right_x = 104,
                                      .bottom_y = 120};
  SkullBouncer(kBouncer);
  const int i = FindSprite(5400);
  ASSERT_GE(i, 0);
  for (int n = 0; n < 40; ++n) {
    SkullBouncer(kBouncer);
    EXPECT_GE(SpriteX[i], 88);
    EXPECT_LE(SpriteX[i], 106);
    EXPECT_GE(SpriteY[i], 88);
    EXPECT_LE(SpriteY[i], 122);
  }
  EXPECT_EQ(S(kBouncer.h_slot), 1) << "it has turned at its right edge";
  // Five to nineteen hits in the slot after its sideways one burst it.
  const struct {
    int hits;
    bool bursts;
  } hits[] = {{4, false}, {5, true}, {19, true}, {20, false}};
  for (const auto& h : hits) {
    SCOPED_TRACE(h.hits);
    ResetSpriteTable();
    S(kBouncerH) = S(kBouncerV) = 0;
    S(kBouncerH + 1) = 0;
    SkullBouncer(kBouncer);
    S(kBouncerH + 1) = h.hits;
    SkullBouncer(kBouncer);
    EXPECT_EQ(FindSprite(220) >= 0, h.bursts);
    EXPECT_EQ(S(kBouncerH + 1), h.bursts ? 999 : h.hits);
  }
}

}  // namespace
}  // namespace level2test
