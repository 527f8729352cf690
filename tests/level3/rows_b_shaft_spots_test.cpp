// The three spots on the shaft's walls as the second part's script runs them:
// a shot that has struck within 6 units and 10 lines of a spot counts, the
// fourth frame it counts bursts the spot open, and its extra lies there from
// then on.
#include <algorithm>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

struct Spot {
  int px, py;         // the point a shot must strike near
  int bx, by, burst;  // the burst and where the extra then lies
  int kind;
};
constexpr Spot kSpots[] = {
    {3090, 1119, 3092, 1116, 219, 15},
    {3083, 937, 3082, 941, 220, 12},
    {3131, 834, 3128, 838, 221, 22},
};

class ShaftSpotsTest : public Part2Test {
 protected:
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    WeaponSetupDone = 1;  // the first run's weapon set-up, which clears the shots, is over
    View(3000, 900);
  }
};

TEST_F(ShaftSpotsTest, FourFramesOfAStruckShotNearASpotBurstItOpenAndItsExtraLiesThere) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.burst);
    Fresh();
    ShotAt(s.px + 6, s.py - 10, 0, -2);  // waiting for its burst, at the corner of the reach
    for (int f = 1; f <= 3; ++f) {
      ScriptFrame();
      EXPECT_FALSE(objecttest::Alive(s.burst)) << "frame " << f;
    }
    ScriptFrame();
    ASSERT_TRUE(objecttest::Alive(s.burst));
    EXPECT_EQ((objecttest::Place{objecttest::Xof(s.burst), objecttest::Yof(s.burst)}), (objecttest::Place{s.bx, s.by}));
    HeroShotCount = 0;
    ScriptFrame();
    const int at = FindPlacedExtra(s.kind);
    ASSERT_GE(at, 0);
    const int e = PlacedExtras[at].sprite;
    EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{s.bx, s.by}));
  }
}

TEST_F(ShaftSpotsTest, AShotBeyondTheReachOrStillFlyingDoesNotCount) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.burst);
    const struct { int dx, dy, phase; } shots[] = {{7, 0, -2}, {-7, 0, -2}, {0, 11, -2}, {0, -11, -2}, {0, 0, -1}};
    for (const auto& shot : shots) {
      Fresh();
      ShotAt(s.px + shot.dx, s.py + shot.dy, 0, shot.phase);
      for (int f = 0; f < 6; ++f) ScriptFrame();
      EXPECT_FALSE(objecttest::Alive(s.burst)) << shot.dx << "," << shot.dy << " phase " << shot.phase;
    }
  }
}

}  // namespace
}  // namespace level3test
