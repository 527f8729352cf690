// The lower floor's growing hazards, the lever and its lift, as the part 1
// script runs them.
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/controls.h"

namespace level3test {
namespace {

using objecttest::Place;

class LowerHazardRows : public HouseTest {};

// Each of the six growing hazards comes with its upper pair at its place and
// its lower pair 14 lines below its floor line; the lower pair rises 12 lines
// (2 every other frame), holds 25 frames, sinks back, and the four are gone
// in the 50th frame; they come again after the hazard's own pause.
TEST_F(LowerHazardRows, TheGrowingHazardsRiseHoldSinkAndComeBackByTheirPauses) {
  struct HazardRow {
    int k1, k2, k3, k4, ux, uy, lx, ly, pause;
  };
  const HazardRow hazards[] = {
      {6242, 6252, 6243, 6253, 426, 1420, 428, 1468, 60}, {6244, 6254, 6245, 6255, 470, 1420, 472, 1468, 80},
      {6246, 6256, 6247, 6257, 514, 1420, 516, 1468, 70}, {6240, 6250, 6241, 6251, 632, 1420, 634, 1468, 70},
      {6248, 6258, 6249, 6259, 676, 1420, 678, 1468, 60}, {6344, 6345, 6346, 6347, 720, 1420, 722, 1468, 80}};
  View(500, 1300);
  Frame();
  for (const HazardRow& h : hazards) {
    SCOPED_TRACE(h.k1);
    EXPECT_EQ((Place{X(h.k1), Y(h.k1)}), (Place{h.ux, h.uy}));
    EXPECT_EQ((Place{X(h.k2), Y(h.k2)}), (Place{h.ux + 8, h.uy}));
    EXPECT_EQ((Place{X(h.k3), Y(h.k3)}), (Place{h.lx, h.ly + 14}));
    EXPECT_EQ((Place{X(h.k4), Y(h.k4)}), (Place{h.lx + 8, h.ly + 14}));
  }
  std::map<int, std::vector<int>> ys;  // the lower pair's first sprite, -1 when gone
  for (int n = 2; n <= 140; ++n) {
    View(500, 1300);
    Energy = 10000;
    Frame();
    objecttest::Reap();
    for (const HazardRow& h : hazards) ys[h.k1].push_back(objecttest::Alive(h.k3) ? Y(h.k3) : -1);
  }
  for (const HazardRow& h : hazards) {
    SCOPED_TRACE(h.k1);
    const std::vector<int>& y = ys[h.k1];  // y[i] is frame i + 2
    EXPECT_EQ((std::vector<int>{y[0], y[1], y[2], y[3]}),
              (std::vector<int>{h.ly + 12, h.ly + 12, h.ly + 10, h.ly + 10}));
    const int top = h.ly + 2;
    const auto first_top = std::find(y.begin(), y.end(), top) - y.begin() + 2;
    const auto last_top =
        std::find_if(y.begin() + (first_top - 2), y.end(), [&](int v) { return v != top; }) - y.begin() - 1 + 2;
    EXPECT_EQ(first_top, 12);
    EXPECT_EQ(last_top, 38);  // held 25 frames after the rise
    const auto gone = std::find(y.begin(), y.end(), -1) - y.begin() + 2;
    EXPECT_EQ(gone, 50);
    EXPECT_EQ(y[49 - 2], h.ly + 14);  // back down
    const auto back = std::find_if(y.begin() + (gone - 2), y.end(), [](int v) { return v != -1; }) - y.begin() + 2;
    EXPECT_EQ(back, 51 + h.pause);
  }
}

// The growing hazards cannot be shot: a homing shot fired while they stand
// on screen never takes one of them for its target, and with nothing else to
// go for it flies straight on.
TEST_F(LowerHazardRows, HomingShotsNeverGoForTheGrowingHazards) {
  const int hazard_keys[] = {6242, 6252, 6243, 6253, 6244, 6254, 6245, 6255, 6246, 6256, 6247, 6257,
                             6240, 6250, 6241, 6251, 6248, 6258, 6249, 6259, 6344, 6345, 6346, 6347};
  View(500, 1300);
  for (int n = 0; n < 12; ++n) Frame();  // risen
  int on_screen = 0;
  for (int key : hazard_keys)
    if (objecttest::Alive(key) && SpriteOffScreen(key) == 0) ++on_screen;
  ASSERT_GT(on_screen, 0);
  TakeWeapon(2);
  MaxShots = 12;
  for (int n = 0; n < 4; ++n) {  // three shots at the nearest target, one at the next in turn
    SCOPED_TRACE(n);
    ASSERT_EQ(FireWeapon(), 0);
    const HeroShot& shot = HeroShots[HeroShotCount - 1];
    EXPECT_EQ(shot.weapon, 0);
    if (shot.weapon == 2) {
      EXPECT_EQ(std::count(std::begin(hazard_keys), std::end(hazard_keys), shot.target_key), 0) << shot.target_key;
    }
  }
}

// Fire at the lever (view x 466..510, y 1285..1294) turns its block, sounds
// 48, silences sounds 0 and 45 for 10 frames and starts the lift; the lift's two sprites and the extra of kind 38 on
// it are there from the first frame near it.
TEST_F(LowerHazardRows, TheLeverTurnsItsBlockAndStartsTheLiftWithTheExtraOnIt) {
  View(480, 1290);
  JoyFire1 = 1;  // not pressed
  Frame();
  EXPECT_EQ((Place{X(6010), Y(6010)}), (Place{388, 1412}));
  EXPECT_EQ((Place{X(6011), Y(6011)}), (Place{396, 1412}));
  const int extra = LyingExtraEntry(38);
  ASSERT_GE(extra, 0);
  EXPECT_EQ((Place{SpriteX[extra], SpriteY[extra]}), (Place{392, 1406}));
  const std::pair<int, int> before = Cell(51, 87);
  EXPECT_NE(before, std::make_pair(0, 222));
  View(511, 1290);  // one unit east of the lever
  JoyFire1 = 0;
  Frame();
  EXPECT_EQ(Cell(51, 87), before);
  Silence();
  SampleTable[0] = SampleTable[1];  // the shot's sound, heard here
  PlayEffect(0, 0, 0, 64);
  PlayEffect(45, 0, 0, 64);
  View(510, 1290);
  JoyFire1 = 0;
  Frame();
  EXPECT_EQ(Cell(51, 87), std::make_pair(0, 222));
  EXPECT_TRUE(IsSamplePlaying(48));
  EXPECT_FALSE(IsSamplePlaying(0));  // the lever silences both
  EXPECT_FALSE(IsSamplePlaying(45));
  // ... and keeps them silent for 10 more frames.
  for (int n = 1; n <= 10; ++n) {
    PlayEffect(45, 0, 0, 64);
    Frame();
    EXPECT_FALSE(IsSamplePlaying(45)) << n;
  }
  PlayEffect(45, 0, 0, 64);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(45));
  // The lift moves and the extra rides 6 lines above its first sprite.
  const int y0 = Y(6010);
  for (int n = 0; n < 30; ++n) Frame();
  EXPECT_NE(Y(6010), y0);
  const int e = LyingExtraEntry(38);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteY[e], Y(6010) - 6);
}

}  // namespace
}  // namespace level3test
