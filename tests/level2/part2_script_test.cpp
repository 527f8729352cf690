// Level 2 part 2's frame in the level fixture: the route's turns and half
// speed, the hold for the first helicopter pair, one wall target a frame and
// the end counter that starts the bonus count.
#include "engine/camera.h"
#include "level2_fixture.h"

namespace level2test {
namespace {

// Puts the level fixture into part 2 with the hero at 0,0, so each test sets only the edge
// position, route stage and slots it needs before calling Level2Part2.
class Level2Part2Frame : public Level2 {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the assignments below override its values.
    Level2::SetUp();
    LEVELPART = 2;
    Level2FirstCallFlag = 1;
    CameraMode = 0;
    ViewLocked = 0;
    SpriteViewLive = 1;
    HeroAlive = 1;
    BonusCountState = 1;
    LevelVars[13] = 1;
    ScriptSlots[231] = 1;  // no helicopter upkeep
    HeroAt(0, 0);
  }
};

TEST_F(Level2Part2Frame, TheRouteTurnsDownAndRightAndHalvesItsSpeed) {
  struct Case {
    int x, y, stage, half;
    int want_stage, want_direction, want_half;
  };
  // Each row is a start state and the wanted stage, direction and half flag: X 2259 turns stage 4
  // down (stage 5, direction 5), 2258 does not; Y 755 turns stage 5 right (stage 6); half speed is
  // set from X 1168, not at 1167.
  const Case cases[] = {
      {2258, 242, 4, 1, 4, 1, 1}, {2259, 242, 4, 1, 5, 5, 1}, {2259, 754, 5, 1, 5, 5, 1},
      {2259, 755, 5, 1, 6, 1, 1}, {1167, 242, 4, 0, 4, 1, 0}, {1168, 242, 4, 0, 4, 1, 1},
  };
  for (const Case& c : cases) {
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Level2RouteStage = c.stage;
    // The direction matches the stage, so a row without a turn expects it unchanged.
    AutoScrollDirection = c.stage == 5 ? 5 : 1;
    AutoScrollHalfSpeed = c.half;
    Level2Part2();
    EXPECT_EQ(Level2RouteStage, c.want_stage) << c.x << "," << c.y;
    EXPECT_EQ(AutoScrollDirection, c.want_direction) << c.x << "," << c.y;
    EXPECT_EQ(AutoScrollHalfSpeed, c.want_half) << c.x << "," << c.y;
  }
}

TEST_F(Level2Part2Frame, TheRouteHoldsForTheFirstPairUntilBothAreGone) {
  EdgeYAbsPos = 242;
  Level2RouteStage = 4;
  // 1059 and 1100 lie just outside the held span, 1060 and 1099 just inside it.
  for (int x : {1059, 1060, 1099, 1100}) {
    EdgeXAbsPos = x;
    AutoScrollDirection = 1;
    Level2Part2();
    EXPECT_EQ(AutoScrollDirection, (x >= 1060 && x < 1100) ? -99 : 1) << x;
  }
  ScriptSlots[217] = 1;
  ScriptSlots[218] = 1;
  EdgeXAbsPos = 1080;
  AutoScrollDirection = -99;
  Level2Part2();
  EXPECT_EQ(AutoScrollDirection, 1);
}

TEST_F(Level2Part2Frame, OneWallTargetIsBlownAFrame) {
  EdgeXAbsPos = 1900;
  EdgeYAbsPos = 242;
  Level2RouteStage = 4;
  ScriptSlots[240] = 1006;  // wall 1, band 1
  ScriptSlots[241] = 2006;  // wall 2, band 2
  Level2Part2();
  EXPECT_EQ(ScriptSlots[240], 0);
  // Only the first waiting hit is used in a frame, so the second wall keeps its value.
  EXPECT_EQ(ScriptSlots[241], 2006);
  EXPECT_GT(ScriptSlots[233], 0);
}

TEST_F(Level2Part2Frame, TheEndCounterRunsTo51ThenTheBonusCountStarts) {
  EdgeXAbsPos = 3300;
  EdgeYAbsPos = 800;
  // From 1, fifty frames bring the counter to 51 with the bonus state still 1; the next frame
  // clears it.
  ScriptSlots[517] = 1;
  for (int f = 0; f < 50; ++f) Level2Part2();
  EXPECT_EQ(ScriptSlots[517], 51);
  EXPECT_EQ(BonusCountState, 1);
  Level2Part2();
  EXPECT_EQ(BonusCountState, 0);
}

}  // namespace
}  // namespace level2test
