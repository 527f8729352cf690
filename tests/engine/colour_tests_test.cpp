// The hero's background colour tests against solid, sprite, shot-only and
// switchable colours, on pixels painted into the page being drawn.
#include "engine/colour_tests.h"

#include <gtest/gtest.h>

#include "engine/sprites.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

class Colours : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
    DrawPage = 0;
    // A clean field of passable colour 5 around the hero on page 0.
    const long a = HeroDrawAddress(0);
    for (int line = -10; line < 50; ++line)
      for (int b = -6; b < 24; ++b)
        for (int q = 0; q < 4; ++q) Paint(a, line, b, q, 5);
    SolidCount = 2;
    SolidLow[0] = 200;
    SolidHigh[0] = 219;
    SolidLow[1] = 230;
    SolidHigh[1] = 230;
    SpriteRangeCount = 1;
    SpriteLow[0] = 100;
    SpriteHigh[0] = 110;
    ShotOnlyCount = 1;
    ShotOnlyLow[0] = 44;
    ShotOnlyHigh[0] = 58;
    const std::uint8_t list[] = {60, 61, 62, 63, 64};
    for (int i = 0; i < 5; ++i) SwitchColours[i] = list[i];
    SwitchFullCount = 3;
    SwitchActiveCount = 0;
  }
  static void Paint(long address, int line, int byte, int plane, int colour) {
    vpc::outp(0x3C4, 2);
    vpc::outp(0x3C5, std::uint8_t(1 << plane));
    vpc::PokeByte(0xA000, std::uint32_t(address + 108 * line + byte), std::uint8_t(colour));
  }
  // The pixel (dx, dy) from the hero's top-left pixel on page 0.
  static void PaintProbe(int dx, int dy, int colour) {
    const int pixel = FineX + dx;
    const int byte = pixel >= 0 ? pixel / 4 : -((-pixel + 3) / 4);
    Paint(HeroDrawAddress(0), dy, byte, pixel - 4 * byte, colour);
  }
  static void PaintColumn(int dx, int from, int to, int colour) {
    for (int dy = from; dy <= to; ++dy) PaintProbe(dx, dy, colour);
  }
};

TEST_F(Colours, ColourClasses) {
  struct Case {
    int colour;
    unsigned active;
    int hero, shot;
  };
  const Case cases[] = {
      {5, 0, 1, 1},   {200, 0, 0, 0}, {219, 0, 0, 0},
      {220, 0, 1, 1}, {230, 0, 0, 0}, {105, 0, 1, 1},  // a sprite colour is no wall
      {50, 0, 1, 0},                                   // shot-only: stops shots, not the hero
      {60, 0, 1, 1},                                   // list switched off
      {60, 3, 0, 0},  {62, 3, 0, 0},  {63, 3, 1, 1},   // behind the active count
      {64, 5, 0, 0},                                   // an active count above the full count makes later entries solid
  };
  for (const Case& c : cases) {
    SwitchActiveCount = c.active;
    EXPECT_EQ(IsPassableColour(c.colour), c.hero) << c.colour << " active " << c.active;
    EXPECT_EQ(IsShotPassableColour(c.colour), c.shot) << c.colour << " active " << c.active;
  }
  // An empty record: everything passable.
  SolidCount = 0;
  ShotOnlyCount = 0;
  SwitchActiveCount = 0;
  for (int colour = 0; colour < 256; ++colour) ASSERT_EQ(IsShotPassableColour(colour), 1);
}

TEST_F(Colours, FallTestFindsTheFloorUnderTheFeet) {
  FallTest();
  EXPECT_EQ(HeroOnGround, 0);
  PaintProbe(14 + 13, 35, 205);  // one of the five foot pixels
  FallTest();
  EXPECT_EQ(HeroOnGround, 1);
  // Facing left the probe starts at 7, so 7 + 13 = 20 is no foot pixel then.
  HeroFacing = 0;
  PaintProbe(14 + 13, 35, 5);
  PaintProbe(20, 35, 205);
  FallTest();
  EXPECT_EQ(HeroOnGround, 1);
  // Free mode and swimming always stand.
  PaintProbe(20, 35, 5);
  CameraMode = 0;
  FallTest();
  EXPECT_EQ(HeroOnGround, 1);
}

TEST_F(Colours, ListColoursAreGroundEvenWhenTheSideTestsIgnoreThem) {
  SwitchActiveCount = 3;
  SideWallColours = 0;
  PaintProbe(14, 35, 61);
  FallTest();
  EXPECT_EQ(HeroOnGround, 1);
  PaintColumn(41, 0, 40, 61);
  HeroTestRight(0);
  EXPECT_EQ(RightBlocked, 0);
  EXPECT_EQ(SwitchActiveCount, 3u);  // restored
  SideWallColours = 1;
  HeroTestRight(0);
  EXPECT_EQ(RightBlocked, 1);
}

TEST_F(Colours, SideTestsFindWallsAndFootWalls) {
  HeroTestRight(0);
  HeroTestLeft(0);
  EXPECT_EQ(RightBlocked, 0);
  EXPECT_EQ(LeftBlocked, 0);
  PaintColumn(41, 0, 40, 210);
  PaintColumn(-2, 0, 40, 210);
  HeroTestRight(0);
  HeroTestLeft(0);
  EXPECT_EQ(RightBlocked, 1);
  EXPECT_EQ(LeftBlocked, 1);
  // A low step beside the foot only.
  PaintColumn(41, 0, 40, 5);
  PaintColumn(45, 34, 36, 210);
  HeroTestRight(0);
  EXPECT_EQ(RightBlocked, 0);
  EXPECT_EQ(RightFootWall, 1);
  EXPECT_EQ(RightStepWall, 1);
}

