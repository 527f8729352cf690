// A ferry carries the hero who stands on it: while it moves, the view goes
// with it one unit a frame, right or left; a hero one step off its top or its
// ends is left behind, and two ferries under him carry him only once a frame.
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class FerryCarryRows : public HouseTest {
 protected:
  // The west rooms' start ferry: 6000 between 300 and 432 on line 1212.
  static void StartFerry() { FerryPlatform(0, 1200, 6000, kWestFerryDir, kWestFerryWait, 300, 1212, 432); }
  static void FerryFrame() {
    S(kFerryCarryFlag) = 0;  // as the part scripts clear it every frame
    StartFerry();
  }
};

TEST_F(FerryCarryRows, TheViewGoesWithTheFerryOnlyWhileTheHeroStandsOnIt) {
  struct Case {
    int dx, dy;  // where the ferry stands from the view
    bool carried;
  };
  const Case cases[] = {{49, 105, true},  {48, 105, false}, {74, 106, true}, {75, 106, false},
                        {60, 104, false}, {60, 107, false}, {60, 105, true}, {60, 106, true}};
  for (int dir : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "dir " << dir << ", ferry at view + (" << c.dx << ", " << c.dy << ")");
      ResetSpriteTable();
      S(kWestFerryDir) = 0;
      S(kWestFerryWait) = 0;
      View(500, 1000);
      FerryFrame();  // made at its left end
      ASSERT_TRUE(objecttest::Alive(6000));
      const int e = FindSprite(6000);
      SpriteX[e] = 360;  // between its ends
      SpriteFineX[e] = 0;
      S(kWestFerryDir) = dir;
      // 2 pixels right leave its x at 360 (fine 2), 2 pixels left take it to
      // 358 (fine 2): the hero is tested where the step has put it.
      const int after = dir == 0 ? 360 : 358;
      View(after - c.dx, 1212 - c.dy);
      FerryFrame();
      EXPECT_EQ(Pixels(6000), dir == 0 ? 722 : 718);
      EXPECT_EQ(EdgeXAbsPos, after - c.dx + (c.carried ? (dir == 0 ? 1 : -1) : 0));
    }
  }
  // Standing on it, the hero goes with it, a unit a frame.
  for (int dir : {0, 1}) {
    SCOPED_TRACE(dir);
    S(kWestFerryDir) = dir;
    const int e = FindSprite(6000);
    SpriteX[e] = 360;
    SpriteFineX[e] = 0;
    View(300, 1107);
    for (int n = 1; n <= 6; ++n) {
      FerryFrame();
      EXPECT_EQ(Pixels(6000), 720 + (dir == 0 ? 2 : -2) * n);
      EXPECT_EQ(EdgeXAbsPos, 300 + (dir == 0 ? n : -n));
    }
  }
}

TEST_F(FerryCarryRows, TwoFerriesUnderTheHeroCarryHimOneUnitAFrame) {
  View(500, 1000);
  FerryFrame();
  FerryPlatform(0, 1200, 6001, kHallFerryADir, kHallFerryAWait, 300, 1212, 432);
  for (int key : {6000, 6001}) SpriteX[FindSprite(key)] = 360;
  View(300, 1107);
  for (int n = 1; n <= 3; ++n) {
    FerryFrame();
    FerryPlatform(0, 1200, 6001, kHallFerryADir, kHallFerryAWait, 300, 1212, 432);
    EXPECT_EQ(EdgeXAbsPos, 300 + n);
  }
}

}  // namespace
}  // namespace level3test
