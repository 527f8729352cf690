// Level 2 part 1's zones in the level fixture: the burning spot beside the
// crate's lift, and below the middle area the shaft's forced walks by band
// and the breakable wall of the lower level.
#include "level2_fixture.h"
#include "platform/controls.h"

namespace level2test {
namespace {

// The spot 1246 < X < 1274, 117 < Y < 133 of the crate's zone burns 100
// energy a frame; a step onto its edge costs nothing.
TEST_F(Level2, TheBurningSpotBesideTheCratesLiftCosts100AFrame) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{1247, 118, true},  {1273, 132, true},  {1260, 125, true}, {1246, 125, false},
              {1274, 125, false}, {1260, 117, false}, {1260, 133, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    MaxEnergy = Energy = 5000;
    HeroAt(r.x, r.y);
    Level2Part1UpperZones();
    EXPECT_EQ(5000 - Energy, r.inside ? 100 : 0);
  }
}

// On ground in the shaft the hero is walked left or right by the band of the
// view's Y; between the bands, off the ground or beyond X 250 he is left alone.
TEST_F(Level2, TheShaftWalksTheHeroByBand) {
  struct Case {
    int x, y, ground;
    int want_walk, want_facing;  // NoForcedWalk after the frame; facing when walked
  } cases[] = {
      {240, 718, 1, 0, 0},  {240, 792, 1, 0, 0},   {240, 802, 1, 0, 1},  {240, 889, 1, 0, 1},  {240, 795, 1, 1, -1},
      {240, 900, 1, 1, -1}, {240, 1000, 1, 0, 1},  {240, 1100, 1, 0, 0}, {240, 1200, 1, 0, 1}, {240, 1300, 1, 0, 0},
      {240, 1372, 1, 0, 0}, {240, 1380, 1, 1, -1}, {240, 850, 0, 1, -1}, {250, 850, 1, 1, -1},
  };
  for (const Case& c : cases) {
    HeroAt(c.x, c.y);
    GroundBelow1 = c.ground;
    NoForcedWalk = 1;
    HeroFacing = c.want_facing == 0 ? 1 : 0;
    S(kSineFlyerPause) = 0;
    Level2Part1LowerZones();
    EXPECT_EQ(NoForcedWalk, c.want_walk) << c.x << "," << c.y;
    if (c.want_walk == 0) {
      EXPECT_EQ(HeroFacing, c.want_facing) << c.y;
      // The stick is held neutral vertically for the next frames.
      EXPECT_EQ(JoyY, StickUpEdge) << c.y;
      EXPECT_EQ(S(kSineFlyerPause), 2) << c.y;
    }
  }
}

// A forced walk in the shaft also takes the view two lines down a frame;
// between the bands the view stays.
TEST_F(Level2, TheShaftsForcedWalkTakesTheViewTwoLinesDown) {
  struct Case {
    int y, lines;
  } cases[] = {{850, 2}, {750, 2}, {1000, 2}, {1300, 2}, {795, 0}};
  for (const Case& c : cases) {
    HeroAt(240, c.y);
    GroundBelow1 = 1;
    CameraMode = 1;
    HeroOnLand = 1;
    Level2Part1LowerZones();
    EXPECT_EQ(EdgeYAbsPos - c.y, c.lines) << c.y;
  }
}

// Every 11 counted hits break one row of the wall, after its three
// explosions; five rows in all, then nothing more breaks.
TEST_F(Level2, TheBreakableWallBreaksOneRowAfterElevenHits) {
  HeroAt(1000, 1500);
  S(kWallHitX) = 700;
  S(kWallHitY) = 1560;
  for (int row = 0; row < 5; ++row) {
    S(kWallHits) = 10;
    Level2Part1LowerZones();
    EXPECT_EQ(S(kWallBlastStep), 0) << "ten hits are not enough";
    S(kWallHits) = 11;
    for (int n = 0; n < 24; ++n) Level2Part1LowerZones();
    EXPECT_EQ(S(kWallRowsBroken), row);
    Level2Part1LowerZones();
    EXPECT_EQ(S(kWallRowsBroken), row + 1);
    EXPECT_EQ(S(kWallHits), 0);
    EXPECT_EQ(S(kWallBlastStep), 0);
    EXPECT_NE(Cell(85, 94 + row), std::make_pair(0, 0)) << row;
    EXPECT_NE(Cell(86, 94 + row), std::make_pair(0, 0)) << row;
  }
  S(kWallHits) = 40;
  Level2Part1LowerZones();
  EXPECT_EQ(S(kWallRowsBroken), 5);
  EXPECT_EQ(S(kWallBlastStep), 0);
}

}  // namespace
}  // namespace level2test