TEST_F(Colours, CameraLimitsBlockWhateverTheColours) {
  CameraRightLimit = EdgeXAbsPos;
  HeroTestRight(0);
  EXPECT_EQ(RightBlocked, 1);
  CameraLeftLimit = EdgeXAbsPos;
  HeroTestLeft(0);
  EXPECT_EQ(LeftBlocked, 1);
}

TEST_F(Colours, WhereTheLevelSwitchesTheTestsOffNothingIsGroundOrWall) {
  LevelNumber = 0;  // no module: LevelHeroFree answers 0
  PaintProbe(14, 35, 205);
  PaintColumn(41, 0, 40, 210);
  PaintColumn(-2, 0, 40, 210);
  FallTest();
  HeroTestRight(0);
  HeroTestLeft(0);
  EXPECT_EQ(HeroOnGround, 0);
  EXPECT_EQ(RightBlocked, 0);
  EXPECT_EQ(LeftBlocked, 0);
  EXPECT_EQ(EdgeYAbsPos, kStartEdgeY);
  EXPECT_EQ(IsPassableForHero(210), 1);
}

TEST_F(Colours, AWallInFreeModeCostsFiftyEnergyEveryTime) {
  CameraMode = 0;
  PaintColumn(57, 0, 40, 210);
  Energy = 5000;
  HeroTestRight(0);
  EXPECT_EQ(RightBlocked, 1);
  HeroTestRight(0);
  EXPECT_EQ(Energy, 4900);
}

TEST_F(Colours, HeadContactTurnsTheJumpIntoItsFallingHalf) {
  NotJumping = 0;
  JumpStep = 5;
  HeroTestBelow(0);
  EXPECT_EQ(JumpStep, 5);
  EXPECT_EQ(VerticalStepRequest, 0);
  PaintProbe(13, -1, 205);
  HeroTestBelow(0);
  EXPECT_EQ(JumpStep, 12);
  EXPECT_EQ(VerticalStepRequest, 1);
  PaintProbe(13, -1, 5);
  PaintProbe(21, -1, 205);
  JumpStep = 5;
  HeroTestBelow(0);
  EXPECT_EQ(JumpStep, 14);
  EXPECT_EQ(VerticalStepRequest, 2);
}

TEST_F(Colours, OlderHeadTestTakesTheLineStepItself) {
  NotJumping = 0;
  JumpStep = 5;
  const int y = EdgeYAbsPos;
  HeroHeadStepTest(0);
  EXPECT_EQ(EdgeYAbsPos, y);
  EXPECT_EQ(JumpStep, 5);
  PaintProbe(13, -1, 205);
  HeroHeadStepTest(0);
  EXPECT_EQ(JumpStep, 12);
  EXPECT_EQ(EdgeYAbsPos, y + 1);  // the view went one line down at once
  EXPECT_EQ(VerticalStepRequest, 0);
}

TEST_F(Colours, OlderFootTestLiftsTheHeroOutOfAWall) {
  struct Case {
    const char* what;
    int foot_colour, above_colour;
    int ground, lift;
  };
  const Case cases[] = {
      {"air", 5, 5, 0, 0},
      {"floor", 205, 5, 1, 0},
      {"solid above air is no floor", 5, 230, 0, 0},
      {"wall at the foot", 205, 230, 1, 2},  // last: the view moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintProbe(14 + 8, 35, c.foot_colour);
    PaintProbe(14 + 8, 33, c.above_colour);
    const int y = EdgeYAbsPos;
    HeroFootLiftTest();
    EXPECT_EQ(HeroOnGround, c.ground);
    EXPECT_EQ(y - EdgeYAbsPos, c.lift);
  }
}

TEST_F(Colours, FreeModeBlockedAboveAndBelow) {
  CameraMode = 0;
  HeroTestAbove();
  EXPECT_EQ(VehicleBlockedAbove, 0);
  EXPECT_EQ(VehicleBlockedBelow, 0);
  PaintProbe(14 + 8, 36, 205);
  PaintProbe(14 + 4, -2, 205);
  HeroTestAbove();
  EXPECT_EQ(VehicleBlockedAbove, 1);
  EXPECT_EQ(VehicleBlockedBelow, 1);
  // In normal mode on land the test only clears the flags.
  CameraMode = 1;
  HeroTestAbove();
  EXPECT_EQ(VehicleBlockedAbove, 0);
}

// A back-pass sprite in a solid colour is ground; a front-pass one is not.
TEST_F(Colours, BackPassSpritesActAsGroundFrontPassSpritesDoNot) {
  for (int layer = 1; layer >= 0; --layer) {
    PlaceView(28, 6000, 150);  // the floor is far below the view
    StartView();
    ResetSpriteTable();
    const int hero_x = 2 * ((HeroDrawAddress(0) - PageBase) % 108) + 116;
    CreateSprite(SpriteImageOf(32, 16, 205), nullptr, 6000, 32, 16, hero_x, EdgeYAbsPos + 106, 0);
    SpriteLayer[0] = layer;
    const int y = EdgeYAbsPos;
    RenderFrame();
    RenderFrame();
    EXPECT_EQ(EdgeYAbsPos == y, layer == 1) << "layer " << layer;
  }
}

}  // namespace
