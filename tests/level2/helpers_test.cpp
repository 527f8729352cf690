// Level 2's sprite helpers: quarter steps, explosions, groups moved
// together and the forced walks, each with the cases that show their limits.
#include "level2_fixture.h"
#include "platform/controls.h"

namespace level2test {
namespace {

// Each case gives the start x and fine part, a direction and a count of quarter steps, and the x
// and fine part expected after. A carry or borrow of the fine part moves x by 2. For example,
// 100/1 stepping left 6 times goes 100/0, 98/3, 98/2, 98/1, 98/0 and then 96/3. A count of 0
// leaves both values as they were.
TEST_F(Level2, QuarterStepsMoveOnePixelEach) {
  struct Case {
    int x, fine, direction, count, want_x, want_fine;
  } cases[] = {
      {100, 0, -1, 1, 98, 3}, {98, 3, -1, 1, 98, 2},  {100, 0, 1, 4, 102, 0},
      {100, 3, 1, 1, 102, 0}, {100, 1, -1, 6, 96, 3}, {100, 2, 1, 0, 100, 2},
  };
  // Every case runs through both entry points: by key, which returns the sprite's index, and by
  // index, which returns the count.
  for (const Case& c : cases) {
    ResetSpriteTable();
    const int i = Sprite(5400, c.x, 50);
    SpriteFineX[i] = c.fine;
    EXPECT_EQ(StepSpriteX(5400, c.direction, c.count), i);
    EXPECT_EQ(SpriteX[i], c.want_x) << c.x << "/" << c.fine;
    EXPECT_EQ(SpriteFineX[i], c.want_fine) << c.x << "/" << c.fine;
    // Puts the start values back so the index version steps from the same place.
    SpriteX[i] = c.x;
    SpriteFineX[i] = c.fine;
    EXPECT_EQ(StepSpriteIndexX(i, c.direction, c.count), c.count);
    EXPECT_EQ(SpriteX[i], c.want_x);
    EXPECT_EQ(SpriteFineX[i], c.want_fine);
  }
  // A key with no sprite gives -1.
  EXPECT_EQ(StepSpriteX(5401, 1, 1), -1);
}

// Ten calls on one sprite make a single explosion (key 230) and mark the sprite for removal. Once
// the sprite is gone, the call answers -1.
TEST_F(Level2, ASmallExplosionReplacesTheSpriteOnce) {
  Sprite(5400, 300, 200);
  for (int n = 0; n < 10; ++n) ReplaceBySmallExplosion(5400, 0, 230);
  int explosions = 0;
  for (int i = 0; i < SpriteCount; ++i) explosions += SpriteKeys[i] == 230;
  EXPECT_EQ(explosions, 1);
  EXPECT_GE(SpriteRemoval[FindSprite(5400)], 0);
  RemoveSpriteAt(FindSprite(5400));
  EXPECT_EQ(ReplaceBySmallExplosion(5400, 0, 230), -1);
}

// The explosion lands at the sprite's place plus the offsets (3, 2). A last argument of 1 keeps
// the sprite, and 0 marks it for removal.
TEST_F(Level2, ExplodeSpriteKeepsOrKills) {
  Sprite(5400, 300, 200);
  ExplodeSprite(5400, 210, 3, 2, 1);
  const int e = FindSprite(210);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteX[e], 303);
  EXPECT_EQ(SpriteY[e], 202);
  EXPECT_EQ(SpriteWidth[e], 32);
  EXPECT_LT(SpriteRemoval[FindSprite(5400)], 0);
  ExplodeSprite(5400, 211, 0, 0, 0);
  EXPECT_GE(SpriteRemoval[FindSprite(5400)], 0);
}

// MoveGroup moves the first two keys 2 right and leaves the third alone. MoveTrio moves all three.
TEST_F(Level2, MoveGroupMovesTwoOrThree) {
  const int a = Sprite(5400, 100, 50);
  const int b = Sprite(5401, 110, 50);
  const int c = Sprite(5402, 120, 50);
  MoveGroup(5400, 4, 3, 1);
  EXPECT_EQ(SpriteX[a], 102);
  EXPECT_EQ(SpriteX[b], 112);
  EXPECT_EQ(SpriteX[c], 120);
  EXPECT_EQ(SpriteY[c], 50);
  MoveTrio(5400, 4, 1);
  EXPECT_EQ(SpriteX[c], 122);
  EXPECT_EQ(SpriteY[a], 54);
  RemoveSpriteAt(FindSprite(5402));
  MoveTrio(5400, 4, 1);
  // a is still at the 104 of the earlier MoveTrio.
  EXPECT_EQ(SpriteX[FindSprite(5400)], 104) << "a missing member stops the whole group";
}

TEST_F(Level2, ForcedWalksSetTheStickAndTheFlag) {
  ForceHeroLeft();
  EXPECT_EQ(JoyX, StickLeftFull);
  EXPECT_EQ(HeroFacing, 0);
  EXPECT_EQ(NoForcedWalk, 0);
  ForceHeroRight();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(HeroFacing, 1);
}

}  // namespace
}  // namespace level2test
