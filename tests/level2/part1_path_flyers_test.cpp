// Level 2's path flyers: their legs, their end off screen or at the left
// limit, three hits, what they cost and the parts they are made of.
#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;

using FlyerRoutine = void (*)(int, Slot, Slot, int, int);

// Never hit, each flyer of a leg path goes its legs, pauses one frame at the
// path's length and then flies left until its lowest part leaves the screen.
TEST_F(Part1, PathFlyersFlyTheirLegsAndLeaveOnTheLeft) {
  constexpr Slot kHits = kWaveLowHits1, kState = kWaveLowHits1 + 1;  // the flyer's slots
  struct Leg {
    int frames, dx, dy;  // pixels and lines over the whole leg
  };
  struct Case {
    FlyerRoutine fly;
    int x, y;
    Leg legs[5];
  } cases[] = {
      {FixedPathFlyer, 2114, 1552, {{103, -206, 0}, {24, 0, 48}, {104, -208, 0}, {24, 0, -48}, {1, 0, 0}}},
      {FixedPathFlyerUp, 786, 1552, {{117, -234, 0}, {24, 0, -48}, {48, -96, 0}, {16, 0, 32}, {1, 0, 0}}},
  };
  for (const Case& c : cases) {
    ResetSpriteTable();
    S(kHits) = S(kState) = 0;
    HeroAt(c.x - 600, 1000);  // far from the flyer, which starts on screen
    c.fly(5281, kHits, kState, 229, 230);
    ASSERT_EQ(SpriteX[FindSprite(5281)], c.x);
    ASSERT_EQ(SpriteX[FindSprite(5282)], c.x - 8);
    ASSERT_EQ(SpriteY[FindSprite(5283)], c.y + 26);
    int px = PixelX(5281), y = c.y, s = 0;
    for (const Leg& leg : c.legs) {
      for (int n = 0; n < leg.frames; ++n) c.fly(5281, kHits, kState, 229, 230);
      s += leg.frames;
      px += leg.dx;
      y += leg.dy;
      EXPECT_EQ(S(kState), s);
      EXPECT_EQ(PixelX(5281), px) << c.x << " after " << s;
      EXPECT_EQ(SpriteY[FindSprite(5281)], y) << c.x << " after " << s;
      EXPECT_EQ(PixelX(5283) - PixelX(5281), 4);  // the trio keeps its shape
    }
    c.fly(5281, kHits, kState, 229, 230);
    EXPECT_EQ(PixelX(5281), px - 2);
    int frames = 0;
    while (S(kState) > 0 && frames < 2000) {
      c.fly(5281, kHits, kState, 229, 230);
      ++frames;
    }
    EXPECT_EQ(S(kState), -1);
    for (int k = 5281; k <= 5283; ++k) EXPECT_FALSE(Alive(k));
    c.fly(5281, kHits, kState, 229, 230);  // a finished flyer stays away
    EXPECT_FALSE(Alive(5281));
  }
}

TEST_F(Part1, ThreeHitsBringAFlyerDown) {
  constexpr Slot kHits = kWaveSineHits1, kState = kWaveSineHits1 + 1;  // the flyer's slots
  for (FlyerRoutine fly : {FixedPathFlyer, FixedPathFlyerUp, SineFlyer}) {
    ResetSpriteTable();
    S(kHits) = 0;
    S(kState) = 0;
    HeroAt(0, 1000);
    fly(5335, kHits, kState, 231, 232);
    fly(5335, kHits, kState, 231, 232);
    S(kHits) = 2;
    fly(5335, kHits, kState, 231, 232);
    ASSERT_GT(S(kState), 0);
    S(kHits) = 3;
    fly(5335, kHits, kState, 231, 232);
    EXPECT_EQ(S(kState), -2);
    for (int k = 5335; k <= 5337; ++k) EXPECT_FALSE(Alive(k));
    EXPECT_GE(FindSprite(231), 0);
    EXPECT_GE(FindSprite(232), 0);
  }
}

// The bobbing flyer follows its table and explodes unhit at x 1186.
TEST_F(Part1, SineFlyerBobsAndEndsAtItsLeftLimit) {
  constexpr Slot kHits = kWaveSineHits5, kState = kWaveSineHits5 + 1;  // the flyer's slots
  HeroAt(0, 1000);
  SineFlyer(5347, kHits, kState, 237, 238);
  ASSERT_EQ(SpriteX[FindSprite(5347)], 1666);
  int frames = 0;
  while (S(kState) >= 0 && frames < 2000) {
    SineFlyer(5347, kHits, kState, 237, 238);
    ++frames;
    if (S(kState) > 0) {
      const int p = S(kState);
      ASSERT_GE(p, 1);
      ASSERT_LE(p, 30);
      const int y = SpriteY[FindSprite(5347)];
      ASSERT_EQ(y, 1580 + Level2TableByte(175, p - 1));
      ASSERT_EQ(SpriteY[FindSprite(5348)], y + 9);
      ASSERT_EQ(SpriteY[FindSprite(5349)], y + 26);
    }
  }
  EXPECT_EQ(S(kState), -1);
  // Two pixels a frame from 1666 to below 1186 units: 481 frames of flight.
  EXPECT_EQ(frames, 482);
  EXPECT_GE(FindSprite(237), 0);
}

// ---- the part 1 table ----

const objecttest::ObjectRow kPathFlyers[] = {
    {"path_flyers_cost_50_on_touch",
     [] {
       for (FlyerRoutine fly : {FixedPathFlyer, FixedPathFlyerUp, SineFlyer}) {
         ResetSpriteTable();
         S(kWaveLowHits1) = S(kWaveLowHits1 + 1) = 0;
         auto frame = [fly] { fly(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); };
         frame();
         SpriteY[FindSprite(5282)] += 300;  // only the body where the hero is
         HeroOver(5281);
         EXPECT_EQ(EnergyLost(frame), 50);
       }
     }},
    {"path_flyers_are_a_big_body_and_two_small_parts_where_their_paths_start",
     [] {
       struct Case {
         FlyerRoutine fly;
         int body_x, body_y;
       } cases[] = {{FixedPathFlyer, 2114, 1552}, {FixedPathFlyerUp, 786, 1552}, {SineFlyer, 1666, 1580}};
       // Each part's offset from the body and its drawn size.
       struct Part {
         int dx, dy, size;
       } parts[] = {{0, 0, 32}, {-8, 9, 16}, {2, 26, 16}};
       HeroFarBelow();
       for (const Case& c : cases) {
         ResetSpriteTable();
         S(kWaveLowHits1) = S(kWaveLowHits1 + 1) = 0;
         EXPECT_EQ(Changes([&c] { c.fly(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); }).created,
                   Keys({5281, 5282, 5283}));
         for (int k = 0; k < 3; ++k) {
           SCOPED_TRACE(5281 + k);
           const int i = FindSprite(5281 + k);
           EXPECT_EQ((objecttest::Place{SpriteX[i], SpriteY[i]}),
                     (objecttest::Place{c.body_x + parts[k].dx, c.body_y + parts[k].dy}));
           EXPECT_EQ(SpriteWidth[i], parts[k].size);
           EXPECT_EQ(SpriteHeight[i], parts[k].size);
         }
       }
     }},

};

class Level2PathFlyers : public Part1Rows {};
TEST_P(Level2PathFlyers, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2PathFlyers, ::testing::ValuesIn(kPathFlyers), objecttest::RowName);

}  // namespace
}  // namespace level2test
