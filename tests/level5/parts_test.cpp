// Level 5's part scripts as far as they are built: the checkpoint-1 marker,
// the weapons set up once, the part changes by view position, the switchable
// colours, the pit and the death check.
#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "platform/palette.h"

namespace level5test {
namespace {

using PartsTest = Level5Test;

TEST_F(PartsTest, PartOneMarkerAndWeaponsOnce) {
  LoadTheMap();
  LEVELPART = 1;
  HeroAlive = 1;
  EdgeXAbsPos = 126;
  EdgeYAbsPos = 226;
  Level5Part1();
  EXPECT_EQ(Cell(75, 26), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Cell(77, 27), (std::pair<int, int>{3, 217}));
  EXPECT_EQ(S(kMarker1Blanked), 1);
  // Three weapon-1 extras on top of the level's weapon set-up.
  EXPECT_EQ(Level5WeaponsSet, 1);
  EXPECT_EQ(CurrentWeapon, 1);
  const int shots = WeaponShots[1];
  EXPECT_GT(shots, 0);
  Level5Part1();
  EXPECT_EQ(WeaponShots[1], shots);
  // Once the marker is shown, the floor row under the climb's top.
  Level5Marker1Shown = 1;
  Level5Part1();
  EXPECT_EQ(S(kMarker1FloorDrawn), 1);
  EXPECT_EQ(Cell(46, 32), (std::pair<int, int>{0, 183}));
  EXPECT_EQ(Cell(48, 32), (std::pair<int, int>{0, 184}));
  EXPECT_EQ(Cell(50, 32), (std::pair<int, int>{0, 185}));
}

TEST_F(PartsTest, SwitchableColoursAndTheShoreWalk) {
  LoadTheMap();
  InitLevel5();
  HeroAlive = 1;
  struct Case {
    int part, x, y;
    bool on;
  } cases[] = {{1, 561, 380, true},  {1, 624, 1530, true}, {1, 560, 500, false},  {1, 600, 1531, false},
               {2, 2132, 246, true}, {2, 2150, 247, true}, {2, 2140, 245, false}, {2, 2151, 246, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    UnderWater = 0;
    if (c.part == 1) {
      Level5Part1();
      EXPECT_EQ(SideWallColours, c.on ? 0 : 1);
    } else {
      Level5Part2();
    }
    EXPECT_EQ(SwitchActiveCount, c.on ? 15u : 0u);
  }
  LEVELPART = 1;
  S(kShoreWalk) = 4;
  EdgeXAbsPos = 1434;
  EdgeYAbsPos = 300;
  Level5Part1();
  EXPECT_EQ(S(kShoreWalk), 4);
  EdgeXAbsPos = 1435;
  Level5Part1();
  EXPECT_EQ(S(kShoreWalk), 5);
  EXPECT_EQ(AutoScrollDirection, 5);
}

TEST_F(PartsTest, PartChangesByViewPosition) {
  LoadTheMap();
  InitLevel5();
  HeroAlive = 1;
  struct Case {
    int part, x, y, camera;
    int after;
  } cases[] = {
      {2, 1192, 300, 1, 2},  {2, 1191, 300, 1, 1},  {2, 1921, 1801, 1, 3}, {2, 1922, 1801, 1, 2}, {2, 1800, 1800, 1, 2},
      {2, 1800, 2100, 1, 2}, {3, 1923, 2099, 1, 2}, {3, 1922, 2099, 1, 3}, {3, 1923, 2100, 1, 3}, {3, 1923, 2000, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    CameraMode = c.camera;
    if (c.part == 2) {
      Level5Part2();
    } else {
      Level5Part3();
    }
    EXPECT_EQ(LEVELPART, c.after);
  }
  // Leaving for part 1 ends the frame before the death check.
  LEVELPART = 2;
  EdgeXAbsPos = 1191;
  HeroAlive = 0;
  Lives = 5;
  Level5Part2();
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(HeroAlive, 0);
}

TEST_F(PartsTest, ThePitCostsALifeAfterTwentyTwoFrames) {
  LoadTheMap();
  InitLevel5();
  NoPaletteWait = 1;
  HeroAlive = 1;
  Lives = 5;
  LEVELPART = 1;
  EdgeXAbsPos = 1700;
  EdgeYAbsPos = 920;
  const int offset = DisplayOffset;
  for (int frame = 1; frame <= 21; ++frame) {
    Level5Part1();
    ASSERT_EQ(Lives, 5) << frame;
  }
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(FrozenViewX, 1700);
  EXPECT_EQ(DisplayOffset, offset + 21 * 432);
  EdgeYAbsPos = 500;  // the pit goes on outside its box once it started
  Level5Part1();
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(RenderFlag, 0);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(S(kPitFall), 0);
  EXPECT_EQ(EdgeXAbsPos, 126);  // back at the start: no checkpoint reached
}

TEST_F(PartsTest, DeathCheckWaitsForTheHerosExplosion) {
  LoadTheMap();
  InitLevel5();
  NoPaletteWait = 1;
  Lives = 5;
  Level5Checkpoint = 0;
  LEVELPART = 4;
  ExtraTimer = 0;
  HeroAlive = 0;
  AddSprite(199, 100, 100);
  Level5Part4();
  EXPECT_EQ(Lives, 5);
  SpriteCount = 0;
  Level5Part4();
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(LEVELPART, 1);
}

}  // namespace
}  // namespace level5test
