// The shots of the chamber's three hatch monsters, run by the second part's
// script: each falls inside a box of its own and bursts (small explosion,
// sound 33) the frame it leaves the box at a side or through the bottom.
#include <algorithm>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

class ChamberHatchShots : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
  }
};

struct HatchShot {
  Slot shot;
  int key, burst_key;
  int x, y;  // where it is fired
  int left, right, bottom;
};
constexpr HatchShot kShots[] = {
    {kChamberHatch1Shot, 6328, 204, 3134, 1358, 3108, 3152, 1444},
    {kChamberHatch2Shot, 6329, 205, 3230, 1358, 3204, 3248, 1444},
    {kChamberHatch3Shot, 6343, 206, 3324, 1358, 3300, 3344, 1444},
};

// A shot fired straight down (no sideways step) is put at each edge of its
// box and one step past it: on the edge it goes on falling 3 lines a frame,
// past it it bursts where it is, is gone and its state is cleared.
TEST_F(ChamberHatchShots, EachShotBurstsJustOutsideItsBoxAndFallsOnJustInside) {
  struct Place {
    int x, y;  // before the frame's fall of 3 lines
    bool bursts;
  };
  for (const HatchShot& h : kShots) {
    const int mid_x = (h.left + h.right) / 2, mid_y = 1400;
    const Place places[] = {
        {h.left, mid_y, false},     {h.left - 1, mid_y, true},    {h.right, mid_y, false},
        {h.right + 1, mid_y, true}, {mid_x, h.bottom - 3, false}, {mid_x, h.bottom - 2, true},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(::testing::Message() << "shot " << h.key << " at (" << p.x << ',' << p.y << ')');
      std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
      SpriteCount = 0;
      View(h.left - 60, 1346);  // in the chamber, the box on screen
      S(h.shot) = 3;            // fire straight down
      ScriptFrame();
      ASSERT_TRUE(objecttest::Alive(h.key));
      EXPECT_EQ(objecttest::Xof(h.key), h.x);
      EXPECT_EQ(objecttest::Yof(h.key), h.y + 3);
      const int e = FindSprite(h.key);
      SpriteX[e] = p.x;
      SpriteFineX[e] = 0;
      SpriteY[e] = p.y;
      Silence();
      ScriptFrame();
      if (p.bursts) {
        EXPECT_FALSE(objecttest::Alive(h.key));
        ASSERT_TRUE(objecttest::Alive(h.burst_key));
        EXPECT_EQ(objecttest::Xof(h.burst_key), p.x);
        EXPECT_EQ(objecttest::Yof(h.burst_key), p.y + 3);
        EXPECT_NE(SampleChannel(33), -1);
        EXPECT_EQ(S(h.shot), 0);
      } else {
        ASSERT_TRUE(objecttest::Alive(h.key));
        EXPECT_EQ(objecttest::Xof(h.key), p.x);
        EXPECT_EQ(objecttest::Yof(h.key), p.y + 3);
        EXPECT_FALSE(objecttest::Alive(h.burst_key));
        EXPECT_EQ(S(h.shot), -3);
      }
    }
  }
}

}  // namespace
}  // namespace level3test
